#include "datos_info.h"
#include "shell/valores_inicio.h"

#include "shell/impresion.h"
#include "info/area_arbol.h"
#include "info/area_detalles.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "info/form7.h"
#include "tests/comun/filas_prueba.h"
#include "tests/comun/pdf_prueba.h"
#include "tests/comun/sustituto.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Two degrees: 1 taught in community 19, 2 in community 3.
void DosGrados()
{
    Almacen &a = almacen();
    a.NumLineasCarreras = 2;
    a.LineasCarreras[1] = "Derecho";
    a.LineasCarreras[2] = "Medicina";
    a.TablaGrados[1].Codigo = 7;
    a.TablaGrados[2].Codigo = 8;
    a.NombresUniversidades[1] = "Univ Melilla";
    a.ComunidadUniversidad[1] = 19;
    a.NombresUniversidades[2] = "Univ Asturias";
    a.ComunidadUniversidad[2] = 3;
    for (int g = 1; g <= 2; ++g) {
        a.UniversidadesCarrera[g].Num = 1;
        a.UniversidadesCarrera[g].Valores[1] = uint8_t(g);
        a.NotasCorteCarrera[g].Num = 1;
        a.NotasCorteCarrera[g].Valores[1] = 65;
    }
    for (int c = 1; c <= 19; ++c)
        a.LineasComunidades[c] = " 1Com" + std::to_string(c);
    estadoInfo().RamaCarrera[1] = estadoInfo().RamaCarrera[2] = 1;
    inicio().BmpMapa = QImage(281, 196, QImage::Format_RGB32);
    inicio().BmpMapa.fill(Qt::white);
    for (int c = 1; c <= 19; ++c)
        a.PuntosEstrellas[c] = {10 * c, 100};
}

struct Ventanas {
    Ventanas()
    {
        f1.Construir();
        Form1 = &f1;
        Form7 = &f7;
    }
    ~Ventanas() { Form1 = nullptr; Form7 = nullptr; }
    TForm1 f1;
    TForm7 f7;
};

QTreeWidgetItem *Fila(QTreeWidget *t, const QString &texto)
{
    const auto l = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

} // namespace

class PruebaVentanaInfo : public QObject {
    Q_OBJECT
private slots:
    void cadaFilaLlevaSuGrado()
    {
        CarpetaInfo c;
        DosGrados();
        Ventanas v;
        AreaArbolGrados *arbol = v.f1.Arbol;
        arbol->LlenarArbol({{"Salud", 0, 0, 0}, {"Medicina", 1, 1, 2}, {"Leyes", 0, 0, 0}, {"Derecho", 1, 1, 1}});
        // Another list refills the shared ranking afterwards.
        for (int k = 1; k <= 4; ++k)
            estadoInfo().Ranking[k] = 2;
        arbol->Tree->setCurrentItem(Fila(arbol->Tree, "Derecho"));
        arbol->TreeClick();
        QCOMPARE(v.f1.Marco->PanelSelTit->text(), QStringLiteral("Derecho"));
        QCOMPARE(estadoInfo().CarreraElegida, 1);
        const QStringList filas = Filas(v.f1.ListSel);
        QCOMPARE(filas.size(), 4);
        QCOMPARE(filas[2], QStringLiteral("- Com19"));
        QVERIFY(filas[3].contains(QStringLiteral("Univ Melilla")));
        QVERIFY(v.f7.Estrella(19));
        QCOMPARE(estadoInfo().LineaCabeceraRegion[19], 2);
        QVERIFY(v.f7.isVisible());
        QVERIFY(v.f7.TimerEstrellas->isActive());
        QVERIFY(!v.f1.Detalles->BotUni->isHidden());

        // A group row empties the list and hides the map.
        arbol->Tree->setCurrentItem(Fila(arbol->Tree, "Leyes"));
        arbol->TreeClick();
        QCOMPARE(v.f1.ListSel->count(), 0);
        QVERIFY(!v.f7.isVisible());
        QVERIFY(v.f1.Marco->PanelSelTit->text().isEmpty());
    }

    void sinFilaElegidaNoHaceNada()
    {
        CarpetaInfo c;
        DosGrados();
        Ventanas v;
        v.f1.Arbol->LlenarArbol({{"Derecho", 0, 1, 1}});
        v.f1.ListSel->addItem(QStringLiteral("antes"));
        v.f1.Detalles->BotUniClick();
        v.f1.Detalles->BotReqClick();
        QCOMPARE(Filas(v.f1.ListSel), QStringList{"antes"});
        QCOMPARE(estadoInfo().CarreraElegida, 0);
    }

    void estrellasDeLaComunidad()
    {
        CarpetaInfo c;
        DosGrados();
        Ventanas v;
        std::array<bool, 19> estrellas{};
        estrellas[18] = true;
        v.f7.PonerEstrellas(estrellas);
        v.f7.DibujarMapaLimpio();
        v.f7.TimerEstrellasTimer();
        auto pintado = [&](int x, int y) {
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy)
                    if (v.f7.lienzo().pixelColor(x + dx, y + dy) != Qt::white)
                        return true;
            return false;
        };
        QVERIFY(pintado(190, 100));
        QVERIFY(!pintado(180, 100));
    }

    void perfil()
    {
        QTextEdit t;
        MostrarPerfil(&t, {"Derecho", "Perfil del Alumno", "Te gusta trabajar.", "* en equipo",
                           "Plan de Estudios", "nada de trabajaremos"});
        QTextDocument *d = t.document();
        auto formato = [&](int bloque) { return d->findBlockByNumber(bloque).begin().fragment().charFormat(); };
        QCOMPARE(formato(0).foreground().color(), QColor(128, 0, 0));
        QCOMPARE(formato(1).foreground().color(), QColor(0, 128, 0));
        QVERIFY(formato(1).fontWeight() >= QFont::Bold);
        QCOMPARE(formato(2).foreground().color(), QColor(Qt::black));
        QVERIFY(d->findBlockByNumber(3).textList());
        QCOMPARE(d->findBlockByNumber(3).text(), QStringLiteral("en equipo"));
        QVERIFY(!d->findBlockByNumber(4).textList());
        QCOMPARE(formato(4).foreground().color(), QColor(0, 128, 0));
        // Whole words only.
        const QTextCursor rojo = d->find(QStringLiteral("trabajar"), 0, QTextDocument::FindWholeWords);
        QCOMPARE(rojo.charFormat().foreground().color(), QColor(Qt::red));
        QTextCursor otra = d->find(QStringLiteral("trabajaremos"));
        QCOMPARE(otra.charFormat().foreground().color(), QColor(Qt::black));
    }

    void informeImpreso()
    {
        CarpetaInfo c;
        PonerTextos({{522, "Grados"}, {278, "Salidas"}});
        DosGrados();
        c.lineas("grados.txt", {"<<  7", "", "Derecho", "Salidas Profesionales", "Abogac\xed" "a y juzgados", "<< 99"});
        Ventanas v;
        // The degrees tree entered, a degree selected in it.
        v.f1.Arbol->menunuevo1Click();
        v.f1.Arbol->LlenarArbol({{"Derecho", 0, 1, 1}});
        v.f1.Arbol->Tree->setCurrentItem(v.f1.Arbol->Tree->topLevelItem(0));
        const QString pdf = c.ruta("informe.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        int preguntas = 0;
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++preguntas > 0; });
        v.f1.Arbol->ButtonImpriN->click();
        QCOMPARE(preguntas, 1);
        QVERIFY(!v.f1.Marco->RichEdit1->isHidden());
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(QStringLiteral("Grados: Derecho")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Univ Melilla")));
        QVERIFY(texto.contains(QStringLiteral("Salidas")));
        QVERIFY(texto.contains(QString::fromUtf8("Abogacía y juzgados")));
        QVERIFY(!texto.contains(QStringLiteral("C730")));
    }

    void informeSinGradosTxtNoDejaModoImprimir()
    {
        CarpetaInfo c;
        DosGrados();
        Ventanas v;
        // The degrees tree entered, a degree selected in it.
        v.f1.Arbol->menunuevo1Click();
        v.f1.Arbol->LlenarArbol({{"Derecho", 0, 1, 1}});
        v.f1.Arbol->Tree->setCurrentItem(v.f1.Arbol->Tree->topLevelItem(0));
        int preguntas = 0;
        {
            Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { ++preguntas; return false; });
            QVERIFY(!EjecutarProtegido([&] { v.f1.Detalles->BotImprimirNClick(); }));
        }
        QCOMPARE(preguntas, 0);
        // The next degree is shown on screen again.
        v.f1.Arbol->TreeClick();
        QCOMPARE(v.f1.ListSel->count(), 4);
    }

    void explicacionSaltaPasos()
    {
        CarpetaInfo c;
        Ventanas v;
        AreaArbolGrados *a = v.f1.Arbol;
        a->menunuevo0Click();
        for (int i = 0; i < 3; ++i)
            a->BotAvanzaClick();
        QCOMPARE(estadoInfo().PasoGrados, 3);
        for (int i = 0; i < 5000 && a->Timergrado->isActive(); ++i)
            a->TimergradoTimer();
        QVERIFY(!a->Timergrado->isActive());
        QCOMPARE(a->PanelMueve[1]->width(), 0);
        QCOMPARE(a->LabelGTexto->text(), QStringLiteral("C543"));
        QVERIFY(a->Timerfrase->isActive());
        for (int i = 0; i < 1000 && a->Timerfrase->isActive(); ++i)
            a->TimerfraseTimer();
        QVERIFY(a->LabelGTexto->width() > 600);
    }

    void temasDeAyuda_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<QList<int>>("lineas");
        QTest::newRow("3") << 3 << QList<int>{0, 349, 350, 351, 352, 353, 354, 0};
        QTest::newRow("18") << 18 << QList<int>{0, 0, 415, 416, 417, 0, 0, 0};
        QTest::newRow("19") << 19 << QList<int>{22, 23, 24, 25, 26, 27, 28, 0};
    }
    void temasDeAyuda()
    {
        QFETCH(int, tema);
        QFETCH(QList<int>, lineas);
        const TemaAyuda t = TemasAyudaInfo().at(tema);
        QCOMPARE(QList<int>(t.begin(), t.end()), lineas);
        QVERIFY(!TemasAyudaInfo().count(7));
    }
};

QTEST_MAIN(PruebaVentanaInfo)
#include "test_ventana_info.moc"
