#include "datos_info.h"
#include "shell/valores_inicio.h"

#include "shell/impresion.h"
#include "info/area_detalles.h"
#include "info/area_fp.h"
#include "info/area_universidades.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "tests/comun/filas_prueba.h"
#include "tests/comun/pdf_prueba.h"
#include "tests/comun/sustituto.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// University 1 (community 1) teaches degrees 1 and 2; university 2
// (community 3) none; one double degree with an unknown second code.
void Datos()
{
    Almacen &a = almacen();
    a.NumLineasCarreras = 2;
    a.LineasCarreras[0] = "carreran";
    a.LineasCarreras[1] = "Derecho";
    a.LineasCarreras[2] = "Medicina";
    for (int k = 1; k <= 2; ++k) {
        a.UniversidadesCarrera[k].Num = 1;
        a.UniversidadesCarrera[k].Valores[1] = 1;
        a.NotasCorteCarrera[k].Num = 1;
        a.NotasCorteCarrera[k].Valores[1] = uint8_t(k == 1 ? 65 : 10);
    }
    a.NumUniversidades = 2;
    a.NombresUniversidades[1] = "Universidad Uno";
    a.ComunidadUniversidad[1] = 1;
    a.WebUniversidades[1] = "uno.es";
    a.NombresUniversidades[2] = "Universidad Dos";
    a.ComunidadUniversidad[2] = 2;
    a.NumUniversidadesDobles = 1;
    a.DoblesUniversidad[1][0] = 1;
    a.CarreraDobleA[1][1] = 1;
    a.CarreraDobleB[1][1] = 0;
    a.NombreCentro = "IES Prueba";
    for (int c = 1; c <= 19; ++c)
        a.LineasComunidades[c] = " 1Com" + std::to_string(c);
    a.NumLineasOtros = 1;
    a.LineasOtros[1] = "Piloto";
    a.AsignaturasOtros[1][1] = "-PLAN DE ESTUDIOS";
    a.AsignaturasOtros[1][2] = "Meteorologia";
    inicio().BmpMapa = QImage(281, 196, QImage::Format_RGB32);
    inicio().BmpMapa.fill(Qt::white);
}

struct Ventana {
    Ventana()
    {
        f1.Construir();
        Form1 = &f1;
    }
    ~Ventana() { Form1 = nullptr; }
    TForm1 f1;
};

} // namespace

class PruebaVentanaUniversidades : public QObject {
    Q_OBJECT
private slots:
    // Map -> universities of the community -> a university's degrees; back
    // goes list -> map -> menu.
    void universidadesDeUnaComunidad()
    {
        CarpetaInfo c;
        Datos();
        Ventana v;
        AreaUniversidades *u = v.f1.Universidades;
        u->MenuCarUni3Click();
        QVERIFY(!u->Mapa->PanelEstrellas->isHidden());
        QCOMPARE(v.f1.FP->ModoMapa(), AnfitrionLugares::Modo::OtraVista);
        // Melilla counts as community 1.
        u->ClicComunidad(19);
        QCOMPARE(v.f1.Vista().comunidad(), 1);
        QCOMPARE(Filas(v.f1.Marco->ListComunidad), QStringList{"Universidad Uno"});
        QVERIFY(u->Mapa->PanelEstrellas->isHidden());
        v.f1.Marco->ListComunidad->setCurrentRow(0);
        u->ListComunidadClick();
        const QStringList filas = Filas(v.f1.ListSel);
        // Its only double degree names an unknown degree: left out.
        QCOMPARE(filas.size(), 2);
        QVERIFY(filas[0].startsWith(QStringLiteral("Derecho")) && filas[0].endsWith(QStringLiteral(" 6,5")));
        QVERIFY(filas[1].endsWith(QStringLiteral("  - ")));
        QVERIFY(!filas.join(QLatin1Char('|')).contains(QStringLiteral("carreran")));
        QCOMPARE(estadoInfo().EstudioPorFila[1], 1);
        QCOMPARE(estadoInfo().UniversidadElegida, 1);
        QVERIFY(!v.f1.Marco->BotImprimir->isHidden() && !u->BotIntUni->isHidden());

        v.f1.Retroceder();
        QVERIFY(v.f1.Marco->ListComunidad->isHidden());
        QVERIFY(!u->Mapa->PanelEstrellas->isHidden());
        // The map again, with nothing of the university left: no heading,
        // no studies, none of its buttons.
        QCOMPARE(v.f1.ListSel->count(), 0);
        QVERIFY(v.f1.Marco->PanelSelTit->text().isEmpty());
        QVERIFY(u->BotIntUni->isHidden() && v.f1.Marco->BotImprimir->isHidden());
        v.f1.Retroceder();
        QVERIFY(!u->PanelMenu->isHidden());
        QCOMPARE(v.f1.Vista().vista(), VistaInfo::MenuCarreras);
        QVERIFY(u->Mapa->PanelEstrellas->isHidden());
    }

    // A community without universities lists caption 292, and that line
    // opens nothing.
    void comunidadSinUniversidades()
    {
        CarpetaInfo c;
        Datos();
        almacen().DoblesUniversidad[1][0] = 0;
        Ventana v;
        AreaUniversidades *u = v.f1.Universidades;
        u->MenuCarUni3Click();
        u->ClicComunidad(1);
        v.f1.Marco->ListComunidad->setCurrentRow(0);
        u->ListComunidadClick();
        QCOMPARE(v.f1.ListSel->count(), 2);
        u->ClicComunidad(5);
        QCOMPARE(Filas(v.f1.Marco->ListComunidad), QStringList{"C292"});
        v.f1.Marco->ListComunidad->setCurrentRow(0);
        u->ListComunidadClick();
        QCOMPARE(v.f1.ListSel->count(), 2);
        QCOMPARE(estadoInfo().UniversidadElegida, 1);
    }

    // The printed list of a university, read back from the PDF.
    void imprimirUniversidad()
    {
        CarpetaInfo c;
        Datos();
        Ventana v;
        AreaUniversidades *u = v.f1.Universidades;
        u->MenuCarUni3Click();
        u->ClicComunidad(1);
        v.f1.Marco->ListComunidad->setCurrentRow(0);
        u->ListComunidadClick();
        const QString pdf = c.ruta("uni.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        int preguntas = 0;
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++preguntas > 0; });
        u->BotImprimirClick();
        QCOMPARE(preguntas, 1);
        LEER_PDF(t, pdf);
        QVERIFY2(t.contains(QStringLiteral("IES Prueba")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("C289: Universidad Uno")));
        QVERIFY(t.contains(QStringLiteral("C48")) && t.contains(QStringLiteral("C296")));
        QVERIFY(t.contains(QStringLiteral("Medicina")));
        QVERIFY(!t.contains(QStringLiteral("-1-")));
    }

    // Other studies: the plan on screen and on paper.
    void otrosEstudios()
    {
        CarpetaInfo c;
        Datos();
        Ventana v;
        AreaUniversidades *u = v.f1.Universidades;
        u->menui6Click();
        QCOMPARE(Filas(v.f1.Marco->ListComunidad), QStringList{"Piloto"});
        v.f1.Marco->ListComunidad->setCurrentRow(0);
        u->ListComunidadClick();
        QCOMPARE(Filas(v.f1.ListSel).mid(0, 2), (QStringList{"-PLAN DE ESTUDIOS", "Meteorologia"}));
        QCOMPARE(v.f1.Marco->PanelSelTit->text(), QStringLiteral("C312"));
        const QString pdf = c.ruta("plan.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        {
            Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return true; });
            u->BotImprimirClick();
        }
        LEER_PDF(t, pdf);
        QVERIFY2(t.contains(QStringLiteral("C290: Piloto")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Meteorologia")));
        v.f1.Retroceder();
        QCOMPARE(v.f1.Vista().vista(), VistaInfo::MenuCarreras);
        QVERIFY(v.f1.Marco->ListComunidad->isHidden());
    }

    // Without master.txt the view shows the error and keeps its way back.
    void masterSinFichero_data()
    {
        QTest::addColumn<bool>("hayFichero");
        QTest::newRow("con fichero") << true;
        QTest::newRow("sin fichero") << false;
    }
    void masterSinFichero()
    {
        QFETCH(bool, hayFichero);
        CarpetaInfo c;
        Datos();
        if (hayFichero)
            c.lineas("master.txt", {"- Titulo", "* uno"});
        Ventana v;
        AreaUniversidades *u = v.f1.Universidades;
        QCOMPARE(EjecutarProtegido([&] { u->BotMasterClick(); }), hayFichero);
        QVERIFY(!v.f1.Marco->BotRetroceder->isHidden());
        QCOMPARE(!v.f1.Marco->BotImprimir->isHidden(), hayFichero);
        QCOMPARE(v.f1.Marco->RichEdit1->toPlainText().contains(QStringLiteral("Titulo")), hayFichero);
        v.f1.Retroceder();
        QVERIFY(!u->PanelMenu->isHidden());
        QVERIFY(v.f1.Marco->RichEdit1->isHidden());
        QCOMPARE(v.f1.Vista().vista(), VistaInfo::MenuCarreras);
    }

    // The FP door: groups, a family, a title, its menu; and the place-map
    // browser entered from the door and left with the back button.
    void puertaFP()
    {
        CarpetaInfo c;
        Datos();
        Almacen &a = almacen();
        a.NumLineasFP = 3;
        a.LineasFP[1] = "-Madera";
        a.LineasFP[2] = "Carpinteria";
        a.LineasFP[3] = "Ebanisteria";
        a.NumFamiliasFP = 1;
        a.FamiliasFP[1] = "Madera";
        almacen().LineaFamiliaFP[1] = 1;
        almacen().NumFamiliasComunes = 1;
        a.NumGruposFamilia = 9;
        a.FamiliasGrupo[0][0] = 0;
        a.FamiliasGrupo[0][1] = 1;
        Ventana v;
        AreaFP *fp = v.f1.FP;
        fp->PonerTextos();
        fp->menuFP1Click();
        QCOMPARE(v.f1.Vista().vista(), VistaInfo::FamiliasFP);
        QCOMPARE(fp->Familias->ListPreFam->count(), 9);
        QCOMPARE(v.f1.Marco->PanelSelTit->text(), QStringLiteral("C595"));
        fp->Familias->ListPreFamMouseDown(0, 5);
        QCOMPARE(v.f1.Marco->PanelSelTit->text(), QStringLiteral("C578"));
        fp->Familias->ListPreFamMouseDown(1, 5);
        QCOMPARE(Filas(fp->Familias->ListTitFP), (QStringList{"Carpinteria", "Ebanisteria"}));
        fp->Familias->ListTitFP->setCurrentRow(1);
        fp->Familias->ListTitFPClick();
        QCOMPARE(a.TituloFPElegido, 3);
        QVERIFY(!fp->PanelFpTit->isHidden());
        QCOMPARE(fp->MenuFpTit4->text(), QStringLiteral("C298 C46"));
        for (int k = 0; k < 9; ++k)
            fp->TimerParpadeoTimer();
        QCOMPARE(v.f1.Marco->PanelCarSel->text(), QStringLiteral("Ebanisteria"));
        QVERIFY(!fp->TimerParpadeo->isActive());
        fp->MenuFPTit6Click();
        QVERIFY(!fp->Familias->ListTitFP->isHidden());
        fp->BotRetrocederFPClick();
        QVERIFY(!fp->PanelFP->isHidden());
        QVERIFY(fp->PanelFpTit->isHidden());

        fp->menuFP2Click();
        QCOMPARE(fp->ModoMapa(), AnfitrionLugares::Modo::Lugares);
        QVERIFY(!fp->Lugares->PanelEstrellas->isHidden());
        QVERIFY(!fp->BotRetrocederFP->isHidden());
        fp->BotRetrocederFPClick();
        QCOMPARE(v.f1.Vista().vista(), VistaInfo::MenuFP);
        QVERIFY(fp->Lugares->PanelEstrellas->isHidden());
        QVERIFY(!fp->PanelFP->isHidden());
    }

    // A title double-clicked in the centres grid opens that title.
    void tituloDesdeLaReja()
    {
        CarpetaInfo c;
        Datos();
        Almacen &a = almacen();
        a.NumLineasFP = 3;
        a.LineasFP[3] = "Ebanisteria";
        Ventana v;
        AreaFP *fp = v.f1.FP;
        fp->menuFP2Click();
        fp->Lugares->EstudioPorFila[4] = 3;
        fp->Lugares->rejaDblClick(4);
        QCOMPARE(a.TituloFPElegido, 3);
        QCOMPARE(v.f1.Vista().vista(), VistaInfo::TituloFP);
        QVERIFY(!fp->PanelFpTit->isHidden());
        QCOMPARE(fp->ModoMapa(), AnfitrionLugares::Modo::Titulos);
    }
};

QTEST_MAIN(PruebaVentanaUniversidades)
#include "test_ventana_universidades.moc"
