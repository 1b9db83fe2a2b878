// Theme M: sandstone and glazed-brick pictures of the start screen and the
// window frames, with the helicopter, the speech bubble and the door frames.
#include "dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace gen {
namespace {

// Paints the start-screen and frame pictures in fixed code: a wall tile and floor tile that repeat
// seamlessly, a frame strip, a medallion, a sign, a helicopter at two sizes, a speech bubble and
// opening-door frames. They share one palette and the hash-based ruido and variar for colour
// variation without a random seed. roseta is used by the wall frieze, the frame strip and the
// medallion. Most pictures start from a lienzo canvas, and several pass through aColorClave before
// return.
const QColor kTinta(62, 40, 34);
const QColor kAzulVidriado(38, 84, 152);
const QColor kAzulOscuro(24, 54, 104);
const QColor kOro(236, 190, 74);
const QColor kOroOscuro(176, 128, 40);

// Small deterministic noise so the bricks vary without a random seed.
int ruido(int a, int b)
{
    // Mixes both integers into a hash and folds it with h % 17 to an offset in -8..8; the same
    // pair always gives the same offset.
    quint32 h = quint32(a) * 73856093u ^ quint32(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 17) - 8;
}

// Shifts every channel by d, clamped to 0..254; the result is opaque, the alpha of c is not
// carried over.
QColor variar(const QColor &c, int d)
{
    return QColor(qBound(0, c.red() + d, 254), qBound(0, c.green() + d, 254),
                  qBound(0, c.blue() + d, 254));
}

// Eight ellipse petals centred 0.55 r out, turned in 45° steps inside save/restore so the
// transform does not leak. The centre disc drawn last covers their inner ends. Pen and brush stay
// changed for the caller.
void roseta(QPainter &p, QPointF c, double r, const QColor &petalo, const QColor &centro)
{
    p.setPen(QPen(kOroOscuro, 0.8));
    p.setBrush(petalo);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 * i);
        p.drawEllipse(QPointF(0, -r * 0.55), r * 0.22, r * 0.45);
        p.restore();
    }
    p.setBrush(centro);
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

}  // namespace

QImage paredTema()
{
    // The frieze runs between the upper doors and the walking girl, and behind
    // the lower doors, leaving the centre's name at 624 on plain brick.
    const int ancho = 174, alto = 305, friso = 24, arribaFriso = 205;
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(QColor(150, 108, 70));  // mortar
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // brick courses, wrapping at the sides so the tile repeats seamlessly
    // 22 courses (an even number) so the bond carries on into the next tile
    const int ladrillo = 29, hiladas = 22;
    // 305 / 22 gives courses about 13.86 px tall; each brick is inset 1 px on every side, leaving
    // 2 px of mortar between neighbours.
    const double hilada = double(alto) / hiladas;
    const QColor base(206, 160, 108);
    for (int fila = 0; fila < hiladas; ++fila) {
        const double y = fila * hilada + 1;
        const int desplazado = (fila % 2) ? 14 : 0;
        // 174 is exactly six 29 px bricks. Starting at i = -1 covers the left edge on shifted
        // courses, where i = 0 begins at 14.
        for (int i = -1; i <= ancho / ladrillo; ++i) {
            const int x = i * ladrillo + desplazado;
            // i + 7 keeps the argument positive. The colour depends only on column and course, so
            // a wrapped copy matches its original.
            const QColor c = variar(base, ruido(i + 7, fila));
            const QRectF r(x + 1, y, ladrillo - 2, hilada - 2);
            QLinearGradient lg(r.topLeft(), r.bottomLeft());
            lg.setColorAt(0, variar(c, 10));
            lg.setColorAt(1, variar(c, -12));
            p.setPen(Qt::NoPen);
            p.setBrush(lg);
            p.drawRoundedRect(r, 1.5, 1.5);
            // A brick crossing the right edge is drawn again 174 px to the left. On an odd course,
            // i = 5 spans 159..188 and its copy covers -15..14.
            if (x + ladrillo > ancho)
                p.drawRoundedRect(r.translated(-ancho, 0), 1.5, 1.5);
        }
    }
    // glazed frieze with rosettes along the top of the tile
    p.setPen(Qt::NoPen);
    p.setBrush(kAzulVidriado);
    p.drawRect(0, arribaFriso, ancho, friso);
    p.setBrush(kOro);
    p.drawRect(0, arribaFriso, ancho, 3);
    p.drawRect(0, arribaFriso + friso - 3, ancho, 3);
    // Centres at 14.5 + 29 i put one rosette in the middle of each 29 px slot, on the frieze
    // midline at 217.
    for (int i = 0; i < 6; ++i)
        roseta(p, QPointF(14.5 + 29 * i, arribaFriso + friso / 2.0), 9.5, QColor(250, 232, 150),
               QColor(210, 80, 50));
    return img;
}

QImage sueloTema()
{
    QImage img(128, 128, QImage::Format_RGB32);
    img.fill(QColor(247, 238, 218));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // four flagstones, each faintly shaded, with small diamonds at the corners
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const QRectF r(i * 64 + 1, j * 64 + 1, 62, 62);
            QLinearGradient lg(r.topLeft(), r.bottomRight());
            lg.setColorAt(0, QColor(249, 241, 223));
            lg.setColorAt(1, QColor(240, 229, 205));
            p.setPen(Qt::NoPen);
            p.setBrush(lg);
            p.drawRect(r);
        }
    p.setPen(QPen(QColor(226, 210, 178), 1));
    // Joint lines at 0, 64 and 128 also fall on the tile edges, so half of each edge line shows
    // and the neighbouring tile completes it. The corner diamonds on all nine grid points work the
    // same way.
    for (int k = 0; k <= 128; k += 64) {
        p.drawLine(QPointF(k, 0), QPointF(k, 128));
        p.drawLine(QPointF(0, k), QPointF(128, k));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 200, 160));
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) {
            QPolygonF rombo;
            const QPointF c(i * 64, j * 64);
            rombo << c + QPointF(0, -5) << c + QPointF(5, 0) << c + QPointF(0, 5) << c + QPointF(-5, 0);
            p.drawPolygon(rombo);
        }
    return img;
}

// A 23 by 92 strip with dark outer edges and gold inner stripes, rosettes at y 23 and 69 and
// lozenges at 0 and 46.
QImage marcoTema()
{
    const int ancho = 23, alto = 92;
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(kAzulVidriado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAzulOscuro);
    p.drawRect(0, 0, 2, alto);
    p.drawRect(ancho - 2, 0, 2, alto);
    p.setBrush(kOro);
    p.drawRect(3, 0, 2, alto);
    p.drawRect(ancho - 5, 0, 2, alto);
    for (int i = 0; i < 2; ++i)
        roseta(p, QPointF(ancho / 2.0, 23 + 46 * i), 11, QColor(250, 232, 150), QColor(210, 80, 50));
    // small lozenges between the rosettes
    p.setPen(Qt::NoPen);
    p.setBrush(kOro);
    for (int i = 0; i < 2; ++i) {
        const QPointF c(ancho / 2.0, 46.0 * i);
        QPolygonF rombo;
        rombo << c + QPointF(0, -4) << c + QPointF(4, 0) << c + QPointF(0, 4) << c + QPointF(-4, 0);
        p.drawPolygon(rombo);
        // The lozenge at y 0 is cut in half by the top edge; repeating it at 92 draws the other
        // half, so stacked strips join into whole lozenges 46 px apart.
        if (i == 0)
            p.drawPolygon(rombo.translated(0, alto));
    }
    return img;
}

QImage adornoTema()
{
    // A glazed medallion with a stepped temple, a palm tree and the sun.
    QImage img = lienzo(150, 150);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(75, 75);
    QPainterPath disco;
    disco.addEllipse(c, 71, 71);
    p.setPen(QPen(kTinta, 2));
    p.setBrush(kOro);
    p.drawPath(disco);
    p.setBrush(kAzulVidriado);
    p.drawEllipse(c, 64, 64);

    QPainterPath dentro;
    dentro.addEllipse(c, 58, 58);
    p.setClipPath(dentro);
    // The gradient spans y 17 to 133, the top and bottom of the clipped disc (75 ± 58); past 0.7
    // it holds the warm end colour.
    QLinearGradient cielo(0, 17, 0, 133);
    cielo.setColorAt(0, QColor(120, 186, 232));
    cielo.setColorAt(0.7, QColor(248, 222, 168));
    p.setPen(Qt::NoPen);
    p.setBrush(cielo);
    p.drawRect(0, 0, 150, 150);
    // sun
    QRadialGradient sol(QPointF(104, 50), 14);
    sol.setColorAt(0, QColor(255, 236, 120));
    sol.setColorAt(1, QColor(250, 170, 50));
    p.setBrush(sol);
    p.drawEllipse(QPointF(104, 50), 12, 12);
    // sand
    p.setBrush(QColor(222, 180, 110));
    p.drawRect(0, 108, 150, 50);
    // stepped temple
    const QColor piedra(198, 134, 80);
    // Tiers 13 px tall, centred on x 62 and narrowing by 16: widths 74, 58, 42, 26, tops at 95,
    // 82, 69, 56, each 8 levels lighter than the one below.
    for (int i = 0; i < 4; ++i) {
        const double w = 74 - 16 * i, h = 13;
        const QRectF r(62 - w / 2, 108 - h * (i + 1), w, h);
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(variar(piedra, 8 * i));
        p.drawRect(r);
    }
    p.setBrush(QColor(120, 60, 36));
    p.drawRect(QRectF(57, 36, 10, 12));   // shrine door
    p.setPen(QPen(kTinta, 1.6));
    p.drawLine(QPointF(62, 108), QPointF(62, 56));  // stairway
    for (int k = 0; k < 8; ++k)
        p.drawLine(QPointF(58, 104 - 6 * k), QPointF(66, 104 - 6 * k));
    // palm tree
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(QColor(150, 100, 56));
    QPainterPath tronco;
    tronco.moveTo(112, 114);
    tronco.quadTo(116, 90, 110, 70);
    tronco.lineTo(114, 70);
    tronco.quadTo(121, 92, 118, 114);
    tronco.closeSubpath();
    p.drawPath(tronco);
    p.setBrush(QColor(60, 150, 70));
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(112, 70);
        // The extra 20° on the last three fronds gives angles -150, -100, -50, 20, 70 and 120
        // around the trunk top.
        p.rotate(-150 + 50 * i + (i > 2 ? 20 : 0));
        QPainterPath hoja;
        hoja.moveTo(0, 0);
        hoja.quadTo(10, -6, 22, 2);
        hoja.quadTo(10, 2, 0, 0);
        p.drawPath(hoja);
        p.restore();
    }
    // Clipping is lifted so the rim rosettes can spill past the scene disc. They sit at radius
    // 67.5, midway across the gold ring, offset 22.5° from the axes.
    p.setClipping(false);
    // rosettes on the rim
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(45.0 * i + 22.5);
        roseta(p, c + QPointF(67.5 * qCos(a), 67.5 * qSin(a)), 7, QColor(250, 232, 150),
               QColor(210, 80, 50));
    }
    return aColorClave(img);
}

// A 93 by 50 rounded board with a gold border inset 4 px, three grain lines and four nails.
QImage rotuloTema()
{
    QImage img = lienzo(97, 57);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, 93, 50);
    QLinearGradient madera(r.topLeft(), r.bottomLeft());
    madera.setColorAt(0, QColor(128, 58, 34));
    madera.setColorAt(1, QColor(92, 38, 24));
    p.setPen(QPen(kTinta, 2));
    p.setBrush(madera);
    p.drawRoundedRect(r, 9, 9);
    p.setPen(QPen(kOro, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 6, 6);
    // grain
    p.setPen(QPen(QColor(140, 70, 44), 1));
    for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(14, 20 + 10 * k), QPointF(83, 18 + 10 * k));
    // nails
    p.setPen(QPen(kOroOscuro, 0.8));
    p.setBrush(kOro);
    for (QPointF q : {QPointF(10, 10), QPointF(87, 10), QPointF(10, 44), QPointF(87, 44)})
        p.drawEllipse(q, 2.2, 2.2);
    return aColorClave(img);
}

namespace {

// Side view, nose to the right, in a 105 x 33 box.
void dibujarHelicoptero(QPainter &p)
{
    // Later parts paint over earlier ones: the cabin covers the boom's front end and the pylon
    // top, and the blade goes over the mast.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor casco(244, 176, 36), sombra(206, 134, 24);
    p.setPen(QPen(kTinta, 1.2));
    // tail boom and fin
    QPainterPath cola;
    cola.moveTo(44, 12);
    cola.lineTo(10, 14);
    cola.lineTo(5, 5);
    cola.lineTo(1, 5);
    cola.lineTo(4, 19);
    cola.lineTo(44, 20);
    cola.closeSubpath();
    p.setBrush(sombra);
    p.drawPath(cola);
    // tail rotor
    p.setBrush(QColor(150, 150, 160, 170));
    p.drawEllipse(QPointF(7, 12), 5.5, 5.5);
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(QPointF(7, 12), 1.6, 1.6);
    // skids
    // one pylon to the skid: two struts would close a gap that white keys out
    p.setPen(QPen(kTinta, 1));
    p.setBrush(QColor(90, 90, 100));
    p.drawPolygon(QPolygonF({QPointF(60, 25), QPointF(76, 25), QPointF(73, 30), QPointF(63, 30)}));
    p.setPen(QPen(QColor(70, 70, 80), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 30.5), QPointF(94, 30.5));
    p.drawLine(QPointF(94, 30.5), QPointF(98, 28));
    // cabin
    QPainterPath cabina;
    cabina.moveTo(38, 11);
    cabina.quadTo(46, 6, 66, 6);
    cabina.quadTo(92, 6, 100, 18);
    cabina.quadTo(101, 26, 90, 26);
    cabina.lineTo(46, 26);
    cabina.quadTo(38, 26, 38, 11);
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(casco);
    p.drawPath(cabina);
    // window
    QPainterPath ventana;
    ventana.moveTo(72, 8.5);
    ventana.quadTo(92, 9, 97, 18);
    ventana.lineTo(72, 18);
    ventana.closeSubpath();
    QLinearGradient cristal(72, 8, 96, 18);
    cristal.setColorAt(0, QColor(196, 232, 250));
    cristal.setColorAt(1, QColor(110, 180, 226));
    p.setBrush(cristal);
    p.drawPath(ventana);
    p.setBrush(QColor(170, 214, 240));
    p.drawRoundedRect(QRectF(54, 9.5, 13, 9), 2, 2);
    // stripe
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 58, 50));
    p.drawRect(QRectF(40, 20, 56, 2.4));
    // mast and rotor blade
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(62, 2.5, 5, 4));
    p.setPen(QPen(QColor(60, 60, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 2.5), QPointF(103, 2.5));
}

} // namespace

// The painter is ended before the image is passed to aColorClave.
QImage helicoptero()
{
    QImage img = lienzo(105, 33);
    QPainter p(&img);
    dibujarHelicoptero(p);
    p.end();
    return aColorClave(img);
}

QImage helicopteroPequeno()
{
    QImage img = lienzo(70, 22);
    QPainter p(&img);
    // Both factors are 2/3, so the 105 by 33 drawing fills 70 by 22 undistorted, with pen widths
    // shrinking alike.
    p.scale(70.0 / 105.0, 22.0 / 33.0);
    dibujarHelicoptero(p);
    p.end();
    return aColorClave(img);
}

QImage bocadillo()
{
    QImage img = lienzo(195, 140);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(QRectF(7, 4, 184, 106), 38, 38);
    QPainterPath cola;
    cola.moveTo(34, 100);
    cola.quadTo(24, 122, 5, 132);
    cola.quadTo(38, 126, 62, 106);
    cola.closeSubpath();
    // Uniting body and tail and simplifying gives one outline, so the stroke draws no seam where
    // the tail joins.
    const QPainterPath globo = cuerpo.united(cola).simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // Drawn first and offset 2.5 px, the shadow shows only along the lower-right edge of the
    // bubble.
    p.drawPath(globo.translated(2.5, 2.5));  // soft shadow
    p.setPen(QPen(QColor(74, 58, 56), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 251, 232));
    p.drawPath(globo);
    return img;
}

// Frame n of the door, 0 closed to 4 open. The angle index is clamped to 0..4, but the darkening
// and the ray test use n as given.
QImage fotogramaPuerta(int n)
{
    // A wooden double door under a stone arch, swinging open on a warm light.
    QImage img = lienzo(63, 70);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Straight sides rise to one radius (half the width) below the top, then a half circle sweeps
    // from the left over to the right.
    auto arco = [](QRectF r) {
        QPainterPath a;
        const double rad = r.width() / 2;
        a.moveTo(r.left(), r.bottom());
        a.lineTo(r.left(), r.top() + rad);
        a.arcTo(QRectF(r.left(), r.top(), r.width(), 2 * rad), 180, -180);
        a.lineTo(r.right(), r.bottom());
        a.closeSubpath();
        return a;
    };
    const QRectF fuera(1, 1, 61, 68);
    // Inset at the top and sides only, so the opening reaches the ground line.
    const QRectF hueco = fuera.adjusted(6, 6, -6, 0);
    p.setPen(QPen(kTinta, 1.4));
    p.setBrush(QColor(176, 130, 86));
    p.drawPath(arco(fuera));
    p.setPen(QPen(QColor(150, 106, 66), 1));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(1, 40 + 8 * k), QPointF(7, 40 + 8 * k));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(56, 40 + 8 * k), QPointF(62, 40 + 8 * k));

    const QPainterPath interior = arco(hueco);
    QLinearGradient luz(hueco.topLeft(), hueco.bottomLeft());
    luz.setColorAt(0, QColor(255, 238, 150));
    luz.setColorAt(1, QColor(252, 196, 84));
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(luz);
    p.drawPath(interior);

    p.save();
    // Clipping keeps leaves and rays inside the arch; after restore the outline is stroked again
    // over the leaf edges.
    p.setClipPath(interior);
    if (n == 4) {  // rays once the door is open
        p.setPen(QPen(QColor(255, 250, 210), 2));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(QPointF(31.5, 30), QPointF(31.5 + 12 * k, 69));
    }
    const double angulos[] = {0, 30, 55, 72, 84};
    // Half the 49 px opening times the cosine: 24.5, about 21.2, 14.1, 7.6 and 2.6 px for frames 0
    // to 4.
    const double ancho = hueco.width() / 2 * qCos(qDegreesToRadians(angulos[qBound(0, n, 4)]));
    const QColor madera(146, 88, 46), veta(112, 64, 32);
    for (int lado : {0, 1}) {
        QRectF hoja = lado == 0 ? QRectF(hueco.left(), hueco.top(), ancho, hueco.height())
                                : QRectF(hueco.right() - ancho, hueco.top(), ancho, hueco.height());
        if (ancho < 0.5)
            continue;
        p.setPen(QPen(kTinta, 1.1));
        p.setBrush(n == 0 ? madera : variar(madera, -10 * n));
        p.drawRect(hoja);
        p.setPen(QPen(veta, 0.9));
        for (double x = hoja.left() + 5; x < hoja.right() - 1; x += 5)
            p.drawLine(QPointF(x, hoja.top()), QPointF(x, hoja.bottom()));
        // handle
        p.setPen(QPen(kOroOscuro, 0.8));
        p.setBrush(kOro);
        const double xm = lado == 0 ? hoja.right() - 3 : hoja.left() + 3;
        // The handle sits 3 px from the inner edge and appears only on leaves wider than 5 px, so
        // frame 4 has none.
        if (ancho > 5)
            p.drawEllipse(QPointF(xm, 46), 1.6, 1.6);
    }
    p.restore();
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(interior);
    return img;
}

}  // namespace gen
