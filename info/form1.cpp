#include "info/form1.h"
#include "core/mensajes.h"

#include "shell/controles.h"
#include "shell/valores_inicio.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "shell/impresion.h"
#include "core/textos.h"
#include "shell/ventana.h"
#include "info/area_arbol.h"
#include "info/area_artes.h"
#include "info/area_cuestionario.h"
#include "info/area_detalles.h"
#include "info/area_fp.h"
#include "info/area_universidades.h"
#include "info/carga_info.h"
#include "info/estado_info.h"
#include "info/form7.h"
#include "components/lugares_navegador.h"
#include "info/marco_comun.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

QPointer<TForm1> Form1;

void AbrirAccesoUniversidad(AccesoUniversidad panel)
{
    const Enlace<EntradasAccesoUniversidad> &acceso = secciones().AccesoUniversidad;
    MostrarSeccion(acceso);
    if (EntradasAccesoUniversidad *e = acceso.get()) {
        switch (panel) {
        case AccesoUniversidad::Selectividad:
            e->MostrarSelectividad();
            break;
        case AccesoUniversidad::Ponderacion:
            e->MostrarPonderacion();
            break;
        case AccesoUniversidad::PasarelaFP:
            e->MostrarPasarelaFP();
            break;
        }
    }
}

const std::map<int, TemaAyuda> &TemasAyudaInfo()
{
    static const std::map<int, TemaAyuda> temas = {
        {3, {0, 349, 350, 351, 352, 353, 354, 0}},
        {4, {355, 357, 358, 359, 360, 361, 362, 363}},
        {5, {356, 357, 358, 359, 360, 361, 362, 363}},
        {6, {364, 365, 366, 367, 368, 369, 370, 371}},
        {8, {378, 379, 380, 381, 382, 383, 384, 0}},
        {17, {0, 410, 411, 412, 413, 0, 0, 0}},
        {18, {0, 0, 415, 416, 417, 0, 0, 0}},
        {19, {22, 23, 24, 25, 26, 27, 28, 0}},
    };
    return temas;
}

TForm1::TForm1(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form1", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Info.Poner(this, this);
}

void TForm1::ConstruirVentana()
{
    setFont(Pixeles("Times New Roman", 15, true));

    const MarcoVentana marco = ConstruirMarco(this, "Panelinicio", "degradeini", this);
    Panelinicio = marco.superficie;
    degradeini = marco.fondo;
    TilIzq = marco.izq;
    TilDer = marco.der;
    LabelAno = Colocar<QLabel>(Panelinicio, "LabelAno", {860, 6, 140, 44});
    LabelAno->setAlignment(Qt::AlignCenter);
    SombraOscura(LabelAno);
    // Across the top, clear of the menus and panels that open in the middle.
    LabelAno2 = Colocar<QLabel>(Panelinicio, "LabelAno2", {262, 6, 594, 44});
    LabelAno2->setAlignment(Qt::AlignCenter);
    LabelAno2->setFont(Pixeles("Comic Sans MS", 27, true));
    SombraOscura(LabelAno2);

    PanelFP = new QFrame(Panelinicio);
    PanelFP->setObjectName(QStringLiteral("PanelFP"));
    PanelFP->hide();
    LabelFP2 = Colocar<QLabel>(Panelinicio, "LabelFP2", {57, 6, 200, 44});
    LabelFP1 = Colocar<QLabel>(Panelinicio, "LabelFP1", {60, 10, 200, 44});
    // The FP heading and its shadow, drawn as the grado medio window draws its own.
    for (QLabel *l : {LabelFP2, LabelFP1})
        l->setFont(Pixeles("Comic Sans MS", 40, true));
    LabelFP1->hide();
    LabelFP2->hide();

    Marco = new MarcoComun(Panelinicio);
    ListSel = Marco->ListSel;
    Detalles = new AreaDetallesGrado(Marco, this);
    Universidades = new AreaUniversidades(Panelinicio, Marco, this);
    Arbol = new AreaArbolGrados(Panelinicio, Marco, this);
    Detalles->GradoSeleccionado = [this](int32_t &d) { return Arbol->GradoSeleccionado(d); };
    // "Todos los grados" of the university menu opens the degrees tree.
    connect(Universidades->menunuevo1, &QPushButton::clicked, Arbol, Protegido(Arbol, &AreaArbolGrados::menunuevo1Click));
    FP = new AreaFP(Panelinicio, PanelFP, this);
    // The FP area's place-map browser also serves the university and art views.
    Universidades->Mapa = FP->Lugares;
    connect(FP, &AreaFP::comunidadOtraVista, Universidades, Protegido([this](int r) { Universidades->ClicComunidad(r); }));
    const QFrame *menu = Universidades->PanelMenu;
    Artes = new AreaArtes(Panelinicio, Marco, FP->Lugares,
                          QPoint(menu->x() + menu->width(), menu->y() + Universidades->Menui4->y() - 30), this);
    // The degree panel's print button prints the art kind's description in the art views.
    connect(Detalles->BotImprimirN, &QPushButton::clicked, Artes, Protegido(Artes, &AreaArtes::BotImprimirNClick));
    Cuestionario = new AreaCuestionario(Panelinicio, this);

    payuda = new QFrame(Panelinicio);
    payuda->setObjectName(QStringLiteral("payuda"));
    // Wide enough for the longest help line beside the girl.
    payuda->setGeometry(40, 408, 321, 225);
    payuda->setAutoFillBackground(true);
    payuda->hide();
    const int ys[8] = {16, 39, 62, 85, 108, 130, 153, 176};
    for (int k = 0; k < 8; ++k)
        LabelAyu[k] = Colocar<QLabel>(payuda, QStringLiteral("LabelAyu%1").arg(k + 1).toLatin1().constData(),
                                      {92, ys[k], 227, 22});
    chica = Colocar<QLabel>(payuda, "chica", {0, 80, 72, 136});
    // The help panel shows from the frame's state, not from the typewriter.
    Ayuda = new AyudaTecleada(nullptr, QVector<QLabel *>(LabelAyu, LabelAyu + 8), chica, 35, TemasAyudaInfo(), this);
    TimerAyuda = &Ayuda->Timer();

    // The map's name panel and the Barcelona list are the place-map browser's.
    PanelMapa = FP->Lugares->PanelMapa;
    listBarcelona = FP->Lugares->listBarcelona;
    // The frame's generic back button is the window's.
    connect(Marco->BotRetroceder, &QPushButton::clicked, this, Protegido(this, &TForm1::Retroceder));
    PonerDatosEnVentana();
}

void TForm1::FormCreate()
{
    CargarDatos();
    Construir();
}

void TForm1::CargarDatos()
{
    Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    e.ContadorFamilias = 0;
    e.TestCualidadesHecho = e.TestGustosHecho = false;
    SituarVentana(this);
    setWindowTitle(TituloPrograma());
    for (int b = 1; b <= 5; ++b)
        a.NombresRama[b] = a.Textos[514 + b].vista();

    CargarTextosVentana();
    // The start-up stops after this window when the data are incomplete.
    if (a.Abortar)
        return;
    CompletarTablasVentana();
    CargarLugaresYRegistros();
    RecodificarCentros();
}

void TForm1::PonerDatosEnVentana()
{
    VestirMarco(this, {Panelinicio, degradeini, TilIzq, TilDer});
    Panelinicio->setGeometry(rect());
    Panelinicio->show();
    degradeini->setGeometry(Panelinicio->rect());
    degradeini->lower();

    Marco->PonerTextos();
    Universidades->PonerTextos();
    Detalles->PonerTextos();
    LabelFP1->setText(Texto(513));
    LabelFP2->setText(Texto(513));
    ponerColores();
    Arbol->PonerTextos();
    FP->PonerTextos();
    Artes->PonerTextos();
    Cuestionario->PonerTextos();

    FP->DatosCargados();
    PonerCursoYCentro(LabelAno, LabelAno2);
    qApp->installEventFilter(this);
    AplicarVista();
}

void TForm1::ponerColores()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, inicio().ColorFondoLista);
    setPalette(pal);
    QPalette fondo = degradeini->palette();
    fondo.setColor(QPalette::Window, inicio().ColorFondoLista);
    degradeini->setPalette(fondo);
    const QString rotulo = inicio().ColorRotulo.isValid() ? inicio().ColorRotulo.name() : QStringLiteral("#800000");
    LabelAno->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
    LabelAno2->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
    payuda->setStyleSheet(QStringLiteral("QFrame#payuda { background: %1; }").arg(inicio().ColorFondoPanel.name()));
    LabelFP2->setStyleSheet(QStringLiteral("color: white;"));
}

void TForm1::PanelinicioMouseMove() { PanelMapa->hide(); }

void TForm1::MostrarPista(const QString &pista) { PanelMapa->setText(pista); }

void TForm1::MarcarBotonVisto(QPushButton *boton)
{
    QFont f = boton->font();
    f.setBold(true);
    f.setItalic(true);
    boton->setFont(f);
    boton->setStyleSheet(QStringLiteral("color: purple;"));
}

void TForm1::MostrarAyuda(int tema)
{
    Ayuda->MostrarAyuda(tema);
    Pasar(&EstadoVistaInfo::MostrarAyuda);
}

void TForm1::RellenarAyuda(int tema) { Ayuda->RellenarAyuda(tema); }

void TForm1::TimerAyudaTimer() { Ayuda->TimerAyudaTimer(); }

void TForm1::BotInformacionClick()
{
    CerrarAreas();
    Pasar(&EstadoVistaInfo::EntrarMenuCarreras);
}

void TForm1::botRumboracionClick()
{
    CerrarAreas();
    Pasar(&EstadoVistaInfo::EntrarCuestionario);
    Cuestionario->botRumboracionClick();
}

void TForm1::MostrarFPSuperior()
{
    CerrarAreas();
    Pasar(&EstadoVistaInfo::EntrarMenuFP);
}

QWidget *TForm1::Fondo() { return degradeini; }

void TForm1::SubirAyuda() { payuda->raise(); }

void TForm1::AbrirTodosLosGrados() { Arbol->ButtonTodosClick(); }

void TForm1::AbrirGrado() { Detalles->BotUniClick(); }

void TForm1::ImprimirGrado() { Detalles->BotImprimirNClick(); }

void TForm1::MostrarMapaEstrellas(const std::array<bool, 19> &estrellas)
{
    if (!Form7)
        return;
    Form7->PonerVentana(this);
    Form7->PonerEstrellas(estrellas);
    Form7->show();
    Form7->DibujarMapaLimpio();
    Form7->TimerEstrellas->start();
}

void TForm1::IrAComunidad(int r)
{
    if (r < 1 || r > 19)
        return;
    const int k = estadoInfo().LineaCabeceraRegion[r];
    if (k < 1)
        return;
    // Room below the heading so that it can stand at the top.
    if (ListSel->count() < k + 19)
        for (int i = 0; i < 19; ++i)
            ListSel->addItem(QString());
    ListSel->scrollToItem(ListSel->item(k), QAbstractItemView::PositionAtTop);
}

void TForm1::AplicarVista()
{
    const VisiblesInfo todo = vista_.visibles();
    // What the view has just left goes with it: its lists, its browsers.
    if (vista_.vista() != vistaAplicada_) {
        ListSel->clear();
        ListSel->setCursor(Qt::ForbiddenCursor);
        Marco->ListComunidad->clear();
        Marco->RichEdit1->clear();
        FP->listSelFP->clear();
    }
    if (aplicado_.lugares && !todo.lugares)
        FP->Lugares->Cerrar();
    if (aplicado_.familias && !todo.familias)
        FP->Familias->OcultarTodo();
    if (aplicado_.marco.ayuda && !todo.marco.ayuda)
        Ayuda->Parar();
    if (aplicado_.cuestionario && !todo.cuestionario)
        Cuestionario->Cerrar();
    // The stars go with the degree's places.
    if (vista_.vista() != VistaInfo::Arbol || vista_.parteGrado() != ParteGrado::Lugares)
        OcultarMapaEstrellas();
    aplicado_ = todo;
    vistaAplicada_ = vista_.vista();

    Arbol->Mostrar(todo.arbol, todo.explicacion);
    FP->Mostrar(todo.fp, vista_.conTituloFP());
    const VisiblesMarco v = marcoVisible(todo.marco);
    Marco->Aplicar(v);
    // The university menu opens with its curtain.
    if (v.menu && Universidades->PanelMenu->isHidden())
        MostrarPanelCirculo(Universidades->PanelMenu);
    MostrarSi(Universidades->PanelMenu, v.menu);
    if (!v.menu)
        Artes->OcultarSubmenu();
    MostrarSi(payuda, v.ayuda);
    MostrarSi(PanelFP, v.menuFP);
    MostrarSi(LabelFP1, v.rotuloFP);
    MostrarSi(LabelFP2, v.rotuloFP);
    for (QPushButton *b : {Detalles->BotUni, Detalles->BotReq, Detalles->BotSal, Detalles->BotFPGrados,
                           Detalles->BotPonde, Detalles->BotCorte})
        MostrarSi(b, v.botonesGrado);
    MostrarSi(Detalles->BotImprimirN, v.imprimirGrado);
    MostrarSi(Universidades->BotIntUni, v.universidad);
    MostrarSi(Universidades->LabelMaster, v.master);
    MostrarSi(Universidades->LabelMaster2, v.master);
    for (QPushButton *b : {Artes->BotArtesTit, Artes->BotArtesEsp, Artes->BotArtesLug})
        MostrarSi(b, v.botonesArte);
}

void TForm1::Retroceder()
{
    NavegadorLugares *lugares = FP->Lugares;
    // The place browser goes back through its own levels first.
    if (vista_.vista() == VistaInfo::LugaresFP && lugares->RetrocederLugares()) {
        Pasar(&EstadoVistaInfo::VolverEnLugares);
        return;
    }
    if (vista_.atras() == VistaInfo::Fuera) {
        VolverAlInicio();
        return;
    }
    vista_.Retroceder();
    AplicarVista();
    if (vista_.vista() == VistaInfo::MapaUniversidades)
        lugares->MostrarMapa();
}

void TForm1::VolverAlInicio()
{
    CerrarAreas();
    VolverDeSeccion();
    hide();
}

void TForm1::CerrarAreas()
{
    Ayuda->Parar();
    OcultarMapaEstrellas();

    vista_.Salir();
    AplicarVista();
    Universidades->Cerrar();
    Detalles->Cerrar();
    Artes->Cerrar();
    // The questionnaire's answers stay; only its panel goes.
    Cuestionario->Cerrar();
    FP->Cerrar();
}

void TForm1::closeEvent(QCloseEvent *e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

bool TForm1::eventFilter(QObject *o, QEvent *e)
{
    if ((o == Panelinicio || o == degradeini) && e->type() == QEvent::MouseMove)
        PanelinicioMouseMove();
    // The art kinds' submenu opens over the university menu's art button and
    // closes when the pointer leaves the menus.
    if (Universidades && Artes && o == Universidades->Menui4 &&
        (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove))
        Artes->Menui4MouseMove();
    if (Artes && o == degradeini && e->type() == QEvent::MouseMove)
        Artes->OcultarSubmenu();
    // Every hint of the program is mirrored in the map's name panel.
    if (e->type() == QEvent::Enter && o->isWidgetType())
        MostrarPista(static_cast<QWidget *>(o)->toolTip());
    return QWidget::eventFilter(o, e);
}
