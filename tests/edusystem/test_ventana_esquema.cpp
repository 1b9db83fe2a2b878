// The schema and the explanation panel on the education-system window: the
// steps, painting from state, the node pop-ups, the links, a printed report
// and the cover panels.
#include "datos_esquema.h"

#include "edusystem/area_cuestionario_estudios.h"
#include "edusystem/area_esquema.h"
#include "edusystem/area_explicacion.h"
#include "edusystem/form2.h"
#include "shell/impresion.h"
#include "shell/secciones.h"
#include "tests/comun/pdf_prueba.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include "tests/comun/asistente_prueba.h"

#include <memory>

namespace {

// The certificates screen, noting how it was entered.
struct Certificados : QWidget, EntradasCertificados {
    void Entrar(bool d) override { desdeContextual = d; }
    bool desdeContextual = false;
};


struct Ventana {
    Ventana()
    {
        f.Construir();
        DatosEsquema::Informa({"41Artes uno", "41Artes dos", "99Cert", "35Suspende", "30Sel uno", "30Sel dos",
                               "30Sel tres", "30Sel 4", "30Sel 5", "30Sel 6", "30Sel 7", "30Sel 8", "30Sel 9",
                               "23Art"});
        DatosEsquema::Materias({"21Dibujo II", "30Optativa", "50Cuarto"});
        DatosEsquema::Carreras({{"Bellas Artes", 1}});
        DatosEsquema::Fps({"0000000Elige", "1234567-CICLOS", "1000000Diseno"});
        f.Esquema->PonerTextos();
        f.Explicacion->PonerTextos();
        f.show();
    }
    AreaEsquema &e() { return *f.Esquema; }
    void Completar()
    {
        f.BotItinerariosClick();
        for (int k = 0; k < 8; ++k)
            e().FormClick();
    }
    void Abrir(int nodo)
    {
        e().b48Click(nodo);
        while (e().PasoCrecimiento()) {
        }
    }
    QStringList Lista()
    {
        QStringList l;
        for (int k = 0; k < e().List_Sel->count(); ++k)
            l << e().List_Sel->item(k)->text();
        return l;
    }
    TForm2 f;
};

int Rojos(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

} // namespace

class TestVentanaEsquema : public QObject {
    Q_OBJECT
private slots:
    void ochoPasosYLosBotones()
    {
        DatosEsquema d;
        Ventana v;
        v.f.BotItinerariosClick();
        QCOMPARE(v.f.Estado.PasoEsquema, 0);
        QVERIFY(v.f.Estado.AnimandoEsquema);
        QCOMPARE(v.f.Ayuda->Lineas()[0], QStringLiteral("C192"));
        QCOMPARE(v.f.PanelItiner->width(), AreaEsquema::AnchoPanelMenu);
        // The help panel ends where the schema's first box begins.
        QVERIFY(v.f.payuda->geometry().right() < XDeColumna(27) - 3);
        for (int paso = 1; paso <= 7; ++paso) {
            v.e().FormClick();
            QCOMPARE(v.f.Estado.PasoEsquema, paso);
            QVERIFY(v.e().BotonNodo(2)->isHidden());
        }
        QCOMPARE(v.f.Ayuda->Lineas()[0], QStringLiteral("C258"));
        // Keys go on with the steps too.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&v.f, &tecla);
        QVERIFY(!v.f.Estado.AnimandoEsquema);
        QVERIFY(v.f.Estado.ModoEsquema);
        QCOMPARE(v.f.Ayuda->Lineas()[0], QStringLiteral("C260"));
        for (int n = PrimerNodo; n <= UltimoNodo; ++n) {
            QVERIFY(v.e().BotonNodo(n)->isVisible());
            QCOMPARE(v.e().BotonNodo(n)->pos(), QPoint(XDeColumna(Nodo(n).columna), YDeFila(Nodo(n).fila)));
        }
        QCOMPARE(v.e().BotonNodo(50)->objectName(), QStringLiteral("b48"));
        QCOMPARE(v.e().BotonNodo(50)->toolTip(), QStringLiteral("C108 C99 C112"));
    }

    // While the schema is drawn, every key the student presses draws the
    // next step, whichever menu button has the focus: none moves the focus
    // or presses the button (the one that leaves, here).
    void cadaTeclaAvanzaElEsquema_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("flecha derecha") << int(Qt::Key_Right);
        QTest::newRow("flecha abajo") << int(Qt::Key_Down);
        QTest::newRow("flecha izquierda") << int(Qt::Key_Left);
        QTest::newRow("flecha arriba") << int(Qt::Key_Up);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("espacio") << int(Qt::Key_Space);
        QTest::newRow("Intro") << int(Qt::Key_Return);
        QTest::newRow("letra") << int(Qt::Key_A);
    }
    void cadaTeclaAvanzaElEsquema()
    {
        QFETCH(int, tecla);
        DatosEsquema d;
        Ventana v;
        v.f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v.f));
        QTest::mouseClick(v.f.BotItinerarios, Qt::LeftButton);
        QVERIFY(v.f.Estado.AnimandoEsquema);
        QVERIFY(v.f.BitAcabarLogse->isVisible());
        v.f.BitAcabarLogse->setFocus();
        for (int paso = 1; paso <= 8; ++paso) {
            QTest::keyClick(v.f.windowHandle(), Qt::Key(tecla));
            if (paso < 8)
                QCOMPARE(v.f.Estado.PasoEsquema, paso);
            QCOMPARE(QApplication::focusWidget(), v.f.BitAcabarLogse);
            QVERIFY(v.f.isVisible());
        }
        QVERIFY(!v.f.Estado.AnimandoEsquema);
        QVERIFY(v.f.Estado.ModoEsquema);
    }

    void elEsquemaSeRepintaEntero()
    {
        DatosEsquema d;
        Ventana v;
        v.f.BotItinerariosClick();
        v.e().FormClick();
        v.e().FormClick();
        const QImage dos = v.e().grab().toImage();
        // A step's line stays after any repaint, not only while it is drawn.
        QVERIFY(Rojos(dos) > 0);
        QCOMPARE(v.e().grab().toImage(), dos);
        for (int k = 0; k < 6; ++k)
            v.e().FormClick();
        v.e().ColocarBotonesNodo(false);
        const QImage completo = v.e().grab().toImage();
        QVERIFY(Rojos(completo) > Rojos(dos));
        QCOMPARE(v.e().grab().toImage(), completo);
    }

    void ventanaDeUnNodo()
    {
        DatosEsquema d;
        Ventana v;
        v.Completar();
        v.Abrir(3);
        QCOMPARE(v.Lista(), (QStringList{"Artes uno", "Artes dos"}));
        QVERIFY(!v.f.Estado.SinVentanaNodo);
        QCOMPARE(v.e().List_Sel->geometry(), QRect(360, 135, 300, 300));
        QVERIFY(v.e().botContextual->isVisible());
        QCOMPARE(v.e().BotCerrarV->pos(), QPoint(360 + 247 + 3, 435));
        // A second node closes it and opens nothing.
        v.e().b48Click(9);
        QVERIFY(v.e().List_Sel->isHidden());
        QVERIFY(v.e().botContextual->isHidden());
        QVERIFY(v.f.Estado.SinVentanaNodo);
        // Nine lines make a tall list; Esc closes it.
        v.Abrir(51);
        QCOMPARE(v.e().List_Sel->height(), 225);
        QVERIFY(v.e().botContextual->isHidden());
        v.f.FormKeyDown(Qt::Key_Escape);
        QVERIFY(v.e().List_Sel->isHidden());
        QVERIFY(v.f.Estado.SinVentanaNodo);
        // Subjects of 4º ESO: short, no title.
        v.Abrir(41);
        QCOMPARE(v.Lista(), QStringList{"Cuarto"});
        QCOMPARE(v.e().List_Sel->height(), 150);
        v.e().CerrarVentanaNodo();
        // From the assistant no pop-up carries the link.
        AsistentePrueba asistente(true);
        v.Abrir(3);
        QVERIFY(v.e().botContextual->isHidden());
        QCOMPARE(v.e().List_Sel->height(), 150);
    }

    void losNodosNoRespondenFueraDelEsquema()
    {
        DatosEsquema d;
        Ventana v;
        v.e().b48Click(3);
        QVERIFY(v.e().List_Sel->isHidden());
        QVERIFY(v.f.Estado.SinVentanaNodo);
    }

    void enlaceAModalidad()
    {
        DatosEsquema d;
        Ventana v;
        v.Completar();
        v.Abrir(3);
        v.e().botContextualClick();
        while (v.e().PasoCrecimiento()) {
        }
        QCOMPARE(v.Lista().mid(0, 1), QStringList{"-C65"});
        QVERIFY(v.Lista().contains(QStringLiteral("Bellas Artes")));
        QVERIFY(v.Lista().contains(QStringLiteral("Diseno")));
        QVERIFY(v.e().botContextual->isHidden());
        // No other window opened.
        QVERIFY(v.f.isVisible());
    }

    void enlaceAOtraVentanaYVuelta()
    {
        DatosEsquema d;
        Certificados certificados;
        secciones().Certificados.Poner(&certificados, &certificados);
        Ventana v;
        v.Completar();
        v.Abrir(44);
        QCOMPARE(v.Lista().mid(0, 2), (QStringList{"Cert", "C580"}));
        v.e().botContextualClick();
        QVERIFY(certificados.desdeContextual);
        QVERIFY(certificados.isVisible());
        // The window's way out: back here once, the flag cleared.
        VolverDeSeccion(certificados.desdeContextual);
        certificados.hide();
        QVERIFY(!certificados.desdeContextual);
        QVERIFY(v.f.isVisible());
        secciones().Certificados.Poner(nullptr, nullptr);
    }

    void informeImpresoYElSiguienteNodoAbre()
    {
        DatosEsquema d;
        Ventana v;
        almacen().NombreCentro = "IES Centro";
        v.Completar();
        const QString pdf = d.ruta(QStringLiteral("itinerario.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        int dialogos = 0;
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++dialogos > 0; });
        v.e().b48Click(2);
        QCOMPARE(dialogos, 1);
        QVERIFY(v.f.Estado.SinVentanaNodo);
        LEER_PDF(texto, pdf);
        for (const char *s : {"IES Centro", "C66", "C71", "C64", "C56", "C57", "C73", "Dibujo II", "Optativa", "Art",
                              "Bellas Artes", "Diseno"})
            QVERIFY2(texto.contains(QLatin1String(s)), s);
        // The first click after a report opens its node.
        v.Abrir(3);
        QVERIFY(v.e().List_Sel->isVisible());
    }

    void retrocederDejaElMenu()
    {
        DatosEsquema d;
        Ventana v;
        v.Completar();
        v.Abrir(3);
        v.f.BitAcabarLogseClick();
        QVERIFY(!v.f.Estado.ModoEsquema);
        QVERIFY(!v.f.Estado.AnimandoEsquema);
        QCOMPARE(v.f.Estado.PasoEsquema, -1);
        QVERIFY(v.f.Estado.SinVentanaNodo);
        QVERIFY(v.e().BotonNodo(2)->isHidden());
        QCOMPARE(v.f.PanelItiner->geometry(), v.f.rect());
        QCOMPARE(v.f.payuda->pos(), QPoint(40, 336));
        // Left in the middle of the steps, a key does not start them again.
        v.f.show();
        v.f.BotItinerariosClick();
        v.f.BitAcabarLogseClick();
        v.f.show();
        v.f.FormKeyDown(Qt::Key_A);
        QVERIFY(!v.f.Estado.ModoEsquema);
    }

    // The PCPI labels stand on their levels: "PCPI 2 cursos" on 3º ESO's,
    // the first and second year of the one-year path on 4º's.
    void pcpiEnSuNivel_data()
    {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("arriba");
        QTest::newRow("PCPI 2 cursos, 3º") << "LabelEx5" << "C172 2 C308" << 496;
        QTest::newRow("PCPI 2º Curso, 4º") << "LabelEx9" << "C172 2\u00ba C175" << 416;
        QTest::newRow("PCPI 1 Curso, 4º") << "LabelEx10" << "C172 1 C175" << 416;
    }
    void pcpiEnSuNivel()
    {
        QFETCH(QString, etiqueta);
        QFETCH(QString, texto);
        QFETCH(int, arriba);
        DatosEsquema d;
        Ventana v;
        QLabel *l = v.f.Explicacion->Etiqueta(etiqueta.toLatin1().constData());
        QVERIFY(l);
        QCOMPARE(l->text(), texto);
        QVERIFY2(l->geometry().top() >= arriba && l->geometry().bottom() < arriba + 33,
                 qPrintable(QStringLiteral("%1").arg(l->geometry().top())));
    }

    void panelDeExplicacion()
    {
        DatosEsquema d;
        Ventana v;
        v.Completar();
        v.Abrir(3);
        v.f.BotExplicaClick();
        QVERIFY(v.e().List_Sel->isHidden());
        AreaExplicacion &x = *v.f.Explicacion;
        QVERIFY(x.isVisible());
        QCOMPARE(x.geometry(), QRect(1024 - AreaExplicacion::Ancho, 0, AreaExplicacion::Ancho, 768));
        QVERIFY(x.TimerParpadeo.isActive());
        for (int k = 0; k < 17; ++k)
            x.TimerParpadeoTimer();
        QVERIFY(!x.TimerParpadeo.isActive());
        QVERIFY(!x.LabelNota->text().isEmpty());
        // An upward arrow shrinks its cover until it is gone, then stops.
        x.FlechaClick(8);
        QVERIFY(x.Timergrado.isActive());
        for (int k = 0; k < 99; ++k)
            x.TimergradoTimer();
        QVERIFY(!x.Timergrado.isActive());
        QVERIFY(x.Tapa(T3i)->isHidden());
        QVERIFY(x.Tapa(T3D)->isHidden());
        // A slide started while a shrink runs stops the shrink where it is.
        x.FlechaClick(11);
        x.TimergradoTimer();
        x.FlechaClick(14);
        x.TimergradoTimer();
        QVERIFY(!x.Timergrado.isActive());
        QCOMPARE(x.Tapas[T4i].height(), 208);
        QVERIFY(x.TimerGradoDer.isActive());
        for (int k = 0; k < 97; ++k)
            x.TimerGradoDerTimer();
        QVERIFY(!x.TimerGradoDer.isActive());
        QCOMPARE(x.Tapas[T0].width(), 0);
        // An information picture opens its box.
        x.InformacionClick("Image25");
        QVERIFY(x.PanelEx->isVisible());
        QCOMPARE(x.ListBoxEx->item(0)->text(), QStringLiteral("Sel uno"));
        x.BotCerrarExClick();
        QVERIFY(x.PanelEx->isHidden());
        QCOMPARE(x.Etiqueta("LabelEx14")->text(), QStringLiteral("+C536"));
        // The schema closes the panel and starts again from its frame; "Retroceder" too.
        v.f.BotItinerariosClick();
        QVERIFY(x.isHidden());
        QCOMPARE(v.f.Estado.PasoEsquema, 0);
        QVERIFY(v.e().BotonNodo(2)->isHidden());
        v.f.BotExplicaClick();
        v.f.BitAcabarLogseClick();
        QVERIFY(x.isHidden());
        QVERIFY(x.Tapa(T3i)->isHidden());
    }
};

QTEST_MAIN(TestVentanaEsquema)
#include "test_ventana_esquema.moc"
