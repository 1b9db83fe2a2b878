#include "components/familias_fp.h"
#include "core/mensajes.h"
#include "shell/valores_inicio.h"

#include "core/cadenas.h"
#include "core/textos.h"
#include "shell/controles.h"
#include "shell/lista_imagenes.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStyleHints>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int AltoFilaFamilia = 33;
constexpr int AltoFilaTitulo = 17;

const int IconosGS[24] = {1, 31, 39, 2, 32, 3, 36, 28, 33, 34, 0, 18, 37, 19, 12, 38, 8, 35, 21, 16, 14, 41, 42, 9};
const int IconosGM[23] = {1, 31, 39, 2, 32, 3, 36, 28, 33, 0, 18, 37, 19, 12, 38, 8, 35, 21, 16, 14, 41, 42, 9};
const int IconosGrupos[9] = {1, 2, 5, 12, 0, 9, 19, 16, 21};

// What differs between the kinds' data.
struct DatosTipo {
    const Tabla<std::string, 0, 9> &nombresGrupo;
    const Tabla<Tabla<int32_t, 0, 2>, 0, 8> &familiasGrupo;
    const TTablaLineas &lineas;
    int numLineas;
    const TTablaLineas &cabeceras;
    int numCabeceras;
    const Tabla<int32_t, 1, 1100> &lineaCabecera;
};

DatosTipo Datos(TipoEstudio t)
{
    const Almacen &a = almacen();
    if (t == TipoEstudio::GradoMedio)
        return {a.NombresGrupoFamiliaGM, a.FamiliasGrupoGM, a.LineasFP2, a.NumLineasFP2,
                a.FamiliasFP2,           a.NumFamiliasFP2,  a.LineaFamiliaFP2};
    return {a.NombresGrupoFamilia, a.FamiliasGrupo, a.LineasFP, a.NumLineasFP,
            a.FamiliasFP,          a.NumFamiliasFP, a.LineaFamiliaFP};
}

// Headings before the first "|" one (the applied-arts families).
int FamiliasComunes(TipoEstudio t)
{
    if (t == TipoEstudio::GradoSuperior)
        return almacen().NumFamiliasComunes;
    const DatosTipo d = Datos(t);
    for (int k = 1; k <= d.numCabeceras; ++k)
        if (!d.cabeceras[k].empty() && d.cabeceras[k][1] == '|')
            return k - 1;
    return d.numCabeceras;
}

const TBloqueAsignaturas *Bloque(TipoEstudio t, int titulo)
{
    const Almacen &a = almacen();
    if (t == TipoEstudio::GradoMedio)
        return titulo >= 1 && titulo <= 1100 ? &a.AsignaturasFP2[titulo] : nullptr;
    return titulo >= 1 && titulo <= 170 ? &a.AsignaturasFP[titulo] : nullptr;
}

// The second press of a double-click whose first click chose a title: it
// lands on whatever the choice brought up under the pointer, and is no
// click of its own there. Any other press, or the double-click time gone,
// ends the watch.
class SinSegundoClic : public QObject {
public:
    explicit SinSegundoClic(QPointF donde) : QObject(qApp), donde_(donde)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(QApplication::doubleClickInterval(), this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (acabado_ || !o->isWidgetType())
            return false;
        const bool doble = e->type() == QEvent::MouseButtonDblClick;
        const bool suelta = tragado_ && e->type() == QEvent::MouseButtonRelease;
        if (!doble && !suelta) {
            if (e->type() == QEvent::MouseButtonPress)
                acabar();
            return false;
        }
        const QPointF d = static_cast<QMouseEvent *>(e)->globalPosition() - donde_;
        if (d.manhattanLength() > QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
            acabar();
            return false;
        }
        if (suelta)
            acabar();
        tragado_ = true;
        return true;
    }

private:
    void acabar()
    {
        acabado_ = true;
        deleteLater();
    }
    QPointF donde_;
    bool tragado_ = false, acabado_ = false;
};

QListWidget *Lista(QWidget *padre, const char *nombre)
{
    auto *l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setUniformItemSizes(true);
    return l;
}

} // namespace

int IconoFamilia(TipoEstudio t, int cabecera)
{
    int32_t &anterior = almacen().IconoFamiliaAnterior;
    const bool gm = t == TipoEstudio::GradoMedio;
    const int n = gm ? 23 : 24;
    if (cabecera >= 1 && cabecera <= n)
        anterior = gm ? IconosGM[cabecera - 1] : IconosGS[cabecera - 1];
    return anterior;
}

int IconoGrupo(int fila) { return fila >= 0 && fila <= 8 ? IconosGrupos[fila] : 1; }

FilasFamilia FamiliasDeGrupo(TipoEstudio t, int g)
{
    const DatosTipo d = Datos(t);
    FilasFamilia f;
    if (g < 0 || g > 8)
        return f;
    auto anadir = [&](int h, std::string_view texto) {
        f.cabeceras.push_back(h);
        f.textos.push_back(QuitaBlancos(texto));
    };
    for (int k = 0; k < 3; ++k) {
        const int h = d.familiasGrupo[g][k];
        if (h > 0)
            anadir(h, d.cabeceras[h].vista());
    }
    if (g == 5)
        for (int h = FamiliasComunes(t) + 1; h <= d.numCabeceras; ++h)
            anadir(h, Copia(d.cabeceras[h].vista(), 2, 255));
    return f;
}

TitulosFamilia TitulosDe(TipoEstudio t, int h)
{
    const DatosTipo d = Datos(t);
    TitulosFamilia r;
    if (h < 1 || h > d.numCabeceras)
        return r;
    r.primera = d.lineaCabecera[h] + 1;
    const int ultima = h < d.numCabeceras ? d.lineaCabecera[h + 1] - 1 : d.numLineas;
    for (int l = r.primera; l <= ultima; ++l)
        r.textos.push_back(std::string(Copia(d.lineas[l].vista(), 1, 60)));
    r.n = int(r.textos.size());
    return r;
}

std::vector<std::string> PuestosDeTitulo(TipoEstudio t, int titulo)
{
    const TBloqueAsignaturas *b = Bloque(t, titulo);
    if (!b || (t == TipoEstudio::GradoSuperior && EstaVacia((*b)[1].vista())))
        return {};
    std::vector<std::string> l = {""};
    for (int i = 1; i <= 5; ++i)
        l.push_back((*b)[i].str());
    return l;
}

QRect RectTitulos(int izquierda, int ancho, int y, int topLista, int altoLista, int n, int altoVentana)
{
    const int alto = std::max(n, 0) * AltoFilaTitulo + 4;
    const int filaTop = (y / AltoFilaFamilia) * AltoFilaFamilia + topLista;
    int top = y < altoLista / 2 ? filaTop : filaTop - (n - 1) * AltoFilaFamilia - 5;
    // Room for the label above it; a list taller than the window scrolls.
    const int arriba = 34, abajo = altoVentana - 8;
    const int altoVisible = std::min(alto, abajo - arriba);
    top = std::clamp(top, arriba, abajo - altoVisible);
    return {izquierda, top, ancho, altoVisible};
}

std::vector<std::string> LineasInfoTituloFP(int tipo, int t)
{
    const Almacen &a = almacen();
    std::vector<std::string> l;
    if (t < 1 || t > 170)
        return l;
    if (tipo == 2) {
        if (t > 200)
            return l;
        const TRegFPS &r = a.TablaFPS[t];
        for (int k = 1; k <= 13; ++k)
            if (r.Requisito[k] != 0)
                l.push_back(a.LineasRequisitosFP[r.Requisito[k]].str());
    } else if (tipo == 3) {
        std::string cab = "-   " + a.Textos[271].str();
        cab.resize(std::min(cab.size(), size_t(34)));
        l.push_back(cab);
        const TBloqueAsignaturas &b = a.AsignaturasFP[t];
        for (int i = 1; i <= 25; ++i) {
            if ((i == 6 && !EstaVacia(b[5].vista())) || i == 7)
                l.push_back("");
            l.push_back(b[i].str());
        }
        while (l.size() > 14 && EstaVacia(l.back()))
            l.pop_back();
    }
    return l;
}

std::vector<QString> TextosMenuTitulo()
{
    return {Texto(317), Texto(277), Texto(319), Texto(298) + QLatin1Char(' ') + Texto(46),
            Texto(227), Texto(321), Texto(322)};
}

// ---- Component

void DibujoFamilias::paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    p->save();
    const bool elegida = op.state & QStyle::State_Selected;
    p->fillRect(op.rect, elegida ? op.palette.highlight() : op.palette.base());
    p->setPen(elegida ? op.palette.highlightedText().color() : op.palette.text().color());
    p->setFont(op.font);
    const QRect texto = op.rect.adjusted(40, 4, 0, 0);
    p->drawText(texto, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, i.data(Qt::DisplayRole).toString());
    if (n_.Iconos) {
        const int k = n_.icono(i.row());
        if (k >= 0 && k < n_.Iconos->Count())
            n_.Iconos->Draw(*p, op.rect.left() + 2, op.rect.top(), k);
    }
    p->restore();
}

QSize DibujoFamilias::sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    return {QStyledItemDelegate::sizeHint(op, i).width(), AltoFilaFamilia};
}

NavegadorFamilias::NavegadorFamilias(TipoEstudio tipo, AnfitrionFamilias &anfitrion, QWidget *superficie,
                                     const DisposicionFamilias &d)
    : QObject(superficie), tipo_(tipo), anfitrion_(anfitrion), superficie_(superficie), d_(d)
{
    ListPreFam = Lista(d.padreLista ? d.padreLista : superficie, "ListPreFam");
    ListPreFam->setGeometry(d.lista);
    ListPreFam->setItemDelegate(new DibujoFamilias(*this, ListPreFam));
    ListPreFam->setSelectionMode(QAbstractItemView::MultiSelection);
    ListPreFam->setCursor(Qt::PointingHandCursor);
    ListPreFam->viewport()->installEventFilter(this);
    // The first press of a double-click changes the list under the pointer.
    SinDobleClic(ListPreFam);

    ListTitFP = Lista(superficie, "ListTitFP");
    ListTitFP->setGeometry(d.izquierdaTitulos, d.lista.top(), d.anchoTitulos, 100);
    ListTitFP->setMouseTracking(true);
    ListTitFP->viewport()->setMouseTracking(true);
    ListTitFP->viewport()->installEventFilter(this);
    ListTitFP->setCursor(Qt::PointingHandCursor);
    ListTitFP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListTitFP->setItemDelegate(new DibujoListSel(ListTitFP));
    connect(ListTitFP, &QListWidget::itemClicked, this, Protegido([this] {
                new SinSegundoClic(pulsacion_);
                ListTitFPClick();
            }));

    ListFPExpli = Lista(superficie, "ListFPExpli");
    ListFPExpli->setGeometry(d.izquierdaTitulos, d.lista.top(), d.anchoTitulos, 6 * AltoFilaTitulo + 4);
    ListFPExpli->setSelectionMode(QAbstractItemView::NoSelection);
    ListFPExpli->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListFPExpli->setItemDelegate(new DibujoListSel(ListFPExpli));

    Labeltitulo = new QLabel(superficie);
    Labeltitulo->setObjectName(QStringLiteral("Labeltitulo"));
    Labeltitulo->resize(d.anchoTitulos, 26);
    Labeltitulo2 = new QLabel(superficie);
    Labeltitulo2->setObjectName(QString::fromLatin1(d.nombreLabel2));
    Labeltitulo2->resize(d.anchoTitulos, 26);
    // Captions on the floor picture, like the year's.
    SombraOscura(Labeltitulo);
    SombraOscura(Labeltitulo2);
    aplicar();
}

void NavegadorFamilias::aplicar()
{
    const VisiblesFamilias v = estado_.visibles();
    ListPreFam->setVisible(v.lista);
    for (QWidget *w : {static_cast<QWidget *>(ListTitFP), static_cast<QWidget *>(Labeltitulo),
                       static_cast<QWidget *>(Labeltitulo2), static_cast<QWidget *>(ListFPExpli)})
        w->setVisible(v.titulos);
}

void NavegadorFamilias::PonerTextos()
{
    Labeltitulo->setText(Texto(307));
    Labeltitulo2->setText(QStringLiteral("  ") + Texto(271));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(15);
    arial.setBold(true);
    ListPreFam->setFont(arial);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(15);
    times.setBold(true);
    ListTitFP->setFont(times);
    ListFPExpli->setFont(times);
    Labeltitulo->setFont(times);
    Labeltitulo2->setFont(times);
    const QString panel = inicio().ColorFondoPanel.isValid() ? inicio().ColorFondoPanel.name() : QStringLiteral("#f1d9c0");
    const QString lista = inicio().ColorFondoLista.isValid() ? inicio().ColorFondoLista.name() : QStringLiteral("#ffefce");
    const QString rotulo = inicio().ColorRotulo.isValid() ? inicio().ColorRotulo.name() : QStringLiteral("#800000");
    // The skin's list font would win over the widgets' own.
    ListPreFam->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; font: bold 15px 'Arial'; }").arg(panel));
    ListTitFP->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; font: bold 15px 'Times New Roman'; }").arg(lista));
    ListFPExpli->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; font: bold 15px 'Times New Roman'; }").arg(panel));
    Labeltitulo->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
    Labeltitulo2->setStyleSheet(QStringLiteral("color: %1;").arg(rotulo));
}

int NavegadorFamilias::CabeceraDeFila(int r) const
{
    return r >= 1 && size_t(r) <= cabeceras_.size() ? cabeceras_[size_t(r - 1)] : 0;
}

int NavegadorFamilias::icono(int fila) const
{
    if (estado_.grupos())
        return IconoGrupo(fila);
    if (fila == 0)
        return 43;
    if (fila <= 3)
        return IconoFamilia(tipo_, CabeceraDeFila(fila));
    return 9;
}

void NavegadorFamilias::EntrarGrupos()
{
    Almacen &a = almacen();
    cabeceras_.clear();
    filaTitulo_ = 0;
    const DatosTipo d = Datos(tipo_);
    ListPreFam->clear();
    for (int g = 0; g < std::min(a.NumGruposFamilia, 9); ++g)
        ListPreFam->addItem(ATexto(d.nombresGrupo[g]));
    estado_.EntrarGrupos();
    aplicar();
}

void NavegadorFamilias::ListPreFamMouseDown(int fila, int y)
{
    anfitrion_.FilaPulsada();
    if (fila < 0 || fila >= ListPreFam->count())
        return;
    if (estado_.grupos()) {
        const FilasFamilia f = FamiliasDeGrupo(tipo_, fila);
        ListPreFam->clear();
        ListPreFam->addItem(Texto(82));
        for (const std::string &t : f.textos)
            ListPreFam->addItem(ATexto(t));
        cabeceras_ = f.cabeceras;
        estado_.AbrirGrupo();
        aplicar();
        anfitrion_.FamiliasMostradas();
        return;
    }
    if (fila == 0) {
        BotRetroFamiClick();
        return;
    }
    ListPreFam->clearSelection();
    ListPreFam->item(fila)->setSelected(true);
    filaTitulo_ = 0;
    cabeceraTitulos_ = CabeceraDeFila(fila);
    const TitulosFamilia t = TitulosDe(tipo_, cabeceraTitulos_);
    anfitrion_.FamiliaPulsada();
    const int topLista = ListPreFam->mapTo(superficie_, QPoint(0, 0)).y();
    const QRect r = RectTitulos(d_.izquierdaTitulos, d_.anchoTitulos, y, topLista, ListPreFam->height(), t.n,
                                superficie_->height());
    ListTitFP->setGeometry(r);
    int expli = r.bottom() + 1 + 40;
    expli = std::min(expli, superficie_->height() - ListFPExpli->height() - 4);
    ListFPExpli->move(r.left(), expli);
    ListTitFP->clear();
    for (const std::string &s : t.textos)
        ListTitFP->addItem(ATexto(QuitaBlancos(s)));
    ListFPExpli->clear();
    Labeltitulo->move(r.left(), r.top() - 30);
    Labeltitulo2->move(r.left(), ListFPExpli->y() - 30);
    for (const std::string &s : PuestosDeTitulo(tipo_, t.primera))
        ListFPExpli->addItem(ATexto(s));
    estado_.AbrirFamilia();
    aplicar();
    ListTitFP->raise();
}

void NavegadorFamilias::BotRetroFamiClick()
{
    EntrarGrupos();
    anfitrion_.GruposMostrados();
}

void NavegadorFamilias::ListTitFPMouseMove(int fila)
{
    const int r = fila + 1;
    if (r < 1 || r > ListTitFP->count() || r == filaTitulo_)
        return;
    ListTitFP->setCurrentRow(fila);
    filaTitulo_ = r;
    ListFPExpli->clear();
    const int h = cabeceraTitulos_;
    const int linea = h >= 1 ? Datos(tipo_).lineaCabecera[h] + r : 0;
    for (const std::string &s : PuestosDeTitulo(tipo_, linea))
        ListFPExpli->addItem(ATexto(s));
}

void NavegadorFamilias::ListTitFPClick()
{
    const int h = cabeceraTitulos_;
    const int fila = ListTitFP->currentRow();
    if (h < 1 || fila < 0)
        return;
    ElegirTitulo(Datos(tipo_).lineaCabecera[h] + fila + 1);
}

void NavegadorFamilias::ElegirTitulo(int titulo)
{
    Almacen &a = almacen();
    OcultarTodo();
    if (tipo_ == TipoEstudio::GradoSuperior)
        a.TituloFPElegido = titulo;
    anfitrion_.TituloElegido(titulo);
}

void NavegadorFamilias::MostrarTitulos()
{
    // A title taken from the centres grid may leave no family listed: the
    // groups are the only list to go back to.
    if (!estado_.MostrarTitulos()) {
        BotRetroFamiClick();
        return;
    }
    aplicar();
}

void NavegadorFamilias::OcultarTodo()
{
    estado_.Ocultar();
    aplicar();
}

bool NavegadorFamilias::eventFilter(QObject *o, QEvent *e)
{
    if (o == ListPreFam->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton) {
            const QPoint p = m->position().toPoint();
            const QModelIndex i = ListPreFam->indexAt(p);
            ListPreFamMouseDown(i.isValid() ? i.row() : -1, p.y());
        }
        return true; // the selection is the browser's own
    }
    if (o == ListTitFP->viewport() && e->type() == QEvent::MouseButtonPress)
        pulsacion_ = static_cast<QMouseEvent *>(e)->globalPosition();
    if (o == ListTitFP->viewport() && e->type() == QEvent::MouseMove) {
        const QModelIndex i = ListTitFP->indexAt(static_cast<QMouseEvent *>(e)->position().toPoint());
        if (i.isValid())
            ListTitFPMouseMove(i.row());
    }
    return QObject::eventFilter(o, e);
}
