#pragma once
// The professions questionnaire without widgets: its sentence, activity and
// profession tables, the index of the studies that lead to each profession,
// the pages of short sentences, the scoring of the activities, the advised
// professions with their studies, and the printed report.

#include "core/almacen.h"

#include <string>
#include <vector>

class Informe;

// For each profession: element 0 the count, then the lines of the studies
// that list it.
using TEstudiosProfesion = Tabla<Tabla<int32_t, 0, 50>, 1, 250>;

struct DatosProfesiones {
    Tabla<TLinea60, 1, 120> TextoFraseCorta;
    Tabla<TCodigo, 1, 120> CodigoFraseCorta1, CodigoFraseCorta2;
    int32_t NumFrasesCortas = 0;
    Tabla<TCadena<135>, 1, 20> TextoFraseLarga;
    Tabla<TCadena<19>, 1, 20> CodigosFraseLarga;
    int32_t NumFrasesLargas = 0;
    Tabla<TLinea60, 1, 30> TextoActividad;
    Tabla<int32_t, 1, 250> FraseProfesion1, FraseProfesion2;
    TEstudiosProfesion CarrerasProfesion, FPSProfesion, FPMProfesion, OtrosProfesion;
};

// ---- Loading

enum class TipoFrases { Cortas = 1, Largas = 2, Actividades = 3 };

// FRACORTAS, FRALARGAS or ACTIVIDA (whose codes and count go to the store).
// A missing file is the input/output error; a line past a table's bound the
// range error naming the file and line.
void CargarFrases(DatosProfesiones &d, const std::string &nombre, int32_t &num, TipoFrases tipo);
// profesio: names and codes into the store, the two sentence numbers here.
void CargarProfesiones(DatosProfesiones &d, const std::string &nombre, int32_t &num);
// The four tables from the record tables of the store.
void IndexarEstudiosPorProfesion(DatosProfesiones &d);

// ---- Short-sentence stage

constexpr int MaxPaginas = 4;
constexpr int MaxPosiciones = 11;
constexpr int MaxCandidatas = MaxPaginas * MaxPosiciones;

// The distinct activity codes of the chosen long sentences (list positions
// from 1), in order.
std::vector<TCodigo> CodigosElegidos(const DatosProfesiones &d, const std::vector<int> &largas);
// The FRACORTAS lines of the professions with one of those codes, without
// repeats, in pass and then profession order.
std::vector<int> FrasesCandidatas(const DatosProfesiones &d, const std::vector<TCodigo> &codigos);

struct Paginas {
    // [page][position]: a FRACORTAS line, 0 = empty.
    Tabla<Tabla<int32_t, 1, MaxPosiciones>, 1, MaxPaginas + 1> Posiciones;
    int NumPaginas = 0, NumColumnas = 0;
};
// Candidate k on page ((k-1) mod R)+1, position ((k-1) div R)+1; only the
// first 44 candidates fit the pages.
Paginas RepartirPaginas(const std::vector<int> &candidatas);
// The sentences of page p, up to the first empty position.
std::vector<int> FrasesPagina(const Paginas &pag, int p);

// At most two picks on a page: the selected rows after the second, in list
// order, are deselected.
void LimitarElegidas(std::vector<bool> &seleccion);

// The picks of every page, page by page, as FRACORTAS lines. elegidas[p-1]
// holds page p's picked positions from 1, in list order.
std::vector<int> FrasesFinales(const Paginas &pag, const std::vector<std::vector<int>> &elegidas);

// ---- Results

struct ActividadPuntuada {
    int actividad = 0; // ACTIVIDA line
    double puntos = 0;
};
// The activities scoring above 0, best first (ties in activity order).
// finales: the final list; elegida: its selected rows.
std::vector<ActividadPuntuada> PuntuarActividades(const DatosProfesiones &d, const std::vector<int> &finales,
                                                  const std::vector<bool> &elegida);
// The professions naming sentence `frase`, in file order, one per name.
std::vector<int> ProfesionesAconsejadas(const DatosProfesiones &d, int frase);

struct LineaEstudios {
    std::string texto;
    bool cabecera = false;
};
// Degrees, FP grado superior, FP grado medio and other studies leading to
// profession p, each heading only above lines of its own.
std::vector<LineaEstudios> BloqueEstudios(const DatosProfesiones &d, int p);

// The names of the professions of activity a, in file order (one heading
// line first), as ListResProf shows them; segunda: the second result.
std::vector<std::string> ProfesionesActividad(int a, bool segunda);
std::vector<std::string> NombresProfesionesActividad(int a);

// ListResulAct's rows: the heading, then "1º " and "2º " with the names.
std::vector<std::string> FilasActividades(const DatosProfesiones &d, const std::vector<ActividadPuntuada> &act);
// ListResulProf's rows: an empty row, then a bullet and each name.
std::vector<std::string> FilasProfesiones(const std::vector<int> &profesiones);

// The report into the print list: title, the advised professions with their
// studies, the activities, and the professions of the first activity (none
// without an activity). Bold lines into LineasNegrita, the name as subtitle.
void InformeProfesiones(Informe &inf, const DatosProfesiones &d, const std::vector<int> &profesiones,
                        const std::vector<ActividadPuntuada> &act, const std::string &alumno);
