#include "core/cadenas.h"
#include "core/tipos.h"

#include <QTest>

class PruebaCadenas : public QObject {
    Q_OBJECT
private slots:
    void repiteCaracter_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("longitud");
        QTest::newRow("uno da vacío") << 1 << 0;
        QTest::newRow("cero") << 0 << 0;
        QTest::newRow("negativo") << -5 << 0;
        QTest::newRow("n-1 copias") << 60 << 59;
        QTest::newRow("tope de 80") << 100 << 80;
        QTest::newRow("81 llega al tope") << 81 << 80;
    }
    void repiteCaracter()
    {
        QFETCH(int, n);
        QFETCH(int, longitud);
        const std::string s = RepiteCaracter(n, '-');
        QCOMPARE(int(s.size()), longitud);
        QVERIFY(s.find_first_not_of('-') == std::string::npos);
    }

    void blancos()
    {
        QCOMPARE(QuitaBlancos("abc   "), std::string("abc"));
        QCOMPARE(QuitaBlancos("  a b  "), std::string("  a b"));
        QCOMPARE(QuitaBlancos("    "), std::string());
        QCOMPARE(QuitaBlancos("tab\t"), std::string("tab\t")); // only blanks count
        QVERIFY(EstaVacia(""));
        QVERIFY(EstaVacia("   "));
        QVERIFY(!EstaVacia("  x "));
    }

    void leeNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("esNumero");
        QTest::addColumn<int>("valor");
        QTest::newRow("alineado a la derecha") << " 7" << true << 7;
        QTest::newRow("dos cifras") << "37" << true << 37;
        QTest::newRow("en blanco") << "  " << false << 0;
        QTest::newRow("vacío") << "" << false << 0;
        QTest::newRow("letra") << "3A" << false << 0;
        QTest::newRow("blanco detrás") << "7 " << false << 0;
        QTest::newRow("signo") << "-3" << true << -3;
        QTest::newRow("solo signo") << " -" << false << 0;
    }
    void leeNumero()
    {
        QFETCH(QString, texto);
        QFETCH(bool, esNumero);
        QFETCH(int, valor);
        int v = 0;
        QCOMPARE(LeeNumero(texto.toStdString(), v), esNumero);
        if (esNumero)
            QCOMPARE(v, valor);
    }

    void columnas()
    {
        QCOMPARE(Columnas("ab123", 3, 5), std::string_view("123"));
        QCOMPARE(Columnas("ab", 3, 37), std::string_view());
        QCOMPARE(Columnas("abcd", 3, 37), std::string_view("cd"));
        QCOMPARE(Copia("abc", 0, 2), std::string_view("ab"));
    }

    void cadenaFijaCortaAlAsignar()
    {
        TCadena<4> c = "abcdefg";
        QCOMPARE(c.size(), 4);
        QCOMPARE(c.vista(), std::string_view("abcd"));
        TLinea50 l = TLinea60(std::string(60, 'x'));
        QCOMPARE(l.size(), 50);
        QCOMPARE(c[1], 'a');
        QVERIFY_THROWS_EXCEPTION(ErrorRango, c[5]);
        QVERIFY_THROWS_EXCEPTION(ErrorRango, c[0]);
    }

    void tablaConLimites()
    {
        Tabla<int32_t, 1, 3> t;
        QCOMPARE(t[1], 0); // starts zeroed
        t[3] = 9;
        QCOMPARE(t[3], 9);
        QVERIFY_THROWS_EXCEPTION(ErrorRango, t[0]);
        QVERIFY_THROWS_EXCEPTION(ErrorRango, t[4]);
        Tabla<TLinea60, 0, 1100> lineas;
        QVERIFY(lineas[1100].empty());
        QVERIFY_THROWS_EXCEPTION(ErrorRango, lineas[1101]);
    }

    void windows1252()
    {
        // 0x95 is the bullet in Windows-1252, not a control character.
        QCOMPARE(ATexto("\x95 a"), QString::fromUtf8("• a"));
        QCOMPARE(ATexto("Educaci\xf3n"), QString::fromUtf8("Educación"));
        QCOMPARE(AWin1252(QString::fromUtf8("Formación • ñ")), std::string("Formaci\xf3n \x95 \xf1"));
    }
};

QTEST_GUILESS_MAIN(PruebaCadenas)
#include "test_cadenas.moc"
