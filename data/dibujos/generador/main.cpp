// Writes the pictures, sounds and weighting documents into the program folder.
// Usage: generador_dibujos <program folder> <source folder> <universities file> [--hoja sheet.png]
//        generador_dibujos --instalador <folder>   (the installer's pictures only)
#include "data/dibujos/ficheros_dibujos.h"
#include "dibujos.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>
#include <functional>

namespace {

QTextStream err(stderr);

bool escribir(const QString &ruta, const QByteArray &datos)
{
    QSaveFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size() && f.commit();
}

QImage tira(const QList<QImage> &fotogramas)
{
    const QSize t = fotogramas.first().size();
    QImage img = gen::lienzo(t.width() * int(fotogramas.size()), t.height());
    QPainter p(&img);
    for (int i = 0; i < fotogramas.size(); ++i)
        p.drawImage(i * t.width(), 0, fotogramas[i]);
    return img;
}

QImage sinClave(const QImage &bmp)
{
    // white back to transparent, to preview a keyed picture as the program shows it
    QImage img = bmp.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 255, 255))
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return img;
}

void mosaico(QPainter &p, const QRect &r, const QImage &img)
{
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += img.height())
        for (int x = r.left(); x < r.right(); x += img.width())
            p.drawImage(x, y, img);
    p.restore();
}

QImage hojaDeContactos(const QString &carpeta)
{
    auto leer = [&](const char *nombre) { return QImage(QDir(carpeta).filePath(QString::fromUtf8(nombre))); };
    const QImage pared = leer("partem"), suelo = leer("suelom"), marco = leer("marcom");
    const QImage adorno = sinClave(leer("imagem")), rotulo = sinClave(leer("rotulon.bmp"));
    const QImage heli = sinClave(leer("heli.bmp")), chica = sinClave(leer("chica.bmp"));
    const QImage globo = leer("bocadillo.png");
    const QImage chicas = leer(dibujos::kFotogramasChica.fichero);
    const QImage puertas = leer(dibujos::kFotogramasPuerta.fichero);
    const QImage iconos = leer(dibujos::kIconos.fichero);

    QImage hoja(1024 + 40 + 760, 1400, QImage::Format_RGB32);
    hoja.fill(QColor(200, 200, 205));
    QPainter p(&hoja);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont(QStringLiteral("Arial"), 9));

    // the door screen as the start screen lays it out
    const QRect pantalla(10, 10, 1024, 768);
    mosaico(p, pantalla, pared);
    p.translate(pantalla.topLeft());
    const int arriba[] = {46, 220, 394, 568, 742, 915};
    const int abajo[] = {220, 394, 568, 915};
    QFont letrero(QStringLiteral("Times New Roman"), 11, QFont::Bold);
    p.setFont(letrero);
    for (int x : arriba) {
        p.fillRect(x, 81, 83, 120, Qt::black);
        p.setPen(QColor(240, 240, 240));
        p.drawText(QRect(x, 81, 83, 120), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Puerta"));
    }
    for (int x : abajo)
        p.fillRect(x, 480, 83, 120, Qt::black);
    p.drawImage(394 + 10, 150, puertas.copy(2 * 63, 0, 63, 70));
    p.drawImage(37, 483, adorno);
    p.drawImage(QRect(913, 288, 97, 57), rotulo);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(926, 293, 73, 34), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Dejar de\nestudiar"));
    for (int i = 0; i < 3; ++i)
        p.drawImage(100 + 60 * i, 235, chicas.copy(72 * (2 * i), 0, 72, 136));
    p.drawImage(290, 235, chicas.copy(72 * 7, 0, 72, 136));
    p.drawImage(QRect(336, 144, 195, 140), globo);
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("Comic Sans MS"), 10));
    p.drawText(QRect(360, 168, 150, 54), Qt::TextWordWrap, QStringLiteral("¡Hola! Soy tu guía.\nRumbora.\nCurso 2010-2011."));
    QFont titulo(QStringLiteral("Comic Sans MS"), 16, QFont::Bold);
    p.setFont(titulo);
    p.setPen(Qt::black);
    p.drawText(QRect(136 - 2, 624 - 2, 705, 26), Qt::AlignCenter, QStringLiteral("IES Nombre del Centro"));
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRect(136, 624, 705, 26), Qt::AlignCenter, QStringLiteral("IES Nombre del Centro"));
    p.resetTransform();

    // a section window: floor, frame strips, help girl, helicopter
    const QRect ventana(1044, 10, 760, 420);
    mosaico(p, ventana, suelo);
    mosaico(p, QRect(ventana.left(), ventana.top(), 23, ventana.height()), marco);
    mosaico(p, QRect(ventana.right() - 22, ventana.top(), 23, ventana.height()), marco);
    p.setPen(QColor(0, 0, 128));
    p.setFont(QFont(QStringLiteral("Times New Roman"), 14, QFont::Bold));
    p.drawText(ventana.adjusted(40, 20, -40, 0), Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Texto de ejemplo sobre el suelo: Grados, FP de grado medio y superior."));
    p.fillRect(QRect(ventana.left() + 40, ventana.top() + 80, 289, 150), QColor(255, 255, 204));
    p.drawImage(ventana.left() + 42, ventana.top() + 82, chicas.copy(0, 0, 72, 136));
    p.drawImage(ventana.left() + 360, ventana.top() + 100, heli);
    p.drawImage(QRect(ventana.left() + 360, ventana.top() + 150, 210, 66), heli);
    p.drawImage(ventana.left() + 620, ventana.top() + 80, chica);
    p.fillRect(QRect(ventana.left() + 40, ventana.top() + 250, 334, 147), QColor(253, 236, 192));
    p.drawImage(ventana.left() + 40, ventana.top() + 266, chica);

    // the raw pictures
    int y = 800;
    p.setFont(QFont(QStringLiteral("Arial"), 9));
    p.setPen(Qt::black);
    int x = 10;
    for (const QImage &img : {pared, suelo, marco, leer("imagem"), leer("rotulon.bmp"), leer("chica.bmp"),
                              leer("heli.bmp")}) {
        p.drawImage(x, y, img);
        x += img.width() + 12;
    }
    y += 320;
    p.drawImage(10, y, chicas.scaled(chicas.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    p.drawImage(10 + 2 * chicas.width() + 12, y, puertas.scaled(puertas.size() * 2));
    p.drawImage(10 + 2 * chicas.width() + 12, y + 150, globo);
    // icons at twice their size with their numbers
    const int ix = 1044, iy = 450;
    for (int i = 0; i < dibujos::kIconos.cuenta; ++i) {
        const int cx = ix + (i % 8) * 92, cy = iy + (i / 8) * 86;
        p.fillRect(cx, cy, 64, 64, QColor(0, 255, 255));
        p.drawImage(QRect(cx + 2, cy + 2, 60, 60), iconos.copy(i * 30, 0, 30, 30));
        p.fillRect(cx + 66, cy, 30, 30, Qt::white);
        p.drawImage(cx + 66, cy, iconos.copy(i * 30, 0, 30, 30));
        p.drawText(cx, cy + 78, QString::number(i));
    }
    return hoja;
}

int dibujosInstalador(const QString &carpeta)
{
    const QDir salida(carpeta);
    const std::function<QImage()> hacer[] = {gen::tiraInstalador, gen::indicadorInstalador, gen::chicaInstalador};
    static_assert(std::size(hacer) == std::size(dibujos::kDibujosInstalador));
    if (!QDir().mkpath(salida.path())) {
        err << "no se puede crear " << salida.path() << "\n";
        return 1;
    }
    for (size_t i = 0; i < std::size(hacer); ++i) {
        const auto &d = dibujos::kDibujosInstalador[i];
        const QImage img = hacer[i]();
        if (img.size() != QSize(d.ancho, d.alto) || !gen::guardarPng(img, salida.filePath(QString::fromUtf8(d.fichero)))) {
            err << "generador_dibujos: " << d.fichero << ": no se puede escribir\n";
            return 1;
        }
    }
    return 0;
}

// The walk-through's picture lists as resource collections for rcc, one
// PNG per picture named in lower case, and the intro's title page.
int listasPaseo(const QDir &trabajo, const QDir &programa)
{
    bool ok = true;
    auto lista = [&](const QString &raiz, const QList<std::pair<QString, QImage>> &dibujos) {
        QDir carpeta(trabajo.filePath(raiz));
        ok &= QDir().mkpath(carpeta.path());
        QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
        for (const auto &[nombre, img] : dibujos) {
            const QString fichero = nombre.toLower() + QStringLiteral(".png");
            if (img.isNull()) {
                err << "generador_dibujos: " << nombre << ": sin dibujo\n";
                ok = false;
                continue;
            }
            ok &= gen::guardarPng(img, carpeta.filePath(fichero));
            qrc += QStringLiteral("    <file alias=\"%1\">%2/%1</file>\n").arg(fichero, raiz);
        }
        qrc += QStringLiteral("  </qresource>\n</RCC>\n");
        ok &= escribir(trabajo.filePath(raiz + QStringLiteral(".qrc")), qrc.toUtf8());
    };
    auto comprobado = [&](const QString &nombre, QImage img, QSize t) {
        if (img.size() != t) {
            err << "generador_dibujos: " << nombre << ": tamaño equivocado\n";
            ok = false;
        }
        return std::pair<QString, QImage>(nombre, img);
    };
    QList<std::pair<QString, QImage>> comun, meso;
    for (int d = 0; d < int(std::size(dibujos::kDireccionesAndar)); ++d)
        for (int n = 1; n <= dibujos::kFotogramasAndar; ++n)
            comun << comprobado(QString::fromLatin1(dibujos::kDireccionesAndar[d]) +
                                    QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                                gen::fotogramaAndar(d, n - 1), QSize(dibujos::kAnchoAndar, dibujos::kAltoAndar));
    for (const auto &d : dibujos::kDibujosComunes)
        comun << comprobado(QString::fromLatin1(d.nombre), gen::dibujoPaseo(QString::fromLatin1(d.nombre)),
                            QSize(d.ancho, d.alto));
    for (const auto &d : dibujos::kDibujosMeso)
        meso << comprobado(QString::fromLatin1(d.nombre), gen::dibujoPaseo(QString::fromLatin1(d.nombre)),
                           QSize(d.ancho, d.alto));
    lista(QStringLiteral("segdxg1"), comun);
    lista(QStringLiteral("meso"), meso);
    ok &= gen::guardarBmp(gen::mapaMeso(), programa.filePath(QString::fromLatin1(dibujos::kMapaMeso)));
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--instalador"))
        return dibujosInstalador(args[2]);
    if (args.size() == 4 && args[1] == QStringLiteral("--paseo"))
        return listasPaseo(QDir(args[2]), QDir(args[3]));
    if (args.size() < 4) {
        err << "uso: generador_dibujos <carpeta programa> <carpeta fuentes> <universidades> [--hoja h.png]\n";
        return 2;
    }
    const QDir salida(args[1]);
    const QDir fuentes(args[2]);
    if (!QDir().mkpath(salida.path())) {
        err << "no se puede crear " << salida.path() << "\n";
        return 1;
    }
    bool ok = true;
    auto falla = [&](const QString &que) {
        err << "generador_dibujos: " << que << "\n";
        ok = false;
    };

    // pictures the program names itself
    const std::function<QImage()> hacer[] = {gen::chicaRetrato, gen::adornoTema, gen::paredTema,
                                             gen::sueloTema,    gen::marcoTema,  gen::rotuloTema,
                                             gen::helicoptero,  gen::bocadillo,  gen::flechaAtras,
                                             gen::flechaAdelante, gen::glifoNodo, gen::glifoFlechaArriba,
                                             gen::glifoFlechaDerecha, gen::glifoInformacion, gen::glifoContinuar,
                                             gen::helicopteroPequeno};
    static_assert(std::size(hacer) == std::size(dibujos::kDibujos));
    for (size_t i = 0; i < std::size(dibujos::kDibujos); ++i) {
        const auto &d = dibujos::kDibujos[i];
        const QImage img = hacer[i]();
        const QString nombre = QString::fromUtf8(d.fichero);
        if (img.size() != QSize(d.ancho, d.alto))
            falla(nombre + ": tamaño equivocado");
        const bool png = nombre.endsWith(QStringLiteral(".png"));
        if (!(png ? gen::guardarPng(img, salida.filePath(nombre)) : gen::guardarBmp(img, salida.filePath(nombre))))
            falla(nombre + ": no se puede escribir");
    }

    const QString icono = QString::fromUtf8(dibujos::kIconoPrograma.fichero);
    if (!gen::guardarPng(gen::iconoPrograma(), salida.filePath(icono)))
        falla(icono + ": no se puede escribir");

    // image lists of the start screen
    QList<QImage> chicas, puertas, iconos;
    for (int i = 0; i < dibujos::kFotogramasChica.cuenta; ++i)
        chicas << gen::fotogramaChica(i);
    for (int i = 0; i < dibujos::kFotogramasPuerta.cuenta; ++i)
        puertas << gen::fotogramaPuerta(i);
    const QStringList svgs = QDir(fuentes.filePath(QStringLiteral("iconos")))
                                 .entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (svgs.size() != dibujos::kIconos.cuenta)
        falla(QStringLiteral("hay %1 iconos, se esperan %2").arg(svgs.size()).arg(dibujos::kIconos.cuenta));
    for (int i = 0; i < svgs.size(); ++i) {
        if (!svgs[i].startsWith(QStringLiteral("%1_").arg(i, 2, 10, QChar(u'0'))))
            falla(svgs[i] + QStringLiteral(": se esperaba el icono %1").arg(i));
        const QImage img = gen::icono(fuentes.filePath(QStringLiteral("iconos/") + svgs[i]));
        if (img.isNull())
            falla(svgs[i] + ": SVG no válido");
        iconos << (img.isNull() ? gen::lienzo(30, 30) : img);
    }
    if (ok) {
        ok &= gen::guardarPng(tira(chicas), salida.filePath(QString::fromUtf8(dibujos::kFotogramasChica.fichero)));
        ok &= gen::guardarPng(tira(puertas), salida.filePath(QString::fromUtf8(dibujos::kFotogramasPuerta.fichero)));
        ok &= gen::guardarPng(tira(iconos), salida.filePath(QString::fromUtf8(dibujos::kIconos.fichero)));
        if (!ok)
            falla(QStringLiteral("no se pueden escribir las listas de imágenes"));
    }

    // sounds
    if (!escribir(salida.filePath(QString::fromUtf8(dibujos::kSonidoTecla)), gen::wavTecla())
        || !escribir(salida.filePath(QString::fromUtf8(dibujos::kSonidoMotor)), gen::wavMotor()))
        falla(QStringLiteral("no se pueden escribir los sonidos"));

    // weighting documents
    QString error;
    const QList<gen::Universidad> unis = gen::leerUniversidades(args[3], &error);
    if (unis.isEmpty())
        falla(error.isEmpty() ? args[3] + QStringLiteral(": sin universidades") : error);
    QDir pdf(salida.filePath(QString::fromUtf8(dibujos::kCarpetaPdf)));
    if (!QDir().mkpath(pdf.path()))
        falla(pdf.path() + ": no se puede crear");
    // documents of universities no longer listed would linger in the list
    for (const QString &viejo : pdf.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        pdf.remove(viejo);
    for (const gen::Universidad &u : unis)
        if (!gen::escribirPdfPonderacion(u, pdf.filePath(u.nombre + QStringLiteral(".pdf"))))
            falla(u.nombre + QStringLiteral(".pdf: no se puede escribir"));

    const int h = args.indexOf(QStringLiteral("--hoja"));
    if (ok && h > 0 && h + 1 < args.size())
        ok = hojaDeContactos(salida.path()).save(args[h + 1]);
    return ok ? 0 : 1;
}
