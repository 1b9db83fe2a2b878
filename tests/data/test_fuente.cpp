// The parsing of the data source: what belongs to what, attributes against
// names, and grades in tenths.

#include "data/generador/fuente.h"

#include <QtTest>

class TestFuente : public QObject {
    Q_OBJECT
private slots:
    void jerarquia_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("forma");
        QTest::newRow("hijos") << "A\n    a1\n    a2\nB\n" << "A(a1,a2),B";
        QTest::newRow("nietos") << "A\n  a\n      x\n  b\nB" << "A(a(x),b),B";
        QTest::newRow("comentarios y blancos") << "# c\nA\n\n    # c\n    a\n" << "A(a)";
        QTest::newRow("CRLF") << "A\r\n    a\r\n" << "A(a)";
        QTest::newRow("sangría que vuelve a medias") << "A\n    a\n  b\n" << "A(a,b)";
    }
    void jerarquia()
    {
        QFETCH(QString, texto);
        QFETCH(QString, forma);
        std::function<QString(const std::vector<Nodo> &)> f = [&](const std::vector<Nodo> &ns) {
            QStringList r;
            for (const Nodo &n : ns)
                r << n.campo(0) + (n.hijos.empty() ? QString() : QLatin1Char('(') + f(n.hijos) + QLatin1Char(')'));
            return r.join(QLatin1Char(','));
        };
        QCOMPARE(f(AnalizarFuente(texto, QStringLiteral("t"))), forma);
    }

    void campos_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("prof");
        // A name with a colon in the first field stays a name.
        QTest::newRow("nombre con dos puntos") << "Bachillerato: modalidad | prof: A; B"
                                               << QStringList{"Bachillerato: modalidad"} << "A; B";
        QTest::newRow("campo vacío") << "V1 |" << QStringList{"V1", ""} << "";
        QTest::newRow("mayúscula no es atributo") << "K | Nota: 5" << QStringList{"K", "Nota: 5"} << "";
        QTest::newRow("blancos") << "  K  |  Nombre largo  |prof:X" << QStringList{"K", "Nombre largo"} << "X";
    }
    void campos()
    {
        QFETCH(QString, linea);
        QFETCH(QStringList, campos);
        QFETCH(QString, prof);
        const auto n = AnalizarFuente(linea, QStringLiteral("t"));
        QCOMPARE(int(n.size()), 1);
        QCOMPARE(n[0].campos, campos);
        QCOMPARE(n[0].atributo(QStringLiteral("prof")), prof);
    }

    void errores_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("tabulador") << "A\n\ta" << "t:2:";
        QTest::newRow("atributo repetido") << "A\nB | x: 1 | x: 2" << "t:2:";
    }
    void errores()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        try {
            AnalizarFuente(texto, QStringLiteral("t"));
            QFAIL("se esperaba un error");
        } catch (const ErrorFuente &e) {
            QVERIFY2(QString::fromStdString(e.what()).startsWith(mensaje), e.what());
        }
    }

    void lista()
    {
        const auto n = AnalizarFuente(QStringLiteral("K | gs: A, B;C ; "), QStringLiteral("t"));
        QCOMPARE(n[0].lista(QStringLiteral("gs")), (QStringList{"A", "B", "C"}));
    }

    void notas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<int>("decimas");
        QTest::newRow("coma") << "7,5" << true << 75;
        QTest::newRow("punto") << "12.3" << true << 123;
        QTest::newRow("entera") << "5" << true << 50;
        QTest::newRow("sin nota") << "-" << true << 10;
        QTest::newRow("por debajo de 1") << "0,5" << false << 0;
        QTest::newRow("no cabe en un byte") << "25,6" << false << 0;
        QTest::newRow("dos decimales") << "7,55" << false << 0;
        QTest::newRow("texto") << "siete" << false << 0;
    }
    void notas()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valida);
        QFETCH(int, decimas);
        bool ok = !valida;
        const int v = NotaEnDecimas(texto, &ok);
        QCOMPARE(ok, valida);
        if (valida)
            QCOMPARE(v, decimas);
    }
};

QTEST_GUILESS_MAIN(TestFuente)
#include "test_fuente.moc"
