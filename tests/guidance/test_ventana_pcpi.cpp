// The PCPI screen with the shipped data set, driven as a student does: a
// group, a title's modules, its actions, the map, the printed title, the
// place search, and every way out.

#include "conjunto_guia.h"
#include "ficheros_guia.h"
#include "tests/comun/cajas_prueba.h"
#include "guidance/comun_guia.h"
#include "guidance/finipro.h"
#include "shell/aplicacion.h"
#include "shell/impresion.h"
#include "tests/comun/piel_prueba.h"
#include "tests/comun/pdf_prueba.h"
#include "tests/comun/mapas_prueba.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The pointer moved to point p of the community map.
void Senalar(TFIniPro &v, QPoint p)
{
    QTest::mouseMove(v.windowHandle(), v.Lugares->mapa->mapTo(&v, p));
}

// Clicks community r of the PCPI map where its star stands.
void ClicComunidad(TFIniPro &v, int r)
{
    const TPunto s = almacen().PuntosEstrellas[r];
    Senalar(v, {s.x, s.y});
    QTest::mouseClick(v.Lugares->mapa, Qt::LeftButton, {}, {s.x, s.y});
}

// The first and the last pixel of region id on the community map, scanning
// column by column: its western and eastern ends.
std::pair<QPoint, QPoint> Extremos(int id)
{
    QPoint primero, ultimo;
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= 196; ++y)
            if (RegionEnMapa(MapaRegiones::Comunidades, x, y) == id) {
                if (primero.isNull())
                    primero = {x, y};
                ultimo = {x, y};
            }
    return {primero, ultimo};
}

// The group row whose code starts with c.
int Grupo(const TFIniPro &v, char c)
{
    for (int g = 1; g <= 9; ++g)
        if (v.Datos.CodigosGrupoIP[g].vista().substr(0, 1) == std::string(1, c))
            return g - 1;
    return -1;
}

// The first title (not heading) row of the titles list.
int PrimerTitulo(const TFIniPro &v)
{
    for (size_t k = 0; k < v.TitulosGrupoIP.size(); ++k)
        if (!EsCabeceraPcpi(v.Datos, v.TitulosGrupoIP[k].linea))
            return int(k);
    return -1;
}

// A click on row r of a list, where the student clicks.
void Fila(QListWidget *l, int r)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(r)).center());
}

// The window on screen, its group list clicked at the place search.
void BuscarPorLugar(TFIniPro &v)
{
    v.FormCreate();
    v.EntrarTitulos(false);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    Fila(v.ListSelFp, Grupo(v, '0'));
}

// The row of a list whose text starts with t (after blanks and a bullet).
int FilaQueEmpieza(QListWidget *l, const QString &t)
{
    for (int r = 0; r < l->count(); ++r) {
        QString x = l->item(r)->text().trimmed();
        if (x.startsWith(QString::fromUtf8("• ")))
            x = x.mid(2);
        if (x.startsWith(t))
            return r;
    }
    return -1;
}

// The community of the map named n.
int Comunidad(const char *n)
{
    for (int r = 1; r <= almacen().NumLineasComunidades; ++r)
        if (QuitaBlancos(Copia(almacen().LineasComunidades[r].vista(), 3, 30)) == n)
            return r;
    return 0;
}


} // namespace

class PruebaVentanaPcpi : public QObject {
    Q_OBJECT
private slots:
    void init() { CARGAR_CONJUNTO_GUIA(false); }

    // A programme moved to another family in fpip is fpip's damage, named
    // so, not a count IPmodulos no longer matches.
    void fpipDanado() { ExigirFamiliaCambiadaNombrada<TFIniPro>("fpip", 11); }

    // After creation line 1 of the list is a family heading; the nine
    // groups fill the group list once a way in builds the window, in the
    // window's letter even under the skin.
    void creacion()
    {
        PielPrueba piel;
        TFIniPro v;
        v.CargarDatos();
        QVERIFY(!almacen().Abortar);
        QCOMPARE(almacen().LineasFPIP[1][2], '-');
        QCOMPARE(v.Datos.CodigosGrupoIP[9][1], '0');
        QCoreApplication::processEvents();
        QVERIFY(!v.Construida());
        QVERIFY(secciones().Pcpi.get());
        QVERIFY(v.Construida());
        QCOMPARE(v.ListSelFp->count(), 9);
        QCOMPARE(v.ListSelFp->font(), v.font());
    }

    void tituloAlMapaEImpreso()
    {
        conjunto_guia::Entorno e;
        TFIniPro v;
        v.FormCreate();
        v.show();
        v.EntrarTitulos(false);
        v.FormActivate();
        v.ListSelFpMouseUp(0, 5);
        QVERIFY(v.ListTitFP->isVisible());
        QVERIFY(v.ListTitFP->count() > 1);
        // A heading shows without a bullet, a title with one.
        QVERIFY(v.ListTitFP->item(0)->text().startsWith(QStringLiteral("   ")));
        const int t = PrimerTitulo(v);
        QVERIFY(v.ListTitFP->item(t)->text().startsWith(QString::fromUtf8("• ")));
        v.ListTitFPMouseMove(t * 17 + 3);
        QCOMPARE(v.ListFPExpli->item(0)->text(), QStringLiteral("    ") + Texto(501));
        QCOMPARE(v.ListFPExpli->count(), 6);
        v.ListTitFPMouseMove(3);
        QCOMPARE(v.ListFPExpli->count(), 0);

        v.ListTitFPMouseUp(t);
        QVERIFY(v.ListSelFp->isHidden());
        QVERIFY(v.PanelAyuda->isHidden());
        QVERIFY(v.Lugares->MapaVisible());
        const QString titulo = v.PanelCarSel->text();
        QVERIFY(!titulo.isEmpty());

        v.BotRequisitosClick();
        QCOMPARE(v.PanelSelTit->text(), Texto(29));
        QVERIFY(v.Listsel->count() > 0);

        // Printing before a community asks for one; the actions still work.
        int dialogos = 0;
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++dialogos > 0; });
        v.BotImprimirClick();
        QCOMPARE(e.mensajes, QStringList{Texto(585)});
        QCOMPARE(dialogos, 0);
        v.BotTraClick();
        QCOMPARE(v.Listsel->item(0)->text(), Texto(67));

        // The community that teaches it: its centres in the grid.
        int comunidad = 0;
        for (int r = 1; r <= 19 && !comunidad; ++r)
            if (ComunidadesConTitulo(TipoEstudio::PCPI, v.TituloIPElegido)[size_t(r - 1)])
                comunidad = r;
        QVERIFY(comunidad > 0);
        ClicComunidad(v, comunidad);
        QCOMPARE(v.PanelSelTit->text(), Texto(323));
        QVERIFY(v.Lugares->reja->isVisible());
        QVERIFY(v.Listsel->isHidden());
        QVERIFY(v.Lugares->reja->rowCount() > 0);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pcpi.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        v.BotImprimirClick();
        QCOMPARE(dialogos, 1);
        QVERIFY(v.Listsel->isVisible());
        QVERIFY(v.Lugares->reja->isHidden());
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(titulo), qPrintable(texto));
        QVERIFY(texto.contains(Texto(323)));
        QVERIFY(texto.contains(Texto(199)));
        QVERIFY2(texto.contains(QStringLiteral("***")), qPrintable(texto));

        // Back: the groups again, then out to the start screen.
        v.BotRetrocederFPClick();
        QVERIFY(v.ListSelFp->isVisible());
        QVERIFY(!v.Lugares->MapaVisible());
        QVERIFY(v.Listsel->isHidden());
        QVERIFY(v.PanelCarSel->isHidden());
        v.BotRetrocederFPClick();
        QVERIFY(v.isHidden());
        QVERIFY(e.inicio_.isVisible());
    }

    // The ninth group searches by place; printing there before a place
    // is listed tells the student to choose one.
    void busquedaPorLugar()
    {
        conjunto_guia::Entorno e;
        TFIniPro v;
        v.FormCreate();
        v.show();
        v.EntrarTitulos(false);
        v.ListSelFpMouseUp(Grupo(v, '0'), 5);
        QVERIFY(v.ModoLugares);
        QVERIFY(v.ListSelFp->isHidden());
        QVERIFY(v.ListTitFP->isHidden());
        QVERIFY(v.Lugares->MapaVisible());
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return false; });
        v.BotImprimirClick();
        QCOMPARE(e.mensajes, QStringList{Texto(585)});
        // Asturias is one zone: its towns at once.
        ClicComunidad(v, 3);
        QVERIFY(v.Lugares->Sel.ModoPoblaciones);
        QVERIFY(v.Lugares->ListSelLugFP->count() > 0);
        v.Lugares->ListSelLugFP->setCurrentRow(0);
        v.Lugares->ListSelLugFPClick();
        QVERIFY(v.Lugares->reja->rowCount() > 0);
        QVERIFY(v.BotImprimir->isVisible());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lugar.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        {
            Sustituto imprimir(InstalarDialogoImpresion, [](QWidget *) { return true; });
            v.BotImprimirClick();
        }
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(Texto(289) + QStringLiteral(": ")), qPrintable(texto));
        QVERIFY(texto.contains(v.Lugares->reja->item(0, 0)->text().mid(1, 10)));
        v.BotRetrocederFPClick();
        QVERIFY(v.Lugares->MapaVisible());
        QVERIFY(v.Lugares->reja->isHidden());
        v.BotRetrocederFPClick();
        QVERIFY(v.isHidden());
    }

    // The heading says what to do from the first moment of every visit,
    // whole in its panel under the program's skin.
    void encabezadoAlMomento()
    {
        conjunto_guia::PielDelPrograma piel;
        conjunto_guia::Entorno e;
        TFIniPro v;
        v.FormCreate();
        for (int visita = 0; visita < 2; ++visita) {
            v.EntrarTitulos(false);
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            v.FormActivate();
            QVERIFY(v.LabelAyu0->isVisible());
            QCOMPARE(v.LabelAyu0->text(), Texto(577));
            const QStringList faltas = conjunto_guia::NoCaben({v.LabelAyu0}, v.PanelSelTit0->geometry());
            QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
            v.BotRetrocederFPClick();
            QVERIFY(v.isHidden());
        }
    }

    // A family heading under the pointer, on the selection bar, is drawn
    // in the bar's text colour, not in maroon.
    void cabeceraElegidaLegible()
    {
        conjunto_guia::PielDelPrograma piel;
        conjunto_guia::Entorno e;
        TFIniPro v;
        v.FormCreate();
        v.EntrarTitulos(false);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        Fila(v.ListSelFp, 0);
        QVERIFY(v.ListTitFP->isVisible());
        QVERIFY(v.ListTitFP->item(0)->text().startsWith(QStringLiteral("   ")));
        const QRect fila = v.ListTitFP->visualItemRect(v.ListTitFP->item(0));
        QTest::mouseMove(v.windowHandle(), v.ListTitFP->viewport()->mapTo(&v, fila.center()));
        QTRY_VERIFY(v.ListTitFP->item(0)->isSelected());
        const QImage img = v.ListTitFP->viewport()->grab(fila).toImage();
        const QColor letra = v.ListTitFP->palette().highlightedText().color();
        int granates = 0, legibles = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 90 && c.green() < 40 && c.blue() < 40)
                    ++granates;
                if (std::abs(c.red() - letra.red()) + std::abs(c.green() - letra.green()) +
                        std::abs(c.blue() - letra.blue()) < 60)
                    ++legibles;
            }
        QCOMPARE(granates, 0);
        QVERIFY(legibles > 20);
    }

    // The map names and picks the community under the pointer, at its
    // star and at both its ends; over the sea the name goes and a click
    // does nothing.
    void mapaDeComunidades_data()
    {
        QTest::addColumn<int>("comunidad");
        for (int c = 1; c <= 19; ++c)
            QTest::addRow("comunidad %d", c) << c;
    }
    void mapaDeComunidades()
    {
        QFETCH(int, comunidad);
        conjunto_guia::Entorno e;
        TFIniPro v;
        BuscarPorLugar(v);
        QVERIFY(v.Lugares->MapaVisible());
        QLabel *nombre = v.Lugares->PanelMapa;
        const QString esperado = ATexto(NombreComunidad(comunidad, 45));
        const auto [oeste, este] = Extremos(comunidad);
        const TPunto estrella = almacen().PuntosEstrellas[comunidad];
        const QPoint mar = PixelDe(MapaRegiones::Comunidades, 0);
        QVERIFY(!oeste.isNull() && !mar.isNull());
        for (const QPoint &p : {oeste, QPoint(estrella.x, estrella.y), este}) {
            Senalar(v, mar);
            QTRY_VERIFY(nombre->isHidden());
            Senalar(v, p);
            QTRY_VERIFY(nombre->isVisible());
            QCOMPARE(nombre->text(), esperado);
            QVERIFY2(nombre->contentsRect().width() >= nombre->fontMetrics().horizontalAdvance(esperado),
                     qPrintable(esperado));
            QVERIFY(v.rect().contains(nombre->geometry()));
        }
        Senalar(v, mar);
        QTRY_VERIFY(nombre->isHidden());
        almacen().RegionElegida = 0;
        QTest::mouseClick(v.Lugares->mapa, Qt::LeftButton, {}, mar);
        QCOMPARE(almacen().RegionElegida, 0);
        QVERIFY(v.Lugares->MapaVisible());
        Senalar(v, este);
        QTest::mouseClick(v.Lugares->mapa, Qt::LeftButton, {}, este);
        QCOMPARE(almacen().RegionElegida, comunidad);
    }

    // Places mode, Madrid city: its centres are listed by their whole names.
    void centrosDeMadridEnteros()
    {
        conjunto_guia::Entorno e;
        TFIniPro v;
        BuscarPorLugar(v);
        QVERIFY(v.ModoLugares);
        const int madrid = Comunidad("Madrid");
        QVERIFY(madrid > 0);
        ClicComunidad(v, madrid);
        QListWidget *lista = v.Lugares->ListSelLugFP;
        const int ciudad = FilaQueEmpieza(lista, QStringLiteral("Madrid (ciudad)"));
        QVERIFY(ciudad >= 0);
        Fila(lista, ciudad);
        QVERIFY(v.Lugares->Sel.ModoPoblaciones);
        QVERIFY(lista->count() > 0);
        // The city's centres as LU2 names them, whole.
        QStringList nombres;
        for (int i = 1; i <= almacen().NumLineasCentros[2]; ++i)
            if (almacen().LineasCentros[2][i][1] == 'H')
                nombres << ATexto(QuitaBlancos(Copia(almacen().LineasCentros[2][i].vista(), 2, 35)));
        bool largo = false;
        for (int r = 0; r < lista->count(); ++r) {
            const QString t = lista->item(r)->text().trimmed();
            QVERIFY2(nombres.contains(t), qPrintable(t));
            largo = largo || t.size() > 17;
        }
        QVERIFY(largo);
    }

    // Printing a title before clicking the map: the real box says to
    // choose a community; however it is closed, the window stays with its
    // title and the program goes on.
    void cajaSinComunidadDejaLaVentana_data()
    {
        QTest::addColumn<int>("como");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("close box") << 2;
    }
    void cajaSinComunidadDejaLaVentana()
    {
        QFETCH(int, como);
        conjunto_guia::Entorno e;
        Sustituto<PresentadorMensajes> caja{InstalarPresentador, PresentarEnCaja};
        TFIniPro v;
        // As the start-up makes every section window: closing it alone
        // does not end the program.
        v.setAttribute(Qt::WA_QuitOnClose, false);
        v.FormCreate();
        v.EntrarTitulos(false);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const int grupo = FilaQueEmpieza(v.ListSelFp, QString::fromUtf8("Peluquería"));
        QVERIFY(grupo >= 0);
        Fila(v.ListSelFp, grupo);
        const int titulo = FilaQueEmpieza(v.ListTitFP, QString::fromUtf8("Auxiliar de peluquería"));
        QVERIFY(titulo >= 0);
        Fila(v.ListTitFP, titulo);
        QVERIFY(v.BotImprimir->isVisible());
        const QString elegido = v.PanelCarSel->property("titulo").toString();
        QVERIFY(elegido.startsWith(QString::fromUtf8("Auxiliar de peluquería")));

        // In the program's own event loop, as the student meets it: a quit
        // would close every window.
        QString dicho;
        bool visible = false;
        CerrarCaja([como, &dicho](QWidget *w) {
            auto *c = qobject_cast<QMessageBox *>(w);
            dicho = c ? c->text() : QString();
            if (como == 0 && c)
                QTest::mouseClick(c->button(QMessageBox::Ok), Qt::LeftButton);
            else if (como == 1)
                QTest::keyClick(w, Qt::Key_Return);
            else
                w->close();
        });
        QTimer::singleShot(0, &v, [&] {
            QTest::mouseClick(v.BotImprimir, Qt::LeftButton);
            QTest::qWait(100);
            visible = v.isVisible();
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        QCOMPARE(dicho, Texto(585));
        QVERIFY(visible);
        QVERIFY(v.isVisible());
        QVERIFY(v.BotRequisitos->isVisible() && v.BotImprimir->isVisible());
        QTRY_COMPARE(v.PanelCarSel->text(), elegido);
        QTest::mouseClick(v.BotRequisitos, Qt::LeftButton);
        QCOMPARE(v.PanelSelTit->text(), Texto(29));
    }

    // Leaving: to the window of the link first, then to the assistant,
    // else to the start screen; the close box leaves the same way.
    void salida_data()
    {
        QTest::addColumn<bool>("contextual");
        QTest::addColumn<bool>("asistente");
        QTest::addColumn<bool>("cerrar");
        QTest::addColumn<QString>("visible");
        QTest::newRow("start screen") << false << false << false << "form0";
        QTest::newRow("assistant") << false << true << false << "Form5";
        QTest::newRow("link before assistant") << true << true << false << "";
        QTest::newRow("close box, assistant") << false << true << true << "Form5";
        QTest::newRow("close box, link") << true << false << true << "";
    }
    void salida()
    {
        QFETCH(bool, contextual);
        QFETCH(bool, asistente);
        QFETCH(bool, cerrar);
        QFETCH(QString, visible);
        conjunto_guia::Entorno e;
        TFIniPro v;
        v.FormCreate();
        v.show();
        v.EntrarTitulos(contextual);
        e.asistente_.activo = asistente;
        v.ListSelFpMouseUp(0, 5);
        v.ListTitFPMouseUp(PrimerTitulo(v));
        if (cerrar) {
            v.close();
        } else {
            v.BotRetrocederFPClick();
            v.BotRetrocederFPClick();
        }
        QVERIFY(v.isHidden());
        QCOMPARE(e.inicio_.isVisible(), visible == QStringLiteral("form0"));
        QCOMPARE(e.asistente_.isVisible(), visible == QStringLiteral("Form5"));
        QVERIFY(!v.DesdeContextual);
        // The next way in starts at the groups, nothing left of the title.
        v.show();
        v.EntrarTitulos(false);
        QVERIFY(v.ListSelFp->isVisible());
        QVERIFY(v.PanelCarSel->isHidden());
        QVERIFY(!v.Lugares->MapaVisible());
    }
};

// The program's own application object: a box closed over the window
// must leave the window and the program as they were.
int main(int argc, char **argv)
{
    AplicacionRumbora app(argc, argv);
    PruebaVentanaPcpi prueba;
    return QTest::qExec(&prueba, argc, argv);
}
#include "test_ventana_pcpi.moc"
