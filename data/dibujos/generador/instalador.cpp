// The installer's pictures: a landscape strip with a road, a signpost
// standing on it, the help girl, and the icon of the program's shortcuts.
#include "dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace gen {
namespace {

const QColor kTinta(62, 40, 34);
const QColor kMelocoton(255, 184, 141);

void flecha(QPainter &p, const QRectF &r, bool derecha, const QColor &color, const QString &texto)
{
    const double punta = 14;
    QPainterPath c;
    if (derecha) {
        c.moveTo(r.left(), r.top());
        c.lineTo(r.right() - punta, r.top());
        c.lineTo(r.right(), r.center().y());
        c.lineTo(r.right() - punta, r.bottom());
        c.lineTo(r.left(), r.bottom());
    } else {
        c.moveTo(r.right(), r.top());
        c.lineTo(r.left() + punta, r.top());
        c.lineTo(r.left(), r.center().y());
        c.lineTo(r.left() + punta, r.bottom());
        c.lineTo(r.right(), r.bottom());
    }
    c.closeSubpath();
    p.setPen(QPen(kTinta, 1.5));
    p.setBrush(color);
    p.drawPath(c);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    const QRectF texto_r = derecha ? r.adjusted(4, 0, -punta, 0) : r.adjusted(punta, 0, -4, 0);
    p.drawText(texto_r, Qt::AlignCenter, texto);
}

}  // namespace

QImage tiraInstalador()
{
    QImage img(198, 482, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, 300);
    cielo.setColorAt(0, QColor(38, 84, 152));
    cielo.setColorAt(1, QColor(176, 212, 238));
    p.fillRect(img.rect(), cielo);

    QRadialGradient sol(150, 70, 34);
    sol.setColorAt(0, QColor(255, 236, 150));
    sol.setColorAt(0.6, QColor(252, 200, 90));
    sol.setColorAt(1, QColor(252, 200, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sol);
    p.drawEllipse(QPointF(150, 70), 34, 34);

    // far hills, then near ones
    QPainterPath lejos(QPointF(0, 250));
    lejos.cubicTo(50, 200, 110, 240, 198, 215);
    lejos.lineTo(198, 482);
    lejos.lineTo(0, 482);
    p.setBrush(QColor(120, 168, 120));
    p.drawPath(lejos);
    QPainterPath cerca(QPointF(0, 300));
    cerca.cubicTo(70, 270, 130, 320, 198, 285);
    cerca.lineTo(198, 482);
    cerca.lineTo(0, 482);
    QLinearGradient prado(0, 280, 0, 482);
    prado.setColorAt(0, QColor(104, 160, 84));
    prado.setColorAt(1, QColor(58, 112, 52));
    p.setBrush(prado);
    p.drawPath(cerca);

    // the road narrowing towards the horizon
    QPainterPath camino(QPointF(40, 482));
    camino.cubicTo(70, 420, 150, 380, 112, 300);
    camino.lineTo(120, 300);
    camino.cubicTo(170, 380, 120, 430, 160, 482);
    camino.closeSubpath();
    p.setBrush(QColor(228, 206, 160));
    p.setPen(QPen(QColor(176, 148, 104), 1.2));
    p.drawPath(camino);

    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(34);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(24, 54, 104));
    p.drawText(QRect(2, 122, 198, 44), Qt::AlignCenter, QStringLiteral("Rumbora"));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 120, 198, 44), Qt::AlignCenter, QStringLiteral("Rumbora"));
    return img;
}

QImage indicadorInstalador()
{
    QImage img = lienzo(139, 237);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the post and its shadow on the grass
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 30, 90));
    p.drawEllipse(QPointF(70, 229), 26, 6);
    p.setPen(QPen(kTinta, 1.5));
    p.setBrush(QColor(150, 104, 64));
    p.drawRect(QRectF(64, 20, 12, 210));
    p.setBrush(QColor(176, 128, 80));
    p.drawEllipse(QPointF(70, 20), 8, 5);

    flecha(p, QRectF(14, 34, 122, 30), true, QColor(38, 84, 152), QStringLiteral("Universidad"));
    flecha(p, QRectF(3, 74, 120, 30), false, QColor(204, 76, 58), QStringLiteral("FP"));
    flecha(p, QRectF(14, 114, 122, 30), true, QColor(58, 128, 70), QStringLiteral("Bachillerato"));
    flecha(p, QRectF(3, 154, 120, 30), false, QColor(112, 84, 176), QStringLiteral("Profesiones"));
    return img;
}

QImage chicaInstalador()
{
    // drawn large and reduced: finer than the 56 x 134 portrait squeezed
    const QImage chica = chicaSaludando(4).scaled(52, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage img = lienzo(52, 120);
    QPainter p(&img);
    p.drawImage((52 - chica.width()) / 2, 120 - chica.height(), chica);
    return img;
}

QImage iconoPrograma()
{
    QImage img = lienzo(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(176, 104, 60), 2));
    p.setBrush(kMelocoton);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // the girl's head and shoulders
    const QImage cara = chicaSaludando(4).copy(0, 0, 224, 240);
    p.drawImage(QRect(6, 6, 52, 56), cara.scaled(52, 56, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return img;
}

}  // namespace gen
