#pragma once
// The university door of the main information window: its menu, the
// universities of a community with their degrees and double degrees, the
// other studies with their plans, the masters text, what the window's generic
// back and print buttons do, and the way out to the start screen.

#include <QObject>
#include <QUrl>

#include <functional>
#include <string>

class VentanaInfo;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class MarcoComun;
class NavegadorLugares;

class AreaUniversidades : public QObject {
    Q_OBJECT
public:
    AreaUniversidades(QWidget *superficie, MarcoComun *marco, VentanaInfo *ventana);

    QFrame *PanelMenu;
    QPushButton *menunuevo1, *menuCarUni3, *BotMaster, *Menui4, *menui6, *menui5;
    QPushButton *BotIntUni;
    QLabel *LabelMaster, *LabelMaster2;

    // The community map, which the window lends from the FP area.
    NavegadorLugares *Mapa = nullptr;

    void PonerTextos();

    void MenuCarUni3Click();
    // A community clicked on the map in the university and art views.
    void ClicComunidad(int r);
    void ListComunidadClick();
    void ListSelDblClick();
    void BotIntUniMouseUp();
    void menui6Click();
    void MostrarAsignaturasOtros(bool imprimir);
    void BotMasterClick();
    void LabelMaster2MouseUp();
    void menui5Click();
    void BotImprimirClick();
    // The area left: its list emptied.
    void Cerrar();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rellenarListSel(const QStringList &filas, int puntos);
    MarcoComun *marco_;
    VentanaInfo *ventana;
    QListWidget *ListComunidad, *ListSel;
};

