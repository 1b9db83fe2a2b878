// Prints a full 1300-line list on three columns to a PDF file, as the
// longest report of the program would. Target: under 0.3 s.

#include "core/almacen.h"
#include "shell/valores_inicio.h"
#include "shell/impresion.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ImprimirTresColumnasPdf(benchmark::State &estado)
{
    Almacen &a = almacen();
    a.NombreCentro = "IES Valle del Ebro";
    a.Textos[175] = "Curso";
    inicio().BmpChica = QImage(56, 134, QImage::Format_RGB32);
    inicio().BmpChica.fill(QColor(253, 236, 192));
    a.LineasNegrita[0] = 26;
    for (int k = 1; k <= 26; ++k)
        a.LineasNegrita[k] = k * 50;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    for (auto _ : estado) {
        estado.PauseTiming();
        a.LineasImpresion[0] = " Centros donde estudiar ";
        for (int i = 1; i <= 1300; ++i)
            a.LineasImpresion[i] = "  " + std::to_string(i) + " IES Ejemplo - Zaragoza 976 00 00 00";
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        estado.ResumeTiming();
        PaginaImpresora pagina(impresora);
        ImprimirListaTresColumnas(pagina, a.LineasImpresion, 1300, false);
    }
}
BENCHMARK(ImprimirTresColumnasPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
