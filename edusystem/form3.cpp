#include "edusystem/form3.h"

#include "core/almacen.h"
#include "core/cargadores.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "edusystem/area_cuestionario_gm.h"
#include "platform/ficheros.h"
#include "shell/bienvenida.h"
#include "shell/controles.h"
#include "shell/impresion.h"
#include "core/informe.h"
#include "shell/lista_imagenes.h"
#include "shell/rutinas_ventana.h"
#include "shell/sonidos.h"
#include "shell/valores_inicio.h"
#include "shell/ventana.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

QPointer<TForm3> Form3;

namespace {


QTimer *Reloj(QObject *padre, const char *nombre, int ms)
{
    auto *t = new QTimer(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    // Intervals under 15 ms run at 15 ms.
    t->setInterval(std::max(ms, 15));
    return t;
}

std::string Cortar(std::string s, size_t n)
{
    if (s.size() > n)
        s.resize(n);
    return s;
}

QString TituloFP2(int t)
{
    const Almacen &a = almacen();
    return t >= 1 && t <= a.NumLineasFP2 ? ATexto(QuitaBlancos(a.LineasFP2[t].vista())) : QString();
}

DisposicionFamilias DisposicionFamiliasGM(QWidget *panel)
{
    DisposicionFamilias d;
    d.padreLista = panel;
    d.lista = {62, 30, 415, 301};
    // Titles list to the left of the panel: PanelSelec.Left - width - 10.
    d.anchoTitulos = 424;
    d.izquierdaTitulos = 460 - d.anchoTitulos - 10;
    d.nombreLabel2 = "LabelTitulo2";
    return d;
}

DisposicionLugares DisposicionLugaresGM()
{
    DisposicionLugares d;
    d.mapa = {50, 200, 281, 196};
    d.mapaZona = {50, 200, 281, 220};
    d.lista = {40, 160, 400, 440};
    d.barcelona = {50, 430, 281, 200};
    d.reja = {463, 160, 534, 470};
    d.imp = {460, 160, 193, 460};
    // A title line (60 characters) and a telephone, whole.
    d.anchoColumna0 = 445;
    d.anchoColumna1 = 70;
    return d;
}

} // namespace

std::vector<std::string> LineasTituloGM(int tipo, int titulo)
{
    const Almacen &a = almacen();
    std::vector<std::string> l;
    if (tipo == 2) {
        for (int k = 1; k <= a.NumLineasInforma; ++k) {
            const std::string_view s = a.LineasInforma[k].vista();
            if (s.substr(0, 2) == "17")
                l.emplace_back(Copia(s, 3, a.AnchoLinea - 2));
        }
        return l;
    }
    if (titulo < 1 || titulo > 1100 || (tipo != 1 && tipo != 3))
        return l;
    const TBloqueAsignaturas &b = a.AsignaturasFP2[titulo];
    const int desde = tipo == 1 ? 1 : 6, hasta = tipo == 1 ? 5 : 25;
    for (int i = desde; i <= hasta; ++i)
        l.push_back(b[i].str());
    return l;
}

// ---- Overlay

CapaHelicoptero::CapaHelicoptero(QWidget *padre, const EstadoHelicoptero &estado) : QWidget(padre), estado_(estado)
{
    setObjectName(QStringLiteral("CapaHelicoptero"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(padre->rect());
}

void CapaHelicoptero::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const EstadoHelicoptero &e = estado_;
    if (e.pilotoVisible)
        if (const EntradasInicio *inicioV = secciones().Inicio.get()) {
            const TImageList &chica = inicioV->ImagenesChica();
            if (e.fotograma >= 0 && e.fotograma < chica.Count())
                chica.Draw(p, e.posPiloto.x(), e.posPiloto.y(), e.fotograma);
        }
    if (e.heVisible && !inicio().BmpHeli.isNull()) {
        static QPixmap he;
        if (he.isNull())
            he = MapaTransparente(inicio().BmpHeli);
        p.drawPixmap(QRect(e.he, QSize(AnchoHelicoptero, AltoHelicoptero)), he);
    }
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(11 + almacen().AjusteFuente);
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    for (const BocadilloVisible &b : e.bocadillos) {
        QString lineas[3];
        int ancho = AnchoBocadillo;
        for (int k = 0; k < 3; ++k) {
            lineas[k] = Texto(154 + 3 * (b.numero - 1) + k);
            ancho = std::max(ancho, fm.horizontalAdvance(lineas[k]) + 16);
        }
        // The balloon grows to hold its lines whole.
        const int alto = std::max(AltoBocadillo, 3 * fm.height() + 8);
        const QRect r(b.esquina, QSize(ancho, alto));
        p.setPen(Qt::black);
        p.setBrush(Qt::yellow);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        for (int k = 0; k < 3; ++k)
            p.drawText(QRect(r.left() + 8, r.top() + 4 + fm.height() * k, ancho - 10, fm.height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lineas[k]);
    }
}

// ---- Window

TForm3::TForm3(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form3", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().GradoMedio.Poner(this, this);
}

void TForm3::ConstruirVentana()
{
    setMouseTracking(true);

    degradeMapa2 = Colocar<QLabel>(this, "degradeMapa2", {0, 0, 1024, 768});
    degradeMapa2->setMouseTracking(true);
    degradeMapa2->installEventFilter(this);
    TilIzq = Colocar<QLabel>(this, "TilIzq", {0, 0, 23, 768});
    TilDer = Colocar<QLabel>(this, "TilDer", {1001, 0, 23, 768});

    LabelFP1 = Colocar<QLabel>(this, "LabelFP1", {43, 14, 220, 56});
    LabelFP2 = Colocar<QLabel>(this, "LabelFP2", {40, 10, 220, 56});
    for (QLabel *l : {LabelFP2, LabelFP1})
        l->setFont(Pixeles("Comic Sans MS", 40, true));
    LabelFPGM = Colocar<QLabel>(this, "LabelFPGM", {270, 26, 520, 30});
    LabelFPGM->setFont(Fuente("Times New Roman", 16, true));
    SombraOscura(LabelFPGM);
    LabelAno = Colocar<QLabel>(this, "LabelAno", {800, 26, 190, 30});
    LabelAno->setFont(Fuente("Times New Roman", 14, true));
    LabelAno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SombraOscura(LabelAno);

    botTit2 = Boton(this, "botTit2", {240, 130, 220, 56});
    botLug2 = Boton(this, "botLug2", {240, 250, 220, 56});
    botSalir = Boton(this, "botSalir", {240, 370, 220, 56});

    PanelSelec = new QFrame(this);
    PanelSelec->setObjectName(QStringLiteral("PanelSelec"));
    PanelSelec->setGeometry(460, 150, 540, 490);
    PanelSelec->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelSelec->setAutoFillBackground(true);
    PanelCarSel = Colocar<QLabel>(this, "PanelCarSel", {460, 80, 540, 30});
    PanelSelTit = Colocar<QLabel>(this, "PanelSelTit", {460, 115, 540, 30});
    for (QLabel *l : {PanelCarSel, PanelSelTit}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }

    listSelFP = new QListWidget(this);
    listSelFP->setObjectName(QStringLiteral("listSelFP"));
    listSelFP->setGeometry(470, 160, 520, 470);
    listSelFP->setItemDelegate(new DibujoListSel(listSelFP));
    listSelFP->setUniformItemSizes(true);
    altoListSelFP_ = listSelFP->height();

    BotPuesto = BotonOculto(this, "BotPuesto", {50, 420, 281, 36});
    BotRequisitos = BotonOculto(this, "BotRequisitos", {50, 462, 281, 36});
    botAsig = BotonOculto(this, "botAsig", {50, 504, 281, 36});
    BotRetrocederFP = BotonOculto(this, "BotRetrocederFP", {40, 700, 160, 34});
    BotImprimir = BotonOculto(this, "BotImprimir", {220, 700, 160, 34});

    LabAyuGM = Colocar<QLabel>(this, "LabAyuGM", {1024, 80, 0, 44});
    LabAyuGM->setWordWrap(true);
    LabAyuGM->setFont(Fuente("Comic Sans MS", 12, true));
    SombraOscura(LabAyuGM);
    HeliPeque = Colocar<QLabel>(this, "HeliPeque", {1024, 68, 70, 22});
    HeliPeque->setScaledContents(true);

    heli = Reloj(this, "heli", 1);
    piloto = Reloj(this, "piloto", 200);
    TimerVuela = Reloj(this, "TimerVuela", 100);
    TimerAyu = Reloj(this, "TimerAyu", 100);
    TimerParpadeo = Reloj(this, "TimerParpadeo", 200);

    Familias = new NavegadorFamilias(TipoEstudio::GradoMedio, *this, this, DisposicionFamiliasGM(PanelSelec));
    Lugares = new NavegadorLugares(TipoEstudio::GradoMedio, *this, this, DisposicionLugaresGM());
    Lugares->reja->setTextElideMode(Qt::ElideNone);
    Lugares->reja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Cuestionario = new AreaCuestionarioGM(*this);

    Capa = new CapaHelicoptero(this, Heli);
    Capa->raise();

    connect(heli, &QTimer::timeout, this, Protegido(this, &TForm3::heliTimer));
    connect(piloto, &QTimer::timeout, this, Protegido(this, &TForm3::pilotoTimer));
    connect(TimerVuela, &QTimer::timeout, this, Protegido(this, &TForm3::TimerVuelaTimer));
    connect(TimerAyu, &QTimer::timeout, this, Protegido(this, &TForm3::TimerAyuTimer));
    connect(TimerParpadeo, &QTimer::timeout, this, Protegido(this, &TForm3::TimerParpadeoTimer));
    connect(botTit2, &QPushButton::clicked, this, Protegido(this, &TForm3::botTit2Click));
    connect(botLug2, &QPushButton::clicked, this, Protegido(this, &TForm3::botLug2Click));
    connect(botSalir, &QPushButton::clicked, this, Protegido(this, &TForm3::botSalirClick));
    connect(BotRetrocederFP, &QPushButton::clicked, this, Protegido(this, &TForm3::BotRetrocederFPClick));
    connect(BotPuesto, &QPushButton::clicked, this, Protegido(this, &TForm3::BotPuestoClick));
    connect(BotRequisitos, &QPushButton::clicked, this, Protegido(this, &TForm3::BotRequisitosClick));
    connect(botAsig, &QPushButton::clicked, this, Protegido(this, &TForm3::botAsigClick));
    connect(BotImprimir, &QPushButton::clicked, this, Protegido(this, &TForm3::BotImprimirClick));
    PonerTextosYColores();
    aplicar();
}

TForm3::~TForm3()
{
    // The family list lives in PanelSelec, which goes before the browser
    // would: the browser stops watching its lists first.
    delete Familias;
    delete Lugares;
}

void TForm3::FormCreate()
{
    CargarDatos();
    Construir();
}

void TForm3::CargarDatos()
{
    Almacen &a = almacen();
    setFixedSize(1024, 768);
    move(0, 0);
    if (a.SinAnimacion && screen())
        move(screen()->geometry().center() - rect().center());
    setWindowTitle(TituloPrograma());

    LeerGruposFamilia(false);
}

void TForm3::PonerTextosYColores()
{
    const Almacen &a = almacen();
    const ValoresInicio &v = inicio();
    LabelFP1->setText(Texto(512));
    LabelFP2->setText(Texto(512));
    BotImprimir->setText(Texto(36));
    BotRetrocederFP->setText(Texto(82));
    botLug2->setText(Texto(276));
    botTit2->setText(Texto(190));
    LabelFPGM->setText(Texto(81));
    botSalir->setText(Texto(54));
    BotPuesto->setText(Texto(191));
    BotRequisitos->setText(Texto(29));
    botAsig->setText(Texto(30));
    LabelAno->setText(Texto(175) + QStringLiteral("  2010-2011"));
    const QFont menu = Fuente("Times New Roman", 18 + a.AjusteFuente, true);
    for (QPushButton *b : {botTit2, botLug2, botSalir})
        b->setFont(menu);
    const QFont boton = Fuente("Times New Roman", 12 + a.AjusteFuente, true);
    for (QPushButton *b : {BotPuesto, BotRequisitos, botAsig, BotRetrocederFP, BotImprimir})
        b->setFont(boton);
    for (QLabel *l : {PanelCarSel, PanelSelTit})
        l->setFont(Fuente("Times New Roman", 12 + a.AjusteFuente, true));

    // Colours.
    const QString rotulo = v.ColorRotulo.isValid() ? v.ColorRotulo.name() : QStringLiteral("#ffff00");
    for (QLabel *l : {LabAyuGM, LabelAno, LabelFPGM, LabelFP1})
        l->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
    LabelFP2->setStyleSheet(QStringLiteral("color: black;"));
    const QString fondoTitulo = v.ColorFondoTitulo.isValid() ? v.ColorFondoTitulo.name() : QStringLiteral("navy");
    const QString letraTitulo = v.ColorLetraTitulo.isValid() ? v.ColorLetraTitulo.name() : QStringLiteral("white");
    for (QLabel *l : {PanelCarSel, PanelSelTit})
        l->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; }").arg(fondoTitulo, letraTitulo));
    PanelSelec->setStyleSheet(QStringLiteral("QFrame#PanelSelec { background: %1; }").arg(v.ColorFondoPanel.name()));
    listSelFP->setStyleSheet(QStringLiteral("QListWidget#listSelFP { background: %1; }").arg(v.ColorFondoPanel.name()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, v.ColorFondoPanel);
    setPalette(pal);

    Lugares->PonerImagenes(v.BmpMapa, v.BmpMapaC, v.BmpMapaM);
    Lugares->PonerTextos();
    Familias->PonerTextos();
    if (const EntradasInicio *puertas = secciones().Inicio.get())
        Familias->Iconos = &puertas->ImagenesIconos();
    RellenarMarco({this, degradeMapa2, TilIzq, TilDer});
    // Without its own picture the small helicopter is the big one drawn small.
    QImage peque;
    const QString fichero = BuscarFichero("helipeque.bmp");
    if (!fichero.isEmpty() && peque.load(fichero))
        HeliPeque->setPixmap(MapaTransparente(peque));
    else if (!v.BmpHeli.isNull())
        HeliPeque->setPixmap(MapaTransparente(v.BmpHeli));
    Cuestionario->PonerTextos();
    Capa->raise();
}

void TForm3::EntrarMenu(EntradaGM como, bool desdeContextual)
{
    DesdeContextual = desdeContextual;
    switch (como) {
    case EntradaGM::Menu:
        ModoCuestionarioGM = false;
        if (HayIntroHelicoptero)
            AvisoTitulosGM = true;
        break;
    case EntradaGM::Helicoptero:
        ModoCuestionarioGM = false;
        HayIntroHelicoptero = true;
        break;
    case EntradaGM::Cuestionario:
        ModoCuestionarioGM = true;
        break;
    }
}

void TForm3::FormActivate()
{
    Heli.pilotoVisible = false;
    Heli.bocadillos.clear();
    Heli.PasoVuelo = 0;
    // Each visit starts afresh: nothing of an earlier visit's views stays
    // under the menu or the questionnaire.
    menu();
    if (ModoCuestionarioGM) {
        Estado.EntrarCuestionario();
        aplicar();
        Cuestionario->Abrir();
        return;
    }
    EmpezarMenu(Heli, HayIntroHelicoptero);
    HayIntroHelicoptero = false;
    aplicar();
}

void TForm3::aplicar()
{
    const VisiblesVentanaGM v = Estado.visibles();
    PanelSelec->setVisible(v.panel);
    PanelSelTit->setVisible(v.cabecera);
    PanelSelTit->setText(v.rotulo == RotuloDado ? Estado.rotuloDado() : v.rotulo > 0 ? Texto(v.rotulo) : QString());
    PanelCarSel->setVisible(v.nombre);
    if (Estado.vista() == VistaGM::Lugares)
        PanelCarSel->setText(Estado.lugar());
    else
        // The chosen title blinks: shown on odd ticks and once it has stopped.
        PanelCarSel->setText(ContadorParpadeo % 2 == 1 || ContadorParpadeo == 0 ? TituloFP2(TituloGMElegido)
                                                                                 : QString());
    listSelFP->setVisible(v.lista);
    for (QPushButton *b : {BotPuesto, BotRequisitos, botAsig})
        b->setVisible(v.botones);
    BotImprimir->setVisible(v.imprimir);
    BotRetrocederFP->setVisible(v.atras);
    LabAyuGM->setText(Estado.textoAyuda());
    LabAyuGM->setVisible(v.ayuda);
    HeliPeque->setVisible(v.ayuda);
    if (!v.ayuda)
        TimerAyu->stop();
    if (!v.cuestionario && Cuestionario->Estado.paso != PasoGM::Cerrado)
        Cuestionario->Ocultar();
    aplicarVuelo();
}

void TForm3::aplicarVuelo()
{
    // The menu buttons show only in the menu, as far as the flight has brought them.
    const bool menu = Estado.vista() == VistaGM::Menu;
    botTit2->move(Heli.tit);
    botLug2->move(Heli.lug);
    botSalir->move(Heli.salir);
    botTit2->setVisible(menu && Heli.titVisible);
    botLug2->setVisible(menu && Heli.lugVisible);
    botSalir->setVisible(menu && Heli.salirVisible);
    auto seguir = [](QTimer *t, bool activo) {
        if (activo && !t->isActive())
            t->start();
        else if (!activo)
            t->stop();
    };
    seguir(heli, Heli.heli);
    seguir(piloto, Heli.piloto);
    seguir(TimerVuela, Heli.vuela);
    SonarMotorBucle(Heli.sonido);
    Capa->raise();
    Capa->update();
}

void TForm3::heliTimer()
{
    PasoHeli(Heli);
    aplicarVuelo();
}

void TForm3::pilotoTimer()
{
    PasoPilotoTick(Heli);
    aplicarVuelo();
}

void TForm3::TimerVuelaTimer()
{
    PasoVueloTick(Heli);
    aplicarVuelo();
}

void TForm3::VolarHelicoptero(int n)
{
    ::VolarHelicoptero(Heli, n, height());
    aplicarVuelo();
}

void TForm3::BorrarBocadillo()
{
    ::BorrarBocadillo(Heli);
    aplicarVuelo();
}

void TForm3::EmpezarAyuda(const QString &texto, int arriba)
{
    Estado.EmpezarAyuda(texto);
    aplicar();
    LabAyuGM->setGeometry(width() - 30, arriba, 0, LabAyuGM->height());
    HeliPeque->move(width() - 30, arriba - 12);
    TimerAyu->start();
}

void TForm3::TimerAyuTimer()
{
    EtiquetaAyuda e{LabAyuGM->x(), LabAyuGM->width()};
    const bool sigue = PasoEtiquetaAyuda(e, width());
    LabAyuGM->setGeometry(e.izquierda, LabAyuGM->y(), e.ancho, LabAyuGM->height());
    HeliPeque->move(e.izquierda - 85, HeliPeque->y());
    LabAyuGM->raise();
    HeliPeque->raise();
    if (!sigue) {
        TimerAyu->stop();
        SonarMotorBucle(false);
    }
}

void TForm3::ParpadearTitulo(int titulo)
{
    TituloGMElegido = titulo;
    ContadorParpadeo = 0;
    TimerParpadeo->start();
    aplicar();
}

void TForm3::TimerParpadeoTimer()
{
    ContadorParpadeo += 1;
    if (ContadorParpadeo > 8) {
        TimerParpadeo->stop();
        ContadorParpadeo = 0;
    }
    aplicar();
}

void TForm3::pararParpadeo()
{
    TimerParpadeo->stop();
    ContadorParpadeo = 0;
}

void TForm3::menu()
{
    pararParpadeo();
    Familias->OcultarTodo();
    Lugares->Cerrar();
    Heli.titVisible = Heli.lugVisible = Heli.salirVisible = true;
    Estado.EntrarMenu();
    aplicar();
}

void TForm3::botTit2Click()
{
    Almacen &a = almacen();
    InterrumpirVuelo(Heli);
    Estado.EntrarFamilias();
    aplicar();
    Lugares->RejaConTitulos = false;
    Lugares->Sel.ModoRegionesImpresion = false;
    RellenarCodigosZona();
    Lugares->OcultarCentros();
    listSelFP->clear();
    listSelFP->setFont(Fuente("Comic Sans MS", 10 + a.AjusteFuente));
    listSelFP->setCursor(Qt::PointingHandCursor);
    Familias->EntrarGrupos();
    if (AvisoTitulosGM) {
        EmpezarAyuda(Texto(440) + QStringLiteral(". ") + Texto(442) + QLatin1Char(' ') + Texto(443), 60);
        AvisoTitulosGM = false;
    }
}

void TForm3::FamiliasMostradas()
{
    Estado.ListarGrupos(false);
    aplicar();
}

void TForm3::GruposMostrados()
{
    Estado.ListarGrupos(true);
    aplicar();
}

void TForm3::TituloElegido(int titulo)
{
    BorrarBocadillo();
    listSelFP->clear();
    Estado.ElegirTitulo();
    Lugares->EntrarTitulo(titulo);
    ParpadearTitulo(titulo);
}

void TForm3::mostrarLineas(ListaTituloGM cual, const std::vector<std::string> &l)
{
    Almacen &a = almacen();
    if (Lugares->Sel.ModoRegionesImpresion) {
        // A pending choice of communities goes with its view: the map lists
        // the title's centres again.
        Lugares->Sel.ModoRegionesImpresion = false;
        Lugares->Cerrar();
        Lugares->EntrarTitulo(TituloGMElegido);
    }
    Lugares->OcultarCentros();
    listSelFP->clear();
    listSelFP->setFont(Fuente("Comic Sans MS", 10 + a.AjusteFuente));
    listSelFP->setCursor(Qt::ArrowCursor);
    for (const std::string &s : l)
        listSelFP->addItem(ATexto(s));
    Estado.MostrarLista(cual);
    aplicar();
}

void TForm3::BotPuestoClick() { mostrarLineas(ListaTituloGM::Puestos, LineasTituloGM(1, TituloGMElegido)); }

void TForm3::BotRequisitosClick() { mostrarLineas(ListaTituloGM::Requisitos, LineasTituloGM(2, TituloGMElegido)); }

void TForm3::botAsigClick() { mostrarLineas(ListaTituloGM::Modulos, LineasTituloGM(3, TituloGMElegido)); }

void TForm3::SeccionesTitulo()
{
    Almacen &a = almacen();
    Informe informe(a.LineasImpresion, a.NumLineasInforme);
    // The title's own line: the blinking panel may be empty just now.
    informe.Subtitulo(AWin1252(TituloFP2(TituloGMElegido)) + " (" + AWin1252(Texto(113)) + ")");
    auto linea = [&](const std::string &s) { return informe.Linea(Cortar(s, 65)); };
    informe.NegritaEn(1, linea("** " + AWin1252(Texto(29)) + " **"));
    for (const std::string &s : LineasTituloGM(2, TituloGMElegido))
        linea(s);
    linea("");
    informe.NegritaEn(2, linea("** " + AWin1252(Texto(199)) + " **"));
    for (const std::string &s : LineasTituloGM(1, TituloGMElegido))
        linea(s);
    linea("");
    informe.NegritaEn(3, linea("** " + AWin1252(Texto(312)) + " **"));
    std::vector<std::string> modulos = LineasTituloGM(3, TituloGMElegido);
    for (int k = 0; k < 11 && !modulos.empty() && EstaVacia(modulos.back()); ++k)
        modulos.pop_back();
    for (const std::string &s : modulos)
        linea(s);
}

void TForm3::BotImprimirClick()
{
    if (ModoLugares())
        Lugares->ImprimirLugar();
    else
        Lugares->InformeTitulo(TituloGMElegido);
}

void TForm3::MostrarInforme(int n)
{
    const Almacen &a = almacen();
    Lugares->OcultarCentros();
    listSelFP->clear();
    listSelFP->setFont(Fuente("Courier New", 10 + a.AjusteFuente));
    listSelFP->setCursor(Qt::ArrowCursor);
    for (int k = 1; k <= n; ++k)
        listSelFP->addItem(ATexto(a.LineasImpresion[k].vista()));
    listSelFP->resize(listSelFP->width(), altoListSelFP_);
    Estado.MostrarLista(ListaTituloGM::Informe);
    aplicar();
}

void TForm3::EleccionComunidades(bool abierta)
{
    if (abierta) {
        Estado.MostrarLista(ListaTituloGM::Eleccion);
        aplicar();
    }
}

bool TForm3::ConfirmarImpresion() { return ::ConfirmarImpresion(this); }

bool TForm3::HayBocadillo() const { return !Heli.bocadillos.empty(); }

void TForm3::OcultarAyudaCuestionario()
{
    Estado.OcultarAyuda();
    aplicar();
}

void TForm3::IrALugares()
{
    ModoCuestionarioGM = false;
    botLug2Click();
}

void TForm3::ElegirTitulo(int titulo)
{
    TituloGMElegido = titulo;
    OcultarAyudaCuestionario();
}

void TForm3::MostrarTitulo(int titulo)
{
    Estado.MostrarTituloCuestionario();
    Lugares->EntrarTitulo(titulo);
    ParpadearTitulo(titulo);
}

void TForm3::OcultarTitulo()
{
    pararParpadeo();
    Estado.OcultarTituloCuestionario();
    aplicar();
    Lugares->Cerrar();
}

void TForm3::SalirDelCuestionario()
{
    ModoCuestionarioGM = false;
    salir();
    // The questionnaire came from the education-system window's own menu
    // unless a link or the assistant opened it.
    if (DesdeContextual || DesdeAsistente() || !secciones().Educacion)
        VolverDeSeccion(DesdeContextual);
    else
        MostrarSeccion(secciones().Educacion);
    hide();
}

void TForm3::botLug2Click()
{
    InterrumpirVuelo(Heli);
    pararParpadeo();
    Estado.EntrarLugares();
    aplicar();
    Lugares->EntrarLugares();
}

AnfitrionLugares::Modo TForm3::ModoMapa() const
{
    return ModoLugares() ? Modo::Lugares : Modo::Titulos;
}

void TForm3::LugarPulsado()
{
    Estado.LugarPulsado();
    aplicar();
}

void TForm3::MostrarEncabezado(const QString &lugar, bool listadoTitulo)
{
    if (!listadoTitulo)
        pararParpadeo();
    Estado.Encabezado(lugar, listadoTitulo);
    aplicar();
}

void TForm3::Rollo(int fase) { MostrarPanelRollo(Lugares->reja, fase); }

void TForm3::AbrirTitulo(int titulo)
{
    AvisoTitulosGM = true;
    Familias->OlvidarFilaTitulo();
    Familias->ElegirTitulo(titulo);
}

void TForm3::CentrosTituloMostrados(const Listado &l)
{
    if (Estado.vista() == VistaGM::Cuestionario)
        Cuestionario->CentrosMostrados(l);
}

void TForm3::BotRetrocederFPClick()
{
    Almacen &a = almacen();
    if (Lugares->Sel.ModoPoblaciones && a.NumZonasRegion > 1) {
        Lugares->OcultarCentros();
        Lugares->VolverAZonas();
        // Back at the zones no place is chosen: nothing to name or print.
        Estado.VolverAZonas();
        aplicar();
        return;
    }
    if (a.NumZonasRegion == 1)
        Lugares->Sel.ModoPoblaciones = false;
    if (ModoLugares()) {
        if (Lugares->NivelActual() == NivelLugares::Mapa) {
            menu();
            return;
        }
        Lugares->Sel.ModoPoblaciones = false;
        Lugares->VolverAMapa();
        Lugares->OcultarCentros();
        Lugares->reja->setRowCount(0);
        Estado.VolverAMapa();
        aplicar();
        return;
    }
    if (Estado.vista() == VistaGM::Titulo) {
        // Back from the chosen title to the titles of its family.
        pararParpadeo();
        Lugares->Sel.ModoRegionesImpresion = false;
        Lugares->Cerrar();
        Estado.EntrarFamilias();
        Familias->MostrarTitulos();
        Estado.ListarGrupos(Familias->ModoGrupos());
        aplicar();
        return;
    }
    BorrarBocadillo();
    menu();
}

void TForm3::salir()
{
    pararParpadeo();
    Familias->OcultarTodo();
    Lugares->Cerrar();
    PararHelicoptero(Heli);
    Estado.Salir();
    aplicar();
}

void TForm3::botSalirClick()
{
    salir();
    VolverDeSeccion(DesdeContextual);
    hide();
}

void TForm3::closeEvent(QCloseEvent *e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

bool TForm3::eventFilter(QObject *o, QEvent *e)
{
    if (o == degradeMapa2 && e->type() == QEvent::MouseMove)
        Lugares->PanelMapa->hide();
    return QWidget::eventFilter(o, e);
}
