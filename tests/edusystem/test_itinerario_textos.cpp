// The texts of the schema's pop-ups and the itinerary reports, on a small
// set of INFORMA, MATERIAS, FPS and degree lines.
#include "datos_esquema.h"

#include "edusystem/itinerario_textos.h"

#include <QtTest>

namespace {

using L = std::vector<std::string>;

const std::string raya = "     " + std::string(18, '-');

void Fixture()
{
    DatosEsquema::Informa({"19FP medio uno", "20Veinte uno", "21Humanidades uno", "20Veinte dos", "99Cert uno",
                           " 9Nueve", "36GM uno", "21Humanidades dos", "26Ciencias sel"});
    DatosEsquema::Materias({"11Comun uno", "14Latin", "16Fisica", "30Optativa todos", "35Opt humanidades",
                            "36Opt ciencias", "34Opt cienc", "38Nota", "20Comun dos", "27Ciencias dos",
                            "46Opt segundo ciencias", "44Opt segundo cienc", "50Cuarto comun", "51Cuarto hum",
                            "52Cuarto cien"});
    DatosEsquema::Carreras({{"Bellas Artes", 1}, {"Fisica", 2}, {"Derecho", 3}, {"Historia", 1}});
    DatosEsquema::Fps({"0000000Elige", "1234567-CICLOS", "1000000-ARTES FAMILIA", "1000000Diseno", "0030000Quimica",
                       "0200000Documentacion"});
    almacen().NombreCentro = "IES Centro";
}

L Une(std::initializer_list<L> partes)
{
    L r;
    for (const L &p : partes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

void Comparar(const L &real, const L &esperado)
{
    QStringList a, b;
    for (const auto &s : real)
        a << QString::fromLatin1(s.c_str());
    for (const auto &s : esperado)
        b << QString::fromLatin1(s.c_str());
    QCOMPARE(a, b);
}

} // namespace

class TestItinerarioTextos : public QObject {
    Q_OBJECT
private slots:
    void temas_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<bool>("mezclar");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("con el 20 en su sitio") << 21 << true
                                               << QStringList{"Veinte uno", "Humanidades uno", "Veinte dos",
                                                              "Humanidades dos"};
        QTest::newRow("el 20 una vez") << 20 << true << QStringList{"Veinte uno", "Veinte dos"};
        QTest::newRow("sin mezclar") << 21 << false << QStringList{"Humanidades uno", "Humanidades dos"};
        QTest::newRow("un digito") << 9 << true << QStringList{"Nueve"};
        QTest::newRow("no empieza por 2") << 19 << true << QStringList{"FP medio uno"};
        QTest::newRow("sin lineas") << 28 << true << QStringList{"Veinte uno", "Veinte dos"};
        QTest::newRow("vacio") << 40 << true << QStringList{};
    }
    void temas()
    {
        QFETCH(int, tema);
        QFETCH(bool, mezclar);
        QFETCH(QStringList, lineas);
        DatosEsquema d;
        Fixture();
        QStringList r;
        for (const std::string &s : LineasTema(tema, mezclar))
            r << QString::fromLatin1(s.c_str());
        QCOMPARE(r, lineas);
    }

    void temaDeCertificados()
    {
        DatosEsquema d;
        Fixture();
        Comparar(LineasTemaNodo(99),
                 {"Cert uno", "C580", "", "C562", "C563", "C564", "C565", "C566", "C567", "C568"});
        Comparar(LineasTemaNodo(21), LineasTema(21, true));
    }

    void materias_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("lineas");
        const QString blancos(32, QLatin1Char(' '));
        QTest::newRow("siete cifras") << 1143058
                                      << QStringList{"T", blancos, "Comun uno", "Latin", "Optativa todos",
                                                     "Opt humanidades", "Nota"};
        QTest::newRow("ciencias, grupo 6") << 2074068
                                           << QStringList{"T", blancos, "Comun dos", "Ciencias dos",
                                                          "Opt segundo ciencias"};
        QTest::newRow("tres cifras, sin titulo") << 501 << QStringList{"Cuarto comun", "Cuarto hum"};
        QTest::newRow("un grupo dos veces") << 111 << QStringList{"Comun uno", "Comun uno"};
    }
    void materias()
    {
        QFETCH(int, codigo);
        QFETCH(QStringList, lineas);
        DatosEsquema d;
        Fixture();
        QStringList r;
        for (const std::string &s : LineasMaterias(codigo, "T"))
            r << QString::fromLatin1(s.c_str());
        QCOMPARE(r, lineas);
    }

    void modalidades_data()
    {
        QTest::addColumn<int>("modalidad");
        QTest::addColumn<QStringList>("carreras");
        QTest::addColumn<QStringList>("ciclos");
        QTest::newRow("artes") << int(ModalidadBachi::Artes) << QStringList{"Bellas Artes", "Historia"}
                               << QStringList{"-CICLOS", "-ARTES FAMILIA", "Diseno"};
        QTest::newRow("humanidades") << int(ModalidadBachi::Humanidades) << QStringList{"Bellas Artes", "Historia"}
                                     << QStringList{"-CICLOS", "Documentacion"};
        QTest::newRow("ciencias") << int(ModalidadBachi::Ciencias) << QStringList{"Fisica"}
                                  << QStringList{"-CICLOS", "Quimica"};
        QTest::newRow("sociales") << int(ModalidadBachi::CienciasSociales) << QStringList{"Derecho"}
                                  << QStringList{"-CICLOS"};
        QTest::newRow("salud") << int(ModalidadBachi::CienciasSalud) << QStringList{} << QStringList{"-CICLOS"};
    }
    void modalidades()
    {
        QFETCH(int, modalidad);
        QFETCH(QStringList, carreras);
        QFETCH(QStringList, ciclos);
        DatosEsquema d;
        Fixture();
        QStringList esperado{"C58", "-Tit", "C168", "C169", "", "C170", ""};
        esperado << carreras << "" << "       ------------" << "" << "C171" << "" << ciclos;
        QStringList r;
        for (const std::string &s : LineasModalidad(ModalidadBachi(modalidad), "Tit", false))
            r << QString::fromLatin1(s.c_str());
        QCOMPARE(r, esperado);
        QCOMPARE(LineasModalidad(ModalidadBachi(modalidad), "Tit", true)[1], std::string("    Tit"));
    }

    void informeDeCiencias()
    {
        DatosEsquema d;
        Fixture();
        const L sep = {"", raya, ""};
        const L materias1 = {"C73", std::string(32, ' '), "Comun uno", "Fisica", "Optativa todos", "Opt ciencias",
                             "Nota"};
        const L materias2 = {"C73", std::string(32, ' '), "Comun dos", "Ciencias dos", "Opt segundo ciencias"};
        const L modalidad = {"C58",  "    C63", "C168", "C169", "", "C170", "", "Fisica", "", "       ------------",
                             "",     "C171",    "",     "-CICLOS", "Quimica"};
        Comparar(LineasInformeItinerario(6),
                 Une({{"IES Centro", "", "C66", "C69", "", "C63", ""},
                      {raya, "", "C56", ""}, materias1, {""},
                      {raya, "", "C57", ""}, materias2, {""},
                      sep, {"Veinte uno", "Veinte dos", "Ciencias sel"},
                      sep, modalidad, sep}));
    }

    void informeDeArtesConSuLineaDeMas()
    {
        DatosEsquema d;
        Fixture();
        const L artes = LineasInformeItinerario(8);
        const L humanidades = LineasInformeItinerario(1);
        QCOMPARE(artes[3], std::string("C71"));
        QCOMPARE(artes[5], std::string("C64"));
        QCOMPARE(humanidades[3], std::string("C68"));
        // Both second courses end in "", then Artes has one more before the topic.
        const auto tema = [](const L &l) {
            return std::find(l.begin(), l.end(), std::string("Veinte uno")) - l.begin();
        };
        const auto cursos = [](const L &l) {
            return std::find(l.begin(), l.end(), std::string("C57")) - l.begin();
        };
        QCOMPARE(tema(artes) - cursos(artes), tema(humanidades) - cursos(humanidades) + 1 +
                                                    (long(LineasMaterias(2014038, "").size()) -
                                                     long(LineasMaterias(2054058, "").size())));
    }

    void informeDeGradoMedio()
    {
        DatosEsquema d;
        Fixture();
        Comparar(LineasInformeItinerario(7), {"IES Centro", "", raya, "", "GM uno", "", raya, "", "FP medio uno"});
    }

    void informeCortaA60()
    {
        DatosEsquema d;
        Fixture();
        almacen().NombreCentro = std::string(70, 'x');
        QCOMPARE(LineasInformeItinerario(7)[0], std::string(60, 'x'));
    }

    void informeDemasiadoLargo()
    {
        DatosEsquema d;
        Fixture();
        DatosEsquema::Fps(L(1100, "1000000Ciclo"));
        QVERIFY_THROWS_EXCEPTION(ErrorRango, LineasInformeItinerario(8));
        QCOMPARE(LineasModalidad(ModalidadBachi::Artes, "T", false).size(), size_t(7 + 2 + 5 + 1100));
    }
};

QTEST_GUILESS_MAIN(TestItinerarioTextos)
#include "test_itinerario_textos.moc"
