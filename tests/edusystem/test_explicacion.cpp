// The explanation panel's cover panels, their timer steps, the blinking note
// and the lines of its information pictures.
#include "datos_esquema.h"

#include "edusystem/explicacion_datos.h"

#include <QtTest>

namespace {

std::array<QRect, NumPanelesTapa> Disenadas()
{
    std::array<QRect, NumPanelesTapa> t;
    for (int p = 0; p < NumPanelesTapa; ++p)
        t[size_t(p)] = TablaTapas()[size_t(p)].rect;
    return t;
}

// Ticks until the timer stops (bounded).
int Ticks(int tema, std::array<QRect, NumPanelesTapa> &t)
{
    int n = 1;
    while (PasoTapas(tema, t) && n < 10000)
        ++n;
    return n;
}

} // namespace

class TestExplicacion : public QObject {
    Q_OBJECT
private slots:
    void pasosHastaCero_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<int>("ticks");
        QTest::newRow("encoge T1i") << 1 << 73;
        QTest::newRow("encoge T4i") << 11 << 209;
        QTest::newRow("T3i y T3D") << 8 << 99;
        QTest::newRow("desliza T0 de 7 en 7") << 14 << 97; // 673 = 96 * 7 + 1
        QTest::newRow("desliza T1i") << 15 << 87;          // 346 = 86 * 4 + 2
        QTest::newRow("T2C y T2D") << 19 << 58;            // 231 = 57 * 4 + 3
    }
    void pasosHastaCero()
    {
        QFETCH(int, tema);
        QFETCH(int, ticks);
        auto t = Disenadas();
        const auto antes = t;
        QCOMPARE(Ticks(tema, t), ticks);
        for (PanelTapa p : PanelesDeTema(tema)) {
            const QRect &r = t[size_t(p)], &a = antes[size_t(p)];
            if (TemaDesliza(tema)) {
                QCOMPARE(r.width(), 0);
                QCOMPARE(r.left(), a.right() + 1);
                QCOMPARE(r.height(), a.height());
            } else {
                QCOMPARE(r.height(), 0);
                QCOMPARE(r.top(), a.top());
                QCOMPARE(r.width(), a.width());
            }
        }
        // Nothing else moved; a gone panel stays gone.
        for (int p = 0; p < NumPanelesTapa; ++p)
            if (std::find(PanelesDeTema(tema).begin(), PanelesDeTema(tema).end(), PanelTapa(p)) ==
                PanelesDeTema(tema).end())
                QCOMPARE(t[size_t(p)], antes[size_t(p)]);
        const auto fin = t;
        QVERIFY(!PasoTapas(tema, t));
        QCOMPARE(t, fin);
    }

    void dosPanelesAlMismoTiempo()
    {
        auto t = Disenadas();
        for (int k = 0; k < 97; ++k)
            QVERIFY(PasoTapas(8, t));
        QCOMPARE(t[T3D].height(), 0);
        QCOMPARE(t[T3i].height(), 2);
        QVERIFY(PasoTapas(8, t));
        QVERIFY(!PasoTapas(8, t));
        QCOMPARE(t[T3i].height(), 0);
    }

    void flechasYTemas()
    {
        int subir = 0, deslizar = 0;
        for (const FlechaTema &f : TablaFlechas()) {
            if (!f.tema)
                continue;
            QCOMPARE(TemaDesliza(f.tema), !f.arriba);
            QVERIFY(!PanelesDeTema(f.tema).empty());
            (f.arriba ? subir : deslizar) += 1;
        }
        QCOMPARE(subir, 12);
        QCOMPARE(deslizar, 7);
        QCOMPARE(PanelesDeTema(4).size(), size_t(0));
    }

    void notaParpadea()
    {
        Parpadeo p;
        int visibles = 0, ticks = 0;
        while (p.Paso(16)) {
            ++ticks;
            visibles += p.visible;
        }
        QCOMPARE(ticks, 16);
        QCOMPARE(visibles, 8);
        QVERIFY(p.visible);
        QCOMPARE(p.cuenta, 0);
    }

    void lineasDeLasImagenes()
    {
        DatosEsquema d;
        DatosEsquema::Informa({"20Veinte", "21Hum", "30Sel", "22Soc", "24Sal", "25Ing", "26Cie", "23Art", "16Eso"});
        TextosNumerados({{97, "Humanidades"}, {74, "T\xEDtulo de la ESO"}});
        const Lineas l = LineasInformacion("Image25");
        const Lineas esperado = {"Sel", "", "Veinte", "", "    Humanidades", "Hum", "", "    C99 C100", "Soc", "",
                                 "    C99 C112", "Sal", "", "    C101 C78", "Ing", "", "    C101", "Cie", "",
                                 "    C92", "Art"};
        QCOMPARE(l, esperado);
        QCOMPARE(LineasInformacion("Image23"), (Lineas{"     T\xEDtulo de la ESO", "Eso"}));
        QCOMPARE(LineasInformacion("Image16"), Lineas{});
        QVERIFY(AbrePasarelas("Image21"));
        QVERIFY(!AbrePasarelas("Image25"));
    }
};

QTEST_GUILESS_MAIN(TestExplicacion)
#include "test_explicacion.moc"
