// The whole sample program folder with one file replaced: the first byte
// picks the file, the rest replaces it. The main window's load sequence
// runs, then the other windows' files load and every reader walks the store.

#include "ficheros_fuzz.h"

#include "core/almacen.h"
#include "core/forma_ficheros.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QTemporaryDir *carpeta = nullptr;
QHash<QString, QByteArray> originales;

bool Escribir(const QString &nombre, const char *datos, qint64 n)
{
    QFile q(carpeta->filePath(nombre));
    return q.open(QIODevice::WriteOnly | QIODevice::Truncate) && q.write(datos, n) == n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::IniciarProceso();
    carpeta = new QTemporaryDir;
    const QDir muestra(fuzz::CarpetaMuestra());
    for (const QString &n : muestra.entryList(QDir::Files)) {
        QFile f(muestra.filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray b = f.readAll();
        Escribir(n, b.constData(), b.size());
        originales.insert(n.toLower(), b);
    }
    for (const fuzz::Fichero &f : fuzz::Ficheros())
        if (!originales.contains(QString::fromLatin1(f.nombre).toLower())) {
            std::fprintf(stderr, "Falta %s en %s\n", f.nombre, qPrintable(muestra.path()));
            std::exit(1);
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t n)
{
    const fuzz::Fichero *e = fuzz::Entrada(carpeta->path(), datos, n);
    if (!e)
        return 0;
    const fuzz::Fichero &f = *e;
    const QString nombre = QString::fromLatin1(f.nombre);
    const QByteArray &o = originales[nombre.toLower()];
    // The unchanged folder gives the same run whichever file is picked.
    static bool muestraProbada = false;
    const bool igual = size_t(o.size()) == n - 1 && std::memcmp(o.constData(), datos + 1, n - 1) == 0;
    if (igual && muestraProbada)
        return 0;
    muestraProbada = muestraProbada || igual;
    if (!Escribir(nombre, reinterpret_cast<const char *>(datos + 1), qint64(n - 1)))
        return 0;
    // The input reaches the loaders' shape checks and readers, not the manifest.
    fuzz::Protegido([] { manifiesto::Escribir(carpeta->path()); });
    fuzz::PrepararAlmacen();
    if (fuzz::CargarComoVentana()) {
        for (const fuzz::Fichero &otro : fuzz::Ficheros())
            if (!otro.ventana && fuzz::Protegido(otro.cargar) && otro.trabajo)
                fuzz::Protegido(otro.recorrer);
        fuzz::Protegido(fuzz::RecorrerTodo);
    }
    Escribir(nombre, o.constData(), o.size());
    const QByteArray &m = originales[QString::fromLatin1(manifiesto::Nombre)];
    Escribir(QString::fromLatin1(manifiesto::Nombre), m.constData(), m.size());
    return 0;
}

std::vector<fuzz::Muestra> fuzz::Muestras() { return MuestrasFicheros(); }
