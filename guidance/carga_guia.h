#pragma once
// Files of the guidance windows: their names in the language edition, and
// the shared tables that the education-system window reads at its creation,
// read here when no window has read them yet.

#include <string>

// INFORMA, once.
void CargarInformaSiFalta();
// FP2, asignagm and datFPM, once.
void CargarGradoMedioSiFalta();
