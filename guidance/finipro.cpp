#include "guidance/finipro.h"

#include "core/forma_ficheros.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "guidance/carga_guia.h"
#include "guidance/comun_guia.h"
#include "shell/controles.h"
#include "shell/impresion.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "shell/ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

QPointer<TFIniPro> FIniPro;

namespace {

constexpr int AltoGrupo = 30, AltoTitulo = 17;

QString Q(std::string_view s) { return ATexto(s); }

// Family headings (three blanks in front) in maroon, titles in the list's colour.
class DibujoTituloIP : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        const QString t = i.data(Qt::DisplayRole).toString();
        p->save();
        if (op.state & QStyle::State_Selected)
            p->fillRect(op.rect, op.palette.highlight());
        const bool cabecera = t.startsWith(QStringLiteral("   "));
        // Maroon cannot be read on the selection bar: a selected row takes
        // the bar's own text colour, heading or not.
        const bool elegida = op.state & QStyle::State_Selected;
        p->setPen(elegida ? op.palette.highlightedText().color() : cabecera ? QColor(128, 0, 0) : op.palette.text().color());
        p->setFont(op.font);
        p->drawText(op.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(op, i).width(), AltoTitulo};
    }
};

} // namespace

TFIniPro::TFIniPro(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "FIniPro", QSize(1024, 768), Borde::SinIconos);
    secciones().Pcpi.Poner(this, this);
}

void TFIniPro::ConstruirVentana()
{
    setFont(Pixeles("Times New Roman", 15, true));
    degradeMapa2 = Colocar<QLabel>(this, "degradeMapa2", {0, 0, 1024, 768});
    degradeMapa2->setMouseTracking(true);
    degradeMapa2->installEventFilter(this);
    TilIzq = Colocar<QLabel>(this, "TilIzq", {0, 0, 23, 768});
    TilDer = Colocar<QLabel>(this, "TilDer", {1001, 0, 23, 768});
    LabelFPIp1 = Colocar<QLabel>(this, "LabelFPIp1", {112, 20, 560, 44});
    LabelFPIp1->setFont(Pixeles("Comic Sans MS", 27, true));
    SombraOscura(LabelFPIp1);
    LabelAno = Colocar<QLabel>(this, "LabelAno", {720, 20, 260, 44});
    LabelAno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SombraOscura(LabelAno);

    PanelSelTit0 = Colocar<QFrame>(this, "PanelSelTit0", {112, 85, 321, 27});
    LabelAyu0 = Colocar<QLabel>(PanelSelTit0, "LabelAyu0", {321, 3, 300, 21});

    ListSelFp = ListaPulsable(this, "ListSelFp", {112, 112, 321, 281});
    ListSelFp->setItemDelegate(new DibujoFilaIcono({1, 2, 37, 33, 8, 16, 19, 38, 10}, AltoGrupo, ListSelFp));

    ListTitFP = ListaPulsable(this, "ListTitFP", {456, 112, 534, 100});
    ListTitFP->setItemDelegate(new DibujoTituloIP(ListTitFP));
    ListTitFP->hide();
    ListFPExpli = ListaSeguida(this, "ListFPExpli", {456, 213, 534, 6 * AltoTitulo + 4});
    ListFPExpli->setItemDelegate(new FilaDeAlto(AltoTitulo, ListFPExpli));
    ListFPExpli->setFocusPolicy(Qt::NoFocus);
    ListFPExpli->hide();

    PanelCarSel = Colocar<QLabel>(this, "PanelCarSel", {466, 92, 524, 34});
    PanelCarSel->setAlignment(Qt::AlignCenter);
    PanelCarSel->hide();
    PanelSelTit = Colocar<QLabel>(this, "PanelSelTit", {466, 136, 524, 24});
    PanelSelTit->setAlignment(Qt::AlignCenter);
    PanelSelTit->hide();
    Listsel = ListaSeguida(this, "Listsel", {466, 162, 524, 327});
    Listsel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Listsel->setFocusPolicy(Qt::NoFocus);
    Listsel->hide();

    BotRequisitos = BotonOculto(this, "BotRequisitos", {466, 504, 160, 40});
    BotAsig = BotonOculto(this, "BotAsig", {634, 504, 130, 40});
    BotTra = BotonOculto(this, "BotTra", {772, 504, 100, 40});
    BotImprimir = BotonOculto(this, "BotImprimir", {880, 504, 110, 40});
    BotLug = Boton(this, "BotLug", {112, 412, 216, 40});
    BotRetrocederFP = Boton(this, "BotRetrocederFP", {336, 412, 110, 40});

    PanelAyuda = Colocar<QFrame>(this, "PanelAyuda", {111, 484, 335, 170});
    PanelAyuda->hide();
    chica = Colocar<QLabel>(PanelAyuda, "chica", {2, 30, 72, 136});
    for (int k = 0; k < 7; ++k)
        LabelAyu[k] = Colocar<QLabel>(PanelAyuda, QStringLiteral("LabelAyu%1").arg(k + 1).toLatin1().constData(),
                                      {80, 8 + 22 * k, 252, 21});

    DisposicionLugares d;
    d.mapa = {130, 130, 281, 196};
    d.mapaZona = d.mapa;
    d.lista = {112, 112, 321, 281};
    d.barcelona = {112, 380, 281, 10};
    d.reja = {466, 162, 524, 327};
    d.anchoColumna0 = 410;
    d.anchoColumna1 = 92;
    Lugares = new NavegadorLugares(TipoEstudio::PCPI, *this, this, d);
    // A whole 60-character title line fits its column; the blanks that pad
    // a shorter one are never shown as cut.
    Lugares->reja->setFont(Pixeles("Courier New", 11, true));
    Lugares->reja->setTextElideMode(Qt::ElideNone);

    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setInterval(200);
    connect(TimerParpadeo, &QTimer::timeout, this, Protegido(this, &TFIniPro::TimerParpadeoTimer));
    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(300);
    connect(TimerAyuda, &QTimer::timeout, this, Protegido(this, &TFIniPro::TimerAyudaTimer));
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);
    connect(TimerAyu, &QTimer::timeout, this, Protegido(this, &TFIniPro::TimerAyuTimer));

    connect(BotRequisitos, &QPushButton::clicked, this, Protegido(this, &TFIniPro::BotRequisitosClick));
    connect(BotAsig, &QPushButton::clicked, this, Protegido(this, &TFIniPro::botAsigClick));
    connect(BotTra, &QPushButton::clicked, this, Protegido(this, &TFIniPro::BotTraClick));
    connect(BotImprimir, &QPushButton::clicked, this, Protegido(this, &TFIniPro::BotImprimirClick));
    connect(BotLug, &QPushButton::clicked, this, Protegido(this, &TFIniPro::BotLugClick));
    connect(BotRetrocederFP, &QPushButton::clicked, this, Protegido(this, &TFIniPro::BotRetrocederFPClick));
    PonerTextosYColores();
    aplicar();
}

TFIniPro::~TFIniPro() { PonerLU2Propio(nullptr); }

void TFIniPro::FormCreate()
{
    CargarDatos();
    Construir();
}

void TFIniPro::CargarDatos()
{
    Almacen &a = almacen();
    SituarVentana(this);
    CargarLineas(NombreEdicion("fpip"), a.LineasFPIP, a.NumLineasFPIP, a.AnchoLineaFP);
    CargarLineas(NombreEdicion("IPmodulos"), a.LineasIPModulos, a.NumLineasIPModulos, a.AnchoLineaFP);
    if (!a.Abortar)
        ComprobarLineas(NombreEdicion("IPmodulos"), a.NumLineasIPModulos, 10 * (a.NumLineasFPIP - 9),
                        10 * (a.NumLineasFPIP - 9));
    CargarLU2Pcpi(lu2_);
    if (a.Abortar)
        return;
    PonerLU2Propio(&lu2_);
    // The catalogue reads the list without its groups, whatever fails after.
    QuitarGruposPcpi(Datos);
    CargarInformaSiFalta();
    if (a.Abortar)
        return;
    CargarDatLugIP("datlugip");
    setWindowTitle(TituloPrograma());
    FilaGrupoIP = 0;
    ContadorParpadeo = 0;
    RellenarCodigosZona();
}

void TFIniPro::PonerTextosYColores()
{
    Lugares->PonerImagenes(inicio().BmpMapa, {}, {});
    RellenarMarco({this, degradeMapa2, TilIzq, TilDer});

    LabelAno->setText(Texto(175) + QStringLiteral("  2010-2011"));
    BotRequisitos->setText(Texto(29));
    BotAsig->setText(Texto(30));
    BotTra->setText(Texto(671) + QStringLiteral(".."));
    BotImprimir->setText(Texto(36));
    BotLug->setText(Texto(584));
    BotRetrocederFP->setText(Texto(82));
    LabelAyu0->setText(Texto(577));
    LabelAyu0->adjustSize();
    LabelFPIp1->setText(Texto(1));
    ListSelFp->clear();
    for (int g = 1; g <= 9; ++g)
        ListSelFp->addItem(Q(QuitaBlancos(Datos.NombresGrupoIP[g].vista())));

    const ValoresInicio &v = inicio();
    for (QWidget *w : {static_cast<QWidget *>(ListFPExpli), static_cast<QWidget *>(ListSelFp),
                       static_cast<QWidget *>(Listsel), static_cast<QWidget *>(ListTitFP),
                       static_cast<QWidget *>(PanelAyuda)})
        Pintar(w, v.ColorFondoPanel);
    Pintar(LabelAno, {}, RotuloGuia());
    const QColor fondoTitulo = FondoTituloGuia(), letraTitulo = LetraTituloGuia();
    for (QWidget *w : {static_cast<QWidget *>(PanelSelTit), static_cast<QWidget *>(PanelCarSel),
                       static_cast<QWidget *>(PanelSelTit0)})
        Pintar(w, fondoTitulo, letraTitulo);
    Pintar(LabelAyu0, {}, letraTitulo);
}

void TFIniPro::EntrarTitulos(bool desdeContextual)
{
    DesdeContextual = desdeContextual;
    PasoAyuda = 0;
    ModoTitulos = true;
    ModoLugares = false;
    Lugares->Cerrar();
    TimerParpadeo->stop();
    ContadorParpadeo = 0;
    ListSelFp->clearSelection();
    FilaGrupoIP = FilaTituloIP = 0;
    Estado = {};
    Estado.ayuda = true;
    aplicar();
}

void TFIniPro::aplicar()
{
    const VisiblesPcpi v = Estado.visibles();
    for (QWidget *w : {static_cast<QWidget *>(PanelSelTit0), static_cast<QWidget *>(ListSelFp),
                       static_cast<QWidget *>(BotLug)})
        w->setVisible(v.grupos);
    PanelAyuda->setVisible(v.ayuda);
    ListTitFP->setVisible(v.titulos);
    ListFPExpli->setVisible(v.titulos);
    if (v.titulos)
        ListTitFP->raise();
    PanelCarSel->setVisible(v.cabeceras);
    PanelSelTit->setVisible(v.cabeceras);
    Listsel->setVisible(v.textos);
    for (QPushButton *b : {BotRequisitos, BotAsig, BotTra})
        b->setVisible(v.acciones);
    BotImprimir->setVisible(v.imprimir);
    BotRetrocederFP->show();
}

void TFIniPro::FormActivate()
{
    SeleccionFija = false;
    aplicar();
    // The heading says what to do from the first moment of every visit.
    AsentarRotulo(PanelSelTit0, LabelAyu0, 80);
    for (int k = 0; k < 6; ++k)
        LabelAyu[k]->clear();
    // Only the group list has its help.
    if (Estado.vista == VistaPcpi::Grupos)
        TimerAyuda->start();
}

void TFIniPro::TimerAyudaTimer()
{
    const int t = ++PasoAyuda;
    Estado.ayuda = true;
    aplicar();
    if (t >= 1 && t <= 6)
        LabelAyu[t - 1]->setText(Texto(568 + t));
    if (t == 7)
        LabelAyu[6]->clear();
    if (t >= 1 && t <= 8)
        TeclearChica(chica, t);
    if (t >= 15) {
        TimerAyuda->stop();
        PasoAyuda = 0;
        TimerAyu->start();
    }
}

void TFIniPro::TimerAyuTimer()
{
    // It stops at 80, or sooner where the whole caption shows inside the panel.
    if (!PanelSelTit0->isHidden() && !Deslizar(PanelSelTit0, LabelAyu0, 80))
        TimerAyu->stop();
}

void TFIniPro::ListSelFpMouseMove(int y) { SeguirFila(ListSelFp, y, AltoGrupo, FilaGrupoIP, SeleccionFija); }

void TFIniPro::ListSelFpMouseUp(int fila, int y)
{
    if (fila < 0 || fila >= 9)
        return;
    SeleccionFija = true;
    GrupoIPElegido = fila + 1;
    ListSelFp->setCurrentRow(fila);
    const std::string codigo = Datos.CodigosGrupoIP[GrupoIPElegido].str();
    if (!codigo.empty() && codigo[0] == '0') {
        BotLugClick();
        return;
    }
    FilaTituloIP = 0;
    TitulosGrupoIP = TitulosDeGrupo(codigo);
    ListTitFP->clear();
    for (const EntradaPcpi &e : TitulosGrupoIP)
        ListTitFP->addItem(Q(FilaTitulo(e.texto)));
    const int alto = int(TitulosGrupoIP.size()) * AltoTitulo + 4;
    // Level with the clicked row, as long as the modules still fit below it.
    const int arriba = std::min(ListSelFp->y() + (y / AltoGrupo) * AltoGrupo,
                                height() - 24 - alto - ListFPExpli->height());
    ListTitFP->setGeometry(ListTitFP->x(), std::max(ListSelFp->y(), arriba), ListTitFP->width(), alto);
    ListFPExpli->clear();
    ListFPExpli->move(ListTitFP->x(), ListTitFP->geometry().bottom() + 2);
    Estado.grupoAbierto = true;
    aplicar();
}

void TFIniPro::ListTitFPMouseMove(int y)
{
    const int r = FilaNueva(ListTitFP, y, AltoTitulo, int(TitulosGrupoIP.size()), FilaTituloIP);
    if (!r)
        return;
    ListTitFP->setCurrentRow(r - 1);
    FilaTituloIP = r;
    ListFPExpli->move(ListTitFP->x(), ListTitFP->geometry().bottom() + 2);
    ListFPExpli->clear();
    for (const std::string &l : VistaModulos(Datos, TitulosGrupoIP[size_t(r - 1)].linea))
        ListFPExpli->addItem(Q(l));
}

void TFIniPro::ListTitFPMouseUp(int fila)
{
    Almacen &a = almacen();
    if (fila < 0 || fila >= int(TitulosGrupoIP.size()))
        return;
    const int m = TitulosGrupoIP[size_t(fila)].linea;
    TituloIPElegido = m;
    if (EsCabeceraPcpi(Datos, m))
        return;
    SeleccionFija = false;
    ComunidadTrasTitulo = false;
    TimerAyuda->stop();
    PasoAyuda = 0;
    ModoTitulos = true;
    ModoLugares = false;
    Lugares->reja->setRowCount(0);
    Lugares->OcultarCentros();
    Lugares->EntrarTitulo(m);
    Listsel->clear();
    PanelSelTit->clear();
    PanelCarSel->setText(Q(QuitaBlancos(Copia(a.LineasFPIP[m].vista(), 2, 255))));
    PanelCarSel->setProperty("titulo", PanelCarSel->text());
    Estado = {VistaPcpi::Titulo};
    Estado.textos = true;
    aplicar();
    ContadorParpadeo = 0;
    TimerParpadeo->start();
}

void TFIniPro::TimerParpadeoTimer()
{
    ++ContadorParpadeo;
    PanelCarSel->setText(ContadorParpadeo % 2 ? PanelCarSel->property("titulo").toString() : QString());
    if (ContadorParpadeo >= 9) {
        TimerParpadeo->stop();
        ContadorParpadeo = 0;
    }
}

void TFIniPro::BotLugClick()
{
    ModoLugares = true;
    ModoTitulos = false;
    TimerAyuda->stop();
    PasoAyuda = 0;
    Lugares->EntrarLugares();
    Lugares->OcultarCentros();
    PanelSelTit->setText(Texto(294));
    PanelCarSel->clear();
    PanelCarSel->setProperty("titulo", QString());
    Estado = {VistaPcpi::Lugares};
    aplicar();
}

void TFIniPro::accion(AccionPcpi cual)
{
    const VistaAccion v = LineasAccion(cual, TituloIPElegido);
    PanelSelTit->setText(Texto(v.encabezado));
    Lugares->OcultarCentros();
    Listsel->clear();
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(almacen().AjusteFuente + 11);
    Listsel->setFont(f);
    for (const std::string &l : v.lineas)
        Listsel->addItem(Q(QuitaBlancos(l)));
    Estado.textos = true;
    aplicar();
}

void TFIniPro::BotRequisitosClick() { accion(AccionPcpi::Requisitos); }

void TFIniPro::botAsigClick() { accion(AccionPcpi::Asignaturas); }

void TFIniPro::BotTraClick() { accion(AccionPcpi::Trabajo); }

void TFIniPro::BotImprimirClick()
{
    Almacen &a = almacen();
    if (ModoLugares) {
        const NivelLugares n = Lugares->NivelActual();
        if (n == NivelLugares::Mapa || n == NivelLugares::Cerrado || n == NivelLugares::Zonas) {
            MostrarMensaje(Texto(585));
            return;
        }
        Lugares->ImprimirLugar();
        return;
    }
    if (!ComunidadTrasTitulo) {
        MostrarMensaje(Texto(585));
        return;
    }
    std::vector<std::string> filas;
    QTableWidget *reja = Lugares->reja;
    auto celda = [reja](int f, int c) { return reja->item(f, c) ? AWin1252(reja->item(f, c)->text()) : std::string(); };
    for (int f = 0; f < reja->rowCount(); ++f)
        filas.push_back(celda(f, 0) + "  " + celda(f, 1));
    Informe inf(a.LineasImpresion, a.NumLineasImpresion);
    InformeTituloPcpi(inf, AWin1252(PanelCarSel->property("titulo").toString()), TituloIPElegido, a.RegionElegida,
                      filas);
    const int n = inf.Num();
    Lugares->OcultarCentros();
    Listsel->clear();
    Listsel->setFont(Fuente("Courier New", 9));
    for (int k = 1; k <= n; ++k)
        Listsel->addItem(Q(a.LineasImpresion[k]));
    Estado.textos = true;
    aplicar();
    if (::ConfirmarImpresion(this))
        ImprimirLista(a.LineasImpresion, n, true, 10);
}

void TFIniPro::BotRetrocederFPClick()
{
    Almacen &a = almacen();
    if (Lugares->Sel.ModoPoblaciones && a.NumZonasRegion > 1) {
        Lugares->reja->setRowCount(0);
        Lugares->OcultarCentros();
        Lugares->VolverAZonas();
        PanelCarSel->clear();
        Estado.lugarElegido = false;
        aplicar();
        return;
    }
    Lugares->Sel.ModoPoblaciones = false;
    if (ModoLugares) {
        Lugares->reja->setRowCount(0);
        Lugares->OcultarCentros();
        Lugares->OcultarLista();
        if (Lugares->MapaVisible()) {
            salir();
            return;
        }
        Lugares->MostrarMapa();
        PanelSelTit->setText(Texto(294));
        PanelCarSel->clear();
        Estado = {VistaPcpi::Lugares};
        aplicar();
        return;
    }
    TimerParpadeo->stop();
    Lugares->Cerrar();
    if (Estado.vista == VistaPcpi::Titulo) {
        // Back to the groups; the help panel stays away until the next visit.
        ListSelFp->clearSelection();
        FilaGrupoIP = 0;
        Estado = {};
        aplicar();
        return;
    }
    salir();
}

void TFIniPro::salir()
{
    Almacen &a = almacen();
    TimerAyuda->stop();
    TimerParpadeo->stop();
    PasoAyuda = 0;
    Lugares->Sel.ModoPoblaciones = false;
    Lugares->Cerrar();
    // The next way in starts at the groups.
    Estado = {};
    aplicar();
    SalirMarcado(this, OrdenSalida::ContextualPrimero, DesdeContextual, saliendo_);
}

TFIniPro::Modo TFIniPro::ModoMapa() const { return ModoTitulos ? Modo::Titulos : Modo::Lugares; }

void TFIniPro::LugarPulsado()
{
    Estado.lugarElegido = true;
    aplicar();
}

void TFIniPro::MostrarEncabezado(const QString &lugar, bool listadoTitulo)
{
    Estado.textos = false;
    if (listadoTitulo) {
        ComunidadTrasTitulo = true;
        PanelSelTit->setText(lugar);
    } else {
        PanelCarSel->setText(lugar);
        PanelCarSel->setProperty("titulo", lugar);
        PanelSelTit->setText(Texto(294));
    }
    aplicar();
}

bool TFIniPro::ConfirmarImpresion() { return ::ConfirmarImpresion(this); }

void TFIniPro::closeEvent(QCloseEvent *e)
{
    CerrarComoSalida(this, e, saliendo_, [this] { salir(); });
}

bool TFIniPro::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseMove) {
        const int y = static_cast<QMouseEvent *>(e)->position().toPoint().y();
        if (o == ListSelFp->viewport())
            EjecutarProtegido([&] { ListSelFpMouseMove(y); });
        else if (o == ListTitFP->viewport())
            EjecutarProtegido([&] { ListTitFPMouseMove(y); });
        else if (o == degradeMapa2)
            Lugares->PanelMapa->hide();
    } else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        if (o == ListSelFp->viewport()) {
            const int fila = ListSelFp->indexAt(p).row();
            EjecutarProtegido([&] { ListSelFpMouseUp(fila, p.y()); });
        } else if (o == ListTitFP->viewport()) {
            const int fila = ListTitFP->indexAt(p).row();
            EjecutarProtegido([&] { ListTitFPMouseUp(fila); });
        }
    }
    return QWidget::eventFilter(o, e);
}
