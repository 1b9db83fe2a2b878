// The door screen's state: the walker, a door, the zoom, and the dispatch
// table against a recorder.

#include "startscreen/despacho.h"
#include "startscreen/puertas.h"

#include "core/almacen.h"

#include <QTest>

namespace {

struct Grabadora : DestinoSecciones {
    QStringList pasos;
    void Llamar(const char *v, const char *r) override { pasos << QStringLiteral("%1.%2").arg(v, r); }
    void Mostrar(const char *v) override { pasos << QStringLiteral("mostrar %1").arg(v); }
    void Visible(const char *v, const char *c, bool s) override
    {
        pasos << QStringLiteral("%1.%2 %3").arg(v, c, s ? "visible" : "oculto");
    }
    void Alinear(const char *v, const char *c) override { pasos << QStringLiteral("alinear %1.%2").arg(v, c); }
    void Temporizador(const char *v, const char *t, bool a) override
    {
        pasos << QStringLiteral("%1.%2 %3").arg(v, t, a ? "activo" : "parado");
    }
    void OcultarInicio() override { pasos << QStringLiteral("ocultar form0"); }
    void MostrarAsistente() override { pasos << QStringLiteral("asistente, form0 desactivado"); }
};

} // namespace

class TestPuertas : public QObject {
    Q_OBJECT

private slots:
    void init() { ReiniciarAlmacen(); }

    void piloto()
    {
        EstadoPuertas e;
        QList<QPoint> posiciones;
        QList<int> fotogramas;
        int pasos = 0;
        bool termina = false;
        while (!termina && pasos < 50) {
            termina = e.PasoPiloto().pilotoTermina;
            posiciones << e.posChica();
            fotogramas << e.fotogramaChica();
            ++pasos;
        }
        // 20 steps from x 100 to 290, frames 0-5 cycling, then 6 and 7.
        QCOMPARE(pasos, 20);
        QCOMPARE(posiciones.first(), QPoint(100, 235));
        QCOMPARE(posiciones.last(), QPoint(290, 235));
        QCOMPARE(fotogramas, (QList<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(e.fase(), EstadoPuertas::Fase::Bocadillo);
        QVERIFY(e.chicaVisible());
        // A stopped walker does not step again.
        e.PasoPiloto();
        QCOMPARE(e.posChica(), QPoint(290, 235));
    }

    void puerta_data()
    {
        QTest::addColumn<int>("seccion");
        QTest::addColumn<int>("pasosPiloto");
        QTest::addColumn<QPoint>("primera");
        QTest::addColumn<QPoint>("ultima");
        QTest::addColumn<QRect>("zoomPrimero");
        QTest::addColumn<QRect>("zoomUltimo");
        // Upper doors rise from 170, lower ones from 510; the zoom grows the
        // door's tile column by 10 each tick, from 15 to 105.
        QTest::newRow("1, girl still walking") << 1 << 7 << QPoint(56, 170) << QPoint(56, 130)
                                               << QRect(QPoint(-7, 0), QPoint(180, 319))
                                               << QRect(QPoint(-52, 0), QPoint(225, 409));
        QTest::newRow("6, after the bubble") << 6 << 20 << QPoint(925, 170) << QPoint(925, 130)
                                            << QRect(QPoint(863, 0), QPoint(1050, 319))
                                            << QRect(QPoint(818, 0), QPoint(1095, 409));
        QTest::newRow("7, lower: column 2 from 305") << 7 << 20 << QPoint(230, 510) << QPoint(230, 470)
                                                    << QRect(QPoint(167, 305), QPoint(354, 624))
                                                    << QRect(QPoint(122, 305), QPoint(399, 714));
        QTest::newRow("11, the assistant: column 6") << 11 << 3 << QPoint(925, 510) << QPoint(925, 470)
                                                    << QRect(QPoint(863, 305), QPoint(1050, 624))
                                                    << QRect(QPoint(818, 305), QPoint(1095, 714));
    }
    void puerta()
    {
        QFETCH(int, seccion);
        QFETCH(int, pasosPiloto);
        QFETCH(QPoint, primera);
        QFETCH(QPoint, ultima);
        QFETCH(QRect, zoomPrimero);
        QFETCH(QRect, zoomUltimo);
        EstadoPuertas e;
        for (int i = 0; i < pasosPiloto; ++i)
            e.PasoPiloto();
        QVERIFY(e.Abrir(seccion, PuertaDeSeccion(seccion)->izquierda, false));
        // The girl stays until the first door step takes her away.
        QVERIFY(e.chicaVisible());
        e.PasoPuerta();
        QVERIFY(!e.chicaVisible());
        QCOMPARE(e.posPuerta(), primera);
        QCOMPARE(e.fotogramaPuerta(), 0);
        int pasos = 1;
        while (!e.PasoPuerta().puertaTermina)
            ++pasos;
        QCOMPARE(pasos + 1, 5);
        QCOMPARE(e.posPuerta(), ultima);
        QCOMPARE(e.fotogramaPuerta(), 4);
        QCOMPARE(e.fase(), EstadoPuertas::Fase::Zoom);

        QList<QRect> zooms;
        bool despacha = false;
        while (!despacha && zooms.size() < 30) {
            despacha = e.PasoZoom(174, 305).despachar;
            if (!despacha)
                zooms << e.rectZoom();
        }
        QCOMPARE(zooms.size(), 10);
        QCOMPARE(zooms.first(), zoomPrimero);
        QCOMPARE(zooms.last(), zoomUltimo);
        QCOMPARE(e.seccion(), seccion);
        // Back from the section: nothing of the animation is painted.
        QCOMPARE(e.fase(), EstadoPuertas::Fase::Reposo);
        QVERIFY(!e.zoomVisible() && !e.puertaVisible() && !e.chicaVisible());
    }

    void segundoClic_data()
    {
        QTest::addColumn<int>("pasosPuerta");
        QTest::addColumn<int>("pasosZoom");
        QTest::addColumn<bool>("acepta");
        QTest::newRow("while the door opens") << 2 << 0 << false;
        QTest::newRow("while it zooms") << 5 << 3 << false;
        QTest::newRow("after coming back") << 5 << 11 << true;
    }
    void segundoClic()
    {
        QFETCH(int, pasosPuerta);
        QFETCH(int, pasosZoom);
        QFETCH(bool, acepta);
        EstadoPuertas e;
        e.Abrir(3, 394, false);
        for (int i = 0; i < pasosPuerta; ++i)
            e.PasoPuerta();
        for (int i = 0; i < pasosZoom; ++i)
            e.PasoZoom(174, 305);
        QCOMPARE(e.Abrir(8, 394, false), acepta);
        QCOMPARE(e.seccion(), acepta ? 8 : 3);
    }

    void animado()
    {
        // With the walk-through a door handler dispatches at the first zoom tick.
        EstadoPuertas e;
        QVERIFY(e.Abrir(5, 742, true));
        QVERIFY(!e.puertaVisible());
        QVERIFY(e.PasoZoom(174, 305).despachar);
    }

    void despacho_data()
    {
        QTest::addColumn<int>("seccion");
        QTest::addColumn<bool>("heli");
        QTest::addColumn<QStringList>("pasos");
        QTest::newRow("1 degrees") << 1 << true
                                   << QStringList{"Form1.BotInformacionClick", "mostrar Form1", "ocultar form0"};
        QTest::newRow("2 catalogue") << 2 << true << QStringList{"mostrar FormCat", "ocultar form0"};
        QTest::newRow("3 FP superior") << 3 << true
                                       << QStringList{"Form1.LabelFP1 visible", "Form1.LabelFP2 visible",
                                                      "Form1.PanelFP visible", "mostrar Form1", "ocultar form0"};
        QTest::newRow("4 itineraries") << 4 << true
                                       << QStringList{"ocultar form0", "mostrar Form2", "Form2.BotItinerarios visible",
                                                      "Form2.BotExplica visible", "Form2.botCuestio oculto"};
        QTest::newRow("5 FP medio, first time") << 5 << true
                                                << QStringList{"ocultar form0", "Form3.heli activo", "mostrar Form3"};
        QTest::newRow("5 FP medio, no intro") << 5 << false
                                              << QStringList{"ocultar form0", "Form3.heli parado", "mostrar Form3"};
        QTest::newRow("6 PCPI") << 6 << true
                                << QStringList{"ocultar form0", "FIniPro.ListSelFp visible", "FIniPro.BotLug visible",
                                               "FIniPro.BotRetrocederFP visible", "mostrar FIniPro"};
        QTest::newRow("7 professions") << 7 << true
                                       << QStringList{"profe.BotCuestioClick", "mostrar profe", "ocultar form0"};
        QTest::newRow("8 qualities questionnaire")
            << 8 << true << QStringList{"Form1.botRumboracionClick", "mostrar Form1", "ocultar form0"};
        QTest::newRow("9 studies questionnaire")
            << 9 << true
            << QStringList{"ocultar form0", "mostrar Form2", "Form2.BotItinerarios oculto", "Form2.BotExplica oculto",
                           "Form2.botCuestio visible", "alinear Form2.degradeIti"};
        QTest::newRow("11 assistant: start screen stays") << 11 << true
                                                          << QStringList{"asistente, form0 desactivado"};
        QTest::newRow("10 has no door") << 10 << true << QStringList{};
    }
    void despacho()
    {
        QFETCH(int, seccion);
        QFETCH(bool, heli);
        QFETCH(QStringList, pasos);
        Almacen &a = almacen();
        a.HayIntroHelicoptero = heli;
        a.ModoCuestionarioGM = true;
        a.PasoAyuda = 5;
        Grabadora g;
        QCOMPARE(Despachar(seccion, g), seccion != 10);
        QCOMPARE(g.pasos, pasos);
        QCOMPARE(a.DesdeAsistente, seccion == 11);
        QCOMPARE(a.AvisoTitulosGM, seccion == 5 && heli);
        QCOMPARE(a.ModoCuestionarioGM, !(seccion == 5 && heli));
        QCOMPARE(a.ModoTitulos, seccion == 6);
        QCOMPARE(a.PasoAyuda, seccion == 6 ? 0 : 5);
    }
};

QTEST_GUILESS_MAIN(TestPuertas)
#include "test_puertas.moc"
