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

    // Headings in capitals keep their accents.
    void mayusculas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("capitales");
        QTest::newRow("Andalucía") << QStringLiteral("Andalucía") << QStringLiteral("ANDALUCÍA");
        QTest::newRow("Aragón") << QStringLiteral("Aragón") << QStringLiteral("ARAGÓN");
        QTest::newRow("Cataluña, Catalunya") << QStringLiteral("Cataluña") << QStringLiteral("CATALUÑA");
        QTest::newRow("vocales agudas") << QStringLiteral("á é í ó ú ý") << QStringLiteral("Á É Í Ó Ú Ý");
        QTest::newRow("graves y diéresis") << QStringLiteral("à è ì ò ù ü ï ë ä ö") << QStringLiteral("À È Ì Ò Ù Ü Ï Ë Ä Ö");
        QTest::newRow("circunflejas, tildes") << QStringLiteral("â ê î ô û ã õ") << QStringLiteral("Â Ê Î Ô Û Ã Õ");
        QTest::newRow("ç æ ø å ð þ") << QStringLiteral("ç æ ø å ð þ") << QStringLiteral("Ç Æ Ø Å Ð Þ");
        QTest::newRow("š œ ž ÿ") << QStringLiteral("š œ ž ÿ") << QStringLiteral("Š Œ Ž Ÿ");
        QTest::newRow("ya en capitales") << QStringLiteral("ÁÑ ZZ") << QStringLiteral("ÁÑ ZZ");
        QTest::newRow("no son letras") << QStringLiteral("÷ 12 *** - • ª º") << QStringLiteral("÷ 12 *** - • ª º");
        QTest::newRow("ß y µ sin capital de un carácter") << QStringLiteral("ß µ") << QStringLiteral("ß µ");
    }
    void mayusculas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, capitales);
        QCOMPARE(ATexto(Mayusculas(AWin1252(texto))), capitales);
    }

    // Every byte: a lower-case letter whose capital is one Windows-1252
    // character becomes it; any other byte stays.
    void mayusculasCadaByte()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string uno(1, char(b));
            const QString c = ATexto(uno);
            QString esperada = c;
            if (c.size() == 1 && c[0].isLower() && c.toUpper().size() == 1 && ATexto(AWin1252(c.toUpper())) == c.toUpper())
                esperada = c.toUpper();
            QVERIFY2(ATexto(Mayusculas(uno)) == esperada, qPrintable(QStringLiteral("byte %1").arg(b, 2, 16)));
        }
    }
};

QTEST_GUILESS_MAIN(PruebaCadenas)
#include "test_cadenas.moc"
