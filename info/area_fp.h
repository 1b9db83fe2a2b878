#pragma once
// The FP grado superior door of the main information window: its menu, the
// families browser with the chosen title's menu and blinking, and the
// place-map browser, which also serves the university views' map.

#include "components/familias_fp.h"
#include "components/lugares_navegador.h"
#include "info/puerta_fp_estado.h"

#include <QObject>

class VentanaInfo;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class AreaFP : public QObject, public AnfitrionLugares, public AnfitrionFamilias {
    Q_OBJECT
public:
    AreaFP(QWidget *superficie, QFrame *panelFP, VentanaInfo *ventana);

    QFrame *PanelFP;
    QPushButton *MenuFP1, *MenuFP2, *menuFP3;
    QFrame *PanelFpTit;
    QPushButton *MenuFpTit1, *MenuFpTit2, *MenuFpTit3, *MenuFpTit4, *MenuFPTitTodo, *MenuFpTit5, *MenuFpTit6;
    QFrame *PanelEstadistica;
    QPushButton *ButtonEstad1, *ButtonEstad2, *ButtonEstad3;
    QListWidget *listSelFP;
    QPushButton *BotRetrocederFP;
    QTimer *TimerParpadeo;

    NavegadorFamilias *Familias;
    NavegadorLugares *Lugares;

    void PonerTextos();
    // After the window's data are loaded: the maps' pictures.
    void DatosCargados();

    void menuFP1Click();
    void menuFP2Click();
    void menuFP3Click();
    void InfoTituloFP(int tipo, bool imprimir);
    void MenuFPTit1Click();
    void MenuFPTit2Click();
    void MenuFPTit3Click();
    void MenuFPTit4Click();
    void MenuFPTitTodoClick();
    void MenuFPTit5Click();
    void MenuFPTit6Click();
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    void TimerParpadeoTimer();
    void BotRetrocederFPClick();
    // The area left: its lists emptied, its browsers closed, its blinking stopped.
    void Cerrar();
    // The door's own panels as the window's view says.
    void Mostrar(const EstadoPuertaFP &e, bool conTitulo);

    // The place-map browser's host.
    Modo ModoMapa() const override;
    void ClicComunidadOtraVista(int r) override;
    void LugarPulsado() override;
    void MostrarEncabezado(const QString &lugar, bool listadoTitulo) override;
    void Rollo(int fase) override;
    void AbrirTitulo(int titulo) override;
    bool ConfirmarImpresion() override;
    void SeccionesTitulo() override;
    void MostrarInforme(int n) override;
    void EleccionComunidades(bool abierta) override;

    // The families browser's host.
    void FamiliasMostradas() override;
    void GruposMostrados() override;
    void TituloElegido(int titulo) override;

    // The chosen title's blink steps.
    int ContadorParpadeo = 0;

signals:
    // A community clicked on the map while it serves another area's view.
    void comunidadOtraVista(int r);

private:
    void marcar(QPushButton *b);
    void mostrarLineas(const std::vector<std::string> &l, const char *fuente);
    void anadirImpresion(const std::vector<std::string> &l);
    VentanaInfo *ventana;
    int altoListSelFP_ = 0;
};
