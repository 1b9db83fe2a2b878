#pragma once
// Layouts of the files that describe the studies: fixed-size blocks of
// description lines (asignafp, asignagm, asignaot, IPmodulos), the lines of
// certificaH and FPS, and the sections of grados.txt. Texts are Windows-1252
// bytes, so a width is a count of bytes. A text that does not fit throws
// std::length_error with the reason; the generator adds the source line.

#include <string>
#include <vector>

namespace descripcion {

constexpr int AnchoLinea = 50;       // a kept line of asignafp, asignagm and asignaot
constexpr int LineasBloqueFP = 25;   // after the header line
constexpr int LineasBloqueOtros = 50;
constexpr int LineasBloqueIP = 10;
constexpr int MaxEmpleos = 5;
constexpr int AnchoNombreModulo = 43; // then a blank, the hours in 4 and " h"
constexpr int AnchoCertificadoH = 90;
constexpr int AnchoGrados = 65;      // the degree report prints 65 characters a line

// The words of a paragraph in lines of at most `ancho` bytes; the lines after
// the first start with `sangria` blanks. An empty text gives no line.
std::vector<std::string> Partir(const std::string &texto, int ancho, int sangria = 0);

// A module and its hours (0 = not known): the name wrapped to the name
// column, the hours right-aligned at the end of its last line.
std::vector<std::string> LineasModulo(const std::string &nombre, int horas);

// "nnnn " + the study line's text: the header that the loader drops.
std::string CabeceraBloque(int numero, const std::string &texto);

// The 25 kept lines of an FP title: jobs in lines 1-5, the duration in
// line 6, the module lines from line 7, then blanks.
std::vector<std::string> BloqueFP(const std::vector<std::string> &empleos, const std::string &duracion,
                                  const std::vector<std::string> &modulos);

// The 50 kept lines of another study: its section lines, then blanks. The
// window's plan ends at the first two blank lines in a row, so the sections
// must not hold two.
std::vector<std::string> BloqueOtros(const std::vector<std::string> &lineas);

// A 10-line PCPI block: five module lines, then five job lines.
std::vector<std::string> BloqueIP(const std::vector<std::string> &modulos, const std::vector<std::string> &empleos);

// An occupation's certificaH line: c1-3 requirement digits, c4-6 hours,
// c7 blank, c8.. the description. Hours 0 (not known) leave c4-6 blank.
std::string LineaCertificadoH(const std::string &requisitos, int horas, const std::string &descripcion);

// The FPS line of an FP line: seven flag columns (digit p or "0"), then the text.
std::string LineaFPS(const bool (&columnas)[7], const std::string &texto);

// The key line of a degree's section in grados.txt: "<<" + code in 3.
std::string ClaveGrado(int codigo);

} // namespace descripcion
