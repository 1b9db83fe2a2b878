#include "edusystem/esquema_nodos.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/tipos.h"
#include "edusystem/esquema_dibujo.h"

#include <cstring>

const std::array<NodoEsquema, 50> &TablaNodos()
{
    // The buttons' names are irregular; each is tied to its node here.
    static const std::array<NodoEsquema, 50> t = {{
        {2, "b1", 7, 32, {83, 107, 92}},
        {3, "B2", 10, 32, {200, 107, 92}},
        {4, "BitBtn3", 13, 32, {111, 107, 92}},
        {5, "BitBtn4", 7, 38, {83, 107, 97}},
        {6, "BitBtn5", 7, 44, {83, 99, 100}},
        {7, "BitBtn6", 10, 38, {200, 107, 97}},
        {8, "BitBtn7", 10, 44, {200, 99, 100}},
        {9, "BitBtn2", 13, 38, {111, 107, 97}},
        {10, "BitBtn8", 13, 44, {111, 99, 100}},
        {11, "BitBtn9", 7, 52, {83, 99, 104}},
        {12, "BitBtn10", 7, 58, {83, 99, 112}},
        {13, "BitBtn11", 10, 52, {200, 99, 104}},
        {14, "BitBtn12", 10, 58, {200, 99, 112}},
        {15, "BitBtn13", 13, 52, {111, 99, 104}},
        {16, "BitBtn14", 13, 58, {111, 99, 112}},
        {17, "BitBtn15", 15, 72, {83, 113, 0}},
        {18, "BitBtn16", 7, 64, {83, 107, 99}},
        {19, "BitBtn17", 22, 64, {108, 99, 0}},
        {20, "BitBtn18", 10, 64, {200, 107, 99}},
        {21, "BitBtn19", 18, 72, {85, 106, 113}},
        {22, "BitBtn20", 13, 64, {111, 107, 99}},
        {23, "BitBtn21", 22, 32, {108, 92, 0}},
        {24, "BitBtn22", 22, 38, {108, 97, 0}},
        {25, "BitBtn23", 17, 32, {87, 92, 0}},
        {26, "BitBtn24", 22, 44, {108, 99, 100}},
        {27, "BitBtn25", 17, 38, {87, 97, 0}},
        {28, "BitBtn26", 17, 44, {87, 99, 100}},
        {29, "BitBtn27", 17, 52, {87, 99, 104}},
        {30, "BitBtn28", 17, 58, {87, 99, 112}},
        {31, "BitBtn29", 27, 58, {86, 99, 112}},
        {32, "BitBtn30", 17, 64, {87, 99, 0}},
        {33, "BitBtn31", 27, 32, {86, 0, 92}},
        {34, "BitBtn32", 27, 38, {86, 0, 97}},
        {35, "BitBtn33", 27, 44, {86, 99, 100}},
        {36, "BitBtn34", 27, 52, {86, 0, 99}},
        {37, "BitBtn35", 27, 64, {86, 99, 0}},
        {38, "BitBtn36", 27, 72, {85, 106, 113}},
        {39, "BitBtn37", 35, 48, {114, 115, 88}},
        {40, "BitBtn38", 35, 72, {114, -1, 106}},
        {41, "BitBtn39", 37, 41, {118, 107, 102}},
        {42, "BitBtn40", 23, 48, {121, 107, 0}},
        {43, "BitBtn41", 37, 55, {118, 107, 101}},
        {44, "BitBtn42", 22, 80, {587, 588, 0}},
        {45, "BitBtn43", 41, 67, {555, 0, 0}},
        {46, "BitBtn44", 37, 75, {119, 120, 0}},
        {47, "BitBtn48", 22, 72, {85, 106, 113}},
        {48, "BitBtn45", 41, 75, {119, 120, 0}},
        {49, "BitBtn46", 22, 52, {108, 99, 104}},
        {50, "b48", 22, 58, {108, 99, 112}},
        {51, "BitBtn51", 13, 48, {111, 0, 0}},
    }};
    return t;
}

const NodoEsquema &Nodo(int n)
{
    if (n < PrimerNodo || n > UltimoNodo)
        throw ErrorRango();
    return TablaNodos()[size_t(n - PrimerNodo)];
}

int NodoDeBoton(const char *nombre)
{
    for (const NodoEsquema &e : TablaNodos())
        if (std::strcmp(e.boton, nombre) == 0)
            return e.nodo;
    return 0;
}

std::string PistaNodo(int n)
{
    const Almacen &a = almacen();
    std::string p;
    for (int k = 0; k < 3; ++k) {
        const int c = Nodo(n).palabras[k];
        std::string palabra;
        if (c == -1)
            palabra = std::string(Copia(a.Textos[252].vista(), 4, 4)) + " " + a.Textos[85].str();
        else if (c > 0)
            palabra = a.Textos[c].str();
        // Words hold up to 25 characters.
        p += palabra.substr(0, 25);
        if (k < 2)
            p += ' ';
    }
    return p;
}

AccionNodo AccionDe(int n)
{
    struct Fila {
        int nodo;
        AccionNodo accion;
    };
    using A = AccionNodo;
    static const Fila filas[] = {
        {2, {A::Informe, 8}},          {5, {A::Informe, 1}},          {6, {A::Informe, 3}},
        {11, {A::Informe, 4}},         {12, {A::Informe, 5}},         {17, {A::Informe, 7}},
        {18, {A::Informe, 6}},         {3, {A::Tema, 41}},            {7, {A::Tema, 42}},
        {8, {A::Tema, 43}},            {13, {A::Tema, 44}},           {14, {A::Tema, 45}},
        {20, {A::Tema, 46}},           {4, {A::Tema, 23}},            {9, {A::Tema, 21}},
        {10, {A::Tema, 22}},           {15, {A::Tema, 25}},           {16, {A::Tema, 24}},
        {21, {A::Tema, 19}},           {22, {A::Tema, 26}},           {19, {A::Tema, 15}},
        {23, {A::Tema, 10}},           {24, {A::Tema, 11}},           {26, {A::Tema, 12}},
        {49, {A::Tema, 13}},           {50, {A::Tema, 14}},           {38, {A::Tema, 36}},
        {39, {A::Tema, 16}},           {40, {A::Tema, 17}},           {42, {A::Tema, 18}},
        {44, {A::Tema, 99}},           {45, {A::Tema, 34}},           {46, {A::Tema, 35}},
        {47, {A::Tema, 37}},           {48, {A::Tema, 31}},           {51, {A::Tema, 30}},
        {25, {A::Materias, 2014038, 65}}, {27, {A::Materias, 2054058, 59}}, {28, {A::Materias, 2064058, 60}},
        {29, {A::Materias, 2034048, 99, 104}}, {30, {A::Materias, 2044048, 99, 105}},
        {31, {A::Materias, 1173048, 99, 105}}, {32, {A::Materias, 2074068, 99}},
        {33, {A::Materias, 1123038, 65}}, {34, {A::Materias, 1143058, 59}}, {35, {A::Materias, 1153058, 60}},
        {36, {A::Materias, 1133048, 99, 104}}, {37, {A::Materias, 1163068, 99}},
        {41, {A::Materias, 501, 118}}, {43, {A::Materias, 502, 118}},
    };
    for (const Fila &f : filas)
        if (f.nodo == n)
            return f.accion;
    throw ErrorRango();
}

const std::array<EnlaceModalidad, 6> &EnlacesModalidad()
{
    static const std::array<EnlaceModalidad, 6> t = {
        {{3, 65, 0}, {7, 59, 1}, {8, 60, 3}, {13, 61, 4}, {14, 62, 5}, {20, 63, 2}}};
    return t;
}

bool EnlaceAModalidad(int n)
{
    for (const EnlaceModalidad &e : EnlacesModalidad())
        if (e.nodo == n)
            return true;
    return false;
}

bool EnlaceAVentana(int n) { return n == 44 || n == 46 || n == 47 || n == 48; }

VentanaNodo GeometriaVentanaNodo(int n, bool alto, bool enlace, QSize ventana)
{
    VentanaNodo v;
    const int h = alto ? 225 : 150;
    const int x0 = XDeColumna(Nodo(n).columna), y0 = YDeFila(Nodo(n).fila);
    // Both tests are made once, on the node's cell and the full height.
    const bool desplazar = x0 + 330 > ventana.width();
    const bool subir = y0 + h > ventana.height() - 40;
    int top = y0;
    for (int j = 1; j <= h / 4; ++j) {
        if (subir)
            top -= 4;
        v.crecimiento.push_back(QRect(x0, top, 4 * j, 4 * j));
    }
    const int left = desplazar ? ventana.width() - 330 : x0;
    v.lista = QRect(left, top, AnchoVentanaNodo, h);
    v.cerrar = QRect(v.lista.x() + v.lista.width() - 66, v.lista.y() + v.lista.height() - 23, 49, 25);
    if (enlace && (EnlaceAModalidad(n) || EnlaceAVentana(n))) {
        if (EnlaceAModalidad(n))
            v.lista.setHeight(300);
        v.conEnlace = true;
        v.enlace = QRect(v.lista.x(), v.lista.y() + v.lista.height(), v.lista.width() - 53, 24);
        v.cerrar.moveTo(v.enlace.x() + v.enlace.width() + 3, v.enlace.y());
    }
    return v;
}
