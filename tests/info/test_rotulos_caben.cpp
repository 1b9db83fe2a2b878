// Every caption, button and list row of the built windows fits its control
// at 1024x768, walked through the views with the shipped data set.

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "info/area_arbol.h"
#include "info/area_artes.h"
#include "info/area_cuestionario.h"
#include "info/area_detalles.h"
#include "info/area_fp.h"
#include "info/area_universidades.h"
#include "info/artes_datos.h"
#include "info/estado_info.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "info/form7.h"
#include "edusystem/form3.h"
#include "guidance/finipro.h"
#include "components/lugares_navegador.h"
#include "components/familias_fp.h"
#include "shell/arranque.h"
#include "shell/secciones.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "startscreen/form0.h"
#include "tests/comun/mapas_prueba.h"
#include "tests/comun/rotulos_prueba.h"
#include "tests/comun/ventanas_conjunto.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Every row of a list clicked in turn.
template <typename F>
void CadaFila(QListWidget *l, F pulsar)
{
    for (int i = 0; i < l->count(); ++i) {
        l->setCurrentRow(i);
        pulsar(i);
    }
}

// Every place of the browser's map listed in its centres grid: each
// community, comarca, Madrid area, zone and town, one after the other.
void CadaCentro(NavegadorLugares &n, RevisorRotulos &r, const std::function<void(int)> &comunidad)
{
    Almacen &a = almacen();
    auto pueblos = [&] {
        for (int q = 0; q < n.ListSelLugFP->count(); ++q) {
            n.ListSelLugFP->setCurrentRow(q);
            n.ListSelLugFPClick();
            r.rejilla(n.reja);
        }
    };
    auto mapaZona = [&](MapaRegiones m, int ultima) {
        for (int id = 1; id <= ultima; ++id) {
            const QPoint p = PixelDe(m, id);
            if (p.isNull())
                continue;
            if (m == MapaRegiones::Comarcas) {
                n.mapacMouseMove(p.x(), p.y());
                n.mapacClick();
            } else {
                n.mapamMouseMove(p.x(), p.y());
                n.mapamClick();
            }
            r.rejilla(n.reja);
        }
    };
    for (int c = 1; c <= 19; ++c) {
        comunidad(c);
        if (n.parametros().conMapasZona && (c == 9 || c == 13)) {
            mapaZona(c == 9 ? MapaRegiones::Comarcas : MapaRegiones::Madrid, c == 9 ? 60 : 28);
        } else if (n.Sel.ModoPoblaciones) {
            pueblos();
        } else {
            for (int z = 0; z < a.NumZonasRegion; ++z) {
                n.ListSelLugFP->setCurrentRow(z);
                n.ListSelLugFPClick();
                if (n.Sel.ModoPoblaciones) {
                    pueblos();
                    n.VolverAZonas();
                } else {
                    r.rejilla(n.reja);
                }
            }
        }
        n.VolverAMapa();
    }
}

} // namespace

class PruebaRotulosCaben : public QObject {
    Q_OBJECT
private slots:
    // The checker itself: each kind of control that does not fit is caught,
    // and a look that reached nothing fails.
    void revisorDetecta_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("cabe");
        for (const char *c : {"etiqueta", "boton", "lista", "rejilla", "rejilla partida"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 cabe").arg(QLatin1String(c)))) << QString::fromLatin1(c) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 cortado").arg(QLatin1String(c)))) << QString::fromLatin1(c) << false;
        }
    }
    void revisorDetecta()
    {
        QFETCH(QString, control);
        QFETCH(bool, cabe);
        const QString texto = cabe ? QStringLiteral("Corto") : QStringLiteral("Un texto mucho más largo que su sitio");
        QWidget raiz;
        raiz.resize(400, 300);
        if (control == QLatin1String("etiqueta")) {
            (new QLabel(texto, &raiz))->setGeometry(0, 0, 80, 20);
        } else if (control == QLatin1String("boton")) {
            (new QPushButton(texto, &raiz))->setGeometry(0, 0, 80, 30);
        } else if (control == QLatin1String("lista")) {
            auto *l = new QListWidget(&raiz);
            l->setGeometry(0, 0, 80, 100);
            l->addItem(texto);
        } else {
            auto *t = new QTableWidget(2, 2, &raiz);
            t->setGeometry(0, 0, 200, 100);
            t->setColumnWidth(0, 60);
            t->setColumnWidth(1, 60);
            t->setItem(1, 0, new QTableWidgetItem(texto));
            if (control == QLatin1String("rejilla partida")) {
                // Two lines in a row tall enough for them.
                t->setWordWrap(true);
                t->setRowHeight(1, 2 * t->fontMetrics().height() + 6);
                t->item(1, 0)->setText(cabe ? QStringLiteral("Dos palabras") : texto);
            }
        }
        RevisorRotulos r;
        r.revisar(&raiz);
        QCOMPARE(r.revisados, 1);
        QCOMPARE(r.Fallos().isEmpty(), cabe);
    }
    void revisorSinNadaFalla()
    {
        QWidget raiz;
        new QLabel(QStringLiteral("   "), &raiz);
        new QListWidget(&raiz);
        RevisorRotulos r;
        r.revisar(&raiz);
        QVERIFY(!r.Fallos().isEmpty());
    }

    // Every centre line and title line of the shipped places, in the grids
    // of FP grado superior, grado medio and PCPI.
    void rejasDeCentros()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("fp")))
            QSKIP("no data set");
        VentanasConjunto programa;
        QVERIFY(programa.Crear({"form0", "Form1", "Form2", "Form3", "FIniPro"}));
        QVERIFY(secciones().Info.get() && secciones().GradoMedio.get() && secciones().Pcpi.get());
        const auto clic = [](NavegadorLugares &n) {
            return [&n](int c) {
                const TPunto p = almacen().PuntosEstrellas[c];
                n.mapaMouseMove(p.x, p.y);
                n.mapaClick();
            };
        };
        std::map<QString, int> filas;
        auto revisar = [&](const char *tipo, NavegadorLugares &n, const std::function<void(int)> &c) {
            RevisorRotulos r;
            CadaCentro(n, r, c);
            filas[QLatin1String(tipo)] = r.revisados;
            QVERIFY2(r.Fallos().isEmpty(), qPrintable(QLatin1String(tipo) + r.Fallos()));
            // Every title of the kind, also one no centre teaches, as a grid row.
            const Almacen &a = almacen();
            const int titulos = n.tipo() == TipoEstudio::GradoSuperior ? a.NumLineasFP
                                : n.tipo() == TipoEstudio::GradoMedio  ? a.NumLineasFP2
                                                                       : a.NumLineasFPIP;
            n.reja->setRowCount(titulos);
            for (int t = 1; t <= titulos; ++t)
                n.reja->setItem(t - 1, 0, new QTableWidgetItem(ATexto(TextoTitulo(n.tipo(), t))));
            RevisorRotulos todos;
            todos.rejilla(n.reja);
            QVERIFY2(todos.revisados > 40 && todos.Fallos().isEmpty(),
                     qPrintable(QLatin1String(tipo) + QString::number(todos.revisados) + todos.Fallos()));
            n.reja->setRowCount(0);
        };

        Form1->MostrarFPSuperior();
        Form1->FP->MenuFP2->click();
        revisar("superior", *Form1->FP->Lugares, clic(*Form1->FP->Lugares));

        Form3->EntrarMenu(EntradaGM::Menu, false);
        Form3->botLug2Click();
        revisar("medio", *Form3->Lugares, clic(*Form3->Lugares));

        TFIniPro &p = *FIniPro;
        p.EntrarTitulos(false);
        for (int g = 1; g <= 9; ++g)
            if (p.Datos.CodigosGrupoIP[g].vista().substr(0, 1) == "0")
                p.ListSelFpMouseUp(g - 1, 5);
        QVERIFY(p.ModoLugares);
        revisar("pcpi", *p.Lugares, clic(*p.Lugares));
        // The walk reached thousands of centre and title lines of each kind.
        for (const auto &[tipo, n] : filas)
            QVERIFY2(n > 1000, qPrintable(tipo + QStringLiteral(": %1").arg(n)));
    }

    void todoCabe()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("fp")))
            QSKIP("no data set");
        VentanasConjunto programa;
        QVERIFY(programa.Crear({"form0", "Form1", "Form7"}));
        const auto &ventanas = programa.ventanas;
        QVERIFY(Form1);
        // Its widgets come the first time a way in reaches it.
        QVERIFY(!Form1->Construida());
        QVERIFY(secciones().Info.get());
        TForm1 &f = *Form1;
        // A long school name from the settings, sized as the window sizes it.
        const std::string centro = "I.E.S. Nuestra Se\xf1ora de la Almudena de Villanueva";
        AjustarRotuloCentro(f.LabelAno2, centro);
        f.LabelAno2->setText(ATexto(centro));
        RevisorRotulos r;
        // The families' icons, and the itineraries' icons in the results grid.
        r.sangria = [&f](const QAbstractItemView *v) {
            if (dynamic_cast<const DibujoFamilias *>(v->itemDelegate()))
                return 40;
            return v == f.Cuestionario->ListResul ? 35 : 0;
        };
        auto todas = [&] {
            for (const auto &v : ventanas)
                r.revisar(v.get());
        };
        todas();

        // University studies: every degree's universities, requirements and outlets.
        f.BotInformacionClick();
        todas();
        f.Arbol->menunuevo1Click();
        f.Arbol->ButtonTodosClick();
        QTreeWidget *arbol = f.Arbol->Tree;
        for (int i = 0; i < arbol->topLevelItemCount(); ++i) {
            arbol->setCurrentItem(arbol->topLevelItem(i));
            f.Arbol->TreeClick();
            r.revisar(f.Marco->ListSel);
            r.revisar(f.Marco->PanelSelTit->parentWidget());
        }
        todas();
        f.Arbol->ButtonRetroNClick();
        f.Arbol->menunuevo0Click();
        for (int paso = 0; paso <= 9; ++paso) {
            estadoInfo().PasoGrados = paso;
            f.Arbol->TimergradoTimer();
            for (int k = 0; k < 1000 && f.Arbol->Timerfrase->isActive(); ++k)
                f.Arbol->TimerfraseTimer();
            todas();
        }
        f.Arbol->BotAcabarGClick();

        // Universities of every community, and their studies.
        f.Universidades->MenuCarUni3Click();
        for (int c = 1; c <= 17; ++c) {
            f.Universidades->ClicComunidad(c);
            CadaFila(f.Marco->ListComunidad, [&](int) {
                f.Universidades->ListComunidadClick();
                r.revisar(f.Marco->ListSel);
            });
            todas();
        }
        f.Retroceder();
        f.Retroceder();
        f.Universidades->menui6Click();
        CadaFila(f.Marco->ListComunidad, [&](int) { f.Universidades->ListComunidadClick(); todas(); });
        f.Retroceder();

        // Higher artistic studies.
        for (TipoArte t : {TipoArte::Plastica, TipoArte::Musica, TipoArte::Danza, TipoArte::Dramatico}) {
            f.BotInformacionClick();
            f.Artes->AbrirArte(t);
            todas();
            f.Artes->BotArtesEspClick();
            todas();
            if (t == TipoArte::Plastica)
                CadaFila(f.Marco->ListComunidad, [&](int) { f.Artes->ListComunidadClick(); todas(); });
            f.Artes->BotArtesLugClick();
            if (t == TipoArte::Plastica)
                for (int c = 1; c <= 17; ++c) {
                    f.Artes->ClicComunidad(c);
                    r.revisar(f.Marco->ListSel);
                }
            todas();
            f.Retroceder();
        }

        // FP grado superior: every group, family and title.
        f.MostrarFPSuperior();
        todas();
        f.FP->menuFP1Click();
        NavegadorFamilias *fam = f.FP->Familias;
        const int grupos = fam->ListPreFam->count();
        for (int g = 0; g < grupos; ++g) {
            fam->ListPreFamMouseDown(g, 10);
            todas();
            const int familias = fam->ListPreFam->count();
            for (int h = 1; h < familias; ++h) {
                fam->ListPreFamMouseDown(h, 10 + 33 * h);
                for (int t = 0; t < fam->ListTitFP->count(); ++t) {
                    fam->ListTitFPMouseMove(t);
                    r.revisar(fam->ListFPExpli);
                }
                todas();
            }
            fam->ListPreFamMouseDown(0, 10);
        }

        // The questionnaires and every help topic.
        f.botRumboracionClick();
        todas();
        f.Cuestionario->MenuCuaClick();
        todas();
        f.Cuestionario->MenuRetroConClick();
        for (const auto &[tema, lineas] : TemasAyudaInfo()) {
            f.RellenarAyuda(tema);
            r.revisar(f.payuda);
        }

        for (const QString &falta : r.faltas)
            qWarning("%s", qPrintable(falta));
        QVERIFY2(r.Fallos().isEmpty(), qPrintable(r.Fallos()));
    }
};

QTEST_MAIN(PruebaRotulosCaben)
#include "test_rotulos_caben.moc"
