#include "extraccion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace instalador {
namespace {

QStringList partes(const QString &nombre)
{
    QString n = nombre;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

struct Cierre {
    void operator()(zip_t *z) const { zip_discard(z); }
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

QString textoErrorZip(int codigo)
{
    zip_error_t e;
    zip_error_init_with_code(&e, codigo);
    const QString t = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return t;
}

QString textoErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

[[noreturn]] void fallar(const QString &texto) { throw FalloInstalacion(texto); }

struct Miembro {
    zip_uint64_t indice;
    QString ruta;  // relative, "/" separators
    bool carpeta;
    bool ejecutable;
};

// Unix file type and permissions, when the archive was made on a Unix system.
bool modoUnix(zip_t *z, zip_uint64_t i, mode_t *modo)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) != 0 || sistema != ZIP_OPSYS_UNIX)
        return false;
    *modo = mode_t(atributos >> 16);
    return *modo != 0;
}

// A folder already in the destination that is a symbolic link would carry
// the files written through it elsewhere. A file's own name may be a link:
// the file replaces it.
void comprobarSinEnlaces(const QString &carpeta, const QString &ruta, bool incluidoElUltimo)
{
    QString actual = carpeta;
    QStringList p = ruta.split(QLatin1Char('/'));
    if (!incluidoElUltimo)
        p.removeLast();
    for (const QString &parte : p) {
        actual += QLatin1Char('/') + parte;
        struct stat st;
        if (lstat(QFile::encodeName(actual).constData(), &st) != 0)
            return;  // nothing further exists yet
        if (S_ISLNK(st.st_mode))
            fallar(QStringLiteral("En la carpeta de instalación, «%1» es un enlace simbólico; no se escribe a través de él.")
                       .arg(QDir(carpeta).relativeFilePath(actual)));
    }
}

void crearCarpetas(const QString &carpeta, const QString &ruta)
{
    if (!QDir(carpeta).mkpath(ruta))
        fallar(QStringLiteral("No se puede crear la carpeta «%1».").arg(QDir(carpeta).filePath(ruta)));
}

void extraerFichero(zip_t *z, const Miembro &m, const QString &carpeta, std::vector<char> &bufer)
{
    const QString destino = QDir(carpeta).filePath(m.ruta);
    comprobarSinEnlaces(carpeta, m.ruta, false);
    const int barra = m.ruta.lastIndexOf(QLatin1Char('/'));
    if (barra > 0)
        crearCarpetas(carpeta, m.ruta.left(barra));

    std::unique_ptr<zip_file_t, Cierre> entrada(zip_fopen_index(z, m.indice, 0));
    if (!entrada)
        fallar(QStringLiteral("No se puede leer «%1» del archivo de instalación: %2")
                   .arg(m.ruta, QString::fromLocal8Bit(zip_strerror(z))));

    // Written beside its place and renamed over it: an existing file (even
    // the running program) is replaced, never written through.
    const QByteArray temporal = QFile::encodeName(destino + QStringLiteral(".instalando"));
    unlink(temporal.constData());
    const int fd = open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        m.ejecutable ? 0755 : 0644);
    if (fd < 0)
        fallar(QStringLiteral("No se puede escribir «%1»: %2").arg(destino, textoErrno()));
    auto abandonar = [&](const QString &texto) {
        close(fd);
        unlink(temporal.constData());
        fallar(texto);
    };
    for (;;) {
        const zip_int64_t leidos = zip_fread(entrada.get(), bufer.data(), bufer.size());
        if (leidos < 0)
            abandonar(QStringLiteral("El archivo de instalación está dañado en «%1»: %2")
                          .arg(m.ruta, QString::fromLocal8Bit(zip_file_strerror(entrada.get()))));
        if (leidos == 0)
            break;
        for (zip_int64_t hecho = 0; hecho < leidos;) {
            const ssize_t w = write(fd, bufer.data() + hecho, size_t(leidos - hecho));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                abandonar(QStringLiteral("No se puede escribir «%1»: %2").arg(destino, textoErrno()));
            hecho += w;
        }
    }
    if (close(fd) != 0) {
        const QString t = textoErrno();
        unlink(temporal.constData());
        fallar(QStringLiteral("No se puede escribir «%1»: %2").arg(destino, t));
    }
    if (rename(temporal.constData(), QFile::encodeName(destino).constData()) != 0) {
        const QString t = textoErrno();
        unlink(temporal.constData());
        fallar(QStringLiteral("No se puede escribir «%1»: %2").arg(destino, t));
    }
}

}  // namespace

QString MotivoNombreRechazado(const QString &nombre)
{
    if (nombre.isEmpty() || partes(nombre).isEmpty())
        return QStringLiteral("no tiene nombre");
    static const QRegularExpression unidad(QStringLiteral("^[A-Za-z]:"));
    if (nombre.startsWith(QLatin1Char('/')) || nombre.startsWith(QLatin1Char('\\')) || unidad.match(nombre).hasMatch())
        return QStringLiteral("es una ruta absoluta");
    if (partes(nombre).contains(QStringLiteral("..")))
        return QStringLiteral("sale de la carpeta de instalación");
    return {};
}

QString RutaRelativa(const QString &nombre)
{
    QStringList p = partes(nombre);
    p.removeAll(QStringLiteral("."));
    return p.join(QLatin1Char('/'));
}

void ExtraerTodo(const QString &archivo, const QString &carpeta)
{
    int codigo = 0;
    std::unique_ptr<zip_t, Cierre> z(zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
    if (!z)
        fallar(QStringLiteral("No se puede abrir el archivo de instalación «%1»: %2").arg(archivo, textoErrorZip(codigo)));

    // Every member is checked first, so a refused archive writes nothing.
    const zip_int64_t cuenta = zip_get_num_entries(z.get(), 0);
    std::vector<Miembro> miembros;
    miembros.reserve(size_t(std::max<zip_int64_t>(cuenta, 0)));
    for (zip_int64_t i = 0; i < cuenta; ++i) {
        const char *crudo = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!crudo)
            fallar(QStringLiteral("El archivo de instalación está dañado: %1").arg(QString::fromLocal8Bit(zip_strerror(z.get()))));
        const QString nombre = QString::fromUtf8(crudo);
        const QString motivo = MotivoNombreRechazado(nombre);
        if (!motivo.isEmpty())
            fallar(QStringLiteral("El archivo de instalación contiene «%1», que %2. No se ha instalado nada.").arg(nombre, motivo));
        const bool carpetaMiembro = nombre.endsWith(QLatin1Char('/')) || nombre.endsWith(QLatin1Char('\\'));
        mode_t modo = 0;
        const bool deUnix = modoUnix(z.get(), zip_uint64_t(i), &modo);
        if (deUnix && S_ISLNK(modo))
            fallar(QStringLiteral("El archivo de instalación contiene «%1», que es un enlace simbólico. No se ha instalado nada.").arg(nombre));
        if (deUnix && (modo & S_IFMT) != 0 && !S_ISREG(modo) && !S_ISDIR(modo))
            fallar(QStringLiteral("El archivo de instalación contiene «%1», que no es un fichero. No se ha instalado nada.").arg(nombre));
        const QString ruta = RutaRelativa(nombre);
        if (ruta.isEmpty())
            continue;  // "./" names the folder itself
        miembros.push_back({zip_uint64_t(i), ruta, carpetaMiembro || (deUnix && S_ISDIR(modo)), deUnix && (modo & 0111)});
    }

    std::vector<char> bufer(256 * 1024);
    for (const Miembro &m : miembros) {
        if (m.carpeta) {
            comprobarSinEnlaces(carpeta, m.ruta, true);
            crearCarpetas(carpeta, m.ruta);
        } else {
            extraerFichero(z.get(), m, carpeta, bufer);
        }
    }
}

}  // namespace instalador
