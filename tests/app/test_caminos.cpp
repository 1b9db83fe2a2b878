// Every way into a section and back out of it, with all the program's
// windows built on the shipped data: after each step exactly one window on
// screen takes clicks (two where the university-access window opens over
// the assistant).

#include "core/textos.h"
#include "guidance/form5.h"
#include "guidance/form6.h"
#include "guidance/profe.h"
#include "shell/arranque.h"
#include "shell/pista.h"
#include "shell/rutinas_ventana.h"
#include "startscreen/despacho.h"
#include "startscreen/form0.h"
#include "startscreen/pantalla_puertas.h"

#include <QLabel>
#include "tests/comun/sustituto.h"
#include "tests/core/fixture.h"
#include "tests/startscreen/carpeta_inicio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The windows on screen that take clicks: a window left under the one in
// use (the start screen under the assistant) is disabled.
QStringList Visibles()
{
    QStringList r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isEnabled() && !w->objectName().isEmpty() && w->windowType() != Qt::ToolTip)
            r << w->objectName();
    r.sort();
    return r;
}

QWidget *Ventana(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre)
            return w;
    return nullptr;
}

// The back button the student sees ("Retroceder", else "Cerrar"), else Esc.
void Salir(QWidget *w)
{
    for (int caption : {82, 13})
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->isVisible() && b->text() == Texto(caption)) {
                b->click();
                return;
            }
    // The FP grado medio menu flies in: its Salir, before it has landed.
    if (w->objectName() == QLatin1String("Form3")) {
        w->findChild<QPushButton *>(QStringLiteral("botSalir"))->click();
        return;
    }
    if (w->objectName() == QLatin1String("profe")) {
        w->close();
        return;
    }
    QTest::keyClick(w, Qt::Key_Escape);
}

// Alt+F4 or the title bar's close: the close event as the window system
// sends it to the window.
void CerrarPorElGestor(QWidget *w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCloseEvent e;
    QCoreApplication::sendEvent(w->windowHandle(), &e);
}

} // namespace

class TestCaminos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        carpeta_ = std::make_unique<CarpetaPrueba>();
        QVERIFY(CopiarConjunto(*carpeta_));
        QVERIFY(QDir(carpeta_->ruta(QString())).mkpath(QStringLiteral("pdf")));
        const OrigenAjustes origen = EscribirFicherosInicio(*carpeta_, {{}, {QStringLiteral("textos")}, {}, {}});
        Sustituto ajustes(InstalarOrigenAjustes, std::optional<OrigenAjustes>(origen));
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        QVERIFY(CrearVentanas(PasosCreacion(), nullptr, ventanas_));
        QVERIFY(form0);
        // The assistant and the university-access window build their widgets when first reached.
        QVERIFY(Form5 && !Form5->Construida());
        QVERIFY(Form6 && !Form6->Construida());
        // The start screen's long hint pause does not outlast the start-up.
        QCOMPARE(PausaPista(), 0);
        form0->MostrarInicio();
        QCOMPARE(Visibles(), QStringList{"form0"});
    }

    // The first hint shows at once, each later one after 400 ms: on the
    // doors and on the assistant's arrows, whose hints say where each leads.
    void pistas()
    {
        GestorPistas g;
        qApp->installEventFilter(&g);
        QWindow *inicio = form0->windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(inicio));
        auto sobre = [](QWidget *w) {
            QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), w->rect().center()));
        };
        sobre(form0->LabelFPM);
        QCOMPARE(g.controlPendiente(), form0->LabelFPM);
        // No pause to wait: shown already, or at the next turn of the loop.
        QVERIFY(g.globo()->isVisible() || g.esperaPendiente() == 0);
        QTRY_VERIFY(g.globo()->isVisible());
        QCOMPARE(g.globo()->hint(), form0->LabelFPM->toolTip());
        QTRY_COMPARE(PausaPista(), 400);
        sobre(form0->mosaico);
        QVERIFY(!g.globo()->isVisible());
        sobre(form0->LabelIti);
        QCOMPARE(g.esperaPendiente(), 400);
        QTRY_VERIFY(g.globo()->isVisible());
        QCOMPARE(g.globo()->hint(), form0->LabelIti->toolTip());

        Despachar(Seccion::Asistente);
        TForm5 *f = Form5;
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTest::mouseClick(f->Panel3, Qt::LeftButton);
        f->FlechaClick(8);
        g.Ocultar();
        sobre(f->Fondo);
        sobre(f->Flecha[7]);
        QCOMPARE(g.controlPendiente(), f->Flecha[7]);
        QCOMPARE(g.esperaPendiente(), 400);
        QTRY_VERIFY(g.globo()->isVisible());
        QVERIFY(g.globo()->hint().contains(f->BiCar->text()));
        QTest::mouseClick(f->BotRetroAsis, Qt::LeftButton);
        QCOMPARE(Visibles(), QStringList{"form0"});
        qApp->removeEventFilter(&g);
    }
    void cleanupTestCase()
    {
        ventanas_.clear();
        carpeta_.reset();
    }

    void puertas_data()
    {
        QTest::addColumn<Seccion>("puerta");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("carreras") << Seccion::Universidades << "Form1";
        QTest::newRow("catalogo") << Seccion::Catalogo << "FormCat";
        QTest::newRow("fp superior") << Seccion::FPSuperior << "Form1";
        QTest::newRow("itinerarios") << Seccion::Itinerarios << "Form2";
        QTest::newRow("fp medio") << Seccion::FPMedio << "Form3";
        QTest::newRow("pcpi") << Seccion::Pcpi << "FIniPro";
        QTest::newRow("profesiones") << Seccion::Profesiones << "profe";
        QTest::newRow("test bachillerato") << Seccion::CuestionariosInfo << "Form1";
        QTest::newRow("test eso") << Seccion::CuestionarioEstudios << "Form2";
        QTest::newRow("asistente") << Seccion::Asistente << "Form5";
    }
    void puertas()
    {
        QFETCH(Seccion, puerta);
        QFETCH(QString, ventana);
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        Sustituto salirProfe(InstalarPreguntaSalidaProfe, [](const QString &, const QString &) { return true; });
        Despachar(puerta);
        QCOMPARE(Visibles(), QStringList{ventana});
        Salir(Ventana(ventana));
        QCOMPARE(Visibles(), QStringList{"form0"});
        QVERIFY(!DesdeAsistente());
    }

    void certificados()
    {
        AbrirCertificados();
        QCOMPARE(Visibles(), QStringList{"Certifica"});
        Salir(Ventana(QStringLiteral("Certifica")));
        QCOMPARE(Visibles(), QStringList{"form0"});
    }

    void cajaDeCierre_data()
    {
        QTest::addColumn<Seccion>("puerta");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("despues");
        QTest::newRow("catalogo: como retroceder") << Seccion::Catalogo << "FormCat" << "form0";
        QTest::newRow("pcpi: como retroceder") << Seccion::Pcpi << "FIniPro" << "form0";
        QTest::newRow("certificados: como retroceder") << Seccion{} << "Certifica" << "form0";
        QTest::newRow("profesiones: como salir") << Seccion::Profesiones << "profe" << "form0";
        QTest::newRow("asistente: como retroceder") << Seccion::Asistente << "Form5" << "form0";
        // The exit question answered No keeps the student where they were.
        QTest::newRow("educacion: pregunta de salida") << Seccion::CuestionarioEstudios << "Form2" << "Form2";
        QTest::newRow("informacion: pregunta de salida") << Seccion::Universidades << "Form1" << "Form1";
        QTest::newRow("fp medio: pregunta de salida") << Seccion::FPMedio << "Form3" << "Form3";
    }
    void cajaDeCierre()
    {
        QFETCH(Seccion, puerta);
        QFETCH(QString, ventana);
        QFETCH(QString, despues);
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        Sustituto salirProfe(InstalarPreguntaSalidaProfe, [](const QString &, const QString &) { return true; });
        if (puerta != Seccion{})
            Despachar(puerta);
        else
            AbrirCertificados();
        QCOMPARE(Visibles(), QStringList{ventana});
        CerrarPorElGestor(Ventana(ventana));
        QCOMPARE(Visibles(), QStringList{despues});
        if (despues != QLatin1String("form0"))
            Salir(Ventana(despues));
        QCOMPARE(Visibles(), QStringList{"form0"});
        QVERIFY(!DesdeAsistente());
        // The doors work: one clicked opens its section.
        QTest::mouseClick(form0->windowHandle(), Qt::LeftButton, {}, form0->LabelCat->geometry().center());
        QTRY_COMPARE_WITH_TIMEOUT(Visibles(), QStringList{"FormCat"}, 5000);
        Salir(Ventana(QStringLiteral("FormCat")));
        QCOMPARE(Visibles(), QStringList{"form0"});
    }

    // A section the assistant opened, closed by the window manager: back to
    // the assistant, and from there to the doors.
    void cierreDesdeElAsistente_data()
    {
        QTest::addColumn<int>("flecha");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("pcpi") << 2 << "BGarantia" << "FIniPro";
        QTest::newRow("dejar de estudiar") << 2 << "BDejar" << "Certifica";
        QTest::newRow("catalogo") << 3 << "CatTit" << "FormCat";
        QTest::newRow("profesiones") << 4 << "BotProfe" << "profe";
        QTest::newRow("pasarelas") << 6 << "BotFP" << "Form6";
    }
    void cierreDesdeElAsistente()
    {
        QFETCH(int, flecha);
        QFETCH(QString, boton);
        QFETCH(QString, ventana);
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        Sustituto salirProfe(InstalarPreguntaSalidaProfe, [](const QString &, const QString &) { return true; });
        Despachar(Seccion::Asistente);
        TForm5 *f = Form5;
        flecha < 5 ? f->ElegirESO() : f->ElegirBachillerato();
        f->FlechaClick(flecha);
        for (int k = 0; k < MovimientosVuelo; ++k)
            f->TimerVuelaTimer(flecha < 5);
        QTest::mouseClick(f->findChild<QPushButton *>(boton), Qt::LeftButton);
        QVERIFY(Visibles().contains(ventana));
        CerrarPorElGestor(Ventana(ventana));
        QCOMPARE(Visibles(), QStringList{"Form5"});
        QVERIFY(DesdeAsistente());
        CerrarPorElGestor(f);
        QCOMPARE(Visibles(), QStringList{"form0"});
        QVERIFY(!DesdeAsistente());
    }

    void desdeElAsistente_data()
    {
        QTest::addColumn<int>("flecha");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("abiertas");
        QTest::newRow("pcpi") << 2 << "BGarantia" << QStringList{"FIniPro"};
        QTest::newRow("dejar de estudiar") << 2 << "BDejar" << QStringList{"Certifica"};
        QTest::newRow("itinerarios") << 3 << "Biti" << QStringList{"Form2"};
        QTest::newRow("grado medio") << 3 << "BtGM" << QStringList{"Form3"};
        QTest::newRow("catalogo") << 3 << "CatTit" << QStringList{"FormCat"};
        QTest::newRow("bachi si/no") << 4 << "BcBachi" << QStringList{"Form2"};
        QTest::newRow("profesiones") << 4 << "BotProfe" << QStringList{"profe"};
        QTest::newRow("pasarelas") << 6 << "BotFP" << QStringList{"Form5", "Form6"};
        QTest::newRow("universidad") << 7 << "BiCar" << QStringList{"Form1"};
        QTest::newRow("fp superior") << 7 << "BFpTitGsAsis" << QStringList{"Form1"};
        QTest::newRow("profesiones bachillerato") << 8 << "BotProfeB" << QStringList{"profe"};
        QTest::newRow("cuestionarios") << 8 << "BConsejoAsis" << QStringList{"Form1"};
    }
    void desdeElAsistente()
    {
        QFETCH(int, flecha);
        QFETCH(QString, boton);
        QFETCH(QStringList, abiertas);
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        Sustituto salirProfe(InstalarPreguntaSalidaProfe, [](const QString &, const QString &) { return true; });
        Despachar(Seccion::Asistente);
        QCOMPARE(Visibles(), QStringList{"Form5"});
        TForm5 *f = Form5;
        flecha < 5 ? f->ElegirESO() : f->ElegirBachillerato();
        f->FlechaClick(flecha);
        for (int k = 0; k < MovimientosVuelo; ++k)
            f->TimerVuelaTimer(flecha < 5);
        QVERIFY(f->Construida());
        QPushButton *opcion = f->findChild<QPushButton *>(boton);
        // Its caption reads whole.
        opcion->ensurePolished();
        QVERIFY2(opcion->sizeHint().width() <= opcion->width(), qPrintable(opcion->text()));
        opcion->click();
        QCOMPARE(Visibles(), abiertas);
        QVERIFY(!abiertas.contains(QStringLiteral("Form6")) || Form6->Construida());
        // Back from the section: the assistant again, alone.
        Salir(Ventana(abiertas.last()));
        QCOMPARE(Visibles(), QStringList{"Form5"});
        QVERIFY(DesdeAsistente());
        f->BotRetroAsis->click();
        QCOMPARE(Visibles(), QStringList{"form0"});
        QVERIFY(!DesdeAsistente());
    }

private:
    std::unique_ptr<CarpetaPrueba> carpeta_;
    std::vector<std::unique_ptr<QWidget>> ventanas_;
};

QTEST_MAIN(TestCaminos)
#include "test_caminos.moc"
