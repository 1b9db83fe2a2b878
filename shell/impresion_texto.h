#pragma once
// The plain-text list printer: lines straight onto the printer in Courier
// New, the way a text device prints them, with a page number line at the
// top of each page of a long list.

#include "core/tipos.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPrinter;

struct LineaTexto {
    QString texto;
    bool negrita = false;
};
using PaginaTexto = std::vector<LineaTexto>;

// The page number line: 29 blanks and "-n-".
QString LineaNumeroPagina(int pagina);

// The pages of a printout of `lineas` (each already cut to its length) with
// `lineasPorPagina` lines a page. Every page but the first of a short list
// (54 lines or fewer) starts with an empty line, its number line and an
// empty line; a line is bold when it is one of the first `negritas` or when
// its first 10 characters hold a "-". Each line is indented by 8 blanks.
// A plain printout has two empty lines at the top and no bold line.
std::vector<PaginaTexto> PaginasTexto(const std::vector<std::string> &lineas, int negritas, int lineasPorPagina,
                                      bool llano = false);

// Lines 1..n of the table, with `negritas` bold leading lines. `confirmar` is
// the print dialog; nothing is printed when it is cancelled. Returns whether
// it printed.
bool ImprimirListaTexto(const TTablaLineas &tabla, int n, int negritas, const std::function<bool()> &confirmar);
// The same from the shared print list LineasImpresion, whose lines are longer.
bool ImprimirListaInforme(int n, int negritas, const std::function<bool()> &confirmar);
// The same from lines already chosen (line 1 first), on the given printer.
void ImprimirLineasTexto(QPrinter &impresora, const std::vector<std::string> &lineas, int negritas,
                         bool llano = false);
