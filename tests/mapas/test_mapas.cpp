// The shipped maps, read from the program folder with the program's own
// loader: every star lies on its community, every region can be clicked,
// the pictures have the sizes the windows expect, and the PCPI hot-spot
// rectangles cover their communities.

#include "core/almacen.h"
#include "core/cargadores.h"
#include "platform/ficheros.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <map>

namespace {

// The region id of the pixel (x, y) of each map, 1-based as the windows index.
int idEn(const QString &mapa, int x, int y)
{
    const Almacen &a = almacen();
    if (mapa == "mapa")
        return a.MapaComunidades[x][y];
    if (mapa == "mapac")
        return a.MapaComarcas[x][y];
    return a.MapaMadrid[x][y];
}

int altoDe(const QString &mapa) { return mapa == "mapa" ? 196 : 220; }

} // namespace

class PruebaMapas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QByteArray carpeta = qgetenv("RUMBORA_CARPETA");
        QVERIFY2(!carpeta.isEmpty(), "RUMBORA_CARPETA sin definir");
        QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(carpeta)));
        ReiniciarAlmacen();
        RellenarPuntosEstrellas();
        CargarPuntos("puntos3");
        RepartirPuntos();
    }

    void estrellaEnSuComunidad_data()
    {
        QTest::addColumn<int>("comunidad");
        for (int i = 1; i <= 19; ++i)
            QTest::addRow("comunidad %d", i) << i;
    }
    // The star is drawn at the point and the hover reads the map at the
    // mouse position, so the point must name its own community.
    void estrellaEnSuComunidad()
    {
        QFETCH(int, comunidad);
        const TPunto p = almacen().PuntosEstrellas[comunidad];
        QCOMPARE(int(almacen().MapaComunidades[p.x][p.y]), comunidad);
    }

    void regionesConPixeles_data()
    {
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<int>("regiones");
        QTest::newRow("comunidades") << "mapa" << 19;
        QTest::newRow("comarcas") << "mapac" << 41;
        QTest::newRow("áreas de Madrid") << "mapam" << 28;
    }
    void regionesConPixeles()
    {
        QFETCH(QString, mapa);
        QFETCH(int, regiones);
        std::map<int, int> pixeles;
        for (int x = 1; x <= 281; ++x)
            for (int y = 1; y <= altoDe(mapa); ++y)
                ++pixeles[idEn(mapa, x, y)];
        for (int id = 1; id <= regiones; ++id)
            QVERIFY2(pixeles[id] >= 20, qPrintable(QString("región %1 con %2 píxeles").arg(id).arg(pixeles[id])));
        QVERIFY2(pixeles.rbegin()->first <= regiones, qPrintable(QString("id %1").arg(pixeles.rbegin()->first)));
        QVERIFY(pixeles[0] > 0);
    }

    void tamanoImagen_data()
    {
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("mapa") << "mapa" << QSize(281, 196);
        QTest::newRow("mapac") << "mapac" << QSize(281, 220);
        QTest::newRow("mapam") << "mapam" << QSize(281, 220);
    }
    void tamanoImagen()
    {
        QFETCH(QString, mapa);
        QFETCH(QSize, tamano);
        const QString ruta = BuscarFichero(mapa.toStdString());
        QVERIFY2(!ruta.isEmpty(), qPrintable(mapa));
        QImage imagen;
        QVERIFY(imagen.load(ruta, "BMP"));
        QCOMPARE(imagen.size(), tamano);
        // Sea and land differ, so the picture is not a blank.
        QVERIFY(imagen.pixel(0, 0) != imagen.pixel(140, 100));
    }

    void rectanguloSobreSuComunidad_data()
    {
        QTest::addColumn<int>("comunidad");
        for (int i = 1; i <= 19; ++i)
            QTest::addRow("comunidad %d", i) << i;
    }
    // The PCPI window tests the rectangles at the picture position + (5, 90),
    // with X1 <= px < X2 and Y1 - 1 <= py < Y2. At least a third of the land
    // the rectangle covers must be its own community.
    void rectanguloSobreSuComunidad()
    {
        QFETCH(int, comunidad);
        const TRectangulo r = almacen().RectangulosComunidades[comunidad];
        int tierra = 0, propia = 0;
        for (int px = r.X1; px < r.X2; ++px)
            for (int py = r.Y1 - 1; py < r.Y2; ++py) {
                const int x = px - 5, y = py - 90;
                if (x < 1 || x > 281 || y < 1 || y > 196)
                    continue;
                const int id = almacen().MapaComunidades[x][y];
                tierra += id != 0;
                propia += id == comunidad;
            }
        QVERIFY2(propia * 3 >= tierra && propia > 0,
                 qPrintable(QString("%1 de %2 píxeles de tierra").arg(propia).arg(tierra)));
    }
};

QTEST_GUILESS_MAIN(PruebaMapas)
#include "test_mapas.moc"
