#include "datos_info.h"

#include "core/cargadores.h"
#include "core/textos.h"
#include "info/carga_info.h"
#include "info/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

namespace {

void Lineas(int bloque, const QStringList &l)
{
    Almacen &a = almacen();
    a.NumLineasCentros[bloque] = int32_t(l.size());
    for (int i = 0; i < l.size(); ++i)
        a.LineasCentros[bloque][i + 1] = l[i].toStdString();
}

QString Col(const std::string &s) { return QString::fromStdString(s); }

// A centre line with `zona` in column 1 and `codigo` in column 45.
QString Centro(char zona, char codigo) { return QString(QChar(zona)) + QString(43, ' ') + QChar(codigo) + "fin"; }

TTablaGrados Grados()
{
    TTablaGrados g;
    g[1].Rama = 2;
    g[1].Codigo = 7;
    g[2].Rama = 5;
    g[2].Codigo = 8;
    return g;
}

} // namespace

class PruebaCargaInfo : public QObject {
    Q_OBJECT
private slots:
    void lineas70()
    {
        CarpetaInfo c;
        c.lineas("materiasp", {"Biolog\xed" "a", std::string(80, 'x')});
        Almacen &a = almacen();
        CargarLineas70("materiasp", a.LineasMateriasP, a.NumLineasMateriasP);
        QCOMPARE(a.NumLineasMateriasP, 2);
        QCOMPARE(ATexto(a.LineasMateriasP[1].vista()), QString::fromUtf8("Biología"));
        QCOMPARE(a.LineasMateriasP[2].size(), 70);
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, CargarLineas70("nada", a.LineasMateriasP, a.NumLineasMateriasP));
    }

    void profesiones()
    {
        CarpetaInfo c;
        c.lineas("profesio", {"NUME OFIC Contable", "ARTE"});
        int32_t n = 0;
        CargarProfesionesSinFrases("PROFESIO", n);
        Almacen &a = almacen();
        QCOMPARE(n, 2);
        QCOMPARE(a.CodigoProfesion1[1].vista(), std::string_view("NUME"));
        QCOMPARE(a.CodigoProfesion2[1].vista(), std::string_view("OFIC"));
        QCOMPARE(QuitaBlancos(a.NombresProfesion[1].vista()), std::string("Contable"));
        QCOMPARE(a.CodigoProfesion2[2].vista(), std::string_view("    "));
        QCOMPARE(a.NombresProfesion[2].str(), blancos(16));
    }

    void recodificarLU4_data()
    {
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("primeras");
        QTest::addColumn<QStringList>("codigos");
        // L'Hospitalet's A lines keep their A (the zone lists find them by
        // it) and take Barcelona's 5 code, also when they come first.
        QTest::newRow("A con código 5") << QStringList{Centro('V', 'q'), Centro('A', 'k'), Centro('5', 'm')}
                                        << QStringList{"V", "A", "5"} << QStringList{"", "5k", "5m"};
        QTest::newRow("sin A") << QStringList{Centro('V', 'q'), Centro('5', 'k'), Centro('B', 'm')}
                               << QStringList{"V", "5", "B"} << QStringList{"", "5k", "Bm"};
        QTest::newRow("sin Cataluña") << QStringList{Centro('V', 'q')} << QStringList{"V"} << QStringList{""};
    }
    void recodificarLU4()
    {
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, primeras);
        QFETCH(QStringList, codigos);
        CarpetaInfo c;
        Lineas(4, lineas);
        almacen().ComarcaDeLinea[1] = "zz";
        RecodificarLU4();
        Almacen &a = almacen();
        for (int i = 1; i <= lineas.size(); ++i) {
            QCOMPARE(QString(QChar(a.LineasCentros[4][i][1])), primeras[i - 1]);
            QCOMPARE(Col(a.ComarcaDeLinea[i].str()), codigos[i - 1]);
            if (!codigos[i - 1].isEmpty())
                QCOMPARE(a.LineasCentros[4][i][45], ' ');
        }
    }

    void recodificarLU2_data()
    {
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QStringList>("primeras");
        QTest::addColumn<QStringList>("codigos");
        // The city's H lines keep their H (the zone lists find them by it)
        // and take the areas' 8 code; an H after the first D gets no zone.
        QTest::newRow("madrid entre 8 y D")
            << QStringList{Centro('A', 'x'), Centro('H', 'y'), Centro('8', 'z'), Centro('D', 'w'), Centro('H', 'v')}
            << QStringList{"A", "H", "8", "D", "H"} << QStringList{"", "8y", "8z", "", ""};
        QTest::newRow("la ciudad primero") << QStringList{Centro('H', 'y'), Centro('8', 'z'), Centro('D', 'w')}
                                           << QStringList{"H", "8", "D"} << QStringList{"8y", "8z", ""};
        QTest::newRow("sin D") << QStringList{Centro('8', 'y'), Centro('9', 'z')} << QStringList{"8", "9"}
                               << QStringList{"8y", "9z"};
    }
    void recodificarLU2()
    {
        QFETCH(QStringList, lineas);
        QFETCH(QStringList, primeras);
        QFETCH(QStringList, codigos);
        CarpetaInfo c;
        Lineas(2, lineas);
        RecodificarLU2();
        Almacen &a = almacen();
        for (int i = 1; i <= lineas.size(); ++i) {
            QCOMPARE(QString(QChar(a.LineasCentros[2][i][1])), primeras[i - 1]);
            QCOMPARE(Col(a.ZonaMadridDeLinea[i].str()), codigos[i - 1]);
            QCOMPARE(a.LineasCentros[2][i][45], codigos[i - 1].isEmpty() ? lineas[i - 1].at(44).toLatin1() : ' ');
        }
    }

    void cargaCompleta()
    {
        CarpetaInfo c;
        c.EscribirTodo(Grados(), {}, {}, {"Derecho", "Medicina"});
        TForm1 f;
        QVERIFY(EjecutarProtegido([&] { f.FormCreate(); }));
        QCOMPARE(c.mensajes, QStringList());
        QCOMPARE(c.errores, QStringList());
        Almacen &a = almacen();
        EstadoInfo &e = estadoInfo();
        QVERIFY(!a.Abortar);
        QCOMPARE(a.NumLineasMateriasP, 23);
        QCOMPARE(a.NumLineasCarreras, 2);
        QCOMPARE(e.RamaCarrera[1], 2);
        QCOMPARE(e.RamaCarrera[2], 5);
        QCOMPARE(e.NumItinerarios, 12);
        QCOMPARE(almacen().NumFamiliasComunes, 1);
        QCOMPARE(a.NumLineasFamilias, 26);
        QCOMPARE(a.NumGruposFamilia, 9);
        QCOMPARE(a.FamiliasGrupo[0][1], 2);
        QCOMPARE(a.CodigosActividad[2].vista(), std::string_view("OFIC"));
        QCOMPARE(a.LineasActividades[2].vista(), std::string_view("Oficina"));
        QCOMPARE(a.NumProfesiones, 1);
        QCOMPARE(a.NumUniversidades, 3);
        QCOMPARE(f.listBarcelona->count(), 1);
        QCOMPARE(Col(a.ComarcaDeLinea[3].str()), QStringLiteral("5m"));
        QCOMPARE(Col(a.ZonaMadridDeLinea[3].str()), QStringLiteral("8y"));
        QCOMPARE(a.NumLineasComarcasM, 1);
        QCOMPARE(a.NombresRama[3].vista(), std::string_view("C517"));
        QCOMPARE(e.LineasItinerarios[0].vista(), std::string_view("C281"));
        // The files loaded afterwards put their names back in element 0.
        QCOMPARE(a.LineasComunidades[0].vista(), std::string_view("COMUNIDA"));
    }

    void ficheroQueFalta_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<bool>("mensaje");   // missing-file message and abort
        QTest::addColumn<bool>("carreras");  // carreran was loaded
        QTest::addColumn<bool>("lugares");   // LUGAR was loaded
        QTest::addColumn<bool>("ramas");     // the record files up to datgrados were loaded
        QTest::addColumn<bool>("madrid");    // LU2 was recoded
        QTest::addColumn<QByteArray>("contenido"); // null: the file is removed
        QTest::addColumn<QString>("error");        // what the error box says, in part
        const QByteArray falta;
        QTest::newRow("materiasp") << "materiasp" << false << false << false << false << false << falta << "(materiasp)";
        QTest::newRow("otros") << "otros" << true << true << false << false << false << falta << "";
        QTest::newRow("asignaot") << "asignaot" << true << true << false << false << false << falta << "";
        QTest::newRow("profesio") << "profesio" << false << true << false << false << false << falta << "(PROFESIO)";
        QTest::newRow("lugar") << "lugar" << false << true << false << false << false << falta << "(LUGAR)";
        QTest::newRow("datcarn") << "datcarn" << false << true << true << false << false << falta << "(datcarn)";
        QTest::newRow("dobles") << "dobles" << true << true << true << true << true << falta << "";
        QTest::newRow("comarcasm") << "comarcasm" << false << true << true << true << false << falta << "(comarcasm)";
        // Damaged files stop the load where a missing one would.
        QTest::newRow("materiasp vacío") << "materiasp" << false << false << false << false << false << QByteArray("")
                                         << "(materiasp)";
        QTest::newRow("otros vacío") << "otros" << true << true << false << false << false << QByteArray("") << "";
        QTest::newRow("lugar vacío") << "lugar" << false << true << false << false << false << QByteArray("") << "(LUGAR)";
        QTest::newRow("lugar con la comunidad 99")
            << "lugar" << false << true << false << false << false
            << QByteArray(CarpetaInfo::Lugar(99, "Fuera").c_str()) << "(LUGAR, línea 1: comunidad 99";
        std::string actividades;
        for (int k = 1; k <= 31; ++k)
            actividades += "NUME Actividad\r\n";
        // Past the table's 30 by its shape: the damaged-file message.
        QTest::newRow("activida de 31 líneas") << "activida" << true << true << false << false << false
                                               << QByteArray(actividades.c_str()) << "";
        QTest::newRow("datgrados de un byte más") << "datgrados" << false << true << true << false << false
                                                  << QByteArray(12001, '\0') << "(datgrados: 12001 bytes";
    }
    void ficheroQueFalta()
    {
        QFETCH(QString, fichero);
        QFETCH(bool, mensaje);
        QFETCH(bool, carreras);
        QFETCH(bool, lugares);
        QFETCH(bool, ramas);
        QFETCH(bool, madrid);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, error);
        CarpetaInfo c;
        c.EscribirTodo(Grados(), {}, {}, {"Derecho", "Medicina"});
        QVERIFY(QFile::remove(c.ruta(fichero)));
        if (!contenido.isNull())
            c.bytes(fichero, contenido.toStdString());
        TForm1 f;
        const bool entero = EjecutarProtegido([&] { f.FormCreate(); });
        Almacen &a = almacen();
        QCOMPARE(a.Abortar, mensaje);
        QCOMPARE(c.mensajes.size(), mensaje ? 1 : 0);
        if (!mensaje && fichero != "dobles")
            QVERIFY(!entero);
        QCOMPARE(a.NumLineasCarreras > 0, carreras);
        QCOMPARE(a.NumUniversidades > 0, lugares);
        QCOMPARE(estadoInfo().RamaCarrera[1] == 2, ramas);
        QCOMPARE(!a.ZonaMadridDeLinea[3].empty(), madrid);
        if (!error.isEmpty())
            QVERIFY2(c.errores.size() == 1 && c.errores[0].contains(error), qPrintable(c.errores.join('\n')));
    }

    void conjuntoDeDatos()
    {
        const QString carpeta = qEnvironmentVariable("RUMBORA_CARPETA");
        const QStringList ficheros{"textos", "materiasp", "carreran", "otros", "cualidad", "interes", "itinerar",
                                   "fp", "reqfp", "asignafp", "asignaot", "activida", "familias", "profesio",
                                   "comunida", "lugar", "comuint", "lu1", "lu2", "lu3", "lu4", "datgrub",
                                   "datcarn", "datgrados", "datfps", "datluggs", "datot", "dobles", "comarcas",
                                   "comarcasm", "carreranb"};
        QStringList faltan;
        for (const QString &f : ficheros)
            if (!QFileInfo::exists(carpeta + "/" + f))
                faltan << f;
        if (!faltan.isEmpty())
            QSKIP(qPrintable("the data set is not complete yet: " + faltan.join(' ')));
        CarpetaInfo c;
        QDir::setCurrent(carpeta);
        CargarTextos("textos", almacen().LineasTextos);
        AsignarTextos();
        TForm1 f;
        QVERIFY(EjecutarProtegido([&] { f.FormCreate(); }));
        QCOMPARE(c.mensajes, QStringList());
        QCOMPARE(c.errores, QStringList());
        QVERIFY(almacen().NumLineasCarreras > 0);
        for (int d = 1; d <= almacen().NumLineasCarreras; ++d) {
            const int r = estadoInfo().RamaCarrera[d];
            QVERIFY2(r >= 1 && r <= 5, qPrintable(QString::number(d)));
        }
    }
};

QTEST_MAIN(PruebaCargaInfo)
#include "test_carga_info.moc"
