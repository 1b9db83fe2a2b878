// The girl who guides the student: one character drawn in every pose.
#include "dibujos.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace gen {
namespace {

const QColor kContorno(62, 40, 34);
const QColor kPiel(248, 210, 178);
const QColor kPielSombra(232, 182, 148);
const QColor kPelo(96, 54, 30);
const QColor kPeloLuz(140, 86, 48);
const QColor kCamiseta(238, 100, 72);
const QColor kCamisetaSombra(204, 76, 58);
const QColor kVaquero(60, 96, 166);
const QColor kVaqueroSombra(44, 72, 134);
const QColor kZapatilla(214, 52, 64);
const QColor kSuela(246, 244, 238);
const QColor kMochila(112, 84, 176);
const QColor kMochilaSombra(84, 60, 140);
const QColor kDiadema(230, 60, 80);
const QColor kOjo(252, 252, 250);
const QColor kPupila(48, 32, 26);

struct Pose {
    double giro = 1;         // 0 profile facing right, 1 facing the viewer
    double muslo[2] = {0, 0};  // thigh angle from the vertical, + forward
    double rodilla[2] = {0, 0};
    double brazo[2] = {0, 0};  // upper-arm angle, + forward
    double codo[2] = {10, 10};
    double bote = 0;         // vertical bob of the body
    bool saluda = false;     // front view only: the right-hand arm waves
    bool espalda = false;    // seen from behind
    double pisada[2] = {0, 0};  // front view: how far each foot is lifted
};

QPointF polar(QPointF origen, double largo, double grados)
{
    const double r = qDegreesToRadians(grados);
    return origen + QPointF(largo * qSin(r), largo * qCos(r));
}

void miembro(QPainter &p, const QList<QPointF> &puntos, double grosor, const QColor &color)
{
    QPainterPath camino(puntos.first());
    for (int i = 1; i < puntos.size(); ++i)
        camino.lineTo(puntos[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kContorno, grosor + 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
}

void forma(QPainter &p, const QPainterPath &camino, const QColor &relleno, double contorno = 1.1)
{
    p.setPen(QPen(kContorno, contorno, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(relleno);
    p.drawPath(camino);
}

void zapatilla(QPainter &p, QPointF pie, double hacia)
{
    // hacia: +1 points right, 0 faces the viewer
    QPainterPath z;
    const double largo = 7 + 3 * qAbs(hacia);
    z.addRoundedRect(QRectF(pie.x() - largo + 2 * hacia * 2.5, pie.y() - 3.5, 2 * largo, 7), 3.4, 3.4);
    forma(p, z, kZapatilla);
    p.setPen(Qt::NoPen);
    p.setBrush(kSuela);
    p.drawRect(QRectF(pie.x() - largo + 2 * hacia * 2.5 + 0.8, pie.y() + 1.2, 2 * largo - 1.6, 1.6));
}

// Side-view leg: hip, knee, foot.
void piernaPerfil(QPainter &p, QPointF cadera, double muslo, double rodilla, bool lejana)
{
    const QPointF r = polar(cadera, 20, muslo);
    const QPointF pie = polar(r, 20, muslo - rodilla);
    miembro(p, {cadera, r, pie}, 8.5, lejana ? kVaqueroSombra : kVaquero);
    zapatilla(p, pie + QPointF(1, 2), 1);
}

void brazoPerfil(QPainter &p, QPointF hombro, double brazo, double codo, bool lejano)
{
    const QPointF c = polar(hombro, 14, brazo);
    const QPointF mano = polar(c, 13, brazo + codo);
    const QPointF manga = polar(hombro, 6, brazo);
    miembro(p, {hombro, c, mano}, 5.5, lejano ? kPielSombra : kPiel);
    miembro(p, {hombro, manga}, 8, lejano ? kCamisetaSombra : kCamiseta);
    p.setPen(QPen(kContorno, 1));
    p.setBrush(lejano ? kPielSombra : kPiel);
    p.drawEllipse(mano, 3.3, 3.3);
}

void cabeza(QPainter &p, QPointF c, double giro, bool espalda = false)
{
    const double perfil = 1 - giro;  // 1 in profile
    const double r = 16.5;
    if (espalda) {
        // only hair, with the hairband's bow and a ponytail
        QPainterPath pelo;
        pelo.addRoundedRect(QRectF(c.x() - r - 1.5, c.y() - r - 1, 2 * r + 3, r + 21), 13, 13);
        pelo.addEllipse(QPointF(c.x(), c.y() - 1), r + 2, r + 1);
        forma(p, pelo.simplified(), kPelo);
        p.setPen(QPen(kPeloLuz, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - 10, c.y() - 14, 20, 14), 40 * 16, 100 * 16);
        p.setPen(QPen(kDiadema, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - r, c.y() - 4), QPointF(c.x() + r, c.y() - 4));
        return;
    }

    // hair behind the face, falling to the shoulders
    QPainterPath caida, copa;
    const double atras = 4 * perfil;
    caida.addRoundedRect(QRectF(c.x() - r - 1.5 - atras, c.y() - r - 1, 2 * r + 3 - 9 * perfil, r + 19),
                         13, 13);
    copa.addEllipse(QPointF(c.x() - atras, c.y() - 1), r + 2, r + 1);
    forma(p, caida.united(copa), kPelo);

    // ear in profile
    if (perfil > 0.3) {
        QPainterPath oreja;
        oreja.addEllipse(QPointF(c.x() - 3, c.y() + 3), 3.2, 4);
        forma(p, oreja, kPielSombra);
    }

    QPainterPath cara;
    cara.addEllipse(c, r, r);
    if (perfil > 0.5) {  // nose and chin stand out of the circle
        QPainterPath nariz;
        nariz.addEllipse(QPointF(c.x() + r - 0.5, c.y() + 3.5), 2.4, 2.4);
        cara = cara.united(nariz);
    }
    forma(p, cara, kPiel);

    // fringe: hair over the top of the head, clipped to it
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r + 1, r + 1);
    p.setClipPath(clip);
    QPainterPath flequillo;
    const double d = 5 * perfil;  // the fringe sweeps back in profile
    flequillo.moveTo(c.x() - r - 3, c.y() + 6);
    flequillo.lineTo(c.x() - r - 3, c.y() - r - 3);
    flequillo.lineTo(c.x() + r + 3, c.y() - r - 3);
    flequillo.lineTo(c.x() + r + 3, c.y() - 6 + d);
    flequillo.quadTo(c.x() + 9 + d, c.y() - 4, c.x() + 6 + d, c.y() - 10);
    flequillo.quadTo(c.x() + 2 + d, c.y() - 5, c.x() - 3 + d, c.y() - 6);
    flequillo.quadTo(c.x() - 7 + d, c.y() - 8, c.x() - 9 + d, c.y() - 11);
    flequillo.quadTo(c.x() - 12 + d, c.y() - 3, c.x() - r - 3, c.y() + 6);
    flequillo.closeSubpath();
    forma(p, flequillo, kPelo);
    // a shine on the hair
    p.setPen(QPen(kPeloLuz, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 10 + d, c.y() - 14, 14, 10), 60 * 16, 60 * 16);
    p.restore();

    // hairband
    p.setPen(QPen(kDiadema, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r + 0.5 - 2 * perfil, c.y() - r + 0.5, 2 * r - 1, 2 * r - 1),
              (35 + 30 * perfil) * 16, (110 - 30 * perfil) * 16);

    // eyes
    const double ojoY = c.y() + 2;
    auto ojo = [&](double x, double ancho) {
        p.setPen(QPen(kContorno, 0.9));
        p.setBrush(kOjo);
        p.drawEllipse(QPointF(x, ojoY), 2.9 * ancho, 3.6);
        p.setPen(Qt::NoPen);
        p.setBrush(kPupila);
        p.drawEllipse(QPointF(x + 0.6 * perfil, ojoY + 0.4), 1.9 * ancho, 2.5);
        p.setBrush(kOjo);
        p.drawEllipse(QPointF(x + 0.6 * perfil + 0.7, ojoY - 0.7), 0.75, 0.75);
        // eyelashes
        p.setPen(QPen(kContorno, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 2.6 * ancho, ojoY - 2.6), QPointF(x + 3.8 * ancho, ojoY - 3.8));
    };
    if (perfil < 0.75)
        ojo(c.x() - 6 + 9 * perfil, 1 - 0.5 * perfil);
    ojo(c.x() + 6 + 4 * perfil, 1 - 0.25 * perfil);

    // cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 130, 130, 110));
    if (perfil < 0.75)
        p.drawEllipse(QPointF(c.x() - 9 + 9 * perfil, c.y() + 8), 3.2, 2);
    p.drawEllipse(QPointF(c.x() + 9 + 3 * perfil, c.y() + 8), 3.2, 2);

    // smile
    p.setPen(QPen(QColor(150, 46, 50), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double bocaX = c.x() + 6 * perfil;
    p.drawArc(QRectF(bocaX - 4.5 + 2 * perfil, c.y() + 5, 9 - 3 * perfil, 6), 200 * 16, 140 * 16);
}

void chica(QPainter &p, double cx, const Pose &pose)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double g = pose.giro;
    const double perfil = 1 - g;
    const double y0 = pose.bote;
    const double medio = 9 + 5 * g;  // half the torso width
    const QPointF hombroDer(cx + 13 * g, 50 + y0);
    const QPointF hombroIzq(cx - 13 * g, 50 + y0);

    // far limbs first (profile and turning poses)
    if (perfil > 0.01) {
        brazoPerfil(p, QPointF(cx + 1 - 10 * g, 51 + y0), pose.brazo[1], pose.codo[1], true);
        piernaPerfil(p, QPointF(cx - 4 * g, 85 + y0), pose.muslo[1], pose.rodilla[1], true);
    }

    // backpack
    if (!pose.espalda) {
        QPainterPath mochila;
        const double x = cx - medio - 9 * perfil - 2 * g;
        mochila.addRoundedRect(QRectF(x, 51 + y0, 10 * perfil + 4 * g + 2 * medio * g, 29), 4, 4);
        forma(p, mochila, kMochila);
        if (perfil > 0.3) {
            p.setPen(QPen(kMochilaSombra, 1.5));
            p.drawLine(QPointF(x + 2, 66 + y0), QPointF(x + 10 * perfil, 66 + y0));
        }
    }

    // front legs when facing the viewer
    if (g > 0.99) {
        for (int lado : {-1, 1}) {
            // legs touching: a gap closed by the shoes would key out as a hole
            const QPointF cadera(cx + 4.5 * lado, 85 + y0);
            const QPointF pie(cx + 4.5 * lado, 125 + y0 - pose.pisada[lado > 0]);
            miembro(p, {cadera, pie}, 9, kVaquero);
            zapatilla(p, pie + QPointF(lado * 1.5, 2.5), 0);
        }
    }

    // hips
    {
        QPainterPath cadera;
        cadera.addRoundedRect(QRectF(cx - medio + 1, 76 + y0, 2 * medio - 2, 14), 4, 4);
        forma(p, cadera, kVaquero);
    }

    // torso: T-shirt with a star
    {
        QPainterPath torso;
        torso.moveTo(cx - medio, 52 + y0);
        torso.quadTo(cx - medio, 46 + y0, cx - medio + 6, 46 + y0);
        torso.lineTo(cx + medio - 6, 46 + y0);
        torso.quadTo(cx + medio, 46 + y0, cx + medio, 52 + y0);
        torso.lineTo(cx + medio - 1, 82 + y0);
        torso.lineTo(cx - medio + 1, 82 + y0);
        torso.closeSubpath();
        forma(p, torso, kCamiseta);
        // neck
        p.setPen(Qt::NoPen);
        p.setBrush(kPielSombra);
        p.drawRoundedRect(QRectF(cx - 3.5 + 2 * perfil, 41 + y0, 7, 7), 2, 2);
        // star on the shirt
        if (g > 0.3) {
            QPainterPath estrella;
            const QPointF e(cx + 3 * perfil, 64 + y0);
            for (int i = 0; i < 10; ++i) {
                const double r = (i % 2) ? 2.4 : 5.6;
                const double a = qDegreesToRadians(-90.0 + 36 * i);
                const QPointF q(e.x() + r * qCos(a) * g, e.y() + r * qSin(a));
                i ? estrella.lineTo(q) : estrella.moveTo(q);
            }
            estrella.closeSubpath();
            p.setPen(QPen(QColor(200, 140, 20), 0.8));
            p.setBrush(QColor(255, 214, 64));
            p.drawPath(estrella);
        }
        // backpack straps
        if (g > 0.3) {
            p.setPen(QPen(kMochilaSombra, 2.4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(cx - medio + 4, 47 + y0), QPointF(cx - medio + 4, 74 + y0));
            p.drawLine(QPointF(cx + medio - 4, 47 + y0), QPointF(cx + medio - 4, 74 + y0));
        } else {
            p.setPen(QPen(kMochilaSombra, 2.4, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(cx - 4, 47 + y0), QPointF(cx - 6, 74 + y0));
        }
    }

    // near limbs
    if (g > 0.99) {
        for (int lado : {-1, 1}) {
            const QPointF hombro = lado < 0 ? hombroIzq : hombroDer;
            if (pose.saluda && lado > 0) {
                const QPointF codo(cx + 22, 45 + y0);
                const QPointF mano(cx + 24, 31 + y0);
                miembro(p, {hombro, codo, mano}, 5.5, kPiel);
                miembro(p, {hombro, QPointF(cx + 18, 48 + y0)}, 8, kCamiseta);
                p.setPen(QPen(kContorno, 1));
                p.setBrush(kPiel);
                p.drawEllipse(mano, 3.8, 4.2);
                p.setPen(QPen(kContorno, 0.8, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(mano + QPointF(-1.5, -4.5), mano + QPointF(-2.2, -6.4));
                p.drawLine(mano + QPointF(1.5, -4.5), mano + QPointF(2.2, -6.4));
            } else {
                const QPointF codo(hombro.x() + 4 * lado, 66 + y0);
                const QPointF mano(hombro.x() + 5 * lado, 79 + y0);
                miembro(p, {hombro, codo, mano}, 5.5, kPiel);
                miembro(p, {hombro, QPointF(hombro.x() + 2 * lado, 57 + y0)}, 8, kCamiseta);
                p.setPen(QPen(kContorno, 1));
                p.setBrush(kPiel);
                p.drawEllipse(mano, 3.3, 3.5);
            }
        }
    } else {
        piernaPerfil(p, QPointF(cx + 4 * g, 85 + y0), pose.muslo[0], pose.rodilla[0], false);
        brazoPerfil(p, QPointF(cx - 1 + 10 * g, 51 + y0), pose.brazo[0], pose.codo[0], false);
    }

    // from behind the backpack covers the back
    if (pose.espalda) {
        QPainterPath mochila;
        const double ancho = 2 * medio - 2 - 8 * perfil;
        mochila.addRoundedRect(QRectF(cx - ancho / 2 - 2 * perfil, 50 + y0, ancho, 30), 5, 5);
        forma(p, mochila, kMochila);
        p.setPen(QPen(kMochilaSombra, 1.5));
        p.drawLine(QPointF(cx - ancho / 2 + 3, 66 + y0), QPointF(cx + ancho / 2 - 3, 66 + y0));
    }

    cabeza(p, QPointF(cx + 2 * perfil, 26 + y0), g, pose.espalda);
}

Pose paso(int n, int fotogramas = 6)
{
    // a walk to the right in so many frames
    const double fase = qDegreesToRadians(360.0 / fotogramas * n);
    Pose pose;
    pose.giro = 0;
    for (int i = 0; i < 2; ++i) {
        const double f = fase + (i ? M_PI : 0);
        pose.muslo[i] = 24 * qSin(f);
        pose.rodilla[i] = 6 + 30 * qMax(0.0, qCos(f));
        pose.brazo[i] = -26 * qSin(f);
        pose.codo[i] = 18 + 14 * qMax(0.0, -qSin(f));
    }
    pose.bote = -1.6 * qAbs(qCos(fase));
    return pose;
}

}  // namespace

QImage fotogramaChica(int n)
{
    QImage img = lienzo(72, 136);
    QPainter p(&img);
    Pose pose;
    if (n < 6) {
        pose = paso(n);
    } else if (n == 6) {
        pose.giro = 0.55;
        pose.muslo[0] = 4;
        pose.muslo[1] = -4;
        pose.rodilla[0] = pose.rodilla[1] = 2;
        pose.brazo[0] = 6;
        pose.brazo[1] = -6;
    } else {
        pose.giro = 1;
        pose.saluda = true;
    }
    chica(p, 34, pose);
    return img;
}

QImage fotogramaAndar(int direccion, int n)
{
    // 0 up, 1 up-right, 2 up-left, 3 down, 4 down-right, 5 down-left, 6 right, 7 left
    const bool izquierda = direccion == 2 || direccion == 5 || direccion == 7;
    Pose pose = paso(n, 10);
    switch (direccion) {
    case 0:
    case 3: {
        const double fase = qDegreesToRadians(36.0 * n);
        pose = Pose();
        pose.giro = 1;
        pose.espalda = direccion == 0;
        pose.pisada[0] = qMax(0.0, 4 * qSin(fase));
        pose.pisada[1] = qMax(0.0, -4 * qSin(fase));
        pose.bote = -1.2 * qAbs(qSin(fase));
        break;
    }
    case 1:
    case 2:
        pose.giro = 0.45;
        pose.espalda = true;
        break;
    case 4:
    case 5:
        pose.giro = 0.5;
        break;
    default:
        break;
    }
    QImage img = lienzo(72, 168);
    QPainter p(&img);
    if (izquierda) {
        p.translate(72, 0);
        p.scale(-1, 1);
    }
    // the girl of the door screen, a fifth taller
    p.translate(36 - 34 * 1.2, 168 - 136 * 1.2 - 2);
    p.scale(1.2, 1.2);
    chica(p, 34, pose);
    return img;
}

QImage chicaSaludando(int escala)
{
    QImage img = lienzo(56 * escala, 134 * escala);
    QPainter p(&img);
    p.scale(escala, escala);
    p.translate(0, -1);
    Pose pose;
    pose.saluda = true;
    chica(p, 26, pose);
    return img;
}

QImage chicaRetrato() { return aColorClave(chicaSaludando()); }

}  // namespace gen
