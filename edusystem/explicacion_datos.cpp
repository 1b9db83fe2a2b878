#include "edusystem/explicacion_datos.h"

#include "core/almacen.h"

#include <algorithm>
#include <cstring>

const std::array<DatosTapa, NumPanelesTapa> &TablaTapas()
{
    static const std::array<DatosTapa, NumPanelesTapa> t = {{
        {"PanelT0", {48, 541, 673, 73}},
        {"PanelT1i", {47, 461, 346, 73}},
        {"PanelT1d", {393, 461, 327, 73}},
        {"PanelT2i", {48, 380, 313, 71}},
        {"PanelT2C", {360, 381, 129, 70}},
        {"PanelT2D", {488, 382, 231, 69}},
        {"PanelT3i", {48, 271, 401, 99}},
        {"PanelT3D", {448, 272, 273, 97}},
        {"PanelT4i", {8, 50, 257, 209}},
        {"PanelT4D", {265, 145, 385, 113}},
    }};
    return t;
}

const std::vector<FlechaTema> &TablaFlechas()
{
    static const std::vector<FlechaTema> t = {
        {"Image1", {176, 544}, true, 1},   {"Image2", {520, 544}, true, 2},   {"Image3", {128, 464}, true, 3},
        {"Image5", {448, 464}, true, 5},   {"Image6", {595, 464}, true, 6},   {"Image7", {128, 384}, true, 7},
        {"Image8", {425, 384}, true, 8},   {"Image9", {626, 384}, true, 9},   {"Image10", {540, 384}, true, 10},
        {"Image11", {144, 272}, true, 11}, {"Image12", {375, 272}, true, 12}, {"Image13", {503, 272}, true, 13},
        {"Image14", {128, 96}, true, 0},   {"Image4", {336, 464}, false, 18}, {"Image24", {319, 386}, false, 19},
        {"Image26", {16, 311}, false, 17}, {"Image27", {22, 423}, false, 16}, {"Image28", {21, 505}, false, 15},
        {"Image29", {21, 585}, false, 14}, {"Image30", {420, 330}, false, 20},
    };
    return t;
}

std::vector<PanelTapa> PanelesDeTema(int tema)
{
    switch (tema) {
    case 1: return {T1i};
    case 2: return {T1d};
    case 3: return {T2i};
    case 5: return {T2C};
    case 6: return {T2D};
    case 7: return {T3i};
    case 8: return {T3i, T3D};
    case 9:
    case 10: return {T3D};
    case 11: return {T4i};
    case 12:
    case 13: return {T4D};
    case 14: return {T0};
    case 15: return {T1i};
    case 16: return {T2i};
    case 17: return {T3i};
    case 18: return {T1d};
    case 19: return {T2C, T2D};
    case 20: return {T3D};
    default: return {};
    }
}

int PasoDeslizar(PanelTapa p) { return p == T0 ? 7 : 4; }

bool PasoTapas(int tema, std::array<QRect, NumPanelesTapa> &tapas)
{
    bool queda = false;
    for (PanelTapa p : PanelesDeTema(tema)) {
        QRect &r = tapas[size_t(p)];
        if (TemaDesliza(tema)) {
            if (r.width() <= 0)
                continue;
            const int paso = std::min(PasoDeslizar(p), r.width());
            r.setLeft(r.left() + paso);
            queda |= r.width() > 0;
        } else {
            if (r.height() <= 0)
                continue;
            r.setHeight(r.height() - 1);
            queda |= r.height() > 0;
        }
    }
    return queda;
}

bool Parpadeo::Paso(int limite)
{
    ++cuenta;
    visible = cuenta % 2 == 1;
    if (cuenta > limite) {
        visible = true;
        cuenta = 0;
        return false;
    }
    return true;
}

const std::vector<Informacion> &TablaInformacion()
{
    static const std::vector<Informacion> t = {
        {"Image16", {418, 470}}, {"Image15", {565, 468}}, {"Image20", {626, 467}}, {"Image17", {601, 387}},
        {"Image23", {157, 388}}, {"Image31", {282, 385}}, {"Image19", {507, 327}}, {"Image32", {261, 324}},
        {"Image18", {467, 274}}, {"Image25", {165, 276}}, {"Image21", {267, 210}},
    };
    return t;
}

bool AbrePasarelas(const char *nombre) { return std::strcmp(nombre, "Image21") == 0; }

namespace {

std::string T(int n) { return almacen().Textos[n].str(); }

void Tema(Lineas &l, int tema)
{
    const Lineas t = LineasTema(tema, false);
    l.insert(l.end(), t.begin(), t.end());
}

} // namespace

Lineas LineasInformacion(const char *nombre)
{
    struct Simple {
        const char *nombre;
        int tema;
    };
    static const Simple simples[] = {{"Image16", 34}, {"Image15", 31}, {"Image17", 35}, {"Image18", 19},
                                     {"Image19", 17}, {"Image20", 38}, {"Image31", 29}};
    Lineas l;
    for (const Simple &s : simples)
        if (std::strcmp(nombre, s.nombre) == 0) {
            Tema(l, s.tema);
            return l;
        }
    if (std::strcmp(nombre, "Image23") == 0) {
        l.push_back("     " + T(74));
        Tema(l, 16);
    } else if (std::strcmp(nombre, "Image32") == 0) {
        l.push_back("     " + T(88));
        Tema(l, 28);
    } else if (std::strcmp(nombre, "Image25") == 0) {
        Tema(l, 30);
        l.push_back("");
        Tema(l, 20);
        const std::pair<std::string, int> bloques[] = {
            {T(97), 21}, {T(99) + " " + T(100), 22}, {T(99) + " " + T(112), 24},
            {T(101) + " " + T(78), 25}, {T(101), 26}, {T(92), 23}};
        for (const auto &[titulo, tema] : bloques) {
            l.push_back("");
            l.push_back("    " + titulo);
            Tema(l, tema);
        }
    }
    return l;
}
