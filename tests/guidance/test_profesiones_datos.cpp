// The professions questionnaire without its window: reading its files, the
// index of studies by profession, the pages, the picks, the scoring, the
// advised professions with their studies and the report.
#include "../core/fixture.h"

#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/textos.h"
#include "guidance/profesiones_datos.h"
#include "core/informe.h"

#include <QDir>
#include <QTest>

#include <numeric>

namespace {

std::string blancos(int n) { return std::string(size_t(n), ' '); }
std::string ajustar(const std::string &s, int n) { return (s + blancos(n)).substr(0, size_t(n)); }
QString Txt(std::string_view s) { return ATexto(QuitaBlancos(s)); }

// Captions "C<n>".
void PonerTextos()
{
    Almacen &a = almacen();
    for (int n = 1; n <= NumTextos; ++n)
        a.Textos[n] = "C" + std::to_string(n);
}

void Profesion(int p, const char *c1, const char *c2, const std::string &nombre)
{
    Almacen &a = almacen();
    a.CodigoProfesion1[p] = c1;
    a.CodigoProfesion2[p] = c2;
    a.NombresProfesion[p] = nombre;
    a.NumProfesiones = std::max(a.NumProfesiones, p);
}

std::vector<int> Serie(int n)
{
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

QList<QList<int>> Contenido(const Paginas &pag)
{
    QList<QList<int>> r;
    for (int p = 1; p <= pag.NumPaginas; ++p) {
        const std::vector<int> f = FrasesPagina(pag, p);
        r << QList<int>(f.begin(), f.end());
    }
    return r;
}

QStringList Lineas(const Informe &inf)
{
    QStringList l;
    for (int k = 1; k <= inf.Num(); ++k)
        l << ATexto(inf[k].vista());
    return l;
}

QList<int> Negritas()
{
    const Almacen &a = almacen();
    QList<int> l;
    for (int i = 1; i <= a.LineasNegrita[0]; ++i)
        l << a.LineasNegrita[i];
    return l;
}

QString Carpeta() { return qEnvironmentVariable("RUMBORA_CARPETA"); }

} // namespace

class PruebaProfesionesDatos : public QObject {
    Q_OBJECT
private slots:
    void frasesCortas()
    {
        CarpetaPrueba c;
        // Each sentence ends in its number, in columns 71-73.
        c.lineas("fracortas", {"NUME OFIC Llevar las cuentas de una empresa" + blancos(27) + "  1",
                               ajustar("VEND", 70) + "  2", "ARTE      " + std::string(60, 'x') + "  3"});
        DatosProfesiones d;
        CargarFrases(d, "FRACORTAS", d.NumFrasesCortas, TipoFrases::Cortas);
        QCOMPARE(d.NumFrasesCortas, 3);
        QCOMPARE(d.CodigoFraseCorta1[1].str(), std::string("NUME"));
        QCOMPARE(d.CodigoFraseCorta2[1].str(), std::string("OFIC"));
        QCOMPARE(Txt(d.TextoFraseCorta[1]), QStringLiteral("Llevar las cuentas de una empresa"));
        // Blank columns read as blanks: no second code, no text.
        QCOMPARE(d.CodigoFraseCorta2[2].str(), std::string("    "));
        QCOMPARE(Txt(d.TextoFraseCorta[2]), QString());
        QCOMPARE(d.TextoFraseCorta[3].str(), std::string(60, 'x'));
    }

    void frasesLargasYActividades()
    {
        CarpetaPrueba c;
        c.lineas("fralargas", {ajustar("llevar cuentas", 115) + "NUME OFIC", ajustar("vender", 115) + "VEND"});
        c.lineas("activida", {"NUME Trabajar con n\xfameros", "OFIC Oficina"});
        DatosProfesiones d;
        CargarFrases(d, "FRALARGAS", d.NumFrasesLargas, TipoFrases::Largas);
        QCOMPARE(d.NumFrasesLargas, 2);
        QCOMPARE(Txt(d.TextoFraseLarga[1]), QStringLiteral("llevar cuentas"));
        QCOMPARE(d.TextoFraseLarga[1].size(), 115);
        QCOMPARE(d.CodigosFraseLarga[1].str(), "NUME OFIC" + blancos(10));
        QCOMPARE(d.CodigosFraseLarga[2].str(), "VEND" + blancos(15));
        Almacen &a = almacen();
        CargarFrases(d, "ACTIVIDA", a.NumLineasActividades, TipoFrases::Actividades);
        QCOMPARE(a.NumLineasActividades, 2);
        QCOMPARE(a.CodigosActividad[2].str(), std::string("OFIC"));
        QCOMPARE(Txt(d.TextoActividad[1]), QStringLiteral("Trabajar con números"));
    }

    void profesiones_data()
    {
        QTest::addColumn<QString>("numeros");
        QTest::addColumn<int>("frase1");
        QTest::addColumn<int>("frase2");
        QTest::newRow("both") << " 12 7" << 12 << 7;
        QTest::newRow("second blank") << "  3" << 3 << 0;
        QTest::newRow("none") << "" << 0 << 0;
        // Letters there are damage: the loader refuses the file (frase1 -1).
        QTest::newRow("not numbers") << "ab 1x" << -1 << -1;
    }

    void profesiones()
    {
        QFETCH(QString, numeros);
        QFETCH(int, frase1);
        QFETCH(int, frase2);
        CarpetaPrueba c;
        c.lineas("profesio", {"NUME OFIC " + ajustar("Contable", 40) + numeros.toStdString()});
        DatosProfesiones d;
        Almacen &a = almacen();
        if (frase1 < 0) {
            QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, CargarProfesiones(d, "PROFESIO", a.NumProfesiones));
            QCOMPARE(a.NumProfesiones, 0);
            return;
        }
        CargarProfesiones(d, "PROFESIO", a.NumProfesiones);
        QCOMPARE(a.NumProfesiones, 1);
        QCOMPARE(Txt(a.NombresProfesion[1]), QStringLiteral("Contable"));
        QCOMPARE(a.CodigoProfesion2[1].str(), std::string("OFIC"));
        QCOMPARE(d.FraseProfesion1[1], frase1);
        QCOMPARE(d.FraseProfesion2[1], frase2);
    }

    void ficherosFueraDeSusLimites()
    {
        CarpetaPrueba c;
        DatosProfesiones d;
        int32_t n = 0;
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, CargarFrases(d, "FRACORTAS", n, TipoFrases::Cortas));
        std::vector<std::string> frases;
        for (int k = 1; k <= 121; ++k)
            frases.push_back(ajustar("NUME      Frase", 70) + NumeroDerecha(k, 3));
        c.lineas("fracortas", frases);
        // Refused by its shape before a line passes the table's 120.
        try {
            CargarFrases(d, "FRACORTAS", n, TipoFrases::Cortas);
            QFAIL("121 lines fit a table of 120");
        } catch (const ErrorEntradaSalida &e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(QStringLiteral("(FRACORTAS: 121 líneas")), e.what());
        }
        c.lineas("activida", std::vector<std::string>(31, "NUME Actividad"));
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, CargarFrases(d, "ACTIVIDA", n, TipoFrases::Actividades));
    }

    void indice()
    {
        CarpetaPrueba c;
        Almacen &a = almacen();
        a.NumLineasCarreras = 3;
        a.TablaGrados[1].Profesion[1] = 3;
        a.TablaGrados[2].Profesion[2] = 5;
        a.TablaGrados[2].Profesion[4] = 3;
        a.TablaGrados[3].Profesion[1] = -1;
        a.TablaGrados[4].Profesion[1] = 3; // past the count
        a.NumLineasFP = 2;
        a.TablaFPS[2].Profesion[6] = 5;
        a.NumLineasFP2 = 1;
        a.TablaFPM[1].Profesion[3] = 3;
        a.NumLineasOtros = 1;
        a.TablaOtros[1].Profesion[2] = 250;
        DatosProfesiones d;
        d.CarrerasProfesion[7][0] = 4; // cleared first
        IndexarEstudiosPorProfesion(d);
        QCOMPARE(d.CarrerasProfesion[3][0], 2);
        QCOMPARE(d.CarrerasProfesion[3][1], 1);
        QCOMPARE(d.CarrerasProfesion[3][2], 2);
        QCOMPARE(d.CarrerasProfesion[5][0], 1);
        QCOMPARE(d.CarrerasProfesion[7][0], 0);
        QCOMPARE(d.FPSProfesion[5][1], 2);
        QCOMPARE(d.FPMProfesion[3][1], 1);
        QCOMPARE(d.OtrosProfesion[250][1], 1);

        a.TablaOtros[1].Profesion[2] = 251;
        QVERIFY_THROWS_EXCEPTION(ErrorRango, IndexarEstudiosPorProfesion(d));
        a.TablaOtros[1].Profesion[2] = 0;
        a.NumLineasCarreras = 51;
        for (int k = 1; k <= 51; ++k)
            a.TablaGrados[k].Profesion[1] = 9;
        QVERIFY_THROWS_EXCEPTION(ErrorRango, IndexarEstudiosPorProfesion(d));
    }

    void codigosYCandidatas()
    {
        CarpetaPrueba c;
        DatosProfesiones d;
        d.CodigosFraseLarga[1] = "NUME OFIC";
        d.CodigosFraseLarga[2] = "     VEND      NUME";
        const std::vector<TCodigo> codigos = CodigosElegidos(d, {1, 2});
        QCOMPARE(int(codigos.size()), 3);
        QCOMPARE(codigos[2].str(), std::string("VEND"));

        // Pass 1 (code 1, sentence 1), pass 2 (code 1, sentence 2), then code 2.
        Profesion(1, "VEND", "    ", "Comercial");
        Profesion(2, "ARTE", "NUME", "Dibujante");
        Profesion(3, "NUME", "    ", "Contable");
        Profesion(4, "OFIC", "ARTE", "Administrativo");
        d.FraseProfesion1[1] = 7;
        d.FraseProfesion2[1] = 9;
        d.FraseProfesion1[2] = 4;
        d.FraseProfesion1[3] = 2;
        d.FraseProfesion2[3] = 7; // also profession 1's: listed once
        d.FraseProfesion1[4] = 0; // none
        d.FraseProfesion2[4] = 5;
        const std::vector<int> candidatas = FrasesCandidatas(d, codigos);
        QCOMPARE(QList<int>(candidatas.begin(), candidatas.end()), (QList<int>{7, 2, 9, 5, 4}));
    }

    void paginas_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<QList<int>>>("paginas");
        QTest::newRow("0") << 0 << QList<QList<int>>{};
        QTest::newRow("5") << 5 << QList<QList<int>>{{1, 3, 5}, {2, 4}};
        QTest::newRow("6") << 6 << QList<QList<int>>{{1, 3, 5}, {2, 4, 6}};
        QTest::newRow("16") << 16 << QList<QList<int>>{{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}};
        QTest::newRow("17") << 17
                            << QList<QList<int>>{{1, 5, 9, 13, 17}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}};
        QList<QList<int>> cuatroDeOnce;
        for (int p = 1; p <= 4; ++p) {
            QList<int> l;
            for (int j = 0; j < 11; ++j)
                l << p + 4 * j;
            cuatroDeOnce << l;
        }
        QTest::newRow("44") << 44 << cuatroDeOnce;
        // The pages hold 44: later candidates are left out, never written past them.
        QTest::newRow("45") << 45 << cuatroDeOnce;
        QTest::newRow("120") << 120 << cuatroDeOnce;
    }

    void paginas()
    {
        QFETCH(int, n);
        QFETCH(QList<QList<int>>, paginas);
        const Paginas pag = RepartirPaginas(Serie(n));
        QCOMPARE(pag.NumPaginas, int(paginas.size()));
        QCOMPARE(Contenido(pag), paginas);
        QVERIFY(pag.NumColumnas <= MaxPosiciones);
        for (int j = 1; j <= MaxPosiciones; ++j)
            QCOMPARE(pag.Posiciones[5][j], 0);
        QVERIFY(FrasesPagina(pag, pag.NumPaginas + 1).empty() || pag.NumPaginas == 0);
    }

    void elegidas_data()
    {
        QTest::addColumn<QList<bool>>("antes");
        QTest::addColumn<QList<bool>>("despues");
        QTest::newRow("two stay") << QList<bool>{true, false, true} << QList<bool>{true, false, true};
        QTest::newRow("third goes") << QList<bool>{true, true, true} << QList<bool>{true, true, false};
        // A third click above two picks drops the lowest of the three.
        QTest::newRow("lowest goes") << QList<bool>{false, true, false, true, true}
                                     << QList<bool>{false, true, false, true, false};
        QTest::newRow("none") << QList<bool>{false, false} << QList<bool>{false, false};
    }

    void elegidas()
    {
        QFETCH(QList<bool>, antes);
        QFETCH(QList<bool>, despues);
        std::vector<bool> s(antes.begin(), antes.end());
        LimitarElegidas(s);
        QCOMPARE(QList<bool>(s.begin(), s.end()), despues);
    }

    void frasesFinales()
    {
        const Paginas pag = RepartirPaginas({11, 12, 13, 14, 15});
        // Pages {11, 13, 15} and {12, 14}: page by page, each in list order.
        const std::vector<int> f = FrasesFinales(pag, {{1, 3}, {2}, {1}});
        QCOMPARE(QList<int>(f.begin(), f.end()), (QList<int>{11, 15, 14}));
        QVERIFY(FrasesFinales(pag, {{}, {}}).empty());
    }

    void puntuacion_data()
    {
        QTest::addColumn<QList<int>>("finales");
        QTest::addColumn<QList<bool>>("elegida");
        QTest::addColumn<QList<int>>("actividades");
        QTest::addColumn<QList<double>>("puntos");
        // Sentences: 1 NUME+OFIC, 2 VEND alone, 3 OFIC+NUME.
        QTest::newRow("tie keeps file order") << QList<int>{1, 3} << QList<bool>{false, false} << QList<int>{1, 2}
                                              << QList<double>{1.5, 1.5};
        QTest::newRow("chosen row") << QList<int>{1, 3} << QList<bool>{false, true} << QList<int>{2, 1}
                                    << QList<double>{3.0, 2.25};
        // A blank second code scores nothing, not even an activity coded with blanks.
        QTest::newRow("blank second code") << QList<int>{2} << QList<bool>{true} << QList<int>{3}
                                           << QList<double>{2.5};
        QTest::newRow("no picks") << QList<int>{} << QList<bool>{} << QList<int>{} << QList<double>{};
    }

    void puntuacion()
    {
        QFETCH(QList<int>, finales);
        QFETCH(QList<bool>, elegida);
        QFETCH(QList<int>, actividades);
        QFETCH(QList<double>, puntos);
        CarpetaPrueba c;
        Almacen &a = almacen();
        a.CodigosActividad[1] = "NUME";
        a.CodigosActividad[2] = "OFIC";
        a.CodigosActividad[3] = "VEND";
        a.CodigosActividad[4] = "    ";
        a.NumLineasActividades = 4;
        DatosProfesiones d;
        const char *codigos[][2] = {{"NUME", "OFIC"}, {"VEND", "    "}, {"OFIC", "NUME"}};
        for (int k = 1; k <= 3; ++k) {
            d.CodigoFraseCorta1[k] = codigos[k - 1][0];
            d.CodigoFraseCorta2[k] = codigos[k - 1][1];
        }
        const auto r = PuntuarActividades(d, std::vector<int>(finales.begin(), finales.end()),
                                          std::vector<bool>(elegida.begin(), elegida.end()));
        QList<int> act;
        QList<double> pts;
        for (const ActividadPuntuada &x : r) {
            act << x.actividad;
            pts << x.puntos;
        }
        QCOMPARE(act, actividades);
        QCOMPARE(pts, puntos);
    }

    void profesionesAconsejadas()
    {
        CarpetaPrueba c;
        DatosProfesiones d;
        Profesion(1, "NUME", "    ", "Contable");
        Profesion(2, "NUME", "    ", "Auditor/a");
        Profesion(3, "OFIC", "    ", "Contable"); // same name: listed once
        Profesion(4, "OFIC", "    ", "Economista");
        d.FraseProfesion1[1] = 1;
        d.FraseProfesion2[2] = 1;
        d.FraseProfesion1[3] = 1;
        d.FraseProfesion1[4] = 2;
        const std::vector<int> p = ProfesionesAconsejadas(d, 1);
        QCOMPARE(QList<int>(p.begin(), p.end()), (QList<int>{1, 2}));
        QVERIFY(ProfesionesAconsejadas(d, 3).empty());
    }

    void bloqueEstudios()
    {
        CarpetaPrueba c;
        PonerTextos();
        Almacen &a = almacen();
        a.LineasCarreras[1] = "Econom\xed" "a";
        a.LineasCarreras[2] = "Derecho";
        a.LineasFP[3] = "Administraci\xf3n y Finanzas";
        a.LineasFP2[4] = "Gesti\xf3n Administrativa";
        a.LineasOtros[1] = "Oposiciones";
        DatosProfesiones d;
        d.CarrerasProfesion[1][0] = 2;
        d.CarrerasProfesion[1][1] = 2;
        d.CarrerasProfesion[1][2] = 1;
        d.CarrerasProfesion[2][0] = 1;
        d.CarrerasProfesion[2][1] = 1;
        d.FPSProfesion[2][0] = 1;
        d.FPSProfesion[2][1] = 3;
        d.FPMProfesion[2][0] = 1;
        d.FPMProfesion[2][1] = 4;
        d.OtrosProfesion[2][0] = 1;
        d.OtrosProfesion[2][1] = 1;

        auto texto = [](const std::vector<LineaEstudios> &b) {
            QStringList l;
            for (const LineaEstudios &x : b)
                l << (x.cabecera ? QStringLiteral("#") : QString()) + ATexto(x.texto);
            return l;
        };
        // Degrees only: one heading.
        QCOMPARE(texto(BloqueEstudios(d, 1)), (QStringList{"#      C627:", "Derecho", "Economía"}));
        QCOMPARE(texto(BloqueEstudios(d, 2)),
                 (QStringList{"#      C627:", "Economía", "#      C47:", "Administración y Finanzas", "#      C113:",
                              "Gestión Administrativa", "#      C628:", "Oposiciones"}));
        QVERIFY(BloqueEstudios(d, 3).empty());
    }

    void informe()
    {
        CarpetaPrueba c;
        PonerTextos();
        Almacen &a = almacen();
        Profesion(1, "NUME", "OFIC", "Contable");
        Profesion(2, "OFIC", "    ", "Administrativo/a");
        Profesion(3, "VEND", "NUME", "Comercial");
        a.CodigosActividad[1] = "NUME";
        a.CodigosActividad[2] = "OFIC";
        a.LineasCarreras[1] = "Econom\xed" "a";
        DatosProfesiones d;
        d.TextoActividad[1] = "Trabajar con n\xfameros";
        d.TextoActividad[2] = "Oficina";
        d.CarrerasProfesion[1][0] = 1;
        d.CarrerasProfesion[1][1] = 1;
        a.LineasNegrita[40] = 7; // left over from another report
        Informe inf(a.LineasImpresion, a.NumLineasInforme);
        InformeProfesiones(inf, d, {1, 2}, {{1, 2.5}, {2, 1.5}}, "Ana");
        QCOMPARE(ATexto(a.LineasImpresion[0].vista()), QStringLiteral("Ana"));
        QCOMPARE(Lineas(inf), (QStringList{"C648", "", "C124", "C644", "• Contable", "          C627:", "    Economía",
                                           "• Administrativo/a", "", "C642", "         C625",
                                           "1º Trabajar con números", "2º Oficina", "", "     C624 1º:",
                                           "  • Contable", "  • Comercial"}));
        QCOMPARE(a.NumLineasInforme, 17);
        QCOMPARE(Negritas(), (QList<int>{1, 4, 5, 8, 10}));
        QCOMPARE(a.LineasNegrita[40], 0);
    }

    void informeSinActividades()
    {
        CarpetaPrueba c;
        PonerTextos();
        Almacen &a = almacen();
        // Activity 0 does not exist: nothing may read it.
        Profesion(1, "    ", "    ", "Sin actividad");
        DatosProfesiones d;
        Informe inf(a.LineasImpresion, a.NumLineasInforme);
        InformeProfesiones(inf, d, {}, {}, "Ana");
        QCOMPARE(Lineas(inf), (QStringList{"C648", "", "C124", "C644", "", "C642", "         C625", ""}));
    }

    // A run worked out by hand on the shipped data. Long sentences 1
    // ("llevar cuentas...") and 10 ("vender productos..."): codes NUME, OFIC
    // and VEND. Professions 1-18 give sentences 1-11 and 47 in the first
    // pass, 43, 103, 64, 81, 100 and 104 by their second code, 46, 52 and
    // 102 by their second code and second sentence: 21 candidates, four
    // pages, page r holding candidates r, r+4, r+8...
    void recorridoCompleto()
    {
        if (Carpeta().isEmpty())
            QSKIP("RUMBORA_CARPETA is not set");
        const QString anterior = QDir::currentPath();
        QDir::setCurrent(Carpeta());
        ReiniciarAlmacen();
        Almacen &a = almacen();
        a.AnchoLinea = a.AnchoLineaFP = 60;
        CargarTextos("textos", a.LineasTextos);
        AsignarTextos();
        DatosProfesiones d;
        CargarFrases(d, "FRACORTAS", d.NumFrasesCortas, TipoFrases::Cortas);
        CargarFrases(d, "FRALARGAS", d.NumFrasesLargas, TipoFrases::Largas);
        CargarFrases(d, "ACTIVIDA", a.NumLineasActividades, TipoFrases::Actividades);
        CargarProfesiones(d, "profesio", a.NumProfesiones);
        CargarLineas("carreran", a.LineasCarreras, a.NumLineasCarreras, 60);
        CargarLineas("FP", a.LineasFP, a.NumLineasFP, 60);
        CargarLineas("FP2", a.LineasFP2, a.NumLineasFP2, 60);
        CargarLineas("OTROS", a.LineasOtros, a.NumLineasOtros, 60);
        CargarDatGrados("datgrados");
        CargarDatFPS("datFPS");
        CargarDatFPM("datFPM");
        CargarDatOt("datOt");
        QDir::setCurrent(anterior);
        IndexarEstudiosPorProfesion(d);

        const std::vector<TCodigo> codigos = CodigosElegidos(d, {1, 10});
        QCOMPARE(int(codigos.size()), 3);
        const std::vector<int> candidatas = FrasesCandidatas(d, codigos);
        QCOMPARE(QList<int>(candidatas.begin(), candidatas.end()),
                 (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 47, 10, 11, 43, 103, 64, 81, 100, 104, 46, 52, 102}));
        const Paginas pag = RepartirPaginas(candidatas);
        QCOMPARE(Contenido(pag), (QList<QList<int>>{{1, 5, 9, 43, 100, 102}, {2, 6, 47, 103, 104},
                                                     {3, 7, 10, 64, 46}, {4, 8, 11, 81, 52}}));
        // Picks: page 1 rows 1 and 2, page 2 row 1; finally the first.
        const std::vector<int> finales = FrasesFinales(pag, {{1, 2}, {1}, {}, {}});
        QStringList textos;
        for (int f : finales)
            textos << Txt(d.TextoFraseCorta[f]);
        QCOMPARE(textos, (QStringList{"Llevar las cuentas de una empresa", "Organizar documentos, citas y agendas",
                                      "Estudiar cómo va la economía de un país"}));
        // NUME: 2.5 (chosen, first code) + 1.0; OFIC: 1.25 (chosen, second
        // code) + 1.0; nothing else.
        const auto act = PuntuarActividades(d, finales, {true, false, false});
        QCOMPARE(int(act.size()), 2);
        QCOMPARE(act[0].actividad, 1);
        QCOMPARE(act[0].puntos, 3.5);
        QCOMPARE(act[1].actividad, 2);
        QCOMPARE(act[1].puntos, 2.25);
        // Sentence 1 is named by professions 1, 3 and 6.
        const std::vector<int> prof = ProfesionesAconsejadas(d, finales[0]);
        QCOMPARE(QList<int>(prof.begin(), prof.end()), (QList<int>{1, 3, 6}));

        Informe inf(a.LineasImpresion, a.NumLineasInforme);
        InformeProfesiones(inf, d, prof, act, "Ana");
        const QString carreras = QStringLiteral("          Carreras universitarias:");
        QCOMPARE(Lineas(inf),
                 (QStringList{"Resultados del Cuestionario", "", "Según tus respuestas,", "Profesión aconsejada(s)",
                              "• Contable", carreras, "    Administración y Dirección de Empresas",
                              "    Finanzas y Contabilidad", "    Ciencias Empresariales", "    Contabilidad y Finanzas",
                              "          F.P. Grado Superior:", "    Administración y Finanzas",
                              "• Auditor/a", carreras, "    Administración y Dirección de Empresas",
                              "    Finanzas y Contabilidad", "    Contabilidad y Finanzas",
                              "• Asesor/a fiscal", carreras, "    Economía",
                              "", "Actividades que te gustan", "         Me gusta...",
                              "1º Trabajar con números, cuentas y cálculos", "2º Trabajar en una oficina con documentos",
                              "", "     Profesiones del grupo 1º:", "  • Contable", "  • Economista", "  • Auditor/a",
                              "  • Actuario/a de seguros", "  • Estadístico/a", "  • Asesor/a fiscal",
                              "  • Empleado/a de banca", "  • Matemático/a"}));
        QCOMPARE(Negritas(), (QList<int>{1, 4, 5, 13, 18, 22}));
    }
};

QTEST_GUILESS_MAIN(PruebaProfesionesDatos)
#include "test_profesiones_datos.moc"
