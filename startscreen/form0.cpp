#include "startscreen/form0.h"

#include "core/almacen.h"
#include "shell/bienvenida.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"
#include "shell/pista.h"
#include "shell/precarga.h"
#include "shell/sonidos.h"
#include "core/textos.h"
#include "shell/ventana.h"
#include "shell/rutinas_ventana.h"
#include "platform/ficheros.h"
#include "platform/modo_pantalla.h"
#include "startscreen/capa_animacion.h"
#include "startscreen/configuracion.h"
#include "startscreen/despacho.h"
#include "startscreen/pantalla_puertas.h"
#include "startscreen/paseo.h"
#include "startscreen/vista_paseo.h"
#include "shell/sonidos.h"
#include "shell/valores_inicio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>

#include <cstring>

QPointer<Tform0> form0;

namespace {

const QString Curso = QStringLiteral("2010-2011");
const QString CR = QStringLiteral("\r");

const char *ficheroBocadillo()
{
    for (const dibujos::Dibujo &d : dibujos::kDibujos)
        if (std::strncmp(d.fichero, "bocadillo", 9) == 0)
            return d.fichero;
    return "";
}

// Probed first, as every picture of the start screen.
bool cargarDibujo(const char *nombre, QImage &img)
{
    if (!PuedeAbrir(nombre))
        return false;
    return LeerImagen(nombre, img);
}

// A picture the program cannot do without: said before the program ends.
void faltaDibujo(const char *nombre)
{
    MostrarMensaje(QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa").arg(QString::fromLatin1(nombre)));
    almacen().Abortar = true;
}

void faltaDibujoTema(char letra, const char *nombre)
{
    MostrarMensaje(QStringLiteral("Faltan los dibujos del tema %1 (%2): el programa trae los del tema M. "
                                  "Elija el tema M en rumbora10_11.ini o al iniciar el programa.")
                       .arg(QString(QLatin1Char(letra)), QString::fromLatin1(nombre)));
    almacen().Abortar = true;
}

QString lineas(std::initializer_list<QString> l)
{
    QStringList r(l);
    return r.join(CR);
}

// Labels show a carriage return as a line break.
void textoEtiqueta(QLabel *l, const QString &t)
{
    QString s = t;
    s.replace(CR, QStringLiteral("\n"));
    l->setText(s);
}

} // namespace

Tform0::Tform0(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "form0", QSize(1024, 768), Borde::Ninguno);
    secciones().Inicio.Poner(this, this);
    setWindowTitle(QStringLiteral("Rumboración Escolar"));

    Pantalla = new PantallaPuertas(this);
    PantallaPuertas &p = *Pantalla;
    mosaico = p.mosaico;
    ImageTodo = p.ImageTodo;
    LabelCarreras = p.LabelCarreras;
    LabelCat = p.LabelCat;
    LabelFpS = p.LabelFpS;
    LabelIti = p.LabelIti;
    LabelFPM = p.LabelFPM;
    LabelFPip = p.LabelFPip;
    LabelProfe = p.LabelProfe;
    LabelCuesB = p.LabelCuesB;
    LabelCuesE = p.LabelCuesE;
    LabelAsistente = p.LabelAsistente;
    LabelDejar = p.LabelDejar;
    ImageDejar = p.ImageDejar;
    Imagefaraon = p.Imagefaraon;
    LabelCentro = p.LabelCentro;
    LabelCentro2 = p.LabelCentro2;
    LabelAno = p.LabelAno;
    Labelano2 = p.Labelano2;
    Bocadillo1 = p.Bocadillo1;
    LabelBocadillo1 = p.LabelBocadillo1;
    labelBocadillo2 = p.labelBocadillo2;
    Panelcomienzo = p.Panelcomienzo;
    LabelPresentacion = p.LabelPresentacion;

    PanelAyuda = new PanelAyudaInicio(this);
    chica = PanelAyuda->chica;

    BotRetroce = new QPushButton(this);
    BotRetroce->setObjectName(QStringLiteral("BotRetroce"));
    BotRetroce->setGeometry(592, 296, 129, 33);
    BotRetroce->setCursor(Qt::PointingHandCursor);
    BotRetroce->hide();

    Capa = new CapaAnimacion(this, estado_, ImageList1, ImageListPuerta);
    Capa->setGeometry(rect());
    Capa->raise();

    const std::pair<QTimer *, int> timers[] = {
        {&piloto, 200}, {&TimerTexto, 3000}, {&TimerPuerta, 200}, {&TimerZoom, 100}, {&TimerAyuda, 200}};
    for (auto [t, ms] : timers)
        t->setInterval(ms);
    connect(&piloto, &QTimer::timeout, this, Protegido(this, &Tform0::pilotoTimer));
    connect(&TimerTexto, &QTimer::timeout, this, Protegido(this, &Tform0::TimerTextoTimer));
    connect(&TimerPuerta, &QTimer::timeout, this, Protegido(this, &Tform0::TimerPuertaTimer));
    connect(&TimerZoom, &QTimer::timeout, this, Protegido(this, &Tform0::TimerZoomTimer));
    connect(&TimerAyuda, &QTimer::timeout, this, Protegido(this, &Tform0::TimerAyudaTimer));

    void (Tform0::*manejadores[10])() = {&Tform0::LabelCarrerasClick, &Tform0::LabelCatClick,
                                          &Tform0::LabelFpSClick,      &Tform0::LabelItiClick,
                                          &Tform0::LabelFPMClick,      &Tform0::LabelFPipClick,
                                          &Tform0::LabelProfeClick,    &Tform0::LabelCuesBClick,
                                          &Tform0::LabelCuesEClick,    &Tform0::LabelAsistenteClick};
    for (int i = 0; i < 10; ++i) {
        EtiquetaActiva *puerta = p.Puertas[i];
        connect(puerta, &EtiquetaActiva::Pulsado, this, Protegido(this, manejadores[i]));
        connect(puerta, &EtiquetaActiva::Movido, this, Protegido([this, puerta] { resaltar(puerta); }));
    }
    connect(LabelDejar, &EtiquetaActiva::Pulsado, this, Protegido(this, &Tform0::LabelDejarClick));
    connect(ImageDejar, &EtiquetaActiva::Pulsado, this, Protegido(this, &Tform0::LabelDejarClick));
    connect(LabelDejar, &EtiquetaActiva::Movido, this, Protegido([this] { resaltar(LabelDejar); }));
    connect(mosaico, &EtiquetaActiva::Movido, this, Protegido([this] { resaltar(nullptr); }));
    connect(ImageTodo, &EtiquetaActiva::Movido, this, Protegido([this] { resaltar(nullptr); }));
    connect(BotRetroce, &QPushButton::clicked, this, Protegido(this, &Tform0::BotRetroceClick));

    // Whichever way the program ends, the display goes back.
    connect(qApp, &QCoreApplication::aboutToQuit, this, Protegido([] {
        if (almacen().PantallaCambiada)
            RestaurarModoSistema();
    }));
}

Tform0::~Tform0() = default;

void Tform0::FormCreate()
{
    Almacen &a = almacen();
    ValoresInicio &v = inicio();
    a.Abortar = false;
    setGeometry(0, 0, 1024, 768);
    ColorFondo(this, Qt::black);
    mosaico->setGeometry(rect());

    a.CarpetaAplicacion = AWin1252(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // The store already told the user what is missing.
    if (a.FalloCargaInicial) {
        a.Abortar = true;
        Terminar();
        return;
    }

    const OrigenAjustes origen = OrigenDelPrograma(ATexto(a.CarpetaAplicacion));
    const Ajustes ajustes = LeerAjustes(origen.rutaIni);
    const Configuracion c = ResolverConfiguracion(ajustes, origen.parametros);
    a.NombreCentro = ajustes.NombreCentro;
    a.EdicionIdioma = c.EdicionIdioma;
    a.CarpetaIdioma = c.CarpetaIdioma;
    v.LetraTema = c.LetraTema;
    v.WebMaster = ajustes.WebMaster;
    v.WebEmpleo = ajustes.WebEmpleo;

    aplicarPiel();

    const FilaTema &tema = FilaDeTema(v.LetraTema);
    inicio().ColorCartel = tema.cartel;
    inicio().ColorFondoTitulo = tema.fondoTitulo;
    inicio().ColorLetraTitulo = tema.letraTitulo;
    inicio().ColorRotulo = tema.rotuloColor;
    inicio().ColorResalte = tema.resalte;
    a.SinAnimacion = true;

    for (auto [nombre, img] : {std::pair<const char *, QImage *>{"mapa", &inicio().BmpMapa},
                               {"mapac", &v.BmpMapaC},
                               {"mapam", &v.BmpMapaM}}) {
        if (!cargarDibujo(nombre, *img)) {
            MostrarMensaje(QStringLiteral("Faltan ficheros"));
            a.Abortar = true;
        }
    }
    QImage rotulo, imagen;
    for (auto [nombre, img] : {std::pair<const char *, QImage *>{tema.suelo, &inicio().BmpSuelo},
                               {tema.rotulo, &rotulo},
                               {tema.marcoDer, &v.BmpMarcoDer},
                               {tema.marcoIzq, &v.BmpMarcoIzq},
                               {tema.parte, &v.BmpParte},
                               {tema.imagen, &imagen}}) {
        if (a.Abortar || cargarDibujo(nombre, *img))
            continue;
        // Only theme M's pictures are shipped: another letter is a setting to change, not a damaged folder.
        if (tema.letra == 'M')
            faltaDibujo(nombre);
        else
            faltaDibujoTema(tema.letra, nombre);
    }
    if (a.Abortar) {
        Terminar();
        return;
    }
    ImageDejar->setPixmap(MapaTransparente(rotulo));
    Imagefaraon->setPixmap(MapaTransparente(imagen));
    Imagefaraon->resize(imagen.size());
    if (!cargarDibujos()) {
        MostrarMensaje(QStringLiteral("Faltan ficheros"));
        a.Abortar = true;
        Terminar();
        return;
    }

    ActivarPista(LabelCarreras, false);
    ActivarPista(LabelCat, false);

    if (!cargarDibujo("heli.bmp", v.BmpHeli))
        faltaDibujo("heli.bmp");
    v.AltoParte = v.BmpParte.height();
    v.AnchoParte = v.BmpParte.width();

    const std::string textos = NombreEdicion("textos");
    if (!a.Abortar)
        CargarTextos(textos, a.LineasTextos);
    if (a.Abortar) {
        Terminar();
        return;
    }
    AsignarTextos();
    AsignarTextosInicio();
    textoEtiqueta(LabelBocadillo1, lineas({Texto(264), QStringLiteral("Rumbora."),
                                           Texto(175) + QStringLiteral(" ") + Curso + QStringLiteral(".")}));
    textoEtiqueta(labelBocadillo2, lineas({Texto(16), Texto(265), Texto(266), Texto(267)}));
    OfrecerResolucion();
    ImageTodo->setGeometry(rect());

    v.AnimacionActivada = c.AnimacionActivada;
    // The walk-through's graphics layer is Qt's own scene: always there.
    v.VersionDirectX = -1;
    v.VersionDirectX = VersionGraficaPaseo;
    if (!PuedeAbrir(ListaComun) || !PuedeAbrir(tema.listaTema))
        v.AnimacionActivada = false;

    if (ModoAnimado(v.AnimacionActivada, true, v.VersionDirectX))
        prepararPaseo(tema);
    else
        modoEstatico();

    ColorFondo(PanelAyuda, inicio().ColorFondoPanel);
    const QScreen *s = QGuiApplication::primaryScreen();
    a.AjusteFuente = AjusteFuentePorPpp(s ? s->logicalDotsPerInch() : 96);
    PonerPausaPista(30000);
}

void Tform0::modoEstatico()
{
    almacen().SinAnimacion = true;
    SituarVentana(this);
    vista_ = {};
    aplicar();
    mosaico->setGeometry(rect());
    RellenarFondo(mosaico, inicio().BmpParte);
    paseo_.reset();
    piloto.start();
}

void Tform0::prepararPaseo(const FilaTema &tema)
{
    Almacen &a = almacen();
    ValoresInicio &v = inicio();
    try {
        // Clear of the title page's "Entrada" and of the typed name, which
        // run wider than the page's own measure.
        Panelcomienzo->setGeometry(560, 502, 170, 150);
        a.SinAnimacion = false;
        QImage mapaMeso;
        // Without the title page the program ends at the next window.
        if (!cargarDibujo(dibujos::kMapaMeso, mapaMeso))
            faltaDibujo(dibujos::kMapaMeso);
        const QImage fondo = RellenarFondoAnimado(v.BmpParte);
        AccionesPaseo acciones;
        acciones.preguntarSalida = [this] { preguntarSalida(); };
        acciones.abrirCertificados = [this] { LabelDejarClick(); };
        acciones.abrirAyuda = [this] {
            DetenerAnimacion();
            TimerAyuda.start();
        };
        acciones.desplazarPresentacion = [this] { desplazarPresentacion(); };
        acciones.ocultarComienzo = [this] {
            vista_.comienzo = false;
            aplicar();
        };
        acciones.abrirSeccion = [this](int s) { abrirSeccionPaseo(s); };
        acciones.sinPaseo = [this] { modoEstatico(); };
        paseo_ = std::make_unique<PaseoInicio>(Pantalla, BuscarFichero(ListaComun), BuscarFichero(tema.listaTema),
                                               std::move(acciones));
        if (v.LetraTema == 'M')
            paseo_->EmpezarIntro();
        paseo_->MapaMeso = mapaMeso;
        paseo_->FondoAnimado = fondo;
        ImageTodo->setPixmap(QPixmap::fromImage(fondo));
        ImageTodo->setGeometry(rect());
        vista_ = {VistaInicio::Fondo::Paseo, true};
        aplicar();

        const RitmoAnimacion r = RitmoPorMHz(MedirMHz());
        v.FactorVelocidad = r.FactorVelocidad;
        v.CuentaMovimiento = r.CuentaMovimiento;
        v.DivisorTexto = r.DivisorTexto;
        BuclePaseo &b = paseo_->Bucle;
        b.FactorVelocidad = r.FactorVelocidad;
        b.CuentaMovimiento = r.CuentaMovimiento;
        b.DivisorTexto = r.DivisorTexto;
        b.NombreCentro = ATexto(a.NombreCentro).trimmed();
        b.ColorRotulo = v.ColorRotulo;
        b.ColorCartel = v.ColorCartel;
        const QScreen *s = QGuiApplication::primaryScreen();
        b.AjusteFuente = AjusteFuentePorPpp(s ? s->logicalDotsPerInch() : 96);

        // The picture behind the walk-through covers the door screen's controls.
        ImageTodo->raise();
        paseo_->Vista->setGeometry(rect());
        paseo_->Vista->raise();
        Panelcomienzo->raise();
        Capa->raise();
    } catch (const std::exception &) {
        paseo_.reset();
        MostrarMensaje(QStringLiteral("No funcionará la animación."));
        modoEstatico();
    }
}

void Tform0::desplazarPresentacion()
{
    QLabel *l = LabelPresentacion;
    l->move(l->x(), l->y() - 2);
    if (l->y() < -(l->height() - 10))
        l->move(l->x(), Panelcomienzo->height());
}

void Tform0::preguntarSalida() { close(); }

void Tform0::abrirSeccionPaseo(int seccion)
{
    switch (seccion) {
    case 1: LabelCarrerasClick(); break;
    case 2: LabelCatClick(); break;
    case 3: LabelFpSClick(); break;
    case 4: LabelItiClick(); break;
    case 5: LabelFPMClick(); break;
    case 6: LabelFPipClick(); break;
    case 7: LabelProfeClick(); break;
    case 8: LabelCuesBClick(); break;
    case 9: LabelCuesEClick(); break;
    default: break;
    }
}

bool Tform0::cargarDibujos()
{
    QImage bocadillo;
    const bool bien = ImageList1.Cargar(dibujos::kFotogramasChica) &&
                      ImageListPuerta.Cargar(dibujos::kFotogramasPuerta) &&
                      ImageListIconos.Cargar(dibujos::kIconos) && cargarDibujo(ficheroBocadillo(), bocadillo);
    if (bien)
        Bocadillo1->setPixmap(QPixmap::fromImage(bocadillo));
    return bien;
}

void Tform0::aplicarPiel()
{
    const QString ruta = BuscarFichero("mdc_winter.ssk");
    QFile piel(ruta);
    if (ruta.isEmpty() || !piel.open(QIODevice::ReadOnly))
        return;
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    qApp->setStyleSheet(QString::fromUtf8(piel.readAll()));
}

void Tform0::AsignarTextosInicio()
{
    Almacen &a = almacen();
    const QString sp = QStringLiteral(" ");
    auto poner = [](QLabel *l, const QString &texto, const QString &pista) {
        textoEtiqueta(l, texto);
        QString p = pista;
        p.replace(CR, QStringLiteral("\n"));
        PonerPista(l, p);
    };
    textoEtiqueta(LabelAsistente, Texto(6));
    poner(LabelCarreras, Texto(84), lineas({Texto(306), Texto(551), Texto(300)}));
    poner(LabelCat, Texto(103), Texto(224));
    poner(LabelIti, Texto(21), lineas({Texto(179), Texto(180)}));
    poner(LabelFPM, Texto(512),
          lineas({Texto(113), Texto(154), Texto(155), Texto(156), Texto(157), Texto(158), Texto(159)}));
    poner(LabelFpS, Texto(513), lineas({Texto(318), Texto(316), Texto(317)}));
    poner(LabelCuesB, lineas({Texto(8), Texto(9), Texto(10), Texto(11)}), lineas({Texto(305), Texto(301), Texto(302)}));
    poner(LabelCuesE, lineas({Texto(8), Texto(9), Texto(10), Texto(12)}),
          lineas({Texto(305), Texto(509) + sp + Texto(510)}));
    poner(LabelProfe, Texto(622) + sp + Texto(623), Texto(641));
    poner(LabelFPip, lineas({Texto(514), Texto(172), QString()}), lineas({Texto(172), Texto(584)}));
    poner(LabelDejar, lineas({Texto(587), Texto(588)}), Texto(580));
    ColorLetra(LabelDejar, inicio().ColorRotulo);
    PonerPista(ImageDejar, Texto(580));
    textoEtiqueta(LabelPresentacion,
                  lineas({Texto(14), Texto(15), Texto(183), Texto(184), QString(), Texto(7)}));
    ColocarNombreCentro(LabelCentro, LabelCentro2, ATexto(a.NombreCentro).trimmed());
    LabelAno->setText(Curso);
    Labelano2->setText(Curso);
    for (QLabel *l : {LabelAno, Labelano2})
        l->adjustSize();
    ColorLetra(LabelCentro, Qt::black);
    ColorLetra(LabelAno, Qt::black);
    ColorLetra(LabelCentro2, inicio().ColorRotulo);
    ColorLetra(Labelano2, inicio().ColorRotulo);
    // The front labels over the shadows.
    LabelCentro2->raise();
    Labelano2->raise();
    for (EtiquetaActiva *puerta : Pantalla->Puertas)
        ColorLetra(puerta, Qt::white);
    Panelcomienzo->move(530, 502);
}

int Tform0::BitsPantalla()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 0;
}

void Tform0::RestaurarModoSistema() { Modos().restaurarSistema(); }

void Tform0::OfrecerResolucion()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    OfrecerResolucion(s ? s->geometry().size() : QSize(), BitsPantalla());
}

void Tform0::OfrecerResolucion(QSize pantalla, int bits)
{
    Almacen &a = almacen();
    if (!HayQueOfrecerPantalla(pantalla.width(), pantalla.height(), bits))
        return;
    QApplication::beep();
    const bool si = Preguntar(TipoPregunta::Caja, Texto(253) + QStringLiteral(" ") + Texto(254));
    a.PantallaCambiada = false;
    ModoPantalla modo;
    if (!si || !BuscarModoPantalla(1024, 768, 16, modo))
        return;
    a.PantallaCambiada = true;
    a.AnchoOriginal = pantalla.width();
    a.AltoOriginal = pantalla.height();
    a.BitsOriginal = bits;
    Modos().cambiar({1024, 768, BitsDelCambio(bits)}, false);
}

// ---- Doors

EtiquetaActiva *Tform0::puertaDe(Seccion seccion) const
{
    for (int i = 0; i < 10; ++i)
        if (::Puertas[i].seccion == seccion)
            return Pantalla->Puertas[i];
    return nullptr;
}

void Tform0::LabelCarrerasClick()
{
    ActivarPista(LabelCarreras, true);
    ActivarPista(LabelCat, true);
    abrirPuerta(Seccion::Universidades, LabelCarreras);
}
void Tform0::LabelCatClick()
{
    ActivarPista(LabelCarreras, true);
    ActivarPista(LabelCat, true);
    abrirPuerta(Seccion::Catalogo, LabelCat);
}
void Tform0::LabelFpSClick() { abrirPuerta(Seccion::FPSuperior, LabelFpS); }
void Tform0::LabelItiClick() { abrirPuerta(Seccion::Itinerarios, LabelIti); }
void Tform0::LabelFPMClick() { abrirPuerta(Seccion::FPMedio, LabelFPM); }
void Tform0::LabelFPipClick() { abrirPuerta(Seccion::Pcpi, LabelFPip); }
void Tform0::LabelProfeClick() { abrirPuerta(Seccion::Profesiones, LabelProfe); }
void Tform0::LabelCuesBClick() { abrirPuerta(Seccion::CuestionariosInfo, LabelCuesB); }
void Tform0::LabelCuesEClick() { abrirPuerta(Seccion::CuestionarioEstudios, LabelCuesE); }
void Tform0::LabelAsistenteClick() { abrirPuerta(Seccion::Asistente, LabelAsistente); }

void Tform0::abrirPuerta(Seccion seccion, EtiquetaActiva *puerta)
{
    Almacen &a = almacen();
    // A second door while one opens is ignored.
    if (!estado_.Abrir(seccion, puerta->x(), !a.SinAnimacion))
        return;
    inicio().SeccionElegida = int(seccion);
    piloto.stop();
    if (!a.SinAnimacion) {
        // The walk-through waits behind the section until it comes back.
        if (paseo_)
            paseo_->DXTimer.stop();
        TimerZoom.start();
        return;
    }
    resaltar(nullptr);
    TimerTexto.stop();
    vista_.bocadillo = VistaInicio::Bocadillo::Oculto;
    aplicar();
    ActivarPista(puerta, false);
    TimerPuerta.start();
}

void Tform0::pilotoTimer()
{
    const EstadoPuertas::Efecto e = estado_.PasoPiloto();
    Capa->update();
    if (!e.pilotoTermina)
        return;
    piloto.stop();
    TimerTexto.start();
    ActivarPista(LabelCarreras, true);
    ActivarPista(LabelCat, true);
    vista_.bocadillo = VistaInicio::Bocadillo::Saludo;
    aplicar();
    Capa->raise();
}

void Tform0::TimerTextoTimer()
{
    vista_.bocadillo = VistaInicio::Bocadillo::Consejo;
    aplicar();
    TimerTexto.stop();
}

void Tform0::TimerPuertaTimer()
{
    const EstadoPuertas::Efecto e = estado_.PasoPuerta();
    piloto.stop();
    Capa->update();
    if (e.puertaTermina) {
        TimerPuerta.stop();
        TimerZoom.start();
    }
}

void Tform0::TimerZoomTimer()
{
    const EstadoPuertas::Efecto e = estado_.PasoZoom(inicio().AnchoParte, inicio().AltoParte);
    Capa->update();
    if (!e.despachar)
        return;
    TimerZoom.stop();
    const Seccion seccion = estado_.seccion();
    // The assistant's door has no hint text, so it never shows one.
    if (EtiquetaActiva *puerta = puertaDe(seccion))
        ActivarPista(puerta, true);
    Despachar(seccion);
}

void Tform0::aplicar()
{
    const VistaInicio::Visibles v = vista_.visibles();
    ImageTodo->setVisible(v.paseo);
    mosaico->setVisible(v.mosaico);
    Panelcomienzo->setVisible(v.comienzo);
    PanelAyuda->setVisible(v.ayuda);
    BotRetroce->setText(Texto(v.textoRetroceso));
    BotRetroce->setVisible(v.retroceso);
    Bocadillo1->setVisible(v.bocadillo);
    LabelBocadillo1->setVisible(v.saludo);
    labelBocadillo2->setVisible(v.consejo);
}

void Tform0::resaltar(EtiquetaActiva *bajoRaton)
{
    resaltada_ = bajoRaton;
    aplicarColores();
}

void Tform0::aplicarColores()
{
    const ValoresInicio &v = inicio();
    ColorLetra(LabelDejar, resaltada_ == LabelDejar ? v.ColorResalte : v.ColorRotulo);
    for (EtiquetaActiva *puerta : Pantalla->Puertas)
        ColorFondo(puerta, resaltada_ == puerta ? v.ColorResalte : v.ColorPuertaNormal);
}

void Tform0::LabelDejarClick()
{
    DetenerAnimacion();
    PasoAyuda = 0;
    AbrirCertificados();
}

void Tform0::DetenerAnimacion()
{
    if (paseo_)
        paseo_->Detener();
    QApplication::restoreOverrideCursor();
}

void Tform0::BotRetroceClick()
{
    if (almacen().SinAnimacion) {
        close();
        return;
    }
    TimerAyuda.stop();
    PasoAyuda = 0;
    vista_.ayuda = false;
    aplicar();
    if (paseo_)
        paseo_->Inicializar();
}

void Tform0::TimerAyudaTimer()
{
    if (!vista_.ayuda) {
        vista_.ayuda = true;
        aplicar();
    }
    const int paso = PasoAyuda;
    PasoAyuda = paso + 1;
    if (paso + 1 >= 9) {
        TimerAyuda.stop();
        PasoAyuda = 0;
        return;
    }
    const std::pair<int, int> lineasAyuda[] = {{0, 14}, {1, 15}, {3, 16}, {5, 17}, {7, 18}};
    for (int k = 0; k < 5; ++k)
        if (lineasAyuda[k].first == paso) {
            QLabel *l = PanelAyuda->LabelAyu[k];
            l->setText(Texto(lineasAyuda[k].second));
            // A line wider than the panel gives up a pixel or two of its size.
            QFont f = FuentePixeles("Times New Roman", 15, true);
            while (f.pixelSize() > 11 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width())
                f.setPixelSize(f.pixelSize() - 1);
            l->setFont(f);
        }
    const int espera = SonarTecla(true);
    if (TimerAyuda.isActive())
        TimerAyuda.setInterval(std::max(200, espera));
    ImageList1.GetBitmap(paso, inicio().BmpFotograma);
    MostrarFotograma(chica);
}

// ---- Showing, keys and the exit

void Tform0::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    formShow();
}

void Tform0::formShow()
{
    if (Bienvenida && Bienvenida->isVisible())
        Bienvenida->close();
    // Back from a section: nothing stays lit by a mouse that left long ago.
    resaltar(nullptr);
    // The walk-through resumes where it was.
    if (paseo_ && !almacen().SinAnimacion && !vista_.ayuda && !paseo_->Activo())
        paseo_->Inicializar();
    // Closing from inside a show would cut the show short: it waits a turn.
    if (almacen().Abortar && !cierrePendiente_ && !saliendo_) {
        cierrePendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            cierrePendiente_ = false;
            close();
        });
    }
}

void Tform0::MostrarInicio()
{
    if (!DesdeAsistente())
        setEnabled(true);
    show();
    raise();
    activateWindow();
    formShow();
}

void Tform0::Terminar()
{
    saliendo_ = true;
    QCoreApplication::exit(0);
}

bool Tform0::FormCloseQuery()
{
    if (saliendo_)
        return true;
    if (preguntandoSalida_)
        return false;
    preguntandoSalida_ = true;
    const bool si = Preguntar(TipoPregunta::Caja, Texto(49));
    preguntandoSalida_ = false;
    if (!si)
        return false;
    qApp->setStyleSheet(QString());
    DetenerAnimacion();
    Almacen &a = almacen();
    if (a.PantallaCambiada) {
        RestaurarModoSistema();
        a.PantallaCambiada = false;
    }
    a.Abortar = true;
    Terminar();
    return true;
}

void Tform0::closeEvent(QCloseEvent *e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void Tform0::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
