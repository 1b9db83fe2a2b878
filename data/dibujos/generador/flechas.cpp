// The back and forward arrows of the questionnaire steppers: a glazed blue
// arrow on a gold disc, as the list icons' "back" sign.
#include "dibujos.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace gen {
namespace {

QImage flecha(bool adelante)
{
    QImage img = lienzo(40, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient oro(QPointF(15, 13), 24);
    oro.setColorAt(0, QColor(255, 226, 120));
    oro.setColorAt(1, QColor(226, 170, 40));
    p.setPen(QPen(QColor(62, 40, 34), 1.6));
    p.setBrush(oro);
    p.drawEllipse(QRectF(2, 2, 36, 36));
    // pointing right; mirrored for back
    QPainterPath punta;
    punta.moveTo(31, 20);
    punta.lineTo(20, 9);
    punta.lineTo(20, 15);
    punta.lineTo(9, 15);
    punta.lineTo(9, 25);
    punta.lineTo(20, 25);
    punta.lineTo(20, 31);
    punta.closeSubpath();
    if (!adelante)
        p.setTransform(QTransform(-1, 0, 0, 1, 40, 0));
    p.setPen(QPen(QColor(24, 54, 104), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(47, 134, 214));
    p.drawPath(punta);
    return img;
}

}  // namespace

QImage flechaAtras() { return flecha(false); }
QImage flechaAdelante() { return flecha(true); }

}  // namespace gen
