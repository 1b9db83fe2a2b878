// The walk-through's world: the building, the walker's stops, zones,
// balloon bands, arrival, door passages, camera and the click rings.

#include "mundo_prueba.h"

#include <QTest>

namespace {

enum Dir { Arriba = 1, Abajo = 2, Derecha = 4, Izquierda = 8 };

void Poner(EstadoPaseo &e, int d)
{
    e.AndaArriba = d & Arriba;
    e.AndaAbajo = d & Abajo;
    e.AndaDerecha = d & Derecha;
    e.AndaIzquierda = d & Izquierda;
}
int Leer(const EstadoPaseo &e)
{
    return (e.AndaArriba ? Arriba : 0) | (e.AndaAbajo ? Abajo : 0) | (e.AndaDerecha ? Derecha : 0) |
           (e.AndaIzquierda ? Izquierda : 0);
}

} // namespace

class TestPaseoMundo : public QObject {
    Q_OBJECT

private slots:
    void construccion()
    {
        size_t colocados = 0;
        for (const FilaColocacion &f : TablaColocacion())
            colocados += f.xs.size();
        QCOMPARE(colocados, size_t(84));
        const MundoPaseo m = MundoPrueba();
        QCOMPARE(m.sprites.size(), 1 + colocados); // and the walker
        QCOMPARE(m.Jugador().dibujo, QStringLiteral("mandown01"));
        QCOMPARE(QSize(m.Jugador().ancho, m.Jugador().alto), QSize(72, 168));
        // Doors by section, whatever their order in the table.
        const std::pair<int, int> arriba[] = {{1, -823}, {2, -486}, {3, -142}, {4, 372}, {5, 707}, {6, 1051}};
        MundoPaseo n = m;
        for (auto [s, x] : arriba)
            QCOMPARE(int(n.S(n.Arriba(s).sprite).x), x);
        const std::pair<int, int> abajo[] = {{8, -165}, {7, 100}, {9, 365}};
        for (auto [s, x] : abajo)
            QCOMPARE(int(n.S(n.Abajo(s).sprite).x), x);
        QVERIFY_THROWS_EXCEPTION(ErrorRango, n.Abajo(10));
        // The signs of the upper doors sit 35 to their left.
        QVERIFY(n.Buscar(QStringLiteral("tabla1"), 1051 - 35, -1370) >= 0);
        // The walker sits where the screen shows it.
        QCOMPARE(m.camara, QPointF(476 - 60, 300 - 0));
    }

    void faltaUnDibujo()
    {
        auto sinPuerta = [](Lista l, const QString &n) {
            if (n == QStringLiteral("puer3"))
                throw ErrorEjecucion("no puer3");
            return TamanoPrueba(l, n);
        };
        MundoPaseo m = ConstruirMundo(sinPuerta);
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, m.Poner(m.Arriba(1).sprite, QStringLiteral("puer3")));
        auto sinFondo = [](Lista l, const QString &n) {
            if (n == QStringLiteral("zoom"))
                throw ErrorEjecucion("no zoom");
            return TamanoPrueba(l, n);
        };
        QVERIFY_THROWS_EXCEPTION(ErrorEjecucion, ConstruirMundo(sinFondo));
    }

    void paradas_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("despues");
        QTest::addColumn<QString>("dibujo");
        const QString igual = QStringLiteral("mandown05");
        QTest::newRow("left edge: -820 stops") << -820 << -1100 << +Izquierda << 0 << "manizq01";
        QTest::newRow("left edge: -819 walks") << -819 << -1100 << +Izquierda << +Izquierda << igual;
        QTest::newRow("in the upper doors: -20 stops right") << -20 << -1346 << +Derecha << 0 << "mander01";
        QTest::newRow("in the upper doors: -21 walks") << -21 << -1346 << +Derecha << +Derecha << igual;
        QTest::newRow("Y -900 going left: -470 stops") << -470 << -900 << +Izquierda << 0 << "manizq01";
        QTest::newRow("Y -900 going left: -469 walks") << -469 << -900 << +Izquierda << +Izquierda << igual;
        QTest::newRow("Y -800 going left: 726 stops") << 726 << -800 << +Izquierda << 0 << "manizq01";
        QTest::newRow("Y -800 going left: 727 walks") << 727 << -800 << +Izquierda << +Izquierda << igual;
        QTest::newRow("right wall of the lower floor: 870") << 870 << -600 << +Derecha << 0 << "mander01";
        QTest::newRow("right wall of the lower floor: 869") << 869 << -600 << +Derecha << +Derecha << igual;
        QTest::newRow("passage X 50 at Y -400 goes down") << 50 << -400 << +Abajo << +Abajo << igual;
        QTest::newRow("wall X 120 at Y -400 stops down") << 120 << -400 << +Abajo << 0 << "mandown01";
        QTest::newRow("wall X 120 at Y -400 lets up") << 120 << -400 << +Arriba << +Arriba << igual;
        QTest::newRow("wall X 120 at Y -299 stops up") << 120 << -299 << +Arriba << 0 << "manup01";
        QTest::newRow("wall X 120 at Y -300 lets up") << 120 << -300 << +Arriba << +Arriba << igual;
        QTest::newRow("upper floor's back wall") << 0 << -1232 << +Arriba << 0 << "manup01";
        QTest::newRow("upper floor: -1231 walks up") << 0 << -1231 << +Arriba << +Arriba << igual;
        QTest::newRow("beyond an upper door: no way down") << -300 << -1346 << +Abajo << 0 << "mandown01";
        QTest::newRow("ground floor: -230 stops left") << -230 << -100 << +Izquierda << 0 << "manizq01";
        QTest::newRow("ground floor: 340 stops right") << 340 << -100 << +Derecha << 0 << "mander01";
        QTest::newRow("front wall: down cleared, picture kept") << 0 << 80 << +Abajo << 0 << igual;
        QTest::newRow("diagonal: only the stopped direction")
            << -820 << -1100 << (Izquierda | Arriba) << +Arriba << "manizq01";
    }
    void paradas()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, antes);
        QFETCH(int, despues);
        QFETCH(QString, dibujo);
        MundoPaseo m = MundoPrueba();
        m.Poner(m.jugador, QStringLiteral("mandown05"));
        Colocar(m, x, y);
        EstadoPaseo e;
        e.PasoAndar = 12; // a step that changes no picture
        Poner(e, antes);
        // Far away, so that arrival stops nothing.
        e.DestinoX = (antes & Derecha) ? 5000 : -5000;
        e.DestinoY = (antes & Abajo) ? 5000 : -5000;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(Leer(e), despues);
        QCOMPARE(m.Jugador().dibujo, dibujo);
    }

    void zonas_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("certificados");
        QTest::addColumn<bool>("salida");
        QTest::addColumn<bool>("ayuda");
        QTest::newRow("certificates at 1110") << 1110.0 << -1100.0 << true << false << false;
        QTest::newRow("not at 1109") << 1109.0 << -1100.0 << false << false << false;
        QTest::newRow("exit") << -181.0 << -149.0 << false << true << false;
        QTest::newRow("exit: X -180 is out") << -180.0 << -149.0 << false << false << false;
        QTest::newRow("exit: Y -150 is out") << -181.0 << -150.0 << false << false << false;
        QTest::newRow("help") << 301.0 << -149.0 << false << false << true;
        QTest::newRow("help: X 300 is out") << 300.0 << -149.0 << false << false << false;
    }
    void zonas()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, certificados);
        QFETCH(bool, salida);
        QFETCH(bool, ayuda);
        MundoPaseo m = MundoPrueba();
        Colocar(m, x, y);
        EstadoPaseo e;
        e.ZonaCertificadosAtendida = e.ZonaSalidaAtendida = e.ZonaAyudaAtendida = true;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(e.EnZonaCertificados, certificados);
        QCOMPARE(e.EnZonaSalida, salida);
        QCOMPARE(e.EnZonaAyuda, ayuda);
        // Outside a zone its stay is over.
        QCOMPARE(e.ZonaCertificadosAtendida, certificados);
        QCOMPARE(e.ZonaSalidaAtendida, salida);
        QCOMPARE(e.ZonaAyudaAtendida, ayuda);
    }

    void globo_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("banda");
        QTest::newRow("entrance at -260") << 0 << -260 << int(BandaGlobo::Entrada);
        QTest::newRow("nothing at -261") << 0 << -261 << int(BandaGlobo::Ninguna);
        QTest::newRow("fork at -379 is out") << 0 << -379 << int(BandaGlobo::Ninguna);
        QTest::newRow("fork at -380") << 0 << -380 << int(BandaGlobo::Bifurcacion);
        QTest::newRow("fork at -479") << 0 << -479 << int(BandaGlobo::Bifurcacion);
        QTest::newRow("questionnaires win at -480") << 0 << -480 << int(BandaGlobo::Cuestionarios);
        QTest::newRow("questionnaires win at -580") << 0 << -580 << int(BandaGlobo::Cuestionarios);
        QTest::newRow("questionnaires at -700") << 0 << -700 << int(BandaGlobo::Cuestionarios);
        QTest::newRow("nothing at -701") << 0 << -701 << int(BandaGlobo::Ninguna);
        QTest::newRow("doors at -1200") << 0 << -1200 << int(BandaGlobo::Puertas);
        QTest::newRow("nothing at -899") << 0 << -899 << int(BandaGlobo::Ninguna);
        QTest::newRow("lost beyond 1800, whatever Y") << 1801 << -100 << int(BandaGlobo::Perdido);
        QTest::newRow("lost at the doors' Y") << 1801 << -1000 << int(BandaGlobo::Perdido);
        QTest::newRow("1800 is not lost") << 1800 << -1000 << int(BandaGlobo::Puertas);
    }
    void globo()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, banda);
        QCOMPARE(int(BandaDeGlobo(x, y)), banda);
        MundoPaseo m = MundoPrueba();
        Colocar(m, x, y);
        EstadoPaseo e;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(m.S(m.bocadillo).visible, banda != int(BandaGlobo::Ninguna));
        QCOMPARE(m.S(m.bocadillo).x, x + 60.0);
        QCOMPARE(e.LineasGlobo[0].isEmpty(), banda != int(BandaGlobo::Perdido));
    }

    void llegada_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("despues");
        QTest::addColumn<QString>("dibujo");
        // Target (100, -500): the walker stops at (90, -530).
        QTest::newRow("up reached") << 0 << -530 << +Arriba << 0 << "manup01";
        QTest::newRow("up not yet") << 0 << -529 << +Arriba << +Arriba << "mandown05";
        QTest::newRow("down reached") << 0 << -530 << +Abajo << 0 << "mandown01";
        QTest::newRow("down not yet") << 0 << -531 << +Abajo << +Abajo << "mandown05";
        QTest::newRow("right reached") << 90 << -600 << +Derecha << 0 << "mander01";
        QTest::newRow("left reached") << 90 << -600 << +Izquierda << 0 << "manizq01";
        QTest::newRow("left not yet") << 91 << -600 << +Izquierda << +Izquierda << "mandown05";
        QTest::newRow("up-right both") << 90 << -530 << (Arriba | Derecha) << 0 << "manupder01";
        QTest::newRow("up-right only X") << 90 << -520 << (Arriba | Derecha) << (Arriba | Derecha) << "mandown05";
        QTest::newRow("down-left both") << 90 << -530 << (Abajo | Izquierda) << 0 << "mandoizq01";
    }
    void llegada()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, antes);
        QFETCH(int, despues);
        QFETCH(QString, dibujo);
        MundoPaseo m = MundoPrueba();
        m.Poner(m.jugador, QStringLiteral("mandown05"));
        Colocar(m, x, y);
        EstadoPaseo e;
        e.PasoAndar = 12;
        e.DestinoX = 100;
        e.DestinoY = -500;
        Poner(e, antes);
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(Leer(e), despues);
        QCOMPARE(m.Jugador().dibujo, dibujo);
    }

    void puertaArriba_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("entra");
        QTest::addColumn<bool>("cruzada");
        // Door 3 at X -142, 150 wide: its passage is strictly between -132 and -52.
        QTest::newRow("at -132: outside") << -132 << -1240 << false << false;
        QTest::newRow("at -131: inside") << -131 << -1240 << true << false;
        QTest::newRow("at -53: inside") << -53 << -1240 << true << false;
        QTest::newRow("at -52: outside") << -52 << -1240 << false << false;
        QTest::newRow("through at -1482") << -100 << -1482 << true << true;
        QTest::newRow("not yet at -1481") << -100 << -1481 << true << false;
    }
    void puertaArriba()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, entra);
        QFETCH(bool, cruzada);
        MundoPaseo m = MundoPrueba();
        Colocar(m, x, y);
        m.Arriba(3).elegida = true;
        EstadoPaseo e;
        e.EntrandoArriba = true;
        e.AndaDerecha = true;
        e.DestinoX = 5000;
        e.DestinoY = -5000;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(e.AndaArriba, entra);
        QCOMPARE(e.AndaDerecha, !entra);
        // The chosen door stands open while the walker goes in, and only it.
        QCOMPARE(m.S(m.Arriba(3).sprite).dibujo, QStringLiteral("puer3"));
        QCOMPARE(m.S(m.Arriba(2).sprite).dibujo, QStringLiteral("puertab"));
        QCOMPARE(e.PuertaCruzada, cruzada);
        QCOMPARE(e.EntrandoArriba, !cruzada);
    }

    void puertaAbajo_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("puntero");
        QTest::addColumn<bool>("entra");
        QTest::addColumn<bool>("cruzada");
        // Door 7 at X 100: passage strictly between 110 and 190; bottom of door 8 at -540.
        QTest::newRow("pointer 69 away") << 150 << -720 << 219 << true << false;
        QTest::newRow("pointer 70 away") << 150 << -720 << 220 << false << false;
        QTest::newRow("below the doors' bottom") << 150 << -540 << 150 << false << false;
        QTest::newRow("any lower door's band: door 9") << 400 << -720 << 400 << true << false;
        QTest::newRow("between doors") << 300 << -720 << 300 << false << false;
        QTest::newRow("through at -959") << 150 << -959 << 150 << true << true;
    }
    void puertaAbajo()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, puntero);
        QFETCH(bool, entra);
        QFETCH(bool, cruzada);
        MundoPaseo m = MundoPrueba();
        Colocar(m, x, y);
        m.Abajo(7).elegida = true;
        EstadoPaseo e;
        e.EntrandoAbajo = true;
        e.PunteroX = puntero;
        e.DestinoX = 5000;
        e.DestinoY = -5000;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(e.AndaArriba, entra);
        QCOMPARE(m.S(m.Abajo(7).sprite).dibujo, QStringLiteral("puer3"));
        QCOMPARE(m.S(m.Abajo(9).sprite).dibujo, QStringLiteral("puertaB"));
        QCOMPARE(e.PuertaCruzada, cruzada);
    }

    void tapadaPorLaPared_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("arriba");
        QTest::addColumn<int>("abajo");
        QTest::addColumn<int>("tapadas");
        // Upper doors' top at -1331, lower doors' at -808; the walker 168 high.
        QTest::newRow("in door 3, 50 above its top") << -100 << -1381 << 3 << 0 << 50;
        QTest::newRow("in door 3, below its top") << -100 << -1300 << 3 << 0 << 0;
        QTest::newRow("all of her past it") << -100 << -1520 << 3 << 0 << 168;
        QTest::newRow("at the wall by door 3, none chosen") << -100 << -1345 << 0 << 0 << 0;
        QTest::newRow("at the wall by door 3, door 2 chosen") << -100 << -1345 << 2 << 0 << 0;
        QTest::newRow("in door 7, 30 above its top") << 150 << -838 << 0 << 7 << 30;
        QTest::newRow("in door 9 while 7 is chosen") << 400 << -838 << 0 << 7 << 30;
        QTest::newRow("between the lower doors") << 300 << -822 << 0 << 7 << 0;
        QTest::newRow("at the lower wall, none chosen") << 150 << -822 << 0 << 0 << 0;
    }
    void tapadaPorLaPared()
    {
        // Going through a door she is behind the wall above it: the rows of
        // her picture past the door's top are not drawn.
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, arriba);
        QFETCH(int, abajo);
        QFETCH(int, tapadas);
        MundoPaseo m = MundoPrueba();
        Colocar(m, x, y);
        EstadoPaseo e;
        if (arriba)
            m.Arriba(arriba).elegida = true;
        if (abajo)
            m.Abajo(abajo).elegida = true;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(m.Jugador().tapadas, tapadas);
    }

    void salida()
    {
        // Back out of door 4 until 100 below its top, then the choice is gone.
        MundoPaseo m = MundoPrueba();
        Colocar(m, 400, -1500);
        m.Arriba(4).elegida = true;
        EstadoPaseo e;
        e.SaliendoArriba = true;
        int pasos = 0;
        while (e.SaliendoArriba && pasos < 200) {
            MoverJugador(m, e, 25, 0.18);
            ++pasos;
        }
        QVERIFY(!e.SaliendoArriba);
        QVERIFY(!m.Arriba(4).elegida);
        QVERIFY(e.JugadorY >= -1231);
        QVERIFY(e.AndaAbajo);
    }

    void camaraYAdjuntos_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("start") << 60.0 << 0.0;
        QTest::newRow("upper floor") << -700.5 << -1100.25;
    }
    void camaraYAdjuntos()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        MundoPaseo m = MundoPrueba();
        Colocar(m, x, y);
        EstadoPaseo e;
        MoverJugador(m, e, 0, 0.18);
        QCOMPARE(m.camara, QPointF(476 - x, 300 - y));
        const SpritePaseo &mapa = m.S(m.zoomC);
        QCOMPARE(QPointF(mapa.x, mapa.y), QPointF(x - 482, y + 375));
        QCOMPARE(m.S(m.lupa).x, mapa.x + mapa.ancho);
        QCOMPARE(m.S(m.puertaS).y, mapa.y + m.S(m.lupa).alto - 1);
        QCOMPARE(m.S(m.diana).x, mapa.x + 30 + x / 24);
        QCOMPARE(m.S(m.zoom).y + m.S(m.zoom).alto, -1462.0 + 10);
    }

    void pasoAndar_data()
    {
        QTest::addColumn<int>("paso");
        QTest::addColumn<QString>("dibujo");
        QTest::newRow("10") << 10 << "mander01";
        QTest::newRow("12") << 12 << "";
        QTest::newRow("16") << 16 << "mander02";
        QTest::newRow("64") << 64 << "mander10";
        QTest::newRow("66") << 66 << "";
    }
    void pasoAndar()
    {
        QFETCH(int, paso);
        QFETCH(QString, dibujo);
        QCOMPARE(FotogramaAndar("mander", paso), dibujo);
    }

    void pasoAndarVuelve()
    {
        MundoPaseo m = MundoPrueba();
        Colocar(m, 0, -100);
        EstadoPaseo e;
        e.AndaDerecha = true;
        e.DestinoX = 5000;
        e.PasoAndar = 66;
        MoverJugador(m, e, 10, 0.18);
        QCOMPARE(e.PasoAndar, 68);
        QCOMPARE(m.Jugador().x, 1.8);
        MoverJugador(m, e, 10, 0.18);
        QCOMPARE(e.PasoAndar, 10);
    }

    void paseoIntro()
    {
        MundoPaseo m = MundoPrueba();
        EstadoPaseo e;
        e.PaseoIntro = e.PaginaIntro = true;
        int pasos = 0;
        while (e.PaseoIntro && pasos < 500) {
            MoverJugador(m, e, 25, 0.18);
            ++pasos;
        }
        // Two pixels a step from 0 until below -250.
        QCOMPARE(pasos, 126);
        QVERIFY(!e.PaginaIntro);
        QCOMPARE(m.Jugador().dibujo, QStringLiteral("manup01"));
    }

    void anillos()
    {
        MundoPaseo m = MundoPrueba();
        const size_t base = m.sprites.size();
        NuevoAnillo(m, QPoint(600, 400));
        QCOMPARE(m.sprites.back().x, 600 + 60.0 - 490);
        QCOMPARE(m.sprites.back().y, 400 + 0.0 - 340);
        for (int k = 0; k < 7; ++k)
            PasoAnillos(m);
        // A second ring while the first lives: each keeps its own count.
        NuevoAnillo(m, QPoint(100, 100));
        QVERIFY(MarcaActiva(m));
        QStringList primero;
        for (int k = 0; k < 24; ++k) {
            PasoAnillos(m);
            primero << m.sprites[base].dibujo;
        }
        QCOMPARE(primero.last(), QStringLiteral("circ6"));
        QVERIFY(m.anillos[0].muerto); // 32 draws in all
        QVERIFY(!m.anillos[1].muerto);
        QuitarMuertos(m);
        QCOMPARE(m.sprites.size(), base + 1);
        for (int k = 0; k < 7; ++k)
            PasoAnillos(m);
        QVERIFY(!MarcaActiva(m));
        QuitarMuertos(m);
        QCOMPARE(m.sprites.size(), base);
    }
};

QTEST_GUILESS_MAIN(TestPaseoMundo)
#include "test_paseo_mundo.moc"
