// The certificates screen with the shipped data set, driven as a student
// does: a group, a family's occupations, an occupation's details, the
// printed family, the web page and every way out.

#include "conjunto_guia.h"
#include "ficheros_guia.h"
#include "guidance/certifica.h"
#include "shell/aplicacion.h"
#include "tests/comun/cajas_prueba.h"
#include "guidance/comun_guia.h"
#include "platform/web.h"
#include "shell/impresion.h"
#include "tests/comun/piel_prueba.h"
#include "tests/comun/pdf_prueba.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The group row whose code holds c.
int Grupo(const TCertifica &v, char c)
{
    for (int g = 1; g <= 9; ++g)
        if (v.Datos.CodigosGrupoCert[g].vista().find(c) != std::string_view::npos)
            return g - 1;
    return -1;
}

} // namespace

class PruebaVentanaCertificados : public QObject {
    Q_OBJECT
private slots:
    void init() { CARGAR_CONJUNTO_GUIA(false); }

    void creacion()
    {
        PielPrueba piel;
        TCertifica v;
        v.CargarDatos();
        QCoreApplication::processEvents();
        QVERIFY(!almacen().Abortar);
        QCOMPARE(QuitaBlancos(almacen().LineasCertificados[1].vista()), std::string("2-Administraci\xf3n y Gesti\xf3n"));
        QCOMPARE(almacen().LineasCertificadosH[1][1], '-');
        // The widgets come with the first way in.
        QVERIFY(!v.Construida());
        QVERIFY(secciones().Certificados.get());
        QVERIFY(v.Construida());
        QCOMPARE(v.ListSelFp->count(), 9);
        // Built late under the skin, still in the window's letter.
        QCOMPARE(v.ListSelFp->font(), v.font());
        // Nothing to print before occupations are listed.
        QVERIFY(v.BotImprimir->isHidden());
    }

    // A certificate moved to another family in certifica is certifica's
    // damage, named so, not a count certificaH no longer matches.
    void certificaDanado() { ExigirFamiliaCambiadaNombrada<TCertifica>("certifica", 11); }

    void familiaAOcupacionEImpresa()
    {
        conjunto_guia::Entorno e;
        TCertifica v;
        v.FormCreate();
        v.show();
        v.FormActivate();
        // Hostelería: a group of one family with several occupations.
        v.ListSelFpMouseUp(Grupo(v, 'B'));
        QVERIFY(v.ListSelFp->isHidden());
        QVERIFY(v.ListTitFP->isVisible());
        QVERIFY(v.BotImprimir->isHidden());
        QCOMPARE(v.ListTitFP->count(), 1);
        v.ListTitFPMouseMove(3);
        QVERIFY(v.ListFPExpli->count() > 1);
        QVERIFY(v.PanelSelTit2->isVisible());
        const QString primera = v.ListFPExpli->item(0)->text();

        v.ListTitFPMouseUp(0);
        QVERIFY(v.BotImprimir->isVisible());
        v.ListFPExpliMouseUp(0);
        QVERIFY(v.PanelResul->isVisible());
        QCOMPARE(v.LabelTitulo->text(), primera);
        QVERIFY(!v.LabelRequisitos->text().isEmpty());
        QVERIFY(!v.LabelDes->text().isEmpty());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cert.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return true; });
        v.BotImprimirClick();
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(Texto(580)), qPrintable(texto));
        QVERIFY(texto.contains(primera));
        QVERIFY2(texto.contains(Texto(582)), qPrintable(texto));

        // Back to the groups: nothing of the family or the occupation left.
        v.BotRetrocederFPClick();
        QVERIFY(v.ListSelFp->isVisible());
        QVERIFY(v.PanelResul->isHidden());
        QVERIFY(v.ListFPExpli->isHidden());
        QVERIFY(v.BotImprimir->isHidden());
    }

    // The settings' address opens only as http or https.
    // Under the program's skin, from the first moment of the visit: the
    // groups' heading whole in its panel; the buttons under the lists
    // within the lists' column, each caption whole, also once print shows.
    void rotulosYBotonesCaben()
    {
        conjunto_guia::PielDelPrograma piel;
        conjunto_guia::Entorno e;
        TCertifica v;
        v.FormCreate();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.FormActivate();
        QVERIFY(v.LabelTit1->isVisible());
        const QRect columna(v.ListSelFp->x(), 0, v.ListSelFp->width(), v.height());
        const QList<QWidget *> botones{v.BotRetrocederFP, v.BotImprimir, v.BotInternet};
        QStringList faltas = conjunto_guia::NoCaben({v.LabelTit1}, v.PanelSelTit0->geometry());
        faltas += conjunto_guia::NoCaben(botones, columna);
        auto fila = [](QListWidget *l, int r) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(r)).center());
        };
        fila(v.ListSelFp, 0);
        QVERIFY(v.ListTitFP->isVisible());
        fila(v.ListTitFP, 0);
        QVERIFY(v.BotImprimir->isVisible());
        faltas += conjunto_guia::NoCaben(botones, columna);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void web_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("abierta");
        QTest::newRow("https") << "https://www.sepe.es" << "https://www.sepe.es";
        QTest::newRow("no scheme") << "www.sepe.es" << "http://www.sepe.es";
        QTest::newRow("local file") << "file:///etc/passwd" << "";
        QTest::newRow("other scheme") << "javascript:alert(1)" << "";
        QTest::newRow("empty: the setting is named") << "  " << "";
    }
    void web()
    {
        QFETCH(QString, direccion);
        QFETCH(QString, abierta);
        conjunto_guia::Entorno e;
        TCertifica v;
        QStringList abiertas;
        Sustituto abridor(InstalarAbridorWeb, [&](const QUrl &u) {
            abiertas << u.toString();
            return true;
        });
        inicio().WebEmpleo = direccion;
        v.BotInternetMouseUp();
        QCOMPARE(abiertas, abierta.isEmpty() ? QStringList{} : QStringList{abierta});
        QCOMPARE(e.mensajes.isEmpty(), !abierta.isEmpty());
        if (direccion.trimmed().isEmpty())
            QCOMPARE(e.mensajes, QStringList{"No hay dirección de Internet: WebEmpleo está vacía en rumbora10_11.ini."});
    }

    // No browser opens the page: a real box says so, naming the address,
    // and the window stays.
    void webQueNoSeAbre()
    {
        conjunto_guia::Entorno e;
        Sustituto<PresentadorMensajes> caja{InstalarPresentador, PresentarEnCaja};
        Sustituto abridor(InstalarAbridorWeb, [](const QUrl &) { return false; });
        inicio().WebEmpleo = QStringLiteral("www.sepe.es");
        TCertifica v;
        v.setAttribute(Qt::WA_QuitOnClose, false);
        v.FormCreate();
        v.Entrar(false);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.FormActivate();
        QVERIFY(v.BotInternet->isVisible());
        QString dicho;
        CerrarCaja([&dicho](QWidget *w) {
            auto *c = qobject_cast<QMessageBox *>(w);
            dicho = c ? c->text() : QString();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QTest::mouseClick(v.BotInternet, Qt::LeftButton);
        QVERIFY2(dicho.startsWith(QStringLiteral("No se ha podido abrir")), qPrintable(dicho));
        QVERIFY2(dicho.contains(QStringLiteral("http://www.sepe.es")), qPrintable(dicho));
        QVERIFY(v.isVisible());
    }

    // Leaving: the assistant wins over the link; the close box leaves as
    // the back button does.
    void salida_data()
    {
        QTest::addColumn<bool>("contextual");
        QTest::addColumn<bool>("asistente");
        QTest::addColumn<bool>("cerrar");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<bool>("contextualDespues");
        QTest::newRow("start screen") << false << false << false << "form0" << false;
        QTest::newRow("assistant before link") << true << true << false << "Form5" << true;
        QTest::newRow("link") << true << false << false << "" << false;
        QTest::newRow("close box, assistant") << false << true << true << "Form5" << false;
        QTest::newRow("close box, start") << false << false << true << "form0" << false;
    }
    void salida()
    {
        QFETCH(bool, contextual);
        QFETCH(bool, asistente);
        QFETCH(bool, cerrar);
        QFETCH(QString, visible);
        QFETCH(bool, contextualDespues);
        conjunto_guia::Entorno e;
        TCertifica v;
        v.FormCreate();
        v.show();
        v.Entrar(contextual);
        e.asistente_.activo = asistente;
        v.ListSelFpMouseUp(0);
        if (cerrar) {
            v.close();
        } else {
            v.BotRetrocederFPClick();
            v.BotRetrocederFPClick();
        }
        QVERIFY(v.isHidden());
        QCOMPARE(e.inicio_.isVisible(), visible == QStringLiteral("form0"));
        QCOMPARE(e.asistente_.isVisible(), visible == QStringLiteral("Form5"));
        QCOMPARE(v.DesdeContextual, contextualDespues);
        QVERIFY(v.ListSelFp->isVisibleTo(&v));
    }
};

QTEST_MAIN(PruebaVentanaCertificados)
#include "test_ventana_certificados.moc"
