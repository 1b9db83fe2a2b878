#pragma once
// What the university views compute, without widgets: the universities of a
// community, the degree rows of a university with its double degrees, the
// subject plan of an other study, the print lists of both and the masters
// text.

#include "core/almacen.h"

#include <string>
#include <vector>

class QTextDocument;

// A row of a result list and the degree it stands for (0 = none).
struct FilaEstudio {
    std::string texto;
    int32_t estudio = 0;
};

// A cut-off grade in tenths as the lists show it: " 6,5", "12,0"; 10 (no
// grade) gives "  - ".
std::string TextoNotaCorte(int nota);

// University u's web page: "http://www." and its LUGAR address, cut to 71
// characters; an address that already starts with "www." keeps only one.
std::string DireccionUniversidad(int u);

// The LUGAR lines of community r, in file order.
std::vector<int> UniversidadesDeComunidad(int r);

// The degrees of university u (grouped by branch above 15 rows), then its
// double degrees. A double degree naming an unknown degree is left out.
std::vector<FilaEstudio> FilasUniversidad(int u);
// Only the double-degree rows (heading included), empty when none is known.
std::vector<FilaEstudio> FilasDobles(int u);

// The print list of a university's rows (ListSel lines), from element 1.
std::vector<std::string> LineasImpresionUniversidad(int u, const std::vector<std::string> &filas);

// The lines of other study k's plan: up to the first pair of consecutive
// lines whose first 16 characters are blank.
std::vector<std::string> PlanOtros(int k);
// The printed plan: five header lines, then the plan.
std::vector<std::string> LineasImpresionPlan(int k);

// The masters text: "-" lines maroon bold, "*" lines navy bullets from
// column 3 (keeping the weight of the line before), others black plain.
void LlenarTextoMaster(QTextDocument *doc, const std::vector<std::string> &lineas, int puntos);

