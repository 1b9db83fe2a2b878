#pragma once
// Small ZIP archives made by the tests, with whatever member names, types
// and damage a test needs.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <tuple>
#include <zip.h>

namespace prueba {

struct MiembroPrueba {
    QByteArray nombre;
    QByteArray datos;
    unsigned modo = S_IFREG | 0644;  // Unix type and permissions
    qint64 declara = -1;             // the size its headers state, when not its own
};

// Makes both headers of member `nombre` state `bytes` as its size once
// extracted; its data stays as it is.
inline bool declararTamano(const QString &ruta, const QByteArray &nombre, quint32 bytes)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray b = f.readAll();
    int cambiados = 0;
    for (const auto &[firma, tamano, largoNombre, inicioNombre] :
         {std::tuple{QByteArray("PK\x03\x04"), 22, 26, 30}, std::tuple{QByteArray("PK\x01\x02"), 24, 28, 46}}) {
        for (qsizetype i = b.indexOf(firma); i >= 0 && i + inicioNombre <= b.size(); i = b.indexOf(firma, i + 1)) {
            const int n = quint8(b[i + largoNombre]) | quint8(b[i + largoNombre + 1]) << 8;
            if (b.mid(i + inicioNombre, n) != nombre)
                continue;
            for (int k = 0; k < 4; ++k)
                b[i + tamano + k] = char(bytes >> (8 * k));
            ++cambiados;
        }
    }
    return cambiados == 2 && f.seek(0) && f.write(b) == b.size();
}

// Replaces every `de` in the file by `a`, of the same length.
inline bool cambiarEnFichero(const QString &ruta, const QByteArray &de, const QByteArray &a)
{
    QFile f(ruta);
    if (de.size() != a.size() || !f.open(QIODevice::ReadWrite))
        return false;
    QByteArray b = f.readAll();
    b.replace(de, a);
    return f.seek(0) && f.write(b) == b.size();
}

// Writes the archive; false when libzip refused. A NUL byte in a name, which
// libzip cannot write, is written as '#' and put in afterwards.
inline bool crearArchivo(const QString &ruta, const QList<MiembroPrueba> &miembros)
{
    QFile::remove(ruta);
    if (miembros.isEmpty()) {
        // libzip writes no file for an empty archive: just the end record
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray("PK\x05\x06") + QByteArray(18, '\0')) == 22;
    }
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const MiembroPrueba &m : miembros) {
        zip_int64_t i;
        const QByteArray nombre = QByteArray(m.nombre).replace('\0', '#');
        if (m.nombre.endsWith('/')) {
            i = zip_dir_add(z, nombre.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t *s = zip_source_buffer(z, m.datos.constData(), zip_uint64_t(m.datos.size()), 0);
            i = s ? zip_file_add(z, nombre.constData(), s, ZIP_FL_ENC_UTF_8) : -1;
            if (i < 0 && s)
                zip_source_free(s);
        }
        if (i < 0 || zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(m.modo) << 16) != 0) {
            zip_discard(z);
            return false;
        }
    }
    if (zip_close(z) != 0)
        return false;
    for (const MiembroPrueba &m : miembros)
        if (m.nombre.contains('\0') && !cambiarEnFichero(ruta, QByteArray(m.nombre).replace('\0', '#'), m.nombre))
            return false;
    for (const MiembroPrueba &m : miembros)
        if (m.declara >= 0 && !declararTamano(ruta, m.nombre, quint32(m.declara)))
            return false;
    return true;
}

// An archive with one program file that says it extracts to `bytes` (in
// zip64 fields), though its data is a few bytes: for sizes no test can write.
inline bool crearArchivoQueDiceOcupar(const QString &ruta, quint64 bytes)
{
    QByteArray b;
    auto u16 = [&](quint16 v) {
        b += char(v & 0xff);
        b += char(v >> 8);
    };
    auto u32 = [&](quint32 v) {
        u16(quint16(v));
        u16(quint16(v >> 16));
    };
    auto u64 = [&](quint64 v) {
        u32(quint32(v));
        u32(quint32(v >> 32));
    };
    const QByteArray nombre("rumbora10_11");
    const QByteArray datos("\x03\x00", 2); // an empty deflate stream
    auto zip64 = [&] {
        u16(1);
        u16(16);
        u64(bytes);
        u64(quint64(datos.size()));
    };
    auto comunes = [&] { // version needed .. name and extra lengths
        u16(45);
        u16(0);
        u16(8);
        u16(0);
        u16(0x21);
        u32(0);
        u32(0xffffffff);
        u32(0xffffffff);
        u16(quint16(nombre.size()));
        u16(20);
    };
    u32(0x04034b50);
    comunes();
    b += nombre;
    zip64();
    b += datos;
    const quint32 directorio = quint32(b.size());
    u32(0x02014b50);
    u16(3 << 8 | 45);
    comunes();
    u16(0);
    u16(0);
    u16(0);
    u32(quint32(S_IFREG | 0755) << 16);
    u32(0);
    b += nombre;
    zip64();
    const quint32 largo = quint32(b.size()) - directorio;
    u32(0x06054b50);
    u16(0);
    u16(0);
    u16(1);
    u16(1);
    u32(largo);
    u32(directorio);
    u16(0);
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Text that deflates well, so that a damaged byte lands in compressed data.
inline QByteArray textoLargo(int lineas)
{
    QByteArray t;
    for (int i = 0; i < lineas; ++i)
        t += "Linea " + QByteArray::number(i) + " de un fichero de datos de prueba.\r\n";
    return t;
}

// Every file under `carpeta`, relative, with "/" separators, sorted.
inline QStringList ficherosBajo(const QString &carpeta)
{
    QStringList r;
    const QDir raiz(carpeta);
    QList<QString> pendientes{carpeta};
    while (!pendientes.isEmpty()) {
        const QDir d(pendientes.takeLast());
        for (const QFileInfo &i : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (i.isDir() && !i.isSymLink())
                pendientes << i.filePath();
            else
                r << raiz.relativeFilePath(i.filePath());
        }
    }
    r.sort();
    return r;
}

}  // namespace prueba
