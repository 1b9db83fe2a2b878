// The walk-through's pictures: theme M's building (sandstone, brick and
// glazed blue), the pointer's rings and the mini-map's icons, and the title
// page of the intro.
#include "data/dibujos/ficheros_dibujos.h"
#include "dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace gen {
namespace {

const QColor kTinta(62, 40, 34);
const QColor kAzul(38, 84, 152);
const QColor kAzulOscuro(24, 54, 104);
const QColor kOro(236, 190, 74);
const QColor kOroOscuro(176, 128, 40);
const QColor kPiedra(214, 188, 140);
const QColor kPiedraOscura(170, 140, 96);
const QColor kMadera(128, 74, 40);
const QColor kMaderaOscura(88, 50, 28);
const QColor kHueco(46, 34, 30);
const QColor kCrema(255, 250, 226);

QSize tamano(const QString &nombre)
{
    for (const auto &d : dibujos::kDibujosMeso)
        if (nombre == QLatin1String(d.nombre))
            return {d.ancho, d.alto};
    for (const auto &d : dibujos::kDibujosComunes)
        if (nombre == QLatin1String(d.nombre))
            return {d.ancho, d.alto};
    return {};
}

// Brick courses over a rectangle, as the door screen's wall.
void ladrillos(QPainter &p, const QRect &r)
{
    const QImage pared = paredTema().copy(0, 0, 174, 200);
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += pared.height())
        for (int x = r.left(); x < r.right(); x += pared.width())
            p.drawImage(x, y, pared);
    p.restore();
}

// Glazed frieze with gold edges and a row of rosettes.
void friso(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAzul);
    p.drawRect(r);
    p.setBrush(kOro);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3));
    p.drawRect(QRectF(r.left(), r.bottom() - 3, r.width(), 3));
    const double paso = 29;
    for (double x = r.left() + paso / 2; x < r.right(); x += paso) {
        p.setPen(QPen(kOroOscuro, 0.8));
        p.setBrush(QColor(250, 232, 150));
        p.drawEllipse(QPointF(x, r.center().y()), r.height() * 0.3, r.height() * 0.3);
        p.setBrush(QColor(210, 80, 50));
        p.drawEllipse(QPointF(x, r.center().y()), r.height() * 0.12, r.height() * 0.12);
    }
}

// Sandstone cornice: the top of a wall seen from above.
void cornisa(QPainter &p, const QRectF &r)
{
    QLinearGradient lg(r.topLeft(), r.bottomLeft());
    lg.setColorAt(0, QColor(232, 212, 170));
    lg.setColorAt(1, kPiedraOscura);
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawRect(r);
    p.setPen(QPen(kPiedraOscura, 1));
    for (double x = r.left() + 40; x < r.right(); x += 80)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom() - 24));
    friso(p, QRectF(r.left(), r.bottom() - 24, r.width(), 24));
}

// The top of a wall seen from the floor beyond it: only its last 40 pixels
// stand up, so that a walker on that floor is hidden no more than that.
constexpr int kArribaCornisa = 91;

// The corridor's opening through a wall, 170 wide from x 400.
void hueco(QPainter &p, int alto, int desde = 0)
{
    QLinearGradient lg(0, desde, 0, alto);
    lg.setColorAt(0, kHueco);
    lg.setColorAt(1, QColor(90, 70, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawRect(400, desde, 170, alto - desde);
    p.setBrush(kPiedra);
    p.drawRect(392, desde, 8, alto - desde);
    p.drawRect(570, desde, 8, alto - desde);
}

QImage pared()
{
    QImage img = lienzo(1194, 268);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ladrillos(p, img.rect());
    // a plinth along the floor
    p.fillRect(0, 248, 1194, 20, kPiedraOscura);
    p.fillRect(0, 248, 1194, 3, QColor(232, 212, 170));
    hueco(p, 268);
    return img;
}

QImage paredUp()
{
    QImage img = lienzo(1194, 131);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    cornisa(p, QRectF(0, kArribaCornisa, 1194, 131 - kArribaCornisa));
    hueco(p, 131, kArribaCornisa);
    return img;
}

QImage paredUp2()
{
    QImage img = lienzo(257, 131);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    cornisa(p, QRectF(0, kArribaCornisa, 257, 131 - kArribaCornisa));
    return img;
}

QImage paredEx()
{
    QImage img = lienzo(257, 399);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    cornisa(p, QRectF(0, kArribaCornisa, 257, 131 - kArribaCornisa));
    ladrillos(p, QRect(0, 131, 257, 268));
    p.fillRect(0, 379, 257, 20, kPiedraOscura);
    return img;
}

QImage lateral(int ancho, bool paso)
{
    QImage img = lienzo(ancho, 279);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient lg(0, 0, ancho, 0);
    lg.setColorAt(0, kPiedraOscura);
    lg.setColorAt(0.5, QColor(232, 212, 170));
    lg.setColorAt(1, kPiedraOscura);
    p.setPen(QPen(kTinta, 1));
    p.setBrush(lg);
    p.drawRect(QRectF(0.5, 0.5, ancho - 1, 278));
    p.setPen(QPen(kPiedraOscura, 1));
    for (int y = 30; y < 279; y += 30)
        p.drawLine(2, y, ancho - 2, y);
    if (paso) {
        // steps of the passage between the floors
        for (int y = 20; y < 279; y += 18) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 176, 130));
            p.drawRect(QRectF(6, y, ancho - 12, 10));
        }
    }
    return img;
}

QImage puerta(int estado)
{
    // 0 closed, 1 open, 2 lit under the pointer
    QImage img = lienzo(150, 268);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The last column stays clear: the side wall beside door 6 starts there.
    QPainterPath arco;
    arco.moveTo(0, 268);
    arco.lineTo(0, 75);
    arco.arcTo(QRectF(0, 0, 149, 150), 180, -180);
    arco.lineTo(149, 268);
    arco.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(estado == 2 ? kOro : kAzul);
    p.drawPath(arco);
    QPainterPath hoja;
    hoja.moveTo(14, 268);
    hoja.lineTo(14, 80);
    hoja.arcTo(QRectF(14, 14, 122, 132), 180, -180);
    hoja.lineTo(136, 268);
    hoja.closeSubpath();
    if (estado == 1) {
        QLinearGradient lg(0, 20, 0, 268);
        lg.setColorAt(0, kHueco);
        lg.setColorAt(1, QColor(120, 96, 70));
        p.setBrush(lg);
        p.drawPath(hoja);
        // the leaf swung open against the jamb
        QPolygonF abierta;
        abierta << QPointF(14, 80) << QPointF(40, 96) << QPointF(40, 268) << QPointF(14, 268);
        p.setBrush(kMadera);
        p.setPen(QPen(kMaderaOscura, 1.5));
        p.drawPolygon(abierta);
        return img;
    }
    QLinearGradient lg(14, 0, 136, 0);
    lg.setColorAt(0, estado == 2 ? QColor(176, 110, 56) : kMadera);
    lg.setColorAt(1, estado == 2 ? QColor(150, 90, 46) : kMaderaOscura);
    p.setBrush(lg);
    p.setPen(QPen(kMaderaOscura, 1.5));
    p.drawPath(hoja);
    p.drawLine(QPointF(75, 16), QPointF(75, 268));
    for (int x : {26, 87})
        for (int y : {110, 190})
            p.drawRoundedRect(QRectF(x, y, 37, 64), 4, 4);
    p.setBrush(kOro);
    p.setPen(QPen(kOroOscuro, 1));
    p.drawEllipse(QPointF(66, 170), 4, 4);
    p.drawEllipse(QPointF(84, 170), 4, 4);
    return img;
}

QImage estatua(bool luz)
{
    // a winged guardian bust on its plinth
    QImage img = lienzo(100, 127);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor piedra = luz ? kOro : QColor(196, 168, 120);
    const QColor sombra = luz ? kOroOscuro : QColor(150, 122, 82);
    QPainterPath ala;
    ala.moveTo(50, 60);
    ala.cubicTo(10, 40, 4, 90, 8, 120);
    ala.lineTo(92, 120);
    ala.cubicTo(96, 90, 90, 40, 50, 60);
    p.setPen(QPen(sombra, 1.5));
    p.setBrush(piedra);
    p.drawPath(ala);
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(14 + 4 * k, 70 + 10 * k), QPointF(86 - 4 * k, 70 + 10 * k));
    p.drawRoundedRect(QRectF(30, 8, 40, 52), 14, 14);
    // beard and crown
    p.setBrush(sombra);
    p.drawRoundedRect(QRectF(36, 38, 28, 26), 6, 6);
    p.drawRect(QRectF(30, 2, 40, 10));
    p.setPen(QPen(kTinta, 1.4));
    p.drawLine(QPointF(40, 28), QPointF(46, 28));
    p.drawLine(QPointF(54, 28), QPointF(60, 28));
    return img;
}

QImage pedestal()
{
    QImage img = lienzo(150, 133);
    QPainter p(&img);
    QLinearGradient lg(0, 0, 150, 0);
    lg.setColorAt(0, kPiedraOscura);
    lg.setColorAt(0.5, QColor(232, 212, 170));
    lg.setColorAt(1, kPiedraOscura);
    p.setPen(QPen(kTinta, 1));
    p.setBrush(lg);
    p.drawRect(QRectF(10.5, 10.5, 129, 110));
    p.drawRect(QRectF(0.5, 0.5, 149, 12));
    p.drawRect(QRectF(0.5, 120.5, 149, 12));
    friso(p, QRectF(11, 50, 128, 22));
    return img;
}

QImage cartel(QSize t, const QColor &fondo, const QColor &borde, bool doble)
{
    QImage img = lienzo(t.width(), t.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto tabla = [&](const QRectF &r) {
        QLinearGradient lg(r.topLeft(), r.bottomLeft());
        lg.setColorAt(0, fondo.lighter(115));
        lg.setColorAt(1, fondo.darker(115));
        p.setPen(QPen(borde, 3));
        p.setBrush(lg);
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QPen(kOroOscuro, 1));
        p.setBrush(kOro);
        p.drawEllipse(r.topLeft() + QPointF(7, 7), 2.5, 2.5);
        p.drawEllipse(r.topRight() + QPointF(-7, 7), 2.5, 2.5);
    };
    if (doble) {
        const double w = t.width() / 2.0;
        tabla(QRectF(1.5, 1.5, w - 4, t.height() - 3));
        tabla(QRectF(w + 2.5, 1.5, w - 4, t.height() - 3));
    } else {
        tabla(QRectF(1.5, 1.5, t.width() - 3, t.height() - 3));
    }
    return img;
}

QImage miniMapa()
{
    // the plan at 1/24 across and 1/22 down, origin at (30, 70)
    QImage img = lienzo(130, 93);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Square: the magnifier and the exit door stand against its right edge.
    p.setPen(QPen(kOro, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(24, 54, 104, 220));
    p.drawRect(QRectF(1, 1, 128, 91));
    auto zona = [&](double x1, double y1, double x2, double y2) {
        p.drawRect(QRectF(30 + x1 / 24, 70 + y1 / 22, (x2 - x1) / 24, (y2 - y1) / 22));
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(247, 238, 218));
    zona(-819, -1231, 1800, -999); // upper floor
    zona(-469, -999, -382, -708);  // passages between the floors
    zona(726, -999, 820, -708);
    zona(-469, -708, 869, -476); // lower floor
    zona(-4, -476, 89, -185);    // from the entrance hall
    zona(-229, -185, 339, 79);   // entrance hall
    p.setBrush(kOro);
    for (int x : {-823, -486, -142, 372, 707, 1051})
        zona(x, -1250, x + 150, -1231);
    for (int x : {-165, 100, 365})
        zona(x, -727, x + 150, -708);
    return img;
}

QImage globo()
{
    // Four lines of 12 pixels from y 15 and their descent, with room below.
    QImage img = lienzo(250, 92);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath g;
    g.addRoundedRect(QRectF(24, 2, 224, 78), 16, 16);
    QPainterPath cola;
    cola.moveTo(40, 68);
    cola.lineTo(2, 90);
    cola.lineTo(62, 74);
    cola.closeSubpath();
    p.setPen(QPen(kTinta, 2));
    p.setBrush(kCrema);
    p.drawPath(g.united(cola));
    return img;
}

QImage tejado()
{
    // the roofs beyond the far wall
    QImage img = lienzo(820, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient lg(0, 0, 0, 300);
    lg.setColorAt(0, QColor(120, 56, 40));
    lg.setColorAt(1, QColor(168, 86, 56));
    p.fillRect(img.rect(), lg);
    p.setPen(QPen(QColor(100, 46, 32), 2));
    for (int y = 10; y < 300; y += 20) {
        p.drawLine(0, y, 820, y);
        for (int x = (y / 20 % 2) * 16; x < 820; x += 32)
            p.drawArc(QRectF(x, y - 10, 32, 20), 180 * 16, 180 * 16);
    }
    return img;
}

QImage anillo(int n)
{
    // a ring on the floor at the click, growing and fading
    QImage img = lienzo(28, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double rx = 4 + 1.7 * n, ry = 2 + 0.8 * n;
    p.setPen(QPen(QColor(240, 60, 40, 255 - 30 * n), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 40), rx, ry);
    return img;
}

// An icon's tile, opaque to its corners: the icons stand against the
// mini-map and each other, and no corner may let the floor or a sign through.
void azulejo(QPainter &p, const QRect &r, bool luz)
{
    p.setPen(QPen(kOro, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(luz ? QColor(60, 110, 190) : kAzulOscuro);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

QImage lupa(bool luz)
{
    QImage img = lienzo(46, 46);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    azulejo(p, img.rect(), luz);
    p.setPen(QPen(kMaderaOscura, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 28), QPointF(39, 39));
    p.setPen(QPen(luz ? QColor(255, 230, 120) : QColor(220, 220, 210), 3));
    p.setBrush(QColor(190, 220, 250));
    p.drawEllipse(QPointF(19, 19), 11, 11);
    return img;
}

QImage salida(bool luz)
{
    QImage img = lienzo(46, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    azulejo(p, img.rect(), luz);
    p.setPen(QPen(kTinta, 1.5));
    p.setBrush(QColor(40, 150, 70));
    p.drawRect(QRectF(10, 8, 22, 34));
    p.setBrush(luz ? kOro : QColor(90, 200, 110));
    QPolygonF hoja;
    hoja << QPointF(10, 8) << QPointF(22, 12) << QPointF(22, 46) << QPointF(10, 42);
    p.drawPolygon(hoja);
    p.setPen(QPen(QColor(250, 240, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 25), QPointF(40, 25));
    p.drawLine(QPointF(36, 21), QPointF(40, 25));
    p.drawLine(QPointF(36, 29), QPointF(40, 25));
    return img;
}

QImage punto(const QColor &c)
{
    QImage img = lienzo(8, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kTinta, 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    return img;
}

} // namespace

QImage dibujoPaseo(const QString &n)
{
    if (n == QLatin1String("background"))
        return sueloTema().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (n == QLatin1String("paredEx"))
        return paredEx();
    if (n == QLatin1String("lateral1") || n == QLatin1String("lateral2"))
        return lateral(40, false);
    if (n == QLatin1String("lateralPaso"))
        // narrow enough to end where the door beside it begins
        return lateral(32, true);
    if (n == QLatin1String("paredUp"))
        return paredUp();
    if (n == QLatin1String("pared"))
        return pared();
    if (n == QLatin1String("paredUp2"))
        return paredUp2();
    if (n == QLatin1String("puertaB"))
        return puerta(0);
    if (n == QLatin1String("puer3"))
        return puerta(1);
    if (n == QLatin1String("puerta2"))
        return puerta(2);
    if (n == QLatin1String("faraon1") || n == QLatin1String("faraon2"))
        return estatua(n.endsWith(QLatin1Char('2')));
    if (n == QLatin1String("pedestal"))
        return pedestal();
    if (n == QLatin1String("rotulos"))
        return cartel(tamano(n), kAzulOscuro, kOro, true);
    if (n == QLatin1String("rotulo1"))
        return cartel(tamano(n), QColor(150, 96, 56), kMaderaOscura, false);
    if (n == QLatin1String("rotulo2"))
        return cartel(tamano(n), kAzul, kOro, false);
    if (n == QLatin1String("tabla1"))
        return cartel(tamano(n), QColor(110, 70, 40), kOro, false);
    if (n == QLatin1String("zoomC"))
        return miniMapa();
    if (n == QLatin1String("bocadillo"))
        return globo();
    if (n == QLatin1String("zoom"))
        return tejado();
    if (n.startsWith(QLatin1String("circ")))
        return anillo(n.mid(4).toInt());
    if (n == QLatin1String("lupa") || n == QLatin1String("lupa2"))
        return lupa(n.endsWith(QLatin1Char('2')));
    if (n == QLatin1String("puertaS") || n == QLatin1String("puertaS2"))
        return salida(n.endsWith(QLatin1Char('2')));
    if (n == QLatin1String("diana"))
        return punto(QColor(230, 40, 40));
    if (n == QLatin1String("diana2"))
        return punto(QColor(255, 230, 60));
    return {};
}

QImage mapaMeso()
{
    // The school seen from the square, its entrance at the bottom centre
    // where the intro zooms in. Nothing pure white: white is keyed out.
    QImage img(1024, 768, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, 500);
    cielo.setColorAt(0, QColor(90, 150, 220));
    cielo.setColorAt(1, QColor(200, 226, 246));
    p.fillRect(0, 0, 1024, 500, cielo);
    // the square's flagstones
    const QImage suelo = sueloTema();
    for (int y = 500; y < 768; y += 128)
        for (int x = 0; x < 1024; x += 128)
            p.drawImage(x, y, suelo);
    // the building
    ladrillos(p, QRect(112, 190, 800, 330));
    cornisa(p, QRectF(100, 150, 824, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kPiedraOscura);
    p.drawRect(100, 500, 824, 22);
    // towers at the corners
    for (int x : {80, 864}) {
        ladrillos(p, QRect(x, 120, 80, 400));
        friso(p, QRectF(x - 6, 100, 92, 26));
    }
    // windows
    for (int fila = 0; fila < 2; ++fila)
        for (int k = 0; k < 6; ++k) {
            const int x = 190 + k * 120 + (k >= 3 ? 60 : 0), y = 240 + fila * 120;
            if (fila == 1 && (k == 2 || k == 3))
                continue;
            p.setBrush(kAzulOscuro);
            p.setPen(QPen(kOro, 3));
            p.drawRoundedRect(QRectF(x, y, 56, 76), 26, 26);
        }
    // the entrance
    const QImage entrada = puerta(1).scaled(170, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(427, 222, entrada);
    friso(p, QRectF(380, 204, 264, 22));
    return img;
}

} // namespace gen
