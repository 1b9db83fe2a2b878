#include "fixture.h"

#include "core/cadenas.h"
#include "core/cargadores.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <map>

namespace {
std::string blancos(int n) { return std::string(size_t(n), ' '); }
} // namespace

class PruebaCargadores : public QObject {
    Q_OBJECT
private slots:
    void cargarLineasRellenaYCorta_data()
    {
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QByteArray>("guardada");
        QTest::newRow("corta a 60") << QByteArray("abc") << 60 << QByteArray(("abc" + blancos(57)).c_str());
        QTest::newRow("vacía a 60: 59 blancos") << QByteArray("") << 60 << QByteArray(blancos(59).c_str());
        QTest::newRow("a 53") << QByteArray("abc") << 53 << QByteArray(("abc" + blancos(50)).c_str());
        QTest::newRow("vacía a 53") << QByteArray("") << 53 << QByteArray(blancos(52).c_str());
        QTest::newRow("larga a 53") << QByteArray(std::string(70, 'x').c_str()) << 53
                                    << QByteArray(std::string(53, 'x').c_str());
        QTest::newRow("exacta a 60") << QByteArray(std::string(60, 'y').c_str()) << 60
                                     << QByteArray(std::string(60, 'y').c_str());
        QTest::newRow("a 90 se queda en 60") << QByteArray("abc") << 90
                                             << QByteArray(("abc" + blancos(57)).c_str());
        QTest::newRow("a 54") << QByteArray("ARTES") << 54 << QByteArray(("ARTES" + blancos(49)).c_str());
    }
    void cargarLineasRellenaYCorta()
    {
        QFETCH(QByteArray, linea);
        QFETCH(int, ancho);
        QFETCH(QByteArray, guardada);
        CarpetaPrueba c;
        c.lineas("comunida", {"primera", linea.toStdString(), "\xd1 tercera"});
        auto &tabla = almacen().LineasComunidades;
        int32_t num = -1;
        CargarLineas("COMUNIDA", tabla, num, ancho);
        QCOMPARE(num, 3);
        QCOMPARE(tabla[0].vista(), std::string_view("COMUNIDA"));
        QCOMPARE(QByteArray(tabla[2].str().c_str()), guardada);
        QCOMPARE(tabla[3][1], '\xd1');
        QVERIFY(c.mensajes.isEmpty());
    }

    void otrosCargadoresDeLineas()
    {
        CarpetaPrueba c;
        const std::string larga(120, 'z');
        // A file with no known shape: a long last line without its line end is read, cut.
        c.lineas("reqfp", {"  1 corta  ", larga}, false);
        auto &a = almacen();
        int32_t num = 0;
        CargarLineas90("REQFP", a.LineasCertificadosH, num);
        QCOMPARE(num, 2);
        QCOMPARE(a.LineasCertificadosH[1].vista(), std::string_view("  1 corta  "));
        QCOMPARE(a.LineasCertificadosH[2].size(), 90);

        CargarLineasSinRelleno("REQFP", a.LineasFamilias, num);
        QCOMPARE(a.LineasFamilias[1].vista(), std::string_view("  1 corta  "));
        QCOMPARE(a.LineasFamilias[2].size(), 60);

        CargarLineas75("REQFP", a.LineasTrabajo75, num, 75);
        QCOMPARE(a.LineasTrabajo75[1].str(), "  1 corta  " + blancos(64));
        QCOMPARE(a.LineasTrabajo75[2].size(), 75);
    }

    void finesDeLinea()
    {
        CarpetaPrueba c;
        c.bytes("otros", "uno\r\ndos\nres\r\n\r\nfinal");
        int32_t num = 0;
        CargarLineasSinRelleno("OTROS", almacen().LineasCentros[1], num);
        QCOMPARE(num, 5);
        QCOMPARE(almacen().LineasCentros[1][2].vista(), std::string_view("dos"));
        QVERIFY(almacen().LineasCentros[1][4].empty());
        QCOMPARE(almacen().LineasCentros[1][5].vista(), std::string_view("final"));
    }

    void textosSinBlancosFinales()
    {
        CarpetaPrueba c;
        auto &t = almacen().LineasTextos;
        for (int k = 1; k <= 5; ++k)
            t[k] = "viejo";
        c.lineas("textos", {"Salir   ", "", "  Volver"}, false);
        CargarTextos("textos", t);
        QCOMPARE(t[0].vista(), std::string_view("textos"));
        QCOMPARE(t[1].vista(), std::string_view("Salir"));
        QVERIFY(t[2].empty());
        QCOMPARE(t[3].vista(), std::string_view("  Volver"));
        QVERIFY(t[4].empty()); // a short file leaves the rest empty
    }

    void carpetaDeIdiomaYMayusculas()
    {
        CarpetaPrueba c;
        QDir(c.ruta(QString())).mkdir("catval");
        c.lineas("catval/TEXTOS", {"Sortir"});
        CargarTextos("catVal\\textos", almacen().LineasTextos);
        QVERIFY(c.mensajes.isEmpty());
        QCOMPARE(almacen().LineasTextos[1].vista(), std::string_view("Sortir"));
        QCOMPARE(almacen().LineasTextos[0].vista(), std::string_view("catVal\\textos"));
    }

    void faltaFicheroDeLineas_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("cargador");
        QTest::addColumn<bool>("vacio"); // present but empty
        QTest::newRow("COMUNIDA") << "COMUNIDA" << 0 << false;
        QTest::newRow("textos catalán") << "catVal\\textos" << 1 << false;
        QTest::newRow("dobles") << "dobles" << 2 << false;
        QTest::newRow("asignafp") << "asignafp" << 3 << false;
        QTest::newRow("FP cabeceras") << "FP" << 4 << false;
        QTest::newRow("certificaH") << "certificaH" << 5 << false;
        QTest::newRow("COMUNIDA vacío") << "COMUNIDA" << 0 << true;
        QTest::newRow("textos vacío") << "textos" << 1 << true;
        QTest::newRow("dobles vacío") << "dobles" << 2 << true;
        QTest::newRow("asignafp vacío") << "asignafp" << 3 << true;
    }
    void faltaFicheroDeLineas()
    {
        QFETCH(QString, nombre);
        QFETCH(int, cargador);
        QFETCH(bool, vacio);
        CarpetaPrueba c;
        if (vacio)
            c.bytes(nombre.toLower(), "");
        auto &a = almacen();
        const std::string n = nombre.toStdString();
        int32_t num = 77;
        a.LineasComunidades[0] = "antes";
        switch (cargador) {
        case 0: CargarLineas(n, a.LineasComunidades, num, 53); break;
        case 1: CargarTextos(n, a.LineasTextos); break;
        case 2: CargarDobles(n, num); break;
        case 3: CargarAsignaturasFP(n, true); break;
        case 4: CargarCabeceras(n, a.FamiliasFP, num, a.LineaFamiliaFP2, 60); break;
        case 5: CargarLineas90(n, a.LineasCertificadosH, num); break;
        }
        QCOMPARE(c.mensajes, QStringList{"Faltan ficheros (" + nombre + "). Vuelva a instalar el programa"});
        QVERIFY(c.errores.isEmpty());
        QVERIFY(a.Abortar);
        QCOMPARE(num, 77);
        QCOMPARE(a.LineasComunidades[0].vista(), std::string_view("antes"));
    }

    void faltaFicheroConErrorDeEntradaSalida_data()
    {
        QTest::addColumn<int>("cargador");
        QTest::addColumn<QByteArray>("contenido"); // null: no file
        const char *ficheros[] = {"lugar", "comuint", "comarcas", "comarcasm"};
        for (int i = 0; i < 4; ++i) {
            QTest::newRow(ficheros[i]) << i << QByteArray();
            QTest::newRow(QByteArray(ficheros[i]) + " vacío") << i << QByteArray("");
        }
        // Cut off inside the columns the loader needs.
        QTest::newRow("lugar cortado") << 0 << QByteArray(" 1Universidad de Alm");
        QTest::newRow("comuint cortado") << 1 << QByteArray("Andalucia");
        QTest::newRow("comarcas cortado") << 2 << QByteArray("4637");
        QTest::newRow("comarcasm cortado") << 3 << QByteArray("2H 1Centro\r\n2H");
    }
    void faltaFicheroConErrorDeEntradaSalida()
    {
        QFETCH(int, cargador);
        QFETCH(QByteArray, contenido);
        CarpetaPrueba c;
        const char *ficheros[] = {"lugar", "comuint", "comarcas", "comarcasm"};
        if (!contenido.isNull())
            c.bytes(ficheros[cargador], contenido.toStdString());
        int32_t num = 5;
        auto llamar = [&] {
            switch (cargador) {
            case 0: CargarLugar("LUGAR", num); break;
            case 1: CargarWebComunidades("COMUINT", num); break;
            case 2: CargarComarcas("comarcas", num, 20); break;
            case 3: CargarComarcasMadrid("comarcasm", num, 25); break;
            }
        };
        try {
            llamar();
            QFAIL("no error");
        } catch (const ErrorEntradaSalida &e) {
            QCOMPARE(e.codigo(), ErrorEntradaSalida::FicheroNoEncontrado);
        }
        QVERIFY(c.mensajes.isEmpty());
        QVERIFY(!almacen().Abortar);
        QCOMPARE(num, 5);
    }

    // Errors raised while loading say which file and line they come from,
    // by the file's bare name.
    void errorNombraElFichero_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("texto");
        std::string carreran, asignaot;
        for (int k = 1; k <= 1101; ++k)
            carreran += "linea\r\n";
        for (int k = 1; k <= 2501; ++k)
            asignaot += "x\r\n";
        const std::string lugar = " 1" + Ajustar("Uno", 35) + "www.uno.es\r\n99" + Ajustar("Dos", 35) + "www.dos.es";
        QTest::newRow("lugar comunidad 99") << "lugar" << QByteArray(lugar.c_str()) << "(LUGAR, línea 2: comunidad 99";
        QTest::newRow("lugar comunidad 0") << "lugar" << QByteArray((" 0" + Ajustar("Uno", 35) + "www").c_str())
                                           << "(LUGAR, línea 1: comunidad 0";
        QTest::newRow("comarca 50 de 41") << "comarcas" << QByteArray("4650Barcelona") << "(comarcas, línea 1: comarca 50";
        QTest::newRow("área 29 de 28") << "comarcasm" << QByteArray("2H 1a\r\n2H29b") << "(comarcasm, línea 2: área 29";
        QTest::newRow("cuarta línea de un área")
            << "comarcasm" << QByteArray("2H 5a\r\n2H 5b\r\n2H 5c\r\n2H 5d") << "(comarcasm, línea 4";
        QTest::newRow("carreran de 1101 líneas") << "carreran" << QByteArray(carreran.c_str()) << "(carreran, línea 1101)";
        QTest::newRow("asignaot de 2501 líneas") << "asignaot" << QByteArray(asignaot.c_str()) << "(asignaot, línea 2501)";
        QTest::newRow("dobles sin cabecera") << "dobles" << QByteArray("      1  2") << "(dobles, línea 1)";
        QTest::newRow("datgrados de un byte más")
            << "datgrados" << QByteArray(12001, '\0') << "(datgrados: 12001 bytes no son registros enteros de 12000)";
        QTest::newRow("datluggs de tres bloques y medio")
            << "datluggs" << QByteArray(114400 * 7 / 2, '\0') << "(datluggs: 400400 bytes";
        QByteArray azar(12000, '\0');
        QRandomGenerator g(2011);
        for (char &b : azar)
            b = char(g.bounded(256));
        QTest::newRow("datgrados al azar") << "datgrados" << azar << "(datgrados, registro 1, entrada 1: rama";
        QByteArray lugares(457600, '\0');
        lugares[114400] = 26;
        QTest::newRow("datluggs con 26 títulos en una fila")
            << "datluggs" << lugares << "(datluggs, registro 2, entrada 1: número de títulos 26 fuera de 0..25)";
        QTest::newRow("datOt vacío") << "datot" << QByteArray("") << "(datOt)";
        QTest::newRow("puntos3 vacío") << "puntos3" << QByteArray("") << "(puntos3)";
    }
    void errorNombraElFichero()
    {
        QFETCH(QString, fichero);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, texto);
        CarpetaPrueba c;
        c.bytes(fichero, contenido.toStdString());
        auto &a = almacen();
        int32_t num = 0;
        // By the full path, as a caller might pass it: the message keeps only the name.
        auto ruta = [&](const char *nombre) { return QDir(c.ruta(QString())).filePath(nombre).toStdString(); };
        const std::map<QString, std::function<void()>> cargar{
            {"lugar", [&] { CargarLugar("LUGAR", num); }},
            {"comarcas", [&] { CargarComarcas("comarcas", num, 20); }},
            {"comarcasm", [&] { CargarComarcasMadrid("comarcasm", num, 25); }},
            {"carreran", [&] { CargarLineas(ruta("carreran"), a.LineasCarreras, num, 60); }},
            {"asignaot", [&] { CargarAsignaturasOtros(ruta("asignaot")); }},
            {"dobles", [&] { CargarDobles("dobles", num); }},
            {"datgrados", [&] { CargarDatGrados("datgrados"); }},
            {"datluggs", [&] { CargarDatLugGS("datluggs"); }},
            {"datot", [&] { CargarDatOt("datOt"); }},
            {"puntos3", [&] { CargarPuntos("puntos3"); }},
        };
        QString mostrado;
        try {
            cargar.at(fichero)();
        } catch (const ErrorEjecucion &e) {
            mostrado = QString::fromUtf8(e.what());
        }
        QVERIFY2(mostrado.contains(texto), qPrintable(mostrado));
        QVERIFY2(!mostrado.contains(c.ruta(QString())), qPrintable(mostrado));
        QCOMPARE(num, 0);
        QCOMPARE(a.TablaGrados[1].Rama, 0); // a damaged record is not stored
        QCOMPARE(a.LugaresGS[2][1].Num, 0);
    }

    void pasadoElLimiteQuedaLoLeido()
    {
        CarpetaPrueba c;
        std::vector<std::string> l;
        for (int k = 1; k <= 1101; ++k)
            l.push_back("linea " + std::to_string(k));
        c.lineas("carreran", l);
        int32_t num = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorRango, CargarLineas("carreran", almacen().LineasCarreras, num, 60));
        QCOMPARE(num, 0);
        QCOMPARE(QuitaBlancos(almacen().LineasCarreras[1100].vista()), std::string("linea 1100"));
    }

    void lugar()
    {
        CarpetaPrueba c;
        const std::string web(70, 'w');
        c.lineas("lugar", {" 1" + Ajustar("Universidad de Almería", 35) + "www.ual.es   ", "13" + Ajustar("U. Larga", 35) + web});
        int32_t num = 0;
        CargarLugar("LUGAR", num);
        auto &a = almacen();
        QCOMPARE(num, 2);
        QCOMPARE(a.NombresUniversidades[0].vista(), std::string_view("LUGAR"));
        QCOMPARE(a.ComunidadUniversidad[1], 1);
        QCOMPARE(a.ComunidadUniversidad[2], 13);
        QCOMPARE(a.NombresUniversidades[1].size(), 35);
        QCOMPARE(a.WebUniversidades[1].vista(), std::string_view("www.ual.es"));
        QCOMPARE(a.WebUniversidades[2].size(), 60); // cut to 60
    }

    void webComunidades()
    {
        CarpetaPrueba c;
        c.lineas("comuint", {Ajustar("Andalucia", 14) + "www.juntadeandalucia.es/educacion   "});
        int32_t num = 0;
        CargarWebComunidades("COMUINT", num);
        QCOMPARE(num, 1);
        QCOMPARE(almacen().WebComunidades[1].vista(), std::string_view("www.juntadeandalucia.es/educacion"));
        QVERIFY(almacen().WebComunidades[0].empty());
    }

    void cabeceras()
    {
        CarpetaPrueba c;
        c.lineas("fp", {"-Actividades físicas", "Animación de actividades", "-|Artes aplicadas", "Cerámica"});
        auto &a = almacen();
        int32_t num = 0;
        CargarCabeceras("FP", a.FamiliasFP, num, a.LineaFamiliaFP2, 60);
        QCOMPARE(num, 2);
        QCOMPARE(QuitaBlancos(a.FamiliasFP[1].vista()), std::string("Actividades físicas"));
        QCOMPARE(a.FamiliasFP[1].size(), 60);
        QCOMPARE(QuitaBlancos(a.FamiliasFP[2].vista()), std::string("|Artes aplicadas"));
        QCOMPARE(a.LineaFamiliaFP2[1], 1);
        QCOMPARE(a.LineaFamiliaFP2[2], 3);
        QVERIFY(a.FamiliasFP[0].empty());
    }

    void comarcas()
    {
        CarpetaPrueba c;
        c.lineas("comarcas", {"4637Barcelonès", "47 2Alt Empordà", "45 1" + std::string(30, 'n') + "cola"});
        auto &a = almacen();
        int32_t num = 0;
        // Only three lines: the third is still a comarca (lines 1-41).
        CargarComarcas("comarcas", num, 20);
        QCOMPARE(num, 3);
        QCOMPARE(a.NombresComarcas[37], std::string("Barcelonès"));
        QCOMPARE(a.CodigosComarcas[37].vista(), std::string_view("46"));
        QCOMPARE(a.NombresComarcas[1].size(), size_t(20));

        std::vector<std::string> l;
        for (int id = 1; id <= 41; ++id)
            l.push_back("46" + NumeroDerecha(id, 2) + "Comarca " + std::to_string(id));
        l.push_back("45Ciutat Vella" + std::string(40, 'x'));
        l.push_back("4AL'Hospitalet de Llobregat");
        c.lineas("comarcas", l);
        CargarComarcas("comarcas", num, 20);
        QCOMPARE(num, 43);
        QCOMPARE(a.NombresComarcas[42], "Ciutat Vella" + std::string(18, 'x')); // 30 characters from c3
        QCOMPARE(a.CodigosComarcas[43].vista(), std::string_view("4A"));
    }

    void comarcaMal()
    {
        CarpetaPrueba c;
        std::vector<std::string> l;
        for (int id = 1; id <= 10; ++id)
            l.push_back("46" + (id == 7 ? std::string("x7") : NumeroDerecha(id, 2)) + "C");
        c.lineas("comarcas", l);
        int32_t num = 99;
        CargarComarcas("comarcas", num, 20);
        QCOMPARE(c.mensajes, QStringList{"mal 7"});
        QCOMPARE(num, 99);
        QVERIFY(almacen().NombresComarcas[8].empty()); // later lines not read
        QCOMPARE(almacen().NombresComarcas[6], std::string("C"));
    }

    void comarcaFueraDeLimites()
    {
        CarpetaPrueba c;
        c.lineas("comarcas", {"4661Demasiado"});
        int32_t num = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorRango, CargarComarcas("comarcas", num, 20));
    }

    void zonasMadrid()
    {
        CarpetaPrueba c;
        c.lineas("comarcasm", {"2H 1Centro", "28 2Alcobendas", "2H 1Arganzuela", "2H 1Retiro"});
        auto &a = almacen();
        int32_t num = 0;
        a.NombresZonasMadrid[0] = "basura";
        CargarComarcasMadrid("comarcasm", num, 25);
        QCOMPARE(num, 4);
        QVERIFY(a.NombresZonasMadrid[0].empty());
        QCOMPARE(a.LineasAreaMadrid[1][1], 1);
        QCOMPARE(a.LineasAreaMadrid[1][2], 3);
        QCOMPARE(a.LineasAreaMadrid[1][3], 4);
        QCOMPARE(a.LineasAreaMadrid[2][1], 2);
        QCOMPARE(a.LineasAreaMadrid[2][2], 0);
        QCOMPARE(a.AreaZonaMadrid[2], 2);
        QCOMPARE(a.CodigosZonasMadrid[2].vista(), std::string_view("28"));
        QCOMPARE(a.NombresZonasMadrid[2], std::string("Alcobendas"));
    }

    void zonasMadridErrores()
    {
        CarpetaPrueba c;
        c.lineas("comarcasm", {"2H 5a", "2H 5b", "2H 5c", "2H 5d"});
        int32_t num = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorRango, CargarComarcasMadrid("comarcasm", num, 25));
        QCOMPARE(num, 0);

        c.lineas("comarcasm", {"2H 1a", "2H 2b", "2H??c"});
        CargarComarcasMadrid("comarcasm", num, 25);
        QCOMPARE(c.mensajes, QStringList{"mal 2"});
        QCOMPARE(num, 0);
    }

    void dobles()
    {
        CarpetaPrueba c;
        auto &a = almacen();
        a.NumLineasCarreras = 4;
        a.TablaGrados[1].Codigo = 2;
        a.TablaGrados[2].Codigo = 70;
        a.TablaGrados[3].Codigo = 122;
        a.TablaGrados[4].Codigo = 305;
        c.lineas("dobles", {" 1Universidad de Almería", " 1Universidad de Cádiz", " 0ignorada", "13Universidad Autónoma de Madrid",
                            "     70  2 7,6", "    12230512,2", "    999  2", "99Otra"});
        int32_t num = 0;
        CargarDobles("dobles", num);
        QVERIFY(c.mensajes.isEmpty());
        QCOMPARE(num, 4);
        QCOMPARE(a.NumUniversidadesDobles, 4);
        QCOMPARE(a.NombresDobles[0].vista(), std::string_view("dobles"));
        QCOMPARE(a.ComunidadDobles[3], 13);
        QCOMPARE(QuitaBlancos(a.NombresDobles[3].vista()), std::string("Universidad Autónoma de Madrid"));
        QCOMPARE(a.DoblesUniversidad[3][0], 3);
        QCOMPARE(a.CarreraDobleA[3][1], 2); // code 70 is degree 2
        QCOMPARE(a.CarreraDobleB[3][1], 1);
        QCOMPARE(a.NotaDoble[3][1].vista(), std::string_view(" 7,6"));
        QCOMPARE(a.CarreraDobleA[3][2], 3);
        QCOMPARE(a.CarreraDobleB[3][2], 4);
        QCOMPARE(a.NotaDoble[3][2].vista(), std::string_view("12,2"));
        QCOMPARE(a.CarreraDobleA[3][3], 0); // unknown code
        QCOMPARE(a.DoblesUniversidad[1][0], 0);
        QCOMPARE(a.DoblesUniversidad[4][0], 0);
    }

    void doblesCodigoMal()
    {
        CarpetaPrueba c;
        auto &a = almacen();
        a.NumLineasCarreras = 1;
        a.TablaGrados[1].Codigo = 5;
        c.lineas("dobles", {" 2Universidad de Zaragoza", "    abc  5"});
        int32_t num = 0;
        CargarDobles("dobles", num);
        QCOMPARE(c.mensajes, QStringList{"ERROR en fichero de dobles"});
        QCOMPARE(a.CarreraDobleA[1][1], 0);
        QCOMPARE(a.CarreraDobleB[1][1], 1);
        QCOMPARE(a.DoblesUniversidad[1][0], 1);
    }

    void doblesSinCabeceraOConDemasiadas()
    {
        CarpetaPrueba c;
        int32_t num = 0;
        c.lineas("dobles", {"      1  2"});
        QVERIFY_THROWS_EXCEPTION(ErrorRango, CargarDobles("dobles", num));
        std::vector<std::string> l{" 1Universidad"};
        for (int j = 0; j < 26; ++j)
            l.push_back("      1  2");
        c.lineas("dobles", l);
        QVERIFY_THROWS_EXCEPTION(ErrorRango, CargarDobles("dobles", num));
        QCOMPARE(almacen().DoblesUniversidad[1][0], 25);
    }

    void asignaturasPorBloques()
    {
        CarpetaPrueba c;
        auto &a = almacen();
        a.AsignaturasFP[2][1] = "intacto";
        std::vector<std::string> l{"   1 Animación"};
        for (int i = 1; i <= 25; ++i)
            l.push_back("linea " + std::to_string(i) + std::string(55, '.'));
        l.push_back("   2 cabecera del bloque 2");
        // Cut inside its last block: damaged, and nothing is stored from it.
        c.lineas("asignafp", l);
        CargarAsignaturasFP("asignafp", true);
        QCOMPARE(c.mensajes, QStringList{"Fichero dañado (asignafp, 27 líneas; van de 26 en 26). "
                                         "Vuelva a instalar el programa"});
        QVERIFY(a.AsignaturasFP[1][1].empty());
        QCOMPARE(a.AsignaturasFP[2][1].vista(), std::string_view("intacto"));
        l.resize(52);
        c.lineas("asignafp", l);
        CargarAsignaturasFP("asignafp", true);
        QCOMPARE(a.AsignaturasFP[1][1].size(), 50);
        QCOMPARE(a.AsignaturasFP[1][1].vista().substr(0, 7), std::string_view("linea 1"));
        QCOMPARE(a.AsignaturasFP[1][25].vista().substr(0, 8), std::string_view("linea 25"));
        QCOMPARE(a.AsignaturasFP[2][1].str(), blancos(50));

        // A blank block line is stored as 50 blanks; grado medio goes to its own table.
        std::vector<std::string> gm{"   1 Cocina", "", "Cocinero"};
        gm.resize(26);
        c.lineas("asignagm", gm);
        CargarAsignaturasFP("asignagm", false);
        QCOMPARE(a.AsignaturasFP2[1][1].str(), blancos(50));
        QCOMPARE(QuitaBlancos(a.AsignaturasFP2[1][2].vista()), std::string("Cocinero"));

        std::vector<std::string> o;
        for (int b = 1; b <= 2; ++b) {
            o.push_back(NumeroDerecha(b, 4) + " Otro");
            for (int i = 1; i <= 50; ++i)
                o.push_back(i == 1 ? "-LUGARES" : "");
        }
        o.push_back("   3 Tercero");
        o.push_back("-SALIDAS");
        c.lineas("asignaot", o);
        CargarAsignaturasOtros("asignaot");
        QCOMPARE(QuitaBlancos(a.AsignaturasOtros[2][1].vista()), std::string("-LUGARES"));
        QCOMPARE(QuitaBlancos(a.AsignaturasOtros[3][1].vista()), std::string("-SALIDAS"));
    }

    void asignaturasDemasiadosBloques()
    {
        CarpetaPrueba c;
        std::vector<std::string> l;
        for (int b = 1; b <= 51; ++b)
            for (int i = 0; i <= 50; ++i)
                l.push_back(i == 0 ? "cabecera" : "x");
        c.lineas("asignaot", l); // 2601 lines: past the 2500-line buffer
        QVERIFY_THROWS_EXCEPTION(ErrorRango, CargarAsignaturasOtros("asignaot"));
    }
};

QTEST_GUILESS_MAIN(PruebaCargadores)
#include "test_cargadores.moc"
