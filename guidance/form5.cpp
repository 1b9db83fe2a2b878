#include "guidance/form5.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "guidance/comun_guia.h"
#include "shell/controles.h"
#include "shell/pista.h"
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
#include <QShowEvent>

QPointer<TForm5> Form5;

namespace {

const QColor ColorPanelAsistente(241, 217, 192);
const QColor ColorTextoAsistente(255, 255, 157);

QFrame *Panel(QWidget *padre, const char *nombre, QRect r, const QColor &fondo)
{
    auto *f = Colocar<QFrame>(padre, nombre, r);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(f->objectName(), fondo.name()));
    return f;
}

// A yellow text square, as the side texts and the two choices are drawn.
QLabel *Cartel(QWidget *padre, const char *nombre, QRect r)
{
    QLabel *l = Colocar<QLabel>(padre, nombre, r);
    l->setStyleSheet(QStringLiteral("background: %1; color: navy; border: 1px solid #806040;")
                         .arg(ColorTextoAsistente.name()));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(4);
    return l;
}

} // namespace

void FlechaAsistente::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    const QPolygonF flecha({{0, h * 0.3}, {w * 0.55, h * 0.3}, {w * 0.55, 0}, {w, h / 2}, {w * 0.55, h},
                            {w * 0.55, h * 0.7}, {0, h * 0.7}});
    p.setPen(QPen(QColor(120, 0, 0), 2));
    p.setBrush(QColor(230, 40, 30));
    p.drawPolygon(flecha);
}

void FlechaAsistente::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

TForm5::TForm5(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form5", QSize(1024, 768), Borde::Ninguno);
    secciones().Asistente.Poner(this, this);
}

void TForm5::ConstruirVentana()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(15);
    f.setBold(true);
    setFont(f);

    Fondo = Colocar<QLabel>(this, "Fondo", {0, 0, 1024, 768});

    PInicio = Panel(this, "PInicio", {0, 0, 425, 481}, ColorPanelAsistente);
    TiledBitmap8 = Colocar<QLabel>(PInicio, "TiledBitmap8", {0, 0, 425, 481});
    Panel2 = Cartel(PInicio, "Panel2", {40, 30, 150, 60});
    Panel3 = Cartel(PInicio, "Panel3", {235, 30, 150, 60});
    for (QLabel *l : {Panel2, Panel3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        QFont g = l->font();
        g.setPixelSize(24);
        g.setBold(true);
        l->setFont(g);
    }
    Panel2->setText(QStringLiteral("ESO"));
    Panel3->setText(QStringLiteral("BACHILL."));
    Panel9 = Panel(PInicio, "Panel9", {40, 120, 345, 330}, ColorTextoAsistente);
    Textoinicio = Colocar<QLabel>(Panel9, "Textoinicio", {8, 330, 329, 300});
    Textoinicio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Textoinicio->setStyleSheet(QStringLiteral("color: navy;"));

    auto lado = [this](bool eso) {
        QFrame *panel = Panel(this, eso ? "PanelEso" : "PanelBachi", {0, 0, 705, 513}, ColorPanelAsistente);
        panel->hide();
        QLabel *titulo = Colocar<QLabel>(panel, eso ? "L41" : "Lb1", {16, 20, 409, 60});
        titulo->setAlignment(Qt::AlignCenter);
        QFont g = titulo->font();
        g.setPixelSize(26);
        titulo->setFont(g);
        titulo->setStyleSheet(QStringLiteral("color: navy;"));
        titulo->setCursor(Qt::PointingHandCursor);
        titulo->installEventFilter(this);
        QFrame *caja = Panel(panel, eso ? "p4" : "Pb", {16, 128, 409, 345}, ColorPanelAsistente);
        caja->hide();
        QLabel *mosaico = Colocar<QLabel>(caja, eso ? "TiledBitmap2" : "TiledBitmap1", {0, 0, 409, 345});
        QLabel *centro = Colocar<QLabel>(caja, eso ? "LabelCentro" : "LabelCentroB", {8, 290, 220, 48});
        centro->setWordWrap(true);
        centro->setStyleSheet(QStringLiteral("background: %1; color: navy;").arg(ColorTextoAsistente.name()));
        centro->setMargin(3);
        if (eso) {
            L41 = titulo, p4 = caja, TiledBitmap2 = mosaico, LabelCentro = centro;
        } else {
            Lb1 = titulo, Pb = caja, TiledBitmap1 = mosaico, LabelCentroB = centro;
        }
        return panel;
    };
    PanelEso = lado(true);
    PanelBachi = lado(false);

    // Each side's texts 1..3 beside their arrows: text 1 by the lowest.
    const int ysEso[3] = {264, 132, 8}, ysBachi[3] = {264, 144, 16};
    for (int k = 0; k < 3; ++k) {
        LabelT[1 + k] = Cartel(p4, QStringLiteral("LabelT%1").arg(1 + k).toLatin1().constData(), {240, ysEso[k], 165, 78});
        LabelT[5 + k] = Cartel(Pb, QStringLiteral("LabelT%1").arg(5 + k).toLatin1().constData(),
                               {240, ysBachi[k], 165, 78});
    }
    for (int k : {1, 2, 3, 5, 6, 7})
        LabelT[k]->hide();
    Panel1 = Panel(p4, "Panel1", {240, 264, 165, 78}, ColorTextoAsistente);
    Panel5 = Panel(Pb, "Panel5", {240, 264, 165, 78}, ColorTextoAsistente);
    texto4 = Colocar<QLabel>(Panel1, "texto4", {4, 78, 157, 78});
    TextoBa = Colocar<QLabel>(Panel5, "TextoBa", {4, 78, 157, 78});
    for (QFrame *p : {Panel1, Panel5})
        p->hide();
    for (QLabel *l : {texto4, TextoBa}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setStyleSheet(QStringLiteral("color: navy;"));
        l->hide();
    }

    const std::pair<int, QPoint> flechas[] = {{2, {440, 136}}, {3, {440, 272}}, {4, {440, 416}},
                                              {6, {444, 120}}, {7, {444, 280}}, {8, {444, 400}}};
    for (const auto &[n, en] : flechas) {
        auto *a = new FlechaAsistente(n < 5 ? PanelEso : PanelBachi);
        a->setObjectName(QStringLiteral("Image%1").arg(n));
        a->setGeometry(en.x(), en.y(), 56, 40);
        a->setCursor(Qt::PointingHandCursor);
        a->hide();
        Flecha[n] = a;
        connect(a, &FlechaAsistente::clicked, this, Protegido([this, n = n] { FlechaClick(n); }));
    }
    he = Colocar<QLabel>(PanelEso, "he", {0, 0, 40, 24});
    HeB = Colocar<QLabel>(PanelBachi, "HeB", {0, 0, 40, 24});
    he->hide();
    HeB->hide();

    auto boton = [](QWidget *p, const char *nombre, int x, int y) { return BotonOculto(p, nombre, {x, y, 172, 34}); };
    BDejar = boton(PanelEso, "BDejar", 520, 8);
    BGarantia = boton(PanelEso, "BGarantia", 520, 48);
    BotDiversi = boton(PanelEso, "BotDiversi", 520, 88);
    Biti = boton(PanelEso, "Biti", 528, 184);
    BtGM = boton(PanelEso, "BtGM", 528, 224);
    CatTit = boton(PanelEso, "CatTit", 528, 264);
    BcBachi = boton(PanelEso, "BcBachi", 528, 384);
    BotProfe = boton(PanelEso, "BotProfe", 528, 432);
    // Wider, between the arrow and the panel's edge: "de FP_GS a Universidad"
    // does not fit the options' width.
    BotFP = BotonOculto(PanelBachi, "BotFP", {506, 48, 196, 34});
    BotFP2 = BotonOculto(PanelBachi, "BotFP2", {506, 88, 196, 34});
    BiCar = boton(PanelBachi, "BiCar", 528, 176);
    BFpTitGsAsis = boton(PanelBachi, "BFpTitGsAsis", 528, 216);
    BitiB = boton(PanelBachi, "BitiB", 528, 256);
    CatTitB = boton(PanelBachi, "CatTitB", 528, 296);
    BConsejoAsis = boton(PanelBachi, "BConsejoAsis", 528, 376);
    BotProfeB = boton(PanelBachi, "BotProfeB", 528, 424);

    // The side panels cover the options they explain.
    PanelDiversifi = Panel(PanelEso, "PanelDiversifi", {470, 0, 235, 170}, ColorTextoAsistente);
    ListBox1 = new QListWidget(PanelDiversifi);
    ListBox1->setGeometry(4, 4, 227, 126);
    BotCerrar = Boton(PanelDiversifi, "BotCerrar", {70, 134, 95, 30});
    PanelFP2 = Panel(PanelBachi, "PanelFP2", {470, 0, 235, 190}, ColorTextoAsistente);
    ListFP2 = new QListWidget(PanelFP2);
    ListFP2->setGeometry(4, 4, 227, 146);
    BotCerrar2 = Boton(PanelFP2, "BotCerrar2", {70, 154, 95, 30});
    for (QListWidget *l : {ListBox1, ListFP2}) {
        QFont g = l->font();
        g.setPixelSize(13);
        g.setBold(false);
        l->setFont(g);
        l->setWordWrap(true);
        // A paragraph taller than the list still reads line by line.
        l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    PanelDiversifi->hide();
    PanelFP2->hide();

    BotRetroAsis = Boton(this, "BotRetroAsis", {272, 645, 140, 40});
    BotEso = Boton(this, "BotEso", {424, 645, 132, 40});
    BotBachi = Boton(this, "BotBachi", {568, 645, 160, 40});

    TimerVuela.setInterval(100);
    TimerVuela2.setInterval(100);
    TimerMueTexFleESO.setInterval(100);
    TimerMueTexFleBACHI.setInterval(100);
    TimerMueTexBotBACHI.setInterval(70);
    TimerComienzo.setInterval(50);
    connect(&TimerVuela, &QTimer::timeout, this, Protegido([this] { TimerVuelaTimer(true); }));
    connect(&TimerVuela2, &QTimer::timeout, this, Protegido([this] { TimerVuelaTimer(false); }));
    connect(&TimerMueTexFleESO, &QTimer::timeout, this, Protegido([this] { TimerMueTexFleTimer(true); }));
    connect(&TimerMueTexFleBACHI, &QTimer::timeout, this, Protegido([this] { TimerMueTexFleTimer(false); }));
    connect(&TimerMueTexBotBACHI, &QTimer::timeout, this, Protegido(this, &TForm5::TimerMueTexBotBACHITimer));
    connect(&TimerComienzo, &QTimer::timeout, this, Protegido(this, &TForm5::TimerComienzoTimer));

    connect(BotEso, &QPushButton::clicked, this, Protegido(this, &TForm5::ElegirESO));
    connect(BotBachi, &QPushButton::clicked, this, Protegido(this, &TForm5::ElegirBachillerato));
    connect(BotRetroAsis, &QPushButton::clicked, this, Protegido(this, &TForm5::BotRetroAsisClick));
    connect(BotCerrar, &QPushButton::clicked, this, Protegido([this] {
                vista_.Diversificacion = false;
                aplicar();
            }));
    connect(BotCerrar2, &QPushButton::clicked, this, Protegido([this] {
                vista_.FP2 = false;
                aplicar();
            }));

    TablaSecciones &s = secciones();
    connect(BGarantia, &QPushButton::clicked, this, Protegido([this, &s] {
                opcion([&s] {
                    if (EntradasPcpi *e = s.Pcpi.get())
                        e->EntrarTitulos(false);
                    MostrarSeccion(s.Pcpi);
                });
            }));
    connect(BDejar, &QPushButton::clicked, this, Protegido([this, &s] {
                opcion([&s] {
                    if (EntradasCertificados *e = s.Certificados.get())
                        e->Entrar(false);
                    MostrarSeccion(s.Certificados);
                });
            }));
    for (QPushButton *b : {BotProfe, BotProfeB})
        connect(b, &QPushButton::clicked, this, Protegido([this, &s] {
                    opcion([&s] {
                        if (EntradasProfesiones *e = s.Profesiones.get())
                            e->BotCuestioClick();
                        MostrarSeccion(s.Profesiones);
                    });
                }));
    for (QPushButton *b : {CatTit, CatTitB})
        connect(b, &QPushButton::clicked, this, Protegido([this, &s] { opcion([&s] { MostrarSeccion(s.Catalogo); }); }));
    connect(BtGM, &QPushButton::clicked, this, Protegido([this, &s] {
                opcion([&s] {
                    if (EntradasGradoMedio *e = s.GradoMedio.get())
                        e->EntrarMenu(EntradaGM::Helicoptero, false);
                    MostrarSeccion(s.GradoMedio);
                });
            }));
    connect(BcBachi, &QPushButton::clicked, this, Protegido([this, &s] {
                opcion([&s] {
                    MostrarSeccion(s.Educacion);
                    if (EntradasEducacion *e = s.Educacion.get())
                        e->EntrarCuestionario();
                });
            }));
    for (QPushButton *b : {Biti, BitiB})
        connect(b, &QPushButton::clicked, this, Protegido([this, &s] {
                    opcion([&s] {
                        MostrarSeccion(s.Educacion);
                        if (EntradasEducacion *e = s.Educacion.get()) {
                            e->EntrarItinerarios();
                            e->BotItinerariosClick();
                        }
                    });
                }));
    auto info = [this, &s](void (EntradasInfo::*entrada)()) {
        return Protegido([this, &s, entrada] {
            opcion([&s, entrada] {
                if (EntradasInfo *e = s.Info.get())
                    (e->*entrada)();
                MostrarSeccion(s.Info);
            });
        });
    };
    connect(BiCar, &QPushButton::clicked, this, info(&EntradasInfo::BotInformacionClick));
    connect(BFpTitGsAsis, &QPushButton::clicked, this, info(&EntradasInfo::MostrarFPSuperior));
    connect(BConsejoAsis, &QPushButton::clicked, this, info(&EntradasInfo::botRumboracionClick));
    connect(BotFP, &QPushButton::clicked, this, Protegido([this, &s] {
                opcion(
                    [&s] {
                        if (EntradasAccesoUniversidad *e = s.AccesoUniversidad.get())
                            e->MostrarPasarelaFP();
                        MostrarSeccion(s.AccesoUniversidad);
                    },
                    false);
            }));
    connect(BotDiversi, &QPushButton::clicked, this, Protegido([this] {
                const Almacen &a = almacen();
                ListBox1->clear();
                for (const std::string &l : ParrafosSeccion(a.LineasInforma, a.NumLineasInforma, "34", a.AnchoLinea))
                    ListBox1->addItem(ATexto(l));
                vista_.Diversificacion = true;
                aplicar();
            }));
    connect(BotFP2, &QPushButton::clicked, this, Protegido([this] {
                const Almacen &a = almacen();
                ListFP2->clear();
                // Captions 480-482 are one sentence over three lines: one row, wrapped by the list.
                ListFP2->addItem(QStringList{Texto(480), Texto(481), Texto(482)}.join(QLatin1Char(' ')).simplified());
                ListFP2->addItem(QString());
                ListFP2->addItem(Texto(483));
                for (const std::string &l : ParrafosSeccion(a.LineasInforma, a.NumLineasInforma, "19", a.AnchoLinea))
                    ListFP2->addItem(ATexto(l));
                vista_.FP2 = true;
                aplicar();
            }));
    PonerImagenesYTextos();
}

void TForm5::FormCreate()
{
    CargarDatos();
    Construir();
}

void TForm5::CargarDatos()
{
    setFixedSize(1024, 768);
    SituarVentana(this);
    setWindowTitle(TituloPrograma());
    TextoActual = 1;
    IntroPendiente = true;
    // After the start screen's long pause: from start-up on, the first hint
    // of any window shows at once (the balloon then sets the usual pause).
    PonerPausaPista(0);
}

void TForm5::PonerImagenesYTextos()
{
    const ValoresInicio &in = inicio();
    RellenarFondo(Fondo, in.BmpSuelo);
    for (QLabel *l : {TiledBitmap8, TiledBitmap2, TiledBitmap1})
        RellenarFondo(l, in.BmpParte);
    for (QLabel *h : {he, HeB}) {
        QPixmap heli = QPixmap::fromImage(in.BmpHeli);
        // White is the picture's transparent colour.
        if (!heli.isNull())
            heli.setMask(heli.createMaskFromColor(Qt::white));
        h->setPixmap(heli);
        if (!in.BmpHeli.isNull())
            h->resize(in.BmpHeli.size());
    }
    PInicio->move((width() - PInicio->width()) / 2, (height() - PInicio->height()) / 2);
    for (QFrame *p : {PanelEso, PanelBachi})
        p->move((width() - p->width()) / 2, (height() - p->height()) / 2 - 30);
    IzquierdaPanelTexto = Panel1->x();
    AltoPanelTexto = Panel1->height();

    BConsejoAsis->setText(Texto(52));
    BotCerrar->setText(Texto(13));
    BotCerrar2->setText(Texto(13));
    Biti->setText(Texto(21));
    BitiB->setText(Texto(21));
    BcBachi->setText(Texto(600));
    BDejar->setText(Texto(587) + QLatin1Char(' ') + Texto(588));
    BGarantia->setText(Texto(172));
    L41->setText(Texto(601));
    BtGM->setText(Texto(113));
    BFpTitGsAsis->setText(Texto(47));
    Lb1->setText(Texto(602));
    BotRetroAsis->setText(Texto(82));
    BotDiversi->setText(Texto(555));
    BiCar->setText(Texto(46));
    for (QPushButton *b : {BotProfe, BotProfeB}) {
        b->setText(Texto(623));
        b->setToolTip(Texto(641));
    }
    for (QPushButton *b : {CatTit, CatTitB}) {
        b->setText(Texto(103));
        b->setToolTip(Texto(224));
    }
    BotBachi->setText(Texto(33));
    BotEso->setText(Texto(12));
    LabelCentro->setText(Texto(493));
    LabelCentroB->setText(Texto(493));
    BotFP->setText(QStringLiteral("de FP_GS a ") + Texto(46));
    BotFP->setToolTip(Texto(320));
    BotFP2->setText(QStringLiteral("de FP_GM a FP_GS"));
    Flecha[2]->setToolTip(QStringLiteral("Dejar de estudiar\n") + Texto(172) + QLatin1Char('\n') + Texto(555));
    Flecha[3]->setToolTip(LineasTexto({21, 113, 103}));
    Flecha[7]->setToolTip(QStringList{BiCar->text(), BFpTitGsAsis->text(), BitiB->text(), CatTitB->text()}.join(
        QLatin1Char('\n')));
    Flecha[8]->setToolTip(BConsejoAsis->text());
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setStyleSheet(QStringLiteral("color: navy;"));
}

void TForm5::FormActivate()
{
    Textos = ConstruirTextosAsistente();
    Flecha[4]->setToolTip(LineasTexto({466, 467, 468, 469, 470, 471}));
    LabelT[1]->setText(Textos[1]);
    LabelT[2]->setText(Textos[2]);
    LabelT[3]->setText(Textos[3]);
    BtGM->setToolTip(Textos[6]);
    Biti->setToolTip(Textos[8]);
    BitiB->setToolTip(Textos[8]);
    BcBachi->setToolTip(Textos[9]);
    LabelT[5]->setText(Textos[10]);
    LabelT[6]->setText(Textos[11]);
    LabelT[7]->setText(Textos[12]);
    Flecha[6]->setToolTip(Textos[12]);
    BConsejoAsis->setToolTip(Texto(557));
    BFpTitGsAsis->setToolTip(LineasTexto({472, 473, 474, 475}));
    BiCar->setToolTip(LineasTexto({476, 477, 478, 479}));
    vista_.Diversificacion = vista_.FP2 = false;
    if (IntroPendiente)
        vista_.Lado = VistaAsistente::Inicio;
    aplicar();
    if (IntroPendiente) {
        FlechaElegida = 9;
        TextoActual = 6;
        Textoinicio->setText(Textos[19]);
        TimerMueTexBotBACHI.start();
    }
}

void TForm5::TimerMueTexBotBACHITimer()
{
    if (TextoActual != 6) {
        TimerMueTexBotBACHI.stop();
        TextoActual = 0;
        return;
    }
    Textoinicio->setText(Textos[19]);
    Textoinicio->move(Textoinicio->x(), Textoinicio->y() - PasoTexto);
    if (Textoinicio->y() <= 0) {
        Deslizante.Ticks = 0;
        if (-Textoinicio->y() >= Textoinicio->height())
            Textoinicio->move(Textoinicio->x(), Panel9->height());
    }
}

void TForm5::PararAsistente()
{
    for (QTimer *t :
         {&TimerVuela, &TimerVuela2, &TimerMueTexFleESO, &TimerMueTexFleBACHI, &TimerMueTexBotBACHI, &TimerComienzo})
        t->stop();
}

void TForm5::elegirLado(bool eso)
{
    vista_.Lado = eso ? VistaAsistente::ESO : VistaAsistente::Bachillerato;
    aplicar();
    PararAsistente();
    IntroPendiente = false;
    DeslizarESO = eso;
    DeslizarBachi = !eso;
    (eso ? Panel1 : Panel5)->show();
    TimerComienzo.start();
}

void TForm5::ElegirESO() { elegirLado(true); }

void TForm5::ElegirBachillerato() { elegirLado(false); }

void TForm5::TimerComienzoTimer()
{
    const bool eso = DeslizarESO;
    if (!eso && !DeslizarBachi) {
        TimerComienzo.stop();
        return;
    }
    bool &caja = eso ? vista_.CajaESO : vista_.CajaBachillerato;
    if (!caja) {
        caja = true;
        aplicar();
    }
    QFrame *panel = eso ? Panel1 : Panel5;
    if (panel->x() < IzquierdaPanelTexto) {
        TimerComienzo.stop();
        (eso ? texto4 : TextoBa)->show();
        (eso ? TimerMueTexFleESO : TimerMueTexFleBACHI).start();
        TextoActual = 1;
        Deslizante = {0, AltoPanelTexto, 1, true};
        DeslizarESO = DeslizarBachi = false;
        return;
    }
    panel->move(panel->x() - 2 * PasoTexto, panel->y());
}

void TForm5::TimerMueTexFleTimer(bool eso)
{
    QFrame *panel = eso ? Panel1 : Panel5;
    QLabel *texto = eso ? texto4 : TextoBa;
    const int limite = eso ? 4 : 14;
    const int base = eso ? 1 : 5;
    // Text 1 over the lowest arrow, 3 over the highest on the ESO side.
    const int flechas[2][3] = {{4, 3, 2}, {8, 7, 6}};
    if (TextoActual < 1 || TextoActual > 3) {
        (eso ? TimerMueTexFleESO : TimerMueTexFleBACHI).stop();
        TextoActual = 0;
        panel->hide();
        return;
    }
    if (TextoActual == 1 && Deslizante.Ticks == 0)
        texto->setText(Textos[size_t(ElementoTexto(limite, 1))]);
    FlechaAsistente *flecha = Flecha[flechas[eso ? 0 : 1][TextoActual - 1]];
    QLabel *etiqueta = LabelT[base + TextoActual - 1];
    Deslizante.TextoActual = TextoActual;
    Deslizante.Top = texto->y();
    const bool acabado = AvanzarTextoFlecha(Deslizante, PasoTexto, AltoPanelTexto);
    flecha->setVisible(Deslizante.FlechaVisible);
    texto->move(texto->x(), Deslizante.Top);
    panel->move(etiqueta->pos());
    panel->raise();
    etiqueta->show();
    if (acabado) {
        TextoActual = Deslizante.TextoActual;
        const int lim = limite > 10 ? limite - 10 : limite;
        if (TextoActual <= lim)
            texto->setText(Textos[size_t(ElementoTexto(limite, TextoActual))]);
    }
}

void TForm5::FlechaClick(int n)
{
    PararAsistente();
    FlechaElegida = n;
    const bool eso = n < 5;
    QLabel *heli = eso ? he : HeB;
    QFrame *caja = eso ? p4 : Pb;
    QPoint inicioVuelo;
    switch (n) {
    case 2: inicioVuelo = {caja->width(), caja->y()}; break;
    case 3: inicioVuelo = {caja->width(), caja->y() + caja->height() / 2}; break;
    case 4: inicioVuelo = {caja->width(), caja->y() + caja->height() - 25}; break;
    case 6: inicioVuelo = {caja->width(), Flecha[6]->y() + 10}; break;
    case 7: inicioVuelo = {caja->width(), Flecha[7]->y()}; break;
    default: inicioVuelo = {caja->width(), Flecha[8]->y()}; break;
    }
    const bool baja = n == 4 || n == 7 || n == 8;
    VueloActual = {inicioVuelo, {4, baja ? 2 : 0}, 0};
    heli->move(inicioVuelo);
    (eso ? TimerVuela : TimerVuela2).start();
    SonarMotor(true);
    const int primera = eso ? 2 : 6;
    for (int k = primera; k < primera + 3; ++k)
        Flecha[k]->show();
}

void TForm5::TimerVuelaTimer(bool eso)
{
    QLabel *heli = eso ? he : HeB;
    heli->show();
    heli->raise();
    const bool aterrizado = AvanzarVuelo(VueloActual);
    heli->move(VueloActual.Posicion);
    if (aterrizado) {
        (eso ? TimerVuela : TimerVuela2).stop();
        MostrarOpciones();
    }
}

void TForm5::MostrarOpciones()
{
    if (FlechaElegida >= 2 && FlechaElegida <= 8)
        vista_.Opciones[size_t(FlechaElegida)] = true;
    aplicar();
}

std::vector<QPushButton *> TForm5::OpcionesDeFlecha(int n) const
{
    switch (n) {
    case 2: return {BGarantia, BDejar, BotDiversi};
    case 3: return {BtGM, Biti, CatTit};
    case 4: return {BcBachi, BotProfe};
    case 6: return {BotFP, BotFP2};
    case 7: return {BFpTitGsAsis, BiCar, CatTitB, BitiB};
    case 8: return {BConsejoAsis, BotProfeB};
    default: return {};
    }
}

void TForm5::aplicar()
{
    const VistaAsistente &v = vista_;
    PInicio->setVisible(v.Lado == VistaAsistente::Inicio);
    PanelEso->setVisible(v.Lado == VistaAsistente::ESO);
    PanelBachi->setVisible(v.Lado == VistaAsistente::Bachillerato);
    p4->setVisible(v.CajaESO);
    Pb->setVisible(v.CajaBachillerato);
    // Options once landed stay, over the helicopter that brought them.
    for (int n : {2, 3, 4, 6, 7, 8})
        for (QPushButton *o : OpcionesDeFlecha(n)) {
            o->setVisible(v.Opciones[size_t(n)]);
            if (v.Opciones[size_t(n)])
                o->raise();
        }
    // The side panels cover the options they explain.
    PanelDiversifi->setVisible(v.Diversificacion);
    PanelFP2->setVisible(v.FP2);
    PanelDiversifi->raise();
    PanelFP2->raise();
}

void TForm5::opcion(const std::function<void()> &abrir, bool ocultar)
{
    if (ocultar) {
        PararAsistente();
        hide();
    }
    abrir();
}

void TForm5::BotRetroAsisClick()
{
    DesdeAsistente = false;
    PararAsistente();
    hide();
    if (QWidget *puertas = secciones().Inicio.Ventana())
        puertas->setEnabled(true);
    VolverDeSeccion();
}

void TForm5::showEvent(QShowEvent *e)
{
    // Back from a section, however it returns, the side panels are closed:
    // left open they cover the options under them.
    if (!e->spontaneous() && PanelDiversifi && (vista_.Diversificacion || vista_.FP2)) {
        vista_.Diversificacion = vista_.FP2 = false;
        aplicar();
    }
    QWidget::showEvent(e);
}

void TForm5::closeEvent(QCloseEvent *e)
{
    // Closed by the window manager: out as through "Retroceder".
    CerrarComoSalida(this, e, false, [this] { BotRetroAsisClick(); });
}

bool TForm5::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == Panel2 || o == L41)
            EjecutarProtegido([this] { ElegirESO(); });
        else if (o == Panel3 || o == Lb1)
            EjecutarProtegido([this] { ElegirBachillerato(); });
    }
    return QWidget::eventFilter(o, e);
}
