#include "edusystem/esquema_dibujo.h"

#include "core/almacen.h"
#include "core/cadenas.h"

namespace {

std::string T(int n) { return almacen().Textos[n].str(); }
std::string Parte(int n, int desde, int cuantos) { return std::string(Copia(T(n), desde, cuantos)); }

Trazo Caja(int f1, int c1, int f2, int c2)
{
    Trazo t;
    t.tipo = Trazo::Caja;
    t.v[0] = f1, t.v[1] = c1, t.v[2] = f2, t.v[3] = c2;
    return t;
}

Trazo Linea(int a, int b, int c, int d, bool roja, int ancho)
{
    Trazo t;
    t.tipo = Trazo::Linea;
    t.v[0] = a, t.v[1] = b, t.v[2] = c, t.v[3] = d;
    t.roja = roja;
    t.ancho = ancho;
    return t;
}

Trazo Texto(EstiloTexto e, int fila, int col, int dy, int dx, std::string s)
{
    Trazo t;
    t.tipo = Trazo::Texto;
    t.estilo = e;
    t.v[0] = fila, t.v[1] = col, t.v[2] = dy, t.v[3] = dx;
    t.texto = std::move(s);
    return t;
}

Trazo N(int f, int c, int dy, int dx, std::string s) { return Texto(EstiloTexto::Negro, f, c, dy, dx, std::move(s)); }
Trazo A(int f, int c, int dy, int dx, std::string s) { return Texto(EstiloTexto::Azul, f, c, dy, dx, std::move(s)); }
Trazo C(int f, int c, int dy, int dx, std::string s) { return Texto(EstiloTexto::Curso, f, c, dy, dx, std::move(s)); }

using Lista = std::vector<Trazo>;

void Anadir(Lista &l, const Lista &m) { l.insert(l.end(), m.begin(), m.end()); }

// The thirteen boxes and the rule: the boxes leave a 1-pixel pen, so the rule
// is 1 pixel wide whatever width comes after it.
Lista Marco()
{
    static const int cajas[13][4] = {{1, 31, 4, 77},   {4, 27, 13, 30},  {4, 31, 13, 36},  {4, 37, 13, 49},
                                     {4, 50, 13, 69},  {15, 27, 35, 30}, {15, 31, 35, 36}, {15, 37, 35, 49},
                                     {15, 50, 35, 69}, {15, 70, 35, 77}, {36, 27, 44, 30}, {36, 31, 44, 73},
                                     {36, 74, 44, 81}};
    Lista l;
    for (const auto &c : cajas)
        l.push_back(Caja(c[0], c[1], c[2], c[3]));
    l.push_back(Linea(232, 300, 548, 300, false, 1));
    return l;
}

Lista RotulosMarco()
{
    Lista l;
    l.push_back(C(2, 43, -3, 0, T(89)));
    const std::string letras = T(341) + " " + T(514);
    for (size_t k = 0; k < letras.size(); ++k)
        l.push_back(A(4 + int(k), 28, 3, 0, std::string(1, letras[k])));
    l.push_back(C(19, 28, 3, -5, Parte(87, 1, 2)));
    l.push_back(C(29, 28, -2, -5, Parte(86, 1, 2)));
    l.push_back(C(36, 28, 3, -5, T(188)));
    const std::string eso = T(2);
    for (int k = 0; k < 3 && k < int(eso.size()); ++k)
        l.push_back(A(38 + k, 28, 3, 0, std::string(1, eso[size_t(k)])));
    l.push_back(C(42, 28, 0, -5, "3\xBA"));
    return l;
}

const int lineas[8][4] = {{0, 0, 0, 0},        {260, 55, 260, 440}, {312, 55, 312, 440}, {355, 55, 355, 440},
                          {420, 55, 420, 440}, {468, 55, 468, 440}, {516, 55, 516, 440}, {581, 165, 581, 440}};

Trazo LineaPaso(int k) { return Linea(lineas[k][0], lineas[k][1], lineas[k][2], lineas[k][3], true, 5); }

Lista Humanidades()
{
    return {N(30, 38, 3, 5, T(88)), N(31, 38, 9, 0, T(97)), N(33, 39, 3, 0, T(98))};
}

Lista TextosPaso1() { return {N(30, 31, 6, 0, Parte(88, 1, 5) + "."), N(32, 31, 6, 0, T(92)), A(4, 32, 4, 0, T(92))}; }
Trazo Humani(int dx) { return A(4, 37, 3, dx, Parte(93, 1, 7)); }
Trazo Dades() { return A(5, 38, 3, 0, Parte(93, 8, 7)); }
Lista TextosPaso3() { return {A(4, 43, 3, 5, Parte(94, 1, 7)), A(5, 43, 3, 5, Parte(94, 8, 7))}; }
Lista TextosPaso4() { return {A(4, 53, 3, 0, T(99) + " - " + T(96)), A(5, 51, 3, 0, Parte(95, 1, 7))}; }
Trazo Salud() { return A(5, 57, 3, 0, Parte(95, 8, 7)); }
Lista BachiCiencias() { return {N(30, 55, 6, 0, T(88)), N(32, 51, 6, 0, T(99))}; }
Trazo CienciasArriba() { return A(5, 62, 3, 0, T(99)); }
Trazo Tecnologia() { return N(32, 59, 6, 0, T(96)); }
Lista TextosPaso7()
{
    return {A(13, 71, 4, 0, T(512)), N(30, 70, 6, 2, Parte(85, 1, 8) + "."), N(32, 70, 6, 2, Parte(106, 1, 8) + ".")};
}
Lista DiversificacionPcpi() { return {N(39, 63, 3, 0, T(555)), N(39, 74, 3, 0, T(554))}; }
Trazo Selectividad() { return A(15, 46, 0, 2, T(111)); }

} // namespace

std::vector<Trazo> TrazosPaso(int paso)
{
    Lista l;
    switch (paso) {
    case 0:
        l = Marco();
        Anadir(l, RotulosMarco());
        break;
    case 1:
        l = {LineaPaso(1)};
        Anadir(l, TextosPaso1());
        break;
    case 2:
        l = {LineaPaso(2), Humani(2), Dades()};
        Anadir(l, Humanidades());
        break;
    case 3:
        l = {LineaPaso(3)};
        Anadir(l, TextosPaso3());
        Anadir(l, Humanidades());
        break;
    case 4:
        l = {LineaPaso(4)};
        Anadir(l, TextosPaso4());
        break;
    case 5:
        l = {LineaPaso(5), Salud()};
        Anadir(l, BachiCiencias());
        break;
    case 6:
        l = {LineaPaso(6), CienciasArriba(), Tecnologia()};
        break;
    case 7:
        l = {LineaPaso(7)};
        Anadir(l, TextosPaso7());
        Anadir(l, DiversificacionPcpi());
        l.push_back(Selectividad());
        break;
    case 8:
        l = Marco();
        for (int k = 1; k <= 7; ++k)
            l.push_back(LineaPaso(k));
        Anadir(l, RotulosMarco());
        Anadir(l, DiversificacionPcpi());
        Anadir(l, TextosPaso1());
        l.push_back(Humani(0));
        l.push_back(Dades());
        Anadir(l, Humanidades());
        Anadir(l, TextosPaso3());
        Anadir(l, TextosPaso4());
        l.push_back(Salud());
        l.push_back(CienciasArriba());
        Anadir(l, BachiCiencias());
        l.push_back(Tecnologia());
        l.push_back(Selectividad());
        Anadir(l, TextosPaso7());
        break;
    default:
        break;
    }
    return l;
}

std::vector<Trazo> TrazosEsquema(int pasoEsquema, bool completo)
{
    if (completo)
        return TrazosPaso(8);
    Lista l;
    for (int k = 0; k <= pasoEsquema && k <= UltimoPasoEsquema; ++k)
        Anadir(l, TrazosPaso(k));
    return l;
}

int TemaAyudaPaso(int paso)
{
    static const int temas[8] = {9, 12, 13, 14, 15, 16, 17, 19};
    return paso >= 0 && paso <= 7 ? temas[paso] : 0;
}

LetraTexto LetraDe(EstiloTexto e, const std::string &texto, int ajusteFuente)
{
    switch (e) {
    case EstiloTexto::Azul:
        return {ajusteFuente + 9, true};
    case EstiloTexto::Curso:
        if (texto.size() == 2)
            return {ajusteFuente + 17, true};
        return {ajusteFuente + 11, false};
    case EstiloTexto::Negro:
        break;
    }
    return {ajusteFuente + 11, false};
}
