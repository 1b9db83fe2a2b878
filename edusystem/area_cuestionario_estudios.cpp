#include "edusystem/area_cuestionario_estudios.h"

#include "components/cuestionario_informe.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "edusystem/datos_educacion.h"
#include "edusystem/ventana_educacion.h"
#include "shell/controles.h"
#include "shell/impresion.h"
#include "core/informe.h"
#include "shell/lista_imagenes.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"
#include "shell/valores_inicio.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

constexpr int AltoFila = 20;
const QColor Granate(128, 0, 0);

// The results list draws the frame round its heading over its rows.
class ListaResultados : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QListWidget::paintEvent(e);
        if (count() == 0 || verticalScrollBar()->value() != 0)
            return;
        QPainter p(viewport());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Granate, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 20, viewport()->width() - 22, 120), 15, 15);
    }
};

QFrame *Panel(QWidget *padre, const char *nombre, QRect r)
{
    auto *f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setGeometry(r);
    f->hide();
    return f;
}

void Fondo(QWidget *w, const QColor &c)
{
    w->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(w->objectName(), c.name()));
}

void PonerBase(QAbstractScrollArea *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Base, c);
    l->setPalette(p);
}

const TImageList *Iconos()
{
    const EntradasInicio *puertas = secciones().Inicio.get();
    return puertas ? &puertas->ImagenesIconos() : nullptr;
}

void DibujarIcono(QPainter &p, int grupo, const QRect &r)
{
    const TImageList *iconos = Iconos();
    const int k = IconoGrupoEstudio(grupo);
    if (iconos && k >= 0 && k < iconos->Count())
        p.drawImage(r, iconos->Fotograma(k));
}

} // namespace

DibujoResultadosEstudios::DibujoResultadosEstudios(QListWidget *lista, const AreaCuestionarioEstudios *area)
    : QStyledItemDelegate(lista), lista_(lista), area_(area)
{
}

QSize DibujoResultadosEstudios::sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    return {QStyledItemDelegate::sizeHint(op, i).width(), AltoFila};
}

void DibujoResultadosEstudios::paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    p->save();
    const QRect r = op.rect;
    p->fillRect(r, op.palette.base());
    const QString texto = i.data(Qt::DisplayRole).toString();
    p->setPen(texto.startsWith(QLatin1String("  ")) ? Granate : QColor(Qt::black));
    p->setFont(op.font);
    p->drawText(QRect(r.left() + 24, r.top() + 2, r.width() - 24, r.height() - 2),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
    if (area_ && !area_->CuestionarioCorto && !area_->Resultado.OrdenGrupos.empty()) {
        const int fila = i.row();
        const ResultadoCompleto &res = area_->Resultado;
        const int linea = fila + 1;
        if (linea == NegritasResultado[2] - 1)
            DibujarIcono(*p, res.modalidades.GrupoAptitud, QRect(r.left() + 50, r.top(), 26, r.height()));
        const int apt = linea - PrimeraLineaAptitud + 1;
        if (apt >= 1 && apt <= 6 && size_t(apt) < res.OrdenGrupos.size())
            DibujarIcono(*p, res.OrdenGrupos[size_t(apt)], QRect(r.left(), r.top(), 21, r.height()));
        // Each liked group beside its own line.
        const int gus = linea - PrimeraLineaGusto + 1;
        if (gus >= 1 && gus <= 3 && size_t(gus) < res.OrdenGusto.size())
            DibujarIcono(*p, res.OrdenGusto[size_t(gus)], QRect(r.left(), r.top(), 21, r.height()));
    }
    if (op.state & QStyle::State_Selected) {
        p->setPen(QPen(op.palette.highlight().color(), 1, Qt::DotLine));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

AreaCuestionarioEstudios::AreaCuestionarioEstudios(QWidget *superficie, VentanaEducacion *ventana)
    : QObject(superficie), ventana_(ventana)
{
    PanelCuestio = Panel(superficie, "PanelCuestio", {352, 91, 577, 540});
    PanelCuestio->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelCuestio->setLineWidth(3);
    Gcuestio = new QTableWidget(PanelCuestio);
    Gcuestio->setObjectName(QStringLiteral("Gcuestio"));
    Gcuestio->setGeometry(12, 10, 553, 470);
    Gcuestio->setColumnCount(3);
    Gcuestio->verticalHeader()->hide();
    Gcuestio->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Gcuestio->horizontalHeader()->setHighlightSections(false);
    // The questions are wider than the designed column in our fonts; the
    // answer and stars columns keep their room.
    Gcuestio->setColumnWidth(0, 384);
    Gcuestio->setColumnWidth(1, 98);
    Gcuestio->setColumnWidth(2, 48);
    Gcuestio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Gcuestio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gcuestio->setSelectionBehavior(QAbstractItemView::SelectRows);
    Gcuestio->setSelectionMode(QAbstractItemView::SingleSelection);
    Gcuestio->setCursor(Qt::PointingHandCursor);
    Gcuestio->verticalHeader()->setDefaultSectionSize(22);
    Gcuestio->installEventFilter(this);

    QWidget *s = superficie;
    BotResCues = BotonOculto(s, "BotResCues", {379, 583, 137, 36});
    AcabarCues = BotonOculto(s, "AcabarCues", {523, 583, 80, 36});
    ImpResul = BotonOculto(s, "ImpResul", {611, 583, 132, 36});
    grabar = BotonOculto(s, "grabar", {751, 583, 132, 36});
    BotContinuar = BotonOculto(s, "BotContinuar", {613, 579, 38, 38});
    const QPixmap flecha = DibujoPrograma("continuar.png");
    if (flecha.isNull()) {
        BotContinuar->setText(QStringLiteral("\u2192"));
    } else {
        BotContinuar->setIcon(flecha);
        BotContinuar->setIconSize(flecha.size() - QSize(6, 6));
    }

    ListresCues = new ListaResultados(s);
    ListresCues->setObjectName(QStringLiteral("ListresCues"));
    ListresCues->setGeometry(350, 90, 560, 485);
    ListresCues->setUniformItemSizes(true);
    ListresCues->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListresCues->setItemDelegate(new DibujoResultadosEstudios(ListresCues, this));
    ListresCues->setCursor(Qt::PointingHandCursor);
    ListresCues->setMouseTracking(true);
    ListresCues->viewport()->setMouseTracking(true);
    ListresCues->viewport()->installEventFilter(this);
    // Scrolling moves only the rows' pixels: the frame round the heading is
    // drawn over the whole view again.
    connect(ListresCues->verticalScrollBar(), &QScrollBar::valueChanged, ListresCues->viewport(),
            qOverload<>(&QWidget::update));
    ListresCues->hide();
    PanelAbajoRes = Panel(s, "PanelAbajoRes", {350, 575, 560, 50});

    LabelAviso = new QLabel(s);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    LabelAviso->setStyleSheet(QStringLiteral("background: #ffff80; color: black; border: 1px solid black;"));
    LabelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelAviso->hide();

    // Wide enough for the longest title and degree names, and clear of the
    // buttons below the results.
    PanelCar = Panel(s, "PanelCar", {362, 90, 540, 485});
    PanelCar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ListCar = new QListWidget(PanelCar);
    ListCar->setObjectName(QStringLiteral("ListCar"));
    ListCar->setGeometry(3, 3, 534, 430);
    ListCar->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListCar->viewport()->installEventFilter(this);
    BotCerrar = Boton(PanelCar, "BotCerrar", {60, 442, 170, 36});
    BotImpTit = Boton(PanelCar, "BotImpTit", {300, 442, 190, 36});

    connect(BotResCues, &QPushButton::clicked, this, Protegido(this, &AreaCuestionarioEstudios::BotResCuesClick));
    connect(AcabarCues, &QPushButton::clicked, this, Protegido(this, &AreaCuestionarioEstudios::acabarCuesClick));
    connect(BotContinuar, &QPushButton::clicked, this,
            Protegido(this, &AreaCuestionarioEstudios::BotContinuarClick));
    connect(ImpResul, &QPushButton::clicked, this, Protegido(this, &AreaCuestionarioEstudios::ImpResulClick));
    connect(grabar, &QPushButton::clicked, this, Protegido(this, &AreaCuestionarioEstudios::grabarClick));
    connect(Gcuestio, &QTableWidget::cellPressed, this,
            Protegido([this](int fila) { ResponderFila(fila + 1, true); }));
    // The second press of a quick pair arrives as a double click: it is a
    // click all the same.
    connect(Gcuestio, &QTableWidget::cellDoubleClicked, this,
            Protegido([this](int fila) { ResponderFila(fila + 1, true); }));
    connect(ListresCues, &QListWidget::itemClicked, this,
            Protegido([this](QListWidgetItem *i) { ListresCuesClick(ListresCues->row(i)); }));
    connect(ListCar, &QListWidget::itemClicked, this, Protegido(this, &AreaCuestionarioEstudios::CerrarListaGrupo));
    connect(BotCerrar, &QPushButton::clicked, this, Protegido(this, &AreaCuestionarioEstudios::CerrarListaGrupo));
    connect(BotImpTit, &QPushButton::clicked, this, Protegido(this, &AreaCuestionarioEstudios::BotImpTitClick));
}

void AreaCuestionarioEstudios::PonerTextos()
{
    const Almacen &a = almacen();
    const QFont boton = Fuente("Times New Roman", 11 + a.AjusteFuente, true);
    for (QPushButton *b : {BotResCues, AcabarCues, ImpResul, grabar, BotCerrar, BotImpTit}) {
        b->setFont(boton);
        b->setStyleSheet(QStringLiteral("color: navy;"));
    }
    BotContinuar->setFont(Fuente("Arial", 18, true));
    QFont rejilla(QStringLiteral("Times New Roman"));
    rejilla.setPixelSize(15);
    rejilla.setBold(true);
    Gcuestio->setFont(rejilla);
    Gcuestio->horizontalHeader()->setFont(rejilla);
    QFont car(QStringLiteral("Times New Roman"));
    car.setPixelSize(16);
    car.setBold(true);
    ListCar->setFont(car);
    LabelAviso->setText(Texto(283));
    LabelAviso->adjustSize();
    const ValoresInicio &in = inicio();
    PonerBase(Gcuestio, Qt::white);
    Gcuestio->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; color: black; }")
                                .arg(in.ColorFondoRejilla.name()));
    PonerBase(ListresCues, in.ColorFondoPanel);
    PonerBase(ListCar, in.ColorFondoClaro);
    const QColor verde(0, 128, 0);
    Fondo(PanelCuestio, in.ColorFondoRejilla);
    Fondo(PanelAbajoRes, verde);
    Fondo(PanelCar, verde);
}

void AreaCuestionarioEstudios::BotCuestio1Click()
{
    CuestionarioCorto = false;
    NumPreguntasMostradas = datosEducacion().NumLineasCuestion;
    AptoBachillerato = false;
    ModoCuestionario = true;
    MostrarCuestionario();
}

void AreaCuestionarioEstudios::BotCuestio3Click()
{
    CuestionarioCorto = true;
    NumPreguntasMostradas = std::min(NumPreguntasBase, datosEducacion().NumLineasCuestion);
    AptoBachillerato = false;
    ModoCuestionario = true;
    MostrarCuestionario();
}

void AreaCuestionarioEstudios::BotCuestio2Click()
{
    Almacen &a = almacen();
    a.NombreAlumno = "";
    const Enlace<EntradasGradoMedio> &gm = secciones().GradoMedio;
    if (ventana_)
        ventana_->Ventana()->hide();
    if (EntradasGradoMedio *e = gm.get())
        e->EntrarMenu(EntradaGM::Cuestionario, false);
    MostrarSeccion(gm);
}

void AreaCuestionarioEstudios::llenarFilas(int desde, int hasta)
{
    const DatosEducacion &d = datosEducacion();
    if (int(Preguntas.size()) < hasta + 1)
        Preguntas.resize(size_t(hasta) + 1);
    for (int k = desde; k <= hasta; ++k) {
        Pregunta p = LeerPregunta(k <= d.NumLineasCuestion ? d.LineasCuestion[k].vista() : std::string_view());
        Preguntas[size_t(k)] = p;
        Gcuestio->setItem(k - 1, 0, new QTableWidgetItem(ATexto(p.Texto)));
        Gcuestio->setItem(k - 1, 1, new QTableWidgetItem());
        Gcuestio->setItem(k - 1, 2, new QTableWidgetItem());
    }
    FilasCargadas = std::max(FilasCargadas, hasta);
}

void AreaCuestionarioEstudios::PreguntarOtroAlumno()
{
    otroAlumno_.reset();
    if (CuestionarioAcabado && CuestionarioCargado)
        otroAlumno_ = Preguntar(TipoPregunta::Dialogo, Texto(329));
}

void AreaCuestionarioEstudios::MostrarCuestionario()
{
    Almacen &a = almacen();
    const int n = datosEducacion().NumLineasCuestion;
    Estado.vista = VistaEstudios::Preguntas;
    Estado.listaGrupo = false;
    aplicar();
    BotResCues->setText(Texto(45));
    grabar->setText(Texto(20));
    BotCerrar->setText(Texto(13));
    BotImpTit->setText(Texto(274));
    AcabarCues->setText(Texto(222));

    if (CuestionarioAcabado && CuestionarioCargado) {
        const bool otro = otroAlumno_ ? *otroAlumno_ : Preguntar(TipoPregunta::Dialogo, Texto(329));
        if (otro) {
            CuestionarioAcabado = CuestionarioCargado = false;
            FilasCargadas = 0;
            a.NombreAlumno = "";
            AvisoRevisar = true;
        } else {
            NumPreguntasMostradas = n;
            CuestionarioCorto = false;
        }
    }
    otroAlumno_.reset();
    if (ventana_)
        ventana_->MostrarAyuda(AptoBachillerato ? 30 : 31);

    Gcuestio->setRowCount(NumPreguntasMostradas);
    Gcuestio->setHorizontalHeaderLabels({Texto(52), Texto(37), QStringLiteral("Not")});
    int primera = 1;
    if (!CuestionarioCargado) {
        CuestionarioCargado = true;
        if (!DesdeAsistente())
            Gcuestio->setFocus();
        if (AptoBachillerato) {
            llenarFilas(NumPreguntasBase + 1, n);
            primera = NumPreguntasBase + 1;
        } else {
            FilasCargadas = 0;
            llenarFilas(1, NumPreguntasMostradas);
        }
    } else if (FilasCargadas < NumPreguntasMostradas) {
        // The same student goes on after a short run: the rows never filled
        // get their questions, as the second part does.
        primera = FilasCargadas + 1;
        llenarFilas(primera, NumPreguntasMostradas);
    }
    Gcuestio->setCurrentCell(primera - 1, 0);
    // The rows just added count in the scroll range before the first
    // question of this part goes to the top.
    Gcuestio->doItemsLayout();
    if (primera <= Gcuestio->rowCount() && Gcuestio->item(primera - 1, 0))
        Gcuestio->scrollToItem(Gcuestio->item(primera - 1, 0), QAbstractItemView::PositionAtTop);
}

void AreaCuestionarioEstudios::ResponderFila(int k, bool estrellas)
{
    if (k < 1 || size_t(k) >= Preguntas.size() || k > Gcuestio->rowCount())
        return;
    Pregunta &p = Preguntas[size_t(k)];
    p.Respuesta = CambiarRespuesta(p.Respuesta, p.TipoRespuesta);
    const PalabrasRespuesta w = PrepararPalabrasRespuesta(p.TipoRespuesta);
    const size_t r = size_t(p.Respuesta - 1);
    if (r < w.palabras.size())
        Gcuestio->item(k - 1, 1)->setText(ATexto(w.palabras[r]));
    if (estrellas && r < w.estrellas.size())
        Gcuestio->item(k - 1, 2)->setText(ATexto(w.estrellas[r]));
}

void AreaCuestionarioEstudios::mostrarLineas(const std::vector<std::string> &lineas, int tamano)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(tamano);
    f.setBold(true);
    ListresCues->setFont(f);
    ListresCues->clear();
    for (size_t k = 1; k < lineas.size(); ++k)
        ListresCues->addItem(ATexto(lineas[k]));
    ListresCues->scrollToTop();
}

void AreaCuestionarioEstudios::aplicar()
{
    const VisiblesEstudios v = Estado.visibles();
    PanelCuestio->setVisible(v.preguntas);
    Gcuestio->setVisible(v.preguntas);
    ListresCues->setVisible(v.resultados);
    PanelAbajoRes->setVisible(v.resultados);
    PanelCar->setVisible(v.listaGrupo);
    BotResCues->setVisible(v.botones);
    AcabarCues->setVisible(v.botones);
    BotContinuar->setVisible(v.continuar);
    ImpResul->setVisible(v.informe);
    grabar->setVisible(v.informe);
    // The notice comes back only with the mouse over the ranked groups.
    LabelAviso->hide();
    // The panels, a group's list over the results, the buttons over all.
    for (QWidget *w : std::initializer_list<QWidget *>{PanelCuestio, ListresCues, PanelAbajoRes, PanelCar, BotResCues,
                                                        AcabarCues, ImpResul, grabar, BotContinuar})
        if (!w->isHidden())
            w->raise();
}

void AreaCuestionarioEstudios::BotResCuesClick()
{
    Almacen &a = almacen();
    if (ResultadosVisibles()) {
        Estado.vista = VistaEstudios::Preguntas;
        Estado.listaGrupo = false;
        aplicar();
        // Enter answers the current row again, not the button just pressed.
        Gcuestio->setFocus();
        BotResCues->setText(Texto(45));
        return;
    }
    if (!CuestionarioCorto && ventana_)
        ventana_->MostrarAyuda(32);
    if (ventana_)
        ventana_->OcultarMenu();
    BotResCues->setText(Texto(328));
    ImpResul->setText(Texto(273));

    const PuntosPreguntas puntos = Puntuar(Preguntas, std::min(NumPreguntasMostradas, FilasCargadas));
    Nota = NotaGlobal(Preguntas, puntos);
    if (CuestionarioCorto) {
        const bool flojo = HayHabitoFlojo(a.AreasCuestionario, Preguntas, puntos, NumPreguntasMostradas);
        LineasResultado = ResultadosCortos(Nota, flojo, AvisoRevisar,
                                           Modalidad(datosEducacion().Modalidades, 21));
        AptoBachillerato = Nota >= 5;
        BotContinuar->move(AcabarCues->x() + AcabarCues->width() + 10, AcabarCues->y() - 4);
        mostrarLineas(LineasResultado, 13 + a.AjusteFuente);
    } else {
        const AreasPuntuadas areas = PuntuarAreas(a.AreasCuestionario, Preguntas, puntos);
        Resultado = ResultadosCompletos(Nota, areas, datosEducacion().Itinerario());
        LineasResultado = Resultado.lineas;
        mostrarLineas(LineasResultado, 11 + a.AjusteFuente);
        a.NumLineasInforme = int32_t(LineasResultado.size()) - 1;
    }
    Estado.vista = VistaEstudios::Resultados;
    Estado.corto = CuestionarioCorto;
    Estado.listaGrupo = false;
    aplicar();
}

void AreaCuestionarioEstudios::BotContinuarClick()
{
    if (AptoBachillerato) {
        CuestionarioAcabado = CuestionarioCargado = CuestionarioCorto = false;
        NumPreguntasMostradas = datosEducacion().NumLineasCuestion;
        MostrarCuestionario();
        return;
    }
    TerminarCuestionario();
    const Enlace<EntradasGradoMedio> &gm = secciones().GradoMedio;
    if (EntradasGradoMedio *e = gm.get())
        e->EntrarMenu(EntradaGM::Cuestionario, false);
    MostrarSeccion(gm);
}

void AreaCuestionarioEstudios::acabarCuesClick()
{
    TerminarCuestionario();
    if (DesdeAsistente() && ventana_) {
        ventana_->Ventana()->hide();
        VolverDeSeccion();
    }
}

void AreaCuestionarioEstudios::TerminarCuestionario()
{
    AcabarEsCancelar = true;
    Estado = {};
    aplicar();
    if (ventana_)
        ventana_->CuestionarioTerminado();
    ModoCuestionario = false;
    CuestionarioAcabado = true;
    if (DesdeAsistente() && AptoBachillerato && ventana_) {
        ventana_->Ventana()->hide();
        VolverDeSeccion();
    }
}

void AreaCuestionarioEstudios::ListresCuesMouseMove(int y)
{
    if (CuestionarioCorto || Resultado.OrdenGrupos.empty()) {
        LabelAviso->hide();
        return;
    }
    const int t = ListresCues->verticalScrollBar()->value();
    const int base = NegritasResultado[3];
    if (y >= (base - t + 1) * AltoFila && y < (base - t + 7) * AltoFila) {
        // Just above the row under the pointer, clear of its score.
        const QPoint en = ListresCues->viewport()->mapTo(ListresCues->parentWidget(), QPoint(0, y / AltoFila * AltoFila));
        LabelAviso->move(ListresCues->x() + ListresCues->width() - LabelAviso->width() - 30,
                         en.y() - LabelAviso->height() - 1);
        LabelAviso->show();
        LabelAviso->raise();
    } else {
        LabelAviso->hide();
    }
}

void AreaCuestionarioEstudios::ListresCuesClick(int fila)
{
    if (CuestionarioCorto || Resultado.OrdenGrupos.empty())
        return;
    const int rango = fila + 1 - (PrimeraLineaAptitud - 1);
    if (rango < 1 || rango > 6 || size_t(rango) >= Resultado.OrdenGrupos.size())
        return;
    LineasCarrerasGrupo = ::LineasCarrerasGrupo(Resultado.OrdenGrupos[size_t(rango)], datosEducacion().Itinerario());
    ListCar->clear();
    for (const std::string &l : LineasCarrerasGrupo)
        ListCar->addItem(ATexto(l));
    Estado.listaGrupo = true;
    aplicar();
}

void AreaCuestionarioEstudios::CerrarListaGrupo()
{
    Estado.listaGrupo = false;
    aplicar();
}

bool AreaCuestionarioEstudios::Escape()
{
    if (Estado.listaGrupo) {
        CerrarListaGrupo();
        AcabarEsCancelar = true;
        return true;
    }
    if (AcabarEsCancelar && !AcabarCues->isHidden()) {
        acabarCuesClick();
        return true;
    }
    return false;
}

void AreaCuestionarioEstudios::BotImpTitClick()
{
    std::vector<std::string> l{std::string(10, ' ') + almacen().NombreCentro, "", std::string(60, '-'), ""};
    l.insert(l.end(), LineasCarrerasGrupo.begin(), LineasCarrerasGrupo.end());
    if (ventana_)
        ventana_->ImprimirListaTexto(l);
}

bool AreaCuestionarioEstudios::pedirNombre()
{
    Almacen &a = almacen();
    if (!a.NombreAlumno.vista().empty())
        return true;
    std::string nombre;
    do {
        nombre.clear();
        if (!PedirNombreAlumno(nombre))
            return false;
    } while (nombre.empty());
    a.NombreAlumno = LineaNombreAlumno(nombre);
    return true;
}

// The report in the print list: the name line as subtitle, an empty line,
// then the results; the window's own bold lines, whatever another report left.
static int PrepararInformeImpresion(const std::vector<std::string> &resultado)
{
    Almacen &a = almacen();
    Informe informe;
    informe.BorrarNegritas();
    informe.Empezar();
    informe.Subtitulo(a.NombreAlumno.vista());
    informe.Blanco();
    for (size_t k = 1; k < resultado.size(); ++k)
        informe.Linea(resultado[k]);
    informe.ContarNegritas(NegritasResultado[0]);
    for (int k = 1; k <= NegritasResultado[0]; ++k)
        informe.NegritaEn(k, NegritasResultado[size_t(k)]);
    return informe.Num();
}

void AreaCuestionarioEstudios::ImpResulClick()
{
    if (!ModoCuestionario || !pedirNombre())
        return;
    const int n = PrepararInformeImpresion(LineasResultado);
    if (ConfirmarImpresion(ventana_ ? ventana_->Ventana() : nullptr))
        ImprimirLista(almacen().LineasImpresion, n, true, 12);
}

void AreaCuestionarioEstudios::grabarClick()
{
    const Almacen &a = almacen();
    if (!ModoCuestionario || !pedirNombre())
        return;
    const std::vector<std::string> lineas = LineasInformeEstudios(a.NombreAlumno.str(), LineasResultado);
    if (!GuardarLineas(ventana_ ? ventana_->Ventana() : nullptr, a.NombreAlumno.str(), lineas))
        return;
    CerrarListaGrupo();
    if (ventana_)
        ventana_->MostrarAyuda(20);
}

bool AreaCuestionarioEstudios::eventFilter(QObject *o, QEvent *e)
{
    if (o == Gcuestio && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EjecutarProtegido([this] { ResponderFila(Gcuestio->currentRow() + 1, false); });
            return true;
        }
        // Typed letters would jump to a question starting with them.
        const QString texto = static_cast<QKeyEvent *>(e)->text();
        if (!texto.isEmpty() && texto.at(0).isPrint())
            return true;
    }
    // The second press of a double click on a group lands on the list it
    // opened, which a click closes: it is not a click of its own.
    if (o == ListCar->viewport() && e->type() == QEvent::MouseButtonDblClick)
        return true;
    if (o == ListresCues->viewport() && e->type() == QEvent::MouseMove)
        ListresCuesMouseMove(int(static_cast<QMouseEvent *>(e)->position().y()));
    if (o == ListresCues->viewport() && e->type() == QEvent::Leave)
        LabelAviso->hide();
    return QObject::eventFilter(o, e);
}
