#include "info/form7.h"
#include "shell/controles.h"
#include "core/mensajes.h"
#include "shell/valores_inicio.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "shell/ventana.h"
#include "info/area_detalles.h"
#include "info/estado_info.h"
#include "info/ventana_info.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

QPointer<TForm7> Form7;

TForm7::TForm7(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form7", QSize(281, 206), Borde::Ninguno);
    // It belongs to the information window: no frame, caption or box of its
    // own to minimise it apart (a window manager's caption would also cover
    // the year), kept above that window only, not above other programs.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Shown beside the information window as a degree is chosen: the keys
    // stay where the student was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral(" "));

    MapaEstrellas = new QLabel(this);
    MapaEstrellas->setObjectName(QStringLiteral("MapaEstrellas"));
    MapaEstrellas->setGeometry(-18, -10, 281, 196);
    MapaEstrellas->setCursor(Qt::PointingHandCursor);
    MapaEstrellas->setMouseTracking(true);
    MapaEstrellas->installEventFilter(this);

    PanelMapa = PanelNombreMapa(this, 115);

    TimerEstrellas = new QTimer(this);
    TimerEstrellas->setInterval(200);
    connect(TimerEstrellas, &QTimer::timeout, this, Protegido(this, &TForm7::TimerEstrellasTimer));
}

namespace {
// The free corner of the information window: below the school name and the
// year (which end at y 50), above the result heading (y 210), at the right.
constexpr int ArribaLibre = 54, AltoLibre = 150, DerechaLibre = 1000;
} // namespace

void TForm7::FormCreate()
{
    DibujarMapaLimpio();
    const QImage &mapa = inicio().BmpMapa;
    if (!mapa.isNull()) {
        escala_ = std::min(1.0, double(AltoLibre) / (mapa.height() + 10));
        MapaEstrellas->setScaledContents(true);
        MapaEstrellas->setGeometry(qRound(-18 * escala_), qRound(-10 * escala_), qRound(mapa.width() * escala_),
                                   qRound(mapa.height() * escala_));
        setFixedSize(qRound(mapa.width() * escala_), qRound((mapa.height() + 10) * escala_));
    }
    move(DerechaLibre - width(), ArribaLibre);
}

void TForm7::setVisible(bool visible)
{
    // Minimised with its window by a window manager, it would come back
    // minimised: it comes back as it was.
    if (visible && isWindow())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    conDueno_ = false;
    QWidget::setVisible(visible);
}

void TForm7::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Kept above the information window, also after that window has been
    // hidden and shown again.
    if (ventana_ && ventana_->Ventana() && windowHandle()) {
        QWidget *dueno = ventana_->Ventana()->window();
        if (dueno_ != dueno) {
            if (dueno_)
                dueno_->removeEventFilter(this);
            dueno_ = dueno;
            dueno->installEventFilter(this);
        }
        windowHandle()->setTransientParent(dueno->windowHandle());
        move(dueno->geometry().topLeft() + QPoint(DerechaLibre - width(), ArribaLibre));
    }
    raise();
}

void TForm7::SeguirDueno(QEvent *e)
{
    // Minimised with its window, or left with it: gone too; back when that
    // window is restored, not when it is shown again for another view.
    const bool minimizado = dueno_->windowState() & Qt::WindowMinimized;
    switch (e->type()) {
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        if (!isHidden() && (minimizado || e->type() == QEvent::Hide)) {
            hide();
            conDueno_ = minimizado || e->spontaneous();
        } else if (e->type() == QEvent::WindowStateChange && !minimizado && conDueno_ && dueno_->isVisible()) {
            conDueno_ = false;
            show();
        }
        break;
    case QEvent::Show:
        if (e->spontaneous() && conDueno_ && !minimizado) {
            conDueno_ = false;
            show();
        }
        break;
    default:
        break;
    }
}

QPoint TForm7::EnVentana(QPoint enMapa) const
{
    return MapaEstrellas->mapTo(this, QPoint(qRound(enMapa.x() * escala_), qRound(enMapa.y() * escala_)));
}

void TForm7::mostrarLienzo() { MapaEstrellas->setPixmap(QPixmap::fromImage(lienzo_)); }

void TForm7::DibujarMapaLimpio()
{
    lienzo_ = inicio().BmpMapa.convertToFormat(QImage::Format_RGB32);
    mostrarLienzo();
}

void TForm7::TimerEstrellasTimer()
{
    PasoEstrellas(lienzo_, pincel_);
    mostrarLienzo();
}

void TForm7::MapaEstrellasMouseMove(int x, int y)
{
    Almacen &a = almacen();
    const QPoint raton = MapaEstrellas->pos() + QPoint(x, y);
    // The picture's own pixel under the pointer.
    x = int(x / escala_);
    y = int(y / escala_);
    if (x < 1 || x > 281 || y < 1 || y > 196)
        return;
    RegionBajoRaton = a.MapaComunidades[x][y];
    const int r = RegionBajoRaton;
    PanelMapa->setText(r >= 1 && r <= 19
                           ? ATexto(QuitaBlancos(Copia(a.LineasComunidades[r].vista(), 3, 60)))
                           : QString());
    // A long name widens the panel rather than losing its start.
    PanelMapa->resize(std::min(width(), std::max(a.AnchoPanelMapa,
                                                 PanelMapa->fontMetrics().horizontalAdvance(PanelMapa->text()) + 12)),
                      PanelMapa->height());
    // The sea names nothing.
    PanelMapa->setVisible(!PanelMapa->text().isEmpty());
    PanelMapa->move(PosicionPanel(raton));
}

QPoint TForm7::PosicionPanel(QPoint raton) const
{
    // Below and right of the pointer, clear of the cursor's arrow; flipped
    // to the other side where the window ends.
    const QSize t = PanelMapa->size();
    int x = raton.x() + 12;
    int y = raton.y() + 20;
    if (x + t.width() > width())
        x = raton.x() - 4 - t.width();
    if (y + t.height() > height())
        y = raton.y() - 4 - t.height();
    return {std::clamp(x, 0, std::max(0, width() - t.width())), std::clamp(y, 0, std::max(0, height() - t.height()))};
}

void TForm7::MapaEstrellasClick()
{
    // The star map scrolls its window's list: nothing without it.
    if (ventana_ && duenio_)
        ventana_->IrAComunidad(RegionBajoRaton);
}

void TForm7::PonerVentana(VentanaInfo *v)
{
    ventana_ = v;
    duenio_ = v ? v->Ventana() : nullptr;
}

bool TForm7::eventFilter(QObject *o, QEvent *e)
{
    if (o == dueno_ && dueno_) {
        SeguirDueno(e);
    } else if (o == MapaEstrellas) {
        if (e->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
            MapaEstrellasMouseMove(p.x(), p.y());
        } else if (e->type() == QEvent::MouseButtonRelease) {
            MapaEstrellasClick();
        } else if (e->type() == QEvent::Leave) {
            PanelMapa->hide();
        }
    }
    return QWidget::eventFilter(o, e);
}

void OcultarMapaEstrellas()
{
    if (!Form7)
        return;
    Form7->hide();
    Form7->TimerEstrellas->stop();
}
