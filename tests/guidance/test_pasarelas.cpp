#include "datos_guidance.h"

#include "core/cadenas.h"
#include "guidance/pasarelas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Lineas = std::vector<std::string>;

class PruebaPasarelas : public QObject {
    Q_OBJECT

private slots:
    void ramasYColumnas_data()
    {
        QTest::addColumn<int>("rama");
        QTest::addColumn<QList<int>>("columnas");
        QTest::newRow("artes y humanidades") << 1 << QList<int>{1, 2};
        QTest::newRow("ciencias") << 2 << QList<int>{3};
        QTest::newRow("sociales") << 3 << QList<int>{4};
        QTest::newRow("ingenieria") << 4 << QList<int>{5};
        QTest::newRow("salud") << 5 << QList<int>{6};
        QTest::newRow("sin rama") << 0 << QList<int>{};
        QTest::newRow("fuera") << 6 << QList<int>{};
    }
    void ramasYColumnas()
    {
        QFETCH(int, rama);
        QFETCH(QList<int>, columnas);
        const std::vector<int> c = ColumnasDeRama(rama);
        QCOMPARE(QList<int>(c.begin(), c.end()), columnas);
        // And back: every column of the branch names the branch.
        for (int col : columnas)
            QCOMPARE(RamaDeColumna(col), rama);
    }

    void columnasSinRama()
    {
        for (int c : {0, 7, -1})
            QCOMPARE(RamaDeColumna(c), 0);
        for (int c = 1; c <= 6; ++c) {
            const std::vector<int> de = ColumnasDeRama(RamaDeColumna(c));
            QVERIFY(std::find(de.begin(), de.end(), c) != de.end());
        }
    }

    void lineaDaRama_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QList<int>>("ramas");
        QTest::newRow("artes") << "1000000Pintura" << QList<int>{1};
        QTest::newRow("humanidades") << "0200000Guia" << QList<int>{1};
        QTest::newRow("ciencias y salud") << "0030060Lab" << QList<int>{2, 5};
        QTest::newRow("sociales e ingenieria") << "0004500Comercio" << QList<int>{3, 4};
        QTest::newRow("ninguna") << "0000000Nada" << QList<int>{};
        QTest::newRow("leyenda") << "1234567-CICLOS" << QList<int>{1, 2, 3, 4, 5};
        // A digit in the wrong column is not a flag.
        QTest::newRow("digito ajeno") << "0100000X" << QList<int>{};
        QTest::newRow("corta") << "12" << QList<int>{1};
    }
    void lineaDaRama()
    {
        QFETCH(QString, linea);
        QFETCH(QList<int>, ramas);
        QList<int> dadas;
        for (int b = 0; b <= 6; ++b)
            if (LineaFPSDaRama(linea.toStdString(), b))
                dadas << b;
        QCOMPARE(dadas, ramas);
    }

    void gradosDeFilaFP_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("titulo de la lista") << 1 << QStringList{};
        QTest::newRow("leyenda") << 2 << QStringList{};
        QTest::newRow("cabecera de familia") << 3 << QStringList{"- Rama1", "Bellas Artes", ""};
        QTest::newRow("humanidades") << 4 << QStringList{"- Rama1", "Bellas Artes", ""};
        QTest::newRow("artes") << 5 << QStringList{"- Rama1", "Bellas Artes", ""};
        QTest::newRow("sin acceso") << 6 << QStringList{};
        QTest::newRow("dos ramas") << 7 << QStringList{"- Rama2", "Fisica", "", "- Rama5", "Medicina", ""};
        QTest::newRow("otras dos") << 8 << QStringList{"- Rama3", "Derecho", "", "- Rama4", "Arquitectura", ""};
        QTest::newRow("mas alla") << 9 << QStringList{};
    }
    void gradosDeFilaFP()
    {
        QFETCH(int, fila);
        QFETCH(QStringList, lista);
        CarpetaPrueba c;
        PonerGrados();
        PonerFPS();
        QCOMPARE(Textos(GradosDeFilaFP(fila)), lista);
    }

    void ramaSinGradosNoTieneCabecera()
    {
        CarpetaPrueba c;
        PonerGrados();
        PonerFPS();
        almacen().TablaGrados[2].Rama = 3;
        QCOMPARE(Textos(GradosDeFilaFP(7)), (QStringList{"- Rama5", "Medicina", ""}));
    }

    void titulosDeGrado_data()
    {
        QTest::addColumn<int>("grado");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("artes y humanidades")
            << 1 << QStringList{"-CICLOS DE GRADO SUPERIOR", "-HUMANIDADES", "Guia", "Pintura"};
        QTest::newRow("ciencias") << 2 << QStringList{"-CICLOS DE GRADO SUPERIOR", "Laboratorio"};
        QTest::newRow("sociales") << 3 << QStringList{"-CICLOS DE GRADO SUPERIOR", "Comercio"};
        QTest::newRow("salud") << 5 << QStringList{"-CICLOS DE GRADO SUPERIOR", "Laboratorio"};
        QTest::newRow("sin rama") << 6 << QStringList{};
        QTest::newRow("inexistente") << 7 << QStringList{};
    }
    void titulosDeGrado()
    {
        QFETCH(int, grado);
        QFETCH(QStringList, lista);
        CarpetaPrueba c;
        PonerGrados();
        PonerFPS();
        QCOMPARE(Textos(TitulosFPDeGrado(grado)), lista);
    }

    // FPS keeps 43 characters of a title; the lists show the whole FP line
    // when it is the same title.
    void tituloEntero()
    {
        CarpetaPrueba c;
        PonerGrados();
        PonerFPS();
        Almacen &a = almacen();
        const char *fp[] = {"-Humanidades", "Guia de Museos y Patrimonio", "Pintura", "Otro nombre", "Laboratorio", "Comercio"};
        a.NumLineasFP = 6;
        for (int i = 1; i <= 6; ++i)
            a.LineasFP[i] = fp[i - 1];
        QCOMPARE(QuitaBlancos(TextoFilaFPS(4)), "Guia de Museos y Patrimonio");
        QCOMPARE(QuitaBlancos(TextoFilaFPS(2)), "-CICLOS DE GRADO SUPERIOR");
        QCOMPARE(QuitaBlancos(TextoFilaFPS(3)), "-HUMANIDADES");
        QCOMPARE(QuitaBlancos(TextoFilaFPS(6)), "Sin acceso");
        QCOMPARE(TextoFilaFPS(9), "");
        QVERIFY(Textos(TitulosFPDeGrado(1)).contains("Guia de Museos y Patrimonio"));
    }

    // Both directions tell the same: a title lists a degree exactly when the
    // degree lists the title.
    void ambosSentidosCoinciden()
    {
        CarpetaPrueba c;
        PonerGrados();
        PonerFPS();
        const Almacen &a = almacen();
        for (int fila = 3; fila <= a.NumLineasFPS; ++fila) {
            const QStringList grados = Textos(GradosDeFilaFP(fila));
            const QString titulo = QString::fromStdString(QuitaBlancos(TextoFilaFPS(fila)));
            for (int d = 1; d <= a.NumLineasCarreras; ++d)
                QCOMPARE(grados.contains(QString::fromStdString(a.LineasCarreras[d].str())),
                         Textos(TitulosFPDeGrado(d)).contains(titulo));
        }
    }

    void formatoNota_data()
    {
        QTest::addColumn<int>("decimas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("6,5") << 65 << " 6,5";
        QTest::newRow("10,0") << 100 << "10,0";
        QTest::newRow("1,1") << 11 << " 1,1";
        QTest::newRow("0,5") << 5 << " 0,5";
        QTest::newRow("25,5") << 255 << "25,5";
    }
    void formatoNota()
    {
        QFETCH(int, decimas);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(FormatoNota(decimas)), texto);
    }

    void notasCorte_data()
    {
        QTest::addColumn<int>("umbral");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("universidades");
        const QString derecho = QStringLiteral("Derecho") + QString(33, QLatin1Char(' '));
        const QString medicina = QStringLiteral("Medicina") + QString(32, QLatin1Char(' '));
        // Derecho: 65, 10 (no grade), 82, 100; Medicina: 59, 61; Fisica only 10.
        QTest::newRow("mas de 6") << 60 << QStringList{derecho + "    3  ( 3)", medicina + "    1  ( 2)"}
                                  << QStringList{"Uni A 6,5", "Uni C 8,2", "Uni B10,0"};
        QTest::newRow("mas de 8") << 80 << QStringList{derecho + "    2  ( 3)"} << QStringList{"Uni C 8,2", "Uni B10,0"};
        // The value 10 means no grade: never over 10,0, nor in the total.
        QTest::newRow("mas de 10") << 100 << QStringList{derecho + "    1  ( 3)"} << QStringList{"Uni B10,0"};
        QTest::newRow("nadie") << 101 << QStringList{} << QStringList{};
    }
    void notasCorte()
    {
        QFETCH(int, umbral);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, universidades);
        CarpetaPrueba c;
        PonerGrados();
        Almacen &a = almacen();
        a.NombresUniversidades[1] = "Uni A";
        a.NombresUniversidades[2] = "Uni B";
        a.NombresUniversidades[3] = "Uni C";
        Ofertas(2, {{1, 10}});
        Ofertas(3, {{1, 65}, {2, 10}, {3, 82}, {2, 100}});
        Ofertas(5, {{1, 59}, {3, 61}});
        const std::vector<FilaCorte> f = NotasCorteSobre(umbral);
        QStringList textos;
        for (const FilaCorte &x : f)
            textos << QString::fromStdString(x.texto);
        QCOMPARE(textos, filas);
        if (!f.empty())
            QCOMPARE(Textos(LineasUniversidadesCorte(f.front())), universidades);
    }

    // Every offering of a degree over the threshold is listed, more than 80 too.
    void muchasOfertas()
    {
        CarpetaPrueba c;
        PonerGrados();
        std::vector<std::pair<int, int>> o;
        for (int i = 1; i <= 100; ++i)
            o.emplace_back(i, 90);
        Ofertas(1, o);
        const std::vector<FilaCorte> f = NotasCorteSobre(60);
        QCOMPARE(f.size(), size_t(1));
        QCOMPARE(f[0].ofertas.size(), size_t(100));
        QCOMPARE(LineasUniversidadesCorte(f[0]).size(), size_t(100));
        QVERIFY(f[0].texto.ends_with("100  (100)"));
    }

    void selectividad()
    {
        CarpetaPrueba c;
        Almacen &a = almacen();
        a.AnchoLinea = 60;
        const char *informa[] = {"29Otro tema", "30La Selectividad", "30 tiene dos fases", "3 no", "300 cero"};
        a.NumLineasInforma = 5;
        for (int k = 1; k <= 5; ++k)
            a.LineasInforma[k] = informa[k - 1];
        QCOMPARE(Textos(LineasSelectividad()), (QStringList{"La Selectividad", " tiene dos fases", "0 cero"}));
    }

    void ejemploSelectividad()
    {
        CarpetaPrueba c;
        PonerTextosPrueba({{735, "   Fase general"}});
        const QStringList l = Textos(LineasEjemploSelectividad());
        QCOMPARE(l.size(), 21);
        QCOMPARE(l[0], "C697");
        QCOMPARE(l[2], "  C734");
        QCOMPARE(l[3], "   Fase general");
        QCOMPARE(l[7], "");
        QCOMPARE(l[20], "C749");
    }

    void documentos()
    {
        QTemporaryDir d;
        for (const char *n : {"b.pdf", "A.PDF", " Blancos .pdf", "notas.txt", "pdf", "x.pdf.txt", "Ávila.Pdf", "c.pdfx"}) {
            QFile f(d.filePath(QString::fromUtf8(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("carpeta.pdf")));
        QCOMPARE(DocumentosPDF(d.path()), (QStringList{" Blancos .pdf", "A.PDF", "Ávila.Pdf", "b.pdf"}));
        QCOMPARE(DocumentosPDF(d.filePath(QStringLiteral("no existe"))), QStringList{});
        QCOMPARE(DocumentosPDF(QString()), QStringList{});
    }

private:
    static QStringList Textos(const std::vector<std::string> &l)
    {
        QStringList r;
        for (const std::string &s : l)
            r << QString::fromStdString(QuitaBlancos(s));
        return r;
    }
    static void Ofertas(int grado, const std::vector<std::pair<int, int>> &o)
    {
        Almacen &a = almacen();
        a.UniversidadesCarrera[grado].Num = uint8_t(o.size());
        a.NotasCorteCarrera[grado].Num = uint8_t(o.size());
        for (size_t i = 0; i < o.size(); ++i) {
            a.UniversidadesCarrera[grado].Valores[int(i + 1)] = uint8_t(o[i].first);
            a.NotasCorteCarrera[grado].Valores[int(i + 1)] = uint8_t(o[i].second);
        }
    }
};

QTEST_GUILESS_MAIN(PruebaPasarelas)
#include "test_pasarelas.moc"
