#pragma once
// The four kinds of higher artistic studies without widgets: the sections
// of each kind's file (introduction, specialities after "f1", places after
// "f2"), the centres of a plastic-arts speciality or community, the places
// of music, dance and drama, the printed report and the web addresses.
// Lines are the file's lines in order (element 0 is line 1).

#include <QUrl>

#include <string>
#include <string_view>
#include <vector>

enum class TipoArte { Plastica, Musica, Danza, Dramatico };

using LineasArte = std::vector<std::string>;

// The file name and the caption of the kind's heading (529..532).
const char *FicheroArte(TipoArte t);
int TituloArte(TipoArte t);

// Line numbers (from 1) of the first "f1" and "f2" lines; 0 when missing.
struct SeccionesArte {
    int f1 = 0, f2 = 0;
};
SeccionesArte BuscarSecciones(const LineasArte &l);

// The lines before "f1" (the whole file without one).
LineasArte IntroduccionArte(const LineasArte &l);

// Plastic arts: the 17 specialities "00".."16" (columns 3 on of the lines
// after "f1"); 00 is a heading.
LineasArte EspecialidadesPlasticas(const LineasArte &l);
// Music, dance and drama: the lines between "f1" and "f2".
LineasArte EspecialidadesArte(const LineasArte &l);

// A plastic-arts centre line: community in columns 1-2, name 3-24,
// telephone 25-33, up to five two-digit specialities in 41-50 (pairs that
// are not whole numbers are skipped).
struct CentroArte {
    int comunidad = 0;
    std::string nombre, telefono;
    std::vector<int> especialidades;
};
CentroArte LeerCentroArte(std::string_view linea);

// The centres that teach speciality s, under a heading for each change of
// community; a centre listing s twice is listed twice. Empty when none.
LineasArte CentrosEspecialidad(const LineasArte &l, int s);
// The centres of community r (Ceuta and Melilla are taken as Andalucía),
// each followed by its specialities.
LineasArte CentrosComunidad(const LineasArte &l, int r);
// Every community's centres for the printed report.
LineasArte CentrosTodasComunidades(const LineasArte &l);

// Where to study music, dance or drama (nothing for plastic arts, which is
// chosen on the map).
LineasArte LugaresArte(TipoArte t, const LineasArte &l);

// The printed report: lines 1..n (the caller puts the heading in front),
// and which of them go in bold (those beginning with "-").
struct InformeArte {
    LineasArte lineas;
    std::vector<int> negrita; // 1-based positions in lineas
};
InformeArte ConstruirInformeArte(TipoArte t, const LineasArte &l);

// The address of a list line that begins with "http", when it is an http or
// https address with a host; an invalid QUrl otherwise.
QUrl DireccionWebArte(std::string_view linea);
