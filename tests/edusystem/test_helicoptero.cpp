// The helicopter's intro, pilot walk, short flight and help-label slide as
// plain steps: each test ticks the timers the state says are running.
#include "edusystem/helicoptero.h"

#include <QTest>

namespace {

struct Cuenta {
    int heli = 0, piloto = 0, vuela = 0;
};

// Ticks whichever timer runs until none does (the timers never run together).
Cuenta Correr(EstadoHelicoptero &e)
{
    Cuenta c;
    for (int guarda = 0; guarda < 1000 && (e.heli || e.piloto || e.vuela); ++guarda) {
        if (e.heli + e.piloto + e.vuela != 1)
            qFatal("two timers at once");
        if (e.heli) {
            PasoHeli(e);
            ++c.heli;
        } else if (e.piloto) {
            PasoPilotoTick(e);
            ++c.piloto;
        } else {
            PasoVueloTick(e);
            ++c.vuela;
        }
    }
    return c;
}

void Tics(EstadoHelicoptero &e, int n)
{
    for (int k = 0; k < n; ++k)
        PasoHeli(e);
}

} // namespace

class PruebaHelicoptero : public QObject {
    Q_OBJECT
private slots:
    void introCompleta()
    {
        EstadoHelicoptero e;
        EmpezarMenu(e, true);
        QVERIFY(!e.titVisible && !e.lugVisible && !e.salirVisible);
        QVERIFY(e.heli);

        Tics(e, 35);
        QCOMPARE(e.he, QPoint(525, 150));
        QCOMPARE(e.tit, QPoint(225, 150));
        QVERIFY(e.heli && e.sonido);
        PasoHeli(e);
        QCOMPARE(e.tit, QPoint(240, 130));
        QVERIFY(!e.heli && e.piloto && !e.sonido);
        QCOMPARE(QPoint(e.X, e.Y), QPoint(592, 150));

        for (int k = 0; k < 7; ++k)
            PasoPilotoTick(e);
        QCOMPARE(e.posPiloto, QPoint(652, 150));
        QVERIFY(e.bocadillos.empty());
        PasoPilotoTick(e);
        QCOMPARE(e.fotograma, 7);
        QCOMPARE(e.posPiloto, QPoint(662, 150));
        QVERIFY(!e.piloto && e.heli);
        QCOMPARE(int(e.bocadillos.size()), 1);
        QCOMPARE(e.bocadillos[0].numero, 1);
        QCOMPARE(e.bocadillos[0].esquina, QPoint(558, 96));

        // Trip 2 takes the pilot away, brings Lugares and Salir.
        PasoHeli(e);
        QVERIFY(!e.pilotoVisible);
        const Cuenta c = Correr(e);
        QCOMPARE(c.heli, 35 + 1);
        QCOMPARE(c.piloto, 8);
        QCOMPARE(e.lug, QPoint(240, 250));
        QCOMPARE(e.salir, QPoint(240, 370));
        QVERIFY(e.titVisible && e.lugVisible && e.salirVisible);
        QVERIFY(!e.heVisible && !e.VueloEnCurso && !e.sonido);
        QCOMPARE(e.Tramo, 3);
        QCOMPARE(int(e.bocadillos.size()), 2);
        QCOMPARE(e.bocadillos[1].numero, 2);
        QCOMPARE(e.bocadillos[1].esquina, QPoint(558, 216));
        QVERIFY(e.pilotoVisible);
        QCOMPARE(e.posPiloto, QPoint(662, 270));

        // Leaving the intro for a menu button erases both balloons.
        InterrumpirVuelo(e);
        QVERIFY(e.bocadillos.empty() && !e.pilotoVisible);
    }

    void sinIntroLosBotonesQuedan()
    {
        EstadoHelicoptero e;
        e.tit = {10, 20};
        EmpezarMenu(e, false);
        QVERIFY(e.titVisible && e.lugVisible && e.salirVisible);
        QCOMPARE(e.tit, QPoint(10, 20));
        QVERIFY(!e.heli);
    }

    void vueloCortoTrasLaIntro()
    {
        EstadoHelicoptero e;
        EmpezarMenu(e, true);
        Correr(e);
        const QPoint tit = e.tit, lug = e.lug;
        BorrarBocadillo(e);
        VolarHelicoptero(e, 3, 768);
        QCOMPARE(e.he, QPoint(70, 588));
        QVERIFY(e.heVisible && e.vuela);
        const Cuenta c = Correr(e);
        QCOMPARE(c.vuela, 9);
        QCOMPARE(c.piloto, 8);
        QCOMPARE(c.heli, 0);
        QVERIFY(!e.heVisible);
        QCOMPARE(int(e.bocadillos.size()), 1);
        QCOMPARE(e.bocadillos[0].numero, 3);
        QCOMPARE(e.bocadillos[0].esquina, QPoint(70 + 72 + 52 - 34, 588 + 12 - 66));
        QCOMPARE(e.tit, tit);
        QCOMPARE(e.lug, lug);
    }

    void salirDetieneTodo_data()
    {
        QTest::addColumn<int>("tics");
        QTest::newRow("mid trip 1") << 10;
        QTest::newRow("during the walk") << 40;
        QTest::newRow("mid trip 2") << 50;
    }
    void salirDetieneTodo()
    {
        QFETCH(int, tics);
        EstadoHelicoptero e;
        EmpezarMenu(e, true);
        for (int k = 0; k < tics; ++k) {
            if (e.heli)
                PasoHeli(e);
            else
                PasoPilotoTick(e);
        }
        PararHelicoptero(e);
        QVERIFY(!e.heli && !e.piloto && !e.vuela);
        QCOMPARE(e.tit, QPoint(240, 130));
        QCOMPARE(e.lug, QPoint(240, 250));
        QCOMPARE(e.salir, QPoint(240, 370));
        QVERIFY(!e.heVisible && !e.pilotoVisible && e.bocadillos.empty() && !e.sonido);
    }

    void salirEnVueloCorto()
    {
        EstadoHelicoptero e;
        VolarHelicoptero(e, 3, 768);
        PasoVueloTick(e);
        PararHelicoptero(e);
        QVERIFY(!e.vuela && !e.heVisible);
        QCOMPARE(e.PasoVuelo, 0);
    }

    void etiquetaAyuda_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tics");
        QTest::addColumn<int>("izquierda");
        QTest::addColumn<int>("ancho");
        QTest::newRow("from the right edge") << 1024 << 19 << 264 << 640;
        QTest::newRow("already in: one tick") << 320 << 1 << 280 << 624;
    }
    void etiquetaAyuda()
    {
        QFETCH(int, desde);
        QFETCH(int, tics);
        QFETCH(int, izquierda);
        QFETCH(int, ancho);
        EtiquetaAyuda e{desde, 0};
        int n = 0;
        bool sigue = true;
        while (sigue) {
            sigue = PasoEtiquetaAyuda(e, 1024);
            QVERIFY(e.ancho >= 0);
            ++n;
        }
        QCOMPARE(n, tics);
        QCOMPARE(e.izquierda, izquierda);
        QCOMPARE(e.ancho, ancho);
    }
};

QTEST_GUILESS_MAIN(PruebaHelicoptero)
#include "test_helicoptero.moc"
