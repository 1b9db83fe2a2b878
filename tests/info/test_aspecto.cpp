// How the windows look on the shipped data set: the frame strips of the
// questionnaires, captions that read on the light floor, a long school name
// whole on the strip and beside the help panel.

#include "core/almacen.h"
#include "edusystem/form2.h"
#include "core/cadenas.h"
#include "info/area_arbol.h"
#include "info/area_artes.h"
#include "info/area_cuestionario.h"
#include "info/area_detalles.h"
#include "info/area_universidades.h"
#include "shell/impresion.h"
#include "startscreen/configuracion.h"
#include "tests/comun/pdf_prueba.h"
#include "tests/comun/sustituto.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"
#include "shell/valores_inicio.h"
#include "tests/comun/rotulos_prueba.h"
#include "tests/comun/ventanas_conjunto.h"

#include <QGraphicsEffect>

#include <cmath>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

double Luminancia(QColor c)
{
    auto canal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double Contraste(QColor a, QColor b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of the pixels right round a caption's strokes that stand out
// from the caption's colour: 1 when a dark edge runs all round them.
double Borde(QLabel *l, QColor letra)
{
    QWidget *ventana = l->window();
    const QRect zona = l->geometry().translated(l->parentWidget()->mapTo(ventana, QPoint())).adjusted(-3, -3, 3, 3);
    l->hide();
    const QImage suelo = ventana->grab(zona).toImage();
    l->show();
    l->graphicsEffect()->setEnabled(false);
    const QImage sin = ventana->grab(zona).toImage();
    l->graphicsEffect()->setEnabled(true);
    const QImage con = ventana->grab(zona).toImage();
    // Every pixel the caption touches, its smoothed edges too.
    auto trazo = [&](int x, int y) {
        const QColor a = sin.pixelColor(x, y), b = suelo.pixelColor(x, y);
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
    };
    int anillo = 0, oscuro = 0;
    for (int y = 1; y < sin.height() - 1; ++y)
        for (int x = 1; x < sin.width() - 1; ++x) {
            if (trazo(x, y))
                continue;
            bool junto = false;
            for (int dy = -1; dy <= 1 && !junto; ++dy)
                for (int dx = -1; dx <= 1 && !junto; ++dx)
                    junto = trazo(x + dx, y + dy);
            if (!junto)
                continue;
            ++anillo;
            if (Contraste(con.pixelColor(x, y), letra) >= 3.0)
                ++oscuro;
        }
    return anillo ? double(oscuro) / anillo : 0;
}

// The rightmost column of a row's pixels that differs from the row's
// background (its first pixel).
int TintaDerecha(const QImage &img, const QRect &fila)
{
    const QColor fondo = img.pixelColor(fila.left(), fila.center().y());
    for (int x = std::min(fila.right(), img.width() - 1); x >= fila.left(); --x)
        for (int y = fila.top(); y <= fila.bottom() && y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - fondo.red()) + std::abs(c.green() - fondo.green()) + std::abs(c.blue() - fondo.blue()) > 150)
                return x;
        }
    return -1;
}

const std::string CentroLargo = "I.E.S. Nuestra Se\xf1ora de la Almudena de Villanueva del Pardillo";

} // namespace

class PruebaAspecto : public QObject {
    Q_OBJECT
    QTemporaryDir carpeta_;
    std::unique_ptr<VentanasConjunto> programa_;

private slots:
    void initTestCase()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("fp")))
            QSKIP("no data set");
        // The school's name as the settings give it at start-up.
        const QString ini = carpeta_.filePath(QStringLiteral("rumbora10_11.ini"));
        {
            QSettings s(ini, QSettings::IniFormat);
            s.beginGroup(QStringLiteral("Rumbora"));
            s.setValue(QStringLiteral("NombreCentro"), QString::fromLatin1(CentroLargo.c_str()));
        }
        Sustituto ajustes(InstalarOrigenAjustes, std::optional<OrigenAjustes>(OrigenAjustes{ini, {}}));
        programa_ = std::make_unique<VentanasConjunto>();
        QVERIFY(programa_->Crear({"form0", "Form1", "Form2"}));
        QCOMPARE(almacen().NombreCentro, CentroLargo);
        QVERIFY(secciones().Info.get() && secciones().Educacion.get());
    }
    void cleanupTestCase() { programa_.reset(); }

    // The questionnaires cover the window with their own floor: the strips
    // at both edges come with it.
    void cuestionarioConMarco()
    {
        TForm1 &f = *Form1;
        secciones().Info.get()->botRumboracionClick();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        AreaCuestionario &c = *f.Cuestionario;
        QVERIFY(c.Panelcon->isVisible() && c.Menucua->isVisible());
        const QImage ventana = f.grab().toImage();
        const QImage izq = inicio().BmpMarcoIzq, der = inicio().BmpMarcoDer;
        QVERIFY(!izq.isNull() && !der.isNull());
        for (QLabel *tira : {c.TilIzqC, c.TilDerC})
            QVERIFY2(tira->isVisible(), qPrintable(tira->objectName()));
        QCOMPARE(c.TilIzqC->geometry(), QRect(0, 0, 23, f.height()));
        QCOMPARE(c.TilDerC->geometry(), QRect(f.width() - 23, 0, 23, f.height()));
        // What shows at the edges is the strips' picture, tile by tile.
        for (int y : {5, 300, 700})
            for (int x : {2, 12, 20}) {
                QCOMPARE(ventana.pixelColor(x, y).rgb(), izq.pixelColor(x % izq.width(), y % izq.height()).rgb());
                const int xd = f.width() - 23 + x;
                QCOMPARE(ventana.pixelColor(xd, y).rgb(), der.pixelColor(x % der.width(), y % der.height()).rgb());
            }
        QTest::mouseClick(c.MenuRetroCon, Qt::LeftButton);
        f.hide();
    }

    // Yellow captions on the floor carry a dark edge all round their strokes.
    void rotulosAmarillosSeLeen_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("información, curso") << "Form1" << "LabelAno";
        QTest::newRow("información, centro") << "Form1" << "LabelAno2";
        QTest::newRow("educación, curso") << "Form2" << "LabelAno";
    }
    void rotulosAmarillosSeLeen()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, rotulo);
        QWidget *w = ventana == QLatin1String("Form1") ? static_cast<QWidget *>(Form1) : static_cast<QWidget *>(Form2);
        if (w == Form1)
            secciones().Info.get()->BotInformacionClick();
        else
            secciones().Educacion.get()->EntrarCuestionario();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLabel *l = w->findChild<QLabel *>(rotulo);
        QVERIFY(l && l->isVisible() && !l->text().isEmpty() && l->graphicsEffect());
        const QColor letra = inicio().ColorRotulo.isValid() ? inicio().ColorRotulo : QColor(Qt::yellow);
        // On the floor itself the caption's colour hardly stands out.
        QVERIFY(Contraste(letra, inicio().BmpSuelo.pixelColor(5, 5)) < 1.5);
        const double borde = Borde(l, letra);
        QVERIFY2(borde > 0.9, qPrintable(QString::number(borde)));
        w->hide();
    }

    // The drama schools' places: the heading "Especialidades" beside each
    // school's name stands in one column, whatever the name's length.
    void dramaEnColumnas()
    {
        TForm1 &f = *Form1;
        secciones().Info.get()->BotInformacionClick();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        AreaArtes &a = *f.Artes;
        QTest::mouseMove(f.Universidades->Menui4);
        QTRY_VERIFY(a.PanelMenu4 && a.PanelMenu4->isVisible());
        QTest::mouseClick(a.BotDramatico, Qt::LeftButton);
        QTest::mouseClick(a.BotArtesLug, Qt::LeftButton);
        QListWidget *l = f.Marco->ListSel;
        QVERIFY(l->isVisible());
        const QString especialidades = QStringLiteral("Especialidades");
        QList<int> filas;
        QSet<int> largos;
        for (int i = 0; i < l->count(); ++i) {
            const QString t = l->item(i)->text().trimmed();
            if (t.startsWith(QLatin1Char('-')) && t.endsWith(especialidades)) {
                filas << i;
                largos << l->fontMetrics().horizontalAdvance(t.left(t.indexOf(QLatin1Char('\t'))).trimmed());
            }
        }
        QVERIFY2(filas.size() >= 3 && largos.size() >= 3, qPrintable(QString::number(filas.size())));
        // Where the ink of each heading ends, on screen.
        QSet<int> finales;
        for (int i : filas) {
            l->scrollToItem(l->item(i));
            const QImage img = l->viewport()->grab().toImage();
            finales << TintaDerecha(img, l->visualItemRect(l->item(i)));
        }
        QVERIFY2(finales.size() == 1 && *finales.begin() > 0, qPrintable(QString::number(finales.size())));
        // Names and heading fit the list side by side.
        RevisorRotulos r;
        r.lista(l);
        QVERIFY2(r.Fallos().isEmpty(), qPrintable(r.Fallos()));
        QTest::mouseClick(f.Marco->BotRetroceder, Qt::LeftButton);
        f.hide();
    }

    // The printed report of the degree taught at the most universities: its
    // cut-off grades stand right-aligned in each column, in the report's font.
    void notasDelInformeAlineadas()
    {
        const Almacen &a = almacen();
        int grado = 1;
        for (int d = 1; d <= a.NumLineasCarreras; ++d)
            if (a.UniversidadesCarrera[d].Num > a.UniversidadesCarrera[grado].Num)
                grado = d;
        TForm1 &f = *Form1;
        secciones().Info.get()->BotInformacionClick();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        AreaArbolGrados &arbol = *f.Arbol;
        QTest::mouseClick(f.Universidades->menunuevo1, Qt::LeftButton);
        QTest::mouseClick(arbol.ButtonTodos, Qt::LeftButton);
        const QString nombre = ATexto(QuitaBlancos(a.LineasCarreras[grado].vista()));
        QTreeWidgetItem *item = nullptr;
        for (int i = 0; i < arbol.Tree->topLevelItemCount() && !item; ++i)
            if (arbol.Tree->topLevelItem(i)->text(0).trimmed() == nombre)
                item = arbol.Tree->topLevelItem(i);
        QVERIFY2(item, qPrintable(nombre));
        arbol.Tree->scrollToItem(item);
        QTest::mouseClick(arbol.Tree->viewport(), Qt::LeftButton, {}, arbol.Tree->visualItemRect(item).center());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("grado.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return true; });
        QTest::mouseClick(arbol.ButtonImpriN, Qt::LeftButton);
        // Long enough for the three-column report in Arial.
        QVERIFY2(a.NumLineasImpresion >= 75, qPrintable(QString::number(a.NumLineasImpresion)));
        if (pdf_prueba::Pdftotext().isEmpty())
            QSKIP("pdftotext is not installed");
        QList<pdf_prueba::Palabra> palabras;
        QString error;
        QVERIFY2(pdf_prueba::LeerPalabras(pdf, palabras, error), qPrintable(error));
        static const QRegularExpression nota(QStringLiteral("^\\d{1,2},\\d$"));
        // The right ends of the grades, page by page, to a tenth of a point.
        QMap<int, QSet<int>> finales;
        int notas = 0;
        for (const pdf_prueba::Palabra &w : palabras)
            if (nota.match(w.texto).hasMatch()) {
                finales[w.pagina] << int(std::lround(w.derecha * 10));
                ++notas;
            }
        int conNota = 0;
        static const QRegularExpression lineaConNota(QStringLiteral("\\d,\\d *$"));
        for (int k = 1; k <= a.NumLineasImpresion; ++k)
            conNota += lineaConNota.match(ATexto(a.LineasImpresion[k].vista())).hasMatch();
        QVERIFY2(conNota > 30 && notas == conNota, qPrintable(QStringLiteral("%1 %2").arg(notas).arg(conNota)));
        for (auto p = finales.cbegin(); p != finales.cend(); ++p) {
            // One edge per column in use; the columns are far apart.
            QList<int> x(p.value().begin(), p.value().end());
            std::sort(x.begin(), x.end());
            QVERIFY2(x.size() <= 3, qPrintable(QStringLiteral("página %1: %2 bordes").arg(p.key()).arg(x.size())));
            for (int k = 1; k < x.size(); ++k)
                QVERIFY(x[k] - x[k - 1] > 1000);
        }
        QTest::mouseClick(arbol.ButtonRetroN, Qt::LeftButton);
        f.hide();
    }

    // A school name longer than the strip takes a smaller size and shows
    // whole, in the information window and beside the education window's
    // help panel.
    void centroLargoEntero()
    {
        const QString nombre = QString::fromLatin1(CentroLargo.c_str());
        for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
            QLabel *centro = w->findChild<QLabel *>(QStringLiteral("LabelAno2"));
            QCOMPARE(centro->text(), nombre);
            // The education window's strip is the narrower.
            if (w == Form2)
                QVERIFY(centro->font().pixelSize() < (TamanoRotuloCentro(int(CentroLargo.size())) * 96 + 36) / 72);
            RevisorRotulos r;
            r.etiqueta(centro);
            QVERIFY2(r.Fallos().isEmpty(), qPrintable(r.Fallos()));
        }
        // Past the smallest size the name is shortened in the middle, whole
        // on the pointer.
        almacen().NombreCentro = CentroLargo + " y " + CentroLargo + "   ";
        PonerCursoYCentro(Form1->LabelAno, Form1->LabelAno2);
        const QString corto = Form1->LabelAno2->text();
        QVERIFY2(corto.startsWith(QStringLiteral("I.E.S. Nuestra")) && corto.endsWith(QStringLiteral("del Pardillo")) &&
                     corto.contains(QChar(0x2026)),
                 qPrintable(corto));
        QCOMPARE(Form1->LabelAno2->toolTip(), nombre + QStringLiteral(" y ") + nombre);
        QCOMPARE(Form1->LabelAno2->font().pixelSize(), TamanoMinimoCentro);
        RevisorRotulos r1;
        r1.etiqueta(Form1->LabelAno2);
        QVERIFY2(r1.Fallos().isEmpty(), qPrintable(r1.Fallos()));

        TForm2 &e = *Form2;
        secciones().Educacion.get()->EntrarCuestionario();
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QVERIFY(e.payuda->isVisible() && e.LabelAno2->isVisible());
        QCOMPARE(e.payuda->width(), 217);
        QVERIFY(!e.payuda->geometry().intersects(e.LabelAno2->geometry()));
        // Every help topic's lines fit the panel at that width.
        RevisorRotulos r;
        for (const auto &[tema, lineas] : TemasAyudaEducacion()) {
            e.RellenarAyuda(tema);
            for (int k = 0; k < 8; ++k)
                e.LabelAyu[k]->setText(e.Ayuda->Lineas()[size_t(k)]);
            r.revisar(e.payuda);
        }
        QVERIFY2(r.Fallos().isEmpty(), qPrintable(r.Fallos()));
        e.hide();
    }
};

QTEST_MAIN(PruebaAspecto)
#include "test_aspecto.moc"
