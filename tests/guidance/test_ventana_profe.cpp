// The professions questionnaire window over the shipped data set, driven
// through its own handlers as a student drives it: both stages, the results
// with their details, the printed report, a second run and every way out.
#include "tests/comun/asistente_prueba.h"
#include "../core/fixture.h"

#include "components/cuestionario_informe.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/textos.h"
#include "guidance/profe.h"
#include "shell/dialogo.h"
#include "shell/impresion.h"
#include "shell/lista_imagenes.h"
#include "tests/comun/cajas_prueba.h"
#include "tests/comun/filas_prueba.h"
#include "tests/comun/pdf_prueba.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

QList<int> Elegidas(const QListWidget *l)
{
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            r << i;
    return r;
}

// The middle of row `fila` (from 1) of a results list, in its viewport.
int YFila(int fila) { return (fila - 1) * 19 + 9; }

// The window's views on screen, by their controls' names.
QStringList Vistas(const Tprofe &v)
{
    QStringList r;
    for (const QWidget *w : std::initializer_list<const QWidget *>{v.ListCues, v.PanelFrase, v.BotNo, v.ListSel,
                                                                    v.PanelSelTit0, v.PanelResul, v.BotImp,
                                                                    v.ListTit, v.ListResProf})
        if (w->isVisible())
            r << w->objectName();
    return r;
}

// Clicks and pointer moves where a student makes them.
void Pulsar(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
void PulsarFila(QListWidget *l, int fila)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
}
void Pasar(QWidget *w, QPoint p) { QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), p)); }

struct Puertas : QWidget, EntradasInicio {
    Puertas() { secciones().Inicio.Poner(this, this); }
    void MostrarInicio() override {}
    void Terminar() override {}
    const TImageList &ImagenesChica() const override { return lista; }
    const TImageList &ImagenesIconos() const override { return lista; }
    TImageList lista;
};
using Asistente = AsistentePrueba;

// The window as the program builds it, after the main window's loads.
class Ventana {
public:
    Ventana()
    {
        QDir::setCurrent(qEnvironmentVariable("RUMBORA_CARPETA"));
        ReiniciarAlmacen();
        Almacen &a = almacen();
        a.AnchoLinea = a.AnchoLineaFP = 60;
        CargarTextos("textos", a.LineasTextos);
        AsignarTextos();
        CargarLineas("carreran", a.LineasCarreras, a.NumLineasCarreras, 60);
        CargarLineas("FP", a.LineasFP, a.NumLineasFP, 60);
        CargarLineas("OTROS", a.LineasOtros, a.NumLineasOtros, 60);
        CargarDatGrados("datgrados");
        CargarDatFPS("datFPS");
        CargarDatOt("datOt");
        v = std::make_unique<Tprofe>();
        cargada = EjecutarProtegido([this] { v->FormCreate(); });
        v->show();
    }
    ~Ventana() { ReiniciarAlmacen(); }

    // Long sentences `si` (from 1) answered Si, every other one No.
    void PrimeraParte(const QList<int> &si)
    {
        v->BotCuestioClick();
        v->botSiClick();
        const int n = v->ListCues->count();
        for (int k = 1; k <= n; ++k)
            si.contains(k) ? v->botSiClick() : v->BotNoClick();
    }

    void Elegir(QListWidget *l, int fila)
    {
        l->setCurrentRow(fila, QItemSelectionModel::NoUpdate);
        l->item(fila)->setSelected(!l->item(fila)->isSelected());
        v->ListSelClick();
    }

    // Long sentences 1 and 10; picks 1 and 2 of page 1 and 1 of page 2;
    // finally the first sentence.
    void Recorrido()
    {
        PrimeraParte({1, 10});
        v->BotFraSigClick();
        Elegir(v->ListSel, 0);
        Elegir(v->ListSel, 1);
        v->BotFraSigClick();
        Elegir(v->ListSel, 0);
        v->BotFraSigClick();
        v->BotFraSigClick();
        v->BotFraSigClick();
        Elegir(v->ListSel, 0);
        v->BotFraSigClick();
    }

    // The same by clicks: the introduction's Si, then Si or No per sentence.
    void Responder(const QList<int> &si)
    {
        v->BotCuestioClick();
        Pulsar(v->BotSi);
        for (int k = 1; k <= v->ListCues->count(); ++k)
            Pulsar(si.contains(k) ? v->BotSi : v->BotNo);
    }

    // By clicks to where `vista` says: 0 a long sentence, 1 page 2, 2 the
    // final choice, 3 the results.
    void Llevar(int vista)
    {
        if (vista == 0) {
            v->BotCuestioClick();
            Pulsar(v->BotSi);
            return;
        }
        Responder({1, 10});
        Pulsar(v->BotFraSig);
        PulsarFila(v->ListSel, 0);
        Pulsar(v->BotFraSig);
        if (vista == 1)
            return;
        while (!v->EleccionFinal())
            Pulsar(v->BotFraSig);
        PulsarFila(v->ListSel, 0);
        if (vista == 3)
            Pulsar(v->BotFraSig);
    }

    Puertas puertas;
    std::unique_ptr<Tprofe> v;
    bool cargada = false;
    QStringList errores;
    Sustituto<PresentadorMensajes> presentador{InstalarPresentador,
                                               [this](TipoMensaje, const QString &t) { errores << t; }};
};

// The shared dialog, real, for the questions a timer answers.
struct DialogoReal {
    DialogoReal()
    {
        Form4 = new TForm4;
        Form4->FormCreate();
    }
    ~DialogoReal() { delete Form4.data(); }
};

// Answers the shared dialog's question on screen by its Si or No button.
void Contestar(bool si)
{
    CerrarCaja([si](QWidget *w) {
        if (auto *d = qobject_cast<TForm4 *>(w))
            QTest::mouseClick(si ? d->ShadowSi : d->ShadowNo, Qt::LeftButton);
        else
            w->close();
    });
}

} // namespace

class PruebaVentanaProfe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("RUMBORA_CARPETA").isEmpty())
            QSKIP("RUMBORA_CARPETA is not set");
    }

    // A missing file is the error box at start-up; the window is built on
    // the first way in all the same and leads nowhere without sentences.
    void sinFicheros()
    {
        CarpetaPrueba c;
        Tprofe v;
        QVERIFY(!EjecutarProtegido([&] { v.CargarDatos(); }));
        QCOMPARE(c.errores.size(), 1);
        QVERIFY2(c.errores.first().contains(QStringLiteral("FRACORTAS")), qPrintable(c.errores.first()));
        QVERIFY(!v.Construida());
        QVERIFY(secciones().Profesiones.get());
        QVERIFY(v.Construida());
        v.BotCuestioClick();
        v.botSiClick();
        v.BotFraSigClick();
        v.BotFraRetClick();
        v.BotFraSigClick();
        QCOMPARE(v.PaginaActual(), 0);
        QCOMPARE(v.ListCues->count(), 0);
    }

    void primeraParte()
    {
        Ventana w;
        QVERIFY(w.cargada);
        Tprofe &v = *w.v;
        v.BotCuestioClick();
        QCOMPARE(v.LabelFrase0->text(), Texto(631));
        QVERIFY(v.BotNo->isHidden());
        QVERIFY(!v.ListCues->isEnabled());
        QVERIFY(!v.BotFraSig->isEnabled());
        QCOMPARE(v.ListCues->count(), 15);
        // The first Si shows sentence 1 and selects nothing.
        v.botSiClick();
        QCOMPARE(v.LabelFrase0->text(), QStringLiteral("Me gustaría..."));
        QCOMPARE(v.LabelFrase->text(), v.ListCues->item(0)->text());
        QVERIFY(v.BotNo->isVisible());
        QVERIFY(Elegidas(v.ListCues).isEmpty());
        v.botSiClick();
        v.BotNoClick();
        QCOMPARE(Elegidas(v.ListCues), (QList<int>{0}));
        // The panel unfolds to its height, a few pixels over.
        for (int i = 0; i < 40; ++i)
            v.TimerFraseTimer();
        QVERIFY(v.PanelFrase->height() >= 217 && v.PanelFrase->height() < 227);

        // Four kept: the end text asks to leave one to three and stays.
        w.PrimeraParte({1, 2, 3, 4});
        QCOMPARE(v.LabelFrase0->text(), Texto(639));
        QCOMPARE(v.LabelFrase->text(), Texto(634) + " " + Texto(635) + " " + Texto(636));
        QVERIFY(v.ListCues->isEnabled());
        v.BotFraSigClick();
        QCOMPARE(v.PaginaActual(), 0);
        QVERIFY(v.PanelFrase->isVisible());
        // None kept.
        w.PrimeraParte({});
        QCOMPARE(v.LabelFrase->text(), Texto(637) + " " + Texto(636));
        v.BotFraSigClick();
        QCOMPARE(v.PaginaActual(), 0);
    }

    // Every sentence of the shipped data fits the rows and the panel that
    // show it at 1024x768.
    void todoCabe()
    {
        Ventana w;
        Tprofe &v = *w.v;
        const DatosProfesiones &d = v.Datos();
        const QFontMetrics cues(v.ListCues->font()), sel(v.ListSel->font());
        const int anchoCues = v.ListCues->width() - 2 * v.ListCues->frameWidth() - 30;
        for (int k = 1; k <= d.NumFrasesLargas; ++k) {
            const QString t = ATexto(QuitaBlancos(d.TextoFraseLarga[k].vista()));
            QVERIFY2(cues.horizontalAdvance(t) <= anchoCues, qPrintable(t + QString::number(cues.horizontalAdvance(t))));
            const QFontMetrics panel(v.LabelFrase->font());
            const QRect r = panel.boundingRect(QRect(0, 0, v.LabelFrase->width(), 1000), Qt::TextWordWrap, t);
            QVERIFY2(r.height() <= v.LabelFrase->height(), qPrintable(t));
        }
        for (int k = 1; k <= d.NumFrasesCortas; ++k) {
            const QString t = ATexto(QuitaBlancos(d.TextoFraseCorta[k].vista()));
            QVERIFY2(sel.horizontalAdvance(t) + 8 <= v.ListSel->width() - 20, qPrintable(t));
        }
        const QFontMetrics act(v.ListResulAct->font()), prof(v.ListResulProf->font()), grupo(v.ListResProf->font());
        for (int k = 1; k <= almacen().NumLineasActividades; ++k) {
            const QString t = QStringLiteral("1º ") + ATexto(QuitaBlancos(d.TextoActividad[k].vista()));
            QVERIFY2(act.horizontalAdvance(t) + 8 <= v.ListResulAct->width(), qPrintable(t));
        }
        for (int p = 1; p <= almacen().NumProfesiones; ++p) {
            const QString t = QStringLiteral("• ") + ATexto(QuitaBlancos(almacen().NombresProfesion[p].vista()));
            QVERIFY2(prof.horizontalAdvance(t) + 8 <= v.ListResulProf->width(), qPrintable(t));
            QVERIFY2(grupo.horizontalAdvance(t) + 8 <= v.ListResProf->width() - 4, qPrintable(t));
            const QFontMetrics rotulo(v.LabelTit3->font());
            QVERIFY2(rotulo.horizontalAdvance(t) <= v.LabelTit3->width(), qPrintable(t));
        }
    }

    void segundaParte()
    {
        Ventana w;
        Tprofe &v = *w.v;
        w.PrimeraParte({1, 10});
        v.BotFraSigClick();
        QCOMPARE(v.PaginaActual(), 1);
        QCOMPARE(v.NumPaginas(), 4);
        QVERIFY(v.ListCues->isHidden());
        QVERIFY(v.ListSel->isVisible());
        QCOMPARE(v.LabelTit0->text(), Texto(629));
        QCOMPARE(Filas(v.ListSel).first(), QStringLiteral("Llevar las cuentas de una empresa"));
        // A third pick goes.
        w.Elegir(v.ListSel, 0);
        w.Elegir(v.ListSel, 3);
        w.Elegir(v.ListSel, 2);
        QCOMPARE(Elegidas(v.ListSel), (QList<int>{0, 2}));
        w.Elegir(v.ListSel, 2);
        w.Elegir(v.ListSel, 3);
        v.BotFraSigClick();
        w.Elegir(v.ListSel, 1);
        v.BotFraSigClick();
        // Page 3's picks are dropped by going back; page 2's stay.
        w.Elegir(v.ListSel, 2);
        v.BotFraRetClick();
        QCOMPARE(v.PaginaActual(), 2);
        QCOMPARE(Elegidas(v.ListSel), (QList<int>{1}));
        v.BotFraSigClick();
        QVERIFY(Elegidas(v.ListSel).isEmpty());
        v.BotFraSigClick();
        v.BotFraSigClick();
        QVERIFY(v.EleccionFinal());
        QCOMPARE(v.LabelTit0->text(), Texto(630));
        QCOMPARE(v.ListSel->count(), 3);
        // One choice only in the final list.
        w.Elegir(v.ListSel, 0);
        w.Elegir(v.ListSel, 2);
        QCOMPARE(Elegidas(v.ListSel), (QList<int>{2}));
        // Back to the long sentences: they keep their choice.
        for (int i = 0; i < 5; ++i)
            v.BotFraRetClick();
        QCOMPARE(v.PaginaActual(), 0);
        QVERIFY(v.ListCues->isVisible());
        QVERIFY(v.ListSel->isHidden());
        QCOMPARE(Elegidas(v.ListCues), (QList<int>{0, 9}));
    }

    void resultados()
    {
        Ventana w;
        Tprofe &v = *w.v;
        w.Recorrido();
        QVERIFY(v.PanelResul->isVisible());
        QVERIFY(v.BotImp->isVisible());
        QCOMPARE(Filas(v.ListResulAct),
                 (QStringList{"         Me gusta...", "1º Trabajar con números, cuentas y cálculos",
                              "2º Trabajar en una oficina con documentos"}));
        QCOMPARE(Filas(v.ListResulProf), (QStringList{"", "• Contable", "• Auditor/a", "• Asesor/a fiscal"}));
        // Nothing detailed until the pointer passes over a list; the empty
        // studies box shows no scroll bar and thumb.
        QVERIFY(v.ListTit->toPlainText().isEmpty());
        QVERIFY(v.LabelTit3->text().isEmpty());
        QCOMPARE(v.ListResProf->count(), 0);
        v.ListResulProfMouseMove(YFila(1));
        QVERIFY(v.ListTit->isVisible());
        QVERIFY(!v.ListTit->verticalScrollBar()->isVisible());

        v.ListResulProfMouseMove(YFila(1));
        QVERIFY(v.ListTit->toPlainText().isEmpty());
        v.ListResulProfMouseMove(YFila(3));
        QCOMPARE(v.LabelTit3->text(), QStringLiteral("• Auditor/a"));
        const QString auditor = v.ListTit->toPlainText();
        QVERIFY2(auditor.startsWith(QStringLiteral("      Carreras universitarias:")), qPrintable(auditor));
        v.ListResulProfMouseMove(YFila(2));
        QCOMPARE(v.LabelTit3->text(), QStringLiteral("• Contable"));
        QVERIFY(v.ListTit->toPlainText().contains(QStringLiteral("F.P. Grado Superior:")));

        v.ListResulActMouseMove(YFila(3));
        QCOMPARE(Filas(v.ListResProf).first(), QStringLiteral("     Profesiones del grupo 2º"));
        QVERIFY(Filas(v.ListResProf).contains(QStringLiteral("• Administrativo/a")));
        v.ListResulActMouseMove(YFila(2));
        QCOMPARE(Filas(v.ListResProf).first(), QStringLiteral("     Profesiones del grupo 1º"));

        // Frozen by a click, thawed over the panel.
        v.ListResulMouseUp(v.ListResulProf);
        v.ListResulProfMouseMove(YFila(4));
        QCOMPARE(v.LabelTit3->text(), QStringLiteral("• Contable"));
        v.PanelResulMouseMove();
        v.ListResulProfMouseMove(YFila(4));
        QCOMPARE(v.LabelTit3->text(), QStringLiteral("• Asesor/a fiscal"));
        v.degradeMapa2MouseMove();
        QVERIFY(v.ListTit->isHidden());
        QVERIFY(v.ListResProf->isHidden());

        // The label slide ends with both labels at the left.
        for (int i = 0; i < 200; ++i)
            v.TimerAyuTimer();
        QVERIFY(v.LabelTit1->x() <= 20 && v.LabelActi->x() <= 20);
        QVERIFY(!v.TimerAyu->isActive());

        // Back uncovers the final list; forward computes again.
        v.BotFraRetClick();
        QVERIFY(v.PanelResul->isHidden());
        QVERIFY(v.ListSel->isVisible());
        v.BotFraSigClick();
        QVERIFY(v.PanelResul->isVisible());
    }

    void sinEleccionFinal()
    {
        Ventana w;
        Tprofe &v = *w.v;
        w.Recorrido();
        // Back to the final list, no sentence chosen: nothing of the
        // previous results stays beside the new activities.
        v.ListResulProfMouseMove(YFila(3));
        v.BotFraRetClick();
        v.ListSel->clearSelection();
        v.BotFraSigClick();
        QCOMPARE(v.ListResulAct->count(), 3);
        QCOMPARE(v.ListResulProf->count(), 0);
        QVERIFY(v.ListTit->toPlainText().isEmpty());
        QCOMPARE(v.ListResProf->count(), 0);
        QVERIFY(v.Profesiones().empty());
    }

    void sinNingunaFrase()
    {
        Ventana w;
        Tprofe &v = *w.v;
        w.PrimeraParte({1});
        for (int i = 0; i < 6 && !v.EleccionFinal(); ++i)
            v.BotFraSigClick();
        QVERIFY(v.EleccionFinal());
        QCOMPARE(v.ListSel->count(), 0);
        v.BotFraSigClick();
        QCOMPARE(Filas(v.ListResulAct), (QStringList{"         Me gusta..."}));
        // The report has no professions of an activity to list.
        Sustituto nombre(InstalarPedidorNombre, [](const QString &, QString &n) {
            n = QStringLiteral("Ana");
            return true;
        });
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return false; });
        v.BotImpClick();
        QVERIFY(w.errores.isEmpty());
        QCOMPARE(almacen().NumLineasInforme, 8);
    }

    void impresion()
    {
        Ventana w;
        Tprofe &v = *w.v;
        w.Recorrido();
        // Cancelling the name prints nothing and asks again next time.
        int nombres = 0, dialogos = 0;
        {
            Sustituto nombre(InstalarPedidorNombre, [&](const QString &, QString &) { return ++nombres < 0; });
            Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++dialogos < 0; });
            v.BotImpClick();
        }
        QCOMPARE(nombres, 1);
        QCOMPARE(dialogos, 0);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("profesiones.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        Sustituto nombre(InstalarPedidorNombre, [&](const QString &, QString &n) {
            ++nombres;
            n = QStringLiteral("Ana Pérez");
            return true;
        });
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++dialogos > 0; });
        // The second activity hovered on screen: the report still lists the first's.
        v.ListResulActMouseMove(YFila(3));
        v.BotImpClick();
        QCOMPARE(nombres, 2);
        QCOMPARE(dialogos, 1);
        v.BotImpClick();
        QCOMPARE(nombres, 2);
        LEER_PDF(texto, pdf);
        QStringList lineas;
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty())
                lineas << l.trimmed();
        // Every report line stands whole on a printed line of its own.
        const Almacen &a = almacen();
        for (int k = 1; k <= a.NumLineasInforme; ++k) {
            const QString l = ATexto(a.LineasImpresion[k].vista()).trimmed();
            if (!l.isEmpty())
                QVERIFY2(lineas.contains(l), qPrintable(l));
        }
        QVERIFY(texto.contains(QStringLiteral("Ana Pérez")));
        QVERIFY(lineas.contains(QStringLiteral("Profesiones del grupo 1º:")));
        QVERIFY(lineas.contains(QStringLiteral("• Empleado/a de banca")));
        QVERIFY(!lineas.contains(QStringLiteral("• Administrativo/a")));

        // A second run asks the name again and shows nothing of the first.
        v.BotCuestioClick();
        QVERIFY(v.PanelResul->isHidden());
        QVERIFY(v.BotImp->isHidden());
        QVERIFY(v.ListSel->isHidden());
        QVERIFY(v.PanelSelTit0->isHidden());
        QVERIFY(a.NombreAlumno.empty());
        QCOMPARE(v.LabelFrase0->text(), Texto(631));
    }

    void salidas()
    {
        Ventana w;
        Tprofe &v = *w.v;
        w.Recorrido();
        QStringList preguntas;
        bool respuesta = false;
        Sustituto pregunta(InstalarPreguntaSalidaProfe, [&](const QString &p, const QString &s) {
            preguntas << p + "|" + s;
            return respuesta;
        });
        // No keeps the window as it was, from the button and the close box.
        v.BotAcabarClick();
        QVERIFY(v.isVisible());
        v.close();
        QVERIFY(v.isVisible());
        QVERIFY(v.PanelResul->isVisible());
        QCOMPARE(preguntas, (QStringList{Texto(649) + "|", Texto(649) + "|"}));
        // A click in the studies box asks with the titles line.
        preguntas.clear();
        v.ListTitMouseDown();
        QCOMPARE(preguntas, (QStringList{Texto(649) + "|" + Texto(650)}));
        respuesta = true;
        v.BotAcabarClick();
        QVERIFY(v.isHidden());
        QVERIFY(w.puertas.isVisible());
        QVERIFY(v.PanelResul->isHidden());
        QVERIFY(v.ListSel->isHidden());
    }

    // Every view after each other one, by clicks and pointer moves: each
    // shows its own controls and heading and nothing of the view before.
    void recorridoPorVistas()
    {
        Ventana w;
        Tprofe &v = *w.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QStringList frases{"ListCues", "PanelFrase"}, paginas{"ListSel", "PanelSelTit0"};
        const QStringList resultados = paginas + QStringList{"PanelResul", "BotImp"};
        const QStringList detalles = resultados + QStringList{"ListTit", "ListResProf"};
        const auto adelante = [&] { Pulsar(v.BotFraSig); };
        const auto atras = [&] { Pulsar(v.BotFraRet); };
        struct Paso {
            const char *que;
            std::function<void()> hacer;
            QStringList vistas;
            int rotulo; // the caption heading the sentences panel or the pages, 0 none
        };
        const QList<Paso> pasos{
            {"introduction", [&] { v.BotCuestioClick(); }, frases, 631},
            {"first sentence", [&] { Pulsar(v.BotSi); }, frases + QStringList{"BotNo"}, 626},
            {"end text",
             [&] {
                 for (int k = 1; k <= v.ListCues->count(); ++k)
                     Pulsar(k == 1 || k == 10 ? v.BotSi : v.BotNo);
             },
             frases, 639},
            {"page 1", adelante, paginas, 629},
            {"back to the sentences", atras, {"ListCues"}, 0},
            {"forward with none kept",
             [&] {
                 PulsarFila(v.ListCues, 0);
                 PulsarFila(v.ListCues, 9);
                 adelante();
             },
             frases, 639},
            {"Si closes the end text", [&] { Pulsar(v.BotSi); }, {"ListCues"}, 0},
            {"page 1 again",
             [&] {
                 PulsarFila(v.ListCues, 0);
                 adelante();
                 PulsarFila(v.ListSel, 0);
                 PulsarFila(v.ListSel, 1);
             },
             paginas, 629},
            {"page 2",
             [&] {
                 adelante();
                 PulsarFila(v.ListSel, 0);
             },
             paginas, 629},
            {"page 3", adelante, paginas, 629},
            {"page 4", adelante, paginas, 629},
            {"final choice", adelante, paginas, 630},
            {"back to page 4", atras, paginas, 629},
            {"final choice again",
             [&] {
                 adelante();
                 PulsarFila(v.ListSel, 0);
             },
             paginas, 630},
            {"results", adelante, detalles, 0},
            {"pointer over the background", [&] { Pasar(v.degradeMapa2, {60, 700}); }, resultados, 0},
            {"a profession", [&] { Pasar(v.ListResulProf->viewport(), {20, YFila(3)}); },
             resultados + QStringList{"ListTit"}, 0},
            {"an activity", [&] { Pasar(v.ListResulAct->viewport(), {20, YFila(3)}); }, detalles, 0},
            {"back to the final choice", atras, paginas, 630},
            {"back to page 4 from there", atras, paginas, 629},
            {"back to page 3", atras, paginas, 629},
            {"forward to page 4", adelante, paginas, 629},
            {"the final choice once more", adelante, paginas, 630},
            {"results once more",
             [&] {
                 PulsarFila(v.ListSel, 0);
                 adelante();
             },
             detalles, 0},
            {"results computed again", adelante, detalles, 0},
            {"a new run", [&] { v.BotCuestioClick(); }, frases, 631},
        };
        for (const Paso &p : pasos) {
            p.hacer();
            QCOMPARE_EQ(Vistas(v), p.vistas);
            if (v.PanelFrase->isVisible())
                QVERIFY2(v.LabelFrase0->text() == Texto(p.rotulo), p.que);
            if (v.PanelSelTit0->isVisible() && !v.PanelResul->isVisible())
                QVERIFY2(v.LabelTit0->text() == Texto(p.rotulo), qPrintable(QString::fromUtf8(p.que) + ": "
                                                                           + v.LabelTit0->text()));
        }
    }

    // The window manager's close asks as Salir does, with the real question:
    // No keeps every view as it was; Yes leaves, and the next way in shows
    // the introduction alone.
    void cerrarDesdeCadaVista_data()
    {
        QTest::addColumn<int>("vista");
        QTest::addColumn<bool>("si");
        for (int vista = 0; vista <= 3; ++vista)
            for (bool si : {false, true})
                QTest::addRow("view %d, %s", vista, si ? "Si" : "No") << vista << si;
    }
    void cerrarDesdeCadaVista()
    {
        QFETCH(int, vista);
        QFETCH(bool, si);
        Ventana w;
        DialogoReal dialogo;
        Tprofe &v = *w.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        w.Llevar(vista);
        const QStringList antes = Vistas(v);
        Contestar(si);
        QCloseEvent cierre;
        QCoreApplication::sendEvent(v.windowHandle(), &cierre);
        QCOMPARE(cierre.isAccepted(), si);
        QCOMPARE(Form4->LabelNombre->text(), Texto(649));
        if (!si) {
            QVERIFY(v.isVisible());
            QCOMPARE(Vistas(v), antes);
            return;
        }
        QVERIFY(v.isHidden());
        QVERIFY(w.puertas.isVisible());
        v.BotCuestioClick();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(Vistas(v), (QStringList{"ListCues", "PanelFrase"}));
        QCOMPARE(v.LabelFrase0->text(), Texto(631));
    }

    // From the assistant the close asks nothing and goes back to it.
    void cerrarHaciaElAsistente()
    {
        Ventana w;
        Tprofe &v = *w.v;
        Asistente asistente(true);
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        w.Llevar(3);
        QCloseEvent cierre;
        QCoreApplication::sendEvent(v.windowHandle(), &cierre);
        QVERIFY(cierre.isAccepted());
        QVERIFY(v.isHidden());
        QVERIFY(asistente.isVisible());
        v.BotCuestioClick();
        v.show();
        QCOMPARE(Vistas(v), (QStringList{"ListCues", "PanelFrase"}));
    }

    // The print choice, cancelled, leaves the results as they were.
    void eleccionDeImpresion()
    {
        Ventana w;
        DialogoReal dialogo;
        Tprofe &v = *w.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        w.Llevar(3);
        const QStringList antes = Vistas(v);
        QString impresion;
        CerrarCaja([&impresion](QWidget *w) {
            auto *d = qobject_cast<TForm4 *>(w);
            QTest::keyClicks(d->EditNombre, QStringLiteral("Ana"));
            QTest::mouseClick(d->ShadowSi, Qt::LeftButton);
            CerrarCaja([&impresion](QWidget *p) {
                impresion = p->metaObject()->className();
                p->close();
            });
        });
        Pulsar(v.BotImp);
        QCOMPARE(impresion, QStringLiteral("QPrintDialog"));
        QCOMPARE(almacen().NombreAlumno.str(), std::string("Ana"));
        QCOMPARE(Vistas(v), antes);
    }

    // The fullest pages (long sentences 4, 6 and 11 of the sample data: 44
    // candidates, four pages of 11) show every row without scrolling.
    void paginaDeOnceEntera()
    {
        Ventana w;
        Tprofe &v = *w.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.BotCuestioClick();
        QTest::mouseClick(v.BotSi, Qt::LeftButton);
        for (int k = 1; k <= v.ListCues->count(); ++k)
            QTest::mouseClick(k == 4 || k == 6 || k == 11 ? v.BotSi : v.BotNo, Qt::LeftButton);
        QTest::mouseClick(v.BotFraSig, Qt::LeftButton);
        for (int pagina = 1; pagina <= 4; ++pagina) {
            QCOMPARE(v.PaginaActual(), pagina);
            QVERIFY(v.ListSel->isVisible());
            QCOMPARE(v.ListSel->count(), 11);
            QCOMPARE(v.ListSel->verticalScrollBar()->maximum(), 0);
            for (int i = 0; i < v.ListSel->count(); ++i)
                QVERIFY2(v.ListSel->viewport()->rect().contains(v.ListSel->visualItemRect(v.ListSel->item(i))),
                         qPrintable(v.ListSel->item(i)->text()));
            // Clear of the arrows below it.
            QVERIFY(v.ListSel->geometry().bottom() < v.BotFraRet->geometry().top());
            QTest::mouseClick(v.BotFraSig, Qt::LeftButton);
        }
    }

    void salidasDesdeElAsistente()
    {
        Ventana w;
        Tprofe &v = *w.v;
        Asistente asistente(true);
        w.Recorrido();
        QStringList preguntas;
        Sustituto pregunta(InstalarPreguntaSalidaProfe, [&](const QString &p, const QString &s) {
            preguntas << p + "|" + s;
            return true;
        });
        // Salir goes back to the assistant without a question.
        v.BotAcabarClick();
        QVERIFY(preguntas.isEmpty());
        QVERIFY(v.isHidden());
        QVERIFY(asistente.isVisible());
        QVERIFY(w.puertas.isHidden());
        // Through the studies box it asks, and still goes back to the assistant.
        asistente.hide();
        v.show();
        v.ListTitMouseDown();
        QCOMPARE(preguntas, (QStringList{Texto(649) + "|" + Texto(650)}));
        QVERIFY(v.isHidden());
        QVERIFY(asistente.isVisible());
        QVERIFY(w.puertas.isHidden());
    }
};

QTEST_MAIN(PruebaVentanaProfe)
#include "test_ventana_profe.moc"
