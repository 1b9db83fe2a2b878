#pragma once
// What the FP statistics charts show, without widgets: the centres per
// title, the families' study and job shares, their order, the window of
// bars that scrolls and the growth of the chosen bar.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A centre count as the chart shows it: n x 1.05 rounded, with 1.05 held in
// a 64-bit mantissa (a hair below 1.05), the product rounded to 64
// significant bits and an exact half going to the even neighbour, as the
// figures were always shown: 10 -> 10, 30 -> 31, 70 -> 74, 801 -> 841.
// Worked in whole numbers, whatever the host's floating point.
int64_t CentrosRedondeados(int64_t n);

// The two figures of a fami_estad.txt line (students' share, jobs' share),
// "." as decimal point. Read as two blank-separated numbers, or else from
// columns 1-5 and 6-10 of the trimmed line; a value that does not read
// stays 0 and is not ok.
struct CifrasFamilia {
    double estudios = 0, trabajo = 0;
    bool estudiosOk = false, trabajoOk = false;
};
CifrasFamilia LeerCifrasFamilia(std::string_view linea);

// The lines of a text file, trimmed, up to the first empty one; at most 170.
// A missing file throws the input/output error.
std::vector<std::string> LeerLineasHastaVacia(const std::string &nombre);

// Positions (from 0) of the values from the largest down; equal values keep
// their order.
std::vector<int> OrdenDescendente(const std::vector<double> &valores);

// The growth per tick for the chosen bar's final value.
double PasoAnimacion(double objetivo, bool porcentaje);

// One view: its items in the order the bars are drawn (rank 1 first).
struct VistaEstadistica {
    enum Tipo { Centros = 1, Familias = 3, EstudiosTrabajo = 4 };
    Tipo tipo = Centros;
    std::vector<std::string> nombres;
    std::vector<double> valores, trabajo;
    int elegido = 0;  // rank of the student's item, 0 when none
    int ventana = 8;  // bars below the first one shown
    int errores = 0;  // values of fami_estad.txt that did not read
    std::vector<int> lineasErrores; // the line of each of them

    int n() const { return int(valores.size()); }
    bool porcentaje() const { return tipo != Centros; }
    // Scroll range and where the view opens: the chosen item in the middle,
    // clamped at both ends.
    int ScrollMaximo() const;
    int ScrollInicial() const;
    // The ranks shown from the first one, p .. p + ventana, those that exist.
    std::vector<int> Visibles(int p) const;
    // The value axis of views 1 and 3: 1.2 x the first bar's value plus a margin.
    double MaximoEje(int p) const;
};

// View 1 from the store: FP grado superior titles (family headings left out)
// by the number of centre rows of LugaresGS that teach them; titulo is the
// FP line of the chosen title.
VistaEstadistica VistaCentros(int titulo);
// Views 3 (sorted) and 4 (file order) from the lines of "familias" and
// "fami_estad.txt"; familia is the chosen family number.
VistaEstadistica VistaFamilias(const std::vector<std::string> &familias, const std::vector<std::string> &cifras,
                               int familia, bool ordenar);

// The growth of the chosen bar, one step per 50 ms tick: it grows to its
// value twice (views 1 and 3), or the studies bar and then the jobs bar
// (view 4).
struct Crecimiento {
    double objetivo = 0, objetivo2 = 0, animado = 0, paso = 0;
    int fase = 0;
    bool dosSeries = false, activo = false;

    void Empezar(double valor, double valor2, bool porcentaje, bool dos);
    void Paso();
    // The value the chosen bar of series s (0 studies or single, 1 jobs)
    // shows now, given its full value.
    double Mostrado(int serie, double completo) const;

private:
    double mostrado_ = 0;
    int serie_ = 0;
};
