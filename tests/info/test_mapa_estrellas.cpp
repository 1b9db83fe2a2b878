// The star map window under a real pointer: the name of the community
// beside the pointer and inside the window, the click reaching the map
// through the name, the name gone when the pointer leaves the map.

#include "datos_info.h"
#include "shell/valores_inicio.h"

#include "info/area_detalles.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "info/form7.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

// Communities 5 left of x = 140 on the picture, 19 from there on.
int ComunidadEn(int x) { return x < 140 ? 5 : 19; }

void MapaPartido()
{
    Almacen &a = almacen();
    for (int c = 1; c <= 19; ++c)
        a.LineasComunidades[c] = " 1Comunidad " + std::to_string(c);
    a.LineasComunidades[5] = " 1Comunidad Valenciana";
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= 196; ++y)
            a.MapaComunidades[x][y] = uint8_t(ComunidadEn(x));
    inicio().BmpMapa = QImage(281, 196, QImage::Format_RGB32);
    inicio().BmpMapa.fill(Qt::white);
    estadoInfo().LineaCabeceraRegion[5] = 12;
    estadoInfo().LineaCabeceraRegion[19] = 40;
}

// The information window and its star map, as the program builds them.
struct Ventanas {
    TForm1 f1;
    TForm7 f7;
    Ventanas()
    {
        f1.Construir();
        Form1 = &f1;
        Form7 = &f7;
        f7.FormCreate();
        // As the window leaves it when it shows a degree's stars.
        f7.PonerVentana(&f1);
    }
    ~Ventanas()
    {
        Form1 = nullptr;
        Form7 = nullptr;
    }
};

} // namespace

class PruebaMapaEstrellas : public QObject {
    Q_OBJECT
private slots:
    void clicAtraviesaElNombre_data()
    {
        QTest::addColumn<QPoint>("punto"); // on the picture
        QTest::newRow("arriba a la izquierda") << QPoint(20, 12);
        QTest::newRow("centro") << QPoint(139, 100);
        QTest::newRow("borde derecho") << QPoint(262, 100);
        QTest::newRow("borde de abajo") << QPoint(60, 194);
        QTest::newRow("esquina de abajo a la derecha") << QPoint(279, 194);
    }
    void clicAtraviesaElNombre()
    {
        QFETCH(QPoint, punto);
        CarpetaInfo c;
        MapaPartido();
        Ventanas v;
        TForm1 &f1 = v.f1;
        TForm7 &f7 = v.f7;
        f7.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f7));
        QListWidget *lista = f1.Marco->ListSel;
        for (int i = 0; i < 80; ++i)
            lista->addItem(QStringLiteral("fila %1").arg(i));

        const QPoint enVentana = f7.EnVentana(punto);
        QVERIFY(f7.rect().contains(enVentana));
        QTest::mouseMove(f7.windowHandle(), enVentana);
        const int comunidad = ComunidadEn(punto.x());
        QCOMPARE(f7.RegionBajoRaton, comunidad);
        QVERIFY(!f7.PanelMapa->isHidden());
        QCOMPARE(f7.PanelMapa->text(), ATexto(QuitaBlancos(Copia(almacen().LineasComunidades[comunidad].vista(), 3, 60))));
        QVERIFY(f7.PanelMapa->contentsRect().width() >= f7.PanelMapa->fontMetrics().horizontalAdvance(f7.PanelMapa->text()));
        const QRect panel = f7.PanelMapa->geometry();
        QVERIFY2(f7.rect().contains(panel), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height())));
        QVERIFY(!panel.contains(enVentana));
        QCOMPARE(f7.childAt(enVentana), f7.MapaEstrellas);

        // The click goes where the pointer is, as a user's does.
        QTest::mouseClick(f7.windowHandle(), Qt::LeftButton, {}, enVentana);
        const int cabecera = estadoInfo().LineaCabeceraRegion[comunidad];
        QCOMPARE(lista->verticalScrollBar()->value(), cabecera);

        // Off the picture, in the strip of the window it leaves uncovered.
        QTest::mouseMove(f7.windowHandle(), QPoint(f7.width() - 4, f7.height() - 4));
        QVERIFY(!f7.MapaEstrellas->geometry().contains(QPoint(f7.width() - 4, f7.height() - 4)));
        QVERIFY(f7.PanelMapa->isHidden());
    }

    // Over the information window, between its strip (the school name and
    // the year) and the degree's heading, and above that window whenever
    // it shows.
    void sitio()
    {
        CarpetaInfo c;
        MapaPartido();
        Ventanas v;
        TForm1 &f1 = v.f1;
        TForm7 &f7 = v.f7;
        f1.show();
        f7.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f7));
        const QRect r = f7.geometry().translated(-f1.geometry().topLeft());
        for (QLabel *tira : {f1.LabelAno, f1.LabelAno2})
            QVERIFY2(!r.intersects(tira->geometry()), qPrintable(tira->objectName()));
        QVERIFY2(r.bottom() < 210 && r.right() <= 1000, qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QCOMPARE(f7.windowHandle()->transientParent(), f1.windowHandle());
    }
};

QTEST_MAIN(PruebaMapaEstrellas)
#include "test_mapa_estrellas.moc"
