#include "shell/pista.h"
#include "core/mensajes.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

namespace {

int pausaPista = 500;

constexpr int AnchoMaximoPista = 200;

// The region without its outer band of ancho x alto pixels.
QRegion erosionar(const QRegion &r, int ancho, int alto)
{
    QRegion dentro = r;
    for (int dx = 1; dx <= ancho; ++dx)
        dentro = dentro.intersected(r.translated(dx, 0)).intersected(r.translated(-dx, 0));
    for (int dy = 1; dy <= alto; ++dy)
        dentro = dentro.intersected(r.translated(0, dy)).intersected(r.translated(0, -dy));
    return dentro;
}

// The nearest widget from w upwards that has a hint, within w's window.
QWidget *conPista(QWidget *w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (!w->toolTip().isEmpty())
            return w;
    return nullptr;
}

} // namespace

int PausaPista() { return pausaPista; }
void PonerPausaPista(int ms) { pausaPista = std::max(ms, 0); }

// ---- TMonHint

TMonHint::TMonHint(QWidget *owner) : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TMonHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    RehacerRegion = false;
}

QRect TMonHint::CalcHintRect(int, const QString &hint) const
{
    const QFontMetrics fm(font());
    QRect r = fm.boundingRect(QRect(0, 0, AnchoMaximoPista, 0), Qt::AlignLeft | Qt::TextWordWrap, hint);
    r = QRect(0, 0, r.width() + 6, r.height() + 2);
    r.adjust(0, 0, 10, 30);
    return r;
}

void TMonHint::ActivateHintData(const QRect &rect, const QString &hint)
{
    hint_ = hint;
    setGeometry(rect);
    RehacerRegion = true;
    show();
    update();
}

QRegion TMonHint::Globo(const QRect &c)
{
    QPainterPath caja;
    caja.addRoundedRect(QRectF(c.left(), c.top() + 20, c.width(), c.height() - 20), 15, 15);
    QRegion r(caja.toFillPolygon().toPolygon());
    r += QRegion(QPolygon({QPoint(18, 20), QPoint(23, 0), QPoint(33, 20)}));
    return r;
}

QRect TMonHint::RectTexto() const { return rect().adjusted(5, 5 + 22, -5, -5); }

void TMonHint::paintEvent(QPaintEvent *)
{
    if (RehacerRegion) {
        setMask(Globo(rect()));
        RehacerRegion = false;
    }
    const QRegion globo = Globo(rect());
    QPainter p(this);
    p.setClipRegion(globo);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    p.setClipRegion(globo - erosionar(globo, 2, 2));
    p.fillRect(rect(), QColor(96, 96, 96));
    p.setClipRegion(globo - erosionar(globo, 1, 1));
    p.fillRect(rect(), QColor(160, 160, 160));
    p.setClipping(false);
    PonerPausaPista(400);
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawText(RectTexto(), Qt::AlignCenter | Qt::TextWordWrap, hint_);
}

// ---- GestorPistas

GestorPistas::GestorPistas(QObject *padre) : QObject(padre), globo_(new TMonHint)
{
    despertador_.setSingleShot(true);
    ocultador_.setSingleShot(true);
    connect(&despertador_, &QTimer::timeout, this, Protegido(this, &GestorPistas::Despertar));
    connect(&ocultador_, &QTimer::timeout, this, Protegido(this, &GestorPistas::Ocultar));
}

GestorPistas::~GestorPistas() { delete globo_; }

void GestorPistas::RatonSobre(QWidget *w, const QPoint &posGlobal)
{
    QWidget *control = conPista(w);
    if (control && control == pendiente_) {
        if (!globo_->isVisible())
            posGlobal_ = posGlobal;
        return;
    }
    const bool habiaPista = globo_->isVisible();
    Ocultar();
    pendiente_ = control;
    posGlobal_ = posGlobal;
    if (control)
        despertador_.start(habiaPista ? PausaCorta : PausaPista());
}

void GestorPistas::Despertar()
{
    despertador_.stop();
    // A hint may have gone while the pause ran: no empty balloon.
    if (!pendiente_ || !pendiente_->isVisible() || pendiente_->toolTip().isEmpty())
        return;
    const QString texto = pendiente_->toolTip();
    QRect r = globo_->CalcHintRect(AnchoMaximoPista, texto);
    // Below the cursor, with the tail pointing at it; kept on the screen.
    QPoint arriba(posGlobal_.x(), posGlobal_.y() + 16);
    if (QScreen *pantalla = QGuiApplication::screenAt(posGlobal_)) {
        const QRect g = pantalla->geometry();
        if (arriba.x() + r.width() > g.right() + 1)
            arriba.setX(g.right() + 1 - r.width());
        if (arriba.y() + r.height() > g.bottom() + 1)
            arriba.setY(posGlobal_.y() - r.height() - 4);
        arriba.setX(std::max(arriba.x(), g.left()));
        arriba.setY(std::max(arriba.y(), g.top()));
    }
    r.moveTopLeft(arriba);
    globo_->ActivateHintData(r, texto);
    mostrado_ = pendiente_;
    ocultador_.start(PausaOcultar);
}

void GestorPistas::Ocultar()
{
    despertador_.stop();
    ocultador_.stop();
    globo_->hide();
    mostrado_ = nullptr;
}

bool GestorPistas::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ToolTip:
        return true; // the balloon replaces the toolkit's own tip
    case QEvent::MouseMove:
        // Seen at the window, so controls without mouse tracking count too.
        if (qobject_cast<QWindow *>(o)) {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (m->buttons() == Qt::NoButton) {
                const QPoint g = m->globalPosition().toPoint();
                RatonSobre(QApplication::widgetAt(g), g);
            }
        }
        break;
    case QEvent::Leave:
        if (qobject_cast<QWindow *>(o)) {
            Ocultar();
            pendiente_ = nullptr;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        if (qobject_cast<QWindow *>(o) && globo_->isVisible()) {
            Ocultar();
        }
        if (qobject_cast<QWindow *>(o))
            despertador_.stop();
        break;
    default:
        break;
    }
    return false;
}

GestorPistas *InstalarPistas()
{
    auto *g = new GestorPistas(qApp);
    qApp->installEventFilter(g);
    return g;
}
