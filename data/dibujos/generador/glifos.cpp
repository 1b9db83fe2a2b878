// Small glyphs of the education-system window: node buttons, the arrows and
// information pictures of the explanation panel, the questionnaire's
// "continue" button. Glazed blue and gold, as the theme's tiles.
#include "dibujos.h"

#include <QPainter>
#include <QPainterPath>

namespace gen {

namespace {

const QColor kAzul(38, 84, 152);
const QColor kAzulOscuro(24, 54, 104);
const QColor kOro(236, 190, 74);
const QColor kOroOscuro(176, 128, 40);

// An arrow pointing right in a w x h box, drawn with its shaft along y = h/2.
QPainterPath flecha(double w, double h)
{
    QPainterPath a;
    const double cabeza = w * 0.45, grueso = h * 0.36;
    a.moveTo(1, h / 2 - grueso / 2);
    a.lineTo(w - cabeza, h / 2 - grueso / 2);
    a.lineTo(w - cabeza, 1);
    a.lineTo(w - 1, h / 2);
    a.lineTo(w - cabeza, h - 1);
    a.lineTo(w - cabeza, h / 2 + grueso / 2);
    a.lineTo(1, h / 2 + grueso / 2);
    a.closeSubpath();
    return a;
}

QImage dibujarFlecha(int w, int h, bool arriba)
{
    QImage img = lienzo(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (arriba) {
        // Drawn pointing right in the rotated box, then turned up.
        p.translate(0, h);
        p.rotate(-90);
        std::swap(w, h);
    }
    p.setPen(QPen(kOroOscuro, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(200, 40, 40));
    g.setColorAt(1, QColor(150, 20, 20));
    p.setBrush(g);
    p.drawPath(flecha(w, h));
    return img;
}

} // namespace

QImage glifoNodo()
{
    QImage img = lienzo(28, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(11, 10), 13);
    g.setColorAt(0, QColor(120, 160, 220));
    g.setColorAt(1, kAzul);
    p.setPen(QPen(kAzulOscuro, 1.4));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, 22, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(kOro);
    p.translate(8, 8);
    p.drawPath(flecha(13, 12));
    return img;
}

QImage glifoFlechaArriba() { return dibujarFlecha(18, 26, true); }
QImage glifoFlechaDerecha() { return dibujarFlecha(26, 18, false); }

QImage glifoInformacion()
{
    QImage img = lienzo(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAzulOscuro, 1.2));
    p.setBrush(kAzul);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));  // pure white is the transparent colour's
    p.drawEllipse(QRectF(8.5, 4, 3, 3));
    p.drawRoundedRect(QRectF(8.6, 8.5, 2.8, 7.5), 1, 1);
    return img;
}

QImage glifoContinuar()
{
    QImage img = lienzo(38, 38);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(15, 14), 20);
    g.setColorAt(0, QColor(250, 220, 130));
    g.setColorAt(1, kOro);
    p.setPen(QPen(kOroOscuro, 1.6));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 34, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(kAzul);
    p.translate(10, 10);
    p.drawPath(flecha(19, 18));
    return img;
}

} // namespace gen
