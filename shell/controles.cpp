#include "shell/controles.h"

#include "core/cadenas.h"
#include "core/cargadores.h"
#include "platform/ficheros.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPainter>

QPushButton *Boton(QWidget *padre, const char *nombre, QRect r)
{
    auto *b = Colocar<QPushButton>(padre, nombre, r);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *BotonOculto(QWidget *padre, const char *nombre, QRect r)
{
    QPushButton *b = Boton(padre, nombre, r);
    b->hide();
    return b;
}

namespace {

// A dark ring one pixel wide round every stroke, and a shadow below right:
// a light caption then reads on light and dark tiles alike.
class ContornoOscuro : public QGraphicsEffect {
public:
    explicit ContornoOscuro(QObject *padre) : QGraphicsEffect(padre) {}
    QRectF boundingRectFor(const QRectF &r) const override { return r.adjusted(-1, -1, 2, 2); }

protected:
    void draw(QPainter *p) override
    {
        QPoint origen;
        const QPixmap texto = sourcePixmap(Qt::DeviceCoordinates, &origen, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (texto.isNull())
            return;
        QImage silueta(texto.size(), QImage::Format_ARGB32_Premultiplied);
        silueta.setDevicePixelRatio(texto.devicePixelRatio());
        silueta.fill(Qt::transparent);
        {
            QPainter q(&silueta);
            q.drawPixmap(0, 0, texto);
            q.setCompositionMode(QPainter::CompositionMode_SourceIn);
            q.fillRect(silueta.rect(), QColor(50, 25, 0));
        }
        const QTransform antes = p->worldTransform();
        p->setWorldTransform(QTransform());
        p->drawImage(origen + QPoint(2, 2), silueta);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    p->drawImage(origen + QPoint(dx, dy), silueta);
        p->drawPixmap(origen, texto);
        p->setWorldTransform(antes);
    }
};

class TragaDobleClic : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::MouseButtonDblClick; }
};

} // namespace

void SombraOscura(QWidget *w) { w->setGraphicsEffect(new ContornoOscuro(w)); }

QFont Fuente(const char *familia, int puntos, bool negrita)
{
    QFont f(QString::fromLatin1(familia));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

QFont Pixeles(const char *familia, int px, bool negrita)
{
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(px);
    f.setBold(negrita);
    return f;
}

QFont FuenteQueCabe(QFont f, int minimo, const std::function<bool(const QFont &)> &cabe)
{
    while (f.pixelSize() > minimo && !cabe(f))
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void DibujoListSel::paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    const QString texto = i.data(Qt::DisplayRole).toString();
    const bool elegida = op.state & QStyle::State_Selected;
    p->save();
    // Unselected rows keep the list's own background, so the list is one colour to its end.
    if (elegida)
        p->fillRect(op.rect, op.palette.highlight());
    // Headings are maroon, except on the selection bar, where maroon cannot be read.
    QColor color = elegida ? op.palette.highlightedText().color() : QColor(Qt::black);
    if (texto.startsWith(QLatin1Char('-')) && !elegida)
        color = QColor(128, 0, 0);
    p->setPen(color);
    p->setFont(op.font);
    const CeldasTab c = PartirEnCeldas(texto);
    if (!c.dos) {
        p->drawText(op.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
    } else {
        // Two columns: the second cells of all such rows end at one edge.
        const QFontMetrics fm(op.font);
        const int borde = std::min(bordeColumnas(i, op.font), op.rect.width());
        const QRect celda(op.rect.left(), op.rect.top(), borde, op.rect.height());
        p->drawText(celda, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, c.derecha);
        const QRect primera(op.rect.left(), op.rect.top(),
                            std::max(0, borde - fm.horizontalAdvance(c.derecha) - fm.horizontalAdvance(QStringLiteral("  "))),
                            op.rect.height());
        p->drawText(primera, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, c.izquierda);
    }
    p->restore();
}

int DibujoListSel::bordeColumnas(const QModelIndex &i, const QFont &fuente) const
{
    // Measured once for the list's rows and font; any change to the rows
    // measures again.
    const QAbstractItemModel *m = i.model();
    if (m != modelo_ || fuente != fuente_) {
        if (m != modelo_) {
            for (const char *senal : {SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)),
                                      SIGNAL(rowsInserted(QModelIndex, int, int)),
                                      SIGNAL(rowsRemoved(QModelIndex, int, int)), SIGNAL(modelReset()),
                                      SIGNAL(layoutChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint))})
                connect(m, senal, this, SLOT(olvidarBorde()));
            modelo_ = m;
        }
        fuente_ = fuente;
        borde_ = -1;
    }
    if (borde_ < 0) {
        const QFontMetrics fm(fuente);
        borde_ = 0;
        for (int f = 0; f < m->rowCount(i.parent()); ++f) {
            const CeldasTab c = PartirEnCeldas(m->index(f, i.column(), i.parent()).data(Qt::DisplayRole).toString());
            if (c.dos)
                borde_ = std::max(borde_, fm.horizontalAdvance(c.izquierda) + fm.horizontalAdvance(QStringLiteral("  ")) +
                                              fm.horizontalAdvance(c.derecha));
        }
    }
    return borde_;
}

QSize DibujoListSel::sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    return {QStyledItemDelegate::sizeHint(op, i).width(), 17};
}

QLabel *PanelNombreMapa(QWidget *padre, int ancho)
{
    auto *p = new QLabel(padre);
    p->setObjectName(QStringLiteral("PanelMapa"));
    p->resize(ancho, 17);
    p->setAlignment(Qt::AlignCenter);
    p->setStyleSheet(QStringLiteral("background: yellow; color: black; border: 1px solid black;"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(12);
    f.setBold(true);
    p->setFont(f);
    p->setAttribute(Qt::WA_TransparentForMouseEvents);
    p->hide();
    return p;
}

QPixmap DibujoPrograma(const char *fichero)
{
    if (!PuedeAbrir(fichero))
        return {};
    return QPixmap(BuscarFichero(fichero));
}

void SinDobleClic(QAbstractItemView *lista)
{
    // Owned by the list, so it goes with it; a child of the viewport would
    // reach the viewport's other filters as it is added.
    lista->viewport()->installEventFilter(new TragaDobleClic(lista));
}
