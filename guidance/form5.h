#pragma once
// The guided assistant: the student says whether they are in ESO or in
// Bachillerato, reads three short texts, clicks a blinking arrow, and a
// helicopter flies to the options that open the other windows.

#include "guidance/asistente_datos.h"
#include "shell/secciones.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <bitset>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// A blinking arrow that points at a group of options.
class FlechaAsistente : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

// What the assistant shows, apart from its running texts, blinking arrows
// and flight: the side chosen, each side's box of texts once it has slid in,
// the options of every arrow whose flight has landed, and the side panels.
struct VistaAsistente {
    enum LadoElegido { Inicio, ESO, Bachillerato };
    LadoElegido Lado = Inicio;
    bool CajaESO = false, CajaBachillerato = false;
    std::bitset<9> Opciones; // by arrow: 2..4 ESO, 6..8 Bachillerato
    bool Diversificacion = false, FP2 = false;
};

class TForm5 : public QWidget, public EntradasAsistente {
    Q_OBJECT
public:
    explicit TForm5(QWidget *padre = nullptr);
    // CargarDatos sets what start-up needs; FormCreate also builds the
    // widgets at once.
    void FormCreate();
    void CargarDatos();
    void FormActivate() override;
    // Its door: active until the student leaves it.
    void Entrar() override { DesdeAsistente = true; }
    bool Activo() const override { return DesdeAsistente; }

    void ElegirESO();
    void ElegirBachillerato();
    // Arrow n: 2, 3, 4 on the ESO side, 6, 7, 8 on the Bachillerato side.
    void FlechaClick(int n);
    void PararAsistente();
    void MostrarOpciones();
    // The options arrow n flies to.
    std::vector<QPushButton *> OpcionesDeFlecha(int n) const;
    const VistaAsistente &Vista() const { return vista_; }
    void BotRetroAsisClick();

    // Timer ticks, public so that their sequences can be driven directly.
    void TimerMueTexBotBACHITimer();
    void TimerComienzoTimer();
    void TimerMueTexFleTimer(bool eso);
    void TimerVuelaTimer(bool eso);

    // The assistant is active: the sections it opens come back to it.
    bool DesdeAsistente = false;

    QLabel *Fondo{};
    QFrame *PInicio{}, *PanelEso{}, *PanelBachi{};
    QLabel *Panel2{}, *Panel3{}, *Textoinicio{}, *L41{}, *Lb1{};
    QFrame *Panel9{}, *p4{}, *Pb{}, *Panel1{}, *Panel5{};
    QLabel *TiledBitmap8{}, *TiledBitmap2{}, *TiledBitmap1{};
    QLabel *LabelT[8]{}; // 1..3 ESO, 5..7 Bachillerato
    QLabel *LabelCentro{}, *LabelCentroB{}, *texto4{}, *TextoBa{};
    FlechaAsistente *Flecha[9]{}; // 2..4, 6..8
    QLabel *he{}, *HeB{};
    QPushButton *BDejar{}, *BGarantia{}, *BotDiversi{}, *Biti{}, *BtGM{}, *CatTit{}, *BcBachi{}, *BotProfe{};
    QPushButton *BotFP{}, *BotFP2{}, *BiCar{}, *BFpTitGsAsis{}, *BitiB{}, *CatTitB{}, *BConsejoAsis{}, *BotProfeB{};
    QFrame *PanelDiversifi{}, *PanelFP2{};
    QListWidget *ListBox1{}, *ListFP2{};
    QPushButton *BotCerrar{}, *BotCerrar2{};
    QPushButton *BotRetroAsis{}, *BotEso{}, *BotBachi{};
    QTimer TimerVuela, TimerVuela2, TimerMueTexFleESO, TimerMueTexFleBACHI, TimerMueTexBotBACHI, TimerComienzo;

    int FlechaElegida = 9;
    int TextoActual = 1;
    bool IntroPendiente = true, DeslizarESO = false, DeslizarBachi = false;
    TextosAsistente Textos;
    TextoDeslizante Deslizante;
    Vuelo VueloActual;
    int IzquierdaPanelTexto = 0, AltoPanelTexto = 0;
    static constexpr int PasoTexto = 2;

protected:
    void ConstruirVentana() override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Shows the controls vista_ names; the handlers change vista_ and call it.
    void aplicar();
    void PonerImagenesYTextos();
    void opcion(const std::function<void()> &abrir, bool ocultar = true);
    void elegirLado(bool eso);

    VistaAsistente vista_;
};

extern QPointer<TForm5> Form5;
