#include "guidance/profe.h"
#include "guidance/carga_guia.h"

#include "components/cuestionario_informe.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "platform/ficheros.h"
#include "shell/secciones.h"
#include "shell/controles.h"
#include "shell/dialogo.h"
#include "shell/impresion.h"
#include "core/informe.h"
#include "shell/lista_imagenes.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "shell/ventana.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTimer>

QPointer<Tprofe> profe;

namespace {

constexpr int FilaResultados = 19;
constexpr int FilaFrases = 30;

PreguntaSalidaProfe &preguntaSalida()
{
    static PreguntaSalidaProfe p = [](const QString &pregunta, const QString &segunda) {
        return PreguntarSiNo(pregunta, segunda);
    };
    return p;
}

QString Nombre(const std::string &s) { return ATexto(QuitaBlancos(s)); }

QLabel *Rotulo(QWidget *padre, const char *nombre, QRect r)
{
    auto *l = Colocar<QLabel>(padre, nombre, r);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QListWidget *Lista(QWidget *padre, const char *nombre, QRect r)
{
    auto *l = Colocar<QListWidget>(padre, nombre, r);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

void Colorear(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The long sentences' icons by row; rows past the table have none.
int IconoFraseLarga(int fila)
{
    static constexpr int iconos[] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
    return fila >= 0 && fila < int(std::size(iconos)) ? iconos[fila] : -1;
}

// Long-sentence rows: the icon at the row's corner, the text beside it.
class DibujoFrases : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        p->save();
        const bool elegida = op.state & QStyle::State_Selected;
        p->fillRect(op.rect, elegida ? op.palette.highlight() : op.palette.base());
        p->setPen(elegida ? op.palette.highlightedText().color() : QColor(Qt::black));
        p->setFont(op.font);
        p->drawText(op.rect.adjusted(30, 5, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    i.data(Qt::DisplayRole).toString());
        const int k = IconoFraseLarga(i.row());
        if (const EntradasInicio *puertas = secciones().Inicio.get(); puertas && k >= 0
                                                                      && k < puertas->ImagenesIconos().Count())
            puertas->ImagenesIconos().Draw(*p, op.rect.left(), op.rect.top(), k);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(op, i).width(), 30};
    }
};

// Rows of a fixed height, text from the top left.
class DibujoFilas : public QStyledItemDelegate {
public:
    DibujoFilas(int alto, QObject *padre) : QStyledItemDelegate(padre), alto_(alto) {}
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(op, i).width(), alto_};
    }

private:
    int alto_;
};

QPushButton *BotonDibujo(QWidget *padre, const char *nombre, QRect r, const char *fichero)
{
    QPushButton *b = Boton(padre, nombre, r);
    const QPixmap dibujo = DibujoPrograma(fichero);
    if (!dibujo.isNull()) {
        b->setIcon(QIcon(dibujo));
        b->setIconSize(dibujo.size());
    }
    return b;
}

} // namespace

PreguntaSalidaProfe InstalarPreguntaSalidaProfe(PreguntaSalidaProfe p)
{
    PreguntaSalidaProfe anterior = preguntaSalida();
    preguntaSalida() = std::move(p);
    return anterior;
}

Tprofe::Tprofe(QWidget *padre) : QWidget(padre), d_(std::make_unique<DatosProfesiones>())
{
    DisenarVentana(this, "profe", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Profesiones.Poner(this, this);
}

void Tprofe::ConstruirVentana()
{
    degradeMapa2 = new QLabel(this);
    degradeMapa2->setObjectName(QStringLiteral("degradeMapa2"));
    degradeMapa2->setGeometry(0, 0, 1024, 768);
    degradeMapa2->setMouseTracking(true);
    degradeMapa2->installEventFilter(this);
    TilIzq = Rotulo(this, "TilIzq", {0, 0, 23, 768});
    TilDer = Rotulo(this, "TilDer", {1001, 0, 23, 768});

    ListCues = Lista(this, "ListCues", {128, 96, 777, 481});
    ListCues->setSelectionMode(QAbstractItemView::MultiSelection);
    ListCues->setItemDelegate(new DibujoFrases(ListCues));
    ListCues->setFont(Fuente("Arial", 13));

    PanelFrase = new QFrame(this);
    PanelFrase->setObjectName(QStringLiteral("PanelFrase"));
    PanelFrase->setGeometry(304, 224, 481, 217);
    PanelFrase->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LabelFrase0 = Rotulo(PanelFrase, "LabelFrase0", {16, 10, 449, 28});
    LabelFrase0->setFont(Fuente("Arial", 14, true));
    LabelFrase = Rotulo(PanelFrase, "LabelFrase", {16, 42, 449, 120});
    LabelFrase->setWordWrap(true);
    LabelFrase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelFrase->setFont(Fuente("Comic Sans MS", 15));
    LabelFrase->setStyleSheet(QStringLiteral("color: red;"));
    BotSi = Boton(PanelFrase, "BotSi", {112, 170, 89, 33});
    BotNo = Boton(PanelFrase, "BotNo", {280, 170, 89, 33});

    BotFraRet = BotonDibujo(this, "BotFraRet", {373, 593, 50, 50}, "flechaatras.png");
    BotFraSig = BotonDibujo(this, "BotFraSig", {430, 593, 50, 50}, "flechaadelante.png");

    PanelSelTit0 = new QFrame(this);
    PanelSelTit0->setObjectName(QStringLiteral("PanelSelTit0"));
    PanelSelTit0->setGeometry(271, 187, 449, 24);
    LabelTit0 = Rotulo(PanelSelTit0, "LabelTit0", {369, 2, 420, 20});
    LabelTit0->setFont(Fuente("Arial", 11, true));
    ListSel = Lista(this, "ListSel", {272, 211, 449, 306});
    ListSel->setSelectionMode(QAbstractItemView::MultiSelection);
    ListSel->setItemDelegate(new DibujoFilas(FilaFrases, ListSel));
    ListSel->setFont(Fuente("Comic Sans MS", 13));

    PanelResul = new QFrame(this);
    PanelResul->setObjectName(QStringLiteral("PanelResul"));
    PanelResul->setGeometry(192, 104, 649, 465);
    PanelResul->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelResul->setMouseTracking(true);
    PanelResul->installEventFilter(this);
    LabelTitulo = Rotulo(PanelResul, "LabelTitulo", {0, 8, 649, 30});
    LabelTitulo->setAlignment(Qt::AlignCenter);
    LabelTitulo->setFont(Fuente("Arial", 16, true));
    LabelTit1 = Rotulo(PanelResul, "LabelTit1", {20, 64, 300, 20});
    Labeltit2 = Rotulo(PanelResul, "Labeltit2", {336, 42, 305, 20});
    LabelTit3 = Rotulo(PanelResul, "LabelTit3", {336, 64, 305, 20});
    LabelActi = Rotulo(PanelResul, "LabelActi", {20, 264, 420, 20});
    for (QLabel *l : {LabelTit1, Labeltit2, LabelTit3, LabelActi})
        l->setFont(Fuente("Arial", 10, true));
    LabelTit3->setStyleSheet(QStringLiteral("color: #800000;"));
    LabelTitExpli = Rotulo(PanelResul, "LabelTitExpli", {8, 356, 425, 40});
    LabelTitExpli->setWordWrap(true);
    LabelTitExpli->setFont(Fuente("Arial", 9));
    ListResulProf = Lista(PanelResul, "ListResulProf", {8, 87, 310, 146});
    ListResulProf->setFrameShape(QFrame::NoFrame);
    ListResulAct = Lista(PanelResul, "ListResulAct", {8, 288, 425, 97});
    for (QListWidget *l : {ListResulProf, ListResulAct}) {
        l->setItemDelegate(new DibujoFilas(FilaResultados, l));
        l->setFont(Fuente("Arial", 10, true));
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setMouseTracking(true);
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }
    ListTit = new QTextEdit(PanelResul);
    ListTit->setObjectName(QStringLiteral("ListTit"));
    ListTit->setGeometry(336, 88, 305, 145);
    ListTit->setReadOnly(true);
    // No thumb on an empty or short box.
    ListTit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListTit->setFont(Fuente("Arial", 9));
    ListTit->viewport()->installEventFilter(this);
    ListTit->viewport()->setCursor(Qt::PointingHandCursor);
    // Clear of the activity professions, which stand out of the panel below.
    BotImp = BotonOculto(PanelResul, "BotImp", {60, 414, 130, 33});
    BotAcabar = Boton(PanelResul, "BotAcabar", {230, 414, 130, 33});
    // Beside the activities list, where it covers none of their names.
    ListResProf = Lista(this, "ListResProf", {636, 392, 249, 153});
    ListResProf->setFont(Fuente("Arial", 9));
    ListResProf->setSelectionMode(QAbstractItemView::NoSelection);

    TimerFrase = new QTimer(this);
    TimerFrase->setInterval(15);
    TimerAyu0 = new QTimer(this);
    TimerAyu0->setInterval(50);
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);

    connect(BotSi, &QPushButton::clicked, this, Protegido(this, &Tprofe::botSiClick));
    connect(BotNo, &QPushButton::clicked, this, Protegido(this, &Tprofe::BotNoClick));
    connect(BotFraSig, &QPushButton::clicked, this, Protegido(this, &Tprofe::BotFraSigClick));
    connect(BotFraRet, &QPushButton::clicked, this, Protegido(this, &Tprofe::BotFraRetClick));
    connect(ListSel, &QListWidget::itemClicked, this, Protegido(this, &Tprofe::ListSelClick));
    connect(BotImp, &QPushButton::clicked, this, Protegido(this, &Tprofe::BotImpClick));
    connect(BotAcabar, &QPushButton::clicked, this, Protegido(this, &Tprofe::BotAcabarClick));
    connect(TimerFrase, &QTimer::timeout, this, Protegido(this, &Tprofe::TimerFraseTimer));
    connect(TimerAyu0, &QTimer::timeout, this, Protegido(this, &Tprofe::TimerAyu0Timer));
    connect(TimerAyu, &QTimer::timeout, this, Protegido(this, &Tprofe::TimerAyuTimer));
    arribaFrase_ = PanelFrase->y();
    altoFrase_ = PanelFrase->height();
    PonerTextosYColores();
    aplicar();
}

Tprofe::~Tprofe() = default;

void Tprofe::FormCreate()
{
    // Built first: without its files the window still opens, empty.
    Construir();
    CargarDatos();
}

void Tprofe::CargarDatos()
{
    setWindowTitle(TituloPrograma());

    Almacen &a = almacen();
    DatosProfesiones &d = *d_;
    CargarFrases(d, NombreEdicion("FRACORTAS"), d.NumFrasesCortas, TipoFrases::Cortas);
    CargarFrases(d, NombreEdicion("FRALARGAS"), d.NumFrasesLargas, TipoFrases::Largas);
    CargarFrases(d, NombreEdicion("ACTIVIDA"), a.NumLineasActividades, TipoFrases::Actividades);
    CargarProfesiones(d, NombreEdicion("profesio"), a.NumProfesiones);
    CargarGradoMedioSiFalta();
    IndexarEstudiosPorProfesion(d);

    elegidas_.assign(MaxPaginas + 1, {});
    paginas_.NumPaginas = 1;
    salirHaciaTitulos_ = false;
}

void Tprofe::PonerTextosYColores()
{
    const ValoresInicio &v = inicio();
    RellenarMarco({this, degradeMapa2, TilIzq, TilDer});
    BotSi->setText(Texto(141));
    BotNo->setText(Texto(140));
    LabelTitulo->setText(Texto(648));
    LabelTit1->setText(Texto(644));
    Labeltit2->setText(Texto(645));
    LabelActi->setText(Texto(642) + QLatin1Char(' ') + Texto(643));
    LabelTitExpli->setText(Texto(646) + QLatin1Char('\n') + Texto(647));
    BotImp->setText(Texto(36));
    BotAcabar->setText(Texto(54));
    Colorear(ListCues, v.ColorFondoLista);
    Colorear(ListSel, v.ColorFondoClaro);
    Colorear(PanelFrase, v.ColorFondoPanel);
    Colorear(PanelSelTit0, v.ColorFondoTitulo.isValid() ? v.ColorFondoTitulo : v.ColorFondoDestacado);
    LabelTit0->setStyleSheet(QStringLiteral("color: %1;").arg(
        (v.ColorLetraTitulo.isValid() ? v.ColorLetraTitulo : QColor(Qt::black)).name()));
    Colorear(PanelResul, v.ColorFondoPanel);
    Colorear(ListResulProf, v.ColorFondoLista);
    Colorear(ListResulAct, v.ColorFondoLista);
    // The skin paints text boxes white.
    ListTit->setStyleSheet(QStringLiteral("QTextEdit { background: %1; }").arg(v.ColorFondoClaro.name()));
    Colorear(ListResProf, v.ColorFondoClaro);
}

void Tprofe::aplicar()
{
    const VisiblesProfe v = Estado.visibles();
    ListCues->setVisible(v.frases);
    PanelFrase->setVisible(v.panelFrase);
    BotNo->setVisible(v.no);
    ListSel->setVisible(v.paginas);
    PanelSelTit0->setVisible(v.paginas);
    PanelResul->setVisible(v.resultados);
    BotImp->setVisible(v.resultados);
    ListTit->setVisible(v.estudios);
    if (v.grupo && ListResProf->isHidden())
        ListResProf->raise();
    ListResProf->setVisible(v.grupo);

    const bool abierta = Estado.eleccionAbierta();
    const Qt::CursorShape forma = abierta ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
    for (QWidget *w : {static_cast<QWidget *>(ListCues), static_cast<QWidget *>(BotFraSig)}) {
        w->setEnabled(abierta);
        if (w->cursor().shape() != forma)
            w->setCursor(forma);
    }
    if (v.panelFrase) {
        LabelFrase0->setText(Texto(Estado.tituloFrase()));
        QStringList texto;
        for (int c : Estado.textoFrase())
            texto << Texto(c);
        if (texto.isEmpty() && Estado.paso >= 0 && Estado.paso < ListCues->count())
            texto << ListCues->item(Estado.paso)->text();
        LabelFrase->setText(texto.join(QLatin1Char(' ')));
    }
    if (v.paginas) {
        LabelTit0->setText(Texto(Estado.tituloPaginas()));
        // The fullest page whole, without scrolling; the frame is the skin's.
        ListSel->setFixedHeight(MaxPosiciones * FilaFrases + 2 * ListSel->frameWidth());
    }
}

void Tprofe::BotCuestioClick()
{
    // A new run shows nothing of the previous one's results.
    TimerAyu->stop();
    TimerAyu0->stop();
    ListCues->clear();
    const DatosProfesiones &d = *d_;
    for (int k = 1; k <= d.NumFrasesLargas; ++k)
        ListCues->addItem(Nombre(d.TextoFraseLarga[k].str()));
    ListCues->clearSelection();
    Estado.Empezar(ListCues->count());
    PasarFrase(true);
    paginas_.NumPaginas = 1;
    almacen().NombreAlumno = "";
}

void Tprofe::PasarFrase(bool si)
{
    const int fila = Estado.PasarFrase(si);
    if (fila >= 0)
        ListCues->item(fila)->setSelected(true);
    if (Estado.paso > Estado.frases) {
        TimerFrase->stop();
        aplicar();
        return;
    }
    if (Estado.paso == Estado.frases)
        Estado.muchas = ListCues->selectedItems().size() > 3;
    // Folded, to unfold again under the new text.
    PanelFrase->setGeometry(PanelFrase->x(), arribaFrase_ + altoFrase_ / 2, PanelFrase->width(), 10);
    TimerFrase->start();
    aplicar();
}

void Tprofe::TimerFraseTimer()
{
    QRect r = PanelFrase->geometry();
    if (r.height() < altoFrase_)
        r.setHeight(r.height() + 10);
    if (r.top() > arribaFrase_)
        r.moveTop(r.top() - 5);
    PanelFrase->setGeometry(r);
}

void Tprofe::BotFraSigClick()
{
    // Hidden there: every way in starts anew.
    if (Estado.vista == VistaProfe::Cerrada)
        return;
    if (Estado.eleccionFinal()) {
        CalcularResultados();
        filaProfesionRaton_ = 1;
        filaActividadRaton_ = 1;
        return;
    }
    if (Estado.vista == VistaProfe::Frases) {
        const int c = int(ListCues->selectedItems().size());
        if (c == 0 || c >= 4) {
            Estado.RepetirFin();
            PasarFrase(false);
            return;
        }
        TimerFrase->stop();
    }
    Estado.Adelante(paginas_.NumPaginas);
    if (Estado.pagina == 1)
        PrepararFrasesCortas();
    else
        CambiarPagina();
    aplicar();
}

std::vector<bool> Tprofe::Seleccion(const QListWidget *l) const
{
    std::vector<bool> s;
    for (int i = 0; i < l->count(); ++i)
        s.push_back(l->item(i)->isSelected());
    return s;
}

void Tprofe::LlenarPagina(int p, bool conElegidas)
{
    ListSel->clear();
    for (int f : FrasesPagina(paginas_, p))
        ListSel->addItem(Nombre(d_->TextoFraseCorta[f].str()));
    if (conElegidas && p >= 1 && p <= MaxPaginas)
        for (int j : elegidas_[size_t(p)])
            if (j >= 1 && j <= ListSel->count())
                ListSel->item(j - 1)->setSelected(true);
}

void Tprofe::PrepararFrasesCortas()
{
    elegidas_.assign(MaxPaginas + 1, {});
    std::vector<int> largas;
    const std::vector<bool> sel = Seleccion(ListCues);
    for (size_t i = 0; i < sel.size(); ++i)
        if (sel[i])
            largas.push_back(int(i) + 1);
    paginas_ = RepartirPaginas(FrasesCandidatas(*d_, CodigosElegidos(*d_, largas)));
    LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
    TimerAyu0->start();
    LlenarPagina(Estado.pagina, false);
}

void Tprofe::TimerAyu0Timer()
{
    if (!PanelSelTit0->isVisible())
        return;
    LabelTit0->move(LabelTit0->x() - 4, LabelTit0->y());
    if (LabelTit0->x() <= 80)
        TimerAyu0->stop();
}

void Tprofe::ColocarRotulos()
{
    LabelActi->move(PanelResul->width() / 2, LabelActi->y());
    LabelTit1->move(PanelResul->width() / 3, LabelTit1->y());
}

void Tprofe::CambiarPagina()
{
    ColocarRotulos();
    const int pagina = Estado.pagina;
    std::vector<int> picks;
    const std::vector<bool> sel = Seleccion(ListSel);
    for (size_t i = 0; i < sel.size(); ++i)
        if (sel[i])
            picks.push_back(int(i) + 1);
    if (pagina - 1 >= 1 && pagina - 1 <= MaxPaginas)
        elegidas_[size_t(pagina - 1)] = picks;
    ListSel->clear();
    if (Estado.vista == VistaProfe::Final) {
        LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
        TimerAyu0->start();
        finales_ = FrasesFinales(paginas_, {elegidas_.begin() + 1, elegidas_.end()});
        for (int f : finales_)
            ListSel->addItem(Nombre(d_->TextoFraseCorta[f].str()));
    } else {
        LlenarPagina(pagina, true);
    }
}

void Tprofe::ListSelClick()
{
    if (Estado.eleccionFinal()) {
        const int actual = ListSel->currentRow();
        for (int i = 0; i < ListSel->count(); ++i)
            ListSel->item(i)->setSelected(i == actual);
        return;
    }
    std::vector<bool> sel = Seleccion(ListSel);
    LimitarElegidas(sel);
    for (size_t i = 0; i < sel.size(); ++i)
        ListSel->item(int(i))->setSelected(sel[i]);
}

void Tprofe::BotFraRetClick()
{
    if (Estado.vista == VistaProfe::Cerrada)
        return;
    const bool refrescar = Estado.vista != VistaProfe::Resultados;
    Estado.Atras();
    // From the results the final choice is uncovered as it was; a page is
    // refilled with its stored picks, those of the page left are dropped.
    if (refrescar && Estado.vista == VistaProfe::Pagina)
        LlenarPagina(Estado.pagina, true);
    aplicar();
}

void Tprofe::VaciarResultados()
{
    profesiones_.clear();
    ListResulProf->clear();
    ListTit->clear();
    ListResProf->clear();
    LabelTit3->clear();
}

void Tprofe::CalcularResultados()
{
    const std::vector<bool> sel = Seleccion(ListSel);
    actividades_ = PuntuarActividades(*d_, finales_, sel);
    pasoResultados_ = 0;
    TimerAyu->start();
    ListResulAct->clear();
    for (const std::string &f : FilasActividades(*d_, actividades_))
        ListResulAct->addItem(ATexto(f));
    ListResulAct->setFixedHeight(3 * FilaResultados + 2);

    int elegida = -1;
    for (size_t i = 0; i < sel.size(); ++i)
        if (sel[i])
            elegida = int(i);
    // Without a chosen sentence, or with none of its professions, nothing of
    // a previous run stays beside the new activities.
    VaciarResultados();
    if (elegida >= 0)
        profesiones_ = ProfesionesAconsejadas(*d_, finales_[size_t(elegida)]);
    Estado.Resultado(!profesiones_.empty());
    aplicar();
    if (profesiones_.empty())
        return;
    for (const std::string &f : FilasProfesiones(profesiones_))
        ListResulProf->addItem(ATexto(f));
    const int filas = std::min(int(profesiones_.size()) + 1, 8);
    ListResulProf->setFixedHeight(filas * FilaResultados + 2);
    MostrarEstudiosProfesion(2);
    if (ListResulAct->count() >= 2)
        ListResulAct->item(1)->setSelected(true);
    MostrarProfesionesActividad(2);
    ListResulProf->setCurrentRow(1);
}

void Tprofe::TimerAyuTimer()
{
    ++pasoResultados_;
    if (LabelTit1->x() > 20)
        LabelTit1->move(LabelTit1->x() - 4, LabelTit1->y());
    if (pasoResultados_ > 70) {
        if (LabelActi->x() > 20)
            LabelActi->move(LabelActi->x() - 4, LabelActi->y());
        else
            TimerAyu->stop();
    }
}

void Tprofe::MostrarEstudiosProfesion(int fila)
{
    if (fila < 2 || fila - 1 > int(profesiones_.size()))
        return;
    const int p = profesiones_[size_t(fila - 2)];
    LabelTit3->setText(Estado.detalle ? ListResulProf->item(fila - 1)->text() : QString());
    const std::vector<LineaEstudios> bloque = BloqueEstudios(*d_, p);
    ListTit->clear();
    if (!Estado.detalle || bloque.empty())
        return;
    QString html;
    for (const LineaEstudios &l : bloque)
        html += QStringLiteral("<div style=\"color:%1;%2\">%3</div>")
                    .arg(l.cabecera ? QStringLiteral("green") : QStringLiteral("black"),
                         l.cabecera ? QStringLiteral("font-weight:bold;white-space:pre;") : QString(),
                         ATexto(l.texto).toHtmlEscaped());
    ListTit->setHtml(html);
}

void Tprofe::MostrarProfesionesActividad(int fila)
{
    if (fila < 2 || fila - 1 > int(actividades_.size()))
        return;
    const std::vector<std::string> lineas = ProfesionesActividad(actividades_[size_t(fila - 2)].actividad, fila != 2);
    ListResProf->clear();
    if (!Estado.detalle)
        return;
    for (const std::string &l : lineas)
        ListResProf->addItem(ATexto(l));
}

void Tprofe::ListResulProfMouseMove(int y)
{
    Estado.VerEstudios();
    aplicar();
    if (SeleccionFija)
        return;
    const QModelIndex i = ListResulProf->indexAt(QPoint(4, y));
    const int fila = i.isValid() ? i.row() + 1 : ListResulProf->count() + 1;
    if (fila > ListResulProf->count() || fila <= 1 || fila == filaProfesionRaton_)
        return;
    ListResulProf->clearSelection();
    ListResulProf->setCurrentRow(fila - 1);
    filaProfesionRaton_ = fila;
    MostrarEstudiosProfesion(fila);
}

void Tprofe::ListResulActMouseMove(int y)
{
    Estado.VerGrupo();
    aplicar();
    if (SeleccionFija)
        return;
    const QModelIndex i = ListResulAct->indexAt(QPoint(4, y));
    const int fila = i.isValid() ? i.row() + 1 : ListResulAct->count() + 1;
    if (fila > ListResulAct->count() || fila <= 1 || fila == filaActividadRaton_)
        return;
    ListResulAct->clearSelection();
    ListResulAct->setCurrentRow(fila - 1);
    filaActividadRaton_ = fila;
    MostrarProfesionesActividad(fila);
}

void Tprofe::ListResulMouseUp(QListWidget *lista)
{
    SeleccionFija = !SeleccionFija;
    const int actual = lista->currentRow();
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setSelected(i == actual);
}

void Tprofe::PanelResulMouseMove() { SeleccionFija = false; }

void Tprofe::degradeMapa2MouseMove()
{
    Estado.OcultarDetalles();
    aplicar();
}

void Tprofe::ListTitMouseDown()
{
    salirHaciaTitulos_ = true;
    BotAcabarClick();
}

void Tprofe::BotImpClick()
{
    Almacen &a = almacen();
    while (a.NombreAlumno.empty()) {
        std::string nombre;
        if (!PedirNombreAlumno(nombre))
            return;
        a.NombreAlumno = nombre;
    }
    Informe informe(a.LineasImpresion, a.NumLineasInforme);
    InformeProfesiones(informe, *d_, profesiones_, actividades_, a.NombreAlumno.str());
    if (!ConfirmarImpresion(this))
        return;
    ImprimirLista(a.LineasImpresion, a.NumLineasInforme, false, 12);
}

void Tprofe::BotAcabarClick()
{
    QString segunda;
    if (salirHaciaTitulos_) {
        salirHaciaTitulos_ = false;
        segunda = Texto(650);
    } else if (DesdeAsistente()) {
        hide();
        VolverDeSeccion();
        Estado.Cerrar();
        aplicar();
        return;
    }
    if (!preguntaSalida()(Texto(649), segunda))
        return;
    hide();
    // Back to the assistant while the student came from it.
    VolverDeSeccion();
    Estado.Cerrar();
    aplicar();
}

void Tprofe::closeEvent(QCloseEvent *e)
{
    if (!isVisible()) {
        e->accept();
        return;
    }
    bool cerrar = false;
    EjecutarProtegido([&] {
        BotAcabarClick();
        cerrar = isHidden();
    });
    if (cerrar)
        e->accept();
    else
        e->ignore();
}

bool Tprofe::eventFilter(QObject *o, QEvent *e)
{
    const auto t = e->type();
    if (t == QEvent::MouseMove) {
        const int y = static_cast<QMouseEvent *>(e)->position().toPoint().y();
        if (o == ListResulProf->viewport())
            EjecutarProtegido([&] { ListResulProfMouseMove(y); });
        else if (o == ListResulAct->viewport())
            EjecutarProtegido([&] { ListResulActMouseMove(y); });
        else if (o == PanelResul)
            PanelResulMouseMove();
        else if (o == degradeMapa2)
            degradeMapa2MouseMove();
    } else if (t == QEvent::MouseButtonRelease) {
        if (o == ListResulProf->viewport())
            QTimer::singleShot(0, this, [this] { ListResulMouseUp(ListResulProf); });
        else if (o == ListResulAct->viewport())
            QTimer::singleShot(0, this, [this] { ListResulMouseUp(ListResulAct); });
    } else if (t == QEvent::MouseButtonPress && o == ListTit->viewport()) {
        EjecutarProtegido([&] { ListTitMouseDown(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}
