#include "dibujos.h"

#include <QPainter>
#include <QSvgRenderer>

namespace gen {

QImage icono(const QString &svg)
{
    QSvgRenderer r(svg);
    if (!r.isValid())
        return {};
    QImage img = lienzo(30, 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(0, 0, 30, 30));
    return img;
}

}  // namespace gen
