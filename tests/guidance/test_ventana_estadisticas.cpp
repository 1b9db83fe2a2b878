#include "datos_guidance.h"

#include "guidance/estadisticas.h"
#include "guidance/grafico_barras.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// 26 families; family k has k.0 % of the students and 30 - k % of the jobs.
class Familias : public CarpetaPrueba {
public:
    explicit Familias(std::vector<std::string> cambios = {})
    {
        PonerTextosPrueba();
        std::vector<std::string> nombres, cifras;
        for (int k = 1; k <= 26; ++k) {
            nombres.push_back(std::string(1, "123456789ABCDEFGHIJKLMNOPQ"[k - 1]) + "Familia " + std::to_string(k));
            cifras.push_back(std::to_string(k) + ".0  " + std::to_string(30 - k) + ".0");
        }
        for (size_t i = 0; i < cambios.size(); ++i)
            cifras[i] = cambios[i];
        // The other lines of "familias": blanks and the groups.
        nombres.insert(nombres.end(), {"", "", ""});
        for (int k = 30; k <= 49; ++k)
            nombres.push_back(k == 39 || k == 49 ? "" : "010200Grupo");
        lineas(QStringLiteral("familias"), nombres);
        lineas(QStringLiteral("fami_estad.txt"), cifras);
    }
};

QStringList Etiquetas(const GraficoBarras *g)
{
    QStringList r;
    for (const BarraGrafico &b : g->Barras())
        r << b.etiqueta;
    return r;
}

void Crecer(TEstadisticas &w)
{
    for (int k = 0; k < 1000 && w.Crece().activo; ++k)
        w.Timer1Timer();
}

} // namespace

class PruebaVentanaEstadisticas : public QObject {
    Q_OBJECT

private slots:
    // Closed by the window manager: back to the information window, as
    // through "Retroceder", which is shown and activated again.
    void cierreDelGestor_data()
    {
        QTest::addColumn<bool>("porBoton");
        QTest::newRow("Retroceder") << true;
        QTest::newRow("the window manager") << false;
    }
    void cierreDelGestor()
    {
        QFETCH(bool, porBoton);
        Familias f;
        struct Info : QWidget, EntradasInfo {
            Info() { secciones().Info.Poner(this, this); }
            ~Info() override { secciones().Info.Poner(nullptr, nullptr); }
            void FormActivate() override { ++activada; }
            void BotInformacionClick() override {}
            void botRumboracionClick() override {}
            void MostrarFPSuperior() override {}
            int activada = 0;
        } info;
        info.show();
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad3Click();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (porBoton) {
            QTest::mouseClick(w.ButtonRetroEsta, Qt::LeftButton);
        } else {
            QCloseEvent cierre;
            QCoreApplication::sendEvent(w.windowHandle(), &cierre);
        }
        QVERIFY(!w.isVisible());
        QVERIFY(info.isVisible());
        QCOMPARE(info.activada, 1);
    }

    // Each view after each other one, left by Retroceder in between or not:
    // one panel at a time, under its own headings and in its own figures.
    void cadaVistaTrasOtra()
    {
        Familias f;
        Almacen &a = almacen();
        a.NumLineasFP = 2;
        a.LineasFP[1] = "-FAMILIA";
        a.LineasFP[2] = "Titulo";
        a.TituloFPElegido = 2;
        a.FamiliaFPElegida = 5;
        TEstadisticas w;
        w.FormCreate();
        using Entrada = void (TEstadisticas::*)();
        const QList<std::pair<Entrada, QString>> vistas{{&TEstadisticas::labelEstad1Click, "C228|C226|841"},
                                                        {&TEstadisticas::labelEstad3Click, "C231|%|14,2 %"},
                                                        {&TEstadisticas::labelEstad4Click, ""}};
        for (const auto &[antes, x] : vistas)
            for (const auto &[entrada, esperado] : vistas)
                for (bool retroceder : {false, true}) {
                    (w.*antes)();
                    w.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&w));
                    if (retroceder)
                        QTest::mouseClick(w.ButtonRetroEsta, Qt::LeftButton);
                    (w.*entrada)();
                    w.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&w));
                    const bool barras = !esperado.isEmpty();
                    QCOMPARE(w.PanelEst1->isVisible(), barras);
                    QCOMPARE(w.PanelEst2->isVisible(), !barras);
                    if (barras)
                        QCOMPARE(w.LabelEstadTitulo1->text() + "|" + w.LabelEstadTitulo2->text() + "|"
                                     + w.Chart->TextoValor(esperado.endsWith("%") ? 14.24 : 841),
                                 esperado);
                }
        QCloseEvent cierre;
        QCoreApplication::sendEvent(w.windowHandle(), &cierre);
        QVERIFY(!w.isVisible());
    }

    void familiasEnPorcentaje()
    {
        Familias f;
        almacen().FamiliaFPElegida = 20;
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad3Click();
        QVERIFY(w.PanelEst1->isVisibleTo(&w));
        QVERIFY(!w.PanelEst2->isVisibleTo(&w));
        QCOMPARE(w.LabelEstadTitulo1->text(), "C231");
        // Family 20 is 7th from the top: the window opens at rank 3.
        QCOMPARE(w.Scroll1->value(), 3);
        QCOMPARE(w.Scroll1->maximum(), 18);
        const QStringList e = Etiquetas(w.Chart);
        QCOMPARE(e.size(), 9);
        QCOMPARE(e.front(), "3.-Familia 24");
        QCOMPARE(e.back(), "11.-Familia 16");
        QCOMPARE(w.Chart->Maximo(), 1.2 * 24 + 5);
        QCOMPARE(w.Chart->TextoValor(14.24), "14,2 %");
        QCOMPARE(w.Chart->TextoValor(7), "7,0 %");
        QVERIFY(w.Timer1->isActive());

        // The chosen bar starts from nothing and ends at its value.
        QCOMPARE(w.Chart->Barras()[4].valores[0], 0.0);
        QCOMPARE(w.Chart->Barras()[3].valores[0], 21.0);
        Crecer(w);
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.Chart->Barras()[4].valores[0], 20.0);
    }

    void desplazarYRueda()
    {
        Familias f;
        almacen().FamiliaFPElegida = 20;
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad3Click();
        for (int k = 0; k < 5; ++k)
            w.Timer1Timer();
        const double creciendo = w.Chart->Barras()[4].valores[0];
        QVERIFY(creciendo > 0 && creciendo < 20);

        // One notch down: every bar one row up, the chosen one still growing
        // in its own bar, the others at their values.
        w.FormMouseWheel(-120);
        QCOMPARE(w.Scroll1->value(), 4);
        QCOMPARE(Etiquetas(w.Chart).front(), "4.-Familia 23");
        w.Timer1Timer();
        const auto &b = w.Chart->Barras();
        QVERIFY(b[3].valores[0] > creciendo && b[3].valores[0] < 20);
        QCOMPARE(b[4].valores[0], 19.0);
        QCOMPARE(b[2].valores[0], 21.0);

        w.FormMouseWheel(360);
        QCOMPARE(w.Scroll1->value(), 1);
        w.FormMouseWheel(-100);
        QCOMPARE(w.Scroll1->value(), 1);
        w.Scroll1->setValue(100);
        QCOMPARE(Etiquetas(w.Chart).back(), "26.-Familia 1");
        // Scrolled away: the growth touches no other bar.
        Crecer(w);
        for (const BarraGrafico &x : w.Chart->Barras())
            QVERIFY(x.valores[0] != 20.0);
    }

    void estudiosYTrabajo()
    {
        Familias f;
        almacen().FamiliaFPElegida = 26;
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad4Click();
        QVERIFY(!w.PanelEst1->isVisibleTo(&w));
        QVERIFY(w.PanelEst2->isVisibleTo(&w));
        QCOMPARE(w.LabelExplica0->text(), "C233");
        QCOMPARE(w.LabelExplica1->text(), "C234 C235");
        // In file order, stopped at the last family.
        QCOMPARE(w.Scroll->value(), 20);
        const QStringList e = Etiquetas(w.Chart1);
        QCOMPARE(e.size(), 7);
        QCOMPARE(e.front(), "Familia 20");
        QCOMPARE(e.back(), "Familia 26");
        QCOMPARE(w.Chart1->Barras().back().valores, (std::vector<double>{0, 0}));
        QCOMPARE(w.Chart1->Barras().front().valores, (std::vector<double>{20, 10}));
        Crecer(w);
        QCOMPARE(w.Chart1->Barras().back().valores, (std::vector<double>{26, 4}));
        QCOMPARE(w.Chart1->TextoValor(4), "4,0 %");
    }

    void cifraMalEscrita()
    {
        Familias f({"3,5  2.0", "4.0"});
        almacen().FamiliaFPElegida = 1;
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad4Click();
        QCOMPARE(f.mensajes, (QStringList{"Fichero dañado (fami_estad.txt, línea 1: problema decimales)",
                                           "Fichero dañado (fami_estad.txt, línea 2: problema decimales)"}));
        w.Scroll->setValue(1);
        Crecer(w);
        const auto &b = w.Chart1->Barras();
        QCOMPARE(b[0].valores, (std::vector<double>{0, 2}));
        QCOMPARE(b[1].valores, (std::vector<double>{4, 0}));
    }

    void ficheroQueFalta()
    {
        Familias f;
        QVERIFY(QFile::remove(f.ruta(QStringLiteral("fami_estad.txt"))));
        TEstadisticas w;
        w.FormCreate();
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, w.labelEstad3Click());
        QVERIFY(!w.PanelEst1->isVisibleTo(&w));
    }

    // A damaged file is said as a missing one is, naming it, and no chart
    // is shown from it.
    void ficheroDanado_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QString>("error");
        QByteArray cifras;
        for (int k = 1; k <= 25; ++k)
            cifras += "1.0  2.0\r\n";
        QTest::newRow("fami_estad.txt cut mid-line") << "fami_estad.txt" << cifras + "1." << "la última línea está cortada";
        QTest::newRow("fami_estad.txt cut at a line end") << "fami_estad.txt" << cifras << "25 líneas; lleva 26";
        QTest::newRow("fami_estad.txt empty") << "fami_estad.txt" << QByteArray("") << "no se encuentra";
        QTest::newRow("fami_estad.txt with a NUL")
            << "fami_estad.txt" << cifras + QByteArray("1.0\0 2.0\r\n", 10) << "línea 26: el byte 0x00";
        QTest::newRow("familias cut") << "familias" << QByteArray("1Familia 1\r\n2Fam") << "la última línea está cortada";
    }
    void ficheroDanado()
    {
        QFETCH(QString, fichero);
        QFETCH(QByteArray, datos);
        QFETCH(QString, error);
        Familias f;
        f.bytes(fichero, {datos.constData(), size_t(datos.size())});
        TEstadisticas w;
        w.FormCreate();
        QVERIFY(!EjecutarProtegido([&] { w.labelEstad4Click(); }));
        QCOMPARE(f.errores.size(), 1);
        QVERIFY2(f.errores[0].contains("(" + fichero) && f.errores[0].contains(error), qPrintable(f.errores[0]));
        QVERIFY(!w.PanelEst2->isVisibleTo(&w));
        QVERIFY(w.Chart1->Barras().empty());
    }

    void sinFamiliaNadaCrece()
    {
        Familias f;
        almacen().FamiliaFPElegida = 0;
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad3Click();
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.Scroll1->value(), 1);
        QCOMPARE(w.Chart->Barras().front().valores[0], 26.0);
    }

    void centrosPorTitulo()
    {
        Familias f;
        Almacen &a = almacen();
        a.NumLineasFP = 3;
        a.LineasFP[1] = "-FAMILIA";
        a.LineasFP[2] = "  Titulo con centros  ";
        a.LineasFP[3] = "Titulo sin centros";
        a.NumLineasCentros[2] = 801;
        for (int r = 1; r <= 801; ++r) {
            a.LugaresGS[2][r].Num = 1;
            a.LugaresGS[2][r].Titulos[1] = 2;
        }
        a.TituloFPElegido = 2;
        TEstadisticas w;
        w.FormCreate();
        w.labelEstad1Click();
        QCOMPARE(w.LabelEstadTitulo1->text(), "C228");
        QCOMPARE(w.LabelEstadTitulo2->text(), "C226");
        QCOMPARE(Etiquetas(w.Chart), (QStringList{"1.-Titulo con centros", "2.-Titulo sin centros"}));
        QCOMPARE(w.Crece().paso, 50.0);
        Crecer(w);
        QCOMPARE(w.Chart->Barras()[0].valores[0], 841.0);
        QCOMPARE(w.Chart->TextoValor(841), "841");
        QCOMPARE(w.Chart->Maximo(), 1.2 * 841 + 20);
    }
};

QTEST_MAIN(PruebaVentanaEstadisticas)
#include "test_ventana_estadisticas.moc"
