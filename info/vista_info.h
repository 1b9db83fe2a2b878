#pragma once
// Where the information window stands, as one value: its view with what that
// view needs (the chosen degree, university, study, art kind or FP title),
// changed only by the named steps below. The window derives from it, in
// visibles(), the frame, headings, buttons and lists on screen, and shows
// exactly that; its back button goes where atras() says. The place browser,
// the families browser and the questionnaire keep their own inner state;
// this one says which of them is the window's view.

#include "info/marco_info.h"
#include "info/artes_datos.h"
#include "info/puerta_fp_estado.h"

#include <QString>

enum class VistaInfo {
    Fuera,             // no door entered, or the window left
    MenuCarreras,      // the university door's menu
    MapaUniversidades, // the community map, to list a community's universities
    Universidades,     // a community's universities; with one chosen, its studies
    Arbol,             // the degrees tree; with a degree chosen, its buttons
    OtrosEstudios,     // the other studies; with one chosen, its plan
    Master,            // the masters' text
    Arte,              // an artistic kind: introduction, specialities or places
    MenuFP,            // the FP door's menu
    FamiliasFP,        // FP titles: the groups, or a group's families
    TituloFP,          // a chosen title with its menu
    LugaresTituloFP,   // the chosen title's map with its stars
    LugaresFP,         // FP places: the map, zones, towns and centres
    Cuestionario,      // the questionnaires
};

// What a chosen degree shows under its buttons.
enum class ParteGrado { Nada, Lugares, Requisitos, Perfil };
// What an art kind shows.
enum class ParteArte {
    Introduccion,   // the introduction, or the printed description
    Especialidades, // the specialities (plastic arts: their list, where one is chosen)
    Lugares,        // the centres (plastic arts: the map, where a community is chosen)
};
// What a chosen FP title shows beside its menu.
enum class ListaTituloFP { Nada, Requisitos, Asignaturas, Informe, Eleccion };



// The panels of the window's areas that are not the shared frame.
struct VisiblesInfo {
    MarcoInfo marco;
    EstadoPuertaFP fp;
    bool arbol = false;       // PanelTree
    bool explicacion = false; // PanelGradosT, the new degrees explained
    bool familias = false;    // the families browser may show
    bool lugares = false;     // the place browser may show
    bool cuestionario = false;
    bool operator==(const VisiblesInfo &) const = default;
};

class EstadoVistaInfo {
public:
    VistaInfo vista() const { return vista_; }
    VisiblesInfo visibles() const;
    // Where the window's back buttons go from this view; Fuera: out of the window.
    VistaInfo atras() const;

    // What each view needs.
    int grado() const { return grado_; }
    bool gradoDeLista() const { return gradoDeLista_; }
    ParteGrado parteGrado() const { return parteGrado_; }
    int universidad() const { return universidad_; }
    int estudio() const { return estudio_; }
    TipoArte arte() const { return arte_; }
    ParteArte parteArte() const { return parteArte_; }
    int tituloFP() const { return tituloFP_; }
    bool gruposFP() const { return grupos_; }
    ListaTituloFP listaTitulo() const { return listaTitulo_; }
    bool lugarElegido() const { return lugarElegido_; }
    // The community chosen in the university and art views (0 none).
    int comunidad() const { return comunidad_; }
    // The place browser's mode for a community click in this view.
    bool enLugaresFP() const { return vista_ == VistaInfo::LugaresFP; }
    bool conTituloFP() const
    {
        return vista_ == VistaInfo::TituloFP || vista_ == VistaInfo::LugaresTituloFP;
    }

    // Each view entered afresh: nothing of another view comes along.
    void Salir() { *this = {}; }
    void EntrarMenuCarreras() { entrar(VistaInfo::MenuCarreras); }
    void EntrarMenuFP() { entrar(VistaInfo::MenuFP); }
    void EntrarCuestionario() { entrar(VistaInfo::Cuestionario); }
    void EntrarMapaUniversidades() { entrar(VistaInfo::MapaUniversidades); }
    void EntrarArbol() { entrar(VistaInfo::Arbol); }
    void EntrarOtrosEstudios() { entrar(VistaInfo::OtrosEstudios); }
    void EntrarMaster() { entrar(VistaInfo::Master); }
    // The masters' text read: it can be printed.
    void MasterLeido() { masterLeido_ = true; }
    void EntrarArte(TipoArte a, const QString &nombre);
    void EntrarFamiliasFP();
    void EntrarLugaresFP() { entrar(VistaInfo::LugaresFP); }
    // The view atras() names, entered.
    void Retroceder();

    // University views: a community's universities listed; one chosen.
    void ElegirComunidad(int c);
    void ElegirUniversidad(int u, const QString &nombre);

    // The tree: a degree chosen (in the tree, or from a university's list),
    // a group node chosen, what the degree shows, the explanation opened.
    void ElegirGrado(int g, const QString &nombre, bool deLista = false);
    void ElegirGrupoArbol();
    void MostrarGrado(ParteGrado p);
    void AbrirExplicacion(bool abierta) { explicacion_ = abierta; }

    void ElegirEstudio(int k);
    void MostrarParteArte(ParteArte p);
    // A plastic-arts speciality chosen, or a community on its map.
    void ElegirEspecialidad(const QString &nombre);
    void ElegirComunidadArte(int c, const QString &nombre);

    // FP titles: the families of a group listed, the groups again.
    void ListarFamilias() { grupos_ = false; }
    void ListarGrupos() { grupos_ = true; }
    void ElegirTituloFP(int t, const QString &nombre);
    void MostrarListaTitulo(ListaTituloFP l);
    void AbrirEstadistica(bool abierta) { estadistica_ = abierta; }
    void EntrarLugaresTitulo();
    // The chosen title's name blinks in its heading.
    void Parpadeo(bool encendido) { apagado_ = !encendido; }

    // The place browser's heading (a place, or the centres of the title in a
    // community); a place chosen, which can be printed; back a level.
    void Encabezado(const QString &texto);
    void LugarPulsado() { lugarElegido_ = true; }
    void VolverEnLugares();

    // The help panel beside the questionnaires.
    void MostrarAyuda() { ayuda_ = true; }

    bool operator==(const EstadoVistaInfo &) const = default;

private:
    void entrar(VistaInfo v);

    VistaInfo vista_ = VistaInfo::Fuera;
    int grado_ = 0, universidad_ = 0, estudio_ = 0, tituloFP_ = 0, comunidad_ = 0;
    bool gradoDeLista_ = false, explicacion_ = false;
    ParteGrado parteGrado_ = ParteGrado::Nada;
    TipoArte arte_ = TipoArte::Plastica;
    ParteArte parteArte_ = ParteArte::Introduccion;
    bool especialidad_ = false;
    bool grupos_ = true;
    ListaTituloFP listaTitulo_ = ListaTituloFP::Nada;
    bool estadistica_ = false, apagado_ = false;
    bool lugarElegido_ = false;
    bool ayuda_ = false;
    bool masterLeido_ = false;
    QString nombre_, rotulo_;
};

// The view atras() gives for each view, without what the view holds.
VistaInfo VistaAnterior(VistaInfo v);
