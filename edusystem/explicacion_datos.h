#pragma once
// The explanation panel without its widgets: the cover panels and which
// arrow moves which, their timer steps, the blinking note and the lines of
// the information pictures.

#include "edusystem/itinerario_textos.h"

#include <QRect>

#include <array>
#include <vector>

enum PanelTapa { T0, T1i, T1d, T2i, T2C, T2D, T3i, T3D, T4i, T4D, NumPanelesTapa };

struct DatosTapa {
    const char *nombre;
    QRect rect;  // as designed, in the panel
};
const std::array<DatosTapa, NumPanelesTapa> &TablaTapas();

// An arrow picture: where it is, whether it points up, and the theme it
// starts (0: no action).
struct FlechaTema {
    const char *nombre;
    QPoint pos;
    bool arriba;
    int tema;
};
const std::vector<FlechaTema> &TablaFlechas();

// The panels a theme moves: 1..13 shrink upwards, 14..20 slide right.
std::vector<PanelTapa> PanelesDeTema(int tema);
inline bool TemaDesliza(int tema) { return tema >= 14; }
// Pixels a slide moves each tick: 7 for the 2º ESO cover, 4 for the others.
int PasoDeslizar(PanelTapa p);

// One tick of the shrinking or sliding timer on the cover rectangles: each
// panel of the theme still there loses 1 pixel of height at the bottom, or
// moves right and narrows by its step (never below 0 wide). False when every
// panel of the theme is gone, so the timer stops.
bool PasoTapas(int tema, std::array<QRect, NumPanelesTapa> &tapas);

// One tick of the note's blinking: count 1.. shows the text on odd counts;
// past 16 it stays shown and the blinking ends (false).
struct Parpadeo {
    int cuenta = 0;
    bool visible = true;
    bool Paso(int limite);
};

// An information picture and what its box lists (none: it opens the FP
// bridges of the university-access window).
struct Informacion {
    const char *nombre;
    QPoint pos;
};
const std::vector<Informacion> &TablaInformacion();
bool AbrePasarelas(const char *nombre);
Lineas LineasInformacion(const char *nombre);
