// The information window's view as plain state: where each view goes back
// to, and what sequences of steps leave on screen, without widgets.

#include "core/almacen.h"
#include "core/textos.h"
#include "info/vista_info.h"

#include <QTest>

#include <functional>
#include <vector>

Q_DECLARE_METATYPE(VistaInfo)

namespace {

using Paso = std::function<void(EstadoVistaInfo &)>;

// The frame's panels that show, by the names of their widgets.
QStringList Nombres(const VisiblesInfo &v)
{
    const VisiblesMarco m = marcoVisible(v.marco);
    const std::pair<bool, const char *> todos[] = {
        {m.menu, "PanelMenu"},         {m.seleccion, "PanelSel"},       {m.titulo, "PanelSelTit"},
        {m.cabecera, "PanelCarSel"},   {m.lista, "ListSel"},            {m.texto, "RichEdit1"},
        {m.comunidades, "ListComunidad"}, {m.retroceder, "BotRetroceder"}, {m.imprimir, "BotImprimir"},
        {m.ayuda, "payuda"},           {m.menuFP, "PanelFP"},           {m.rotuloFP, "LabelFP1"},
        {m.botonesGrado, "BotUni"},    {m.imprimirGrado, "BotImprimirN"}, {m.universidad, "BotIntUni"},
        {m.master, "LabelMaster"},     {m.botonesArte, "BotArtesTit"},  {v.fp.menuTitulo, "PanelFpTit"},
        {v.fp.estadistica, "PanelEstadistica"}, {v.fp.lista, "listSelFP"}, {v.fp.retroceder, "BotRetrocederFP"},
        {v.arbol, "PanelTree"},        {v.explicacion, "PanelGradosT"}, {v.familias, "familias"},
        {v.lugares, "lugares"},        {v.cuestionario, "cuestionario"},
    };
    QStringList r;
    for (const auto &[si, nombre] : todos)
        if (si)
            r << QString::fromLatin1(nombre);
    return r;
}

EstadoVistaInfo Tras(const std::vector<Paso> &pasos)
{
    EstadoVistaInfo e;
    for (const Paso &p : pasos)
        p(e);
    return e;
}

const Paso carreras = [](EstadoVistaInfo &e) { e.EntrarMenuCarreras(); };
const Paso fp = [](EstadoVistaInfo &e) { e.EntrarMenuFP(); };
const Paso atras = [](EstadoVistaInfo &e) { e.Retroceder(); };
const Paso arbol = [](EstadoVistaInfo &e) { e.EntrarArbol(); };
const Paso grado = [](EstadoVistaInfo &e) { e.ElegirGrado(7, QStringLiteral("Derecho"), false); };
const Paso familias = [](EstadoVistaInfo &e) { e.EntrarFamiliasFP(); };
const Paso titulo = [](EstadoVistaInfo &e) { e.ElegirTituloFP(3, QStringLiteral("Higiene Bucodental")); };

} // namespace

class PruebaVistaInfo : public QObject {
    Q_OBJECT
private slots:
    // The captions the views take, each its own.
    void initTestCase()
    {
        for (int n : {277, 312, 551, 578, 595})
            almacen().Textos[n] = "rotulo " + std::to_string(n);
    }

    // Every view's way back.
    void anterior_data()
    {
        QTest::addColumn<VistaInfo>("vista");
        QTest::addColumn<VistaInfo>("anterior");
        using V = VistaInfo;
        const std::pair<V, V> tabla[] = {
            {V::Fuera, V::Fuera},
            {V::MenuCarreras, V::Fuera},
            {V::MapaUniversidades, V::MenuCarreras},
            {V::Universidades, V::MapaUniversidades},
            {V::Arbol, V::MenuCarreras},
            {V::OtrosEstudios, V::MenuCarreras},
            {V::Master, V::MenuCarreras},
            {V::Arte, V::MenuCarreras},
            {V::MenuFP, V::Fuera},
            {V::FamiliasFP, V::MenuFP},
            {V::TituloFP, V::MenuFP},
            {V::LugaresTituloFP, V::TituloFP},
            {V::LugaresFP, V::MenuFP},
            {V::Cuestionario, V::Fuera},
        };
        for (const auto &[v, a] : tabla)
            QTest::newRow(QByteArray::number(int(v)).constData()) << v << a;
    }
    void anterior()
    {
        QFETCH(VistaInfo, vista);
        QFETCH(VistaInfo, anterior);
        QCOMPARE(VistaAnterior(vista), anterior);
    }

    // Sequences of steps: the view reached, and what shows there.
    void secuencias_data()
    {
        QTest::addColumn<std::vector<Paso>>("pasos");
        QTest::addColumn<VistaInfo>("vista");
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("cabecera");
        using V = VistaInfo;
        const QStringList menuCarreras{"PanelMenu"};
        const QStringList menuFP{"PanelFP", "LabelFP1"};
        const QStringList columna{"PanelSel", "PanelSelTit", "ListSel"};
        const QStringList columnaArbol = columna + QStringList{"PanelTree"};
        const QStringList botonesGrado{"BotUni", "BotImprimirN"};

        QTest::newRow("nada") << std::vector<Paso>{} << V::Fuera << QStringList{} << "" << "";
        QTest::newRow("menú de carreras") << std::vector<Paso>{carreras} << V::MenuCarreras << menuCarreras << ""
                                          << "";
        QTest::newRow("árbol sin grado") << std::vector<Paso>{carreras, arbol} << V::Arbol << columnaArbol << ""
                                         << "";
        QTest::newRow("grado del árbol") << std::vector<Paso>{carreras, arbol, grado} << V::Arbol
                                         << columna + botonesGrado + QStringList{"PanelTree"} << "Derecho" << "";
        QTest::newRow("perfil del grado")
            << std::vector<Paso>{carreras, arbol, grado, [](EstadoVistaInfo &e) { e.MostrarGrado(ParteGrado::Perfil); }}
            << V::Arbol << columna + QStringList{"RichEdit1"} + botonesGrado + QStringList{"PanelTree"} << "Derecho" << "";
        QTest::newRow("nodo de grupo tras un grado")
            << std::vector<Paso>{carreras, arbol, grado, [](EstadoVistaInfo &e) { e.MostrarGrado(ParteGrado::Perfil); },
                                 [](EstadoVistaInfo &e) { e.ElegirGrupoArbol(); }}
            << V::Arbol << columnaArbol << "" << "";
        QTest::newRow("grado y atrás") << std::vector<Paso>{carreras, arbol, grado, atras} << V::MenuCarreras
                                       << menuCarreras << "" << "";
        QTest::newRow("grado, atrás y árbol otra vez")
            << std::vector<Paso>{carreras, arbol, grado, atras, arbol} << V::Arbol << columnaArbol << "" << "";
        QTest::newRow("grado desde la lista de una universidad")
            << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.EntrarMapaUniversidades(); },
                                 [](EstadoVistaInfo &e) { e.ElegirComunidad(13); },
                                 [](EstadoVistaInfo &e) { e.ElegirUniversidad(4, QStringLiteral("UAM")); },
                                 [](EstadoVistaInfo &e) { e.ElegirGrado(9, QStringLiteral("Medicina"), true); }}
            << V::Arbol << columna + botonesGrado + QStringList{"PanelTree"} << "Medicina" << "";
        QTest::newRow("universidad elegida")
            << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.EntrarMapaUniversidades(); },
                                 [](EstadoVistaInfo &e) { e.ElegirComunidad(13); },
                                 [](EstadoVistaInfo &e) { e.ElegirUniversidad(4, QStringLiteral("UAM")); }}
            << V::Universidades
            << QStringList{"PanelSel", "PanelSelTit", "ListSel", "ListComunidad", "BotRetroceder", "BotImprimir",
                           "BotIntUni", "lugares"}
            << "UAM" << "";
        QTest::newRow("universidad y atrás: el mapa")
            << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.EntrarMapaUniversidades(); },
                                 [](EstadoVistaInfo &e) { e.ElegirComunidad(13); },
                                 [](EstadoVistaInfo &e) { e.ElegirUniversidad(4, QStringLiteral("UAM")); }, atras}
            << V::MapaUniversidades << QStringList{"PanelSel", "PanelSelTit", "ListSel", "BotRetroceder", "lugares"}
            << "" << "";
        QTest::newRow("una comunidad fuera de las universidades no cuenta")
            << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.ElegirComunidad(13); }} << V::MenuCarreras
            << menuCarreras << "" << "";
        QTest::newRow("máster sin leer: nada que imprimir")
            << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.EntrarMaster(); }} << V::Master
            << QStringList{"PanelSel", "PanelSelTit", "RichEdit1", "BotRetroceder", "LabelMaster"} << "g551" << "";
        QTest::newRow("máster leído")
            << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.EntrarMaster(); },
                                 [](EstadoVistaInfo &e) { e.MasterLeido(); }}
            << V::Master << QStringList{"PanelSel", "PanelSelTit", "RichEdit1", "BotRetroceder", "BotImprimir", "LabelMaster"}
            << "g551" << "";
        QTest::newRow("máster y atrás") << std::vector<Paso>{carreras, [](EstadoVistaInfo &e) { e.EntrarMaster(); }, atras}
                                        << V::MenuCarreras << menuCarreras << "" << "";
        QTest::newRow("especialidad plástica")
            << std::vector<Paso>{carreras,
                                 [](EstadoVistaInfo &e) { e.EntrarArte(TipoArte::Plastica, QStringLiteral("Artes")); },
                                 [](EstadoVistaInfo &e) { e.MostrarParteArte(ParteArte::Especialidades); },
                                 [](EstadoVistaInfo &e) { e.ElegirEspecialidad(QStringLiteral("Cerámica")); }}
            << V::Arte
            << QStringList{"PanelSel", "PanelSelTit", "PanelCarSel", "ListSel", "ListComunidad", "BotRetroceder",
                           "BotImprimirN", "BotArtesTit"}
            << "Cerámica" << "Artes";
        QTest::newRow("especialidad y lugares: ni la especialidad ni su rótulo")
            << std::vector<Paso>{carreras,
                                 [](EstadoVistaInfo &e) { e.EntrarArte(TipoArte::Plastica, QStringLiteral("Artes")); },
                                 [](EstadoVistaInfo &e) { e.MostrarParteArte(ParteArte::Especialidades); },
                                 [](EstadoVistaInfo &e) { e.ElegirEspecialidad(QStringLiteral("Cerámica")); },
                                 [](EstadoVistaInfo &e) { e.MostrarParteArte(ParteArte::Lugares); }}
            << V::Arte
            << QStringList{"PanelSel", "PanelSelTit", "PanelCarSel", "ListSel", "BotRetroceder", "BotImprimirN",
                           "BotArtesTit", "lugares"}
            << "" << "Artes";
        QTest::newRow("música: sus lugares sin mapa")
            << std::vector<Paso>{carreras,
                                 [](EstadoVistaInfo &e) { e.EntrarArte(TipoArte::Musica, QStringLiteral("Música")); },
                                 [](EstadoVistaInfo &e) { e.MostrarParteArte(ParteArte::Lugares); },
                                 [](EstadoVistaInfo &e) { e.ElegirComunidadArte(13, QStringLiteral("Madrid")); }}
            << V::Arte
            << QStringList{"PanelSel", "PanelSelTit", "PanelCarSel", "ListSel", "BotRetroceder", "BotImprimirN",
                           "BotArtesTit"}
            << "" << "Música";
        QTest::newRow("menú de FP") << std::vector<Paso>{fp} << V::MenuFP << menuFP << "" << "";
        QTest::newRow("grupos de FP") << std::vector<Paso>{fp, familias} << V::FamiliasFP
                                      << QStringList{"PanelSelTit", "LabelFP1", "BotRetrocederFP", "familias"}
                                      << "g595" << "";
        QTest::newRow("familias de un grupo")
            << std::vector<Paso>{fp, familias, [](EstadoVistaInfo &e) { e.ListarFamilias(); }} << V::FamiliasFP
            << QStringList{"PanelSelTit", "LabelFP1", "BotRetrocederFP", "familias"} << "g578" << "";
        QTest::newRow("fila Retroceder de las familias: los grupos, sin el menú")
            << std::vector<Paso>{fp, familias, [](EstadoVistaInfo &e) { e.ListarFamilias(); },
                                 [](EstadoVistaInfo &e) { e.ListarGrupos(); }}
            << V::FamiliasFP << QStringList{"PanelSelTit", "LabelFP1", "BotRetrocederFP", "familias"} << "g595" << "";
        QTest::newRow("familias y atrás") << std::vector<Paso>{fp, familias, atras} << V::MenuFP << menuFP << "" << "";
        const QStringList menuTitulo{"PanelSelTit", "PanelCarSel", "LabelFP1", "PanelFpTit", "listSelFP",
                                     "BotRetrocederFP"};
        QTest::newRow("título") << std::vector<Paso>{fp, familias, titulo} << V::TituloFP << menuTitulo << ""
                                << "Higiene Bucodental";
        QTest::newRow("título apagado en su parpadeo")
            << std::vector<Paso>{fp, familias, titulo, [](EstadoVistaInfo &e) { e.Parpadeo(false); }} << V::TituloFP
            << menuTitulo << "" << "";
        QTest::newRow("requisitos del título")
            << std::vector<Paso>{fp, familias, titulo,
                                 [](EstadoVistaInfo &e) { e.MostrarListaTitulo(ListaTituloFP::Requisitos); }}
            << V::TituloFP << menuTitulo << "g277" << "Higiene Bucodental";
        QTest::newRow("estadística y otra parte del menú")
            << std::vector<Paso>{fp, familias, titulo, [](EstadoVistaInfo &e) { e.AbrirEstadistica(true); },
                                 [](EstadoVistaInfo &e) { e.MostrarListaTitulo(ListaTituloFP::Asignaturas); }}
            << V::TituloFP << menuTitulo << "g312" << "Higiene Bucodental";
        QTest::newRow("elección de comunidades y atrás: el título")
            << std::vector<Paso>{fp, familias, titulo,
                                 [](EstadoVistaInfo &e) { e.MostrarListaTitulo(ListaTituloFP::Eleccion); }, atras}
            << V::TituloFP << menuTitulo << "" << "Higiene Bucodental";
        QTest::newRow("lugares del título")
            << std::vector<Paso>{fp, familias, titulo, [](EstadoVistaInfo &e) { e.EntrarLugaresTitulo(); },
                                 [](EstadoVistaInfo &e) { e.Encabezado(QStringLiteral("Centros")); }}
            << V::LugaresTituloFP
            << QStringList{"PanelSelTit", "PanelCarSel", "LabelFP1", "BotRetrocederFP", "lugares"} << "Centros"
            << "Higiene Bucodental";
        QTest::newRow("lugares del título y atrás: su menú sin el rótulo de los centros")
            << std::vector<Paso>{fp, familias, titulo, [](EstadoVistaInfo &e) { e.EntrarLugaresTitulo(); },
                                 [](EstadoVistaInfo &e) { e.Encabezado(QStringLiteral("Centros")); }, atras}
            << V::TituloFP << menuTitulo << "" << "Higiene Bucodental";
        QTest::newRow("lugares del título, atrás dos veces") << std::vector<Paso>{
            fp, familias, titulo, [](EstadoVistaInfo &e) { e.EntrarLugaresTitulo(); }, atras, atras}
                                                             << V::MenuFP << menuFP << "" << "";
        QTest::newRow("lugar elegido") << std::vector<Paso>{fp, [](EstadoVistaInfo &e) { e.EntrarLugaresFP(); },
                                                            [](EstadoVistaInfo &e) { e.Encabezado(QStringLiteral("Cádiz")); },
                                                            [](EstadoVistaInfo &e) { e.LugarPulsado(); }}
                                       << V::LugaresFP
                                       << QStringList{"PanelSelTit", "BotImprimir", "LabelFP1", "BotRetrocederFP",
                                                      "lugares"}
                                       << "Cádiz" << "";
        QTest::newRow("lugar y atrás de un nivel: nada que imprimir")
            << std::vector<Paso>{fp, [](EstadoVistaInfo &e) { e.EntrarLugaresFP(); },
                                 [](EstadoVistaInfo &e) { e.Encabezado(QStringLiteral("Cádiz")); },
                                 [](EstadoVistaInfo &e) { e.LugarPulsado(); },
                                 [](EstadoVistaInfo &e) { e.VolverEnLugares(); }}
            << V::LugaresFP << QStringList{"PanelSelTit", "LabelFP1", "BotRetrocederFP", "lugares"} << "" << "";
        QTest::newRow("ayuda del cuestionario y salida")
            << std::vector<Paso>{[](EstadoVistaInfo &e) { e.EntrarCuestionario(); },
                                 [](EstadoVistaInfo &e) { e.MostrarAyuda(); }, carreras}
            << V::MenuCarreras << menuCarreras << "" << "";
        QTest::newRow("ayuda del cuestionario")
            << std::vector<Paso>{[](EstadoVistaInfo &e) { e.EntrarCuestionario(); },
                                 [](EstadoVistaInfo &e) { e.MostrarAyuda(); }}
            << V::Cuestionario << QStringList{"payuda", "cuestionario"} << "" << "";
    }
    void secuencias()
    {
        QFETCH(std::vector<Paso>, pasos);
        QFETCH(VistaInfo, vista);
        QFETCH(QStringList, visibles);
        QFETCH(QString, rotulo);
        QFETCH(QString, cabecera);
        const EstadoVistaInfo e = Tras(pasos);
        QCOMPARE(e.vista(), vista);
        const VisiblesInfo v = e.visibles();
        QCOMPARE(Nombres(v), visibles);
        // "gN": the caption number N of the texts table.
        const QString esperado = rotulo.startsWith('g') ? Texto(rotulo.mid(1).toInt()) : rotulo;
        QCOMPARE(marcoVisible(v.marco).textoTitulo, esperado);
        QCOMPARE(marcoVisible(v.marco).textoCabecera, cabecera);
    }

    // The university or study that a printout takes: the last one chosen and
    // shown, none once the view has moved on from it.
    void eleccionDelInforme_data()
    {
        QTest::addColumn<std::vector<Paso>>("pasos");
        QTest::addColumn<int>("universidad");
        QTest::addColumn<int>("estudio");
        const Paso mapa = [](EstadoVistaInfo &e) { e.EntrarMapaUniversidades(); };
        const Paso madrid = [](EstadoVistaInfo &e) { e.ElegirComunidad(13); };
        const Paso uam = [](EstadoVistaInfo &e) { e.ElegirUniversidad(4, QStringLiteral("UAM")); };
        const Paso upm = [](EstadoVistaInfo &e) { e.ElegirUniversidad(5, QStringLiteral("UPM")); };
        const Paso otros = [](EstadoVistaInfo &e) { e.EntrarOtrosEstudios(); };
        QTest::newRow("otra universidad") << std::vector<Paso>{carreras, mapa, madrid, uam, upm} << 5 << 0;
        QTest::newRow("otra comunidad") << std::vector<Paso>{carreras, mapa, madrid, uam,
                                                             [](EstadoVistaInfo &e) { e.ElegirComunidad(9); }}
                                        << 0 << 0;
        QTest::newRow("otro estudio") << std::vector<Paso>{carreras, otros,
                                                           [](EstadoVistaInfo &e) { e.ElegirEstudio(2); },
                                                           [](EstadoVistaInfo &e) { e.ElegirEstudio(3); }}
                                      << 0 << 3;
        QTest::newRow("otros estudios tras una universidad")
            << std::vector<Paso>{carreras, mapa, madrid, uam, atras, atras, otros} << 0 << 0;
    }
    void eleccionDelInforme()
    {
        QFETCH(std::vector<Paso>, pasos);
        QFETCH(int, universidad);
        QFETCH(int, estudio);
        const EstadoVistaInfo e = Tras(pasos);
        QCOMPARE(e.universidad(), universidad);
        QCOMPARE(e.estudio(), estudio);
    }

    // Each view entered afresh is the same whatever came before it.
    void entrarEsEmpezar()
    {
        const std::vector<Paso> entradas{carreras, fp, arbol, familias, titulo,
                                         [](EstadoVistaInfo &e) { e.EntrarMaster(); },
                                         [](EstadoVistaInfo &e) { e.EntrarLugaresFP(); },
                                         [](EstadoVistaInfo &e) { e.EntrarCuestionario(); }};
        const std::vector<Paso> ensucian{grado, [](EstadoVistaInfo &e) { e.MostrarAyuda(); },
                                         [](EstadoVistaInfo &e) { e.LugarPulsado(); },
                                         [](EstadoVistaInfo &e) { e.AbrirExplicacion(true); }};
        for (const Paso &entrar : entradas) {
            const EstadoVistaInfo limpio = Tras({entrar});
            for (const Paso &antes : entradas)
                for (const Paso &sucio : ensucian)
                    QVERIFY(Tras({antes, sucio, entrar}) == limpio);
        }
    }
};

QTEST_MAIN(PruebaVistaInfo)
#include "test_vista_info.moc"
