#pragma once
// The place-map browser: the community map, the zones, the comarca and
// Madrid maps, the towns and the centres grid, the stars of a chosen title,
// the print paths and the community choice of a long report. One component
// for the three study kinds; the host window provides what is its own
// through AnfitrionLugares.

#include "components/estrellas.h"
#include "components/lugares_datos.h"
#include "core/tipos.h"
#include "components/lugares_estado.h"

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QRect>

#include <functional>

class QFrame;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

// What the host window does for the browser.
class AnfitrionLugares {
public:
    virtual ~AnfitrionLugares() = default;

    enum class Modo { Lugares, Titulos, OtraVista };
    // What a community click is for now.
    virtual Modo ModoMapa() const = 0;
    // Main window: a community click in its university and art views.
    virtual void ClicComunidadOtraVista(int /*r*/) {}

    // A zone, town, comarca or area was clicked: the host shows its buttons
    // (print, back) and its results panel.
    virtual void LugarPulsado() {}
    // The centres are about to be shown: the host hides its own result lists
    // and shows the heading (the place's name; empty for a title listing).
    virtual void MostrarEncabezado(const QString &lugar, bool listadoTitulo) = 0;
    // Roll transition of the results panel: 0 before the cells change, 1 after.
    virtual void Rollo(int /*fase*/) {}
    // A title double-clicked in the grid goes to the families browser.
    virtual void AbrirTitulo(int titulo) = 0;

    // The host's print dialog; false when cancelled.
    virtual bool ConfirmarImpresion() = 0;
    // Title report: element 0 and the title's own sections, appended to the
    // print list with their bold entries.
    virtual void SeccionesTitulo() = 0;
    // The finished report, elements 1..n of the print list, in the host's list.
    virtual void MostrarInforme(int n) = 0;
    // The community choice of a long report opens or closes.
    virtual void EleccionComunidades(bool /*abierta*/) {}
    // A title's centres in a community were put in the grid.
    virtual void CentrosTituloMostrados(const Listado & /*l*/) {}
};

// Where the browser's controls stand in the host's surface.
struct DisposicionLugares {
    QRect mapa{40, 150, 281, 196};      // PanelEstrellas with the community map
    QRect mapaZona{40, 150, 281, 220};  // mapac and mapam
    QRect lista{40, 150, 340, 420};     // ListSelLugFP
    QRect barcelona{40, 380, 281, 200}; // listBarcelona, BotCerrar below it
    QRect reja{430, 150, 480, 400};
    QRect imp{430, 150, 193, 460}; // PanelImp
    QPoint panelMapa{0, 20};       // PanelMapa below the mouse
    int anchoColumna0 = 367, anchoColumna1 = 76;
};

// A picture that reports the mouse in picture pixels.
class ImagenMapa : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void movido(int x, int y);
    void pulsado();
    void salido();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    bool doble_ = false;
};

// The browser's own selections and modes, which nothing outside it writes.
struct SeleccionLugares {
    bool EsCataluna = false, EsMadrid = false;
    int32_t ComarcaElegida = 0, ZonaMadridElegida = 0, PoblacionElegida = 0;
    TCadena<1> BloqueZona, BloqueZonaGuardado, LetraZonaGuardada;
    char BloqueLugares = '\0';
    // The list holds a zone's towns; a long report's communities are being chosen.
    bool ModoPoblaciones = false, ModoRegionesImpresion = false;
    bool ConTelefono = false, ZonaCiudad = false;
    Tabla<int32_t, 1, 19> RegionesImprimir;
    Tabla<bool, 1, 19> RegionImprimirMarcada;
    int32_t NumRegionesImprimir = 0;
    std::string NombreLugarElegido;
};

class NavegadorLugares : public QObject {
    Q_OBJECT
signals:
    // The region of a map under the pointer, and the one clicked (after the
    // browser has taken the click).
    void regionSenalada(MapaRegiones mapa, int region);
    void regionPulsada(MapaRegiones mapa, int region);

public:
    NavegadorLugares(TipoEstudio tipo, AnfitrionLugares &anfitrion, QWidget *superficie,
                     const DisposicionLugares &d = {});

    TipoEstudio tipo() const { return tipo_; }
    const ParametrosTipo &parametros() const { return Parametros(tipo_); }

    QFrame *PanelEstrellas;
    ImagenMapa *mapa, *mapac, *mapam;
    QListWidget *listBarcelona, *ListSelLugFP, *ListImp;
    QPushButton *BotCerrar, *botTelefono, *BotInternetC, *BotAceptar;
    QTableWidget *reja;
    QLabel *PanelMapa, *LabelSelCom1, *LabelSelCom2;
    QFrame *PanelImp;
    QTimer *TimerEstrellas;

    // The pictures of the three maps (the clean community map is redrawn
    // from its picture).
    void PonerImagenes(const QImage &comunidades, const QImage &comarcas, const QImage &madrid);
    // Captions of the browser's own controls.
    void PonerTextos();

    // Places mode entered: zone codes filled, the community map shown.
    void EntrarLugares();
    // A title chosen: the title the map looks for, its stars, the map shown.
    void EntrarTitulo(int titulo);
    int Titulo() const { return titulo_; }
    // Community c has a star (the title is taught there).
    bool Estrella(int c) const { return c >= 1 && c <= 19 && pincel_.estrellas[size_t(c - 1)]; }
    // The grid lists titles that a double click opens.
    bool RejaConTitulos = false;
    // The region of the map last under the pointer.
    int RegionBajoRaton = 1;
    // The title on each grid row (0 for none), while the grid lists titles.
    Tabla<int32_t, 1, 1300> EstudioPorFila;
    SeleccionLugares Sel;

    // Events.
    void mapaMouseMove(int x, int y);
    void mapaClick();
    void mapacMouseMove(int x, int y);
    void mapacClick();
    void mapamMouseMove(int x, int y);
    void mapamClick();
    void listBarcelonaClick(int fila);
    void BotCerrarClick();
    void ListSelLugFPClick();
    void rejaDblClick(int fila);
    void rejaMouseMove();
    // The pointer left a map: its name goes with it.
    void mapaLeave();
    void TelefonoClick();
    void BotInternetCClick();
    void TimerEstrellasTimer();
    void ListImpClick(int fila);
    void BotAceptarClick();

    // The listing of one zone (towns, then centres); with imprimir set it
    // appends to the kind's print list after its counter.
    void CentrosProvincia(int bloque, char letra, bool imprimir);

    // Prints the chosen place's centres (the host's print button in places
    // mode); nothing when no place is chosen or it lists nothing.
    void ImprimirLugar();
    // A title's report with all the communities that teach it (or the
    // communities chosen); opens the choice when it is too long.
    void InformeTitulo(int titulo);

    // Levels and going back.
    NivelLugares NivelActual() const { return estado_.nivel(); }
    // The main window's back button in places mode; false when the browser
    // was left (the host goes on with its own back steps).
    bool RetrocederLugares();
    // Back from the towns to the zones of the community.
    void VolverAZonas();
    // Back to the community map.
    void VolverAMapa();
    // Everything of the browser hidden, stars stopped.
    void Cerrar();
    // The host's views over the same surface: the community map for their
    // own clicks, the maps or the list hidden under their lists, the centres
    // hidden under their texts.
    void MostrarMapa();
    void OcultarMapa();
    void OcultarMapas();
    void OcultarLista();
    void OcultarCentros();
    bool MapaVisible() const { return estado_.visibles().mapa; }
    void DibujarMapaLimpio();
    const QImage &lienzo() const { return lienzo_; }

    bool Imprimiendo() const { return imprimiendo_; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void clicTitulos(int r);
    void clicLugares(int r);
    void mostrarCentrosTitulo(const Listado &l);
    void mostrarLienzo();
    // Every control of the browser shown or hidden as the state says.
    void aplicar();
    void ponerPanelMapa(QWidget *sobre, int x, int y, int ancho, const QString &texto);
    // The region of a map under the pointer (regions 1..ultima): its name
    // beside the pointer and the hand cursor; anchoNombre 0 keeps the panel's
    // width.
    void nombrarRegion(QWidget *sobre, MapaRegiones cual, int x, int y, int ultima,
                       const std::function<QString(int)> &nombre, int anchoNombre = 0);
    void anadirEleccion(int r);
    std::string nombreLugar() const;

    TipoEstudio tipo_;
    AnfitrionLugares &anfitrion_;
    QWidget *superficie_;
    DisposicionLugares d_;
    QImage imagenMapa_;
    QImage lienzo_;
    PincelEstrellas pincel_;
    int titulo_ = 0;
    void informeTitulo();
    bool imprimiendo_ = false;
    EstadoLugares estado_;
};
