#include "shell/controles.h"
#include "core/mensajes.h"
#include "info/area_fp.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/textos.h"
#include "info/estado_info.h"
#include "info/marco_comun.h"
#include "info/marco_info.h"
#include "info/ventana_info.h"
#include "shell/impresion.h"
#include "core/informe.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"
#include "shell/valores_inicio.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

QFrame *Panel(QWidget *padre, const char *nombre, QRect r)
{
    auto *p = Colocar<QFrame>(padre, nombre, r);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

DisposicionLugares DisposicionMapa()
{
    DisposicionLugares d;
    d.reja = {445, 200, 480, 400};
    d.imp = {335, 150, 193, 460};
    return d;
}

std::string Cortar(std::string s, size_t n)
{
    s.resize(std::min(s.size(), n));
    return s;
}

} // namespace

AreaFP::AreaFP(QWidget *superficie, QFrame *panelFP, VentanaInfo *ventana)
    : QObject(superficie), PanelFP(panelFP), ventana(ventana)
{
    PanelFP->setGeometry(80, 220, 330, 190);
    PanelFP->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelFP->setAutoFillBackground(true);
    MenuFP1 = Boton(PanelFP, "MenuFP1", {20, 20, 290, 44});
    MenuFP2 = Boton(PanelFP, "MenuFP2", {20, 74, 290, 44});
    menuFP3 = Boton(PanelFP, "menuFP3", {20, 128, 290, 44});

    PanelFpTit = Panel(superficie, "PanelFpTit", {40, 150, 340, 352});
    QPushButton **menu[7] = {&MenuFpTit1, &MenuFpTit2, &MenuFpTit3, &MenuFpTit4, &MenuFPTitTodo, &MenuFpTit5, &MenuFpTit6};
    const char *nombres[7] = {"MenuFpTit1", "MenuFpTit2", "MenuFpTit3", "MenuFpTit4", "MenuFPTitTodo", "MenuFpTit5", "MenuFpTit6"};
    for (int i = 0; i < 7; ++i)
        *menu[i] = Boton(PanelFpTit, nombres[i], {12, 10 + 48 * i, 316, 40});
    PanelEstadistica = Panel(superficie, "PanelEstadistica",
                             {PanelFpTit->x() + PanelFpTit->width() - 8, PanelFpTit->y() + PanelFpTit->height() / 2, 400, 150});
    // Wide enough for the longest of the three questions on one line.
    ButtonEstad1 = Boton(PanelEstadistica, "ButtonEstad1", {10, 10, 380, 38});
    ButtonEstad2 = Boton(PanelEstadistica, "ButtonEstad2", {10, 56, 380, 38});
    ButtonEstad3 = Boton(PanelEstadistica, "ButtonEstad3", {10, 102, 380, 38});

    listSelFP = new QListWidget(superficie);
    listSelFP->setObjectName(QStringLiteral("listSelFP"));
    listSelFP->setGeometry(445, 200, 555, 480);
    listSelFP->setItemDelegate(new DibujoListSel(listSelFP));
    listSelFP->setUniformItemSizes(true);
    listSelFP->hide();
    altoListSelFP_ = listSelFP->height();

    BotRetrocederFP = Boton(superficie, "BotRetrocederFP", {40, 700, 160, 34});
    BotRetrocederFP->hide();

    TimerParpadeo = new QTimer(this);
    TimerParpadeo->setObjectName(QStringLiteral("TimerParpadeo"));
    TimerParpadeo->setInterval(200);

    // The family list stands under the heading of the result area.
    DisposicionFamilias df;
    df.lista = {450, 200, 454, 334};
    // The titles and jobs lists from the left frame up to the families: titles are up to 60 characters.
    df.izquierdaTitulos = 26;
    df.anchoTitulos = 420;
    Familias = new NavegadorFamilias(TipoEstudio::GradoSuperior, *this, superficie, df);
    Lugares = new NavegadorLugares(TipoEstudio::GradoSuperior, *this, superficie, DisposicionMapa());
    // The separator rows' blank phones are no text to elide.
    Lugares->reja->setTextElideMode(Qt::ElideNone);

    connect(MenuFP1, &QPushButton::clicked, this, Protegido(this, &AreaFP::menuFP1Click));
    connect(MenuFP2, &QPushButton::clicked, this, Protegido(this, &AreaFP::menuFP2Click));
    connect(menuFP3, &QPushButton::clicked, this, Protegido(this, &AreaFP::menuFP3Click));
    connect(MenuFpTit1, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTit1Click));
    connect(MenuFpTit2, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTit2Click));
    connect(MenuFpTit3, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTit3Click));
    connect(MenuFpTit4, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTit4Click));
    connect(MenuFPTitTodo, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTitTodoClick));
    connect(MenuFpTit5, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTit5Click));
    connect(MenuFpTit6, &QPushButton::clicked, this, Protegido(this, &AreaFP::MenuFPTit6Click));
    connect(ButtonEstad1, &QPushButton::clicked, this, Protegido(this, &AreaFP::ButtonEstad1Click));
    connect(ButtonEstad2, &QPushButton::clicked, this, Protegido(this, &AreaFP::ButtonEstad2Click));
    connect(ButtonEstad3, &QPushButton::clicked, this, Protegido(this, &AreaFP::ButtonEstad3Click));
    connect(TimerParpadeo, &QTimer::timeout, this, Protegido(this, &AreaFP::TimerParpadeoTimer));
    connect(BotRetrocederFP, &QPushButton::clicked, this, Protegido(this, &AreaFP::BotRetrocederFPClick));
}

void AreaFP::PonerTextos()
{
    const Almacen &a = almacen();
    MenuFP1->setText(Texto(316));
    MenuFP2->setText(Texto(317));
    menuFP3->setText(Texto(82));
    BotRetrocederFP->setText(Texto(82));
    const std::vector<QString> t = TextosMenuTitulo();
    QPushButton *menu[7] = {MenuFpTit1, MenuFpTit2, MenuFpTit3, MenuFpTit4, MenuFPTitTodo, MenuFpTit5, MenuFpTit6};
    for (int i = 0; i < 7; ++i)
        menu[i]->setText(t[size_t(i)]);
    ButtonEstad1->setText(Texto(228));
    ButtonEstad2->setText(Texto(231));
    ButtonEstad3->setText(Texto(232));
    const QFont f = Fuente("Times New Roman", 12 + a.AjusteFuente, true);
    for (QPushButton *b : {MenuFP1, MenuFP2, menuFP3, MenuFpTit1, MenuFpTit2, MenuFpTit3, MenuFpTit4, MenuFPTitTodo,
                           MenuFpTit5, MenuFpTit6})
        b->setFont(f);
    for (QPushButton *b : {ButtonEstad1, ButtonEstad2, ButtonEstad3})
        b->setFont(Fuente("Times New Roman", 11 + a.AjusteFuente, true));
    const QString panel = inicio().ColorFondoPanel.name();
    for (QFrame *p : {PanelFP, PanelFpTit, PanelEstadistica})
        p->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(p->objectName(), panel));
    listSelFP->setStyleSheet(QStringLiteral("QListWidget#listSelFP { background: %1; }").arg(panel));
    Familias->PonerTextos();
    Lugares->PonerTextos();
}

void AreaFP::DatosCargados()
{
    const ValoresInicio &v = inicio();
    Lugares->PonerImagenes(inicio().BmpMapa, v.BmpMapaC, v.BmpMapaM);
    if (const EntradasInicio *puertas = secciones().Inicio.get())
        Familias->Iconos = &puertas->ImagenesIconos();
}

void AreaFP::Mostrar(const EstadoPuertaFP &e, bool conTitulo)
{
    const EstadoPuertaFP v = puertaFPVisible(e);
    MostrarSi(PanelFpTit, v.menuTitulo);
    MostrarSi(PanelEstadistica, v.estadistica);
    MostrarSi(listSelFP, v.lista);
    MostrarSi(BotRetrocederFP, v.retroceder);
    // The chosen title's name blinks only while it is chosen.
    if (!conTitulo) {
        TimerParpadeo->stop();
        ContadorParpadeo = 0;
    }
}

void AreaFP::marcar(QPushButton *b)
{
    ventana->Pasar(&EstadoVistaInfo::AbrirEstadistica, false);
    ventana->MarcarBotonVisto(b);
}

void AreaFP::menuFP1Click()
{
    Almacen &a = almacen();
    Lugares->RejaConTitulos = false;
    Familias->OlvidarFilaTitulo();
    RellenarCodigosZona();
    ventana->Pasar(&EstadoVistaInfo::EntrarFamiliasFP);
    Familias->EntrarGrupos();
    listSelFP->clear();
    listSelFP->setFont(Fuente("Comic Sans MS", 10 + a.AjusteFuente));
    listSelFP->setCursor(Qt::PointingHandCursor);
}

void AreaFP::menuFP2Click()
{
    ventana->Pasar(&EstadoVistaInfo::EntrarLugaresFP);
    Lugares->EntrarLugares();
    Lugares->MostrarMapa();
}

void AreaFP::Cerrar()
{
    TimerParpadeo->stop();
    ContadorParpadeo = 0;
    listSelFP->clear();
    Familias->OcultarTodo();
    Lugares->Cerrar();
}

void AreaFP::menuFP3Click() { ventana->VolverAlInicio(); }

void AreaFP::mostrarLineas(const std::vector<std::string> &l, const char *fuente)
{
    Lugares->OcultarCentros();
    listSelFP->setFont(Fuente(fuente, 10 + almacen().AjusteFuente));
    listSelFP->setCursor(Qt::ArrowCursor);
    listSelFP->clear();
    for (const std::string &s : l)
        listSelFP->addItem(ATexto(s));
}

void AreaFP::anadirImpresion(const std::vector<std::string> &l)
{
    Informe informe;
    for (const std::string &s : l)
        informe.Linea(s);
}

void AreaFP::InfoTituloFP(int tipo, bool imprimir)
{
    if (tipo == 1) {
        ventana->Pasar(&EstadoVistaInfo::EntrarLugaresTitulo);
        Lugares->EntrarTitulo(almacen().TituloFPElegido);
        return;
    }
    if (tipo != 2 && tipo != 3)
        return;
    const std::vector<std::string> l = LineasInfoTituloFP(tipo, almacen().TituloFPElegido);
    if (imprimir) {
        anadirImpresion(l);
        return;
    }
    ventana->Pasar(&EstadoVistaInfo::MostrarListaTitulo, tipo == 2 ? ListaTituloFP::Requisitos : ListaTituloFP::Asignaturas);
    mostrarLineas(l, tipo == 3 ? "Courier New" : "Comic Sans MS");
}

void AreaFP::MenuFPTit1Click()
{
    marcar(MenuFpTit1);
    listSelFP->clear();
    InfoTituloFP(1, false);
}

void AreaFP::MenuFPTit2Click()
{
    marcar(MenuFpTit2);
    InfoTituloFP(2, false);
}

void AreaFP::MenuFPTit3Click()
{
    marcar(MenuFpTit3);
    InfoTituloFP(3, false);
}

void AreaFP::MenuFPTit4Click()
{
    marcar(MenuFpTit4);
    AbrirAccesoUniversidad(AccesoUniversidad::PasarelaFP);
}

void AreaFP::MenuFPTitTodoClick()
{
    marcar(MenuFPTitTodo);
    ventana->Pasar(&EstadoVistaInfo::AbrirEstadistica, true);
    PanelEstadistica->raise();
}

namespace {
// The view is filled first: when its files cannot be read the window stays unshown.
void MostrarEstadisticas(void (EntradasEstadisticas::*vista)())
{
    const Enlace<EntradasEstadisticas> &e = secciones().Estadisticas;
    if (EntradasEstadisticas *v = e.get())
        (v->*vista)();
    MostrarSeccion(e);
}

void ElegirFamiliaDelTitulo()
{
    Almacen &a = almacen();
    a.FamiliaFPElegida = a.TablaFPS[a.TituloFPElegido].Familia;
}
} // namespace

void AreaFP::ButtonEstad1Click() { MostrarEstadisticas(&EntradasEstadisticas::labelEstad1Click); }

void AreaFP::ButtonEstad2Click()
{
    ElegirFamiliaDelTitulo();
    MostrarEstadisticas(&EntradasEstadisticas::labelEstad3Click);
}

void AreaFP::ButtonEstad3Click()
{
    ElegirFamiliaDelTitulo();
    MostrarEstadisticas(&EntradasEstadisticas::labelEstad4Click);
}

void AreaFP::MenuFPTit5Click()
{
    marcar(MenuFpTit5);
    Lugares->InformeTitulo(almacen().TituloFPElegido);
}

void AreaFP::MenuFPTit6Click()
{
    marcar(MenuFpTit6);
    // The families again, under their prompt, not the heading of the title's
    // last view nor the name of the title left.
    ventana->Pasar(&EstadoVistaInfo::EntrarFamiliasFP);
    ventana->Pasar(&EstadoVistaInfo::ListarFamilias);
    Familias->MostrarTitulos();
}

void AreaFP::TimerParpadeoTimer()
{
    ContadorParpadeo += 1;
    ventana->Pasar(&EstadoVistaInfo::Parpadeo, ContadorParpadeo % 2 == 1);
    if (ContadorParpadeo > 8) {
        TimerParpadeo->stop();
        ContadorParpadeo = 0;
    }
}

void AreaFP::BotRetrocederFPClick() { ventana->Retroceder(); }

AnfitrionLugares::Modo AreaFP::ModoMapa() const
{
    const EstadoVistaInfo &v = ventana->Vista();
    if (v.enLugaresFP())
        return Modo::Lugares;
    // The university and art views' map lists their own.
    return v.conTituloFP() ? Modo::Titulos : Modo::OtraVista;
}

void AreaFP::ClicComunidadOtraVista(int r) { emit comunidadOtraVista(r); }

void AreaFP::LugarPulsado() { ventana->Pasar(&EstadoVistaInfo::LugarPulsado); }

void AreaFP::MostrarEncabezado(const QString &lugar, bool) { ventana->Pasar(&EstadoVistaInfo::Encabezado, lugar); }

void AreaFP::Rollo(int fase) { MostrarPanelRollo(Lugares->reja, fase); }

void AreaFP::AbrirTitulo(int titulo)
{
    Familias->OlvidarFilaTitulo();
    Familias->ElegirTitulo(titulo);
}

bool AreaFP::ConfirmarImpresion() { return ::ConfirmarImpresion(PadreDialogos(ventana)); }

void AreaFP::SeccionesTitulo()
{
    Almacen &a = almacen();
    const int t = a.TituloFPElegido;
    Informe informe;
    // A long title keeps its whole name rather than a cut "(F.P." after it.
    const std::string nombre = QuitaBlancos(a.LineasFP[t].vista());
    const std::string subtitulo = nombre + " (" + a.Textos[47].str() + ")";
    informe.Subtitulo(subtitulo.size() <= size_t(TLineaImpresion::capacidad) ? subtitulo : nombre);
    // The title report keeps bold entries 1 and 2 for these two headings.
    const int descripcion = informe.Linea(Cortar("- " + a.Textos[277].str(), 22));
    informe.NegritaEn(1, descripcion);
    InfoTituloFP(2, true);
    anadirImpresion({""});
    const int requisitos = informe.Linea(Cortar("- " + a.Textos[312].str(), 32));
    informe.NegritaEn(2, requisitos);
    InfoTituloFP(3, true);
    anadirImpresion({""});
}

void AreaFP::MostrarInforme(int n)
{
    Almacen &a = almacen();
    std::vector<std::string> l;
    for (int k = 1; k <= n; ++k)
        l.push_back(a.LineasImpresion[k].str());
    ventana->Pasar(&EstadoVistaInfo::MostrarListaTitulo, ListaTituloFP::Informe);
    mostrarLineas(l, "Courier New");
    listSelFP->resize(listSelFP->width(), altoListSelFP_);
}

void AreaFP::EleccionComunidades(bool abierta)
{
    ventana->Pasar(&EstadoVistaInfo::MostrarListaTitulo, abierta ? ListaTituloFP::Eleccion : ListaTituloFP::Nada);
}

void AreaFP::FamiliasMostradas() { ventana->Pasar(&EstadoVistaInfo::ListarFamilias); }

void AreaFP::GruposMostrados() { ventana->Pasar(&EstadoVistaInfo::ListarGrupos); }

void AreaFP::TituloElegido(int titulo)
{
    const Almacen &a = almacen();
    const QString nombre =
        titulo >= 1 && titulo <= a.NumLineasFP ? ATexto(QuitaBlancos(a.LineasFP[titulo].vista())) : QString();
    ventana->Pasar(&EstadoVistaInfo::ElegirTituloFP, titulo, nombre);
    ContadorParpadeo = 0;
    TimerParpadeo->start();
    listSelFP->clear();
}
