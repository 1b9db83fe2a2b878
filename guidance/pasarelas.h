#pragma once
// What the university-access window lists, without widgets: the bridges
// between FP grado superior titles and degrees, the entrance-examination
// texts, the cut-off grades over a threshold and the weighting documents.

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// ---- Branches of knowledge and the columns of FPS
//
// FPS has one meaning, shared with the education-system window: columns 1..6
// are the Bachillerato modalities (1 Artes, 2 Humanidades, 3 Ciencias,
// 4 Ciencias Sociales, 5 Ciencias-Ingeniería, 6 Ciencias de la Salud), each
// holding its own digit when set. The degrees' branches of knowledge
// (1 Artes y Humanidades, 2 Ciencias, 3 Ciencias Sociales y Jurídicas,
// 4 Ingeniería y Arquitectura, 5 Ciencias de la Salud) are read through this
// mapping, so both windows tell the same from the same file.

// The modality columns of a branch: {1, 2} for branch 1, {b + 1} for 2..5,
// none for any other number.
std::vector<int> ColumnasDeRama(int rama);
// The branch of a modality column 1..6; 0 for any other.
int RamaDeColumna(int columna);
// True when the FPS line has a column of the branch set.
bool LineaFPSDaRama(std::string_view lineaFPS, int rama);

// ---- Bridges

// The text of an FPS line as the lists show it: from column 8, at most
// ancho characters.
std::string TextoFPS(std::string_view lineaFPS, int ancho);

// FPS line k as the lists show it. FPS is read at 50 columns, which cuts
// long titles; a title's whole name is its FP line (FPS has two title lines
// more), taken when it begins with what FPS kept.
std::string TextoFilaFPS(int k);

// FP -> degrees for row `fila` (1-based) of the FP list: for each branch the
// title reaches, "- " + its name and the degrees of that branch, then an
// empty line. Rows 1 and 2 (the title lines) list nothing.
std::vector<std::string> GradosDeFilaFP(int fila);

// Degrees -> FP for degree `grado`: the text of every FPS line that reaches
// the degree's branch, in file order. A degree without a branch lists
// nothing.
std::vector<std::string> TitulosFPDeGrado(int grado);

// ---- Entrance examination

// The INFORMA lines of topic 30, from column 3.
std::vector<std::string> LineasSelectividad();
// The worked example of the admission grade, from the captions.
std::vector<std::string> LineasEjemploSelectividad();

// ---- Cut-off grades

struct OfertaCorte {
    int universidad = 0; // line of NombresUniversidades
    int nota = 0;        // tenths
};
struct FilaCorte {
    int grado = 0;
    std::vector<OfertaCorte> ofertas; // those at or over the threshold
    int conNota = 0;                  // offerings with a grade at all
    std::string texto;                // the row as the list shows it
};

// Degrees with an offering whose grade (tenths) reaches the threshold; the
// value 10 means no grade and never counts.
std::vector<FilaCorte> NotasCorteSobre(int umbral);
// A grade in tenths as " 6,5" or "10,0": right-aligned in 3, a comma
// before the last digit.
std::string FormatoNota(int decimas);
// The rows of the universities list for a cut-off row.
std::vector<std::string> LineasUniversidadesCorte(const FilaCorte &fila);

// ---- Weighting documents

// The files of the folder whose name ends in ".pdf" in any case, by name
// order; sub-folders are not documents and are left out. Each entry is the
// file's real name.
QStringList DocumentosPDF(const QString &carpeta);
