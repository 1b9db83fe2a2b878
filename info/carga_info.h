#pragma once
// What the main information window loads at creation: its own readers, the
// recoding of the Catalan and Madrid centre lines, and the file loads of the
// window in their fixed order. Widget steps run between the two halves.

#include "core/almacen.h"

#include <string>

// Lines of up to 70 characters, no file-name element; a missing file is the
// run-time input/output error.
void CargarLineas70(const std::string &nombre, Tabla<TLinea70, 1, 100> &tabla, int32_t &num);

// PROFESIO: names, and the two activity codes of each profession.
void CargarProfesionesSinFrases(const std::string &nombre, int32_t &num);

// LU4: comarca codes of the Catalan centres into ComarcaDeLinea.
void RecodificarLU4();
// LU2: Madrid zone codes of the Madrid centres into ZonaMadridDeLinea.
void RecodificarLU2();


// Text files of the window, activities, families and professions.
void CargarTextosVentana();
// Captions of the tables' element 0, the FP family count; after the texts.
void CompletarTablasVentana();
// Places, universities and record files, up to comarcas.
void CargarLugaresYRegistros();
// LU4 recoding, comarcasm and the LU2 recoding.
void RecodificarCentros();
