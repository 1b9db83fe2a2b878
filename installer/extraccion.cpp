#include "extraccion.h"

#include "accesos.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QRegularExpression>
#include <QStringList>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <optional>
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

QString textoErrno() { return TextoErrorSistema(errno); }

QString textoError(zip_error_t *e) { return TextoErrorZip(zip_error_code_zip(e), zip_error_code_system(e)); }

[[noreturn]] void fallar(const QString &texto) { throw FalloInstalacion(texto); }

struct Miembro {
    zip_uint64_t indice;
    QString ruta;  // relative, "/" separators
    bool carpeta;
    bool ejecutable;
    quint64 bytes;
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

QString masDeLoQueDeclara(const Miembro &m)
{
    return QStringLiteral("El archivo de instalación está dañado: «%1» ocupa al descomprimirlo más de los %2 bytes que "
                          "declara.")
        .arg(m.ruta)
        .arg(m.bytes);
}

std::unique_ptr<zip_file_t, Cierre> abrirMiembro(zip_t *z, const Miembro &m)
{
    std::unique_ptr<zip_file_t, Cierre> entrada(zip_fopen_index(z, m.indice, 0));
    if (!entrada)
        fallar(QStringLiteral("No se puede leer «%1» del archivo de instalación: %2")
                   .arg(m.ruta, textoError(zip_get_error(z))));
    return entrada;
}

// The member read through, to one byte past its declared size at most: what
// it really inflates to, not what it says, is what fills the disk.
void comprobarTamanoReal(zip_t *z, const Miembro &m, std::vector<char> &bufer)
{
    const auto entrada = abrirMiembro(z, m);
    quint64 leidosTotal = 0;
    for (;;) {
        const quint64 resto = m.bytes - leidosTotal;
        const quint64 pedir = resto < bufer.size() ? resto + 1 : bufer.size();
        const zip_int64_t leidos = zip_fread(entrada.get(), bufer.data(), pedir);
        if (leidos < 0)
            fallar(QStringLiteral("El archivo de instalación está dañado en «%1»: %2. No se ha instalado nada.")
                       .arg(m.ruta, textoError(zip_file_get_error(entrada.get()))));
        if (leidos == 0)
            return;
        leidosTotal += quint64(leidos);
        if (leidosTotal > m.bytes)
            fallar(masDeLoQueDeclara(m) + QStringLiteral(" No se ha instalado nada."));
    }
}

void extraerFichero(zip_t *z, const Miembro &m, const QString &carpeta, std::vector<char> &bufer)
{
    const QString destino = QDir(carpeta).filePath(m.ruta);
    comprobarSinEnlaces(carpeta, m.ruta, false);
    const int barra = m.ruta.lastIndexOf(QLatin1Char('/'));
    if (barra > 0)
        crearCarpetas(carpeta, m.ruta.left(barra));

    const auto entrada = abrirMiembro(z, m);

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
    quint64 escritos = 0;
    for (;;) {
        const zip_int64_t leidos = zip_fread(entrada.get(), bufer.data(), bufer.size());
        if (leidos < 0)
            abandonar(QStringLiteral("El archivo de instalación está dañado en «%1»: %2")
                          .arg(m.ruta, textoError(zip_file_get_error(entrada.get()))));
        if (leidos == 0)
            break;
        // Checked before writing, but the archive may have changed since.
        escritos += quint64(leidos);
        if (escritos > m.bytes)
            abandonar(masDeLoQueDeclara(m));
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

namespace {

quint64 sumar(quint64 a, quint64 b)
{
    return a > std::numeric_limits<quint64>::max() - b ? std::numeric_limits<quint64>::max() : a + b;
}

[[noreturn]] void danado(const QString &archivo)
{
    fallar(QStringLiteral("El archivo de instalación «%1» está dañado: su índice no se puede leer.").arg(archivo));
}

// `n` bytes at `desde`, or fewer where the file ends.
QByteArray leerEn(int fd, quint64 desde, quint64 n)
{
    QByteArray b(qsizetype(n), Qt::Uninitialized);
    qsizetype hecho = 0;
    while (hecho < b.size()) {
        const ssize_t r = pread(fd, b.data() + hecho, size_t(b.size() - hecho), off_t(desde + quint64(hecho)));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        hecho += r;
    }
    b.truncate(hecho);
    return b;
}

template <typename T>
T en(const QByteArray &b, qsizetype i)
{
    return qFromLittleEndian<T>(b.constData() + i);
}

// libzip hands names out as C strings, so a name holding a NUL byte would
// reach the checks cut short: its central directory is read here to see
// every name whole. The first such name, if any; `cuenta` is libzip's
// number of members, which the directory must match.
std::optional<QByteArray> nombreConNulo(const QString &archivo, zip_int64_t cuenta)
{
    const int fd = open(QFile::encodeName(archivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fallar(QStringLiteral("No se puede abrir el archivo de instalación «%1»: %2").arg(archivo, textoErrno()));
    struct Cerrar {
        int fd;
        ~Cerrar() { close(fd); }
    } cerrar{fd};
    struct stat st;
    if (fstat(fd, &st) != 0)
        danado(archivo);
    const quint64 tamano = quint64(st.st_size);

    // the end record: 22 bytes and a comment of up to 65535, after the 20 of a zip64 locator
    const quint64 largoCola = std::min<quint64>(tamano, 20 + 22 + 65535);
    const QByteArray cola = leerEn(fd, tamano - largoCola, largoCola);
    quint64 entradas = 0, inicio = 0, largo = 0;
    bool hallado = false;
    for (qsizetype i = cola.size() - 22; i >= 0 && !hallado; --i) {
        if (std::memcmp(cola.constData() + i, "PK\x05\x06", 4) != 0)
            continue;
        entradas = en<quint16>(cola, i + 10);
        largo = en<quint32>(cola, i + 12);
        inicio = en<quint32>(cola, i + 16);
        if ((entradas == 0xffff || largo == 0xffffffff || inicio == 0xffffffff) && i >= 20 &&
            cola.mid(i - 20, 4) == QByteArray("PK\x06\x07")) {
            const QByteArray z64 = leerEn(fd, en<quint64>(cola, i - 20 + 8), 56);
            if (z64.size() < 56 || !z64.startsWith("PK\x06\x06"))
                continue;
            entradas = en<quint64>(z64, 32);
            largo = en<quint64>(z64, 40);
            inicio = en<quint64>(z64, 48);
        }
        hallado = inicio <= tamano && largo <= tamano - inicio;
    }
    if (!hallado || entradas != quint64(cuenta))
        danado(archivo);

    const QByteArray dir = leerEn(fd, inicio, largo);
    qsizetype p = 0;
    for (quint64 e = 0; e < entradas; ++e) {
        if (p + 46 > dir.size() || !dir.mid(p, 4).startsWith("PK\x01\x02"))
            danado(archivo);
        const qsizetype largoNombre = en<quint16>(dir, p + 28);
        const QByteArray nombre = dir.mid(p + 46, largoNombre);
        if (nombre.size() != largoNombre)
            danado(archivo);
        if (nombre.contains('\0'))
            return nombre;
        p += 46 + largoNombre + en<quint16>(dir, p + 30) + en<quint16>(dir, p + 32);
    }
    return std::nullopt;
}

struct Abierto {
    std::unique_ptr<zip_t, Cierre> zip;
    std::vector<Miembro> miembros;
};

// The archive open and every member checked; nothing is written.
Abierto abrir(const QString &archivo)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *fuente = zip_source_file_create(QFile::encodeName(archivo).constData(), 0, -1, &error);
    zip_t *z = fuente ? zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!z) {
        if (fuente)
            zip_source_free(fuente);
        const QString texto = textoError(&error);
        zip_error_fini(&error);
        fallar(QStringLiteral("No se puede abrir el archivo de instalación «%1»: %2").arg(archivo, texto));
    }
    zip_error_fini(&error);
    Abierto a{std::unique_ptr<zip_t, Cierre>(z), {}};

    const zip_int64_t cuenta = zip_get_num_entries(z, 0);
    if (const auto nulo = nombreConNulo(archivo, cuenta)) {
        QByteArray visible = *nulo;
        visible.replace('\0', "\\0");
        fallar(QStringLiteral(
                   "El archivo de instalación contiene «%1», cuyo nombre lleva un byte nulo. No se ha instalado nada.")
                   .arg(QString::fromUtf8(visible)));
    }
    a.miembros.reserve(size_t(std::max<zip_int64_t>(cuenta, 0)));
    for (zip_int64_t i = 0; i < cuenta; ++i) {
        const char *crudo = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        zip_stat_t datos;
        if (!crudo || zip_stat_index(z, zip_uint64_t(i), 0, &datos) != 0 || !(datos.valid & ZIP_STAT_SIZE))
            fallar(QStringLiteral("El archivo de instalación está dañado: %1").arg(textoError(zip_get_error(z))));
        const QString nombre = QString::fromUtf8(crudo);
        const QString motivo = MotivoNombreRechazado(nombre);
        if (!motivo.isEmpty())
            fallar(QStringLiteral("El archivo de instalación contiene «%1», que %2. No se ha instalado nada.").arg(nombre, motivo));
        const bool carpetaMiembro = nombre.endsWith(QLatin1Char('/')) || nombre.endsWith(QLatin1Char('\\'));
        mode_t modo = 0;
        const bool deUnix = modoUnix(z, zip_uint64_t(i), &modo);
        if (deUnix && S_ISLNK(modo))
            fallar(QStringLiteral("El archivo de instalación contiene «%1», que es un enlace simbólico. No se ha instalado nada.").arg(nombre));
        if (deUnix && (modo & S_IFMT) != 0 && !S_ISREG(modo) && !S_ISDIR(modo))
            fallar(QStringLiteral("El archivo de instalación contiene «%1», que no es un fichero. No se ha instalado nada.").arg(nombre));
        const QString ruta = RutaRelativa(nombre);
        if (ruta.isEmpty())
            continue;  // "./" names the folder itself
        a.miembros.push_back({zip_uint64_t(i), ruta, carpetaMiembro || (deUnix && S_ISDIR(modo)),
                              deUnix && (modo & 0111), quint64(datos.size)});
    }
    std::vector<char> bufer(256 * 1024);
    for (const Miembro &m : a.miembros)
        if (!m.carpeta)
            comprobarTamanoReal(z, m, bufer);
    return a;
}

} // namespace

ContenidoArchivo ComprobarArchivo(const QString &archivo)
{
    const Abierto a = abrir(archivo);
    if (a.miembros.empty())
        fallar(QStringLiteral("El archivo de instalación está vacío. No se ha instalado nada."));
    ContenidoArchivo contenido;
    bool programa = false;
    for (const Miembro &m : a.miembros) {
        if (m.carpeta)
            continue;
        contenido.bytes = sumar(contenido.bytes, m.bytes);
        programa = programa || m.ruta == QString::fromUtf8(kPrograma);
    }
    if (!programa)
        fallar(QStringLiteral("El archivo de instalación no contiene el programa «%1». No se ha instalado nada.")
                   .arg(QString::fromUtf8(kPrograma)));
    return contenido;
}

void ExtraerTodo(const QString &archivo, const QString &carpeta)
{
    // every member is checked first, so a refused archive writes nothing
    const Abierto a = abrir(archivo);
    std::vector<char> bufer(256 * 1024);
    for (const Miembro &m : a.miembros) {
        if (m.carpeta) {
            comprobarSinEnlaces(carpeta, m.ruta, true);
            crearCarpetas(carpeta, m.ruta);
        } else {
            extraerFichero(a.zip.get(), m, carpeta, bufer);
        }
    }
}

QString TextoErrorSistema(int numero)
{
    static const struct {
        int numero;
        const char *texto;
    } textos[] = {
        {EPERM, "Operación no permitida"},
        {ENOENT, "No existe el fichero o la carpeta"},
        {EINTR, "Llamada interrumpida"},
        {EIO, "Error de lectura o escritura en el disco"},
        {ENXIO, "No existe el dispositivo"},
        {EBADF, "Descriptor de fichero no válido"},
        {ENOMEM, "No hay memoria suficiente"},
        {EACCES, "Permiso denegado"},
        {EBUSY, "El dispositivo o el recurso está ocupado"},
        {EEXIST, "El fichero ya existe"},
        {EXDEV, "Enlace entre dispositivos distintos"},
        {ENODEV, "No existe el dispositivo"},
        {ENOTDIR, "No es una carpeta"},
        {EISDIR, "Es una carpeta"},
        {EINVAL, "Argumento no válido"},
        {ENFILE, "Hay demasiados ficheros abiertos en el sistema"},
        {EMFILE, "Hay demasiados ficheros abiertos"},
        {ETXTBSY, "El fichero es un programa que se está ejecutando"},
        {EFBIG, "El fichero es demasiado grande"},
        {ENOSPC, "No queda espacio en el disco"},
        {ESPIPE, "No se puede buscar en el fichero"},
        {EROFS, "El disco es de sólo lectura"},
        {EMLINK, "Demasiados enlaces"},
        {ENAMETOOLONG, "Nombre de fichero demasiado largo"},
        {ELOOP, "Demasiados niveles de enlaces simbólicos"},
        {ENOTEMPTY, "La carpeta no está vacía"},
        {EDQUOT, "Se ha superado la cuota de disco"},
        {ESTALE, "El fichero de red ya no está disponible"},
        {EOVERFLOW, "El valor es demasiado grande"},
    };
    for (const auto &t : textos)
        if (t.numero == numero)
            return QString::fromUtf8(t.texto);
    return QStringLiteral("Error del sistema número %1").arg(numero);
}

QString TextoErrorZip(int codigoZip, int codigoSistema)
{
    // whether the second code is an errno (S) or a zlib code (Z), as libzip says
    static const struct {
        int codigo;
        char segundo;
        const char *texto;
    } textos[] = {
        {ZIP_ER_OK, 0, "Sin error"},
        {ZIP_ER_MULTIDISK, 0, "No se admiten archivos ZIP repartidos en varios discos"},
        {ZIP_ER_RENAME, 'S', "No se puede renombrar el fichero temporal"},
        {ZIP_ER_CLOSE, 'S', "No se puede cerrar el archivo ZIP"},
        {ZIP_ER_SEEK, 'S', "Error al buscar en el archivo"},
        {ZIP_ER_READ, 'S', "Error de lectura"},
        {ZIP_ER_WRITE, 'S', "Error de escritura"},
        {ZIP_ER_CRC, 0, "Los datos no coinciden con su suma de control (CRC)"},
        {ZIP_ER_ZIPCLOSED, 0, "El archivo ZIP que lo contiene se ha cerrado"},
        {ZIP_ER_NOENT, 0, "No existe el fichero"},
        {ZIP_ER_EXISTS, 0, "El fichero ya existe"},
        {ZIP_ER_OPEN, 'S', "No se puede abrir el fichero"},
        {ZIP_ER_TMPOPEN, 'S', "No se puede crear el fichero temporal"},
        {ZIP_ER_ZLIB, 'Z', "Error al descomprimir"},
        {ZIP_ER_MEMORY, 0, "No hay memoria suficiente"},
        {ZIP_ER_CHANGED, 0, "El fichero ha cambiado"},
        {ZIP_ER_COMPNOTSUPP, 0, "Método de compresión no admitido"},
        {ZIP_ER_EOF, 0, "El archivo termina antes de tiempo"},
        {ZIP_ER_INVAL, 0, "Argumento no válido"},
        {ZIP_ER_NOZIP, 0, "No es un archivo ZIP"},
        {ZIP_ER_INTERNAL, 0, "Error interno"},
        {ZIP_ER_INCONS, 0, "El archivo ZIP es incoherente"},
        {ZIP_ER_REMOVE, 'S', "No se puede borrar el fichero"},
        {ZIP_ER_DELETED, 0, "El fichero se ha borrado"},
        {ZIP_ER_ENCRNOTSUPP, 0, "Método de cifrado no admitido"},
        {ZIP_ER_RDONLY, 0, "El archivo es de sólo lectura"},
        {ZIP_ER_NOPASSWD, 0, "Falta la contraseña"},
        {ZIP_ER_WRONGPASSWD, 0, "La contraseña no es correcta"},
        {ZIP_ER_OPNOTSUPP, 0, "Operación no admitida"},
        {ZIP_ER_INUSE, 0, "El recurso aún está en uso"},
        {ZIP_ER_TELL, 'S', "Error al leer la posición en el archivo"},
        {ZIP_ER_COMPRESSED_DATA, 0, "Los datos comprimidos no son válidos"},
        {ZIP_ER_CANCELLED, 0, "Operación cancelada"},
    };
    for (const auto &t : textos) {
        if (t.codigo != codigoZip)
            continue;
        const QString texto = QString::fromUtf8(t.texto);
        if (t.segundo == 'S' && codigoSistema != 0)
            return texto + QStringLiteral(": ") + TextoErrorSistema(codigoSistema);
        if (t.segundo == 'Z' && codigoSistema != 0)
            return texto + QStringLiteral(" (zlib %1)").arg(codigoSistema);
        return texto;
    }
    return QStringLiteral("Error %1 al leer el archivo ZIP").arg(codigoZip);
}

}  // namespace instalador
