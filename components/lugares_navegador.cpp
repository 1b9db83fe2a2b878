#include "components/lugares_navegador.h"
#include "shell/secciones.h"
#include "shell/controles.h"
#include "core/mensajes.h"
#include "shell/valores_inicio.h"

#include "core/cadenas.h"
#include "core/informe.h"
#include "shell/ventana.h"
#include "core/textos.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <tuple>

namespace {

QString Q(std::string_view s) { return ATexto(s); }

// "Madrid" and the names of the area, so that the heading says which
// part of the map was clicked.
QString NombreAreaMadrid(int area)
{
    const std::string zonas = area >= 1 && area <= 28 ? TextoAreaMadrid(area) : std::string();
    return zonas.empty() ? QStringLiteral("Madrid") : QStringLiteral("Madrid: ") + Q(zonas);
}

std::string Cortar(std::string s, size_t n)
{
    if (s.size() > n)
        s.resize(n);
    return s;
}

QListWidget *NuevaLista(QWidget *padre, const char *nombre, const QRect &r)
{
    auto *l = Colocar<QListWidget>(padre, nombre, r);
    l->hide();
    return l;
}

} // namespace

void ImagenMapa::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    emit movido(p.x(), p.y());
    // Kept here: passed on, the move reaches the window, which hides the
    // name just shown.
    e->accept();
}

void ImagenMapa::leaveEvent(QEvent *e)
{
    emit salido();
    QLabel::leaveEvent(e);
}

// The second press of a double-click: its first click acted already, maybe
// on what brought this map up under the pointer.
void ImagenMapa::mouseDoubleClickEvent(QMouseEvent *e)
{
    doble_ = true;
    e->accept();
}

void ImagenMapa::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && !doble_)
        emit pulsado();
    doble_ = false;
    QLabel::mouseReleaseEvent(e);
}

NavegadorLugares::NavegadorLugares(TipoEstudio tipo, AnfitrionLugares &anfitrion, QWidget *superficie,
                                   const DisposicionLugares &d)
    : QObject(superficie), tipo_(tipo), anfitrion_(anfitrion), superficie_(superficie), d_(d)
{
    const Almacen &a = almacen();
    PanelEstrellas = new QFrame(superficie);
    PanelEstrellas->setObjectName(QStringLiteral("PanelEstrellas"));
    PanelEstrellas->setGeometry(d.mapa);
    auto nuevoMapa = [&](QWidget *padre, const char *nombre, const QRect &r) {
        auto *m = Colocar<ImagenMapa>(padre, nombre, r);
        m->setMouseTracking(true);
        m->setCursor(Qt::PointingHandCursor);
        m->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return m;
    };
    mapa = nuevoMapa(PanelEstrellas, "mapa", QRect(QPoint(0, 0), d.mapa.size()));
    mapac = nuevoMapa(superficie, "mapac", d.mapaZona);
    mapam = nuevoMapa(superficie, "mapam", d.mapaZona);
    connect(mapa, &ImagenMapa::movido, this, Protegido(this, &NavegadorLugares::mapaMouseMove));
    connect(mapac, &ImagenMapa::movido, this, Protegido(this, &NavegadorLugares::mapacMouseMove));
    connect(mapam, &ImagenMapa::movido, this, Protegido(this, &NavegadorLugares::mapamMouseMove));
    // Each map takes its click, then reports the region clicked.
    const std::tuple<ImagenMapa *, void (NavegadorLugares::*)(), MapaRegiones> clics[] = {
        {mapa, &NavegadorLugares::mapaClick, MapaRegiones::Comunidades},
        {mapac, &NavegadorLugares::mapacClick, MapaRegiones::Comarcas},
        {mapam, &NavegadorLugares::mapamClick, MapaRegiones::Madrid}};
    for (const auto &[m, clicMapa, cualMapa] : clics)
        // Copied: clang 14 cannot capture a structured binding.
        connect(m, &ImagenMapa::pulsado, this, Protegido([this, clic = clicMapa, cual = cualMapa] {
                    (this->*clic)();
                    emit regionPulsada(cual, RegionBajoRaton);
                }));
    for (ImagenMapa *m : {mapa, mapac, mapam})
        connect(m, &ImagenMapa::salido, this, Protegido(this, &NavegadorLugares::mapaLeave));

    ListSelLugFP = NuevaLista(superficie, "ListSelLugFP", d.lista);
    ListSelLugFP->setCursor(Qt::PointingHandCursor);
    connect(ListSelLugFP, &QListWidget::itemClicked, this, Protegido([this] { ListSelLugFPClick(); }));
    // The first press of a double-click puts the zones or towns under the pointer.
    SinDobleClic(ListSelLugFP);

    listBarcelona = NuevaLista(superficie, "listBarcelona", d.barcelona);
    for (int i = 42; i <= a.NumLineasComarcas; ++i)
        listBarcelona->addItem(Q(QuitaBlancos(a.NombresComarcas[i])));
    connect(listBarcelona, &QListWidget::itemClicked, this,
            Protegido([this](QListWidgetItem *it) { listBarcelonaClick(listBarcelona->row(it)); }));
    BotCerrar = BotonOculto(superficie, "BotCerrar", QRect(d.barcelona.left(), d.barcelona.bottom() + 6, 90, 25));
    connect(BotCerrar, &QPushButton::clicked, this, Protegido(this, &NavegadorLugares::BotCerrarClick));

    reja = new QTableWidget(superficie);
    reja->setObjectName(QStringLiteral("reja"));
    reja->setGeometry(d.reja);
    reja->setColumnCount(2);
    reja->horizontalHeader()->hide();
    reja->verticalHeader()->hide();
    reja->verticalHeader()->setDefaultSectionSize(18);
    reja->verticalHeader()->setMinimumSectionSize(18);
    reja->setColumnWidth(0, d.anchoColumna0);
    reja->setColumnWidth(1, d.anchoColumna1);
    reja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reja->setSelectionBehavior(QAbstractItemView::SelectRows);
    reja->setSelectionMode(QAbstractItemView::SingleSelection);
    reja->setWordWrap(false);
    reja->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    reja->setMouseTracking(true);
    reja->viewport()->setMouseTracking(true);
    reja->viewport()->installEventFilter(this);
    connect(reja, &QTableWidget::cellDoubleClicked, this, Protegido([this](int fila, int) { rejaDblClick(fila); }));

    PanelMapa = PanelNombreMapa(superficie, a.AnchoPanelMapa);

    BotInternetC = BotonOculto(superficie, "BotInternetC", QRect(d.reja.left() + 15, d.reja.bottom() + 11, 200, 25));
    connect(BotInternetC, &QPushButton::clicked, this, Protegido(this, &NavegadorLugares::BotInternetCClick));
    botTelefono = BotonOculto(superficie, "botTelefono",
                              QRect(BotInternetC->geometry().right() + 11, d.reja.bottom() + 11, 100, 25));
    connect(botTelefono, &QPushButton::clicked, this, Protegido(this, &NavegadorLugares::TelefonoClick));

    PanelImp = new QFrame(superficie);
    PanelImp->setObjectName(QStringLiteral("PanelImp"));
    PanelImp->setGeometry(d.imp);
    PanelImp->setAutoFillBackground(true);
    LabelSelCom1 = new QLabel(PanelImp);
    LabelSelCom1->setObjectName(QStringLiteral("LabelSelCom1"));
    LabelSelCom1->setGeometry(8, 8, d.imp.width() - 16, 60);
    LabelSelCom1->setWordWrap(true);
    ListImp = new QListWidget(PanelImp);
    ListImp->setObjectName(QStringLiteral("ListImp"));
    ListImp->setGeometry(8, 72, d.imp.width() - 16, d.imp.height() - 72 - 110);
    connect(ListImp, &QListWidget::itemClicked, this, Protegido([this](QListWidgetItem *it) { ListImpClick(ListImp->row(it)); }));
    LabelSelCom2 = new QLabel(PanelImp);
    LabelSelCom2->setObjectName(QStringLiteral("LabelSelCom2"));
    LabelSelCom2->setGeometry(8, d.imp.height() - 104, d.imp.width() - 16, 60);
    LabelSelCom2->setWordWrap(true);
    BotAceptar = new QPushButton(PanelImp);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setGeometry(8, d.imp.height() - 38, d.imp.width() - 16, 28);
    BotAceptar->setCursor(Qt::PointingHandCursor);
    connect(BotAceptar, &QPushButton::clicked, this, Protegido(this, &NavegadorLugares::BotAceptarClick));

    TimerEstrellas = new QTimer(this);
    TimerEstrellas->setObjectName(QStringLiteral("TimerEstrellas"));
    TimerEstrellas->setInterval(200);
    connect(TimerEstrellas, &QTimer::timeout, this, Protegido(this, &NavegadorLugares::TimerEstrellasTimer));

    PonerImagenes(inicio().BmpMapa, {}, {});
    PonerTextos();
    aplicar();
}

void NavegadorLugares::aplicar()
{
    const VisiblesLugares v = estado_.visibles();
    PanelEstrellas->setVisible(v.mapa);
    ListSelLugFP->setVisible(v.lista);
    mapac->setVisible(v.comarcas);
    mapam->setVisible(v.madrid);
    listBarcelona->setVisible(v.barcelona);
    BotCerrar->setVisible(v.barcelona);
    BotInternetC->setVisible(v.web);
    botTelefono->setVisible(v.telefono);
    reja->setVisible(v.centros);
    PanelImp->setVisible(v.eleccion);
}

void NavegadorLugares::PonerImagenes(const QImage &comunidades, const QImage &comarcas, const QImage &madrid)
{
    imagenMapa_ = comunidades;
    DibujarMapaLimpio();
    if (!comarcas.isNull())
        mapac->setPixmap(QPixmap::fromImage(comarcas));
    if (!madrid.isNull())
        mapam->setPixmap(QPixmap::fromImage(madrid));
}

void NavegadorLugares::PonerTextos()
{
    BotCerrar->setText(Texto(13));
    botTelefono->setText(Texto(31));
    BotInternetC->setText(Texto(173));
    BotInternetC->setToolTip(Texto(174));
    // A caption longer than the designed width widens the button, so it is never cut.
    // Measured with the skin's bold font, border and padding.
    BotInternetC->ensurePolished();
    const int ancho = BotInternetC->sizeHint().width();
    if (ancho > BotInternetC->width()) {
        BotInternetC->resize(ancho, BotInternetC->height());
        botTelefono->move(BotInternetC->geometry().right() + 11, botTelefono->y());
    }
    BotAceptar->setText(Texto(19));
    // The centre lines are laid out in columns of blanks: fixed pitch keeps them in line.
    QFont fija(QStringLiteral("Courier New"));
    fija.setPixelSize(12);
    fija.setBold(true);
    reja->setFont(fija);
    LabelSelCom1->setText(Texto(558) + QLatin1Char(' ') + Texto(559));
    LabelSelCom2->setText(Texto(560) + QLatin1Char(' ') + Texto(561));
    QPalette p = PanelImp->palette();
    p.setColor(QPalette::Window, tipo_ == TipoEstudio::GradoMedio ? QColor(Qt::green) : QColor(Qt::white));
    PanelImp->setPalette(p);
    if (inicio().ColorFondoRejilla.isValid()) {
        reja->setStyleSheet(QStringLiteral("QTableWidget { background: %1; }").arg(inicio().ColorFondoRejilla.name()));
        ListImp->setStyleSheet(QStringLiteral("background: %1;").arg(inicio().ColorFondoRejilla.name()));
    }
    if (inicio().ColorFondoPanel.isValid())
        ListSelLugFP->setStyleSheet(QStringLiteral("background: %1;").arg(inicio().ColorFondoPanel.name()));
}

void NavegadorLugares::DibujarMapaLimpio()
{
    lienzo_ = imagenMapa_.convertToFormat(QImage::Format_RGB32);
    mostrarLienzo();
}

void NavegadorLugares::mostrarLienzo()
{
    if (!lienzo_.isNull())
        mapa->setPixmap(QPixmap::fromImage(lienzo_));
}

void NavegadorLugares::EntrarLugares()
{
    RellenarCodigosZona();
    Almacen &a = almacen();
    Sel.ModoRegionesImpresion = false;
    if (tipo_ != TipoEstudio::GradoSuperior)
        reja->setRowCount(0);
    estado_.EntrarMapa();
    aplicar();
    if (parametros().conEstudioPorFila) {
        reja->setCursor(Qt::PointingHandCursor);
        RejaConTitulos = true;
    }
}

void NavegadorLugares::EntrarTitulo(int titulo)
{
    RellenarCodigosZona();
    titulo_ = titulo;
    // The map shows the title's places, not a report's choice left open.
    Sel.ModoRegionesImpresion = false;
    if (parametros().conEstrellas) {
        pincel_.estrellas = ComunidadesConTitulo(tipo_, titulo);
        DibujarMapaLimpio();
        TimerEstrellas->start();
    }
    estado_.EntrarMapa();
    aplicar();
}

void NavegadorLugares::ponerPanelMapa(QWidget *sobre, int x, int y, int ancho, const QString &texto)
{
    const QPoint p = sobre->mapTo(superficie_, QPoint(x, y)) + d_.panelMapa;
    // A long name widens the panel rather than losing its end; the panel
    // stays on the surface.
    ancho = std::max(ancho, PanelMapa->fontMetrics().horizontalAdvance(texto) + 12);
    const int izquierda = std::clamp(p.x(), 0, std::max(0, superficie_->width() - ancho));
    const int arriba = std::clamp(p.y(), 0, std::max(0, superficie_->height() - 17));
    PanelMapa->setGeometry(izquierda, arriba, ancho, 17);
    PanelMapa->setText(texto);
    PanelMapa->show();
    PanelMapa->raise();
}

void NavegadorLugares::mapaMouseMove(int x, int y)
{
    // The PCPI window shows the same community map as the others, so it
    // names and picks from the same pixel regions.
    const int maximo = tipo_ == TipoEstudio::GradoSuperior ? 0 : 45;
    nombrarRegion(mapa, MapaRegiones::Comunidades, x, y, 19, [maximo](int r) { return Q(NombreComunidad(r, maximo)); });
}

void NavegadorLugares::mapacMouseMove(int x, int y)
{
    nombrarRegion(mapac, MapaRegiones::Comarcas, x, y, 41,
                  [](int r) { return Q(QuitaBlancos(almacen().NombresComarcas[r])); });
}

void NavegadorLugares::mapamMouseMove(int x, int y)
{
    nombrarRegion(mapam, MapaRegiones::Madrid, x, y, 28, [](int r) { return Q(TextoAreaMadrid(r)); }, 250);
}

void NavegadorLugares::nombrarRegion(QWidget *sobre, MapaRegiones cual, int x, int y, int ultima,
                                     const std::function<QString(int)> &nombre, int anchoNombre)
{
    Almacen &a = almacen();
    const int r = RegionEnMapa(cual, x, y);
    if (r < 0)
        return;
    RegionBajoRaton = r;
    emit regionSenalada(cual, r);
    const bool es = r >= 1 && r <= ultima;
    sobre->setCursor(es ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!es && tipo_ == TipoEstudio::PCPI) {
        PanelMapa->hide(); // the sea: no name
        return;
    }
    ponerPanelMapa(sobre, x, y, es && anchoNombre > 0 ? anchoNombre : a.AnchoPanelMapa, es ? nombre(r) : QString());
}

void NavegadorLugares::rejaMouseMove() { PanelMapa->hide(); }

void NavegadorLugares::mapaLeave() { PanelMapa->hide(); }

bool NavegadorLugares::eventFilter(QObject *o, QEvent *e)
{
    if (o == reja->viewport() && e->type() == QEvent::MouseMove)
        rejaMouseMove();
    return QObject::eventFilter(o, e);
}

void NavegadorLugares::mapaClick()
{
    Almacen &a = almacen();
    const int r = RegionBajoRaton;
    if (r < 1 || r > 19)
        return;
    PanelMapa->hide();
    a.RegionElegida = r;
    if (tipo_ == TipoEstudio::GradoMedio)
        Sel.ComarcaElegida = r;
    if (Sel.ModoRegionesImpresion && tipo_ != TipoEstudio::PCPI) {
        anadirEleccion(r);
        return;
    }
    imprimiendo_ = false;
    const AnfitrionLugares::Modo modo = anfitrion_.ModoMapa();
    if (modo == AnfitrionLugares::Modo::OtraVista) {
        anfitrion_.ClicComunidadOtraVista(r);
        return;
    }
    ElegirComunidad(r);
    if (modo == AnfitrionLugares::Modo::Titulos)
        clicTitulos(r);
    else
        clicLugares(r);
}

void NavegadorLugares::clicLugares(int r)
{
    Almacen &a = almacen();
    Sel.ModoPoblaciones = false;
    const bool mapasZona = parametros().conMapasZona;
    Sel.EsCataluna = mapasZona && r == 9;
    Sel.EsMadrid = mapasZona && r == 13;
    estado_.ElegirComunidad(Sel.EsCataluna, Sel.EsMadrid, tipo_ == TipoEstudio::GradoSuperior);
    if (parametros().zonaUnicaDirecta && a.NumZonasRegion == 1) {
        estado_.ZonaUnica();
        aplicar();
        Sel.NombreLugarElegido = QuitaBlancos(a.LineasTrabajo[1]);
        ListSelLugFP->clear();
        ListSelLugFPClick();
        return;
    }
    ListSelLugFP->clear();
    for (int k = 1; k <= a.NumZonasRegion; ++k)
        ListSelLugFP->addItem(Q(a.LineasTrabajo[k]));
    aplicar();
}

void NavegadorLugares::clicTitulos(int)
{
    Almacen &a = almacen();
    Sel.BloqueZona = std::string(1, CodigoDeZona(TipoEstudio::GradoSuperior, a.PrimeraZonaRegion).bloque);
    const Listado l = CentrosTituloRegion(tipo_, titulo_);
    if (imprimiendo_ && l.size() > 0) {
        AnadirTituloRegionImpresion(tipo_, a.RegionElegida, l);
        return;
    }
    mostrarCentrosTitulo(l);
}

void NavegadorLugares::mostrarCentrosTitulo(const Listado &l)
{
    anfitrion_.MostrarEncabezado(Texto(323), true);
    estado_.MostrarCentros(true);
    aplicar();
    const bool rollo = tipo_ != TipoEstudio::PCPI;
    if (l.size() > 0) {
        if (rollo)
            anfitrion_.Rollo(0);
        reja->clearContents();
        reja->setRowCount(l.size());
        for (int k = 0; k < l.size(); ++k) {
            reja->setItem(k, 0, new QTableWidgetItem(Q(Cortar(l.lineas[size_t(k)], 44))));
            reja->setItem(k, 1, new QTableWidgetItem(Q(l.telefonos[size_t(k)])));
        }
        if (tipo_ != TipoEstudio::GradoSuperior)
            reja->verticalScrollBar()->setValue(0);
        if (rollo)
            anfitrion_.Rollo(1);
    } else {
        if (tipo_ == TipoEstudio::PCPI)
            QApplication::beep();
        reja->clearContents();
        reja->setRowCount(1);
        reja->setItem(0, 0, new QTableWidgetItem(Texto(292)));
        reja->setItem(0, 1, new QTableWidgetItem(QString()));
    }
    anfitrion_.CentrosTituloMostrados(l);
}

void NavegadorLugares::mapacClick()
{
    Almacen &a = almacen();
    const int id = RegionBajoRaton;
    if (id < 1 || id > 41)
        return;
    Sel.ComarcaElegida = id;
    PanelMapa->hide();
    if (id == 37) {
        estado_.AbrirBarcelona(true);
        aplicar();
        listBarcelona->raise();
        return;
    }
    ListSelLugFPClick();
}

void NavegadorLugares::listBarcelonaClick(int fila)
{
    if (fila < 0 || fila == 4)
        return;
    Almacen &a = almacen();
    RegionBajoRaton = Sel.ComarcaElegida = fila + 42;
    ListSelLugFPClick();
}

void NavegadorLugares::BotCerrarClick()
{
    estado_.AbrirBarcelona(false);
    aplicar();
}

void NavegadorLugares::mapamClick()
{
    Almacen &a = almacen();
    const int id = RegionBajoRaton;
    if (id < 1 || id > 28)
        return;
    PanelMapa->hide();
    Sel.ZonaMadridElegida = id;
    ListSelLugFPClick();
}

void NavegadorLugares::ListSelLugFPClick()
{
    Almacen &a = almacen();
    anfitrion_.LugarPulsado();
    if (tipo_ == TipoEstudio::GradoMedio) {
        estado_.MostrarTelefono();
        aplicar();
    }
    int i = ListSelLugFP->currentRow();
    if (tipo_ != TipoEstudio::GradoSuperior && (a.NumZonasRegion == 1 || imprimiendo_))
        i = 0;
    const bool mapasZona = parametros().conMapasZona && (Sel.EsCataluna || Sel.EsMadrid);
    if (i < 0 && !mapasZona)
        return;
    char letra;
    if (!Sel.ModoPoblaciones) {
        const CodigoZona c = CodigoDeZona(tipo_, a.PrimeraZonaRegion + std::max(i, 0));
        Sel.BloqueZona = std::string(1, c.bloque);
        letra = c.letra;
    } else {
        Sel.PoblacionElegida = i + 1;
        letra = Sel.LetraZonaGuardada.empty() ? ' ' : Sel.LetraZonaGuardada[1];
        Sel.BloqueZona = Sel.BloqueZonaGuardado;
    }
    Sel.BloqueLugares = Sel.BloqueZona.empty() ? '\0' : Sel.BloqueZona[1];
    Sel.ZonaCiudad = EsZonaCiudad(tipo_, Sel.BloqueLugares, letra);
    if (mapasZona)
        Sel.BloqueLugares = Sel.EsCataluna ? '4' : '2';
    const int bloque = Sel.BloqueLugares - '0';
    if (bloque < 1 || bloque > 4)
        throw ErrorRango();
    CentrosProvincia(bloque, letra, tipo_ != TipoEstudio::GradoSuperior && imprimiendo_);
}

void NavegadorLugares::CentrosProvincia(int bloque, char letra, bool imprimir)
{
    Almacen &a = almacen();
    const ParametrosTipo &p = parametros();
    const bool cataluna = p.conMapasZona && Sel.EsCataluna;
    const bool madrid = p.conMapasZona && Sel.EsMadrid && !cataluna;
    std::vector<int> centros;
    int primera = 0;
    if (cataluna) {
        centros = LineasDeComarca(Sel.ComarcaElegida);
    } else if (madrid) {
        centros = LineasDeAreaMadrid(Sel.ZonaMadridElegida);
        if (tipo_ == TipoEstudio::GradoMedio)
            Sel.NombreLugarElegido = "Madrid";
    } else {
        centros = CentrosDeZona(tipo_, bloque, letra);
        const std::vector<Poblacion> poblaciones = PoblacionesDe(tipo_, bloque, centros, Sel.ZonaCiudad);
        if (!Sel.ModoPoblaciones) {
            Sel.LetraZonaGuardada = std::string(1, letra);
            Sel.BloqueZonaGuardado = Sel.BloqueZona;
            if (tipo_ == TipoEstudio::GradoSuperior || a.NumZonasRegion != 1) {
                QListWidgetItem *it = ListSelLugFP->currentItem();
                if (it)
                    Sel.NombreLugarElegido = AWin1252(it->text());
            }
            if (tipo_ != TipoEstudio::GradoSuperior) {
                anfitrion_.MostrarEncabezado(Q(QuitaBlancos(Sel.NombreLugarElegido)), false);
                estado_.MostrarCentros(true);
                aplicar();
            }
            ListSelLugFP->clear();
            for (const Poblacion &pb : poblaciones)
                ListSelLugFP->addItem(Q(pb.texto));
            estado_.Poblaciones();
            aplicar();
            Sel.ModoPoblaciones = true;
            return;
        }
        const int k = Sel.PoblacionElegida;
        if (k >= 1 && size_t(k) <= poblaciones.size())
            primera = poblaciones[size_t(k - 1)].primeraLinea;
    }

    for (int i = 1; i <= p.filasEstudio; ++i)
        EstudioPorFila[i] = 0;
    // On screen the grid reads the list from line 1 and no report is counted.
    int32_t enPantalla = 0;
    Informe informe(a.LineasImpresion, imprimir ? ContadorImpresion(tipo_) : enPantalla);
    const int base = informe.Num();
    const Listado l = ListarCentros(tipo_, bloque, centros, primera);
    for (int j = 0; j < l.size(); ++j) {
        const int k = informe.Linea(l.lineas[size_t(j)]);
        informe.Telefono(k, l.telefonos[size_t(j)]);
        if (p.conEstudioPorFila && l.estudios[size_t(j)] != 0)
            EstudioPorFila[k - 1] = l.estudios[size_t(j)];
    }
    const int n = informe.Num();
    const int arriba = primera > 0 ? base + l.filaSuperior : 0;

    QString encabezado;
    if (cataluna)
        encabezado = Q(QuitaBlancos(a.NombresComarcas[Sel.ComarcaElegida]));
    else if (madrid)
        encabezado = NombreAreaMadrid(Sel.ZonaMadridElegida);
    else
        encabezado = Q(QuitaBlancos(Sel.NombreLugarElegido));
    anfitrion_.MostrarEncabezado(encabezado, false);

    estado_.MostrarCentros(true);
    aplicar();
    if (tipo_ != TipoEstudio::PCPI && !DesdeAsistente())
        reja->setFocus();
    const bool rollo = tipo_ != TipoEstudio::PCPI;
    if (rollo)
        anfitrion_.Rollo(0);
    reja->clearContents();
    reja->setRowCount(n);
    const bool telefono = p.telefonoSiempre || Sel.ConTelefono;
    for (int k = 1; k <= n; ++k) {
        reja->setItem(k - 1, 0, new QTableWidgetItem(Q(a.LineasImpresion[k])));
        reja->setItem(k - 1, 1, new QTableWidgetItem(telefono ? Q(a.ColumnaTelefonos[k]) : QString()));
    }
    // The grid lays itself out later; the first visible row is set on the
    // scroll bar now, which the layout then keeps within range.
    reja->verticalScrollBar()->setRange(0, std::max(0, n - 1));
    reja->verticalScrollBar()->setValue(std::min(arriba, std::max(0, n - 1)));
    if (rollo)
        anfitrion_.Rollo(1);
}

void NavegadorLugares::TelefonoClick()
{
    Almacen &a = almacen();
    Sel.ConTelefono = !Sel.ConTelefono;
    ListSelLugFPClick();
}

void NavegadorLugares::BotInternetCClick()
{
    const Almacen &a = almacen();
    const std::string web = QuitaBlancos(a.WebComunidades[a.RegionElegida].str());
    if (!web.empty())
        AbrirDireccionWeb(ATexto(Cortar("http://" + web, 67)));
}

void NavegadorLugares::rejaDblClick(int fila)
{
    Almacen &a = almacen();
    if (!RejaConTitulos || !parametros().conEstudioPorFila || fila < 1 || fila > 1300)
        return;
    const int t = EstudioPorFila[fila];
    if (t <= 0)
        return;
    DibujarMapaLimpio();
    estado_.DejarPorTitulo();
    aplicar();
    PanelMapa->hide();
    reja->setRowCount(0);
    Sel.ModoPoblaciones = false;
    Sel.ModoRegionesImpresion = false;
    reja->setCursor(Qt::ArrowCursor);
    RejaConTitulos = false;
    anfitrion_.AbrirTitulo(t);
}

void NavegadorLugares::TimerEstrellasTimer()
{
    PasoEstrellas(lienzo_, pincel_);
    mostrarLienzo();
}

void NavegadorLugares::VolverAZonas()
{
    Almacen &a = almacen();
    Sel.ModoPoblaciones = false;
    estado_.VolverAZonas();
    aplicar();
    ListSelLugFP->clear();
    for (int k = 1; k <= a.NumZonasRegion; ++k)
        ListSelLugFP->addItem(Q(a.NombresZonaRegion[k]));
    ListSelLugFPClick();
}

void NavegadorLugares::VolverAMapa()
{
    estado_.VolverAMapa();
    aplicar();
}

void NavegadorLugares::Cerrar()
{
    RejaConTitulos = false;
    Sel.ModoPoblaciones = false;
    reja->setCursor(Qt::ArrowCursor);
    estado_.Cerrar();
    aplicar();
    PanelMapa->hide();
    DibujarMapaLimpio();
    TimerEstrellas->stop();
    reja->setRowCount(0);
}

void NavegadorLugares::MostrarMapa()
{
    estado_.EntrarMapa();
    aplicar();
}

void NavegadorLugares::OcultarMapa()
{
    estado_.OcultarMapa();
    aplicar();
}

void NavegadorLugares::OcultarMapas()
{
    estado_.OcultarMapas();
    aplicar();
}

void NavegadorLugares::OcultarLista()
{
    estado_.OcultarLista();
    aplicar();
}

void NavegadorLugares::OcultarCentros()
{
    estado_.MostrarCentros(false);
    aplicar();
}

bool NavegadorLugares::RetrocederLugares()
{
        switch (estado_.vuelta()) {
    case VueltaLugares::Zonas: VolverAZonas(); return true;
    case VueltaLugares::Mapa: VolverAMapa(); return true;
    case VueltaLugares::Salir: break;
    }
    Cerrar();
    return false;
}
