#include "datos_guidance.h"

#include "core/cadenas.h"
#include "guidance/form6.h"
#include "platform/web.h"
#include "shell/aplicacion.h"
#include "shell/valores_inicio.h"
#include "tests/comun/cajas_prueba.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

namespace {

QStringList Filas(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text().trimmed();
    return r;
}

// The store as the window finds it once the other windows loaded theirs;
// FPS and INFORMA are files the window reads itself.
class Datos : public CarpetaPrueba {
public:
    Datos()
    {
        PonerTextosPrueba();
        PonerGrados();
        lineas(QStringLiteral("FPS"), LineasFPSPrueba());
        lineas(QStringLiteral("INFORMA"), {"29Otra cosa", "30La Selectividad", "30 tiene dos fases"});
        Almacen &a = almacen();
        a.NombresUniversidades[1] = "Uni A";
        a.NombresUniversidades[2] = "Uni B";
        a.NotasCorteCarrera[3].Num = a.UniversidadesCarrera[3].Num = 2;
        a.NotasCorteCarrera[3].Valores[1] = 65;
        a.UniversidadesCarrera[3].Valores[1] = 1;
        a.NotasCorteCarrera[3].Valores[2] = 100;
        a.UniversidadesCarrera[3].Valores[2] = 2;
    }
};

} // namespace

class PruebaVentanaAcceso : public QObject {
    Q_OBJECT

private slots:
    void pasarelas()
    {
        Datos d;
        TForm6 w;
        w.FormCreate();
        w.MostrarPasarelaFP();
        QVERIFY(w.PanelFP->isVisibleTo(&w));
        QVERIFY(!w.PanelCorte->isVisibleTo(&w));
        QCOMPARE(w.LabelMal1->text(), "C344");
        QCOMPARE(Filas(w.ListCar).size(), 8);
        QCOMPARE(Filas(w.ListCar)[6], "Laboratorio");

        w.ListCar->setCurrentRow(6);
        w.ListCarClick();
        QCOMPARE(Filas(w.ListFP), (QStringList{"- Rama2", "Fisica", "", "- Rama5", "Medicina", ""}));

        w.BotGra_FP->click();
        QVERIFY(!w.SentidoFPGrados);
        QCOMPARE(w.LabelMal1->text(), "C490");
        QCOMPARE(Filas(w.ListFP), QStringList{});
        QCOMPARE(Filas(w.ListCar).size(), 6);
        w.ListCar->setCurrentRow(0);
        w.ListCarClick();
        QCOMPARE(Filas(w.ListFP), (QStringList{"-CICLOS DE GRADO SUPERIOR", "-HUMANIDADES", "Guia", "Pintura"}));
        w.ListCar->setCurrentRow(5);
        w.ListCarClick();
        QCOMPARE(Filas(w.ListFP), QStringList{});

        // Each entry starts again from FP to degrees.
        w.MostrarPasarelaFP();
        QVERIFY(w.SentidoFPGrados);
        QCOMPARE(w.LabelMal2->text(), "C345");
        QCOMPARE(Filas(w.ListFP), QStringList{});
        QCOMPARE(Filas(w.ListCar).size(), 8);
    }

    // A new title, a new direction or a new visit opens each list at its top.
    void listasAbrenArriba_data()
    {
        QTest::addColumn<QString>("paso");
        QTest::newRow("a new title") << "titulo";
        QTest::newRow("a new direction") << "sentido";
        QTest::newRow("a new visit") << "visita";
    }
    void listasAbrenArriba()
    {
        QFETCH(QString, paso);
        Datos d;
        std::vector<std::string> fps = {"0000000Elige un ciclo:", "1234567-CICLOS DE GRADO SUPERIOR"};
        Almacen &a = almacen();
        a.NumLineasCarreras = 60;
        for (int k = 1; k <= 60; ++k) {
            fps.push_back("0030000Titulo " + std::to_string(k));
            a.LineasCarreras[k] = "Grado " + std::to_string(k);
            a.TablaGrados[k].Rama = 2;
        }
        d.lineas(QStringLiteral("FPS"), fps);
        TForm6 w;
        w.FormCreate();
        w.MostrarPasarelaFP();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto pulsar = [](QListWidget *l, int fila) {
            l->scrollToItem(l->item(fila));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
        };
        auto alFondo = [](QListWidget *l) {
            QTRY_VERIFY(l->verticalScrollBar()->maximum() > 0);
            l->verticalScrollBar()->setValue(l->verticalScrollBar()->maximum());
            QVERIFY(!l->viewport()->rect().contains(l->visualItemRect(l->item(0))));
        };
        auto arriba = [](QListWidget *l) {
            QVERIFY(l->count() > 0);
            QTest::qWait(50); // the list laid out, as the student sees it
            QCOMPARE(l->verticalScrollBar()->value(), 0);
            QVERIFY(l->viewport()->rect().contains(l->visualItemRect(l->item(0))));
        };
        if (paso == QLatin1String("titulo")) {
            pulsar(w.ListCar, 2);
            QCOMPARE(w.ListFP->count(), 62);
            alFondo(w.ListFP);
            pulsar(w.ListCar, 3);
            QCOMPARE(w.ListFP->item(0)->text(), QStringLiteral("- Rama2"));
            arriba(w.ListFP);
        } else if (paso == QLatin1String("sentido")) {
            alFondo(w.ListCar);
            QTest::mouseClick(w.BotGra_FP, Qt::LeftButton);
            QCOMPARE(w.ListCar->item(0)->text(), QStringLiteral("Grado 1"));
            arriba(w.ListCar);
        } else {
            alFondo(w.ListCar);
            QTest::mouseClick(w.BotCerrar1, Qt::LeftButton);
            QVERIFY(!w.isVisible());
            w.MostrarPasarelaFP();
            w.show();
            arriba(w.ListCar);
        }
    }

    // Closed by the window manager, each panel leaves as its own "Cerrar":
    // the caller's window stays underneath, and the entrance examination
    // gives way to the cut-off grades next time.
    void cierreDelGestor_data()
    {
        QTest::addColumn<bool>("selectividad");
        QTest::newRow("bridges") << false;
        QTest::newRow("entrance examination") << true;
    }
    void cierreDelGestor()
    {
        QFETCH(bool, selectividad);
        Datos d;
        d.bytes(QStringLiteral("fp_grados.txt"), "Ejemplo\r\n");
        TForm6 w;
        w.FormCreate();
        selectividad ? w.MostrarSelectividad() : w.MostrarPasarelaFP();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (!selectividad)
            QTest::mouseClick(w.BotEjemplo, Qt::LeftButton);
        QCloseEvent cierre;
        QCoreApplication::sendEvent(w.windowHandle(), &cierre);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.PanelEjemplo->isVisibleTo(&w));
        QVERIFY(w.ListCar->isVisibleTo(w.PanelFP) && w.ListFP->isVisibleTo(w.PanelFP));
        QCOMPARE(w.PanelSelectividad->isVisibleTo(&w), false);
        QCOMPARE(w.PanelCorte->isVisibleTo(&w), selectividad);
    }

    // FPS and INFORMA are read once, whichever window comes first.
    void cargaUnaVez()
    {
        Datos d;
        TForm6 w;
        w.FormCreate();
        QCOMPARE(almacen().NumLineasFPS, 0);
        w.MostrarSelectividad();
        QCOMPARE(almacen().NumLineasFPS, 8);
        QVERIFY(QFile::remove(d.ruta(QStringLiteral("FPS"))));
        w.MostrarPasarelaFP();
        QCOMPARE(d.mensajes, QStringList{});
        QCOMPARE(Filas(w.ListCar).size(), 8);
    }

    void ejemplo()
    {
        Datos d;
        d.bytes(QStringLiteral("fp_grados.txt"), "Con un t\xedtulo de FP\r\nSegunda l\xednea\r\n");
        TForm6 w;
        w.FormCreate();
        w.MostrarPasarelaFP();
        w.BotEjemplo->click();
        QVERIFY(w.PanelEjemplo->isVisibleTo(&w));
        QVERIFY(!w.ListCar->isVisibleTo(&w));
        QVERIFY(w.listEjemploFP->toPlainText().startsWith(QStringLiteral("Con un título de FP\nSegunda línea")));
        w.BotCerrar2->click();
        QVERIFY(!w.PanelEjemplo->isVisibleTo(&w));
        QVERIFY(w.ListCar->isVisibleTo(&w) && w.ListFP->isVisibleTo(&w));

        // Left through the close box with the example open: back to the lists.
        w.BotEjemplo->click();
        w.MostrarPasarelaFP();
        QVERIFY(!w.PanelEjemplo->isVisibleTo(&w));
        QVERIFY(w.ListCar->isVisibleTo(&w));

        QVERIFY(QFile::remove(d.ruta(QStringLiteral("fp_grados.txt"))));
        w.BotEjemplo->click();
        QCOMPARE(d.errores.size(), 1);
        QVERIFY(d.errores[0].contains(QStringLiteral("fp_grados.txt")));
        // Nothing of the file is shown: the lists stay as they were.
        QVERIFY(!w.PanelEjemplo->isVisibleTo(&w));
        QVERIFY(w.ListCar->isVisibleTo(&w));

        // Cut in the middle of a line: damaged, said like a missing file.
        d.bytes(QStringLiteral("fp_grados.txt"), "Con un t\xedtulo de FP\r\nSegunda l");
        w.BotEjemplo->click();
        QCOMPARE(d.errores.size(), 2);
        QVERIFY2(d.errores[1].contains(QStringLiteral("(fp_grados.txt: la última línea está cortada)")),
                 qPrintable(d.errores[1]));
        QVERIFY(!w.PanelEjemplo->isVisibleTo(&w));
    }

    void selectividadYCortes()
    {
        Datos d;
        TForm6 w;
        w.FormCreate();
        w.show();
        w.MostrarSelectividad();
        QVERIFY(w.PanelSelectividad->isVisibleTo(&w));
        QCOMPARE(Filas(w.ListSelec), (QStringList{"La Selectividad", "tiene dos fases"}));
        w.BotEjemplo2->click();
        QCOMPARE(Filas(w.ListSelec).size(), 21);

        w.BotCorte2->click();
        QVERIFY(w.PanelCorte->isVisibleTo(&w));
        QVERIFY(!w.PanelSelectividad->isVisibleTo(&w));
        w.Buttoncorte6->click();
        QCOMPARE(w.LabelMasde->text(), "C690");
        QCOMPARE(Filas(w.L), QStringList{QStringLiteral("Derecho") + QString(33, QLatin1Char(' ')) + "    2  ( 2)"});
        w.L->setCurrentRow(0);
        w.LClick();
        QVERIFY(w.listcalc->isVisibleTo(&w));
        QCOMPARE(Filas(w.listcalc), (QStringList{"Uni A 6,5", "Uni B10,0"}));

        // A new threshold: no universities of a row of the former list.
        w.ButtonCorte8->click();
        QCOMPARE(w.LabelMasde->text(), "C692");
        QCOMPARE(Filas(w.L).size(), 1);
        QCOMPARE(Filas(w.listcalc), QStringList{});
        w.Buttoncorte7->click();
        QCOMPARE(Filas(w.L).size(), 1);

        w.BotCerrar3->click();
        QVERIFY(!w.isVisible());
    }

    void ponderacion()
    {
        Datos d;
        QTemporaryDir pdf;
        for (const char *n : {" Uni Blancos .pdf", "Uni A.PDF", "leeme.txt"}) {
            QFile f(pdf.filePath(QString::fromUtf8(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QList<QUrl> abiertas;
        Sustituto s(InstalarAbridorWeb, [&abiertas](const QUrl &u) {
            abiertas << u;
            return true;
        });
        TForm6 w;
        w.FormCreate();
        w.MostrarPasarelaFP();
        w.MostrarPonderacion();
        QVERIFY(w.PanelPonderacion->isVisibleTo(&w));
        QVERIFY(!w.PanelFP->isVisibleTo(&w));
        QVERIFY(w.CarpetaPDF.endsWith(QStringLiteral("/pdf/")));

        w.CarpetaPDF = pdf.path();
        w.ListarPDFs(pdf.path());
        QCOMPARE(Filas(w.ListUnis), (QStringList{"Uni Blancos .pdf", "Uni A.PDF"}));
        w.ListUnis->setCurrentRow(0);
        w.ListUnisDblClick();
        w.ListUnis->setCurrentRow(1);
        w.ListUnisDblClick();
        // Each file by its own name, blanks and all; never through a shell.
        QCOMPARE(abiertas, (QList<QUrl>{QUrl::fromLocalFile(pdf.filePath(QStringLiteral(" Uni Blancos .pdf"))),
                                        QUrl::fromLocalFile(pdf.filePath(QStringLiteral("Uni A.PDF")))}));

        w.ListUnis->clearSelection();
        w.ListUnisDblClick();
        QCOMPARE(abiertas.size(), 2);

        // A document gone since it was listed opens nothing, and the
        // student is told which.
        w.ListUnis->setCurrentRow(0);
        QVERIFY(QFile::remove(pdf.filePath(QStringLiteral(" Uni Blancos .pdf"))));
        w.ListUnisDblClick();
        QCOMPARE(abiertas.size(), 2);
        QCOMPARE(d.mensajes.size(), 1);
        QVERIFY2(d.mensajes[0].contains(QStringLiteral(" Uni Blancos .pdf")), qPrintable(d.mensajes[0]));
    }

    // Round the documents' panel the floor is tiled, as round the others,
    // not the bare grey of a panel.
    void ponderacionSobreElSuelo()
    {
        Datos d;
        const QImage antes = inicio().BmpSuelo;
        QImage suelo(8, 8, QImage::Format_RGB32);
        suelo.fill(QColor(10, 120, 30));
        inicio().BmpSuelo = suelo;
        TForm6 w;
        w.FormCreate();
        w.MostrarPonderacion();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage img = w.grab().toImage();
        inicio().BmpSuelo = antes;
        for (const QPoint p : {QPoint(40, 40), QPoint(1000, 740), QPoint(60, 400)})
            QCOMPARE(QColor(img.pixel(p)), QColor(10, 120, 30));
    }

    // No viewer opens a weighting document: a real box names it.
    void documentoQueNoSeAbre()
    {
        Datos d;
        QTemporaryDir pdf;
        QFile f(pdf.filePath(QStringLiteral("Uni A.pdf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Sustituto<PresentadorMensajes> caja{InstalarPresentador, PresentarEnCaja};
        Sustituto s(InstalarAbridorWeb, [](const QUrl &) { return false; });
        TForm6 w;
        w.setAttribute(Qt::WA_QuitOnClose, false);
        w.FormCreate();
        w.MostrarPasarelaFP();
        w.MostrarPonderacion();
        w.CarpetaPDF = pdf.path();
        w.ListarPDFs(pdf.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString dicho;
        CerrarCaja([&dicho](QWidget *c) {
            auto *m = qobject_cast<QMessageBox *>(c);
            dicho = m ? m->text() : QString();
            c->close();
        });
        const QRect fila = w.ListUnis->visualItemRect(w.ListUnis->item(0));
        QTest::mouseClick(w.ListUnis->viewport(), Qt::LeftButton, {}, fila.center());
        QTest::mouseDClick(w.ListUnis->viewport(), Qt::LeftButton, {}, fila.center());
        QVERIFY2(dicho.startsWith(QStringLiteral("No se ha podido abrir el documento Uni A.pdf")), qPrintable(dicho));
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(PruebaVentanaAcceso)
#include "test_ventana_acceso.moc"
