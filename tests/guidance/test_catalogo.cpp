// The catalogue's logic: a family's five lists (families "5" and "C"
// among them), the details of each kind of study and both printouts.

#include "datos_guia.h"
#include "guidance/catalogo_datos.h"
#include "guidance/certificados_datos.h"
#include "guidance/pcpi_datos.h"

#include <QTest>

namespace {

// Family 1 (code "1") has a degree, an FP title of each grade, a PCPI
// programme and no certificate; family 12 (code "C") has no degree;
// family 5 (code "5") has none of its own FP titles. The last FP and FP2
// titles are the arts-school ones.
void Catalogo()
{
    Almacen &a = almacen();
    guia::Lineas(a.LineasFamilias, a.NumLineasFamilias,
                 {"1Deporte", "2Oficinas", "3Campo", "4Artes", "5Artesan\xed" "as", "6Comercio", "7Obra", "8Luz", "9Agua",
                  "AMetal", "BCocina", "CImagen personal"});
    a.NumLineasFamilias = 26;
    guia::Lineas(a.LineasCarreras, a.NumLineasCarreras, {"Ciencias del Deporte", "Derecho"});
    a.TablaGrados[1].Familia = 1;
    a.TablaGrados[1].Rama = 3;
    a.TablaGrados[2].Familia = 2;
    guia::Lineas(a.LineasFP, a.NumLineasFP, {"Animaci\xf3n deportiva", "Est\xe9tica", "Artes aplicadas"});
    a.TablaFPS[1].Familia = 1;
    a.TablaFPS[1].Requisito[1] = 1;
    a.TablaFPS[1].Requisito[2] = 6;
    a.TablaFPS[2].Familia = 12;
    a.TablaFPS[3].Requisito[1] = 2;
    guia::Lineas(a.LineasRequisitosFP, a.NumLineasRequisitosFP,
                 {"Bachillerato", "Prueba de artes", "", "", "", "Prueba de acceso"});
    for (int k = 1; k <= 5; ++k)
        a.AsignaturasFP[1][k] = k <= 2 ? "Monitor " + std::to_string(k) : std::string();
    guia::Lineas(a.LineasFP2, a.NumLineasFP2, {"Conducci\xf3n en el medio natural", "Artes medias"});
    a.TablaFPM[1].Familia = 1;
    a.AsignaturasFP2[1][1] = "Gu\xed" "a";
    guia::Pcpi();
    DatosPcpi d;
    QuitarGruposPcpi(d);
    guia::Certificados();
    DatosCertificados c;
    QuitarGruposCertificados(c);
}

QStringList Textos(const std::vector<std::string> &v)
{
    QStringList r;
    for (const std::string &s : v)
        r << ATexto(QuitaBlancos(s));
    return r;
}

QStringList Detalle(const std::vector<LineaDetalle> &v)
{
    QStringList r;
    for (const LineaDetalle &d : v)
        r << (d.encabezado ? QStringLiteral("# ") : QString()) + ATexto(QuitaBlancos(d.texto));
    return r;
}

const std::array<std::string, 5> kRotulos = {"Carreras", "Superior", "Medio", "PCPI", "Certificados"};

} // namespace

class PruebaCatalogo : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ReiniciarAlmacen();
        guia::Textos();
        Catalogo();
    }

    void codigos_data()
    {
        QTest::addColumn<QChar>("codigo");
        QTest::addColumn<int>("familia");
        QTest::newRow("digit") << QChar('5') << 5;
        QTest::newRow("A") << QChar('A') << 10;
        QTest::newRow("Q") << QChar('Q') << 26;
        QTest::newRow("unknown letter") << QChar('R') << 0;
        QTest::newRow("zero") << QChar('0') << 0;
    }
    void codigos()
    {
        QFETCH(QChar, codigo);
        QFETCH(int, familia);
        QCOMPARE(NumeroFamilia(codigo.toLatin1()), familia);
    }

    void listas_data()
    {
        QTest::addColumn<QChar>("codigo");
        QTest::addColumn<QStringList>("listas");
        QTest::addColumn<QList<int>>("numeros");
        QTest::newRow("1: one of each but certificates")
            << QChar('1')
            << QStringList{"Ciencias del Deporte", QString::fromUtf8("Animación deportiva"),
                           QString::fromUtf8("Conducción en el medio natural"), "Monitor|Socorrista", ""}
            << QList<int>{1, 1, 1, 2, 0};
        QTest::newRow("C: no degree") << QChar('C') << QStringList{"", QString::fromUtf8("Estética"), "", "", ""}
                                      << QList<int>{0, 2, 0, 0, 0};
        QTest::newRow("5: only the arts-school entries, at the last titles")
            << QChar('5') << QStringList{"", "C176", "C177", "", ""} << QList<int>{0, 3, 2, 0, 0};
        QTest::newRow("2: a certificate family") << QChar('2')
                                                 << QStringList{"Derecho", "", "", "Oficinista",
                                                                QString::fromUtf8("Recepción|Contabilidad")}
                                                 << QList<int>{2, 0, 0, 6, 2};
    }
    // Each list's entries joined by "|", and the number the first entry stands for.
    void listas()
    {
        QFETCH(QChar, codigo);
        QFETCH(QStringList, listas);
        QFETCH(QList<int>, numeros);
        const ListasCatalogo l = ListasDeFamilia(codigo.toLatin1());
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(Textos(l.textos[size_t(i)]).join(QLatin1Char('|')), listas[i]);
            QCOMPARE(l.numeros[size_t(i)].empty() ? 0 : l.numeros[size_t(i)].front(), numeros[i]);
        }
    }

    void detalle_data()
    {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QChar>("codigo");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("degree") << int(Carreras) << 1 << QChar('1')
                                << QStringList{"# C277", "", "C674", "", "C385", "C517"};
        QTest::newRow("FP title: requirements with roles, then jobs")
            << int(Superior) << 1 << QChar('1')
            << QStringList{"# C277", "Bachillerato", "Prueba de acceso", "", "# C271", "Monitor 1", "Monitor 2", "", "", ""};
        QTest::newRow("arts school: requirements only") << int(Superior) << 3 << QChar('5')
                                                        << QStringList{"# C277", "Prueba de artes"};
        QTest::newRow("FP2 title") << int(Medio) << 1 << QChar('1')
                                   << QStringList{"# C271", QString::fromUtf8("Guía"), "", "", "", "", "# C277", "  Acceso", "Con la ESO"};
        QTest::newRow("FP2 arts school: access only") << int(Medio) << 2 << QChar('5')
                                                      << QStringList{"# C277", "  Acceso", "Con la ESO"};
        QTest::newRow("PCPI: a blank module left out")
            << int(Pcpi) << 3 << QChar('1')
            << QStringList{"# C67", "mod3.1", "mod3.2", "mod3.4", "mod3.5", "", "  Contenidos", QString::fromUtf8("Módulos generales"), "",
                           "# C29", "  Requisitos", QString::fromUtf8("Tener 16 años")};
        QTest::newRow("PCPI without a block: no module")
            << int(Pcpi) << 6 << QChar('2')
            << QStringList{"# C67", "", "  Contenidos", QString::fromUtf8("Módulos generales"), "", "# C29", "  Requisitos",
                           QString::fromUtf8("Tener 16 años")};
        QTest::newRow("certificate 12 ") << int(Certificados) << 3 << QChar('2')
                                         << QStringList{"# C29", "Sin requisitos", "Graduado en ESO", "# C582", "500", "",
                                                        "Llevar cuentas"};
    }
    void detalle()
    {
        QFETCH(int, lista);
        QFETCH(int, numero);
        QFETCH(QChar, codigo);
        QFETCH(QStringList, lineas);
        QCOMPARE(Detalle(DetalleCatalogo(ListaCatalogo(lista), numero, codigo.toLatin1())), lineas);
    }

    void informe_data()
    {
        QTest::addColumn<QChar>("codigo");
        QTest::addColumn<bool>("detallado");
        QTest::addColumn<QString>("subtitulo");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QList<int>>("negritas");
        QTest::newRow("short, C") << QChar('C') << false << "C103: Imagen personal"
                                  << QStringList{"", "Superior", QString::fromUtf8(" -Estética")} << QList<int>{2};
        QTest::newRow("short, none chosen") << QChar('\0') << false << "C103: " << QStringList{} << QList<int>{};
        QTest::newRow("detailed, 1")
            << QChar('1') << true << "C103: Deporte"
            << QStringList{"", "CARRERAS", "", " -Ciencias del Deporte",
                           "", "SUPERIOR", "", QString::fromUtf8(" -Animación deportiva"), "    C277", "    Bachillerato",
                           "    C271", "    Monitor 1", "    Monitor 2",
                           "", "MEDIO", "", QString::fromUtf8(" -Conducción en el medio natural"), "    C271",
                           QString::fromUtf8("    Guía"), "", "  C277 Medio", "        Acceso", "      Con la ESO",
                           "", "PCPI", "", " -Monitor", "    C67", "    mod2.1", "    mod2.2", "    mod2.3", "    mod2.4",
                           "    mod2.5", "", " -Socorrista", "    C67", "    mod3.1", "    mod3.2", "    mod3.4", "    mod3.5",
                           "", "  Contenidos", QString::fromUtf8("Módulos generales"), "", "  C277 PCPI", "  Requisitos",
                           QString::fromUtf8("Tener 16 años")}
            << QList<int>{2, 4, 6, 8, 15, 17, 25, 27, 35};
        QTest::newRow("detailed, 5: no details, the access block still")
            << QChar('5') << true << QString::fromUtf8("C103: Artesanías")
            << QStringList{"", "SUPERIOR", "", " -C176", "", "MEDIO", "", " -C177", "", "  C277 Medio", "        Acceso",
                           "      Con la ESO"}
            << QList<int>{2, 4, 6, 8};
    }
    void informe()
    {
        QFETCH(QChar, codigo);
        QFETCH(bool, detallado);
        QFETCH(QString, subtitulo);
        QFETCH(QStringList, lineas);
        QFETCH(QList<int>, negritas);
        Almacen &a = almacen();
        const char c = codigo.toLatin1();
        Informe inf(a.LineasImpresion, a.NumLineasImpresion);
        InformeCatalogo(inf, c, ListasDeFamilia(c), kRotulos, detallado);
        QCOMPARE(ATexto(a.LineasImpresion[0]), subtitulo);
        QStringList l;
        for (int k = 1; k <= inf.Num(); ++k)
            l << ATexto(QuitaBlancos(a.LineasImpresion[k].vista()));
        QCOMPARE(l.join(QLatin1Char('|')), lineas.join(QLatin1Char('|')));
        QList<int> n;
        for (int k = 1; k <= a.LineasNegrita[0]; ++k)
            n << a.LineasNegrita[k];
        QCOMPARE(n, negritas);
    }
};

QTEST_GUILESS_MAIN(PruebaCatalogo)
#include "test_catalogo.moc"
