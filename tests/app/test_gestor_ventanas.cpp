// Every window as the X server shows it, run by con_gestor.sh with a window
// manager and without one: on a 1024x768 screen whole at 0,0 with nothing of
// a caption on the screen, on a larger one whole with its caption; the star
// map frameless on its window, going and coming back with it when the
// manager minimises and restores that window.

#include "core/textos.h"
#include "guidance/form5.h"
#include "info/area_arbol.h"
#include "info/area_universidades.h"
#include "info/form1.h"
#include "info/form7.h"
#include "shell/arranque.h"
#include "shell/secciones.h"
#include "startscreen/despacho.h"
#include "startscreen/form0.h"

#include "tests/comun/sustituto.h"
#include "tests/core/fixture.h"
#include "tests/startscreen/carpeta_inicio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

QString Ejecutar(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Where the X server shows the window's own area (its caption and border
// apart); empty while it is not on the screen.
QRect EnPantalla(QWidget *w)
{
    const QString s = Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    if (!s.contains(QLatin1String("IsViewable")))
        return {};
    auto valor = [&s](const char *campo) {
        const QRegularExpression re(QLatin1String(campo) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(s).captured(1).toInt();
    };
    return {valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height")};
}

QString Propiedad(QWidget *w, const char *nombre)
{
    const QString s = Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                                         QString::fromLatin1(nombre)});
    const qsizetype igual = s.indexOf(QLatin1String(" = "));
    return igual < 0 ? QString() : s.mid(igual + 3).trimmed();
}

bool HayGestor()
{
    return Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

QString Rect(QRect r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The window fills a 1024x768 screen and nothing of a frame shows: with a
// manager, no caption, border or maximise box. On a larger screen it shows
// whole with its frame.
void Entera(QWidget *w)
{
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    if (pantalla.size() != QSize(1024, 768)) {
        auto conMarco = [w] {
            QRect r = EnPantalla(w);
            const QStringList m = Propiedad(w, "_NET_FRAME_EXTENTS").split(QStringLiteral(", "));
            if (HayGestor() && m.size() == 4)
                r.adjust(-m[0].toInt(), -m[2].toInt(), m[1].toInt(), m[3].toInt());
            return r;
        };
        QTRY_COMPARE_WITH_TIMEOUT(EnPantalla(w).size(), QSize(1024, 768), 5000);
        QTRY_VERIFY2_WITH_TIMEOUT(pantalla.contains(conMarco()), qPrintable(w->objectName() + QLatin1Char(' ') + Rect(conMarco())), 5000);
        // Room for its caption: it keeps it.
        if (HayGestor() && !(w->windowFlags() & Qt::FramelessWindowHint))
            QVERIFY2(conMarco().height() > 768, qPrintable(w->objectName()));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(Rect(EnPantalla(w)), Rect({0, 0, 1024, 768}), 5000);
    if (!HayGestor())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(Propiedad(w, "_NET_FRAME_EXTENTS"), QStringLiteral("0, 0, 0, 0"), 5000);
    QVERIFY2(!Propiedad(w, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("MAXIMIZE")), qPrintable(w->objectName()));
}

} // namespace

class PruebaGestorVentanas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("runs on an X display (con_gestor.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("xwininfo and xprop are not installed");
        carpeta_ = std::make_unique<CarpetaPrueba>();
        QVERIFY(CopiarConjunto(*carpeta_));
        const OrigenAjustes origen = EscribirFicherosInicio(*carpeta_, {{}, {QStringLiteral("textos")}, {}, {}});
        Sustituto ajustes(InstalarOrigenAjustes, std::optional<OrigenAjustes>(origen));
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        QVERIFY(CrearVentanas(PasosCreacion(), nullptr, ventanas_));
        QVERIFY(form0 && Form1 && Form7);
        form0->MostrarInicio();
    }
    void cleanupTestCase() { ventanas_.clear(); }

    void inicio() { Entera(form0); }

    void secciones_data()
    {
        QTest::addColumn<int>("puerta"); // 0: certificates, -1: university access, -2: FP statistics
        QTest::addColumn<QString>("ventana");
        QTest::newRow("informacion") << int(Seccion::Universidades) << "Form1";
        QTest::newRow("catalogo") << int(Seccion::Catalogo) << "FormCat";
        QTest::newRow("educacion") << int(Seccion::Itinerarios) << "Form2";
        QTest::newRow("fp medio") << int(Seccion::FPMedio) << "Form3";
        QTest::newRow("pcpi") << int(Seccion::Pcpi) << "FIniPro";
        QTest::newRow("profesiones") << int(Seccion::Profesiones) << "profe";
        QTest::newRow("asistente") << int(Seccion::Asistente) << "Form5";
        QTest::newRow("certificados") << 0 << "Certifica";
        QTest::newRow("acceso a la universidad") << -1 << "Form6";
        QTest::newRow("estadisticas") << -2 << "Estadisticas";
    }
    void secciones()
    {
        QFETCH(int, puerta);
        QFETCH(QString, ventana);
        Sustituto<Preguntador> no(InstalarPreguntador, [](TipoPregunta, const QString &) { return false; });
        TablaSecciones &s = ::secciones();
        if (puerta > 0) {
            Despachar(Seccion(puerta));
        } else if (puerta == 0) {
            AbrirCertificados();
        } else if (puerta == -1) {
            s.AccesoUniversidad.get()->MostrarPasarelaFP();
            MostrarSeccion(s.AccesoUniversidad);
        } else {
            s.Estadisticas.get()->labelEstad3Click();
            MostrarSeccion(s.Estadisticas);
        }
        QWidget *w = nullptr;
        for (QWidget *v : QApplication::topLevelWidgets())
            if (v->objectName() == ventana)
                w = v;
        QVERIFY(w && w->isVisible());
        Entera(w);
        if (QTest::currentTestFailed())
            return;
        w->hide();
        form0->MostrarInicio();
        Entera(form0);
    }

    // The star map stands on the information window, frameless, leaving
    // the year uncovered; minimised by the manager, with its window or on
    // its own, it comes back with that window.
    void mapaDeEstrellas()
    {
        Despachar(Seccion::Universidades);
        TForm1 &f = *Form1;
        Entera(&f);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(f.Universidades->menunuevo1, Qt::LeftButton);
        AreaArbolGrados &arbol = *f.Arbol;
        QTest::mouseClick(arbol.ButtonTodos, Qt::LeftButton);
        QTreeWidgetItem *grado = arbol.Tree->topLevelItem(0);
        QVERIFY(grado);
        QTest::mouseClick(arbol.Tree->viewport(), Qt::LeftButton, {}, arbol.Tree->visualItemRect(grado).center());
        QVERIFY(Form7->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        const QPoint origen = EnPantalla(&f).topLeft();
        const QRect sitio(origen + QPoint(1000 - Form7->width(), 54), Form7->size());
        QTRY_COMPARE_WITH_TIMEOUT(Rect(EnPantalla(Form7)), Rect(sitio), 5000);
        // The year reads on the screen as the window draws it.
        const QRect ano(f.LabelAno->mapTo(&f, QPoint(0, 0)), f.LabelAno->size());
        const QRect anoEnPantalla = ano.translated(origen);
        QVERIFY(!anoEnPantalla.intersects(sitio));
        auto enPantalla = [&] {
            const QRect r = anoEnPantalla;
            return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        auto propio = [&] { return f.grab(ano).toImage().convertToFormat(QImage::Format_RGB32); };
        QTRY_VERIFY_WITH_TIMEOUT(enPantalla() == propio(), 5000);
        if (!HayGestor()) {
            QTest::mouseClick(arbol.ButtonRetroN, Qt::LeftButton);
            QVERIFY(!Form7->isVisible());
            return;
        }
        QCOMPARE(Propiedad(Form7, "_NET_FRAME_EXTENTS"), QStringLiteral("0, 0, 0, 0"));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        auto gestor = [](const char *orden, QWidget *w) {
            QProcess::execute(QStringLiteral("xdotool"), {QString::fromLatin1(orden), QString::number(w->winId())});
        };
        for (QWidget *minimizada : {static_cast<QWidget *>(&f), static_cast<QWidget *>(Form7.data())}) {
            gestor("windowminimize", minimizada);
            QTRY_VERIFY_WITH_TIMEOUT(EnPantalla(&f).isEmpty(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(EnPantalla(Form7).isEmpty(), 5000);
            // Hidden by the program itself, whatever a manager does with
            // the windows that stand on another.
            QTRY_VERIFY_WITH_TIMEOUT(!Form7->isVisible(), 5000);
            gestor("windowactivate", &f);
            Entera(&f);
            if (QTest::currentTestFailed())
                return;
            QTRY_COMPARE_WITH_TIMEOUT(Rect(EnPantalla(Form7)), Rect(sitio), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(enPantalla() == propio(), 5000);
        }
        // A click on its window leaves it above that window.
        const QPoint fondo = origen + QPoint(600, 100);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(fondo.x()),
                                                      QString::number(fondo.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == &f, 5000);
        const QString pila = Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        const auto hex = [](QWidget *w) { return QStringLiteral("0x%1").arg(w->winId(), 0, 16); };
        QVERIFY2(pila.indexOf(hex(Form7)) > pila.indexOf(hex(&f)), qPrintable(pila));
        QCOMPARE(Rect(EnPantalla(Form7)), Rect(sitio));
        // Hidden with its degree, and not back when the window is restored.
        QTest::mouseClick(arbol.ButtonRetroN, Qt::LeftButton);
        QVERIFY(!Form7->isVisible());
        gestor("windowminimize", &f);
        QTRY_VERIFY_WITH_TIMEOUT(EnPantalla(&f).isEmpty(), 5000);
        gestor("windowactivate", &f);
        Entera(&f);
        QVERIFY(!Form7->isVisible());
        Form1->VolverAlInicio();
    }

private:
    std::unique_ptr<CarpetaPrueba> carpeta_;
    std::vector<std::unique_ptr<QWidget>> ventanas_;
};

QTEST_MAIN(PruebaGestorVentanas)
#include "test_gestor_ventanas.moc"
