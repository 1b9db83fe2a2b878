#pragma once
// The six Bachillerato modalities and every number the schema, its pop-ups
// and its reports know them by, in one table.

#include <array>
#include <optional>

enum class ModalidadBachi { Artes, Humanidades, Ciencias, CienciasSociales, CienciasIngenieria, CienciasSalud };

struct DatosModalidad {
    ModalidadBachi modalidad;
    int clase;          // MostrarModalidad's class, 0..5 (10 more for a report block)
    int columnaFPS;     // FPS column holding its digit, 1..6
    int lineaItinerar;  // its name in ITINERAR, lines 22..27
    int informe;        // itinerary report kind
    int rama;           // branch of knowledge of its degrees
    int titulo;         // caption naming its itinerary
    // The report: captions of lines 4 and 6, the subjects of each course and
    // the INFORMA topic.
    int lineaModalidad;
    int primerCurso, segundoCurso;
    int temaInforma;
};

const std::array<DatosModalidad, 6> &TablaModalidades();
const DatosModalidad &DatosDe(ModalidadBachi m);
std::optional<ModalidadBachi> ModalidadDeClase(int clase);
std::optional<ModalidadBachi> ModalidadDeInforme(int informe);
