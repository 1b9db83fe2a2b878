// The pictures, sounds and documents the build writes into the program folder.
#include "data/dibujos/ficheros_dibujos.h"
#include "tests/comun/pdf_prueba.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QString carpeta()
{
    return qEnvironmentVariable("RUMBORA_CARPETA");
}

QString ruta(const char *nombre)
{
    return QDir(carpeta()).filePath(QString::fromUtf8(nombre));
}

const QRgb kBlanco = qRgb(255, 255, 255);

// White pixels that cannot be reached from the border through white: with white
// as the transparent colour they would punch holes into the drawing.
int blancosInteriores(const QImage &img)
{
    const int w = img.width(), h = img.height();
    QVector<char> visto(w * h, 0);
    QVector<QPoint> pila;
    auto empujar = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || visto[y * w + x])
            return;
        if ((img.pixel(x, y) & 0xffffff) != (kBlanco & 0xffffff))
            return;
        visto[y * w + x] = 1;
        pila.append({x, y});
    };
    for (int x = 0; x < w; ++x) {
        empujar(x, 0);
        empujar(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        empujar(0, y);
        empujar(w - 1, y);
    }
    while (!pila.isEmpty()) {
        const QPoint p = pila.takeLast();
        empujar(p.x() + 1, p.y());
        empujar(p.x() - 1, p.y());
        empujar(p.x(), p.y() + 1);
        empujar(p.x(), p.y() - 1);
    }
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!visto[y * w + x] && (img.pixel(x, y) & 0xffffff) == (kBlanco & 0xffffff))
                ++n;
    return n;
}

int blancosOpacos(const QImage &img)
{
    int n = 0;
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) == 0xffffffffu)
                ++n;
    return n;
}

int opacos(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128)
                ++n;
    return n;
}

struct Wav {
    quint16 formato = 0, canales = 0, bits = 0;
    quint32 frecuencia = 0, bytesDatos = 0;
    int pico = 0;
};

Wav leerWav(const QString &fichero)
{
    QFile f(fichero);
    Wav w;
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    int pos = 12;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 largo = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        const char *d = b.constData() + pos + 8;
        if (id == "fmt ") {
            w.formato = qFromLittleEndian<quint16>(d);
            w.canales = qFromLittleEndian<quint16>(d + 2);
            w.frecuencia = qFromLittleEndian<quint32>(d + 4);
            w.bits = qFromLittleEndian<quint16>(d + 14);
        } else if (id == "data") {
            w.bytesDatos = largo;
            for (quint32 i = 0; i + 1 < largo && pos + 8 + int(i) + 1 < b.size(); i += 2)
                w.pico = qMax(w.pico, qAbs(int(qFromLittleEndian<qint16>(d + i))));
        }
        pos += 8 + int(largo) + int(largo % 2);
    }
    return w;
}

QStringList universidadesPublicas()
{
    QFile f(QStringLiteral(RUMBORA_UNIVERSIDADES));
    QStringList nombres;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return nombres;
    while (!f.atEnd()) {
        const QString l = QString::fromUtf8(f.readLine());
        if (l.trimmed().isEmpty() || l.startsWith(u'#') || l.at(0).isSpace())
            continue;
        const QStringList c = l.split(u'|');
        if (c.size() == 5 && c[4].trimmed() == QStringLiteral("pública"))
            nombres << c[2].trimmed();
    }
    return nombres;
}

}  // namespace

class TestDibujos : public QObject {
    Q_OBJECT

private slots:
    void dibujos_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("transparente");
        for (const auto &d : dibujos::kDibujos)
            QTest::newRow(d.fichero) << QString::fromUtf8(d.fichero) << QSize(d.ancho, d.alto)
                                     << d.transparente;
        const auto &i = dibujos::kIconoPrograma;
        QTest::newRow(i.fichero) << QString::fromUtf8(i.fichero) << QSize(i.ancho, i.alto) << i.transparente;
    }

    void dibujos()
    {
        QFETCH(QString, fichero);
        QFETCH(QSize, tamano);
        QFETCH(bool, transparente);
        const QString camino = QDir(carpeta()).filePath(fichero);
        QImageReader lector(camino);
        // names without an extension are bitmaps too: the format comes from the content
        const QByteArray formato = fichero.endsWith(QStringLiteral(".png")) ? "png" : "bmp";
        QCOMPARE(lector.format(), formato);
        const QImage img = lector.read();
        QVERIFY2(!img.isNull(), qPrintable(lector.errorString()));
        QCOMPARE(img.size(), tamano);
        if (formato == "bmp") {
            QFile f(camino);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray cabecera = f.read(54);
            QCOMPARE(qFromLittleEndian<quint16>(cabecera.constData() + 28), quint16(24));
            QCOMPARE(qFromLittleEndian<quint32>(cabecera.constData() + 30), quint32(0));  // BI_RGB
            if (transparente) {
                QCOMPARE(img.pixel(0, img.height() - 1) & 0xffffff, kBlanco & 0xffffff);
                QCOMPARE(blancosInteriores(img), 0);
            }
        } else {
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
            QCOMPARE(blancosOpacos(img), 0);
        }
    }

    void paredSinBlanco()
    {
        // the walk-through keys white out of the tiled wall
        const QImage img(ruta("partem"));
        QVERIFY(!img.isNull());
        int blancos = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                blancos += (img.pixel(x, y) & 0xffffff) == (kBlanco & 0xffffff);
        QCOMPARE(blancos, 0);
    }

    void paredYPuertas_data()
    {
        QTest::addColumn<int>("izquierda");
        // left edges of the ten doors, 83 px wide
        for (int x : {46, 220, 394, 568, 742, 915})
            QTest::newRow(qPrintable(QString::number(x))) << x;
    }

    void paredYPuertas()
    {
        // each door lies inside one column of wall tiles, which the zoom redraws
        QFETCH(int, izquierda);
        const QImage img(ruta("partem"));
        QCOMPARE(izquierda / img.width(), (izquierda + 83 - 1) / img.width());
        QCOMPARE(img.height(), 305);  // the lower doors zoom from the second row at 305
    }

    void listas_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("cuenta");
        for (const auto &l : {dibujos::kFotogramasChica, dibujos::kFotogramasPuerta, dibujos::kIconos})
            QTest::newRow(l.fichero) << QString::fromUtf8(l.fichero) << l.ancho << l.alto << l.cuenta;
    }

    void listas()
    {
        QFETCH(QString, fichero);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(int, cuenta);
        const QImage tira = QImage(QDir(carpeta()).filePath(fichero)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!tira.isNull());
        QCOMPARE(tira.size(), QSize(ancho * cuenta, alto));
        QCOMPARE(blancosOpacos(tira), 0);
        QSet<QByteArray> distintos;
        for (int i = 0; i < cuenta; ++i) {
            const QImage f = tira.copy(i * ancho, 0, ancho, alto);
            QVERIFY2(opacos(f) > ancho * alto / 10, qPrintable(QStringLiteral("fotograma %1 vacío").arg(i)));
            QCOMPARE(qAlpha(f.pixel(0, 0)), 0);
            distintos.insert(QByteArray(reinterpret_cast<const char *>(f.constBits()), int(f.sizeInBytes())));
        }
        QCOMPARE(int(distintos.size()), cuenta);  // no frame or icon repeated
    }

    void listasQueUsanLasVentanas()
    {
        // the help panels show frames 0..7; the family list's back row shows icon 43
        QVERIFY(dibujos::kFotogramasChica.cuenta >= 8);
        QCOMPARE(dibujos::kFotogramasPuerta.cuenta, 5);
        QVERIFY(dibujos::kIconos.cuenta > 43);
        QCOMPARE(dibujos::kIconos.ancho, 30);
        QCOMPARE(dibujos::kIconos.alto, 30);
    }

    void sonidos_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        // the key click holds up each help tick of 200 ms, so it must stay short
        QTest::newRow("tecla") << QString::fromUtf8(dibujos::kSonidoTecla) << 0.01 << 0.1;
        QTest::newRow("motor") << QString::fromUtf8(dibujos::kSonidoMotor) << 2.0 << 5.0;
    }

    void sonidos()
    {
        QFETCH(QString, fichero);
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        const Wav w = leerWav(QDir(carpeta()).filePath(fichero));
        QCOMPARE(w.formato, quint16(1));
        QCOMPARE(w.bits, quint16(16));
        QCOMPARE(w.canales, quint16(1));
        QVERIFY(w.frecuencia >= 8000);
        const double segundos = double(w.bytesDatos) / (2.0 * w.frecuencia);
        QVERIFY2(segundos >= minimo && segundos <= maximo, qPrintable(QString::number(segundos)));
        QVERIFY(w.pico > 3000);   // audible
        QVERIFY(w.pico < 32767);  // not clipped
    }

    void documentos()
    {
        const QStringList nombres = universidadesPublicas();
        QVERIFY(nombres.size() >= 40);
        const QDir pdf(QDir(carpeta()).filePath(QString::fromUtf8(dibujos::kCarpetaPdf)));
        QStringList esperados;
        for (const QString &n : nombres)
            esperados << n + QStringLiteral(".pdf");
        esperados.sort();
        QCOMPARE(pdf.entryList(QDir::Files, QDir::Name), esperados);
        const QStringList leidos{nombres.first(), nombres.last()};
        for (const QString &n : leidos) {
            QFile f(pdf.filePath(n + QStringLiteral(".pdf")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.read(5) == "%PDF-");
        }
        for (const QString &n : leidos) {
            LEER_PDF(texto, pdf.filePath(n + QStringLiteral(".pdf")));
            QVERIFY2(texto.contains(n), qPrintable(n));
            QVERIFY(texto.contains(QStringLiteral("Matemáticas II")));
            QVERIFY(texto.contains(QStringLiteral("0,2")));
        }
    }

    void nombreDeUniversidadNoSaleDeLaCarpeta_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::newRow("subir") << QStringLiteral("X | 1 | ../fuera | www.x.es | pública");
        QTest::newRow("ruta") << QStringLiteral("X | 1 | otra/carpeta | www.x.es | pública");
        QTest::newRow("barra inversa") << QStringLiteral("X | 1 | ..\\fuera | www.x.es | pública");
        QTest::newRow("oculto") << QStringLiteral("X | 1 | .oculto | www.x.es | pública");
        QTest::newRow("campos de menos") << QStringLiteral("X | 1 | Universidad de Nada | pública");
    }

    void nombreDeUniversidadNoSaleDeLaCarpeta()
    {
        QFETCH(QString, linea);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString lista = tmp.filePath(QStringLiteral("unis.txt"));
        QFile f(lista);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("UBU | 8 | Universidad de Burgos | www.ubu.es | pública\n");
        f.write(linea.toUtf8() + "\n");
        f.close();
        const QString salida = tmp.filePath(QStringLiteral("prog"));
        QProcess p;
        p.start(QStringLiteral(RUMBORA_GENERADOR_DIBUJOS),
                {salida, QStringLiteral(RUMBORA_FUENTES_DIBUJOS), lista});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("fuera.pdf"))));
        QVERIFY(QDir(salida + QStringLiteral("/pdf")).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDibujos)
#include "test_dibujos.moc"
