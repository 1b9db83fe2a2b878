#include "guidance/estadisticas.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "guidance/grafico_barras.h"
#include "shell/controles.h"
#include "shell/ventana.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

QPointer<TEstadisticas> Estadisticas;

namespace {

const QColor Verde(0, 150, 0);
const QColor Rojo(200, 0, 0);

QLabel *Rotulo(QWidget *padre, const char *nombre, QRect r, int px, bool negrita = true)
{
    auto *l = Colocar<QLabel>(padre, nombre, r);
    l->setFont(Pixeles("Arial", px, negrita));
    return l;
}

QScrollBar *Barra(QWidget *padre, const char *nombre, QRect r)
{
    auto *s = new QScrollBar(Qt::Vertical, padre);
    s->setObjectName(QString::fromLatin1(nombre));
    s->setGeometry(r);
    s->setRange(1, 1);
    s->setPageStep(1);
    return s;
}

// Counts as whole numbers, shares with one decimal: "841", "14,2 %".
QString Cuenta(double v) { return QString::number(std::llround(v)); }
QString Porcentaje(double v)
{
    return QString::number(v, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

} // namespace

TEstadisticas::TEstadisticas(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Estadisticas", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Estadisticas.Poner(this, this);

    PanelEstadisticas = new QWidget(this);
    PanelEstadisticas->setObjectName(QStringLiteral("PanelEstadisticas"));
    PanelEstadisticas->setAutoFillBackground(true);
    QPalette verde = PanelEstadisticas->palette();
    verde.setColor(QPalette::Window, QColor(192, 220, 192));
    PanelEstadisticas->setPalette(verde);
    ButtonRetroEsta = Boton(PanelEstadisticas, "ButtonRetroEsta", {860, 712, 140, 36});
    ButtonRetroEsta->setFont(Pixeles("Arial", 15, true));

    PanelEst1 = new QWidget(PanelEstadisticas);
    PanelEst1->setObjectName(QStringLiteral("PanelEst1"));
    PanelEst1->resize(840, 540);
    LabelEstadTitulo1 = Rotulo(PanelEst1, "LabelEstadTitulo1", {0, 0, 840, 34}, 24);
    LabelEstadTitulo1->setStyleSheet(QStringLiteral("color: navy;"));
    LabelEstadTitulo2 = Rotulo(PanelEst1, "LabelEstadTitulo2", {0, 40, 400, 24}, 17);
    LabelEstadTitulo2->setStyleSheet(QStringLiteral("color: maroon;"));
    Chart = new GraficoBarras(PanelEst1, "Chart");
    Chart->setGeometry(0, 70, 812, 470);
    Chart->PonerColores({Verde});
    Chart->PonerEtiquetas(Pixeles("Comic Sans MS", 12, true), QColor(128, 0, 0));
    Scroll1 = Barra(PanelEst1, "Scroll1", {818, 70, 20, 470});

    PanelEst2 = new QWidget(PanelEstadisticas);
    PanelEst2->setObjectName(QStringLiteral("PanelEst2"));
    PanelEst2->resize(900, 620);
    Chart1 = new GraficoBarras(PanelEst2, "Chart1");
    Chart1->setGeometry(0, 0, 872, 440);
    Chart1->PonerColores({Verde, Rojo});
    Chart1->PonerEtiquetas(Pixeles("Arial", 13, true), Qt::black);
    Chart1->PonerFormato(Porcentaje);
    Scroll = Barra(PanelEst2, "Scroll", {878, 0, 20, 440});
    auto leyenda = [this](const char *nombre, int y, QColor c, const QString &texto) {
        auto *forma = new QLabel(PanelEst2);
        forma->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Forma"));
        forma->setGeometry(0, y + 3, 18, 18);
        forma->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(c.name()));
        QLabel *l = Rotulo(PanelEst2, nombre, {26, y, 300, 24}, 16);
        l->setText(texto);
    };
    leyenda("LabelEstudios", 452, Verde, QStringLiteral("los estudios"));
    leyenda("LabelTrabajo", 478, Rojo, QStringLiteral("los puestos de trabajo"));
    QLabel *fuente = Rotulo(PanelEst2, "LabelFuente", {700, 452, 198, 24}, 14, false);
    fuente->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fuente->setText(QStringLiteral("Fuente: INCUAL"));
    LabelExplica0 = Rotulo(PanelEst2, "LabelExplica0", {0, 516, 898, 28}, 20);
    LabelExplica0->setStyleSheet(QStringLiteral("color: maroon;"));
    LabelExplica1 = Rotulo(PanelEst2, "LabelExplica1", {0, 548, 898, 26}, 17);
    LabelExplica2 = Rotulo(PanelEst2, "LabelExplica2", {0, 578, 898, 26}, 17);

    Timer1 = new QTimer(this);
    Timer1->setInterval(50);

    connect(ButtonRetroEsta, &QPushButton::clicked, this, Protegido(this, &TEstadisticas::ButtonRetroEstaClick));
    connect(Scroll1, &QScrollBar::valueChanged, this, Protegido(this, &TEstadisticas::Scroll1Change));
    connect(Scroll, &QScrollBar::valueChanged, this, Protegido(this, &TEstadisticas::ScrollChange));
    connect(Timer1, &QTimer::timeout, this, Protegido(this, &TEstadisticas::Timer1Timer));
    // The wheel over a scroll bar moves the bars as it does anywhere else.
    Scroll1->installEventFilter(this);
    Scroll->installEventFilter(this);
    aplicar();
}

void TEstadisticas::FormCreate()
{
    setWindowTitle(QString());
    move(0, 0);
    PanelEstadisticas->setGeometry(rect());
    PanelEst1->move(100, 160);
    PanelEst2->move(70, 90);
    ButtonRetroEsta->setText(Texto(82));
    LabelExplica0->setText(Texto(233));
    LabelExplica1->setText(Texto(234) + QLatin1Char(' ') + Texto(235));
    LabelExplica2->setText(Texto(236) + QLatin1Char(' ') + Texto(237));
}

void TEstadisticas::aplicar()
{
    const VisiblesEstadisticas v = Estado.visibles();
    PanelEst1->setVisible(v.barras);
    PanelEst2->setVisible(v.estudiosTrabajo);
    if (v.barras) {
        LabelEstadTitulo1->setText(Estado.titulo());
        LabelEstadTitulo2->setText(Estado.subtitulo());
        Chart->PonerFormato(Estado.porcentaje() ? Porcentaje : Cuenta);
    }
}

void TEstadisticas::empezar(QScrollBar *barra)
{
    const int elegido = vista_.elegido;
    const bool hay = elegido >= 1 && elegido <= vista_.n();
    crece_.Empezar(hay ? vista_.valores[size_t(elegido - 1)] : 0, hay && !vista_.trabajo.empty() ? vista_.trabajo[size_t(elegido - 1)] : 0,
                   vista_.porcentaje(), vista_.tipo == VistaEstadistica::EstudiosTrabajo);
    // Without a chosen item nothing grows.
    crece_.activo = hay;
    {
        const QSignalBlocker b(barra);
        barra->setRange(1, vista_.ScrollMaximo());
        barra->setValue(vista_.ScrollInicial());
    }
    if (barra == Scroll1)
        Scroll1Change();
    else
        ScrollChange();
    if (hay)
        Timer1->start();
    else
        Timer1->stop();
}

void TEstadisticas::labelEstad1Click()
{
    vista_ = VistaCentros(almacen().TituloFPElegido);
    Estado.vista = VistaEstadisticas::Centros;
    aplicar();
    empezar(Scroll1);
}

void TEstadisticas::leerFamilias(bool ordenar)
{
    const std::vector<std::string> familias = LeerLineasHastaVacia("familias");
    const std::vector<std::string> cifras = LeerLineasHastaVacia("fami_estad.txt");
    try {
        vista_ = VistaFamilias(familias, cifras, almacen().FamiliaFPElegida, ordenar);
    } catch (const ErrorRango &e) {
        RelanzarRango(e, "fami_estad.txt", 0);
    }
    // Said naming the file, as the loaders say damage; the chart shows 0 there.
    for (int linea : vista_.lineasErrores)
        MostrarMensaje(QStringLiteral("Fichero dañado (fami_estad.txt, línea %1: problema decimales)").arg(linea));
}

void TEstadisticas::labelEstad3Click()
{
    leerFamilias(true);
    Estado.vista = VistaEstadisticas::Familias;
    aplicar();
    empezar(Scroll1);
}

void TEstadisticas::labelEstad4Click()
{
    leerFamilias(false);
    Estado.vista = VistaEstadisticas::EstudiosTrabajo;
    aplicar();
    empezar(Scroll);
}

void TEstadisticas::Scroll1Change()
{
    if (vista_.tipo == VistaEstadistica::EstudiosTrabajo)
        return;
    const int p = Scroll1->value();
    Chart->PonerFilas(vista_.ventana + 1);
    Chart->PonerMaximo(vista_.MaximoEje(p));
    std::vector<BarraGrafico> barras;
    for (int r : vista_.Visibles(p)) {
        const double v = vista_.valores[size_t(r - 1)];
        const QString etiqueta = QString::number(r) + QStringLiteral(".-") + ATexto(vista_.nombres[size_t(r - 1)]);
        barras.push_back({etiqueta, {r == vista_.elegido ? crece_.Mostrado(0, v) : v}});
    }
    Chart->PonerBarras(std::move(barras));
}

void TEstadisticas::ScrollChange()
{
    if (vista_.tipo != VistaEstadistica::EstudiosTrabajo)
        return;
    const int p = Scroll->value();
    Chart1->PonerFilas(vista_.ventana + 1);
    std::vector<BarraGrafico> barras;
    double maximo = 0;
    for (int r : vista_.Visibles(p)) {
        const double e = vista_.valores[size_t(r - 1)], t = vista_.trabajo[size_t(r - 1)];
        maximo = std::max({maximo, e, t});
        const bool elegido = r == vista_.elegido;
        barras.push_back({ATexto(vista_.nombres[size_t(r - 1)]),
                          {elegido ? crece_.Mostrado(0, e) : e, elegido ? crece_.Mostrado(1, t) : t}});
    }
    // From the full values, so the axis stays put while a bar grows.
    Chart1->PonerMaximo(maximo > 0 ? maximo * 1.15 : 1);
    Chart1->PonerBarras(std::move(barras));
}

void TEstadisticas::ponerValorElegido()
{
    const int r = vista_.elegido;
    if (r < 1 || r > vista_.n())
        return;
    const bool dos = vista_.tipo == VistaEstadistica::EstudiosTrabajo;
    QScrollBar *barra = dos ? Scroll : Scroll1;
    GraficoBarras *grafico = dos ? Chart1 : Chart;
    // The chosen item's own bar, wherever the scroll bar has taken it.
    const int fila = r - barra->value();
    if (fila < 0 || fila > vista_.ventana)
        return;
    grafico->PonerValor(fila, 0, crece_.Mostrado(0, vista_.valores[size_t(r - 1)]));
    if (dos)
        grafico->PonerValor(fila, 1, crece_.Mostrado(1, vista_.trabajo[size_t(r - 1)]));
}

void TEstadisticas::Timer1Timer()
{
    crece_.Paso();
    ponerValorElegido();
    if (!crece_.activo)
        Timer1->stop();
}

void TEstadisticas::FormMouseWheel(int delta)
{
    const int n = delta / 120;
    Scroll1->setValue(Scroll1->value() - n);
    Scroll->setValue(Scroll->value() - n);
}

void TEstadisticas::wheelEvent(QWheelEvent *e)
{
    EjecutarProtegido([&] { FormMouseWheel(e->angleDelta().y()); });
    e->accept();
}

bool TEstadisticas::eventFilter(QObject *o, QEvent *e)
{
    if ((o == Scroll1 || o == Scroll) && e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(e));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TEstadisticas::ButtonRetroEstaClick()
{
    hide();
    MostrarSeccion(secciones().Info);
}

void TEstadisticas::closeEvent(QCloseEvent *e)
{
    // Closed by the window manager: back as through "Retroceder".
    e->accept();
    if (isVisible())
        ButtonRetroEstaClick();
}
