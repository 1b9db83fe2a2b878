// One data file into a fresh store: the first byte picks the file and its
// loader, the rest is the file. The readers of that file walk what it loaded.

#include "ficheros_fuzz.h"

#include "core/almacen.h"
#include "core/forma_ficheros.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QTemporaryDir *carpeta = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarProceso();
    carpeta = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t n)
{
    const fuzz::Fichero *e = fuzz::Entrada(carpeta->path(), datos, n);
    if (!e)
        return 0;
    const fuzz::Fichero &f = *e;
    const QString ruta = carpeta->filePath(QString::fromLatin1(f.nombre));
    {
        QFile q(ruta);
        if (!q.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        q.write(reinterpret_cast<const char *>(datos + 1), qint64(n - 1));
    }
    // The input reaches the loaders' shape checks and readers, not the manifest.
    fuzz::Protegido([] { manifiesto::Escribir(carpeta->path()); });
    fuzz::PrepararAlmacen();
    // Start-up finds no "puntos3" unless it is the file under test.
    almacen().Abortar = false;
    almacen().FalloCargaInicial = false;
    if (fuzz::Protegido(f.cargar) && !almacen().Abortar)
        fuzz::Protegido(f.recorrer);
    QFile::remove(ruta);
    return 0;
}

std::vector<fuzz::Muestra> fuzz::Muestras() { return MuestrasFicheros(); }
