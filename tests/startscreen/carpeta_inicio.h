#pragma once
// The files the start screen reads, written small into a test folder: the
// theme pictures, the maps, the picture strips, the texts file and the
// settings file, each of which a test may leave out. The settings come back
// as the origin to install for the start screen.

#include "tests/core/fixture.h"

#include "data/dibujos/ficheros_dibujos.h"
#include "startscreen/configuracion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QtEndian>

#include <functional>

#include <map>
#include <string>

struct FicherosInicio {
    std::map<int, std::string> textos; // Windows-1252
    QStringList sin;                   // files left out
    QString nombreCentro;
    QStringList parametros;
    // The walk-through's lists and title page, copied from the program
    // folder the build made; those named in "vacios" are written empty.
    bool paseo = false;
    QStringList vacios = {};
    // Changes the bytes of a copied list or title page, by name.
    std::function<QByteArray(const QString &, QByteArray)> danar = {};
};

// The list with the PNG header of one picture overwritten: the index and
// every other picture intact, that one picture unreadable.
inline QByteArray DanarDibujoLista(QByteArray lista, const QString &dibujo)
{
    const auto u32 = [&](qsizetype p) { return qsizetype(qFromBigEndian<quint32>(lista.constData() + p)); };
    const qsizetype arbol = u32(8), datos = u32(12), nombres = u32(16);
    const qsizetype nodo = u32(4) >= 2 ? 22 : 14;
    const qsizetype hijos = u32(arbol + 6), primero = u32(arbol + 10);
    const QString buscado = dibujo.toLower() + QStringLiteral(".png");
    for (qsizetype h = primero; h < primero + hijos; ++h) {
        const qsizetype p = arbol + h * nodo, n = nombres + u32(p);
        const int largo = qFromBigEndian<quint16>(lista.constData() + n);
        QString nombre;
        for (int i = 0; i < largo; ++i)
            nombre += QChar(qFromBigEndian<quint16>(lista.constData() + n + 6 + 2 * i));
        if (nombre == buscado) {
            // After the picture's 4-byte size, its PNG signature and IHDR length.
            lista.replace(datos + u32(p + 10) + 4 + 12, 8, QByteArray(8, '\xff'));
            return lista;
        }
    }
    return {};
}

// The shipped data set (RUMBORA_CARPETA) copied into the folder, the
// programs apart; false when it is not there or a copy failed.
inline bool CopiarConjunto(CarpetaPrueba &c)
{
    const QDir conjunto(QString::fromLocal8Bit(qgetenv("RUMBORA_CARPETA")));
    if (!conjunto.exists())
        return false;
    for (const QFileInfo &f : conjunto.entryInfoList(QDir::Files))
        if (!f.isExecutable() && !QFile::copy(f.filePath(), c.ruta(f.fileName())))
            return false;
    return true;
}

inline OrigenAjustes EscribirFicherosInicio(CarpetaPrueba &c, const FicherosInicio &f)
{
    auto dibujo = [&](const char *nombre, QSize tam, QColor color, const char *formato) {
        if (f.sin.contains(QString::fromLatin1(nombre)))
            return;
        QImage img(tam, QImage::Format_ARGB32);
        img.fill(color);
        img.save(c.ruta(QString::fromLatin1(nombre)), formato);
    };
    // The maps at their real sizes: the star map window takes its size from "mapa".
    dibujo("mapa", QSize(281, 196), Qt::darkGreen, "BMP");
    for (const char *n : {"mapac", "mapam"})
        dibujo(n, QSize(281, 220), Qt::darkGreen, "BMP");
    for (const char *n : {"suelom", "marcom", "imagem", "rotulon.bmp", "heli.bmp"})
        dibujo(n, QSize(20, 20), Qt::darkGreen, "BMP");
    dibujo("partem", QSize(174, 305), QColor(90, 60, 40), "BMP");
    for (const dibujos::ListaImagenes &l : {dibujos::kFotogramasChica, dibujos::kFotogramasPuerta, dibujos::kIconos})
        dibujo(l.fichero, QSize(l.ancho * l.cuenta, l.alto), Qt::blue, "PNG");
    for (const dibujos::Dibujo &d : dibujos::kDibujos)
        if (QString::fromLatin1(d.fichero).endsWith(QLatin1String(".png")))
            dibujo(d.fichero, QSize(d.ancho, d.alto), Qt::white, "PNG");
    if (f.paseo)
        for (const char *n : {dibujos::kListaComun, dibujos::kListaMeso, dibujos::kMapaMeso}) {
            const QString nombre = QString::fromLatin1(n);
            if (f.sin.contains(nombre))
                continue;
            if (f.vacios.contains(nombre)) {
                c.lineas(nombre, {}, false);
                continue;
            }
            const QString origen = qEnvironmentVariable("RUMBORA_CARPETA") + QLatin1Char('/') + nombre;
            if (!f.danar) {
                QFile::copy(origen, c.ruta(nombre));
                continue;
            }
            QFile o(origen);
            o.open(QIODevice::ReadOnly);
            const QByteArray b = f.danar(nombre, o.readAll());
            c.bytes(nombre, {b.constData(), size_t(b.size())});
        }
    if (!f.sin.contains(QStringLiteral("textos"))) {
        std::vector<std::string> l;
        for (int n = 1; n <= 749; ++n) {
            const auto t = f.textos.find(n);
            l.push_back(t == f.textos.end() ? std::string() : t->second);
        }
        c.lineas(QStringLiteral("textos"), l, false);
    }
    {
        QSettings s(c.ruta(QString::fromLatin1(FicheroAjustes)), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Rumbora"));
        s.setValue(QStringLiteral("NombreCentro"), f.nombreCentro);
    }
    return {c.ruta(QString::fromLatin1(FicheroAjustes)), f.parametros};
}
