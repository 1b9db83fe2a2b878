#pragma once
// Higher artistic studies in the main information window: the submenu of the
// four kinds, each kind's introduction, specialities and places, the
// plastic-arts centres by speciality or by community on the map, the web
// addresses and the printed description.

#include "info/artes_datos.h"

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QString>

class MarcoComun;
class NavegadorLugares;
class QFrame;
class QPushButton;
class QWidget;
class VentanaInfo;

class AreaArtes : public QObject {
    Q_OBJECT
public:
    // esquinaMenu: where its submenu opens, beside the university menu; mapa:
    // the place-map browser it lists the plastic-arts centres beside.
    AreaArtes(QWidget *superficie, MarcoComun *marco, NavegadorLugares *mapa, QPoint esquinaMenu,
              VentanaInfo *ventana);

    QPointer<QFrame> PanelMenu4;
    QPushButton *BotArtesPlas, *BotMusica, *BotDanza, *BotDramatico;
    QPushButton *BotArtesTit, *BotArtesEsp, *BotArtesLug;

    void PonerTextos();

    void Menui4MouseMove();
    // The pointer left the menus: the submenu goes.
    void OcultarSubmenu();
    void AbrirArte(TipoArte t);
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    // A speciality of plastic arts chosen in ListComunidad.
    void ListComunidadClick();
    // A community chosen on the map in the plastic-arts view.
    // A community clicked on the place browser's map.
    void mapaClick(int region);
    void ClicComunidad(int r);
    void ListSelDblClick();
    void BotImprimirNClick();
    // The area left: its submenu hidden.
    void Cerrar();

    // The kind the window's view shows.
    TipoArte TipoActual() const;
    // The kind's file as loaded into LineasTrabajo2.
    LineasArte LineasCargadas() const;
    static LineasArte LineasCargadas(TipoArte t);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void llenarListSel(const LineasArte &l);
    // The view shows kind t.
    bool enArte(TipoArte t) const;
    MarcoComun *marco_;
    NavegadorLugares *mapa_;
    VentanaInfo *ventana_;
    QPointer<QObject> mapaConectado_;
    // Compared with the objects filtered; a window torn down may have
    // dropped the frame first.
    QWidget *listSel_ = nullptr;
    QWidget *filasSel_ = nullptr; // its viewport
    QString pistaSel_;            // its hint where a row holds an address
};
