#pragma once
// The main information window: one 1024x768 surface on which the areas of
// the university studies, FP grado superior and the questionnaires take
// turns. Each area lives in its own file; this is the frame they share.

#include "shell/impresion.h"
#include "info/marco_info.h"
#include "info/ventana_info.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"

#include <QPointer>

#include <QWidget>

#include <functional>
#include <map>

class AreaArbolGrados;
class AreaArtes;
class AreaCuestionario;
class AreaDetallesGrado;
class AreaFP;
class AreaUniversidades;
class MarcoComun;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class TForm1 : public QWidget, public EntradasInfo, public VentanaInfo {
    Q_OBJECT
public:
    explicit TForm1(QWidget *padre = nullptr);
    // CargarDatos reads the window's files into the store at start-up;
    // FormCreate also builds the widgets at once.
    void FormCreate();
    void CargarDatos();
    // Run by the window that shows this one.

    void PanelinicioMouseMove();
    void MostrarPista(const QString &pista);
    void MarcarBotonVisto(QPushButton *boton) override;
    // The help typewriter in payuda.
    void MostrarAyuda(int tema) override;
    void RellenarAyuda(int tema);
    void TimerAyudaTimer();

    // Ways in from the start screen and the assistant.
    void BotInformacionClick() override;
    void botRumboracionClick() override;
    void MostrarFPSuperior() override;
    // Back to the start screen, or to the assistant when it opened the window.
    void VolverAlInicio() override;

    // The rest of what the areas ask of the window.
    QWidget *Ventana() override { return this; }
    QWidget *Fondo() override;
    void SubirAyuda() override;
    void AbrirTodosLosGrados() override;
    void AbrirGrado() override;
    void ImprimirGrado() override;
    void MostrarMapaEstrellas(const std::array<bool, 19> &estrellas) override;
    const EstadoVistaInfo &Vista() const override { return vista_; }
    void Retroceder() override;
    void IrAComunidad(int r) override;
    // The view left and every area's lists emptied, so that the next way in
    // shows only its own headings, grids and help.
    void CerrarAreas();

    QWidget *Panelinicio{};
    QLabel *degradeini{}, *TilIzq{}, *TilDer{}, *LabelAno{}, *LabelAno2{};
    QFrame *payuda{};
    QLabel *LabelAyu[8]{};
    QLabel *chica{};
    QTimer *TimerAyuda{};
    AyudaTecleada *Ayuda{};
    QLabel *PanelMapa{};
    QListWidget *listBarcelona{};
    QFrame *PanelFP{};
    QLabel *LabelFP1{}, *LabelFP2{};

    // The panels the areas share, shown from marco_.
    MarcoComun *Marco{};
    AreaUniversidades *Universidades{};
    AreaDetallesGrado *Detalles{};
    AreaArbolGrados *Arbol{};
    QListWidget *ListSel{};
    AreaCuestionario *Cuestionario{};
    AreaArtes *Artes{};
    AreaFP *FP{};

protected:
    void ConstruirVentana() override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    EstadoVistaInfo &vistaPropia() override { return vista_; }
    // The one apply step: everything on screen as vista_ says.
    void AplicarVista() override;

private:
    void PonerDatosEnVentana();
    void ponerColores();
    EstadoVistaInfo vista_;
    // What was applied last, to tell what the view has just left.
    VisiblesInfo aplicado_;
    VistaInfo vistaAplicada_ = VistaInfo::Fuera;
};

extern QPointer<TForm1> Form1;

// This window's help topics: the caption of each of the eight lines.
const std::map<int, TemaAyuda> &TemasAyudaInfo();

