// Settings, command line, themes, pace, font adjustment and the display offer.

#include "startscreen/configuracion.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <tuple>
#include <QTest>

class TestConfiguracion : public QObject {
    Q_OBJECT

private slots:
    void lineaDeOrdenes_data()
    {
        QTest::addColumn<int>("edicionAjustes");
        QTest::addColumn<bool>("animacionAjustes");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<QChar>("tema");
        QTest::addColumn<bool>("animacion");
        QTest::addColumn<bool>("edicion");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("no parameters: the settings alone") << 2 << true << QStringList{} << QChar('M') << true << true
                                                           << "galego/";
        QTest::newRow("M S 0: Spanish over a Basque setting")
            << 3 << false << QStringList{"M", "S", "0"} << QChar('M') << true << false << "";
        QTest::newRow("M X 2: Galician, switch from the settings")
            << 0 << true << QStringList{"M", "X", "2"} << QChar('M') << true << true << "galego/";
        QTest::newRow("N turns the switch off") << 0 << true << QStringList{"M", "N", "0"} << QChar('M') << false
                                                << false << "";
        QTest::newRow("lower-case s is not S") << 0 << false << QStringList{"M", "s", "0"} << QChar('M') << false
                                               << false << "";
        QTest::newRow("7 with a Spanish setting: edition 1, no folder")
            << 0 << false << QStringList{"M", "N", "7"} << QChar('M') << false << true << "";
        QTest::newRow("7 keeps the setting's folder") << 1 << false << QStringList{"M", "N", "7"} << QChar('M')
                                                      << false << true << "catVal/";
        QTest::newRow("3: Basque") << 0 << false << QStringList{"M", "N", "3"} << QChar('M') << false << true
                                   << "euskera/";
        QTest::newRow("first character of parameter 1") << 0 << false << QStringList{"Bxyz", "N", "0"} << QChar('B')
                                                        << false << false << "";
        QTest::newRow("parameter 3 missing: the settings' edition")
            << 2 << false << QStringList{"S"} << QChar('S') << false << true << "galego/";
        QTest::newRow("parameter 3 not a number: the settings' edition")
            << 2 << false << QStringList{"M", "S", "dos"} << QChar('M') << true << true << "galego/";
        QTest::newRow("empty parameter 1: the rest is not read")
            << 0 << false << QStringList{"", "S", "2"} << QChar('M') << false << false << "";
    }
    void lineaDeOrdenes()
    {
        QFETCH(int, edicionAjustes);
        QFETCH(bool, animacionAjustes);
        QFETCH(QStringList, parametros);
        QFETCH(QChar, tema);
        QFETCH(bool, animacion);
        QFETCH(bool, edicion);
        QFETCH(QString, carpeta);
        Ajustes a;
        a.EdicionPorDefecto = edicionAjustes;
        a.AnimacionPorDefecto = animacionAjustes;
        const Configuracion c = ResolverConfiguracion(a, parametros);
        QCOMPARE(QChar(c.LetraTema), tema);
        QCOMPARE(c.AnimacionActivada, animacion);
        QCOMPARE(c.EdicionIdioma, edicion);
        QCOMPARE(QString::fromStdString(c.CarpetaIdioma), carpeta);
    }

    void ajustes_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("centro");
        QTest::addColumn<QChar>("tema");
        QTest::addColumn<bool>("animacion");
        QTest::addColumn<int>("edicion");
        QTest::addColumn<QString>("webEmpleo");
        const QString sepe = Ajustes().WebEmpleo;
        QTest::newRow("no file: defaults") << QByteArray() << QByteArray() << QChar('M') << false << 0 << sepe;
        QTest::newRow("every key") << QByteArray("[Rumbora]\nNombreCentro=IES Coraz\xc3\xb3n\nTemaPorDefecto=S\n"
                                                 "AnimacionPorDefecto=true\nEdicionPorDefecto=2\n"
                                                 "WebEmpleo=https://empleo.example.org\n")
                                   << QByteArray("IES Coraz\xf3n") << QChar('S') << true << 2
                                   << "https://empleo.example.org";
        QTest::newRow("a comma in the centre's name stays")
            << QByteArray("[Rumbora]\nNombreCentro=IES Norte, Le\xc3\xb3n\n") << QByteArray("IES Norte, Le\xf3n")
            << QChar('M') << false << 0 << sepe;
        QTest::newRow("edition out of range: Spanish") << QByteArray("[Rumbora]\nEdicionPorDefecto=5\n")
                                                       << QByteArray() << QChar('M') << false << 0 << sepe;
        QTest::newRow("edition not a number: Spanish") << QByteArray("[Rumbora]\nEdicionPorDefecto=uno\n")
                                                       << QByteArray() << QChar('M') << false << 0 << sepe;
        QTest::newRow("animation no: off") << QByteArray("[Rumbora]\nAnimacionPorDefecto=no\n") << QByteArray()
                                           << QChar('M') << false << 0 << sepe;
        QTest::newRow("animation S\xc3\xad, UTF-8") << QByteArray("[Rumbora]\nAnimacionPorDefecto=S\xc3\xad\n")
                                                 << QByteArray() << QChar('M') << true << 0 << sepe;
        QTest::newRow("animation s\xc3\xad, Windows-1252")
            << QByteArray("[Rumbora]\r\nNombreCentro=IES Ca\xf1" "ada\r\nAnimacionPorDefecto=s\xed\r\n")
            << QByteArray("IES Ca\xf1" "ada") << QChar('M') << true << 0 << sepe;
        QTest::newRow("animation falso: the default") << QByteArray("[Rumbora]\nAnimacionPorDefecto=falso\n")
                                                      << QByteArray() << QChar('M') << false << 0 << sepe;
        QTest::newRow("Windows-1252 name") << QByteArray("[Rumbora]\r\nNombreCentro=IES Coraz\xf3n de Mar\xed" "a\r\n")
                                           << QByteArray("IES Coraz\xf3n de Mar\xed" "a") << QChar('M') << false << 0
                                           << sepe;
        QTest::newRow("UTF-8 with its mark, other groups and comments")
            << QByteArray("\xef\xbb\xbf; ajustes\n[Otro]\nNombreCentro=No\n[Rumbora]\n# centro\n"
                          "NombreCentro = \"IES Espa\xc3\xb1" "a\" \nTemaPorDefecto=S\n")
            << QByteArray("IES Espa\xf1" "a") << QChar('S') << false << 0 << sepe;
        // Notepad's "Unicode" and its kin.
        const QString unicode = QStringLiteral("[Rumbora]\r\nNombreCentro=IES Espa\u00f1a\r\nTemaPorDefecto=S\r\n");
        const auto codificado = [&unicode](QStringConverter::Encoding e, bool marca) {
            QStringEncoder c(e, marca ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            return QByteArray(c.encode(unicode));
        };
        for (auto [nombre, e, marca] : {std::tuple{"UTF-16 LE with its mark", QStringConverter::Utf16LE, true},
                                        std::tuple{"UTF-16 BE with its mark", QStringConverter::Utf16BE, true},
                                        std::tuple{"UTF-16 LE without a mark", QStringConverter::Utf16LE, false},
                                        std::tuple{"UTF-32 LE with its mark", QStringConverter::Utf32LE, true}})
            QTest::newRow(nombre) << codificado(e, marca) << QByteArray("IES Espa\xf1" "a") << QChar('S') << false
                                  << 0 << sepe;
    }
    void ajustes()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, centro);
        QFETCH(QChar, tema);
        QFETCH(bool, animacion);
        QFETCH(int, edicion);
        QFETCH(QString, webEmpleo);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QString::fromLatin1(FicheroAjustes));
        if (!ini.isEmpty()) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini);
        }
        const Ajustes a = LeerAjustes(ruta);
        QCOMPARE(QByteArray::fromStdString(a.NombreCentro), centro);
        QCOMPARE(QChar(a.TemaPorDefecto), tema);
        QCOMPARE(a.AnimacionPorDefecto, animacion);
        QCOMPARE(a.EdicionPorDefecto, edicion);
        QCOMPARE(a.WebEmpleo, webEmpleo);
        // Reading never writes the file.
        QCOMPARE(QFile::exists(ruta), !ini.isEmpty());
    }

    void siNo_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("leido"); // -1 no answer
        const std::pair<const char *, int> casos[] = {
            {"true", 1}, {"TRUE", 1}, {"false", 0}, {"s\xc3\xad", 1}, {"S\xc3\x8d", 1}, {"si", 1}, {"no", 0},
            {"No", 0},   {"1", 1},    {" 0 ", 0},   {"", -1},          {"falso", -1},     {"2", -1}, {"on", -1}};
        for (auto [v, l] : casos)
            QTest::newRow(v) << QString::fromUtf8(v) << l;
    }
    void siNo()
    {
        QFETCH(QString, valor);
        QFETCH(int, leido);
        const std::optional<bool> r = LeerSiNo(valor);
        QCOMPARE(r.has_value(), leido >= 0);
        if (r)
            QCOMPARE(int(*r), leido);
    }

    void filasTema_data()
    {
        QTest::addColumn<QChar>("letra");
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("marcoIzq");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QColor>("cartel");
        QTest::addColumn<QColor>("rotuloColor");
        QTest::addColumn<QColor>("resalte");
        QTest::newRow("M") << QChar('M') << "partem" << "marcom" << "rotulon.bmp" << "meso.DXG" << QColor(128, 0, 0)
                           << QColor(255, 255, 0) << QColor(255, 0, 0);
        QTest::newRow("B") << QChar('B') << "parteb" << "marcoh" << "rotuloa.bmp" << "arabe.DXG" << QColor(128, 0, 0)
                           << QColor(255, 255, 0) << QColor(128, 0, 0);
        QTest::newRow("S") << QChar('S') << "partes" << "marcos" << "rotulon.bmp" << "clasico.DXG" << QColor(0, 0, 128)
                           << QColor(186, 15, 31) << QColor(128, 0, 0);
        QTest::newRow("I: two different frames") << QChar('I') << "partei" << "marcoIZQa" << "rotuloa.bmp"
                                                 << "inca.DXG" << QColor(128, 0, 0) << QColor(255, 255, 128)
                                                 << QColor(247, 202, 98);
        QTest::newRow("unknown letter: theme M") << QChar('Z') << "partem" << "marcom" << "rotulon.bmp" << "meso.DXG"
                                                 << QColor(128, 0, 0) << QColor(255, 255, 0) << QColor(255, 0, 0);
    }
    void filasTema()
    {
        QFETCH(QChar, letra);
        QFETCH(QString, parte);
        QFETCH(QString, marcoIzq);
        QFETCH(QString, rotulo);
        QFETCH(QString, lista);
        QFETCH(QColor, cartel);
        QFETCH(QColor, rotuloColor);
        QFETCH(QColor, resalte);
        const FilaTema &f = FilaDeTema(letra.toLatin1());
        QCOMPARE(QString::fromLatin1(f.parte), parte);
        QCOMPARE(QString::fromLatin1(f.marcoIzq), marcoIzq);
        QCOMPARE(QString::fromLatin1(f.rotulo), rotulo);
        QCOMPARE(QString::fromLatin1(f.listaTema), lista);
        QCOMPARE(f.cartel, cartel);
        QCOMPARE(f.rotuloColor, rotuloColor);
        QCOMPARE(f.resalte, resalte);
        QCOMPARE(f.fondoTitulo, QColor(241, 217, 192));
    }

    void ritmo_data()
    {
        QTest::addColumn<int>("mhz");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<int>("divisor");
        QTest::newRow("399") << 399 << 0.25 << 66 << 5;
        QTest::newRow("exactly 400") << 400 << 0.23 << 45 << 8;
        QTest::newRow("799") << 799 << 0.21 << 33 << 15;
        QTest::newRow("800") << 800 << 0.20 << 28 << 20;
        QTest::newRow("4999") << 4999 << 0.18 << 25 << 30;
        QTest::newRow("5000") << 5000 << 0.20 << 25 << 20;
    }
    void ritmo()
    {
        QFETCH(int, mhz);
        QFETCH(double, factor);
        QFETCH(int, cuenta);
        QFETCH(int, divisor);
        const RitmoAnimacion r = RitmoPorMHz(mhz);
        QCOMPARE(r.FactorVelocidad, factor);
        QCOMPARE(r.CuentaMovimiento, cuenta);
        QCOMPARE(r.DivisorTexto, divisor);
    }

    void ajusteFuente_data()
    {
        QTest::addColumn<double>("ppp");
        QTest::addColumn<int>("ajuste");
        QTest::newRow("96") << 96.0 << 0;
        QTest::newRow("100") << 100.0 << 0;
        QTest::newRow("101") << 101.0 << -2;
        QTest::newRow("120") << 120.0 << -2;
    }
    void ajusteFuente()
    {
        QFETCH(double, ppp);
        QFETCH(int, ajuste);
        QCOMPARE(AjusteFuentePorPpp(ppp), ajuste);
    }

    void ofertaPantalla_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<int>("bitsCambio");
        QTest::newRow("1024x768 at 16 bits") << 1024 << 768 << 16 << false << 16;
        QTest::newRow("1024x768 at 32 bits") << 1024 << 768 << 32 << false << 32;
        QTest::newRow("1024x768 at 8 bits: to 16") << 1024 << 768 << 8 << true << 16;
        QTest::newRow("1280x1024 at 32 bits: keeps 32") << 1280 << 1024 << 32 << true << 32;
        QTest::newRow("800x600 at 24 bits") << 800 << 600 << 24 << true << 24;
    }
    void ofertaPantalla()
    {
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(int, bits);
        QFETCH(bool, pregunta);
        QFETCH(int, bitsCambio);
        QCOMPARE(HayQueOfrecerPantalla(ancho, alto, bits), pregunta);
        QCOMPARE(BitsDelCambio(bits), bitsCambio);
    }

    void modoAnimado_data()
    {
        QTest::addColumn<bool>("interruptor");
        QTest::addColumn<bool>("listas");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("animado");
        QTest::newRow("release 6: door screen") << true << true << 6 << false;
        QTest::newRow("release 7: walk-through") << true << true << 7 << true;
        QTest::newRow("picture lists missing") << true << false << 9 << false;
        QTest::newRow("switch off") << false << true << 9 << false;
        QTest::newRow("no graphics layer") << true << true << 0 << false;
    }
    void modoAnimado()
    {
        QFETCH(bool, interruptor);
        QFETCH(bool, listas);
        QFETCH(int, version);
        QFETCH(bool, animado);
        QCOMPARE(ModoAnimado(interruptor, listas, version), animado);
    }
};

QTEST_GUILESS_MAIN(TestConfiguracion)
#include "test_configuracion.moc"
