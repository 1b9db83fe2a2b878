// The education-system window on a small data set: what it loads, the
// study questionnaire answered by click and by key in its full and short
// forms, the results list, the group list, the printed and saved report.

#include "datos_esquema.h"

#include "components/cuestionario_informe.h"
#include "core/cadenas.h"
#include "edusystem/area_cuestionario_estudios.h"
#include "edusystem/datos_educacion.h"
#include "edusystem/form2.h"
#include "shell/impresion.h"
#include "shell/rutinas_ventana.h"
#include "tests/comun/pdf_prueba.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

std::string Relleno(const std::string &s, size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

// 35 yes/no questions of class 5, three liking questions of class 3 (answers
// 1..4 worth 0, 1, 3, 5); the ITINERAR texts; the areas.
class Carpeta : public CarpetaPrueba {
public:
    // otras: further liking questions after the 38, in no area.
    explicit Carpeta(int frasesGM = 2, int otras = 0)
    {
        AlmacenEducacion();
        lineas("materias", {"  Materia"});
        lineas("informa", {"10Informa"});
        lineas("fps", {"0000000Fps"});
        lineas("cuestion", PreguntasEstudios(otras));
        std::vector<std::string> gm;
        for (int k = 1; k <= 11; ++k)
            gm.push_back("Lugar " + std::to_string(k));
        for (int k = 1; k <= frasesGM; ++k)
            gm.push_back("1T" + std::to_string(k % 10) + "0Frase");
        lineas("cuesgm", gm);
        std::vector<std::string> it;
        for (int k = 1; k <= 13; ++k)
            it.push_back("Grupo " + std::to_string(k));
        for (int k = 14; k <= 20; ++k)
            it.push_back("Habito " + std::to_string(k));
        for (const char *m : {"RESULTADOS BACHILLERATO", "ARTES", "HUMANIDADES", "CIENCIAS SOCIALES",
                              "CIENCIAS INGENIERIA", "CIENCIAS DE LA SALUD", "CIENCIAS", "", ""})
            it.push_back(m);
        for (const char *m : {"ESTUDIOS ACONSEJADOS", "(los grupos)", "Puntuacion sobre 10", "- Grupos de CARRERAS:",
                              "  SUGERENCIAS"})
            it.push_back(m);
        for (int k = 35; k <= 49; ++k)
            it.push_back("Consejo " + std::to_string(k));
        for (const char *m : {"OBSERVACIONES:", "Nota final uno", "Nota final dos"})
            it.push_back(m);
        lineas("itinerar", it);
        lineas("fp2", {"-Hosteleria", "Cocina", "-|Artes", "Joyeria"});
        lineas("asignagm", BloquesAsignaturas(4));
    }

    // The study groups and habits the answers below score.
    static void Areas()
    {
        const std::vector<std::vector<int>> items = {
            {1, 2, 36}, {34, 37}, {3, 22}, {4, 23}, {29}, {5, 24, 25}, {30}, {8, 26, 27, 28}, {38}, {6, 7, 33},
            {31},       {9, 35, 38}, {},   {11, 12}, {13, 29}, {14}, {30, 31}, {15}, {16}, {32}};
        TRegGruB &a = almacen().AreasCuestionario;
        for (size_t i = 0; i < items.size(); ++i) {
            a[long(i + 1)].Num = uint8_t(items[i].size());
            for (size_t k = 0; k < items[i].size(); ++k)
                a[long(i + 1)].Items[long(k + 1)] = uint8_t(items[i][k]);
        }
    }

    QStringList preguntas;

private:
    Sustituto<Preguntador> preguntador_{InstalarPreguntador, [this](TipoPregunta, const QString &t) {
                                            preguntas << t;
                                            return respuestaSi;
                                        }};

public:
    bool respuestaSi = true;
};

struct Ventana {
    Ventana()
    {
        Form2 = &f;
        EjecutarProtegido([this] { f.FormCreate(); });
        Carpeta::Areas();
    }
    ~Ventana() { Form2 = nullptr; }
    AreaCuestionarioEstudios &c() { return *f.Cuestionario; }
    TForm2 f;
};

// Questions 1..21 "si", question 36 at its fourth answer, 37 at its second.
void Contestar(AreaCuestionarioEstudios &c, int hasta = 38)
{
    for (int k = 1; k <= 21; ++k)
        c.ResponderFila(k, true);
    if (hasta >= 37) {
        for (int i = 0; i < 3; ++i)
            c.ResponderFila(36, true);
        c.ResponderFila(37, true);
    }
}

QStringList Filas(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// The full results of the answers above, worked out by hand: aptitude
// 1 (25/25.05), 10 (20/30.05), 3 and 4 (10/20.05, tied), 12 (10/25.05), 6
// (10/30.05); liking 1 (5/5.05), 2 (1/5.05), 3 (0); habits 15 and 17 weak;
// mark 210/350.01.
QStringList ResultadoEsperado()
{
    const QString raya(56, QLatin1Char('_'));
    auto g = [](int n, const char *v) { return QString::fromStdString(Relleno("Grupo " + std::to_string(n), 45)) + QLatin1String(v); };
    return {QString::fromStdString(Relleno("       RESULTADOS BACHILLERATO", 42)),
            "",
            "C124",
            "C142",
            "C143",
            "C152  6.0",
            raya,
            "",
            "C153",
            QString::fromStdString(Relleno("      CIENCIAS o CIENCIAS DE LA SALUD", 6 + 11 + 35)),
            "      ",
            raya,
            "",
            "        ESTUDIOS ACONSEJADOS",
            "- Grupos de CARRERAS:         Puntuacion sobre 10",
            "  C240",
            g(1, "10.0"),
            g(10, " 6.7"),
            g(3, " 5.0"),
            g(4, " 5.0"),
            g(12, " 4.0"),
            g(6, " 3.3"),
            "",
            QString::fromLatin1("  Y los que m\xe1s te gustan son:"),
            g(1, " 9.9"),
            g(2, " 2.0"),
            g(3, " 0.0"),
            raya,
            "",
            "  SUGERENCIAS",
            "",
            "Consejo 37",
            "Consejo 38",
            "Consejo 39",
            "Consejo 42",
            "Consejo 43",
            "",
            "OBSERVACIONES:",
            "",
            "Nota final uno",
            "Nota final dos"};
}

// Clicks at p of w through the window system, `pausa` ms apart, as a mouse
// does: Qt pairs two quick presses into a double click.
void Clics(QWidget *w, QPoint p, int veces, int pausa)
{
    QWindow *ventana = w->window()->windowHandle();
    const QPointF global = w->mapToGlobal(QPointF(p));
    const QPointF local = ventana->mapFromGlobal(global);
    for (int i = 0; i < veces; ++i) {
        QTest::lastMouseTimestamp += pausa;
        qt_handleMouseEvent(ventana, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                            QTest::lastMouseTimestamp);
        QTest::lastMouseTimestamp += 10;
        qt_handleMouseEvent(ventana, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
    QTest::lastMouseTimestamp += 1000;
}

// The centre of cell (fila, columna) of the grid, scrolled into view.
QPoint Celda(QTableWidget *g, int fila, int columna)
{
    g->scrollToItem(g->item(fila, columna));
    return g->visualItemRect(g->item(fila, columna)).center();
}

// The window on screen and active, as the student has it.
void EnPantalla(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// What the screen shows of a widget now, without painting it again.
QImage EnLaPantalla(QWidget *w)
{
    QWidget *ventana = w->window();
    const QImage todo = ventana->screen()->grabWindow(ventana->winId()).toImage();
    return todo.copy(QRect(w->mapTo(ventana, QPoint(0, 0)), w->size()));
}

// A questionnaire opened from the menu: the pointer over "Cuestionarios"
// brings out the three entries, then the click on one.
void AbrirDesdeElMenu(Ventana &v, QPushButton *entrada)
{
    QTest::mouseMove(v.f.windowHandle(), QPoint(900, 700));
    QTest::mouseMove(v.f.windowHandle(), v.f.botCuestio->mapTo(&v.f, v.f.botCuestio->rect().center()));
    QTRY_VERIFY(entrada->isVisible());
    QTest::mouseClick(entrada, Qt::LeftButton);
    QVERIFY(v.c().Gcuestio->isVisible());
}

// The whole questionnaire answered from the menu, and its results on screen.
void HastaLosResultados(Ventana &v)
{
    v.f.EntrarCuestionario();
    EnPantalla(v.f);
    AbrirDesdeElMenu(v, v.f.BotCuestio1);
    Contestar(v.c());
    QTest::mouseClick(v.c().BotResCues, Qt::LeftButton);
}

bool Granate(QRgb c) { return qRed(c) > 90 && qGreen(c) < 60 && qBlue(c) < 60; }

} // namespace

class TestVentanaEducacion : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        ReiniciarDatosEducacion();
        ReiniciarAlmacen();
    }

    void cargaYSigueSinLugaresDeGradoMedio()
    {
        Carpeta c;
        Ventana v;
        const DatosEducacion &d = datosEducacion();
        const Almacen &a = almacen();
        QCOMPARE(d.NumLineasCuestion, 38);
        QCOMPARE(d.LugaresTrabajoGM[11].str(), Relleno("Lugar 11", 75));
        QCOMPARE(d.NumLineasCuesGM, 2);
        QCOMPARE(d.LineasCuesGM[1].str(), Relleno("1T10Frase", 75));
        QCOMPARE(d.DigitosCuesGM[0], 1);
        QCOMPARE(d.DigitosCuesGM[1], 2);
        QCOMPARE(a.NumFamiliasComunesGM, 1);
        QCOMPARE(a.LineaFamiliaFP2[a.NumFamiliasFP2 + 1], a.NumLineasFP2 + 1);
        QCOMPARE(Modalidad(d.Modalidades, 26), Relleno("CIENCIAS DE LA SALUD", 35));
        // No datluggm and no datFPM: both errors shown, the window finished.
        QCOMPARE(c.errores.size(), 2);
        QVERIFY(c.errores[0].contains(QLatin1String("datluggm")));
        QVERIFY(c.errores[1].contains(QLatin1String("datFPM"), Qt::CaseInsensitive));
        QCOMPARE(v.f.BotCuestio1->text(), QStringLiteral("C76"));
        QVERIFY(v.c().AvisoRevisar);
        QVERIFY(!a.Abortar);
    }

    // A damaged CUESTION would rank the groups on other questions: it is
    // said, naming the file, and the program ends before any question shows.
    void cuestionDanado_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QString>("dano");
        QByteArray bien;
        for (int k = 1; k <= 35; ++k)
            bien += "52Pregunta " + QByteArray::number(k) + "\r\n";
        const QByteArray gustos = "33Gusto 36\r\n33Gusto 37\r\n33Gusto 38\r\n";
        QTest::newRow("cut mid-line") << bien + "33Gus" << "la última línea está cortada";
        QTest::newRow("cut before questions the areas count") << bien + "33Gusto 36\r\n33Gusto 37\r\n"
                                                               << "37 líneas; lleva al menos 38";
        QTest::newRow("letters in the digit columns")
            << QByteArray(bien).replace("52Pregunta 7\r\n", "5xPregunta 7\r\n") + gustos
            << "línea 7: columnas 1-2 sin su número";
        QTest::newRow("a line of 5000 characters")
            << bien + "33" + QByteArray(4998, 'x') + "\r\n" + gustos << "línea 36: 5000 caracteres; caben 51";
    }
    void cuestionDanado()
    {
        QFETCH(QByteArray, datos);
        QFETCH(QString, dano);
        Carpeta c;
        c.bytes("cuestion", {datos.constData(), size_t(datos.size())});
        Carpeta::Areas();
        TForm2 f;
        Form2 = &f;
        EjecutarProtegido([&] { f.FormCreate(); });
        Form2 = nullptr;
        QCOMPARE(c.mensajes, QStringList{"Fichero dañado (CUESTION, " + dano + "). Vuelva a instalar el programa"});
        QVERIFY(almacen().Abortar);
    }

    void demasiadasFrasesDeGradoMedio()
    {
        Carpeta c(MaxFrasesCuesGM + 1);
        EjecutarProtegido(CargarFicherosEducacion);
        QCOMPARE(c.errores.size(), 1);
        QVERIFY(c.errores[0].contains(QLatin1String("CUESGM"), Qt::CaseInsensitive));
    }

    void cuestionarioCompleto()
    {
        Carpeta c;
        Ventana v;
        v.f.EntrarCuestionario();
        QVERIFY(!v.f.botCuestio->isHidden());
        QVERIFY(v.f.BotItinerarios->isHidden());
        v.f.BotCuestio1->click();
        QCOMPARE(v.c().Gcuestio->rowCount(), 38);
        QVERIFY(v.f.BitAcabarLogse->isHidden());
        QCOMPARE(v.f.Ayuda->Lineas()[0], QStringLiteral("C207"));
        for (int i = 0; i < 8; ++i)
            v.f.Ayuda->TimerAyudaTimer();
        QCOMPARE(v.f.LabelAyu[5]->text(), QStringLiteral("C212"));
        Contestar(v.c());
        QCOMPARE(v.c().Gcuestio->item(35, 1)->text(), QStringLiteral("C139"));
        QCOMPARE(v.c().Gcuestio->item(35, 2)->text(), QStringLiteral("***"));
        QCOMPARE(v.c().Gcuestio->item(37, 1)->text(), QString());

        v.c().BotResCues->click();
        QCOMPARE(Filas(v.c().ListresCues), ResultadoEsperado());
        QCOMPARE(v.c().Resultado.OrdenGrupos, (std::vector<int>{0, 1, 10, 3, 4, 12, 6, 8, 2, 5, 7, 9, 11, 13}));
        QCOMPARE(int(almacen().NumLineasInforme), int(ResultadoEsperado().size()));
        QVERIFY(v.c().Gcuestio->isHidden());
        QVERIFY(!v.c().ImpResul->isHidden() && !v.c().grabar->isHidden());
        QVERIFY(v.c().BotContinuar->isHidden());
        QCOMPARE(v.f.Ayuda->Lineas()[0], QStringLiteral("C213"));

        // Back to the questions and again: the same results from the same answers.
        v.c().BotResCues->click();
        QVERIFY(!v.c().Gcuestio->isHidden());
        QVERIFY(v.c().ListresCues->isHidden());
        v.c().BotResCues->click();
        QCOMPARE(Filas(v.c().ListresCues), ResultadoEsperado());
    }

    void listaDelGrupoYEscape()
    {
        Carpeta c;
        Almacen &a = almacen();
        Ventana v;
        a.NumLineasCarreras = 2;
        a.LineasCarreras[1] = "Grado de Medicina";
        a.LineasCarreras[2] = "Grado de Fisica";
        a.TablaGrados[1].Itinerario1 = 10;
        a.TablaGrados[2].Itinerario2 = 1;
        v.f.BotCuestio1->click();
        Contestar(v.c());
        v.c().BotResCues->click();
        // A click outside the six ranked groups does nothing.
        v.c().ListresCuesClick(15);
        QVERIFY(v.c().PanelCar->isHidden());
        v.c().ListresCuesClick(17); // rank 2: group 10
        QVERIFY(!v.c().PanelCar->isHidden());
        QCOMPARE(Filas(v.c().ListCar),
                 (QStringList{"   Grupo 10", "", "- C80", "", "- C84 C46", "Grado de Medicina"}));
        // Esc closes the list, and only then presses Acabar.
        QVERIFY(v.c().Escape());
        QVERIFY(v.c().PanelCar->isHidden());
        QVERIFY(!v.c().AcabarCues->isHidden());
        QVERIFY(v.c().Escape());
        QVERIFY(v.c().AcabarCues->isHidden());
        QVERIFY(!v.f.PanelMenu2->isHidden());
        QVERIFY(v.c().CuestionarioAcabado);
    }

    void introCambiaSoloLaPalabra()
    {
        Carpeta c;
        Ventana v;
        v.f.BotCuestio1->click();
        v.c().ResponderFila(36, true);
        v.c().Gcuestio->setCurrentCell(35, 0);
        QTest::keyClick(v.c().Gcuestio, Qt::Key_Return);
        QCOMPARE(v.c().Gcuestio->item(35, 1)->text(), QStringLiteral("C138"));
        QCOMPARE(v.c().Gcuestio->item(35, 2)->text(), QStringLiteral("*"));
        QCOMPARE(v.c().Preguntas[36].Respuesta, 3);
    }

    void cortoYSegundaParte()
    {
        Carpeta c;
        Ventana v;
        v.f.BotCuestio3->click();
        QCOMPARE(v.c().Gcuestio->rowCount(), 35);
        Contestar(v.c(), 35);
        v.c().BotResCues->click();
        const QStringList cortos = Filas(v.c().ListresCues);
        QCOMPARE(cortos.size(), 13);
        QCOMPARE(cortos.mid(3, 4), (QStringList{"C144", "C145", "", ""}));
        QCOMPARE(cortos[11], QStringLiteral("   C125"));
        QCOMPARE(cortos[12], QStringLiteral("C201"));
        QVERIFY(v.c().ImpResul->isHidden() && v.c().grabar->isHidden());
        QVERIFY(!v.c().BotContinuar->isHidden());
        QCOMPARE(almacen().NumLineasInforme, 0);

        v.c().BotContinuar->click();
        QCOMPARE(v.c().Gcuestio->rowCount(), 38);
        QVERIFY(v.c().ListresCues->isHidden());
        // The first part keeps its answers; the second part gets its questions.
        QCOMPARE(v.c().Gcuestio->item(0, 1)->text(), QStringLiteral("C141"));
        QCOMPARE(v.c().Gcuestio->item(37, 0)->text(), QStringLiteral("Gusto 38"));
        QCOMPARE(v.c().Gcuestio->currentRow(), 35);
        for (int i = 0; i < 3; ++i)
            v.c().ResponderFila(36, true);
        v.c().ResponderFila(37, true);
        v.c().BotResCues->click();
        QCOMPARE(Filas(v.c().ListresCues), ResultadoEsperado());
    }

    void mismoAlumnoTrasElCortoRellenaLaSegundaParte()
    {
        Carpeta c;
        c.respuestaSi = false;
        Ventana v;
        v.f.BotCuestio3->click();
        Contestar(v.c(), 35);
        v.c().AcabarCues->click();
        v.f.BotCuestio3->click();
        QCOMPARE(c.preguntas, QStringList{"C329"});
        // "No": the same student, the full questionnaire, rows 36..38 filled.
        QCOMPARE(v.c().Gcuestio->rowCount(), 38);
        QCOMPARE(v.c().Gcuestio->item(35, 0)->text(), QStringLiteral("Gusto 36"));
        QCOMPARE(v.c().Preguntas[36].TipoRespuesta, 3);
        QCOMPARE(v.c().Gcuestio->item(0, 1)->text(), QStringLiteral("C141"));
        for (int i = 0; i < 3; ++i)
            v.c().ResponderFila(36, true);
        v.c().ResponderFila(37, true);
        v.c().BotResCues->click();
        QCOMPARE(Filas(v.c().ListresCues), ResultadoEsperado());
    }

    void avisoDeRevisarUnaVezPorAlumno()
    {
        Carpeta c;
        Ventana v;
        // 16 "si" of 35: 160/350.01 = 4.57.
        auto resultados = [&] {
            v.c().BotResCues->click();
            return Filas(v.c().ListresCues);
        };
        v.f.BotCuestio3->click();
        for (int k = 1; k <= 16; ++k)
            v.c().ResponderFila(k, true);
        QCOMPARE(resultados().mid(3, 4), (QStringList{"C146", "C147", "C148", "C149"}));
        v.c().BotResCues->click(); // back to the questions
        QVERIFY(v.c().ListresCues->isHidden());
        const QStringList otraVez = resultados();
        QCOMPARE(otraVez.mid(3, 4), (QStringList{"C150", "C151", "", ""}));
        QCOMPARE(otraVez[12], QStringLiteral("C202"));
        v.c().AcabarCues->click();
        // A new student has the advice again.
        v.f.BotCuestio3->click();
        for (int k = 1; k <= 16; ++k)
            v.c().ResponderFila(k, true);
        QCOMPARE(resultados()[5], QStringLiteral("C148"));
    }

    void imprimeYGuarda()
    {
        Carpeta c;
        Ventana v;
        v.f.BotCuestio1->click();
        Contestar(v.c());
        v.c().BotResCues->click();
        // Another window's report left its own bold lines in the shared table.
        almacen().LineasNegrita[0] = 2;
        almacen().LineasNegrita[1] = 7;
        int nombres = 0;
        Sustituto nombre(InstalarPedidorNombre, [&](const QString &, QString &n) {
            n = ++nombres == 1 ? QString() : QStringLiteral("Ana/P\u00e9rez");
            return true;
        });
        const QString pdf = c.ruta("resultado.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        Sustituto dialogo(InstalarDialogoImpresion, [](QWidget *) { return true; });
        v.c().ImpResul->click();
        // Asked again while the name is empty.
        QCOMPARE(nombres, 2);
        const std::string alumno = "Ana/P\xe9rez  -  4\xba de ESO";
        QCOMPARE(almacen().NombreAlumno.str(), alumno);
        const Almacen &a = almacen();
        QCOMPARE(a.LineasNegrita[0], 4);
        QCOMPARE((QList<int>{a.LineasNegrita[1], a.LineasNegrita[2], a.LineasNegrita[3], a.LineasNegrita[4]}),
                 (QList<int>{2, 11, 15, 31}));
        LEER_PDF(texto, pdf);
        QVERIFY(texto.contains(QString::fromUtf8("Ana/Pérez")));
        int desde = 0;
        for (const QString &l : ResultadoEsperado()) {
            // pdftotext lays the blanks out again: the first words of each line, in order.
            const QString palabras = l.trimmed().section(QStringLiteral("  "), 0, 0);
            if (palabras.isEmpty())
                continue;
            const int en = texto.indexOf(palabras, desde);
            QVERIFY2(en >= 0, qPrintable(l));
            desde = en + 1;
        }

        QString sugerido;
        Sustituto guardar(InstalarDialogoGuardar, [&](QWidget *, const QString &s) {
            sugerido = s;
            return c.ruta("resultado.txt");
        });
        v.c().grabarClick();
        QCOMPARE(nombres, 2);
        QVERIFY(!sugerido.contains(QLatin1Char('/')));
        QFile f(c.ruta("resultado.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray esperado = QByteArray::fromStdString(alumno) + "\r\n\r\n";
        for (const QString &l : ResultadoEsperado())
            esperado += QByteArray::fromStdString(AWin1252(l)) + "\r\n";
        QCOMPARE(f.readAll(), esperado);
        QCOMPARE(v.f.Ayuda->Lineas()[0], QStringLiteral("C22"));
    }

    // A file name typed with a full stop at its end takes one dot before
    // the extension, not two.
    void guardarNombreConPuntoFinal()
    {
        Carpeta c;
        Ventana v;
        v.f.BotCuestio1->click();
        Contestar(v.c());
        v.c().BotResCues->click();
        Sustituto nombre(InstalarPedidorNombre, [](const QString &, QString &n) {
            n = QStringLiteral("Ana");
            return true;
        });
        Sustituto guardar(InstalarDialogoGuardar, [&](QWidget *, const QString &) { return c.ruta("Ana M."); });
        v.c().grabarClick();
        QVERIFY(QFile::exists(c.ruta("Ana M.TXT")));
        QVERIFY(!QFile::exists(c.ruta("Ana M..TXT")));
    }

    void cancelarNoImprimeNiGuarda()
    {
        Carpeta c;
        Ventana v;
        v.f.BotCuestio1->click();
        v.c().BotResCues->click();
        Sustituto nombre(InstalarPedidorNombre, [](const QString &, QString &n) {
            n = QStringLiteral("Ana");
            return true;
        });
        int dialogos = 0;
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) { return ++dialogos < 0; });
        Sustituto guardar(InstalarDialogoGuardar, [](QWidget *, const QString &) { return QString(); });
        v.c().ImpResul->click();
        v.c().grabarClick();
        QCOMPARE(dialogos, 1);
        QVERIFY(c.mensajes.isEmpty());
        QVERIFY(v.f.Ayuda->Lineas()[0] != QStringLiteral("C22"));
    }

    // Every click on the answer grid counts, whatever its pace: the second
    // of two quick clicks reaches the grid as a double click.
    void cadaClicCuenta_data()
    {
        QTest::addColumn<int>("clics");
        QTest::addColumn<int>("pausa");
        QTest::addColumn<QString>("palabra");
        // A liking question: no nada, regular, bastante, si mucho, and round again.
        QTest::newRow("two brisk") << 2 << 150 << "C138";
        QTest::newRow("three brisk") << 3 << 150 << "C139";
        QTest::newRow("four brisk") << 4 << 150 << "C136";
        QTest::newRow("five brisk") << 5 << 150 << "C137";
        QTest::newRow("three slow") << 3 << 450 << "C139";
        QTest::newRow("four slow") << 4 << 450 << "C136";
    }
    void cadaClicCuenta()
    {
        QFETCH(int, clics);
        QFETCH(int, pausa);
        QFETCH(QString, palabra);
        Carpeta c;
        Ventana v;
        v.f.EntrarCuestionario();
        EnPantalla(v.f);
        AbrirDesdeElMenu(v, v.f.BotCuestio1);
        QTableWidget *g = v.c().Gcuestio;
        Clics(g->viewport(), Celda(g, 35, 1), clics, pausa);
        QCOMPARE(g->item(35, 1)->text(), palabra);
        QCOMPARE(v.c().Preguntas[36].Respuesta, (clics % 4) + 1);
    }

    // The arrow after a good short questionnaire: the second part's first
    // question at the top of the grid.
    void flechaALaSegundaParte()
    {
        Carpeta c(2, 49);
        Ventana v;
        v.f.EntrarCuestionario();
        EnPantalla(v.f);
        AbrirDesdeElMenu(v, v.f.BotCuestio3);
        Contestar(v.c(), 35);
        QTest::mouseClick(v.c().BotResCues, Qt::LeftButton);
        QVERIFY(v.c().BotContinuar->isVisible());
        QTest::mouseClick(v.c().BotContinuar, Qt::LeftButton);
        QTableWidget *g = v.c().Gcuestio;
        QCOMPARE(g->rowCount(), 87);
        QTRY_COMPARE(g->rowAt(0), 35);
        QCOMPARE(g->item(g->rowAt(0), 0)->text(), QStringLiteral("Gusto 36"));
    }

    // The full results as a student meets them: the notice over the ranked
    // groups, a group's list clear of the buttons, the frame whole after
    // scrolling, and Enter answering again after "Revisa Cuestio.".
    void resultadosEnPantalla()
    {
        Carpeta c;
        Ventana v;
        HastaLosResultados(v);
        QListWidget *l = v.c().ListresCues;
        QVERIFY(l->isVisible());

        const QPoint p = l->visualItemRect(l->item(PrimeraLineaAptitud)).center();
        QTest::mouseMove(v.f.windowHandle(), l->viewport()->mapTo(&v.f, p));
        QLabel *aviso = v.c().LabelAviso;
        QTRY_VERIFY(aviso->isVisible());
        // Beside the row under the pointer, not over it and its score.
        const QRect bajo = l->visualItemRect(l->item(PrimeraLineaAptitud));
        const QRect filaEnPanel(l->viewport()->mapTo(aviso->parentWidget(), bajo.topLeft()), bajo.size());
        QVERIFY(!aviso->geometry().intersects(filaEnPanel));
        QVERIFY(aviso->geometry().bottom() >= filaEnPanel.top() - 3);

        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QVERIFY(v.c().PanelCar->isVisible());
        for (QPushButton *b : {v.c().BotResCues, v.c().AcabarCues, v.c().ImpResul, v.c().grabar}) {
            QVERIFY(b->isVisible());
            for (const QPoint en : {QPoint(b->width() / 2, 3), b->rect().center()})
                QCOMPARE(v.f.childAt(b->mapTo(&v.f, en)), b);
        }
        QTest::mouseClick(v.c().BotCerrar, Qt::LeftButton);
        QVERIFY(v.c().PanelCar->isHidden());

        // Down to the end, then back up a row at a time.
        l->setFocus();
        QTest::keyClick(l, Qt::Key_End);
        QTest::qWait(20);
        QVERIFY(l->verticalScrollBar()->value() > 0);
        for (int i = 0; i < l->count(); ++i) {
            QTest::keyClick(l, Qt::Key_Up);
            QCoreApplication::processEvents();
        }
        QCOMPARE(l->verticalScrollBar()->value(), 0);
        QTest::qWait(50);
        const QImage vista = EnLaPantalla(l->viewport());
        auto alguno = [&](QRect r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (Granate(vista.pixel(x, y)))
                        return true;
            return false;
        };
        QVERIFY2(alguno({0, 80, 5, 1}), "left side of the frame");
        QVERIFY2(alguno({vista.width() / 2, 136, 1, 8}), "bottom of the frame");
        QVERIFY2(alguno({vista.width() - 24, 80, 6, 1}), "right side of the frame");

        QTest::mouseClick(v.c().BotResCues, Qt::LeftButton);
        QTableWidget *g = v.c().Gcuestio;
        QVERIFY(g->isVisible());
        QCOMPARE(QApplication::focusWidget(), g);
        const int fila = g->currentRow();
        const QString antes = g->item(fila, 1)->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(l->isHidden());
        QVERIFY(g->item(fila, 1)->text() != antes);
    }

    // While "¿Comenzar otro alumno?" is asked, the school name stays where
    // the menu shows it.
    void nombreQuietoAlPreguntarOtroAlumno()
    {
        Carpeta c;
        Ventana v;
        v.f.EntrarCuestionario();
        EnPantalla(v.f);
        AbrirDesdeElMenu(v, v.f.BotCuestio3);
        Contestar(v.c(), 35);
        QTest::mouseClick(v.c().AcabarCues, Qt::LeftButton);
        QVERIFY(v.f.LabelAno2->isVisible());
        const QRect enMenu = v.f.LabelAno2->geometry();
        const QFont fuente = v.f.LabelAno2->font();
        QRect alPreguntar;
        QFont fuenteAlPreguntar;
        bool visible = false;
        Sustituto<Preguntador> p{InstalarPreguntador, [&](TipoPregunta, const QString &) {
                                     alPreguntar = v.f.LabelAno2->geometry();
                                     fuenteAlPreguntar = v.f.LabelAno2->font();
                                     visible = v.f.LabelAno2->isVisible();
                                     return true;
                                 }};
        AbrirDesdeElMenu(v, v.f.BotCuestio3);
        QVERIFY(visible);
        QCOMPARE(alPreguntar, enMenu);
        QCOMPARE(fuenteAlPreguntar, fuente);
        QVERIFY(v.c().Gcuestio->isVisible());
    }

    // Letters typed on the answer grid do nothing: neither the current row
    // nor its answer changes.
    void letrasNoMuevenLaFila()
    {
        Carpeta c;
        Ventana v;
        v.f.EntrarCuestionario();
        EnPantalla(v.f);
        AbrirDesdeElMenu(v, v.f.BotCuestio1);
        QTableWidget *g = v.c().Gcuestio;
        QCOMPARE(QApplication::focusWidget(), g);
        QTest::keyClick(g, Qt::Key_Down);
        const int fila = g->currentRow();
        const QString respuesta = g->item(fila, 1)->text();
        for (char letra : {'g', 'G', 'e', 'n', 'a', '5'}) {
            QTest::keyClick(QApplication::focusWidget(), letra);
            QCOMPARE(g->currentRow(), fila);
        }
        QCOMPARE(g->item(fila, 1)->text(), respuesta);
    }

    // A double click on a ranked group opens its list, which stays open.
    void dobleClicEnUnGrupo()
    {
        Carpeta c;
        Ventana v;
        HastaLosResultados(v);
        // Groups with as many degrees as real ones have: the list opened
        // has a row where the second click lands.
        Almacen &a = almacen();
        const auto &orden = v.c().Resultado.OrdenGrupos;
        QVERIFY(orden.size() > 2);
        a.NumLineasCarreras = 40;
        for (int d = 1; d <= 40; ++d) {
            a.LineasCarreras[d] = "Grado " + std::to_string(d);
            a.TablaGrados[d].Itinerario1 = orden[1];
            a.TablaGrados[d].Itinerario2 = orden[2];
        }
        QListWidget *l = v.c().ListresCues;
        const QPoint p = l->viewport()->mapTo(&v.f, l->visualItemRect(l->item(PrimeraLineaAptitud)).center());
        QTest::mouseMove(v.f.windowHandle(), p);
        QTest::mouseDClick(v.f.windowHandle(), Qt::LeftButton, {}, p);
        QTest::qWait(50);
        QVERIFY(v.c().PanelCar->isVisible());
        QListWidget *lista = v.c().ListCar;
        QVERIFY(lista->itemAt(lista->viewport()->mapFrom(&v.f, p)));
    }

    // The school name shows whole, nothing over it, on the menu, the
    // questions and the results; the help panel keeps its designed width.
    void nombreDelCentroALaVista_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("short") << "IES Norte";
        QTest::newRow("middling") << QString::fromUtf8("IES Miguel Hernández");
        QTest::newRow("long") << QString::fromUtf8("I.E.S. Nuestra Señora de la Almudena de Villanueva");
    }
    void nombreDelCentroALaVista()
    {
        QFETCH(QString, nombre);
        Carpeta c;
        almacen().NombreCentro = AWin1252(nombre);
        Ventana v;
        v.f.EntrarCuestionario();
        EnPantalla(v.f);
        QLabel *rotulo = v.f.LabelAno2;
        auto aLaVista = [&](const char *donde) {
            QVERIFY2(rotulo->isVisible(), donde);
            QCOMPARE(rotulo->text(), nombre);
            const QRect texto = QFontMetrics(rotulo->font())
                                    .boundingRect(rotulo->contentsRect(),
                                                  int(rotulo->alignment()) | (rotulo->wordWrap() ? Qt::TextWordWrap : 0),
                                                  nombre);
            QVERIFY2(rotulo->contentsRect().contains(texto), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6x%7").arg(donde).arg(texto.x()).arg(texto.y()).arg(texto.width()).arg(texto.height()).arg(rotulo->width()).arg(rotulo->height())));
            for (int y = texto.top() + 2; y < texto.bottom(); y += 6)
                for (int x = texto.left() + 2; x < texto.right(); x += 6)
                    QVERIFY2(v.f.childAt(rotulo->mapTo(&v.f, QPoint(x, y))) == rotulo,
                             qPrintable(QStringLiteral("%1: covered at %2,%3").arg(donde).arg(x).arg(y)));
        };
        QCOMPARE(v.f.payuda->width(), 217);
        aLaVista("menu");
        AbrirDesdeElMenu(v, v.f.BotCuestio1);
        aLaVista("questions");
        QTest::mouseClick(v.c().BotResCues, Qt::LeftButton);
        aLaVista("results");
        QTest::mouseClick(v.c().AcabarCues, Qt::LeftButton);
        aLaVista("menu again");
    }

    void retrocederVuelveAlInicio()
    {
        Carpeta c;
        Ventana v;
        v.f.show();
        v.f.EntrarItinerarios();
        QVERIFY(v.f.botCuestio->isHidden());
        QVERIFY(!v.f.BotItinerarios->isHidden() && !v.f.BotExplica->isHidden());
        v.f.BitAcabarLogse->click();
        QVERIFY(!v.f.isVisible());
    }
};

QTEST_MAIN(TestVentanaEducacion)
#include "test_ventana_educacion.moc"
