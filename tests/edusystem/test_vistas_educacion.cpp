// The education-system window driven as a student drives it: each view
// after each other view, by clicks and keys on the real widgets, and what
// is on screen after every step; nothing of one view shows in another.

#include "datos_esquema.h"

#include "edusystem/area_cuestionario_estudios.h"
#include "edusystem/area_esquema.h"
#include "edusystem/area_explicacion.h"
#include "edusystem/datos_educacion.h"
#include "edusystem/form2.h"
#include "shell/dialogo.h"
#include "shell/rutinas_ventana.h"
#include "tests/comun/cajas_prueba.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Captions "C<n>"; 38 questions; a node topic with its link.
class Carpeta : public CarpetaPrueba {
public:
    Carpeta()
    {
        AlmacenEducacion();
        lineas("materias", {"21Dibujo"});
        lineas("informa", {"41Artes uno", "41Artes dos", "34Diver"});
        lineas("fps", {"0000000Fps"});
        lineas("cuestion", PreguntasEstudios());
        std::vector<std::string> gm;
        for (int k = 1; k <= 13; ++k)
            gm.push_back(k <= 11 ? "Lugar " + std::to_string(k) : "1T10Frase");
        lineas("cuesgm", gm);
        std::vector<std::string> it;
        for (int k = 1; k <= 60; ++k)
            it.push_back("Linea " + std::to_string(k));
        lineas("itinerar", it);
        lineas("fp2", {"-Hosteleria", "Cocina"});
        lineas("asignagm", BloquesAsignaturas(2));
    }
    ~Carpeta() { ReiniciarDatosEducacion(); }
};

// The window's view controls a student can see; a node stands for all fifty.
const char *const Vigilados[] = {"PanelMenu",   "botCuestio", "BotItinerarios", "BotExplica",   "BitAcabarLogse",
                                 "PanelMenu2",  "payuda",     "b1",             "List_Sel",     "BotCerrarV",
                                 "botContextual", "PanelExplica", "PanelEx",    "PanelCuestio", "ListresCues",
                                 "PanelCar"};

struct Ventana {
    Ventana()
    {
        Form2 = &f;
        EjecutarProtegido([this] { f.FormCreate(); });
    }
    ~Ventana() { Form2 = nullptr; }

    // What a student sees of the watched controls.
    QStringList Pantalla()
    {
        QStringList r;
        for (const char *n : Vigilados) {
            QWidget *w = f.findChild<QWidget *>(QLatin1String(n));
            if (w && w->isVisible())
                r << QLatin1String(n);
        }
        return r;
    }
    void Clic(QWidget *w, QPoint p = {})
    {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
    }
    void Encima(QWidget *w)
    {
        QTest::mouseMove(f.windowHandle(), QPoint(1000, 760));
        QTest::mouseMove(f.windowHandle(), w->mapTo(&f, w->rect().center()));
        QCoreApplication::processEvents();
    }
    void Tecla(int k) { QTest::keyClick(&f, Qt::Key(k)); }
    // A click on the bare schema, left of its drawing.
    void ClicEsquema() { QTest::mouseClick(f.Esquema, Qt::LeftButton, {}, QPoint(1000, 740)); }

    // One step of a way through the window.
    void Paso(const QString &p)
    {
        AreaEsquema &e = *f.Esquema;
        // A door shows the window, then enters it.
        if (p == QLatin1String("puerta4")) {
            f.show();
            f.EntrarItinerarios();
        } else if (p == QLatin1String("puerta9")) {
            f.show();
            f.EntrarCuestionario();
        } else if (p == QLatin1String("esquema")) {
            Clic(f.BotItinerarios);
        } else if (p == QLatin1String("completo")) {
            for (int k = 0; k < 8 && !e.BotonNodo(2)->isVisible(); ++k)
                ClicEsquema();
        } else if (p == QLatin1String("nodo")) {
            Clic(e.BotonNodo(3));
            QTRY_VERIFY(e.BotCerrarV->isVisible());
        } else if (p == QLatin1String("cerrarNodo")) {
            Clic(e.BotCerrarV);
        } else if (p == QLatin1String("explicacion")) {
            Clic(f.BotExplica);
        } else if (p == QLatin1String("caja")) {
            Clic(f.Explicacion->Imagen("Image16"), QPoint(10, 10));
        } else if (p == QLatin1String("cerrarCaja")) {
            Clic(f.Explicacion->BotCerrarEx);
        } else if (p == QLatin1String("entradas")) {
            Encima(f.botCuestio);
        } else if (p == QLatin1String("preguntas")) {
            Encima(f.botCuestio);
            Clic(f.BotCuestio1);
        } else if (p == QLatin1String("corto")) {
            Encima(f.botCuestio);
            Clic(f.BotCuestio3);
        } else if (p == QLatin1String("continuar")) {
            Clic(f.Cuestionario->BotContinuar);
        } else if (p == QLatin1String("resultados")) {
            Clic(f.Cuestionario->BotResCues);
        } else if (p == QLatin1String("grupo")) {
            QListWidget *l = f.Cuestionario->ListresCues;
            Clic(l->viewport(), l->visualItemRect(l->item(PrimeraLineaAptitud)).center());
        } else if (p == QLatin1String("acabar")) {
            Clic(f.Cuestionario->AcabarCues);
        } else if (p == QLatin1String("tecla")) {
            Tecla(Qt::Key_A);
        } else if (p == QLatin1String("escape")) {
            Tecla(Qt::Key_Escape);
        } else if (p == QLatin1String("clicMenu")) {
            Clic(f.PanelMenu, QPoint(3, 3));
        } else if (p == QLatin1String("retroceder")) {
            Clic(f.BitAcabarLogse);
        } else {
            QFAIL(qPrintable(p));
        }
    }
    TForm2 f;
};

// The window on screen and active.
void EnPantalla(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

const QStringList Menu4{"PanelMenu", "BotItinerarios", "BotExplica", "BitAcabarLogse"};
const QStringList Menu9{"PanelMenu", "botCuestio", "BitAcabarLogse", "payuda"};

QStringList Con(QStringList l, const QStringList &mas)
{
    for (const QString &s : mas)
        if (!l.contains(s))
            l << s;
    QStringList orden;
    for (const char *n : Vigilados)
        if (l.contains(QLatin1String(n)))
            orden << QLatin1String(n);
    return orden;
}

} // namespace

class TestVistasEducacion : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        ReiniciarDatosEducacion();
        ReiniciarAlmacen();
    }

    // Each row: steps separated by blanks, then after each step what shows.
    void caminos_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QList<QStringList>>("pantallas");
        const QStringList esquema = Con(Menu4, {"payuda"});
        const QStringList completo = Con(esquema, {"b1"});
        const QStringList nodo = Con(completo, {"List_Sel", "BotCerrarV", "botContextual"});
        const QStringList explica = Con(Menu4, {"PanelExplica"});
        const QStringList caja = Con(explica, {"PanelEx"});
        const QStringList entradas = Con(Menu9, {"PanelMenu2"});
        const QStringList preguntas{"PanelMenu", "botCuestio", "payuda", "PanelCuestio"};
        const QStringList resultados{"payuda", "ListresCues"};
        auto fila = [](const char *nombre, const QString &pasos, QList<QStringList> pantallas) {
            QTest::newRow(nombre) << pasos.split(QLatin1Char(' ')) << pantallas;
        };
        fila("schema, explanation, schema", "puerta4 esquema explicacion esquema", {Menu4, esquema, explica, esquema});
        fila("complete schema, node, explanation, schema",
             "puerta4 esquema completo nodo explicacion esquema completo",
             {Menu4, esquema, completo, nodo, explica, esquema, completo});
        fila("node closed, Esc, click on the schema", "puerta4 esquema completo nodo cerrarNodo nodo escape nodo",
             {Menu4, esquema, completo, nodo, completo, nodo, completo, nodo});
        // Keys and clicks on the menu belong to the schema's steps, never to
        // the explanation that took its place.
        fila("explanation in the middle of the steps, a key",
             "puerta4 esquema explicacion tecla clicMenu tecla", {Menu4, esquema, explica, explica, explica, explica});
        fila("explanation's box, then the schema", "puerta4 explicacion caja esquema explicacion",
             {Menu4, explica, caja, esquema, explica});
        fila("box closed", "puerta4 explicacion caja cerrarCaja", {Menu4, explica, caja, explica});
        fila("explanation left, the questionnaires' door",
             "puerta4 explicacion caja puerta9", {Menu4, explica, caja, Menu9});
        fila("schema left, the questionnaires' door", "puerta4 esquema completo nodo puerta9",
             {Menu4, esquema, completo, nodo, Menu9});
        fila("questionnaire and back", "puerta9 entradas preguntas resultados grupo escape acabar",
             {Menu9, entradas, preguntas, resultados, Con(resultados, {"PanelCar"}), resultados, entradas});
        fila("results, the questions again, the end", "puerta9 preguntas resultados resultados acabar",
             {Menu9, preguntas, resultados, QStringList{"payuda", "PanelCuestio"}, entradas});
        // A weak short questionnaire hands over to FP grado medio: this
        // window is left on its menu.
        fila("short questionnaire, the arrow", "puerta9 corto resultados continuar",
             {Menu9, preguntas, resultados, entradas});
        fila("questionnaire, then the schema's door", "puerta9 preguntas acabar puerta4 esquema",
             {Menu9, preguntas, entradas, Menu4, esquema});
        // While the questions show, the pointer on the greyed "Cuestionarios"
        // does not bring out the questionnaires' entries over them.
        fila("entries stay in during the questions", "puerta9 preguntas entradas", {Menu9, preguntas, preguntas});
    }
    void caminos()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QList<QStringList>, pantallas);
        QCOMPARE(pasos.size(), pantallas.size());
        Carpeta c;
        Ventana v;
        EnPantalla(v.f);
        for (int i = 0; i < pasos.size(); ++i) {
            v.Paso(pasos[i]);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(v.Pantalla(), pantallas[i]);
        }
    }

    // The course and the school name show whole or not at all: the narrow
    // panel beside the schema and the explanation would cut a long name.
    void rotulosEnterosONada_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::newRow("menu") << QStringList{"puerta4"};
        QTest::newRow("schema") << QStringList{"puerta4", "esquema"};
        QTest::newRow("complete schema") << QStringList{"puerta4", "esquema", "completo"};
        QTest::newRow("explanation") << QStringList{"puerta4", "explicacion"};
        QTest::newRow("questionnaires' menu") << QStringList{"puerta4", "explicacion", "retroceder", "puerta9"};
        QTest::newRow("questions") << QStringList{"puerta9", "preguntas"};
    }
    void rotulosEnterosONada()
    {
        QFETCH(QStringList, pasos);
        Carpeta c;
        almacen().NombreCentro = "I.E.S. Nuestra Se\xf1ora de la Almudena de Villanueva";
        Ventana v;
        EnPantalla(v.f);
        for (const QString &p : pasos)
            v.Paso(p);
        const bool menu = pasos.last() == QLatin1String("puerta4") || pasos.last() == QLatin1String("puerta9");
        for (QLabel *l : {v.f.LabelAno, v.f.LabelAno2}) {
            QVERIFY2(l->isVisible() || !menu, qPrintable(l->objectName()));
            if (!l->isVisible())
                continue;
            const int ajuste = l->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect texto = QFontMetrics(l->font()).boundingRect(l->contentsRect(), int(l->alignment()) | ajuste,
                                                                    l->text());
            const QRect enPanel(l->mapTo(v.f.PanelItiner, texto.topLeft()), texto.size());
            QVERIFY2(v.f.PanelItiner->rect().contains(enPanel), qPrintable(l->objectName()));
        }
    }

    // Back on the menu after the questionnaire, the help speaks of the menu,
    // not of the results that went.
    void ayudaDelMenuTrasElCuestionario()
    {
        Carpeta c;
        Ventana v;
        v.f.EntrarCuestionario();
        EnPantalla(v.f);
        for (const char *p : {"preguntas", "resultados"})
            v.Paso(QLatin1String(p));
        QTRY_COMPARE_WITH_TIMEOUT(v.f.LabelAyu[0]->text(), QStringLiteral("C213"), 5000);
        v.Paso(QStringLiteral("acabar"));
        QVERIFY(v.f.payuda->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(v.f.LabelAyu[3]->text(), QStringLiteral("C187"), 5000);
        for (QLabel *l : v.f.LabelAyu)
            QVERIFY2(!l->text().startsWith(QLatin1String("C21")), qPrintable(l->text()));
    }

    // The window manager's close answered No in each view: the view as it was.
    void cierreRespondidoNo_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::newRow("schema") << QStringList{"puerta4", "esquema", "completo", "nodo"};
        QTest::newRow("explanation") << QStringList{"puerta4", "explicacion", "caja"};
        QTest::newRow("questions") << QStringList{"puerta9", "preguntas"};
        QTest::newRow("results") << QStringList{"puerta9", "preguntas", "resultados"};
    }
    void cierreRespondidoNo()
    {
        QFETCH(QStringList, pasos);
        Carpeta c;
        Ventana v;
        EnPantalla(v.f);
        for (const QString &p : pasos)
            v.Paso(p);
        const QStringList antes = v.Pantalla();
        TForm4 dialogo;
        Form4 = &dialogo;
        dialogo.FormCreate();
        QString pregunta;
        CerrarCaja([&pregunta](QWidget *caja) {
            if (QLabel *l = caja->findChild<QLabel *>(QStringLiteral("LabelNombre")))
                pregunta = l->text();
            QTest::mouseClick(caja->findChild<QPushButton *>(QStringLiteral("ShadowNo")), Qt::LeftButton);
        });
        // As the window manager asks it.
        const bool cerrada = v.f.windowHandle()->close();
        Form4 = nullptr;
        QVERIFY(!cerrada);
        QCOMPARE(pregunta, QStringLiteral("C49"));
        QVERIFY(v.f.isVisible());
        QCOMPARE(v.Pantalla(), antes);
    }
};

QTEST_MAIN(TestVistasEducacion)
#include "test_vistas_educacion.moc"
