#include "edusystem/form2.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "edusystem/area_cuestionario_estudios.h"
#include "edusystem/area_esquema.h"
#include "edusystem/area_explicacion.h"
#include "edusystem/datos_educacion.h"
#include "shell/controles.h"
#include "shell/impresion.h"
#include "shell/impresion_texto.h"
#include "shell/valores_inicio.h"
#include "shell/ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

QPointer<TForm2> Form2;

const std::map<int, TemaAyuda> &TemasAyudaEducacion()
{
    static const std::map<int, TemaAyuda> temas = {
        {1, {0, 185, 186, 187, 0, 0, 0, 0}},
        {9, {192, 193, 194, 195, 196, 0, 197, 198}},
        {12, {245, 246, 0, 0, 0, 0, 197, 198}},
        {13, {247, 0, 0, 0, 0, 0, 0, 0}},
        {14, {0, 248, 0, 0, 0, 0, 0, 0}},
        {15, {0, 249, 250, 0, 0, 0, 197, 198}},
        {16, {0, 251, 0, 0, 0, 0, 0, 0}},
        {17, {255, 0, 0, 0, 0, 0, 197, 198}},
        {19, {258, 259, 0, 0, 0, 0, 0, 0}},
        {22, {260, 261, 262, 0, 0, 0, 0, 0}},
        {31, {207, 208, 209, 210, 211, 212, 0, 0}},
        {32, {213, 214, 215, 216, 217, 218, 219, 220}},
        {20, {22, 23, 24, 25, 26, 27, 28, 0}},
    };
    return temas;
}

TForm2::TForm2(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form2", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Educacion.Poner(this, this);
}

void TForm2::ConstruirVentana()
{
    const MarcoVentana marco = ConstruirMarco(this, "PanelItiner", "degradeIti", this);
    PanelItiner = marco.superficie;
    degradeIti = marco.fondo;
    TilIzq = marco.izq;
    TilDer = marco.der;

    LabelAno = Colocar<QLabel>(PanelItiner, "LabelAno", {225, 200, 500, 130});
    LabelAno->setAlignment(Qt::AlignCenter);
    QFont ano(QStringLiteral("Comic Sans MS"));
    ano.setPixelSize(48);
    LabelAno->setFont(ano);
    SombraOscura(LabelAno);
    // Beside the help panel, not under it, centred below the year.
    LabelAno2 = Colocar<QLabel>(PanelItiner, "LabelAno2", {265, 350, 420, 30});
    LabelAno2->setAlignment(Qt::AlignCenter);
    QFont centro(QStringLiteral("Comic Sans MS"));
    centro.setPixelSize(21);
    centro.setBold(true);
    LabelAno2->setFont(centro);
    SombraOscura(LabelAno2);

    PanelMenu = Colocar<QFrame>(PanelItiner, "PanelMenu", {80, 64, 180, 209});
    botCuestio = Boton(PanelMenu, "botCuestio", {6, 9, 168, 37});
    BotItinerarios = Boton(PanelMenu, "BotItinerarios", {6, 54, 168, 37});
    BotExplica = Boton(PanelMenu, "BotExplica", {6, 99, 168, 37});
    BitAcabarLogse = Boton(PanelMenu, "BitAcabarLogse", {6, 157, 168, 37});
    for (QPushButton *b : {botCuestio, BotItinerarios, BotExplica, BitAcabarLogse})
        b->installEventFilter(this);

    PanelMenu2 = Colocar<QFrame>(PanelItiner, "PanelMenu2", {240, 64, 400, 160});
    BotCuestio1 = Boton(PanelMenu2, "BotCuestio1", {12, 10, 376, 40});
    BotCuestio2 = Boton(PanelMenu2, "BotCuestio2", {12, 60, 376, 40});
    BotCuestio3 = Boton(PanelMenu2, "BotCuestio3", {12, 110, 376, 40});

    Cuestionario = new AreaCuestionarioEstudios(PanelItiner, this);

    payuda = Colocar<QFrame>(PanelItiner, "payuda", {40, 336, 217, 305});
    payuda->setAutoFillBackground(true);
    posAyuda_ = payuda->pos();
    const int ys[8] = {12, 36, 60, 83, 107, 134, 161, 188};
    // The lines beside the girl start just clear of her: in our fonts the
    // longest of them needs the room.
    for (int k = 0; k < 8; ++k) {
        const int x = k < 5 ? 29 : 74;
        LabelAyu[k] = Colocar<QLabel>(payuda, QStringLiteral("LabelAyu%1").arg(k + 1).toLatin1().constData(),
                             {x, ys[k], payuda->width() - x - 2, 22});
    }
    chica = Colocar<QLabel>(payuda, "chica", {0, 160, 72, 136});
    // The panel itself comes and goes with the state, not with the typing.
    Ayuda = new AyudaTecleada(nullptr, QVector<QLabel *>(LabelAyu, LabelAyu + 8), chica, 26, TemasAyudaEducacion(),
                              this);

    // While the schema is drawn step by step every key is the window's,
    // before the focused button moves the focus or presses itself.
    qApp->installEventFilter(this);

    // Esc is the window's before any control sees it.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, Protegido([this] { FormKeyDown(Qt::Key_Escape); }));

    connect(BitAcabarLogse, &QPushButton::clicked, this, Protegido(this, &TForm2::BitAcabarLogseClick));
    connect(BotItinerarios, &QPushButton::clicked, this, Protegido(this, &TForm2::BotItinerariosClick));
    connect(BotCuestio1, &QPushButton::clicked, this, Protegido([this] { abrirCuestionario(false); }));
    connect(BotCuestio3, &QPushButton::clicked, this, Protegido([this] { abrirCuestionario(true); }));
    connect(BotCuestio2, &QPushButton::clicked, Cuestionario,
            Protegido(Cuestionario, &AreaCuestionarioEstudios::BotCuestio2Click));

    Esquema = new AreaEsquema(this, this);
    Explicacion = new AreaExplicacion(this, this);
    connect(BotExplica, &QPushButton::clicked, this, Protegido(this, &TForm2::BotExplicaClick));

    VestirMarco(this, {PanelItiner, degradeIti, TilIzq, TilDer});
    PonerCursoYCentro(LabelAno, LabelAno2);

    PanelMenu2->move(PanelMenu->x() + PanelMenu->width() - 20, PanelMenu2->y());
    PanelItiner->setGeometry(rect());
    degradeIti->setGeometry(PanelItiner->rect());
    degradeIti->lower();
    ponerColores();
    ponerTextos();
    Cuestionario->ModoCuestionario = false;
    Cuestionario->CuestionarioAcabado = false;
    Cuestionario->AvisoRevisar = true;
    aplicar();
}

void TForm2::SituarNombreCentro(bool cuestionario)
{
    const std::string nombre = QuitaBlancos(almacen().NombreCentro);
    AjustarRotuloCentro(LabelAno2, nombre);
    // On the menu, under the course and clear of the help panel; while the
    // questionnaire's panels take the middle of the window, wrapped in the
    // left column between the menu and the help panel.
    LabelAno2->setWordWrap(cuestionario);
    LabelAno2->setGeometry(cuestionario ? QRect(28, 276, 322, 58) : QRect(262, 347, 426, 36));
    const int ajuste = cuestionario ? Qt::TextWordWrap : 0;
    LabelAno2->setFont(FuenteQueCabe(LabelAno2->font(), 11, [&](const QFont &f) {
        const QRect r = QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), LabelAno2->size()), ajuste | Qt::AlignCenter,
                                                     LabelAno2->text());
        return r.height() <= LabelAno2->height() && r.width() <= LabelAno2->width();
    }));
}

void TForm2::abrirCuestionario(bool corto)
{
    // Asked over the menu as it stands: the school name stays in its place.
    Cuestionario->PreguntarOtroAlumno();
    Estado.EntrarCuestionario();
    aplicar();
    if (corto)
        Cuestionario->BotCuestio3Click();
    else
        Cuestionario->BotCuestio1Click();
}

void TForm2::FormCreate()
{
    CargarDatos();
    Construir();
}

void TForm2::CargarDatos()
{
    Almacen &a = almacen();
    setFixedSize(1024, 768);
    SituarVentana(this);
    CargarFicherosEducacion();
    if (a.Abortar)
        return;
    setWindowTitle(TituloPrograma());
    // Without the grado medio places the window still works on what loaded.
    CargarRegistrosGradoMedio();
}

void TForm2::ponerTextos()
{
    const Almacen &a = almacen();
    BotItinerarios->setText(Texto(21));
    botCuestio->setText(Texto(52));
    BitAcabarLogse->setText(Texto(82));
    BotExplica->setText(Texto(263));
    BotCuestio1->setText(Texto(76));
    BotCuestio2->setText(Texto(77));
    BotCuestio3->setText(Texto(91));
    BotCuestio1->setToolTip(Texto(3));
    BotCuestio2->setToolTip(Texto(4));
    BotCuestio3->setToolTip(Texto(75));
    // The captions fit the menu's width at this size.
    QFont menu(QStringLiteral("Times New Roman"));
    menu.setPixelSize(16 + a.AjusteFuente);
    for (QPushButton *b : {botCuestio, BotItinerarios, BotExplica, BitAcabarLogse})
        b->setFont(menu);
    const QFont menu2 = Fuente("Times New Roman", 11 + a.AjusteFuente, true);
    for (QPushButton *b : {BotCuestio1, BotCuestio2, BotCuestio3})
        b->setFont(menu2);
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->styleSheet().isEmpty())
            b->setStyleSheet(QStringLiteral("color: navy;"));
    Cuestionario->PonerTextos();
    Esquema->PonerTextos();
    Explicacion->PonerTextos();
}

void TForm2::ponerColores()
{
    const ValoresInicio &in = inicio();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, in.ColorFondoLista);
    setPalette(pal);
    QPalette fondo = degradeIti->palette();
    fondo.setColor(QPalette::Window, in.ColorFondoLista);
    degradeIti->setPalette(fondo);
    const QString rotulo = in.ColorRotulo.isValid() ? in.ColorRotulo.name() : QStringLiteral("#ffff00");
    LabelAno->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
    LabelAno2->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
    for (QWidget *w : std::initializer_list<QWidget *>{PanelMenu, PanelMenu2, payuda})
        w->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(w->objectName(), in.ColorFondoPanel.name()));
}

void TForm2::FormActivate()
{
    if (Estado.visibles().cuestionarios)
        MostrarAyuda(1);
}

void TForm2::aplicar()
{
    const VisiblesEducacion v = Estado.visibles();
    const int ancho = v.panel == PanelEducacion::Esquema       ? AreaEsquema::AnchoPanelMenu
                      : v.panel == PanelEducacion::Explicacion ? width() - AreaExplicacion::Ancho
                                                               : width();
    PanelItiner->setGeometry(0, 0, ancho, height());
    degradeIti->setGeometry(rect());
    LabelAno->setVisible(v.rotulos);
    LabelAno2->setVisible(v.rotulos);
    PanelMenu->setVisible(v.menu);
    botCuestio->setVisible(v.cuestionarios);
    botCuestio->setEnabled(v.cuestionariosActivo);
    BotItinerarios->setVisible(v.itinerarios);
    BotExplica->setVisible(v.itinerarios);
    BitAcabarLogse->setVisible(v.retroceder);
    PanelMenu2->setVisible(v.entradas);
    // Beside the schema the help panel ends where the narrow panel does.
    payuda->move(v.ayudaAlLado ? QPoint(AreaEsquema::AnchoPanelMenu - 3 - payuda->width(), posAyuda_.y()) : posAyuda_);
    payuda->setVisible(v.ayuda);
    Esquema->ColocarBotonesNodo(v.nodos);
    Esquema->List_Sel->setVisible(v.ventanaNodo);
    Esquema->BotCerrarV->setVisible(v.cerrarNodo);
    Esquema->botContextual->setVisible(v.enlace);
    Explicacion->setVisible(v.explicacion);
    Explicacion->PanelEx->setVisible(v.cajaExplicacion);
    SituarNombreCentro(v.cuestionario);
}

void TForm2::entrarMenu(MenuEducacion menu)
{
    Ayuda->Parar();
    Explicacion->Cerrar();
    Esquema->CerrarVentanaNodo();
    Estado.EntrarMenu(menu);
    aplicar();
    Esquema->update();
}

void TForm2::EntrarItinerarios() { entrarMenu(MenuEducacion::Itinerarios); }

void TForm2::EntrarCuestionario()
{
    entrarMenu(MenuEducacion::Cuestionarios);
    FormActivate();
}

void TForm2::BotItinerariosClick()
{
    Explicacion->Cerrar();
    SalirModoCuestionario();
    Estado.EntrarEsquema();
    aplicar();
    Esquema->AvanzarEsquema();
}

void TForm2::BotExplicaClick()
{
    SalirModoCuestionario();
    Ayuda->Parar();
    Esquema->CerrarVentanaNodo();
    Estado.EntrarExplicacion();
    aplicar();
    Explicacion->BotExplicaClick();
    Esquema->update();
}

void TForm2::MostrarAyuda(int tema)
{
    Estado.Ayuda = true;
    aplicar();
    payuda->raise();
    Ayuda->MostrarAyuda(tema);
}

void TForm2::RellenarAyuda(int tema) { Ayuda->RellenarAyuda(tema); }

void TForm2::BitAcabarLogseClick()
{
    entrarMenu(Estado.menu);
    VolverDeSeccion();
    hide();
}

void TForm2::FormKeyDown(int tecla)
{
    if (Estado.AnimandoEsquema)
        Esquema->AvanzarEsquema();
    if (tecla == Qt::Key_Escape) {
        Cuestionario->Escape();
        Esquema->Escape();
    }
}

void TForm2::keyPressEvent(QKeyEvent *e)
{
    EjecutarProtegido([this, e] { FormKeyDown(e->key()); });
}

QWidget *TForm2::Menu() { return PanelMenu; }

QWidget *TForm2::PanelAyuda() { return payuda; }

void TForm2::SalirModoCuestionario() { Cuestionario->ModoCuestionario = false; }

void TForm2::OcultarMenu()
{
    Estado.MenuOculto = true;
    aplicar();
}

void TForm2::CuestionarioTerminado()
{
    Estado.TerminarCuestionario();
    aplicar();
    // The help of the menu, not that of the results just left.
    MostrarAyuda(1);
}

bool TForm2::ImprimirListaTexto(const std::vector<std::string> &lineas)
{
    if (!ConfirmarImpresion(this))
        return false;
    std::vector<std::string> cortadas;
    for (const std::string &l : lineas)
        cortadas.push_back(l.substr(0, std::min(l.size(), size_t(60))));
    ImprimirLineasTexto(ImpresoraActual(), cortadas, 0, true);
    return true;
}

void TForm2::closeEvent(QCloseEvent *e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

bool TForm2::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && Estado.AnimandoEsquema && o->isWidgetType() &&
        static_cast<QWidget *>(o)->window() == this) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        EjecutarProtegido([this, tecla] { FormKeyDown(tecla); });
        return true;
    }
    if (e->type() == QEvent::Enter && (o == botCuestio || o == BotItinerarios || o == BitAcabarLogse)) {
        Estado.Entradas = o == botCuestio;
        aplicar();
    }
    if (o == degradeIti && e->type() == QEvent::MouseMove)
        Cuestionario->LabelAviso->hide();
    return QWidget::eventFilter(o, e);
}
