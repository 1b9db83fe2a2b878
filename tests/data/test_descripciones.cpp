// The layouts of the study descriptions: block sizes, where each part of a
// block goes, fixed columns, and texts that would not fit.

#include "data/generador/descripciones.h"

#include <QtTest>

#include <stdexcept>

using namespace descripcion;
using Lineas = std::vector<std::string>;
Q_DECLARE_METATYPE(Lineas)

namespace {
Lineas n(int cuantas, const std::string &texto) { return Lineas(size_t(cuantas), texto); }
}

class TestDescripciones : public QObject {
    Q_OBJECT
private slots:
    void bloqueFP_data()
    {
        QTest::addColumn<Lineas>("empleos");
        QTest::addColumn<Lineas>("modulos");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("vacío") << Lineas{} << Lineas{} << true;
        QTest::newRow("lleno") << n(5, "e") << n(19, "m") << true;
        QTest::newRow("seis empleos") << n(6, "e") << Lineas{} << false;
        QTest::newRow("veinte líneas de módulos") << n(1, "e") << n(20, "m") << false;
        QTest::newRow("línea de 51") << Lineas{std::string(51, 'x')} << Lineas{} << false;
    }
    void bloqueFP()
    {
        QFETCH(Lineas, empleos);
        QFETCH(Lineas, modulos);
        QFETCH(bool, cabe);
        if (!cabe) {
            QVERIFY_THROWS_EXCEPTION(std::length_error, BloqueFP(empleos, "D", modulos));
            return;
        }
        const Lineas b = BloqueFP(empleos, "D", modulos);
        QCOMPARE(int(b.size()), 25);
        // Jobs in lines 1-5, the duration in line 6, modules from line 7.
        for (size_t i = 0; i < 5; ++i)
            QCOMPARE(b[i], i < empleos.size() ? empleos[i] : std::string());
        QCOMPARE(b[5], std::string("D"));
        for (size_t i = 0; i < 19; ++i)
            QCOMPARE(b[6 + i], i < modulos.size() ? modulos[i] : std::string());
    }

    void modulo_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("horas");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("corto") << "Gestión financiera" << 190
                               << QStringList{"Gestión financiera                           190 h"};
        QTest::newRow("sin horas") << "Inglés" << 0 << QStringList{"Inglés"};
        QTest::newRow("largo") << "Intervención con familias y atención a menores en riesgo social" << 130
                               << QStringList{"Intervención con familias y atención a",
                                              "  menores en riesgo social                   130 h"};
    }
    void modulo()
    {
        QFETCH(QString, nombre);
        QFETCH(int, horas);
        QFETCH(QStringList, lineas);
        const Lineas l = LineasModulo(nombre.toLatin1().toStdString(), horas);
        QStringList r;
        for (const std::string &x : l) {
            QVERIFY(x.size() <= size_t(AnchoLinea));
            r << QString::fromLatin1(x.c_str());
        }
        QCOMPARE(r, lineas);
    }

    void partir_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("justo") << "abc def" << 7 << QStringList{"abc def"};
        QTest::newRow("parte con sangría") << "* uno dos tres" << 8 << QStringList{"* uno", "  dos", "  tres"};
        QTest::newRow("blancos de sobra") << "  a   b  " << 10 << QStringList{"a b"};
        QTest::newRow("vacío") << "" << 10 << QStringList{};
    }
    void partir()
    {
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        QFETCH(QStringList, lineas);
        const bool vineta = texto.startsWith(QLatin1String("* "));
        QStringList r;
        for (const std::string &x : Partir(texto.toStdString(), ancho, vineta ? 2 : 0))
            r << QString::fromStdString(x);
        QCOMPARE(r, lineas);
    }
    void partirPalabraLarga()
    {
        QVERIFY_THROWS_EXCEPTION(std::length_error, Partir("a muylargapalabra", 8));
    }

    void bloqueOtros_data()
    {
        QTest::addColumn<Lineas>("lineas");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("secciones") << Lineas{"-LUGARES", "x", "", "-SALIDAS", "y"} << true;
        QTest::newRow("cincuenta") << n(50, "x") << true;
        QTest::newRow("cincuenta y una") << n(51, "x") << false;
        // The window's plan ends at two blank lines in a row.
        QTest::newRow("dos blancos") << Lineas{"-LUGARES", "", "", "-SALIDAS"} << false;
        QTest::newRow("blanca en 16 columnas") << Lineas{"a", std::string(16, ' ') + "b", "", "c"} << false;
    }
    void bloqueOtros()
    {
        QFETCH(Lineas, lineas);
        QFETCH(bool, cabe);
        if (!cabe) {
            QVERIFY_THROWS_EXCEPTION(std::length_error, BloqueOtros(lineas));
            return;
        }
        const Lineas b = BloqueOtros(lineas);
        QCOMPARE(int(b.size()), 50);
        QCOMPARE(Lineas(b.begin(), b.begin() + long(lineas.size())), lineas);
    }

    void bloqueIP_data()
    {
        QTest::addColumn<Lineas>("modulos");
        QTest::addColumn<Lineas>("empleos");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("normal") << n(3, "- m") << n(2, "- e") << true;
        QTest::newRow("seis módulos") << n(6, "- m") << n(1, "- e") << false;
        // The catalogue would skip it.
        QTest::newRow("cinco blancos") << Lineas{"     m"} << Lineas{} << false;
    }
    void bloqueIP()
    {
        QFETCH(Lineas, modulos);
        QFETCH(Lineas, empleos);
        QFETCH(bool, cabe);
        if (!cabe) {
            QVERIFY_THROWS_EXCEPTION(std::length_error, BloqueIP(modulos, empleos));
            return;
        }
        const Lineas b = BloqueIP(modulos, empleos);
        QCOMPARE(int(b.size()), 10);
        for (size_t i = 0; i < 5; ++i) {
            QCOMPARE(b[i], i < modulos.size() ? modulos[i] : std::string());
            QCOMPARE(b[5 + i], i < empleos.size() ? empleos[i] : std::string());
        }
    }

    void certificadoH_data()
    {
        QTest::addColumn<QString>("req");
        QTest::addColumn<int>("horas");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("linea"); // empty: does not fit
        QTest::newRow("tres requisitos") << "245" << 590 << "Vender" << "245590 Vender";
        QTest::newRow("uno, horas cortas") << "1" << 90 << "X" << "1   90 X";
        QTest::newRow("horas sin saber") << "689" << 0 << "X" << "689    X";
        QTest::newRow("mil horas") << "1" << 1000 << "X" << "";
        QTest::newRow("cifra 0") << "0" << 10 << "X" << "";
        QTest::newRow("cuatro cifras") << "1234" << 10 << "X" << "";
        QTest::newRow("90 columnas") << "1" << 10 << QString(83, QLatin1Char('d')) << "1   10 " + QString(83, QLatin1Char('d'));
        QTest::newRow("91 columnas") << "1" << 10 << QString(84, QLatin1Char('d')) << "";
    }
    void certificadoH()
    {
        QFETCH(QString, req);
        QFETCH(int, horas);
        QFETCH(QString, desc);
        QFETCH(QString, linea);
        if (linea.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(std::length_error, LineaCertificadoH(req.toStdString(), horas, desc.toStdString()));
            return;
        }
        QCOMPARE(QString::fromStdString(LineaCertificadoH(req.toStdString(), horas, desc.toStdString())), linea);
    }

    void claves_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("cabecera");
        QTest::newRow("una cifra") << 7 << "<<  7" << "   7 T";
        QTest::newRow("dos") << 76 << "<< 76" << "  76 T";
        QTest::newRow("tres") << 152 << "<<152" << " 152 T";
    }
    void claves()
    {
        QFETCH(int, codigo);
        QFETCH(QString, clave);
        QFETCH(QString, cabecera);
        QCOMPARE(QString::fromStdString(ClaveGrado(codigo)), clave);
        QCOMPARE(QString::fromStdString(CabeceraBloque(codigo, "T")), cabecera);
    }
};

QTEST_GUILESS_MAIN(TestDescripciones)
#include "test_descripciones.moc"
