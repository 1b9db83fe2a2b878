// Extraction of the installer's archive against `unzip -o` of the same file
// into an empty folder. Target: at most 1.2 times unzip.
// Usage: bench_extraccion <installer> [runs]
#include "installer/extraccion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "uso: bench_extraccion <instalador> [veces]\n";
        return 2;
    }
    const QString archivo = args[1];
    const int veces = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;
    std::vector<double> nuestra, unzip;
    for (int i = 0; i < veces; ++i) {
        {
            QTemporaryDir dir;
            QElapsedTimer t;
            t.start();
            try {
                instalador::ExtraerTodo(archivo, dir.path());
            } catch (const instalador::FalloInstalacion &e) {
                out << e.texto() << "\n";
                return 1;
            }
            nuestra.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        {
            QTemporaryDir dir;
            QElapsedTimer t;
            t.start();
            const int r = QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), archivo,
                                                                       QStringLiteral("-d"), dir.path()});
            unzip.push_back(double(t.nsecsElapsed()) / 1e6);
            if (r != 0) {
                out << "unzip: " << r << "\n";
                return 1;
            }
        }
    }
    const double a = mediana(nuestra), b = mediana(unzip);
    out << QStringLiteral("extracción: %1 ms  unzip -o: %2 ms  razón: %3 (objetivo <= 1.2; mediana de %4)\n")
               .arg(a, 0, 'f', 1).arg(b, 0, 'f', 1).arg(a / b, 0, 'f', 2).arg(veces);
    return a <= 1.2 * b ? 0 : 1;
}
