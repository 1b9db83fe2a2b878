#pragma once
// The shape of a shipped text file, as far as the file alone tells it: its
// line count, its widest line, the columns that hold digits or codes, and a
// last line that ends. A file cut short, a line run into the next one or a
// letter where a number goes would otherwise be read as data and change what
// a student is told; they are damage, reported naming the file.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Columns desde..hasta of lines lineaDesde..lineaHasta (0: to the end) hold
// only the bytes of `admitidos`.
struct ReglaColumnas {
    int desde, hasta;
    const char *admitidos;
    int lineaDesde = 1, lineaHasta = 0;
};

struct FormaFichero {
    const char *nombre; // lower case, without a language folder
    int ancho;          // the widest line, in bytes
    int lineasMin = 1, lineasMax = 0; // 0: no upper bound
    std::vector<ReglaColumnas> columnas;
    // Columns desde..hasta of every `cada`-th line from line 1 hold its
    // block's number, right-aligned, and the lines are whole blocks: a line
    // lost or repeated shifts every number after it.
    struct Numeracion {
        int desde = 0, hasta = 0, cada = 1;
    } numeracion = {};
};

// The files whose shape is known, one row each.
const std::vector<FormaFichero> &FormasFicheros();
const FormaFichero *FormaDe(std::string_view nombre);

// What is wrong with a text file's bytes ("línea k: ..." or a whole-file
// fault), or an empty text when it is sound. Bytes no data text holds (the
// control bytes other than TAB, CR and LF, and the five that Windows-1252
// leaves unassigned) are damage in any file; the rest is checked only for
// the files of the table, which all end their last line.
std::string DanoTexto(std::string_view nombre, std::string_view datos);

// The line loaders' report of a damaged file, as they report a missing one:
// a message naming it and the abort flag.
void AvisarDano(const std::string &nombre, const std::string &dano);

// A whole text file, checked: a missing, empty or damaged one throws
// ErrorEntradaSalida naming it.
QByteArray LeerTextoOLanzar(const std::string &nombre);

// A line count that another file sets (certificaH line for line with
// certifica, ten IPmodulos lines per PCPI title, every question that the
// questionnaire's areas name): outside minimo..maximo it is reported as
// AvisarDano does. True when it holds.
bool ComprobarLineas(const std::string &nombre, int32_t num, int32_t minimo, int32_t maximo);

// The data set's manifest ("manifiesto", beside the files): for every file
// the generator writes, its line count, its size and a checksum, so that a
// file whose layout states no count is checked too. Its last line holds the
// number of entries and the checksum of the lines before it.
namespace manifiesto {

inline constexpr const char *Nombre = "manifiesto";

// The files it lists, lower case; record files have no line count.
const std::vector<std::string_view> &Ficheros();
bool EsRegistro(std::string_view nombre);

// The checksum of the bytes.
uint64_t Suma(std::string_view datos);

// The manifest of the listed files found in `carpeta` (the file names as
// they are there, compared without regard to case).
std::string Texto(const QString &carpeta);
// Writes it into the folder; throws ErrorEntradaSalida when it cannot.
void Escribir(const QString &carpeta);

// What is wrong with a file's bytes against the manifest of its folder:
// the file to name (the file, or the manifest when that is missing or
// damaged) and the damage; an empty damage when it holds or the file is
// not one the manifest lists.
struct Dano {
    std::string fichero, que;
};
Dano Comprobar(const std::string &nombre, std::string_view datos);

} // namespace manifiesto

// The damage checks a loader makes on a whole file's bytes: its text shape
// (text files only), then the manifest. Empty `que` when it is sound.
manifiesto::Dano DanoFichero(const std::string &nombre, std::string_view datos, bool texto);
