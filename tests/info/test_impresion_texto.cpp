#include "datos_info.h"

#include "shell/impresion.h"
#include "shell/impresion_texto.h"
#include "tests/comun/pdf_prueba.h"

#include <QPrinter>
#include <QTest>

namespace {

std::vector<std::string> Lineas(int n)
{
    std::vector<std::string> l;
    for (int i = 1; i <= n; ++i)
        l.push_back("Linea " + std::to_string(i));
    return l;
}

} // namespace

class PruebaImpresionTexto : public QObject {
    Q_OBJECT
private slots:
    void numerosDePagina_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("porPagina");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QString>("primeraCabecera");
        QTest::newRow("54 sin numero") << 54 << 60 << 1 << "";
        QTest::newRow("55 con numero") << 55 << 60 << 1 << "-1-";
        QTest::newRow("dos paginas") << 100 << 60 << 2 << "-1-";
        // The page after the last line is not started.
        QTest::newRow("justa") << 57 << 60 << 1 << "-1-";
        QTest::newRow("una mas") << 58 << 60 << 2 << "-1-";
    }
    void numerosDePagina()
    {
        QFETCH(int, n);
        QFETCH(int, porPagina);
        QFETCH(int, paginas);
        QFETCH(QString, primeraCabecera);
        const std::vector<PaginaTexto> p = PaginasTexto(Lineas(n), 0, porPagina);
        QCOMPARE(int(p.size()), paginas);
        QCOMPARE(p[0][1].texto.trimmed(), primeraCabecera);
        int impresas = 0;
        for (size_t k = 0; k < p.size(); ++k) {
            QVERIFY(int(p[k].size()) <= porPagina);
            QVERIFY(p[k][0].texto.isEmpty() && p[k][2].texto.isEmpty());
            if (k > 0)
                QCOMPARE(p[k][1].texto, QString(29, QLatin1Char(' ')) + QStringLiteral("-%1-").arg(k + 1));
            impresas += int(p[k].size()) - 3;
        }
        QCOMPARE(impresas, n);
        QCOMPARE(p.back().back().texto, QStringLiteral("        Linea %1").arg(n));
    }

    void negritas_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<int>("posicion");
        QTest::addColumn<bool>("negrita");
        QTest::newRow("cabecera") << "Centro" << 2 << true;
        QTest::newRow("tras cabecera") << "Texto" << 4 << false;
        QTest::newRow("guion al principio") << "-PLAN DE ESTUDIOS" << 4 << true;
        QTest::newRow("guion en la columna 10") << "123456789-" << 4 << true;
        QTest::newRow("guion en la 11") << "1234567890-" << 4 << false;
    }
    void negritas()
    {
        QFETCH(QString, linea);
        QFETCH(int, posicion);
        QFETCH(bool, negrita);
        std::vector<std::string> l = Lineas(5);
        l[size_t(posicion - 1)] = AWin1252(linea);
        const std::vector<PaginaTexto> p = PaginasTexto(l, 3, 60);
        QCOMPARE(p[0][size_t(posicion + 2)].negrita, negrita);
        QCOMPARE(p[0][size_t(posicion + 2)].texto, QStringLiteral("        ") + linea);
    }

    // A printed list read back from the PDF: dialog asked once, lines cut to
    // their length, page numbers on a long list.
    void impresionEnPdf()
    {
        CarpetaInfo c;
        Almacen &a = almacen();
        const QString pdf = c.ruta("lista.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        for (int i = 1; i <= 120; ++i)
            a.LineasTrabajo[i] = "Asignatura " + std::to_string(i) + std::string(40, '.') + "FIN" + "cortado";
        a.LineasTrabajo[1] = AWin1252(QString::fromUtf8("Centro de Almería"));
        int preguntas = 0;
        QVERIFY(ImprimirListaTexto(a.LineasTrabajo, 120, 5, [&] { return ++preguntas > 0; }));
        QCOMPARE(preguntas, 1);
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(QString::fromUtf8("Centro de Almería")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Asignatura 120")));
        QVERIFY(texto.contains(QStringLiteral("-1-")));
        QVERIFY(texto.contains(QStringLiteral("-2-")));
        QVERIFY(!texto.contains(QStringLiteral("cortado")));
        QVERIFY(texto.count(QLatin1Char('\f')) >= 2);
    }

    void cancelarNoImprime()
    {
        CarpetaInfo c;
        const QString pdf = c.ruta("nada.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        almacen().LineasTrabajo[1] = "Linea";
        QVERIFY(!ImprimirListaTexto(almacen().LineasTrabajo, 1, 0, [] { return false; }));
        QVERIFY(!QFile::exists(pdf));
    }

    // From the print list, its lines are printed, not the table's.
    void listaDeImpresion()
    {
        CarpetaInfo c;
        Almacen &a = almacen();
        const QString pdf = c.ruta("uni.pdf");
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        a.LineasTrabajo[1] = "de la tabla";
        a.LineasImpresion[1] = "de la lista";
        ImprimirListaInforme(1, 1, [] { return true; });
        LEER_PDF(texto, pdf);
        QVERIFY(texto.contains(QStringLiteral("de la lista")));
        QVERIFY(!texto.contains(QStringLiteral("de la tabla")));
    }
};

QTEST_MAIN(PruebaImpresionTexto)
#include "test_impresion_texto.moc"
