#pragma once
// The schema of the education system as a list of drawing items per step, in
// painting order, so the canvas can paint any state again from scratch.

#include <string>
#include <vector>

// The grid of the window's client area.
inline int XDeColumna(int c) { return 10 * c + 40; }
inline int YDeFila(int f) { return 15 * (f - 1); }
// The scale of the path lines: 1.25 a, rounded, + 48 (no value falls on a half).
inline int XTrazo(int a) { return (5 * a + 2) / 4 + 48; }
inline int YTrazo(int b) { return b + 50; }

enum class EstiloTexto { Negro, Curso, Azul };

struct Trazo {
    enum Tipo { Caja, Linea, Texto };
    Tipo tipo = Caja;
    // Caja: fila1, col1, fila2, col2. Linea: a, b, c, d of the path scale.
    // Texto: fila, col, dy, dx.
    int v[4] = {0, 0, 0, 0};
    bool resaltada = false;  // Caja
    bool roja = false;       // Linea: red, or black
    int ancho = 1;           // Linea: pen width
    EstiloTexto estilo = EstiloTexto::Negro;
    std::string texto;       // Windows-1252

    bool operator==(const Trazo &o) const = default;
};

constexpr int UltimoPasoEsquema = 7;
// Step 0: the frame and its labels; 1..7: one red path and its labels; 8: the
// whole schema at once.
std::vector<Trazo> TrazosPaso(int paso);
// What the canvas paints: nothing before the first step, the steps drawn so
// far while they run, the whole schema once it is complete.
std::vector<Trazo> TrazosEsquema(int pasoEsquema, bool completo);
// Help topic of a step, 0 for none.
int TemaAyudaPaso(int paso);

// Font size of a text and whether it is blue: EscribirCurso makes a text of
// exactly two characters large and blue.
struct LetraTexto {
    int puntos;
    bool azul;
};
LetraTexto LetraDe(EstiloTexto e, const std::string &texto, int ajusteFuente);
