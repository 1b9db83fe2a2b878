// The main information window over the shipped data, driven as a student
// drives it: mouse and keys at the points clicked, through the event loop,
// and checked by what shows.

#include "components/familias_fp.h"
#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/textos.h"
#include "info/area_arbol.h"
#include "info/area_artes.h"
#include "info/area_fp.h"
#include "info/area_universidades.h"
#include "info/form1.h"
#include "info/form7.h"
#include "platform/web.h"
#include "shell/aplicacion.h"
#include "shell/pista.h"
#include "shell/secciones.h"
#include "tests/comun/cajas_prueba.h"
#include "tests/comun/sustituto.h"
#include "tests/comun/ventanas_conjunto.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

namespace {

// The program's windows over the shipped data, as the start-up creates
// them, with the information window as the start screen leaves it.
class Ventana {
public:
    Ventana()
        : cargada(programa_.Crear({"form0", "Form6", "Estadisticas", "Form1", "Form7"}) && secciones().Info.get()),
          f(Form1)
    {
    }

    // Through a door of the start screen: the window shown and in front.
    bool Entrar(void (EntradasInfo::*puerta)())
    {
        (secciones().Info.get()->*puerta)();
        f->show();
        f->activateWindow();
        return QTest::qWaitForWindowActive(f);
    }

    QWindow *ventana() const { return f->windowHandle(); }
    QPoint en(QWidget *w, QPoint p) const { return w->mapTo(f, p); }

    void clic(QWidget *w, QPoint p = {}) const
    {
        QTest::mouseClick(ventana(), Qt::LeftButton, {}, en(w, p.isNull() ? w->rect().center() : p));
    }
    void dobleClic(QWidget *w, QPoint p) const { QTest::mouseDClick(ventana(), Qt::LeftButton, {}, en(w, p)); }

    // The centre of the row that reads `texto`, in the list's viewport; null when none does.
    static QPoint fila(QListWidget *l, const QString &texto)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().trimmed() == texto) {
                l->scrollToItem(l->item(i));
                return l->visualItemRect(l->item(i)).center();
            }
        return {};
    }

    bool visible(QWidget *w) const { return w->isVisibleTo(f); }

private:
    VentanasConjunto programa_;

public:
    const bool cargada;
    TForm1 *const f;
};

// Modal dialogs that open meanwhile are closed, and counted.
class CerrarDialogos {
public:
    CerrarDialogos()
    {
        t_.setInterval(20);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                ++abiertos;
                w->close();
            }
        });
        t_.start();
    }
    int abiertos = 0;

private:
    QTimer t_;
};

} // namespace

class PruebaClicsInfo : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("dramatico")))
            QSKIP("no data set");
    }

    // A double-click on a title is one click: the title's menu shows and none
    // of its buttons, brought up under the pointer, is pressed.
    void dobleClicEnUnTitulo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::newRow("dietetica") << QStringLiteral("Dietética");
        QTest::newRow("imagen") << QStringLiteral("Imagen para el Diagnóstico");
        QTest::newRow("salud ambiental") << QStringLiteral("Salud Ambiental");
    }
    void dobleClicEnUnTitulo()
    {
        QFETCH(QString, titulo);
        Ventana v;
        QVERIFY(v.cargada);
        QVERIFY(v.Entrar(&EntradasInfo::MostrarFPSuperior));
        CerrarDialogos dialogos;
        AreaFP *fp = v.f->FP;
        NavegadorFamilias *n = fp->Familias;
        v.clic(fp->MenuFP1);
        v.clic(n->ListPreFam->viewport(), Ventana::fila(n->ListPreFam, QStringLiteral("Sanidad")));
        v.clic(n->ListPreFam->viewport(), Ventana::fila(n->ListPreFam, QStringLiteral("Sanidad")));
        const QPoint p = Ventana::fila(n->ListTitFP, titulo);
        QVERIFY(!p.isNull());
        // The pointer rests there a moment before the double-click.
        QTest::mouseMove(v.ventana(), v.en(n->ListTitFP->viewport(), p));
        v.dobleClic(n->ListTitFP->viewport(), p);
        QTest::qWait(100);
        QVERIFY(v.visible(fp->PanelFpTit));
        QCOMPARE(ATexto(QuitaBlancos(almacen().LineasFP[almacen().TituloFPElegido].vista())), titulo);
        for (QPushButton *b : fp->PanelFpTit->findChildren<QPushButton *>())
            QVERIFY2(!b->font().italic(), qPrintable(b->text() + " pressed"));
        QVERIFY(fp->listSelFP->count() == 0);
        QVERIFY(!fp->Lugares->MapaVisible());
        QCOMPARE(dialogos.abiertos, 0);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w == v.f || w == Form7 || !w->isVisible() || w->inherits("TMonHint"),
                     qPrintable(w->objectName() + " opened"));
    }

    // A double-click in the families list is one click: on a group its
    // families, none highlighted; on a family its titles, the family
    // highlighted.
    void dobleClicEnLasFamilias_data()
    {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<bool>("familia");
        // The second press lands on the group's first family.
        QTest::newRow("grupo") << QStringLiteral("Oficinas, comercio y gestión") << QStringLiteral("Administración y Gestión")
                               << false;
        QTest::newRow("familia") << QStringLiteral("Sanidad") << QStringLiteral("Sanidad") << true;
    }
    void dobleClicEnLasFamilias()
    {
        QFETCH(QString, grupo);
        QFETCH(QString, primera);
        QFETCH(bool, familia);
        Ventana v;
        QVERIFY(v.cargada);
        QVERIFY(v.Entrar(&EntradasInfo::MostrarFPSuperior));
        AreaFP *fp = v.f->FP;
        QListWidget *l = fp->Familias->ListPreFam;
        v.clic(fp->MenuFP1);
        const QPoint p = Ventana::fila(l, grupo);
        QVERIFY(!p.isNull());
        if (familia)
            v.clic(l->viewport(), p);
        v.dobleClic(l->viewport(), familia ? Ventana::fila(l, primera) : p);
        QCOMPARE(l->item(0)->text(), Texto(82));
        QCOMPARE(l->item(1)->text().trimmed(), primera);
        QCOMPARE(v.visible(fp->Familias->ListTitFP), familia);
        QList<QListWidgetItem *> elegidas = l->selectedItems();
        if (familia) {
            QCOMPARE(elegidas.size(), 1);
            QCOMPARE(elegidas.first()->text().trimmed(), primera);
            QVERIFY(fp->Familias->ListTitFP->count() > 0);
        } else {
            QVERIFY2(elegidas.isEmpty(), qPrintable(elegidas.value(0) ? elegidas.value(0)->text() : QString()));
        }
    }

    // After a click on a degree the window's arrow keys walk the tree on.
    void flechasEnElArbol()
    {
        Ventana v;
        QVERIFY(v.cargada);
        QVERIFY(v.Entrar(&EntradasInfo::BotInformacionClick));
        v.clic(v.f->Universidades->menunuevo1);
        v.clic(v.f->Arbol->ButtonTodos);
        QTreeWidget *t = v.f->Arbol->Tree;
        QVERIFY(t->topLevelItemCount() > 3);
        v.clic(t->viewport(), t->visualItemRect(t->topLevelItem(1)).center());
        QCOMPARE(t->currentItem(), t->topLevelItem(1));
        QVERIFY(v.f->ListSel->count() > 0);
        auto tecla = [&v](Qt::Key k) { QTest::keyClick(v.ventana(), k); };
        tecla(Qt::Key_Down);
        QCOMPARE(t->currentItem(), t->topLevelItem(2));
        tecla(Qt::Key_Up);
        tecla(Qt::Key_Up);
        QCOMPARE(t->currentItem(), t->topLevelItem(0));
    }

    // The explanation of the new degrees opens with every part still to come
    // covered: no letter of the word written downwards shows before its step.
    void explicacionCubierta()
    {
        Ventana v;
        QVERIFY(v.cargada);
        QVERIFY(v.Entrar(&EntradasInfo::BotInformacionClick));
        v.clic(v.f->Universidades->menunuevo1);
        AreaArbolGrados *a = v.f->Arbol;
        v.clic(a->menunuevo0);
        QVERIFY(v.visible(a->PanelGradosT));
        QTest::qWait(50);
        // Letters: dark pixels where the word stands.
        auto letras = [&] {
            const QImage img = a->PanelGrado->grab().toImage();
            const QRect r = a->LabelGT->geometry();
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(img.pixel(x, y)) < 128)
                        ++n;
            return n;
        };
        QCOMPARE(letras(), 0);
        // Five quick presses of the arrow take the word's cover away.
        for (int k = 0; k < 5; ++k)
            v.clic(a->BotAvanza);
        QTRY_VERIFY(letras() > 0);
    }

    // "Más información en Internet" shows over a row that holds a web
    // address, never over the rows without one.
    void pistaDeLasDirecciones_data()
    {
        QTest::addColumn<QString>("vista");
        QTest::addColumn<QString>("fila");
        QTest::addColumn<bool>("pista");
        QTest::newRow("especialidades") << QStringLiteral("BotArtesEsp") << QString() << false;
        QTest::newRow("lugares, especialidad") << QStringLiteral("BotArtesLug") << QStringLiteral("   ") << false;
        QTest::newRow("lugares, direccion") << QStringLiteral("BotArtesLug") << QStringLiteral("http") << true;
    }
    void pistaDeLasDirecciones()
    {
        QFETCH(QString, vista);
        QFETCH(QString, fila);
        QFETCH(bool, pista);
        Ventana v;
        QVERIFY(v.cargada);
        GestorPistas g;
        qApp->installEventFilter(&g);
        QVERIFY(v.Entrar(&EntradasInfo::BotInformacionClick));
        QTest::mouseMove(v.ventana(), v.en(v.f->Universidades->Menui4, v.f->Universidades->Menui4->rect().center()));
        QTRY_VERIFY(v.visible(v.f->Artes->PanelMenu4));
        v.clic(v.f->Artes->BotDramatico);
        v.clic(v.f->findChild<QPushButton *>(vista));
        QListWidget *l = v.f->ListSel;
        int r = -1;
        for (int i = 1; i < l->count() && r < 0; ++i)
            if (l->item(i)->text().startsWith(fila) && !l->item(i)->text().trimmed().isEmpty())
                r = i;
        QVERIFY(r >= 0);
        l->scrollToItem(l->item(r));
        const QPoint p = v.en(l->viewport(), l->visualItemRect(l->item(r)).center());
        // From the rows around it onto it, as the pointer comes.
        for (QPoint d : {QPoint(0, -30), QPoint(0, 30), QPoint(1, 0), QPoint(0, 0)}) {
            PonerPausaPista(0);
            QTest::mouseMove(v.ventana(), p + d);
        }
        QTest::qWait(100);
        QCOMPARE(g.globo()->isVisible(), pista);
        if (pista)
            QCOMPARE(g.globo()->hint(), QStringLiteral("Clic~Clic - ") + Texto(173));
        qApp->removeEventFilter(&g);
    }

    // A drama centre's address the desktop cannot open: a real box names it
    // and the student stays on the list.
    void direccionQueNoSeAbre()
    {
        Ventana v;
        QVERIFY(v.cargada);
        Sustituto<PresentadorMensajes> caja{InstalarPresentador, PresentarEnCaja};
        Sustituto abridor(InstalarAbridorWeb, [](const QUrl &) { return false; });
        QVERIFY(v.Entrar(&EntradasInfo::BotInformacionClick));
        QTest::mouseMove(v.ventana(), v.en(v.f->Universidades->Menui4, v.f->Universidades->Menui4->rect().center()));
        QTRY_VERIFY(v.visible(v.f->Artes->PanelMenu4));
        v.clic(v.f->Artes->BotDramatico);
        v.clic(v.f->findChild<QPushButton *>(QStringLiteral("BotArtesLug")));
        QListWidget *l = v.f->ListSel;
        int r = -1;
        for (int i = 1; i < l->count() && r < 0; ++i)
            if (l->item(i)->text().startsWith(QStringLiteral("http")))
                r = i;
        QVERIFY(r >= 0);
        l->scrollToItem(l->item(r));
        QString dicho;
        CerrarCaja([&dicho](QWidget *w) {
            auto *c = qobject_cast<QMessageBox *>(w);
            dicho = c ? c->text() : QString();
            QTest::keyClick(w, Qt::Key_Return);
        });
        const QPoint p = l->visualItemRect(l->item(r)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        QTRY_VERIFY(!dicho.isEmpty());
        QVERIFY2(dicho.startsWith(QStringLiteral("No se ha podido abrir")), qPrintable(dicho));
        QVERIFY2(dicho.contains(l->item(r)->text().trimmed().left(20)), qPrintable(dicho));
        QVERIFY(v.visible(l));
    }
};

QTEST_MAIN(PruebaClicsInfo)
#include "test_clics_info.moc"
