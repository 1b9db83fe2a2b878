#pragma once
// Files of the guidance windows: their names in the language edition, and
// the shared tables that the education-system window reads at its creation,
// read here when no window has read them yet.

#include <string>

// The file's name with the edition's folder in front when one is active.
std::string NombreEdicionGuia(const char *nombre);

// INFORMA, once.
void CargarInformaSiFalta();
// FP2, asignagm and datFPM, once.
void CargarGradoMedioSiFalta();
