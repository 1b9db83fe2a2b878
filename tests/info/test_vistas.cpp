// The main information window driven through its own handlers over the
// shipped data set: after each way through its areas, only the view entered
// last shows its headings, grids, lists and help.

#include "datos_info.h"

#include "components/cuestionario_informe.h"
#include "components/familias_fp.h"
#include "components/lugares_navegador.h"
#include "core/cargadores.h"
#include "core/textos.h"
#include "info/area_arbol.h"
#include "info/area_artes.h"
#include "info/area_cuestionario.h"
#include "info/area_detalles.h"
#include "info/area_fp.h"
#include "info/area_universidades.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "platform/ficheros.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "tests/comun/filas_prueba.h"
#include "tests/comun/mapas_prueba.h"
#include "tests/comun/sustituto.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>

namespace {

// The window over the shipped data, as the start screen leaves it.
class Ventana {
public:
    Ventana()
    {
        QDir::setCurrent(qEnvironmentVariable("RUMBORA_CARPETA"));
        CargarTextos("textos", almacen().LineasTextos);
        AsignarTextos();
        CargarPuntos("puntos3");
        RepartirPuntos();
        inicio().BmpMapa.load(BuscarFichero("mapa"), "BMP");
        inicio().BmpMapaC.load(BuscarFichero("mapac"), "BMP");
        inicio().BmpMapaM.load(BuscarFichero("mapam"), "BMP");
        f = std::make_unique<TForm1>();
        Form1 = f.get();
        cargada = EjecutarProtegido([this] { f->FormCreate(); });
    }
    ~Ventana() { Form1 = nullptr; }

    // One student's step; false when the data offer no way to take it.
    bool Paso(const QString &p)
    {
        TForm1 &v = *f;
        NavegadorLugares *l = v.FP->Lugares;
        Almacen &a = almacen();
        if (p == "carreras") {
            v.BotInformacionClick();
            v.show();
        } else if (p == "fp") {
            v.MostrarFPSuperior();
            v.show();
        } else if (p == "cuestionario") {
            v.botRumboracionClick();
            v.show();
        } else if (p == "fp.grupos") {
            v.FP->MenuFP1->click();
        } else if (p == "fp.lugares") {
            v.FP->MenuFP2->click();
        } else if (p == "fp.atras") {
            v.FP->BotRetrocederFP->click();
        } else if (p == "fp.salir") {
            v.FP->menuFP3->click();
        } else if (p == "comunidad") {
            // A community with zones, not the maps of Catalonia or Madrid.
            l->RegionBajoRaton = 3;
            emit l->mapa->pulsado();
            if (l->ListSelLugFP->count() == 0)
                return false;
        } else if (p == "zona" || p == "poblacion") {
            l->ListSelLugFP->setCurrentRow(0);
            emit l->ListSelLugFP->itemClicked(l->ListSelLugFP->item(0));
        } else if (p == "madrid") {
            l->RegionBajoRaton = 13;
            emit l->mapa->pulsado();
        } else if (p == "area") {
            // The first area of Madrid whose centres name a title.
            for (int area = 1; area <= 28; ++area) {
                l->RegionBajoRaton = area;
                emit l->mapam->pulsado();
                if (filaConTitulo() > 0)
                    return true;
            }
            return false;
        } else if (p == "titulo") {
            const int fila = filaConTitulo();
            if (fila < 1)
                return false;
            emit l->reja->cellDoubleClicked(fila, 0);
        } else if (p == "titulo.lugares") {
            v.FP->MenuFpTit1->click();
        } else if (p.startsWith(QLatin1String("mapa:"))) {
            // The community of that name, pointed at and clicked on the map.
            for (int r = 1; r <= 19; ++r)
                if (ATexto(NombreComunidad(r)) == p.mid(5))
                    return Senalar(l->mapa, PixelDe(MapaRegiones::Comunidades, r), true);
            return false;
        } else if (p.startsWith(QLatin1String("comarca:"))) {
            for (int r = 1; r <= 41; ++r)
                if (ATexto(QuitaBlancos(a.NombresComarcas[r])) == p.mid(8))
                    return Senalar(l->mapac, PixelDe(MapaRegiones::Comarcas, r), true);
            return false;
        } else if (p.startsWith(QLatin1String("lista:"))) {
            return PulsarFila(l->ListSelLugFP, p.mid(6));
        } else if (p == "lista.primera") {
            return l->ListSelLugFP->count() > 0 && PulsarFila(l->ListSelLugFP, l->ListSelLugFP->item(0)->text().trimmed());
        } else if (p == "todos") {
            return Pulsar(v.Universidades->menunuevo1);
        } else if (p == "sinagrupar") {
            return Pulsar(v.Arbol->ButtonTodos);
        } else if (p.startsWith(QLatin1String("grado:"))) {
            QTreeWidget *t = v.Arbol->Tree;
            const QList<QTreeWidgetItem *> i = t->findItems(p.mid(6), Qt::MatchExactly | Qt::MatchRecursive);
            if (i.isEmpty() || !t->isVisibleTo(f.get()))
                return false;
            t->scrollToItem(i.first());
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(i.first()).center());
            return true;
        } else if (p == "arbol.grupo") {
            // The first group node of a grouped tree, clicked.
            QTreeWidget *t = v.Arbol->Tree;
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                if (QTreeWidgetItem *g = t->topLevelItem(i); g->childCount() > 0 && t->isVisibleTo(f.get())) {
                    t->scrollToItem(g);
                    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(g).center());
                    return true;
                }
            return false;
        } else if (p.startsWith(QLatin1String("agrupar:"))) {
            // The grouping box taken down with the keyboard to the n-th way.
            QComboBox *c = v.Arbol->ComboAgru;
            if (!c->isVisibleTo(f.get()))
                return false;
            c->setFocus();
            for (int k = 0; k < p.mid(8).toInt(); ++k)
                QTest::keyClick(c, Qt::Key_Down);
            return true;
        } else if (p == "master") {
            return Pulsar(v.Universidades->BotMaster);
        } else if (p == "comunidad.primera") {
            QListWidget *c = v.Marco->ListComunidad;
            return c->count() > 0 && PulsarFila(c, c->item(0)->text().trimmed());
        } else if (p == "fila.doble") {
            // A degree of the university's list, double-clicked.
            QListWidget *l = v.ListSel;
            for (int i = 1; i <= l->count() && i <= 1300; ++i)
                if (estadoInfo().EstudioPorFila[i] > 0) {
                    const QRect r = l->visualItemRect(l->item(i - 1));
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
                    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
                    return true;
                }
            return false;
        } else if (p.startsWith(QLatin1String("boton:"))) {
            // A button of the result panel, by its name.
            QPushButton *b = v.findChild<QPushButton *>(p.mid(6));
            return b && Pulsar(b);
        } else if (p == "otros") {
            return Pulsar(v.Universidades->menui6);
        } else if (p == "titulo.requisitos") {
            return Pulsar(v.FP->MenuFpTit2);
        } else if (p == "titulo.asignaturas") {
            return Pulsar(v.FP->MenuFpTit3);
        } else if (p == "fp.titulos") {
            return Pulsar(v.FP->MenuFP1);
        } else if (p.startsWith(QLatin1String("familia:"))) {
            return PulsarFila(v.FP->Familias->ListPreFam, p.mid(8));
        } else if (p.startsWith(QLatin1String("titulo:"))) {
            return PulsarFila(v.FP->Familias->ListTitFP, p.mid(7));
        } else if (p == "titulo.donde") {
            return Pulsar(v.FP->MenuFpTit1);
        } else if (p == "titulo.otro") {
            return Pulsar(v.FP->MenuFpTit6);
        } else if (p == "titulo.imprimir") {
            return Pulsar(v.FP->MenuFpTit5);
        } else if (p == "fp.retroceder") {
            return Pulsar(v.FP->BotRetrocederFP);
        } else if (p == "universidades") {
            v.Universidades->menuCarUni3->click();
        } else if (p == "grado") {
            v.Universidades->menunuevo1->click();
            v.Arbol->ButtonTodos->click();
            v.Arbol->Tree->setCurrentItem(v.Arbol->Tree->topLevelItem(0));
            v.Arbol->TreeClick();
        } else if (p == "grado.atras") {
            return Pulsar(v.Arbol->ButtonRetroN);
        } else if (p == "atras") {
            return Pulsar(v.Marco->BotRetroceder);
        } else if (p == "salir") {
            v.Universidades->menui5->click();
        } else if (p == "artes") {
            v.Artes->Menui4MouseMove();
        } else if (p == "plasticas") {
            v.Artes->BotArtesPlas->click();
        } else if (p == "musica") {
            v.Artes->BotMusica->click();
        } else if (p == "artes.donde") {
            v.Artes->BotArtesLug->click();
        } else if (p == "media") {
            v.Cuestionario->MenuMedia->click();
        } else if (p == "cuestionario.salir") {
            v.Cuestionario->MenuRetroCon->click();
        } else if (p == "contestar") {
            // Both lists with one mark each, then their average.
            for (QPushButton *lista : {v.Cuestionario->Menucua, v.Cuestionario->MenuGus}) {
                lista->click();
                QListWidget *l2 = lista == v.Cuestionario->Menucua ? v.Cuestionario->ListCua : v.Cuestionario->Listint;
                l2->item(0)->setSelected(true);
                v.Cuestionario->VerResul->click();
                v.Cuestionario->acabarCua->click();
            }
            v.Cuestionario->MenuMedia->click();
        } else if (p == "acabar") {
            v.Cuestionario->acabarCua->click();
        } else if (p == "grabar") {
            v.Cuestionario->grabar->click();
        } else {
            qWarning("unknown step %s", qPrintable(p));
            return false;
        }
        return true;
    }

    // Shown once the window is shown: hidden neither itself nor through a parent.
    bool Visible(const QString &nombre) const
    {
        const QWidget *w = f->findChild<QWidget *>(nombre);
        if (!w)
            qWarning("no control %s", qPrintable(nombre));
        return w && w->isVisibleTo(f.get());
    }

    std::unique_ptr<TForm1> f;
    bool cargada = false;

private:
    // A student's click: only on what shows.
    bool Pulsar(QWidget *w) const
    {
        if (!w->isVisibleTo(f.get()) || !w->isEnabled())
            return false;
        QTest::mouseClick(w, Qt::LeftButton);
        return true;
    }
public:
    // The pointer moved onto a point of a map, and clicked there.
    bool Senalar(QWidget *mapa, QPoint p, bool pulsar) const
    {
        if (!mapa->isVisibleTo(f.get()) || p.isNull())
            return false;
        // From off the point: the pointer may rest there from another window.
        QTest::mouseMove(mapa, p + QPoint(p.x() > 0 ? -1 : 1, 0));
        QTest::mouseMove(mapa, p);
        if (pulsar)
            QTest::mouseClick(mapa, Qt::LeftButton, {}, p);
        return true;
    }

private:
    // A click on the row that reads `texto`.
    bool PulsarFila(QListWidget *l, const QString &texto) const
    {
        if (!l->isVisibleTo(f.get()))
            return false;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().trimmed() == texto) {
                l->scrollToItem(l->item(i));
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
                return true;
            }
        return false;
    }

    int filaConTitulo() const
    {
        const QTableWidget *reja = f->FP->Lugares->reja;
        for (int fila = 1; fila < reja->rowCount() && fila <= 1300; ++fila)
            if (f->FP->Lugares->EstudioPorFila[fila] > 0)
                return fila;
        return 0;
    }
};

// Closes each dialog that opens, as a student would.
struct CierraDialogos {
    QTimer reloj;
    CierraDialogos()
    {
        QObject::connect(&reloj, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        reloj.start(50);
    }
};

bool ConjuntoCompleto()
{
    const QString carpeta = qEnvironmentVariable("RUMBORA_CARPETA");
    for (const char *f : {"textos", "fp", "datluggs", "artesplas", "musica", "mapa", "mapam", "cualidad"})
        if (!QFileInfo::exists(carpeta + QLatin1Char('/') + QLatin1String(f)))
            return false;
    return true;
}

} // namespace

class PruebaVistas : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!ConjuntoCompleto())
            QSKIP("no data set");
    }

    // The FP title's places, then the plastic arts' places of Madrid: the
    // art centres, never the title's, and Música usable after going back.
    void artesTrasLugaresDeUnTitulo()
    {
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        for (const char *p : {"fp", "fp.lugares", "madrid", "area", "titulo", "titulo.lugares"})
            QVERIFY2(v.Paso(QString::fromLatin1(p)), p);
        QVERIFY(v.f->Vista().conTituloFP());
        for (const char *p : {"fp.atras", "fp.atras", "fp.salir", "carreras", "artes", "plasticas", "artes.donde",
                              "madrid"})
            QVERIFY2(v.Paso(QString::fromLatin1(p)), p);
        QCOMPARE(v.f->Vista().vista(), VistaInfo::Arte);
        QVERIFY(!v.Visible("reja"));
        QCOMPARE(v.f->Marco->PanelSelTit->text(), ATexto(NombreComunidad(13)));
        QStringList centros;
        for (const std::string &s : CentrosComunidad(AreaArtes::LineasCargadas(TipoArte::Plastica), 13))
            centros << ATexto(s);
        QVERIFY(!centros.isEmpty());
        QCOMPARE(Filas(v.f->Marco->ListSel), centros);

        QVERIFY(v.Paso("atras"));
        QVERIFY(v.Paso("artes"));
        QVERIFY(!v.Visible("reja") && !v.Visible("PanelEstrellas"));
        QPushButton *musica = v.f->Artes->BotMusica;
        const QPoint centro = musica->mapTo(v.f->Panelinicio, musica->rect().center());
        QCOMPARE(v.f->Panelinicio->childAt(centro), musica);
        QVERIFY(v.Paso("musica"));
        QCOMPARE(v.f->Marco->PanelCarSel->text(), Texto(TituloArte(TipoArte::Musica)));
        QCOMPARE(Filas(v.f->Marco->ListSel).mid(0, 3),
                 [] {
                     QStringList r;
                     for (const std::string &s : IntroduccionArte(AreaArtes::LineasCargadas(TipoArte::Musica)))
                         r << ATexto(s);
                     return r.mid(0, 3);
                 }());
    }

    void soloLaVistaActual_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QStringList>("ocultos");
        const QStringList ajenos{"reja", "PanelCarSel", "listSelFP", "PanelTree", "payuda", "PanelFpTit", "ListPreFam"};
        QTest::newRow("grado y mapa de universidades")
            << QStringList{"carreras", "grado", "grado.atras", "universidades"}
            << QStringList{"PanelEstrellas", "BotRetroceder"} << ajenos + QStringList{"BotUni", "PanelMenu"};
        QTest::newRow("titulo y mapa de universidades")
            << QStringList{"fp", "fp.lugares", "madrid", "area", "titulo", "fp.atras", "fp.salir", "carreras",
                           "universidades"}
            << QStringList{"PanelEstrellas"} << ajenos + QStringList{"PanelFP", "LabelFP1", "BotRetrocederFP"};
        QTest::newRow("titulo y mapa de lugares")
            << QStringList{"fp", "fp.lugares", "madrid", "area", "titulo", "fp.atras", "fp.lugares"}
            << QStringList{"PanelEstrellas", "BotRetrocederFP"} << ajenos + QStringList{"PanelFP", "BotImprimir"};
        QTest::newRow("reja y mapa de las artes")
            << QStringList{"fp", "fp.lugares", "madrid", "area", "fp.atras", "fp.atras", "fp.salir", "carreras",
                           "artes", "plasticas", "artes.donde"}
            << QStringList{"PanelEstrellas", "ListSel", "BotRetroceder", "PanelCarSel"}
            << QStringList{"reja", "listSelFP", "payuda", "PanelFpTit", "mapam", "BotImprimir"};
        QTest::newRow("imprimir tras retroceder")
            << QStringList{"fp", "fp.lugares", "comunidad", "zona", "poblacion", "fp.atras"}
            << QStringList{"ListSelLugFP", "BotRetrocederFP"} << QStringList{"BotImprimir", "PanelCarSel"};
        QTest::newRow("media en el menu de carreras")
            << QStringList{"cuestionario", "media", "cuestionario.salir", "carreras"} << QStringList{"PanelMenu"}
            << ajenos + QStringList{"Panelcon"};
        QTest::newRow("media en las artes")
            << QStringList{"cuestionario", "media", "cuestionario.salir", "carreras", "artes", "musica"}
            << QStringList{"ListSel", "PanelCarSel"} << QStringList{"payuda", "reja", "PanelMenu", "PanelTree"};
        QTest::newRow("ranking guardado") << QStringList{"cuestionario", "contestar", "grabar"}
                                          << QStringList{"payuda", "acabarCua"} << QStringList{"ListResul"};
        QTest::newRow("grupos de FP") << QStringList{"fp", "fp.grupos"} << QStringList{"ListPreFam", "BotRetrocederFP"}
                                      << QStringList{"PanelFP", "reja", "PanelEstrellas"};
        QTest::newRow("vuelta de los grupos de FP")
            << QStringList{"fp", "fp.grupos", "fp.atras"} << QStringList{"PanelFP", "LabelFP1"}
            << QStringList{"ListPreFam", "BotRetrocederFP", "PanelSelTit", "listSelFP"};
        QTest::newRow("comarca y atrás: el mapa solo")
            << QStringList{"fp", "fp.lugares", "mapa:Catalunya", "comarca:Gironès", "fp.retroceder"}
            << QStringList{"PanelEstrellas", "BotRetrocederFP"} << QStringList{"reja", "mapac", "listSelFP"};
        QTest::newRow("comarca, atrás y Madrid")
            << QStringList{"fp", "fp.lugares", "mapa:Catalunya", "comarca:Gironès", "fp.retroceder", "mapa:Madrid"}
            << QStringList{"mapam"} << QStringList{"reja", "mapac", "PanelEstrellas"};
        QTest::newRow("pueblo y atrás: las zonas solas")
            << QStringList{"fp", "fp.lugares", "mapa:Andalucía", "lista:Cádiz", "lista.primera", "fp.retroceder"}
            << QStringList{"ListSelLugFP"} << QStringList{"reja", "PanelEstrellas"};
        QTest::newRow("pueblo y atrás dos veces: el mapa solo")
            << QStringList{"fp", "fp.lugares", "mapa:Andalucía", "lista:Cádiz", "lista.primera", "fp.retroceder",
                           "fp.retroceder"}
            << QStringList{"PanelEstrellas"} << QStringList{"reja", "ListSelLugFP"};
        QTest::newRow("carreras tras el cuestionario")
            << QStringList{"cuestionario", "contestar", "acabar", "cuestionario.salir", "carreras"} << QStringList{"PanelMenu"}
            << QStringList{"payuda", "Panelcon", "ListResul"};
    }
    void soloLaVistaActual()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, ocultos);
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        Sustituto pregunta(InstalarPreguntador, Preguntador([](TipoPregunta, const QString &) { return false; }));
        Sustituto nombre(InstalarPedidorNombre, PedidorNombre([](const QString &, QString &n) {
                             n = QStringLiteral("Ana");
                             return true;
                         }));
        const QString fichero = c.ruta("ana.txt");
        Sustituto guardar(InstalarDialogoGuardar, DialogoGuardar([&](QWidget *, const QString &) { return fichero; }));
        for (const QString &p : pasos)
            QVERIFY2(v.Paso(p), qPrintable(p));
        for (const QString &n : visibles)
            QVERIFY2(v.Visible(n), qPrintable(n + " hidden"));
        for (const QString &n : ocultos)
            QVERIFY2(!v.Visible(n), qPrintable(n + " shown"));
        // Headings hold only their own view's text.
        if (v.Visible("PanelEstrellas") && v.f->Vista().vista() != VistaInfo::Arte)
            QVERIFY(v.f->Marco->PanelSelTit->text().isEmpty());
    }

    // The title report lists the centres of the title printed, whichever
    // title's places were opened before.
    void informeDelTituloElegido()
    {
        auto informe = [](const QStringList &pasos) {
            CarpetaInfo c;
            Ventana v;
            for (const QString &p : pasos)
                if (!v.Paso(p))
                    return QStringList{QStringLiteral("sin paso ") + p};
            // The print panel opens over the report; the student closes it.
            QTimer::singleShot(0, [] {
                if (QWidget *w = QApplication::activeModalWidget())
                    w->close();
            });
            if (!v.Paso(QStringLiteral("titulo.imprimir")))
                return QStringList{QStringLiteral("sin imprimir")};
            return Filas(v.f->FP->listSelFP);
        };
        const QStringList sanidad{"fp", "fp.titulos", "familia:Sanidad", "familia:Sanidad"};
        const QStringList higiene = informe(sanidad + QStringList{"titulo:Higiene Bucodental"});
        const QStringList protesis = informe(sanidad + QStringList{"titulo:Prótesis Dentales"});
        const QString lugares = QStringLiteral("-LUGARES DONDE SE ESTUDIA");
        for (const QStringList &r : {higiene, protesis}) {
            QVERIFY2(r.contains(lugares), qPrintable(r.join('|')));
            QVERIFY2(r.indexOf(lugares) < r.size() - 3, "no centres listed");
        }
        QVERIFY(higiene != protesis);
        QCOMPARE(informe(sanidad + QStringList{"titulo:Prótesis Dentales", "titulo.donde", "fp.retroceder",
                                               "titulo.otro", "titulo:Higiene Bucodental"}),
                 higiene);
    }

    // Texts of an earlier view that a student still found on screen.
    void sinTextosAjenos_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("ajeno");
        QTest::addColumn<QString>("vacia"); // a list that shows nothing yet
        const QStringList higiene{"fp", "fp.titulos", "familia:Sanidad", "familia:Sanidad", "titulo:Higiene Bucodental"};
        QTest::newRow("un grado sobre otros estudios")
            << QStringList{"carreras", "todos", "sinagrupar", "grado:Diseño", "grado.atras", "otros"} << "Diseño"
            << "ListSel";
        QTest::newRow("la familia sobre los requisitos") << higiene + QStringList{"titulo.requisitos"}
                                                          << "Selecciona una Familia..." << QString();
        QTest::newRow("la familia sobre el mapa") << higiene + QStringList{"titulo.donde"} << "Selecciona una Familia..."
                                                   << QString();
        QTest::newRow("la familia sobre el título") << higiene << "Selecciona una Familia..." << QString();
        QTest::newRow("el título sobre las familias de otro") << higiene + QStringList{"titulo.otro"}
                                                               << "Higiene Bucodental" << QString();
        QTest::newRow("la familia sobre el informe") << higiene + QStringList{"titulo.imprimir"}
                                                      << "Selecciona una Familia..." << QString();
        QTest::newRow("los requisitos sobre el informe") << higiene + QStringList{"titulo.requisitos", "titulo.imprimir"}
                                                          << "Requisitos acceso" << QString();
        QTest::newRow("las asignaturas sobre la elección")
            << QStringList{"fp", "fp.titulos", "familia:Atención a personas, estética y deporte",
                           "familia:Servicios Socioculturales y a la Comunidad", "titulo:Educación Infantil",
                           "titulo.asignaturas", "titulo.imprimir"}
            << "Asignaturas - Plan de Estudios" << QString();
    }
    void sinTextosAjenos()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QString, ajeno);
        QFETCH(QString, vacia);
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        CierraDialogos cerrar;
        for (const QString &p : pasos)
            QVERIFY2(v.Paso(p), qPrintable(p));
        for (const QLabel *l : v.f->findChildren<QLabel *>())
            QVERIFY2(!l->isVisibleTo(v.f.get()) || l->text() != ajeno, qPrintable(l->objectName()));
        if (!vacia.isEmpty())
            QCOMPARE(Filas(v.f->findChild<QListWidget *>(vacia)), QStringList{});
    }

    // Each view entered after each other view, and back, shows what it shows
    // when entered first: the same widgets, heading texts and list sizes.
    // The views of the doors, and the parts of a chosen title's menu.
    void cadaVistaTrasOtra_data()
    {
        QTest::addColumn<QString>("partes");
        QTest::newRow("puertas") << "puertas";
        QTest::newRow("menú de un título") << "titulo";
        QTest::newRow("botones de un grado") << "grado";
        QTest::newRow("botones de las artes") << "artes";
        QTest::newRow("lugares de FP") << "lugares";
    }
    void cadaVistaTrasOtra()
    {
        QFETCH(QString, partes);
        struct Camino {
            const char *nombre;
            QStringList puerta, ida, vuelta;
        };
        const QStringList u{"carreras"}, fp{"fp"};
        const QStringList higiene{"fp.titulos", "familia:Sanidad", "familia:Sanidad", "titulo:Higiene Bucodental"};
        const QStringList menu = fp + higiene;
        const std::vector<Camino> deTitulo{
            {"dónde se estudia", menu, {"titulo.donde"}, {"fp.atras"}},
            {"requisitos", menu, {"titulo.requisitos"}, {}},
            {"asignaturas", menu, {"titulo.asignaturas"}, {}},
            {"informe", menu, {"titulo.imprimir"}, {}},
            {"dónde tras el informe", menu, {"titulo.imprimir", "titulo.donde"}, {"fp.atras"}},
            {"otro título", menu, {"titulo.otro"}, {"titulo:Higiene Bucodental"}},
        };
        const QStringList grado{"carreras", "todos", "sinagrupar", "grado:Diseño"};
        const std::vector<Camino> deGrado{
            {"lugares", grado, {"boton:BotUni"}, {}},
            {"requisitos", grado, {"boton:BotReq"}, {}},
            {"perfil", grado, {"boton:BotSal"}, {}},
            {"informe", grado, {"boton:BotImprimirN"}, {}},
        };
        const QStringList musica{"carreras", "artes", "musica"}, plasticas{"carreras", "artes", "plasticas"};
        const std::vector<Camino> deArtes{
            {"música", musica, {"boton:BotArtesTit"}, {}},
            {"especialidades de música", musica, {"boton:BotArtesEsp"}, {}},
            {"centros de música", musica, {"boton:BotArtesLug"}, {}},
            {"informe de música", musica, {"boton:BotImprimirN"}, {}},
            {"plásticas", plasticas, {"boton:BotArtesTit"}, {}},
            {"especialidades plásticas", plasticas, {"boton:BotArtesEsp", "comunidad.primera"}, {}},
            {"centros plásticos de Madrid", plasticas, {"boton:BotArtesLug", "mapa:Madrid"}, {}},
            {"informe de plásticas", plasticas, {"boton:BotImprimirN"}, {}},
        };
        const QStringList lugares{"fp", "fp.lugares"};
        const std::vector<Camino> deLugares{
            {"zonas", lugares, {"mapa:Andalucía"}, {"fp.retroceder"}},
            {"pueblos", lugares, {"mapa:Andalucía", "lista:Cádiz"}, {"fp.retroceder", "fp.retroceder"}},
            {"centros de un pueblo", lugares, {"mapa:Andalucía", "lista:Cádiz", "lista.primera"},
             {"fp.retroceder", "fp.retroceder"}},
            {"comarcas", lugares, {"mapa:Catalunya"}, {"fp.retroceder"}},
            {"centros de una comarca", lugares, {"mapa:Catalunya", "comarca:Gironès"}, {"fp.retroceder"}},
            {"áreas de Madrid", lugares, {"mapa:Madrid"}, {"fp.retroceder"}},
            {"centros de un área", lugares, {"madrid", "area"}, {"fp.retroceder"}},
        };
        const std::vector<Camino> puertas{
            {"universidades", u, {"universidades"}, {"atras"}},
            {"universidades de Madrid", u, {"universidades", "mapa:Madrid", "comunidad.primera"}, {"atras", "atras"}},
            {"grado", u, {"grado"}, {"grado.atras"}},
            {"otros estudios", u, {"otros", "comunidad.primera"}, {"atras"}},
            {"master", u, {"master"}, {"atras"}},
            {"música", u, {"artes", "musica"}, {"atras"}},
            {"plásticas de Madrid", u, {"artes", "plasticas", "artes.donde", "mapa:Madrid"}, {"atras"}},
            {"grupos de FP", fp, {"fp.grupos"}, {"fp.atras"}},
            {"título", fp, higiene, {"fp.atras"}},
            {"lugares del título", fp, higiene + QStringList{"titulo.donde"}, {"fp.atras", "fp.atras"}},
            {"requisitos del título", fp, higiene + QStringList{"titulo.requisitos"}, {"fp.atras"}},
            {"pueblos de una zona", fp, {"fp.lugares", "mapa:Andalucía", "lista:Cádiz"},
             {"fp.atras", "fp.atras", "fp.atras"}},
            {"informe del título", fp, higiene + QStringList{"titulo.imprimir"}, {"fp.atras"}},
            {"dobles grados de una universidad", u, {"universidades", "mapa:Madrid", "comunidad.primera", "fila.doble"},
             {"grado.atras"}},
            {"media de los cuestionarios", {"cuestionario"}, {"media"}, {"cuestionario.salir", "cuestionario"}},
        };
        const std::vector<Camino> &caminos = partes == QLatin1String("titulo") ? deTitulo
                                             : partes == QLatin1String("grado")  ? deGrado
                                             : partes == QLatin1String("artes")  ? deArtes
                                             : partes == QLatin1String("lugares") ? deLugares
                                                                                 : puertas;
        auto foto = [](const Ventana &v) {
            QStringList r;
            for (QWidget *w : v.f->findChildren<QWidget *>()) {
                const QString n = w->objectName();
                // The transitions' passing covers are no view's.
                if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n == QLatin1String("rollo") ||
                    n == QLatin1String("circle") || !w->isVisibleTo(v.f.get()))
                    continue;
                // The profile's text covers the list in its place.
                if (w == v.f->ListSel && v.f->Marco->RichEdit1->isVisibleTo(v.f.get()))
                    continue;
                // The chosen title's name blinks in its heading.
                if (auto *l = qobject_cast<QLabel *>(w); l && n != QLatin1String("PanelCarSel"))
                    r << n + '=' + l->text();
                else if (auto *l = qobject_cast<QListWidget *>(w))
                    r << n + '#' + QString::number(l->count());
                else
                    r << n;
            }
            r.sort();
            return r;
        };
        CierraDialogos cerrar;
        QStringList restos;
        for (const Camino &b : caminos) {
            QStringList esperado;
            {
                CarpetaInfo c;
                Ventana v;
                for (const QString &p : b.puerta + b.ida)
                    QVERIFY2(v.Paso(p), qPrintable(QString::fromUtf8(b.nombre) + ": " + p));
                esperado = foto(v);
            }
            for (const Camino &a : caminos) {
                CarpetaInfo c;
                Ventana v;
                // Back to the door's menu, or out through the other door.
                const QStringList pasos = a.puerta == b.puerta ? a.puerta + a.ida + a.vuelta + b.ida
                                                               : a.puerta + a.ida + b.puerta + b.ida;
                const QString camino = QString::fromUtf8(a.nombre) + " -> " + QString::fromUtf8(b.nombre);
                for (const QString &p : pasos)
                    QVERIFY2(v.Paso(p), qPrintable(camino + ": " + p));
                const QStringList hay = foto(v);
                QStringList sobra, falta;
                for (const QString &x : hay)
                    if (!esperado.contains(x))
                        sobra << x;
                for (const QString &x : esperado)
                    if (!hay.contains(x))
                        falta << x;
                if (!sobra.isEmpty() || !falta.isEmpty())
                    restos << camino + ": +[" + sobra.join(", ") + "] -[" + falta.join(", ") + ']';
            }
        }
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join('\n')));
    }

    // After each path, the view's own heading and
    // buttons, and nothing of the view left.
    void vistaTrasElCamino_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QStringList>("ocultos");
        const QStringList botones{"BotUni", "BotReq", "BotSal", "BotFPGrados", "BotPonde", "BotCorte", "BotImprimirN"};
        QTest::newRow("fila Retroceder de las familias")
            << QStringList{"fp", "fp.titulos", "familia:Sanidad", "familia:Retroceder"} << QStringLiteral("#595")
            << QStringList{"ListPreFam", "BotRetrocederFP"} << QStringList{"PanelFP", "listSelFP", "PanelFpTit"};
        QTest::newRow("nodo de grupo del árbol")
            << QStringList{"carreras", "todos", "agrupar:2", "arbol.grupo"} << QString()
            << QStringList{"PanelTree"} << botones;
        QTest::newRow("grado y nodo de grupo")
            << QStringList{"carreras", "todos", "sinagrupar", "grado:Diseño", "agrupar:2", "arbol.grupo"} << QString()
            << QStringList{"PanelTree"} << botones + QStringList{"RichEdit1"};
        QTest::newRow("imprimir con la selección de otra visita")
            << QStringList{"carreras", "todos", "sinagrupar", "grado:Diseño", "grado.atras", "todos",
                           "boton:ButtonImpriN"}
            << QStringLiteral("Diseño") << QStringList{"PanelTree", "RichEdit1"} + botones << QStringList{"PanelMenu"};
        QTest::newRow("lugares de un título y atrás dos veces: el menú de FP")
            << QStringList{"fp", "fp.titulos", "familia:Sanidad", "familia:Sanidad", "titulo:Higiene Bucodental",
                           "titulo.donde", "mapa:Madrid", "fp.retroceder", "fp.retroceder"}
            << QString() << QStringList{"PanelFP", "LabelFP1"}
            << QStringList{"PanelFpTit", "listSelFP", "PanelCarSel", "PanelEstrellas", "reja", "BotRetrocederFP",
                           "ListPreFam"};
        QTest::newRow("universidad, atrás dos veces: el menú de carreras")
            << QStringList{"carreras", "universidades", "mapa:Madrid", "comunidad.primera", "atras", "atras"}
            << QString() << QStringList{"PanelMenu"}
            << QStringList{"PanelEstrellas", "ListComunidad", "ListSel", "BotIntUni", "BotRetroceder", "PanelSelTit"};
        QTest::newRow("perfil de un grado y las artes")
            << QStringList{"carreras", "todos", "sinagrupar", "grado:Diseño", "boton:BotSal", "grado.atras", "artes",
                           "musica"}
            << QString() << QStringList{"PanelCarSel", "ListSel", "BotArtesTit"}
            << QStringList{"RichEdit1", "PanelTree"} + botones.mid(0, 6);
    }
    void vistaTrasElCamino()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QString, rotulo);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, ocultos);
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        CierraDialogos cerrar;
        for (const QString &p : pasos)
            QVERIFY2(v.Paso(p), qPrintable(p));
        // "#n": caption n of the texts, loaded with the window.
        QCOMPARE(v.Visible("PanelSelTit") ? v.f->Marco->PanelSelTit->text() : QString(),
                 rotulo.startsWith('#') ? Texto(rotulo.mid(1).toInt()) : rotulo);
        for (const QString &n : visibles)
            QVERIFY2(v.Visible(n), qPrintable(n));
        for (const QString &n : ocultos)
            QVERIFY2(!v.Visible(n), qPrintable(n));
    }

    // A double-click is one click: the map or list its first press brings
    // up under the pointer takes no press from its second.
    void dobleClicEnLosLugares_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("donde");
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QStringList>("ocultos");
        QTest::addColumn<bool>("poblaciones");
        const QStringList lugares{"fp", "fp.lugares"};
        QTest::newRow("lugares del menú de FP") << QStringList{"fp"} << "MenuFP2" << QStringList{"PanelEstrellas"}
                                                << QStringList{"ListSelLugFP", "mapac", "mapam", "reja"} << false;
        QTest::newRow("comunidad") << lugares << "Galicia" << QStringList{"ListSelLugFP"} << QStringList{"reja"}
                                   << false;
        QTest::newRow("Catalunya") << lugares << "Catalunya" << QStringList{"mapac"}
                                   << QStringList{"reja", "listBarcelona"} << false;
        QTest::newRow("zona") << lugares + QStringList{"mapa:Galicia"} << "zona" << QStringList{"ListSelLugFP"}
                              << QStringList{"reja"} << true;
    }
    void dobleClicEnLosLugares()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QString, donde);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, ocultos);
        QFETCH(bool, poblaciones);
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        for (const QString &p : pasos)
            QVERIFY2(v.Paso(p), qPrintable(p));
        QVERIFY(QTest::qWaitForWindowExposed(v.f.get()));
        NavegadorLugares *l = v.f->FP->Lugares;
        QListWidget *zonas = l->ListSelLugFP;
        QPoint p;
        if (donde == "zona") {
            QVERIFY(zonas->count() > 1);
            p = zonas->viewport()->mapTo(v.f.get(), zonas->visualItemRect(zonas->item(1)).center());
        } else if (QWidget *b = v.f->findChild<QWidget *>(donde)) {
            // A point of the button over some community of the map to come.
            const QRect r(l->PanelEstrellas->mapTo(v.f.get(), QPoint(0, 0)), l->PanelEstrellas->size());
            const QRect boton(b->mapTo(v.f.get(), QPoint(0, 0)), b->size());
            for (int y = boton.top() + 2; p.isNull() && y < boton.bottom() - 2; y += 2)
                for (int x = boton.left() + 2; p.isNull() && x < boton.right() - 2; x += 2) {
                    const QPoint m = QPoint(x, y) - r.topLeft();
                    const int region = r.contains(x, y) ? RegionEnMapa(MapaRegiones::Comunidades, m.x(), m.y()) : 0;
                    if (region >= 1 && region <= 19)
                        p = QPoint(x, y);
                }
        } else {
            // The community, where its zone list or area map will stand.
            int r = 1;
            while (r < 19 && ATexto(NombreComunidad(r)) != donde)
                ++r;
            p = l->mapa->mapTo(v.f.get(), PixelDe(MapaRegiones::Comunidades, r));
        }
        QVERIFY(!p.isNull());
        QTest::mouseMove(v.f->windowHandle(), p);
        QTest::mouseDClick(v.f->windowHandle(), Qt::LeftButton, {}, p);
        for (const QString &n : visibles)
            QVERIFY2(v.Visible(n), qPrintable(n));
        for (const QString &n : ocultos)
            QVERIFY2(!v.Visible(n), qPrintable(n));
        QCOMPARE(l->Sel.ModoPoblaciones, poblaciones);
    }

    // A double-click on a community of the universities' map lists its
    // universities and chooses none of them.
    void dobleClicEnElMapaDeUniversidades()
    {
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        for (const char *p : {"carreras", "universidades"})
            QVERIFY2(v.Paso(QString::fromLatin1(p)), p);
        QVERIFY(QTest::qWaitForWindowExposed(v.f.get()));
        const QPoint p = v.f->FP->Lugares->mapa->mapTo(v.f.get(), PixelDe(MapaRegiones::Comunidades, 13));
        QTest::mouseMove(v.f->windowHandle(), p);
        QTest::mouseDClick(v.f->windowHandle(), Qt::LeftButton, {}, p);
        QVERIFY(v.Visible("ListComunidad"));
        QVERIFY(v.f->Marco->ListComunidad->count() > 0);
        QCOMPARE(v.f->Vista().universidad(), 0);
        QCOMPARE(v.f->Marco->PanelSelTit->text(), QString());
    }

    // A printout names the university or study on screen, also after the
    // arrow keys have moved the list's highlight on to the next row.
    void imprimeLoMostrado_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<bool>("listaImpresion");
        QTest::newRow("universidad") << QStringList{"carreras", "universidades", "mapa:Madrid", "comunidad.primera"}
                                     << true;
        QTest::newRow("otros estudios") << QStringList{"carreras", "otros", "comunidad.primera"} << false;
    }
    void imprimeLoMostrado()
    {
        QFETCH(QStringList, pasos);
        QFETCH(bool, listaImpresion);
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        CierraDialogos cerrar;
        for (const QString &p : pasos)
            QVERIFY2(v.Paso(p), qPrintable(p));
        QListWidget *l = v.f->Marco->ListComunidad;
        QVERIFY(l->count() > 1);
        const QString mostrada = l->item(0)->text().trimmed();
        const QString siguiente = l->item(1)->text().trimmed();
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->currentRow(), 1);
        QVERIFY(v.Paso("boton:BotImprimir"));
        Almacen &a = almacen();
        const QString linea = ATexto(std::string(listaImpresion ? a.LineasImpresion[3].vista() : a.LineasTrabajo[3].vista()));
        QVERIFY2(linea.contains(mostrada) && !linea.contains(siguiente), qPrintable(linea));
    }

    // The art kinds' submenu opens under the pointer on the menu's art button
    // and goes when the pointer leaves for the background or the menu closes.
    void submenuDeLasArtes()
    {
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        QVERIFY(v.Paso("carreras"));
        QVERIFY(QTest::qWaitForWindowExposed(v.f.get()));
        QWidget *submenu = v.f->Artes->PanelMenu4;
        QTest::mouseMove(v.f->Universidades->Menui4);
        QTRY_VERIFY(v.Visible("PanelMenu4"));
        QTest::mouseMove(v.f->degradeini, QPoint(800, 650));
        QTRY_VERIFY(!v.Visible("PanelMenu4"));
        QTest::mouseMove(v.f->Universidades->Menui4);
        QTRY_VERIFY(submenu->isVisible());
        QVERIFY(v.Paso("otros"));
        QVERIFY(!v.Visible("PanelMenu4") && !v.Visible("PanelMenu"));
    }

    // The grouping box names the tree's grouping, none when it is flat.
    void agrupacionDelArbol()
    {
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        for (const char *p : {"carreras", "todos", "agrupar:2"})
            QVERIFY2(v.Paso(QString::fromLatin1(p)), p);
        QComboBox *combo = v.f->Arbol->ComboAgru;
        QCOMPARE(combo->currentText(), Texto(375));
        QVERIFY(v.f->Arbol->Tree->topLevelItem(0)->childCount() > 0);
        QVERIFY(v.Paso("sinagrupar"));
        QCOMPARE(combo->currentIndex(), -1);
        for (int i = 0; i < v.f->Arbol->Tree->topLevelItemCount(); ++i)
            QCOMPARE(v.f->Arbol->Tree->topLevelItem(i)->childCount(), 0);
    }

    // A title's report names it whole, with its level when that fits.
    void subtituloDelInforme()
    {
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        Almacen &a = almacen();
        int t = 1;
        while (t < a.TablaFPS.ultimo && a.TablaFPS[t].Familia == 0)
            ++t;
        a.TituloFPElegido = t;
        const std::string nivel = " (" + a.Textos[47].str() + ")";
        for (const std::string &nombre : {std::string("Higiene Bucodental"),
                                         std::string("Desarrollo de Proyectos de Instalaciones Termicas y Fluidos")}) {
            a.LineasFP[t] = nombre;
            a.NumLineasImpresion = 0;
            v.f->FP->SeccionesTitulo();
            const std::string s(a.LineasImpresion[0].vista());
            QCOMPARE(s, nombre.size() + nivel.size() <= 65 ? nombre + nivel : nombre);
        }
    }

    // Moving the pointer over the comarca and Madrid maps names each area
    // under it.
    void nombresBajoElPuntero_data()
    {
        QTest::addColumn<QString>("comunidad");
        QTest::addColumn<int>("mapa");
        QTest::newRow("comarcas") << QStringLiteral("Catalunya") << int(MapaRegiones::Comarcas);
        QTest::newRow("Madrid") << QStringLiteral("Madrid") << int(MapaRegiones::Madrid);
    }
    void nombresBajoElPuntero()
    {
        QFETCH(QString, comunidad);
        QFETCH(int, mapa);
        CarpetaInfo c;
        Ventana v;
        QVERIFY(v.cargada);
        for (const QString &p : {QStringLiteral("fp"), QStringLiteral("fp.lugares"), "mapa:" + comunidad})
            QVERIFY2(v.Paso(p), qPrintable(p));
        NavegadorLugares *l = v.f->FP->Lugares;
        const auto cual = MapaRegiones(mapa);
        QWidget *imagen = cual == MapaRegiones::Comarcas ? static_cast<QWidget *>(l->mapac) : l->mapam;
        const int ultima = cual == MapaRegiones::Comarcas ? 41 : 28;
        for (int r = 1; r <= ultima; ++r) {
            const QString nombre = cual == MapaRegiones::Comarcas
                                       ? ATexto(QuitaBlancos(almacen().NombresComarcas[r]))
                                       : ATexto(TextoAreaMadrid(r));
            QVERIFY2(v.Senalar(imagen, PixelDe(cual, r), false), qPrintable(nombre));
            QVERIFY2(l->PanelMapa->isVisible(), qPrintable(nombre));
            QCOMPARE(l->PanelMapa->text(), nombre);
        }
    }

    // The chosen title's or art's heading has one style, whatever came before.
    void unEstiloDeEncabezado()
    {
        auto estilo = [](const QStringList &pasos) {
            CarpetaInfo c;
            Ventana v;
            for (const QString &p : pasos)
                v.Paso(p);
            const QLabel *l = v.f->Marco->PanelCarSel;
            return QStringList{l->font().family(), QString::number(l->font().pointSizeF()),
                               QString::number(l->font().pixelSize()), QString::number(l->font().bold()),
                               QString::number(int(l->alignment())), QString::number(l->y())};
        };
        const QStringList directo = estilo({"carreras", "artes", "musica"});
        QCOMPARE(estilo({"fp", "fp.lugares", "madrid", "area", "titulo", "titulo.lugares", "fp.atras", "fp.atras", "fp.salir",
                         "carreras", "artes", "musica"}),
                 directo);
        QCOMPARE(estilo({"carreras", "grado", "grado.atras", "salir", "carreras", "artes", "musica"}), directo);
    }
};

QTEST_MAIN(PruebaVistas)
#include "test_vistas.moc"
