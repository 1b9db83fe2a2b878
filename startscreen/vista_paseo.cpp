#include "startscreen/vista_paseo.h"

#include "startscreen/listas_paseo.h"

#include <QGraphicsPixmapItem>
#include <QPaintEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QFont fuente(const TextoPantalla &t)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(std::max(1, t.puntos));
    f.setBold(t.negrita);
    f.setItalic(t.cursiva);
    return f;
}

void escribir(QPainter &p, const TextoPantalla &t)
{
    p.setFont(fuente(t));
    p.setPen(t.color);
    p.drawText(QRect(t.pos, QSize(2000, 200)), Qt::AlignLeft | Qt::AlignTop, t.texto);
}

// The signs' words first, kept off the mini-map under one clip (a clip
// region set again after switching clipping off lets text through), then
// the rest.
void escribir(QPainter &p, const std::vector<TextoPantalla> &textos, const QRegion &fueraDelMapa = {})
{
    if (!fueraDelMapa.isEmpty()) {
        p.save();
        p.setClipRegion(fueraDelMapa, Qt::IntersectClip);
        for (const TextoPantalla &t : textos)
            if (t.bajoMapa)
                escribir(p, t);
        p.restore();
    }
    for (const TextoPantalla &t : textos)
        if (!t.bajoMapa || fueraDelMapa.isEmpty())
            escribir(p, t);
}

const QRect Pantalla(0, 0, 1024, 768);

} // namespace

VistaPaseo::VistaPaseo(QWidget *padre, const MundoPaseo &mundo, const BuclePaseo &bucle, const ListaDibujos &comun,
                       const ListaDibujos &tema)
    : QGraphicsView(padre), mundo_(mundo), bucle_(bucle), comun_(comun), tema_(tema)
{
    setObjectName(QStringLiteral("DXDraw"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setInteractive(false);
    setMouseTracking(true);
    escena_.setItemIndexMethod(QGraphicsScene::NoIndex);
    escena_.setBackgroundBrush(QBrush(tema.Dibujo(QStringLiteral("background"))));
    setScene(&escena_);
    setGeometry(0, 0, 1024, 768);
    Sincronizar();
}

void VistaPaseo::Sincronizar()
{
    std::unordered_map<int, QGraphicsPixmapItem *> vivos;
    for (const SpritePaseo &s : mundo_.sprites) {
        QGraphicsPixmapItem *&item = items_[s.id];
        if (!item) {
            item = escena_.addPixmap(QPixmap());
            item->setData(0, QString());
        }
        const int tapadas = std::clamp(s.tapadas, 0, s.alto);
        const QString clave = s.dibujo + (s.lista == Lista::Comun ? QStringLiteral("|c") : QStringLiteral("|t")) +
                              QString::number(tapadas);
        if (item->data(0).toString() != clave) {
            const QPixmap &dibujo = (s.lista == Lista::Comun ? comun_ : tema_).Dibujo(s.dibujo);
            item->setPixmap(tapadas ? dibujo.copy(0, tapadas, dibujo.width(), dibujo.height() - tapadas) : dibujo);
            item->setData(0, clave);
        }
        item->setPos(std::round(s.x), std::round(s.y) + tapadas);
        item->setZValue(s.z);
        item->setVisible(s.visible);
        vivos[s.id] = item;
    }
    for (auto &[id, item] : items_)
        if (!vivos.count(id))
            delete item;
    items_.swap(vivos);
    const QPointF c(std::round(mundo_.camara.x()), std::round(mundo_.camara.y()));
    setSceneRect(QRectF(-c, QSizeF(1024, 768)));
}

QSize VistaPaseo::medir(const QString &texto, int puntos) const
{
    const QString clave = QString::number(puntos) + QLatin1Char('|') + texto;
    auto m = medidas_.find(clave);
    if (m == medidas_.end()) {
        TextoPantalla tp;
        tp.puntos = puntos;
        m = medidas_.emplace(clave, QFontMetrics(fuente(tp)).size(0, texto)).first;
    }
    return m->second;
}

QRect VistaPaseo::Rectangulo(const TextoPantalla &t) const
{
    const QString clave = QStringLiteral("r%1-%2-%3|").arg(t.puntos).arg(t.negrita).arg(t.cursiva) + t.texto;
    auto m = medidas_.find(clave);
    if (m == medidas_.end())
        m = medidas_.emplace(clave, QFontMetrics(fuente(t)).size(0, t.texto)).first;
    // Bold and italic letters reach a little past the plain measure.
    const int margen = t.puntos / 3 + 2;
    return QRect(t.pos, m->second).adjusted(-margen, -2, margen, 2);
}

void VistaPaseo::Presentar()
{
    CuadroPaseo c = bucle_.Cuadro([this](const TextoPantalla &t) { return Rectangulo(t); },
                                  [this](const QString &t, int puntos) { return medir(t, puntos); });
    const QRegion zona = ZonaCambiada(ultimo_, c);
    ultimo_ = std::move(c);
    if (!zona.isEmpty())
        viewport()->update(zona);
}

void VistaPaseo::QuitarSuperficie()
{
    superficie_ = QImage();
    pagina_ = QPixmap();
    ultimo_ = {};
}

void VistaPaseo::PonerSuperficie(const QImage &img)
{
    pagina_ = QPixmap();
    ultimo_ = {};
    viewport()->update();
    QImage s = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < s.height(); ++y) {
        QRgb *l = reinterpret_cast<QRgb *>(s.scanLine(y));
        for (int x = 0; x < s.width(); ++x)
            if ((l[x] & 0xffffff) == 0xffffff)
                l[x] = 0;
    }
    superficie_ = s.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void VistaPaseo::drawForeground(QPainter *p, const QRectF &)
{
    p->save();
    p->resetTransform();
    pintarEncima(*p);
    p->restore();
}

void VistaPaseo::paintEvent(QPaintEvent *e)
{
    // The title page covers the whole view: the scene under it is not drawn.
    if (bucle_.PaginaVisible()) {
        QPainter p(viewport());
        pintarPagina(p, e->rect());
        return;
    }
    QGraphicsView::paintEvent(e);
}

void VistaPaseo::pintarPagina(QPainter &p, const QRect &zona)
{
    std::vector<TextoPantalla> fijos = bucle_.TextosPaginaFijos();
    if (pagina_.isNull() || fijos != textosPagina_) {
        QImage img(Pantalla.size(), QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter q(&img);
        q.drawImage(0, 0, superficie_);
        escribir(q, fijos);
        q.end();
        pagina_ = QPixmap::fromImage(img);
        textosPagina_ = std::move(fijos);
    }
    p.drawPixmap(zona, pagina_, zona);
    escribir(p, bucle_.TextosNombre());
}

void VistaPaseo::pintarEncima(QPainter &p)
{
    const QRect pantalla = Pantalla;
    if (bucle_.PaginaVisible()) {
        pintarPagina(p, pantalla);
    } else if (const auto z = bucle_.ZoomVisible()) {
        p.fillRect(pantalla, Qt::black);
        p.drawImage(pantalla, superficie_, *z);
    } else {
        const MedidaTexto medida = [this](const QString &t, int puntos) { return medir(t, puntos); };
        escribir(p, bucle_.TextosPaseo(medida), QRegion(pantalla) - bucle_.ZonaMapa());
    }
    if (const auto b = bucle_.BarridoVisible())
        p.drawImage(*b, superficie_);
}

void VistaPaseo::PintarEn(QPainter &p)
{
    escena_.render(&p, QRectF(0, 0, 1024, 768), sceneRect(), Qt::IgnoreAspectRatio);
    pintarEncima(p);
}

void VistaPaseo::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit Clic();
}

void VistaPaseo::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit DobleClic();
}

void VistaPaseo::wheelEvent(QWheelEvent *) { emit Clic(); }

namespace {

std::optional<Flecha> flechaDe(int tecla)
{
    switch (tecla) {
    case Qt::Key_Up: return Flecha::Arriba;
    case Qt::Key_Down: return Flecha::Abajo;
    case Qt::Key_Left: return Flecha::Izquierda;
    case Qt::Key_Right: return Flecha::Derecha;
    default: return std::nullopt;
    }
}

} // namespace

void VistaPaseo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        emit Escape();
    // A held key repeats: the walk goes on from the first press to the release.
    if (const auto f = flechaDe(e->key()); f && !e->isAutoRepeat())
        emit TeclaFlecha(*f, true);
}

void VistaPaseo::keyReleaseEvent(QKeyEvent *e)
{
    if (const auto f = flechaDe(e->key()); f && !e->isAutoRepeat())
        emit TeclaFlecha(*f, false);
}

void VistaPaseo::soltarFlechas()
{
    for (Flecha f : {Flecha::Arriba, Flecha::Abajo, Flecha::Izquierda, Flecha::Derecha})
        emit TeclaFlecha(f, false);
}

void VistaPaseo::focusOutEvent(QFocusEvent *e)
{
    // A key let go elsewhere never says so here.
    soltarFlechas();
    QGraphicsView::focusOutEvent(e);
}

bool VistaPaseo::event(QEvent *e)
{
    // A dialog over the window takes the keyboard, with or without the
    // focus (no window manager moves it): a release then never comes here.
    if (e->type() == QEvent::WindowBlocked)
        soltarFlechas();
    return QGraphicsView::event(e);
}
