#include "dibujos.h"

#include <QSaveFile>
#include <QBuffer>

namespace gen {

QImage lienzo(int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage aColorClave(const QImage &conAlfa)
{
    // A hard edge instead of blending into white: a blended edge would leave a
    // pale halo once white is keyed out over a dark background.
    const QImage origen = conAlfa.convertToFormat(QImage::Format_ARGB32);
    QImage salida(origen.size(), QImage::Format_RGB32);
    for (int y = 0; y < origen.height(); ++y) {
        const QRgb *de = reinterpret_cast<const QRgb *>(origen.constScanLine(y));
        QRgb *a = reinterpret_cast<QRgb *>(salida.scanLine(y));
        for (int x = 0; x < origen.width(); ++x) {
            if (qAlpha(de[x]) < 128) {
                a[x] = qRgb(255, 255, 255);
            } else {
                QRgb c = qRgb(qRed(de[x]), qGreen(de[x]), qBlue(de[x]));
                if (c == qRgb(255, 255, 255))
                    c = qRgb(254, 254, 254);  // white would turn transparent
                a[x] = c;
            }
        }
    }
    return salida;
}

static bool guardar(const QImage &img, const QString &ruta, const char *formato)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!img.save(&f, formato))
        return false;
    return f.commit();
}

bool guardarBmp(const QImage &img, const QString &ruta)
{
    return guardar(img.convertToFormat(QImage::Format_RGB32), ruta, "BMP");
}

bool guardarPng(const QImage &img, const QString &ruta)
{
    return guardar(img.convertToFormat(QImage::Format_ARGB32), ruta, "PNG");
}

}  // namespace gen
