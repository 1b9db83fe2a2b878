#include "fixture.h"

#include "core/cargadores.h"
#include "core/textos.h"

#include <QTest>

class PruebaTextos : public QObject {
    Q_OBJECT
private slots:
    void longitudes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("maximo");
        QTest::newRow("1") << 1 << 40;
        QTest::newRow("55 no es rótulo") << 55 << 0;
        QTest::newRow("90") << 90 << 10;
        QTest::newRow("163") << 163 << 75;
        QTest::newRow("178 no es rótulo") << 178 << 0;
        QTest::newRow("188") << 188 << 2;
        QTest::newRow("189") << 189 << 75;
        QTest::newRow("252") << 252 << 8;
        QTest::newRow("400 no es rótulo") << 400 << 0;
        QTest::newRow("491") << 491 << 22;
        QTest::newRow("670") << 670 << 2;
        QTest::newRow("700 no es rótulo") << 700 << 0;
        QTest::newRow("749") << 749 << 45;
        QTest::newRow("750 fuera") << 750 << 0;
    }
    void longitudes()
    {
        QFETCH(int, n);
        QFETCH(int, maximo);
        QCOMPARE(LongitudMaximaTexto(n), maximo);
    }

    void hay652Rotulos()
    {
        int rotulos = 0, minimo = 100, maximo = 0;
        for (int n = 1; n <= NumTextos; ++n) {
            const int m = LongitudMaximaTexto(n);
            if (m > 0) {
                ++rotulos;
                minimo = std::min(minimo, m);
                maximo = std::max(maximo, m);
            }
        }
        QCOMPARE(rotulos, 652);
        QCOMPARE(minimo, 2);
        QCOMPARE(maximo, 75);
    }

    void asignarCortaCadaRotulo()
    {
        CarpetaPrueba c;
        std::vector<std::string> l(NumTextos, std::string(69, 'a'));
        l[90 - 1] = "Forma Profe";
        l[491 - 1] = "Si sacas el T\xedtulo de FP";
        l[188 - 1] = "Sí";
        l[670 - 1] = "No   ";
        l[252 - 1] = "Imprimir";
        l[55 - 1] = "no es un rótulo";
        l[163 - 1] = std::string(69, 'x');
        c.lineas("textos", l, false);
        auto &a = almacen();
        CargarTextos("textos", a.LineasTextos);
        AsignarTextos();
        QCOMPARE(a.Textos[90].vista(), std::string_view("Forma Prof"));
        QCOMPARE(a.Textos[491].vista(), std::string_view("Si sacas el T\xedtulo de "));
        QCOMPARE(Texto(491), QString::fromUtf8("Si sacas el Título de "));
        QCOMPARE(a.Textos[670].vista(), std::string_view("No"));
        QCOMPARE(a.Textos[252].vista(), std::string_view("Imprimir"));
        QCOMPARE(a.Textos[163].size(), 69);
        QVERIFY(a.Textos[55].empty());
        QCOMPARE(a.Textos[1].size(), 40);
        for (int n = 1; n <= NumTextos; ++n)
            QVERIFY(a.Textos[n].size() <= LongitudMaximaTexto(n));
    }

    void ficheroCortoDejaVacios()
    {
        CarpetaPrueba c;
        c.lineas("textos", {"Carreras", "Salir"}, false);
        auto &a = almacen();
        CargarTextos("textos", a.LineasTextos);
        AsignarTextos();
        QCOMPARE(Texto(2), QString("Salir"));
        QVERIFY(a.Textos[3].empty());
        QVERIFY(a.Textos[749].empty());
    }
};

QTEST_GUILESS_MAIN(PruebaTextos)
#include "test_textos.moc"
