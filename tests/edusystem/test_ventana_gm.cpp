// The FP grado medio window on the shipped data set, as a student goes
// through it: the helicopter's intro and leaving mid-flight, a title's
// details and places, and the questionnaire to its printed report.

#include "components/familias_fp.h"
#include "components/cuestionario_informe.h"
#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "edusystem/area_cuestionario_gm.h"
#include "edusystem/datos_educacion.h"
#include "edusystem/form3.h"
#include "shell/arranque.h"
#include "shell/impresion.h"
#include "shell/lista_imagenes.h"
#include "shell/valores_inicio.h"
#include "tests/comun/mapas_prueba.h"
#include "tests/comun/pdf_prueba.h"
#include "tests/comun/sustituto.h"
#include "tests/comun/ventanas_conjunto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Every running flight timer ticked until none runs.
void Volar(TForm3 &f)
{
    for (int k = 0; k < 1000 && (f.heli->isActive() || f.piloto->isActive() || f.TimerVuela->isActive()); ++k) {
        if (f.heli->isActive())
            f.heliTimer();
        else if (f.piloto->isActive())
            f.pilotoTimer();
        else
            f.TimerVuelaTimer();
    }
}

// A community that teaches the title (0 when none does).
int ComunidadConEstrella(const NavegadorLugares &n)
{
    for (int c = 1; c <= 19; ++c)
        if (n.Estrella(c))
            return c;
    return 0;
}

// The window opened on its questionnaire, shown as a student sees it.
TForm3 &AbrirCuestionario()
{
    TForm3 &f = *Form3;
    f.EntrarMenu(EntradaGM::Cuestionario, false);
    f.show();
    (void)QTest::qWaitForWindowExposed(&f);
    f.FormActivate();
    return f;
}

// A click on row r of a list.
void PulsarFila(QListWidget *l, int r)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(r)).center());
}

// The window as a student goes through it, one step at a time, with the
// mouse on what shows. A step fails when it has nothing to click.
class Alumno {
public:
    explicit Alumno(TForm3 &f) : f(f) {}

    bool Paso(const QString &p)
    {
        NavegadorFamilias &fam = *f.Familias;
        NavegadorLugares &lug = *f.Lugares;
        AreaCuestionarioGM &q = *f.Cuestionario;
        if (p == u"menu" || p == u"aviso") {
            f.EntrarMenu(EntradaGM::Menu, false);
            // The titles' notice pending, as a first visit or a title opened
            // from the centres grid leaves it, or none.
            f.AvisoTitulosGM = p == u"aviso";
            f.show();
            if (!QTest::qWaitForWindowExposed(&f))
                return false;
            f.FormActivate();
            Volar(f);
            return true;
        }
        if (p == u"cuestionario") {
            f.EntrarMenu(EntradaGM::Cuestionario, false);
            f.show();
            if (!QTest::qWaitForWindowExposed(&f))
                return false;
            f.FormActivate();
            return true;
        }
        if (p == u"titulos") return Pulsar(f.botTit2);
        if (p == u"lugares") return Pulsar(f.botLug2);
        if (p == u"salir") return Pulsar(f.botSalir);
        if (p == u"atras") return Pulsar(f.BotRetrocederFP);
        if (p == u"puestos") return Pulsar(f.BotPuesto);
        if (p == u"requisitos") return Pulsar(f.BotRequisitos);
        if (p == u"modulos") return Pulsar(f.botAsig);
        if (p == u"aceptar") return Cancelando([&] { return Pulsar(lug.BotAceptar); });
        if (p == u"adelante") return Pulsar(q.BitFleGMde);
        if (p == u"atrasq") return Pulsar(q.BitFleGMiz);
        if (p == u"salirq") return Pulsar(q.BotSalirCues);
        if (p == u"imprimirq") return Cancelando([&] { return Pulsar(q.BotImprimirCuesGM); });
        if (p == u"imprimir") {
            // The print dialog, when it comes, is cancelled: the report stays on screen.
            return Cancelando([&] { return Pulsar(f.BotImprimir); });
        }
        if (p == u"cerrar") {
            // The window manager's close, and No to the exit question.
            const int antes = cajas_;
            Cancelando([&] {
                QCloseEvent e;
                QCoreApplication::sendEvent(f.windowHandle(), &e);
                return true;
            });
            return cajas_ > antes && f.isVisible();
        }
        if (p.startsWith(u"fila:"))
            return Fila(fam.ListPreFam, p.mid(5).toInt());
        if (p.startsWith(u"titulo:"))
            return Fila(fam.ListTitFP, p.mid(7).toInt());
        if (p.startsWith(u"elegir:"))
            return Elegir(p.mid(7));
        if (p == u"mapa:estrella")
            return Comunidad(ComunidadConEstrella(lug));
        if (p.startsWith(u"mapa:"))
            return Comunidad(p.mid(5).toInt());
        if (p.startsWith(u"zona:"))
            return Fila(lug.ListSelLugFP, p.mid(5).toInt());
        if (p == u"reja:titulo") {
            for (int r = 1; r < lug.reja->rowCount(); ++r)
                if (lug.EstudioPorFila[r] > 0 && lug.reja->isVisible()) {
                    lug.reja->scrollToItem(lug.reja->item(r, 0));
                    const QPoint c = lug.reja->visualItemRect(lug.reja->item(r, 0)).center();
                    // A double click arrives as a click, then the second press.
                    QTest::mouseClick(lug.reja->viewport(), Qt::LeftButton, {}, c);
                    QTest::mouseDClick(lug.reja->viewport(), Qt::LeftButton, {}, c);
                    return true;
                }
            return false;
        }
        if (p.startsWith(u"trabajo:"))
            return Fila(q.ListGM, p.mid(8).toInt());
        if (p.startsWith(u"frase:"))
            return Fila(q.ListGM2, p.mid(6).toInt());
        if (p == u"aconsejado") {
            // The first advised title; its list shrinks beside the map.
            for (int r = 0; r < int(q.Aconsejados.size()); ++r)
                if (q.Aconsejados[size_t(r)].titulo > 0) {
                    if (!Fila(q.ListGM, r))
                        return false;
                    return QTest::qWaitFor([&] { return q.ListPeque->isVisible(); }, 5000);
                }
            return false;
        }
        if (p == u"otro") {
            // The last advised title in the small list.
            for (int r = int(q.Aconsejados.size()) - 1; r >= 0; --r)
                if (q.Aconsejados[size_t(r)].titulo > 0)
                    return Fila(q.ListPeque, r);
            return false;
        }
        qWarning("unknown step %s", qPrintable(p));
        return false;
    }

    // The watched controls that show.
    QStringList Visibles() const
    {
        static const char *const nombres[] = {
            "botTit2", "botLug2", "botSalir", "PanelSelec", "PanelSelTit", "PanelCarSel", "listSelFP", "BotPuesto",
            "BotRequisitos", "botAsig", "BotImprimir", "BotRetrocederFP", "ListPreFam", "ListTitFP", "LabelTitulo2",
            "ListFPExpli", "PanelEstrellas", "ListSelLugFP", "mapac", "mapam", "reja", "PanelImp", "botTelefono",
            "ListGM", "ListGM2", "ListPeque", "BitFleGMde", "BitFleGMiz", "BotSalirCues", "BotImprimirCuesGM",
            "LabAyuGM", "HeliPeque"};
        QStringList r;
        for (const char *n : nombres) {
            const QWidget *w = f.findChild<QWidget *>(QLatin1String(n));
            if (!w)
                r << QStringLiteral("?") + QLatin1String(n);
            else if (w->isVisibleTo(&f))
                r << QLatin1String(n);
        }
        return r;
    }

private:
    // A step during which any dialog that comes is answered No or cancelled,
    // as a student closes it; nothing is left waiting for a later one.
    bool Cancelando(const std::function<bool()> &paso)
    {
        QTimer vigia;
        vigia.setInterval(50);
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            QWidget *caja = QApplication::activeModalWidget();
            if (!caja)
                return;
            ++cajas_;
            if (QPushButton *no = caja->findChild<QPushButton *>(QStringLiteral("ShadowNo")))
                QTest::mouseClick(no, Qt::LeftButton);
            else if (auto *d = qobject_cast<QDialog *>(caja))
                d->reject();
        });
        vigia.start();
        return paso();
    }

    bool Pulsar(QPushButton *b)
    {
        if (!b->isVisible())
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }

    // Row r pointed at, then clicked.
    bool Fila(QListWidget *l, int r)
    {
        if (!l->isVisible() || r < 0 || r >= l->count())
            return false;
        l->scrollToItem(l->item(r));
        const QPoint p = l->visualItemRect(l->item(r)).center();
        QTest::mouseMove(l->viewport(), p);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        return true;
    }

    bool Comunidad(int c)
    {
        const QPoint p = PixelDe(MapaRegiones::Comunidades, c);
        ImagenMapa *m = f.Lugares->mapa;
        if (c < 1 || p.isNull() || !m->isVisible())
            return false;
        QTest::mouseMove(m, p);
        QTest::mouseClick(m, Qt::LeftButton, {}, p);
        return true;
    }

    // The title whose name begins so, found as a student finds it: group by
    // group, family by family.
    bool Elegir(const QString &nombre)
    {
        NavegadorFamilias &fam = *f.Familias;
        for (int g = 0; g < 9; ++g) {
            if (!Fila(fam.ListPreFam, g))
                return false;
            for (int r = 1; r < fam.ListPreFam->count(); ++r) {
                if (!Fila(fam.ListPreFam, r))
                    return false;
                for (int t = 0; t < fam.ListTitFP->count(); ++t)
                    if (fam.ListTitFP->item(t)->text().startsWith(nombre))
                        return Fila(fam.ListTitFP, t);
            }
            if (!Fila(fam.ListPreFam, 0))
                return false;
        }
        return false;
    }

    TForm3 &f;
    int cajas_ = 0;
};

} // namespace

class PruebaVentanaGM : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<VentanasConjunto> ventanas_;

private slots:
    void initTestCase()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("fp2")))
            QSKIP("no data set");
        ventanas_ = std::make_unique<VentanasConjunto>();
        // The shared dialog asks the exit question.
        QVERIFY(ventanas_->Crear({"form0", "Form1", "Form2", "Form3", "Form4"}));
        QVERIFY(Form3);
        // Its widgets come the first time a way in reaches it.
        QVERIFY(!Form3->Construida());
        QVERIFY(secciones().GradoMedio.get());
        QVERIFY(Form3->Construida());
        QVERIFY2(ventanas_->mensajes.isEmpty(), qPrintable(ventanas_->mensajes.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        ventanas_.reset();
    }

    void introYSalidaEnVuelo()
    {
        TForm3 &f = *Form3;
        f.EntrarMenu(EntradaGM::Helicoptero, false);
        f.show();
        f.FormActivate();
        QVERIFY(!f.HayIntroHelicoptero);
        QVERIFY(f.botTit2->isHidden() && f.botLug2->isHidden() && f.botSalir->isHidden());
        QVERIFY(f.heli->isActive());
        QCOMPARE(f.heli->interval(), 15);
        Volar(f);
        QCOMPARE(f.botTit2->pos(), QPoint(240, 130));
        QCOMPARE(f.botLug2->pos(), QPoint(240, 250));
        QCOMPARE(f.botSalir->pos(), QPoint(240, 370));
        QVERIFY(f.botTit2->isVisible() && f.botLug2->isVisible() && f.botSalir->isVisible());
        QCOMPARE(int(f.Heli.bocadillos.size()), 2);

        // Again, left after a few ticks: nothing of the flight on the next visit.
        f.EntrarMenu(EntradaGM::Helicoptero, false);
        f.show();
        f.FormActivate();
        for (int k = 0; k < 10; ++k)
            f.heliTimer();
        f.botSalirClick();
        QVERIFY(f.isHidden());
        QVERIFY(!f.heli->isActive() && !f.piloto->isActive() && !f.TimerVuela->isActive());
        f.EntrarMenu(EntradaGM::Menu, false);
        f.show();
        f.FormActivate();
        QVERIFY(!f.Heli.heVisible && f.Heli.bocadillos.empty());
        QVERIFY(f.botTit2->isVisible());
        QCOMPARE(f.botTit2->pos(), QPoint(240, 130));
    }

    void tituloYSusLugares()
    {
        TForm3 &f = *Form3;
        Almacen &a = almacen();
        f.EntrarMenu(EntradaGM::Menu, false);
        f.show();
        f.FormActivate();
        f.botTit2Click();
        QVERIFY(f.botTit2->isHidden());
        NavegadorFamilias &fam = *f.Familias;
        QCOMPARE(fam.ListPreFam->count(), 9);
        fam.ListPreFamMouseDown(1, 10);
        QCOMPARE(f.PanelSelTit->text(), Texto(578));
        fam.ListPreFamMouseDown(1, 43);
        QVERIFY(fam.ListTitFP->count() > 0);
        fam.ListTitFP->setCurrentRow(0);
        fam.ListTitFPClick();
        const int t = f.TituloGMElegido;
        QCOMPARE(t, a.LineaFamiliaFP2[fam.CabeceraDeFila(1)] + 1);
        QVERIFY(f.BotPuesto->isVisible() && f.Lugares->PanelEstrellas->isVisible());

        // The blinking shows the title on odd ticks and stops with it shown.
        for (int k = 1; k <= 9; ++k) {
            f.TimerParpadeoTimer();
            QCOMPARE(f.PanelCarSel->text().isEmpty(), k % 2 == 0);
        }
        QVERIFY(!f.TimerParpadeo->isActive());

        f.BotPuestoClick();
        QCOMPARE(f.listSelFP->count(), 5);
        QCOMPARE(f.PanelSelTit->text(), Texto(199));
        f.botAsigClick();
        QCOMPARE(f.listSelFP->count(), 20);
        f.BotRequisitosClick();
        QVERIFY(f.listSelFP->count() > 0);
        QVERIFY(f.PanelSelTit->text().isEmpty());

        // A starred community lists the centres that teach the title.
        const int c = ComunidadConEstrella(*f.Lugares);
        QVERIFY(c > 0);
        f.Lugares->RegionBajoRaton = c;
        f.Lugares->mapaClick();
        QVERIFY(f.Lugares->reja->isVisible());
        QVERIFY(f.Lugares->reja->rowCount() > 0);
        QCOMPARE(f.PanelSelTit->text(), Texto(323));

        // The title's report: requirements first, jobs and modules each after
        // an empty line, then the communities (chosen when it runs long).
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("titulo.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return true; });
        f.BotImprimirClick();
        if (f.Lugares->PanelImp->isVisible()) {
            f.Lugares->RegionBajoRaton = c;
            f.Lugares->mapaClick();
            QCOMPARE(f.Lugares->ListImp->count(), 1);
            f.Lugares->BotAceptarClick();
        }
        const QString requisitos = QStringLiteral("** ") + Texto(29) + QStringLiteral(" **");
        QCOMPARE(ATexto(a.LineasImpresion[1].vista()), requisitos);
        const int puestos = a.LineasNegrita[2], asignaturas = a.LineasNegrita[3];
        QCOMPARE(ATexto(a.LineasImpresion[puestos].vista()), QStringLiteral("** ") + Texto(199) + QStringLiteral(" **"));
        QVERIFY(EstaVacia(a.LineasImpresion[puestos - 1].vista()));
        QVERIFY(EstaVacia(a.LineasImpresion[asignaturas - 1].vista()));
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(requisitos), qPrintable(texto));
        QVERIFY(texto.contains(Texto(312)));
        QVERIFY(texto.contains(Texto(199)));
        QVERIFY(texto.contains(ATexto(Mayusculas(QuitaBlancos(Copia(a.LineasComunidades[c].vista(), 3, 30))))));

        // Back: the family's titles, then the menu.
        f.BotRetrocederFPClick();
        QVERIFY(fam.ListTitFP->isVisible());
        QVERIFY(f.Lugares->reja->isHidden() && f.BotPuesto->isHidden() && f.PanelCarSel->isHidden());
        f.BotRetrocederFPClick();
        QVERIFY(f.botTit2->isVisible() && fam.ListPreFam->isHidden() && f.PanelSelec->isHidden());
    }

    void cuestionarioHastaElInforme()
    {
        TForm3 &f = *Form3;
        Almacen &a = almacen();
        AreaCuestionarioGM &q = *f.Cuestionario;
        f.EntrarMenu(EntradaGM::Cuestionario, false);
        f.show();
        f.FormActivate();
        QVERIFY(f.botTit2->isHidden());
        QCOMPARE(q.ListGM->count(), 11);

        // Nothing chosen: balloon 3 after the short flight, nothing else.
        q.BitFleGMdeClick();
        QVERIFY(f.TimerVuela->isActive());
        Volar(f);
        QCOMPARE(int(f.Heli.bocadillos.size()), 1);
        QCOMPARE(f.Heli.bocadillos[0].numero, 3);
        QVERIFY(!f.Heli.heVisible);
        QVERIFY(q.ListGM->isVisible() && q.ListGM2->isHidden());

        q.ListGM->item(0)->setSelected(true);
        q.BitFleGMdeClick();
        QVERIFY(f.Heli.bocadillos.empty());
        QVERIFY(q.ListGM2->isVisible() && q.ListGM2->count() > 1);
        q.ListGM2->item(0)->setSelected(true);
        q.ListGM2->item(1)->setSelected(true);
        q.BitFleGMdeClick();
        QVERIFY(q.ListGM->isVisible() && q.BitFleGMde->isHidden());
        const QString frase = q.ListGM2->item(0)->text();
        auto informe = [&] {
            QStringList l;
            for (int k = 1; k <= a.NumLineasInforme; ++k)
                l << ATexto(a.LineasImpresionGM[k].vista());
            return l;
        };
        const QStringList unaPasada = informe();

        // Back to the statements and forward again: the same report.
        q.BitFleGMizClick();
        QVERIFY(q.ListGM2->isVisible());
        q.BitFleGMdeClick();
        QCOMPARE(informe(), unaPasada);
        int fila = -1;
        for (int k = 0; k < int(q.Aconsejados.size()) && fila < 0; ++k)
            if (q.Aconsejados[size_t(k)].titulo > 0)
                fila = k;
        QVERIFY(fila >= 0);
        q.ListGMClick(fila);
        QVERIFY(q.TimerReduce->isActive());
        for (int k = 0; k < 100 && q.TimerReduce->isActive(); ++k)
            q.TimerReduceTimer();
        QVERIFY(q.ListPeque->isVisible() && q.ListGM->isHidden());
        QVERIFY(f.Lugares->PanelEstrellas->isVisible());

        const int c = ComunidadConEstrella(*f.Lugares);
        QVERIFY(c > 0);
        f.Lugares->RegionBajoRaton = c;
        f.Lugares->mapaClick();
        QVERIFY(q.BotImprimirCuesGM->isVisible());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cuestionario.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        int pedidos = 0;
        Sustituto nombre(InstalarPedidorNombre, [&](const QString &inicial, QString &n) {
            ++pedidos;
            // Asked every time, never offered the last one.
            if (!inicial.isEmpty())
                return false;
            n = QStringLiteral("Luc\u00eda");
            return true;
        });
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return true; });
        q.BotImprimirCuesGMClick();
        q.BotImprimirCuesGMClick();
        QCOMPARE(pedidos, 2);
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(QStringLiteral("Luc\u00eda")), qPrintable(texto));
        QVERIFY(texto.contains(Texto(594)));
        QVERIFY(texto.contains(q.ListGM->count() > 0 ? Texto(595) : QString()));
        QVERIFY(texto.contains(frase.left(30)));
        QVERIFY(texto.contains(Texto(593) + QLatin1Char(':')));
        QVERIFY(texto.contains(ATexto(QuitaBlancos(a.LineasFP2[f.TituloGMElegido].vista())).left(30)));

        q.BotSalirCuesClick();
        QVERIFY(f.isHidden());
        QVERIFY(!f.ModoCuestionarioGM);
    }

    // Back from each step says again what to do there: the statements'
    // help over the statements, the workplaces' help over the workplaces.
    void atrasDevuelveLaAyudaDelPaso()
    {
        TForm3 &f = AbrirCuestionario();
        QVERIFY(f.isVisible());
        AreaCuestionarioGM &q = *f.Cuestionario;
        const QString paso1 = Texto(163), paso2 = Texto(164) + QLatin1Char(' ') + Texto(165), paso3 = Texto(189);
        QCOMPARE(f.LabAyuGM->text(), paso1);
        PulsarFila(q.ListGM, 0);
        QTest::mouseClick(q.BitFleGMde, Qt::LeftButton);
        QVERIFY(q.ListGM2->isVisible());
        QCOMPARE(f.LabAyuGM->text(), paso2);
        PulsarFila(q.ListGM2, 0);
        QTest::mouseClick(q.BitFleGMde, Qt::LeftButton);
        QCOMPARE(f.LabAyuGM->text(), paso3);
        QTest::mouseClick(q.BitFleGMiz, Qt::LeftButton);
        QVERIFY(q.ListGM2->isVisible());
        QCOMPARE(f.LabAyuGM->text(), paso2);
        QTest::mouseClick(q.BitFleGMiz, Qt::LeftButton);
        QVERIFY(q.ListGM->isVisible() && q.ListGM2->isHidden());
        QCOMPARE(f.LabAyuGM->text(), paso1);
        QTRY_VERIFY(f.LabAyuGM->isVisible());
        QTRY_VERIFY(!f.TimerAyu->isActive());
        QVERIFY(f.LabAyuGM->geometry().right() < f.width());
        QTest::mouseClick(q.BotSalirCues, Qt::LeftButton);
        QVERIFY(f.isHidden());
    }

    // Back while the chosen title's list is still shrinking: the advised
    // titles stay, whole, and the small list never comes.
    void atrasMientrasEncoge()
    {
        TForm3 &f = AbrirCuestionario();
        QVERIFY(f.isVisible());
        AreaCuestionarioGM &q = *f.Cuestionario;
        PulsarFila(q.ListGM, 0);
        QTest::mouseClick(q.BitFleGMde, Qt::LeftButton);
        PulsarFila(q.ListGM2, 0);
        QTest::mouseClick(q.BitFleGMde, Qt::LeftButton);
        int titulo = -1;
        for (int k = 0; k < int(q.Aconsejados.size()) && titulo < 0; ++k)
            if (q.Aconsejados[size_t(k)].titulo > 0)
                titulo = k;
        QVERIFY(titulo >= 0);
        const QRect entera = q.ListGM->geometry();
        PulsarFila(q.ListGM, titulo);
        QVERIFY(q.TimerReduce->isActive());
        QTest::qWait(250);
        QTest::mouseClick(q.BitFleGMiz, Qt::LeftButton);
        QTest::qWait(1500);
        QVERIFY(!q.TimerReduce->isActive());
        QVERIFY(q.ListGM->isVisible() && q.ListPeque->isHidden());
        QCOMPARE(q.ListGM->geometry(), entera);
        QVERIFY(q.BitFleGMiz->isVisible() && q.BitFleGMde->isHidden());
        QTest::mouseClick(q.BotSalirCues, Qt::LeftButton);
        QVERIFY(f.isHidden());
    }

    // Each workplace row shows a picture of its own; the hospital, the
    // laboratory and the studio or print shop none that a list uses for
    // something else.
    void cadaTrabajoConSuDibujo()
    {
        TForm3 &f = AbrirCuestionario();
        QVERIFY(f.isVisible());
        AreaCuestionarioGM &q = *f.Cuestionario;
        QListWidget *l = q.ListGM;
        QCOMPARE(l->count(), 11);
        const TImageList &iconos = secciones().Inicio.get()->ImagenesIconos();
        QCOMPARE(iconos.Count(), 47);
        const QImage vista = l->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QList<int> dibujos;
        for (int r = 0; r < l->count(); ++r) {
            const QRect fila = l->visualItemRect(l->item(r));
            const QImage icono = vista.copy(fila.left() + 2, fila.top(), 30, 30);
            int cual = -1;
            for (int k = 0; k < iconos.Count() && cual < 0; ++k) {
                QImage dibujo(30, 30, QImage::Format_RGB32);
                dibujo.fill(vista.pixel(fila.right() - 3, fila.top() + 2));
                QPainter p(&dibujo);
                iconos.Draw(p, 0, 0, k);
                p.end();
                if (dibujo == icono)
                    cual = k;
            }
            QVERIFY2(cual >= 0, qPrintable(l->item(r)->text()));
            QVERIFY2(!dibujos.contains(cual), qPrintable(l->item(r)->text()));
            dibujos << cual;
        }
        for (int r : {4, 7, 8})
            QVERIFY2(dibujos[r] >= 44, qPrintable(l->item(r)->text()));
        q.BotSalirCuesClick();
    }

    // Every grado medio title fits the titles list, the jobs list and the
    // small list beside the map; every statement fits its list.
    void textosCaben()
    {
        TForm3 &f = *Form3;
        const Almacen &a = almacen();
        auto cabe = [](QListWidget *l, const QString &t) {
            l->ensurePolished();
            const int ancho = QFontMetrics(l->font()).horizontalAdvance(t.trimmed());
            const int sitio = l->width() - 2 * l->frameWidth() - l->verticalScrollBar()->sizeHint().width();
            return ancho <= sitio;
        };
        QStringList faltas;
        for (int t = 1; t <= a.NumLineasFP2; ++t) {
            const QString titulo = ATexto(QuitaBlancos(a.LineasFP2[t].vista()));
            if (titulo.startsWith(QLatin1Char('-')))
                continue;
            for (QListWidget *l : {f.Familias->ListTitFP, f.Cuestionario->ListPeque, f.listSelFP})
                if (!cabe(l, titulo))
                    faltas << l->objectName() + QStringLiteral(": ") + titulo;
            for (const std::string &p : LineasTituloGM(3, t))
                if (!cabe(f.listSelFP, ATexto(QuitaBlancos(p))))
                    faltas << QStringLiteral("listSelFP: ") + ATexto(p);
        }
        for (int k = 1; k <= datosEducacion().NumLineasCuesGM; ++k)
            if (!cabe(f.Cuestionario->ListGM2, ATexto(QuitaBlancos(TextoFrase(k)))))
                faltas << QStringLiteral("ListGM2: ") + ATexto(TextoFrase(k));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    // After each way through the window only the view entered last shows:
    // its controls, the browsers' and the questionnaire's, and its heading.
    void soloLaVistaActual_data()
    {
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<QString>("visibles");
        QTest::addColumn<int>("rotulo"); // PanelSelTit's caption, 0 empty, -1 not checked
        const QString menu = "botTit2 botLug2 botSalir";
        const QString grupos = "PanelSelec PanelSelTit BotRetrocederFP ListPreFam";
        const QString titulos = grupos + " ListTitFP LabelTitulo2 ListFPExpli";
        const QString titulo = "PanelSelec PanelSelTit PanelCarSel listSelFP BotPuesto BotRequisitos botAsig "
                               "BotImprimir BotRetrocederFP PanelEstrellas";
        const QString centros = "PanelSelec PanelSelTit PanelCarSel BotPuesto BotRequisitos botAsig BotImprimir "
                                "BotRetrocederFP PanelEstrellas reja";
        const QString eleccion = "PanelSelec PanelSelTit PanelCarSel BotPuesto BotRequisitos botAsig BotImprimir "
                                 "BotRetrocederFP PanelEstrellas PanelImp";
        const QString lugares = "PanelSelec PanelSelTit PanelCarSel BotRetrocederFP PanelEstrellas";
        const QString corto = "menu titulos elegir:Buceo", largo = "menu titulos elegir:Gestión";
        const QString reducida = "cuestionario trabajo:0 adelante frase:0 adelante aconsejado";
        const QString ayuda = " LabAyuGM HeliPeque";
        auto fila = [](const char *nombre, const QString &pasos, const QString &visibles, int rotulo) {
            QTest::newRow(nombre) << pasos << visibles << rotulo;
        };
        fila("menú", "menu", menu, -1);
        fila("grupos", "menu titulos", grupos, 595);
        fila("grupos con su aviso", "aviso titulos", grupos + ayuda, 595);
        fila("el aviso hasta el título", "aviso titulos fila:1 fila:1", titulos + ayuda, 578);
        fila("el título sin aviso", "aviso titulos elegir:Buceo", titulo, 0);
        fila("la familia sin aviso", "aviso titulos elegir:Buceo atras", titulos, 578);
        fila("el menú sin aviso", "aviso titulos atras", menu, -1);
        fila("familias", "menu titulos fila:1", grupos, 578);
        fila("títulos de una familia", "menu titulos fila:1 fila:1", titulos, 578);
        fila("vuelta a los grupos", "menu titulos fila:1 fila:1 fila:0", grupos, 595);
        fila("de los grupos al menú", "menu titulos fila:1 fila:0 atras", menu, -1);
        fila("un título", corto, titulo, 0);
        fila("sus puestos", corto + " puestos", titulo, 199);
        fila("sus requisitos", corto + " puestos requisitos", titulo, 0);
        fila("sus módulos", corto + " modulos", titulo, 312);
        fila("sus centros", corto + " modulos mapa:estrella", centros, 323);
        fila("sus módulos tras los centros", corto + " mapa:estrella modulos", titulo, 312);
        fila("su informe", corto + " modulos imprimir", titulo, 0);
        fila("la elección del informe", largo + " modulos imprimir", eleccion, 0);
        fila("el informe elegido", largo + " puestos imprimir mapa:estrella aceptar", titulo, 0);
        // Another button leaves the choice: the map lists centres again.
        fila("los puestos tras la elección", largo + " imprimir puestos", titulo, 199);
        fila("los centros tras la elección", largo + " imprimir requisitos mapa:estrella", centros, 323);
        fila("de la elección a la familia", largo + " imprimir atras", titulos, 578);
        fila("del título a su familia", corto + " mapa:estrella atras", titulos, 578);
        fila("del título al menú", corto + " atras atras", menu, -1);
        fila("cerrar y seguir", corto + " modulos cerrar", titulo, 312);
        fila("cerrar y seguir en el menú", "menu cerrar", menu, -1);
        fila("lugares", "menu lugares", lugares, 294);
        fila("zonas", "menu lugares mapa:1", "PanelSelec PanelSelTit PanelCarSel BotRetrocederFP ListSelLugFP", 294);
        fila("una zona", "menu lugares mapa:1 zona:0",
             "PanelSelec PanelSelTit PanelCarSel BotImprimir BotRetrocederFP ListSelLugFP reja botTelefono", 294);
        fila("un pueblo", "menu lugares mapa:1 zona:0 zona:0",
             "PanelSelec PanelSelTit PanelCarSel BotImprimir BotRetrocederFP ListSelLugFP reja botTelefono", 294);
        fila("cerrar y seguir en un pueblo", "menu lugares mapa:1 zona:0 zona:0 cerrar",
             "PanelSelec PanelSelTit PanelCarSel BotImprimir BotRetrocederFP ListSelLugFP reja botTelefono", 294);
        fila("de la zona a las zonas", "menu lugares mapa:1 zona:0 atras",
             "PanelSelec PanelSelTit PanelCarSel BotRetrocederFP ListSelLugFP botTelefono", 294);
        fila("de las zonas al mapa", "menu lugares mapa:1 zona:0 atras atras", "BotRetrocederFP PanelEstrellas", -1);
        fila("del mapa al menú", "menu lugares mapa:1 zona:0 atras atras atras", menu, -1);
        fila("un título de la reja", "menu lugares mapa:1 zona:0 zona:0 reja:titulo", titulo, 0);
        fila("de la reja a la familia abierta", "menu titulos fila:1 fila:1 atras lugares mapa:1 zona:0 zona:0 reja:titulo atras",
             titulos, 578);
        fila("de la reja tras otro grupo", "menu titulos fila:1 fila:1 fila:0 fila:2 atras lugares mapa:1 zona:0 "
             "zona:0 reja:titulo atras", grupos, 595);
        fila("un pueblo impreso", "menu lugares mapa:1 zona:0 zona:0 imprimir",
             "PanelSelec PanelSelTit PanelCarSel BotImprimir BotRetrocederFP ListSelLugFP reja botTelefono", 294);
        fila("Cataluña y atrás", "menu lugares mapa:9 atras", "BotRetrocederFP PanelEstrellas", -1);
        fila("lugares tras un título de la reja", "menu lugares mapa:1 zona:0 zona:0 reja:titulo atras atras lugares",
             lugares, 294);
        fila("cuestionario", "cuestionario", "ListGM BitFleGMde BotSalirCues" + ayuda, -1);
        fila("sus frases", "cuestionario trabajo:0 adelante",
             "ListGM2 BitFleGMde BitFleGMiz BotSalirCues" + ayuda, -1);
        fila("sus títulos", "cuestionario trabajo:0 adelante frase:0 adelante",
             "ListGM BitFleGMiz BotSalirCues" + ayuda, -1);
        fila("el título aconsejado", reducida,
             "PanelSelTit PanelCarSel PanelEstrellas ListPeque BitFleGMiz BotSalirCues", 0);
        fila("sus centros en el cuestionario", reducida + " mapa:estrella",
             "PanelSelec PanelSelTit PanelCarSel PanelEstrellas reja ListPeque BitFleGMiz BotSalirCues "
             "BotImprimirCuesGM", 323);
        fila("otro título aconsejado", reducida + " mapa:estrella otro",
             "PanelSelTit PanelCarSel PanelEstrellas ListPeque BitFleGMiz BotSalirCues", 0);
        fila("cerrar y seguir en el cuestionario", reducida + " mapa:estrella cerrar",
             "PanelSelec PanelSelTit PanelCarSel PanelEstrellas reja ListPeque BitFleGMiz BotSalirCues "
             "BotImprimirCuesGM", 323);
        fila("el cuestionario sin imprimir", reducida + " mapa:estrella imprimirq",
             "PanelSelec PanelSelTit PanelCarSel PanelEstrellas reja ListPeque BitFleGMiz BotSalirCues "
             "BotImprimirCuesGM", 323);
        fila("otra vez el aconsejado", reducida + " atrasq aconsejado",
             "PanelSelTit PanelCarSel PanelEstrellas ListPeque BitFleGMiz BotSalirCues", 0);
        fila("atrás a los aconsejados", reducida + " mapa:estrella atrasq", "ListGM BitFleGMiz BotSalirCues" + ayuda,
             -1);
        fila("fuera del cuestionario", reducida + " mapa:estrella salirq", "", -1);
        fila("menú tras el cuestionario", reducida + " mapa:estrella salirq menu", menu, -1);
        fila("títulos tras el cuestionario", reducida + " mapa:estrella salirq menu titulos", grupos, 595);
        fila("el título de la reja avisa", "menu lugares mapa:1 zona:0 zona:0 reja:titulo atras atras titulos",
             grupos + ayuda, 595);
        fila("cerca de casa", "cuestionario trabajo:10 adelante", lugares, 294);
        fila("fuera", "menu titulos atras salir", "", -1);
    }
    void soloLaVistaActual()
    {
        QFETCH(QString, pasos);
        QFETCH(QString, visibles);
        QFETCH(int, rotulo);
        TForm3 &f = *Form3;
        Alumno alumno(f);
        for (const QString &p : pasos.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(alumno.Paso(p), qPrintable(p));
        QCOMPARE(alumno.Visibles().join(QLatin1Char(' ')), visibles);
        if (rotulo >= 0 && f.PanelSelTit->isVisibleTo(&f))
            QCOMPARE(f.PanelSelTit->text(), rotulo > 0 ? Texto(rotulo) : QString());
    }

    void cercaDeCasaLlevaAlMapa()
    {
        TForm3 &f = *Form3;
        f.EntrarMenu(EntradaGM::Cuestionario, false);
        f.show();
        f.FormActivate();
        f.Cuestionario->ListGM->item(10)->setSelected(true);
        f.Cuestionario->BitFleGMdeClick();
        QVERIFY(!f.ModoCuestionarioGM && f.ModoLugares());
        QVERIFY(f.Lugares->PanelEstrellas->isVisible());
        QVERIFY(f.Cuestionario->ListGM->isHidden() && f.Cuestionario->BotSalirCues->isHidden());
        QVERIFY(f.LabAyuGM->isHidden());
    }

    // Opened from the education-system window's link: back to that window.
    void desdeContextualVuelveAQuienAbrio()
    {
        TForm3 &f = *Form3;
        f.EntrarMenu(EntradaGM::Menu, true);
        f.show();
        f.FormActivate();
        // The schema stays on screen under the window its link opened.
        QWidget *educacion = secciones().Educacion.Ventana();
        QVERIFY(educacion);
        educacion->show();
        f.raise();
        f.botSalirClick();
        QVERIFY(f.isHidden());
        QVERIFY(educacion->isVisible());
        QVERIFY(!f.DesdeContextual);
        educacion->hide();
    }
};

QTEST_MAIN(PruebaVentanaGM)
#include "test_ventana_gm.moc"
