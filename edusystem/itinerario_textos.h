#pragma once
// The texts of the schema's pop-ups and of the itinerary reports, built from
// INFORMA, MATERIAS, FPS and the degree list. Lines are Windows-1252.

#include "edusystem/modalidades.h"

#include <string>
#include <vector>

using Lineas = std::vector<std::string>;

// The lines of an INFORMA topic in file order, each from its third
// character. With mezclar, a topic 20..29 also gets the lines of topic 20
// where they stand in the file (topic 20 gets them once).
Lineas LineasTema(int tema, bool mezclar);
// A node's explanation: the topic with the mixing; topic 99 ends with the
// nine lines on professional certificates.
Lineas LineasTemaNodo(int tema);

// Degrees and FP titles of a modality: element 0 the heading, 1 the title
// ("-" in front in a pop-up, four blanks in a report), then the degrees of
// its branch and the FP grado superior titles of its FPS column.
Lineas LineasModalidad(ModalidadBachi m, const std::string &titulo, bool informe);

// The subjects of a code (3 digits: one course and two groups; 7 digits:
// then another course and three groups). A 7-digit code starts with the
// title and a blank line; a 3-digit code has neither.
Lineas LineasMaterias(int codigo, const std::string &titulo);

constexpr int TipoInformeGradoMedio = 7;
constexpr int MaxLineasInforme = 1100;
// The itinerary report of a kind (1, 3, 4, 5, 6, 8 a modality, 7 FP grado
// medio), line 1 first, each cut to 60 characters.
Lineas LineasInformeItinerario(int tipo);
