// The program folder with one damaged file: the validator must refuse it
// and name that file.
#include <QtTest>

#include <unistd.h>

#include "tests/comun/danos_prueba.h"

namespace {

// Hard links where the folder allows them (the rows run faster), copies
// elsewhere; a file is damaged only after it is removed from the copy, so
// the sample is never written through a link.
void CopiarCarpeta(const QString &origen, const QString &destino)
{
    const QDir o(origen);
    for (const QString &f : o.entryList(QDir::Files)) {
        const QString a = o.filePath(f), b = QDir(destino).filePath(f);
        if (::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()) != 0)
            QVERIFY(QFile::copy(a, b));
    }
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString &ruta, const QByteArray &datos)
{
    QFile::remove(ruta);
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(datos), datos.size());
}

// Offset in puntos3 of the value of pixel (x, y) of the map whose values start at `primero`.
qint64 Pixel(int x, int y, int primero = 0) { return (qint64(x - 1) * 636 + primero + y - 1) * 4; }

QByteArray Valor(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray AlAzar(int n)
{
    QRandomGenerator g(2011);
    QByteArray b(n, '\0');
    for (char &c : b)
        c = char(g.bounded(256));
    return b;
}

} // namespace

// Three bytes before the end of the file's middle line, so that the cut
// leaves a line without its end whatever the data set holds.
static qint64 MediaLinea(const char *fichero)
{
    QFile f(qEnvironmentVariable("RUMBORA_CARPETA") + QLatin1Char('/') + QLatin1String(fichero));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray d = f.readAll();
    const qsizetype fin = d.indexOf("\r\n", d.size() / 2);
    return fin > 3 ? fin - 3 : 0;
}

class PruebaDatosDanados : public QObject {
    Q_OBJECT
private slots:
    void danado_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<qint64>("posicion");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        const QByteArray n;
        QTest::newRow("intacta") << "lugar" << "nada" << qint64(0) << n << n;
        QTest::newRow("lugar con la comunidad 99") << "lugar" << "escribir" << qint64(0) << QByteArray("99") << n;
        QTest::newRow("lugar vacío") << "lugar" << "truncar" << qint64(0) << n << n;
        QTest::newRow("lugar cortado") << "lugar" << "truncar" << qint64(20) << n << n;
        QTest::newRow("comuint cortado") << "comuint" << "truncar" << qint64(10) << n << n;
        QTest::newRow("comarcas con la comarca 50") << "comarcas" << "escribir" << qint64(2) << QByteArray("50") << n;
        QTest::newRow("comarcasm con el área 29") << "comarcasm" << "escribir" << qint64(2) << QByteArray("29") << n;
        QTest::newRow("carreran vacío") << "carreran" << "truncar" << qint64(0) << n << n;
        QTest::newRow("carreran con una línea de 100 KB")
            << "carreran" << "anadir" << qint64(0) << QByteArray(100000, 'x') + "\r\n" << n;
        QTest::newRow("dobles con una línea de 100 KB")
            << "dobles" << "anadir" << qint64(0) << QByteArray(100000, ' ') + "\r\n" << n;
        QTest::newRow("textos vacío") << "textos" << "truncar" << qint64(0) << n << n;
        QTest::newRow("asignafp cortado") << "asignafp" << "truncar" << qint64(20000) << n << n;
        QTest::newRow("certificah con una línea de 100 KB")
            << "certificah" << "anadir" << qint64(0) << "\r\n" + QByteArray(100000, 'x') << n;
        QTest::newRow("datfps al azar") << "datfps" << "escribir" << qint64(0) << AlAzar(20000) << n;
        QTest::newRow("datgrados al azar") << "datgrados" << "escribir" << qint64(0) << AlAzar(12000) << n;
        QTest::newRow("datgrados con un registro de más")
            << "datgrados" << "anadir" << qint64(0) << QByteArray(12000, '\0') << n;
        QTest::newRow("datgrados vacío") << "datgrados" << "truncar" << qint64(0) << n << n;
        QTest::newRow("datluggs un byte corto") << "datluggs" << "truncar" << qint64(457599) << n << n;
        QTest::newRow("datcarn con un byte de más") << "datcarn" << "anadir" << qint64(0) << QByteArray(1, '\0') << n;
        QTest::newRow("datgrub vacío") << "datgrub" << "truncar" << qint64(0) << n << n;
        QTest::newRow("puntos3 falta") << "puntos3" << "quitar" << qint64(0) << n << n;
        QTest::newRow("puntos3 corto") << "puntos3" << "truncar" << qint64(714860) << n << n;
        QTest::newRow("puntos3 con un 256") << "puntos3" << "escribir" << Pixel(5, 5, 416) << Valor(256) << n;
        QTest::newRow("puntos3 con la comunidad 30") << "puntos3" << "escribir" << Pixel(1, 1) << Valor(30) << n;
        QTest::newRow("puntos3 con la comarca 42") << "puntos3" << "escribir" << Pixel(1, 1, 196) << Valor(42) << n;
        // The star of Andalucía, at (102, 141), on Aragón.
        QTest::newRow("puntos3 con una estrella fuera") << "puntos3" << "escribir" << Pixel(102, 141) << Valor(2) << n;
        QTest::newRow("mapa ilegible") << "mapa" << "escribir" << qint64(0) << AlAzar(64) << n;
        QTest::newRow("mapam de otro tamaño") << "mapam" << "copiar" << qint64(0) << QByteArray("mapa") << n;
        QTest::newRow("mapac falta") << "mapac" << "quitar" << qint64(0) << n << n;
        QTest::newRow("chica.bmp de otro tamaño") << "chica.bmp" << "copiar" << qint64(0) << QByteArray("heli.bmp") << n;
        QTest::newRow("iconos.png cortado") << "iconos.png" << "truncar" << qint64(100) << n << n;
        // BMP rows run bottom-up: the first pixel after the 54-byte header is the bottom-left one.
        QTest::newRow("heli.bmp sin su blanco transparente")
            << "heli.bmp" << "escribir" << qint64(54) << QByteArray(3, '\0') << n;
        QTest::newRow("partem con un píxel blanco")
            << "partem" << "escribir" << qint64(54) << QByteArray(3, '\xff') << n;
        QTest::newRow("partem falta") << "partem" << "quitar" << qint64(0) << n << n;
        QTest::newRow("musica con la comunidad 20")
            << "musica" << "sustituir" << qint64(0) << QByteArray("f2\r\n 1") << QByteArray("f2\r\n20");
        QTest::newRow("dramatico con la especialidad 9")
            << "dramatico" << "sustituir" << qint64(0) << QByteArray("123\r\n") << QByteArray("193\r\n");
        QTest::newRow("master.txt con una viñeta sin texto")
            << "master.txt" << "anadir" << qint64(0) << QByteArray("*\r\n") << n;
        QTest::newRow("master.txt vacío") << "master.txt" << "truncar" << qint64(0) << n << n;
        // What the loaders check before a window shows anything from the file.
        QTest::newRow("cuestion cortado a media línea") << "cuestion" << "truncar" << qint64(1799) << n << n;
        QTest::newRow("cuestion con letras en las cifras") << "cuestion" << "escribir" << qint64(0) << QByteArray("ab") << n;
        QTest::newRow("cuestion con una línea de 5000 caracteres")
            << "cuestion" << "anadir" << qint64(0) << "55" + QByteArray(4998, 'x') + "\r\n" << n;
        for (const char *f : {"certifica", "certificah", "fpip", "familias", "informa", "ipmodulos", "fami_estad.txt",
                              "fp_grados.txt"}) {
            QTest::addRow("%s cortado a media línea", f) << f << "truncar" << MediaLinea(f) << n << n;
            QTest::addRow("%s vacío", f) << f << "truncar" << qint64(0) << n << n;
        }
        QTest::newRow("informa con un byte 0x81") << "informa" << "escribir" << qint64(5) << QByteArray("\x81") << n;
        QTest::newRow("fp_grados.txt con un NUL") << "fp_grados.txt" << "escribir" << qint64(3) << QByteArray(1, '\0') << n;
        // Picture lists: the index from 631891 to 633959 in segdxg1.DXG, the first picture's PNG header at 0x24.
        QTest::newRow("segdxg1.DXG cortado en 633000") << "segdxg1.DXG" << "truncar" << qint64(633000) << n << n;
        QTest::newRow("segdxg1.DXG con el índice al azar")
            << "segdxg1.DXG" << "escribir" << qint64(633098) << AlAzar(2000) << n;
        QTest::newRow("segdxg1.DXG con un dibujo ilegible")
            << "segdxg1.DXG" << "escribir" << qint64(0x28) << QByteArray(8, '\xff') << n;
        QTest::newRow("meso.DXG vacío") << "meso.DXG" << "truncar" << qint64(0) << n << n;
        QTest::newRow("MapaMeso.bmp falta") << "MapaMeso.bmp" << "quitar" << qint64(0) << n << n;
        QTest::newRow("MapaMeso.bmp de otro tamaño") << "MapaMeso.bmp" << "copiar" << qint64(0) << QByteArray("heli.bmp") << n;
        // Cut short, yet Qt decodes them, filling what is missing.
        QTest::newRow("MapaMeso.bmp a la mitad") << "MapaMeso.bmp" << "truncar" << qint64(2359350 / 2) << n << n;
        QTest::newRow("heli.bmp sin sus últimos bytes") << "heli.bmp" << "truncar" << qint64(10482 - 7) << n << n;
        QTest::newRow("iconos.png sin su final") << "iconos.png" << "recortar" << qint64(12) << n << n;
        // Every kind of damage on the files a window reads for itself.
        for (const char *f : {"itinerar", "fp2", "asignagm", "activida", "lu2", "fps", "materias", "cuestion", "cuesgm",
                              "fracortas", "fralargas", "informa", "fp_grados.txt", "certifica", "fpip", "profesio",
                              "datfpm", "datlugip"})
            for (int k = 0; k < danos::Clases().size(); ++k)
                if (!QByteArray(f).startsWith("dat") || danos::Clases()[k].registros)
                    QTest::addRow("%s %s", f, danos::Clases()[k].nombre) << f << "danar" << qint64(k) << n << n;
        QTest::newRow("profesio con letras en las frases")
            << "profesio" << "sustituir" << qint64(0) << QByteArray("  1  0\r\n") << QByteArray("  l  0\r\n");
        QTest::newRow("cuestion con fines de línea LF")
            << "cuestion" << "lf" << qint64(0) << n << n;
        QTest::newRow("fralargas repetido hasta 16 MB") << "fralargas" << "repetir" << qint64(16 << 20) << n << n;
        QTest::newRow("manifiesto falta") << "manifiesto" << "quitar" << qint64(0) << n << n;
        QTest::newRow("manifiesto con una suma cambiada") << "manifiesto" << "escribir" << qint64(40) << QByteArray("Z") << n;
    }
    void danado()
    {
        QFETCH(QString, fichero);
        QFETCH(QString, accion);
        QFETCH(qint64, posicion);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        const QString muestra = qEnvironmentVariable("RUMBORA_CARPETA");
        QTemporaryDir d(QDir(muestra).absoluteFilePath(QStringLiteral("../danados-XXXXXX")));
        QVERIFY(d.isValid());
        CopiarCarpeta(muestra, d.path());
        const QString ruta = d.filePath(fichero);
        QByteArray datos = Leer(ruta);
        QVERIFY(!datos.isEmpty());
        if (accion == "quitar")
            QVERIFY(QFile::remove(ruta));
        else if (accion == "truncar") {
            QVERIFY(posicion < datos.size());
            datos.truncate(posicion);
        }
        else if (accion == "escribir")
            datos.replace(posicion, a.size(), a);
        else if (accion == "anadir")
            datos += a;
        else if (accion == "sustituir") {
            QVERIFY(datos.contains(a));
            datos.replace(datos.indexOf(a), a.size(), b);
        } else if (accion == "danar")
            datos = danos::Danar(datos, danos::Clases()[int(posicion)].dano, fichero.startsWith("dat"));
        else if (accion == "lf")
            datos.replace("\r\n", "\n");
        else if (accion == "recortar")
            datos.chop(posicion);
        else if (accion == "repetir") {
            const QByteArray uno = datos;
            while (datos.size() < posicion)
                datos += uno;
        } else if (accion == "copiar")
            datos = Leer(d.filePath(QString::fromLatin1(a)));
        if (accion != "quitar")
            Escribir(ruta, datos);

        QProcess val;
        val.start(QStringLiteral(RUMBORA_VALIDADOR), {d.path()});
        QVERIFY(val.waitForFinished(120000));
        QCOMPARE(val.exitStatus(), QProcess::NormalExit);
        const QString informe = QString::fromUtf8(val.readAllStandardOutput());
        if (accion == "nada") {
            QVERIFY2(val.exitCode() == 0, qPrintable(informe));
            return;
        }
        QCOMPARE(val.exitCode(), 1);
        // "fichero:línea: regla", or a loader's error "(fichero" or "(fichero, línea k".
        const QRegularExpression nombrado("(^|\\()" + QRegularExpression::escape(fichero) + "[:,)]",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::MultilineOption);
        QVERIFY2(informe.contains(nombrado), qPrintable(informe));
    }
};

QTEST_GUILESS_MAIN(PruebaDatosDanados)
#include "test_datos_danados.moc"
