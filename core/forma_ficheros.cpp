#include "core/forma_ficheros.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/escritores.h"
#include "core/mensajes.h"
#include "core/tipos.h"
#include "platform/ficheros.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *Cifras = "0123456789";
constexpr const char *CifrasOBlanco = "0123456789 ";
// Family codes of familias lines 1..26.
constexpr const char *Familias = "123456789ABCDEFGHIJKLMNOPQ";
constexpr const char *FamiliasOBlanco = " 123456789ABCDEFGHIJKLMNOPQ";
constexpr const char *FamiliasOCero = "0123456789ABCDEFGHIJKLMNOPQ";
// Activity codes ("NUME"), and where a second one may be left blank.
constexpr const char *Codigo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr const char *CodigoOBlanco = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The zone block of a centres line, and an FP2 family (1-9, A-U).
constexpr const char *Bloques = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char *FamiliasFP2 = "123456789ABCDEFGHIJKLMNOPQRSTU";

std::string minusculas(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The name without the folders of a path or the language folder in front.
std::string base(std::string_view nombre)
{
    const size_t corte = nombre.find_last_of("/\\");
    return minusculas(corte == std::string_view::npos ? nombre : nombre.substr(corte + 1));
}

bool byteAjeno(unsigned char c)
{
    if (c < 0x20)
        return c != '\t' && c != '\r' && c != '\n';
    return c == 0x7f || c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d;
}

std::string hex(unsigned char c)
{
    static const char d[] = "0123456789ABCDEF";
    return std::string("0x") + d[c >> 4] + d[c & 15];
}

std::string enLinea(int k, const std::string &que) { return "línea " + std::to_string(k) + ": " + que; }

} // namespace

const std::vector<FormaFichero> &FormasFicheros()
{
    // Widths are those the generator writes within; counts those the data
    // layout fixes. Where digits go they are checked, so that a letter there
    // is never read as a 0.
    static const std::vector<FormaFichero> t = {
        {"cuestion", 51, 35, 0, {{1, 2, Cifras}}},
        {"cuesgm", 75, 12, 0, {{1, 1, FamiliasFP2, 12}, {2, 2, "TZ123456789", 12}, {3, 4, Cifras, 12}}},
        {"informa", 60, 1, 0, {{1, 2, CifrasOBlanco}}},
        {"materias", 60, 1, 0, {{1, 2, CifrasOBlanco}}},
        {"fps", 67, 1, 0, {{1, 7, Cifras}}},
        {"fracortas", 75, 1, 120, {{1, 4, Codigo}, {5, 5, " "}, {6, 9, CodigoOBlanco}}, {71, 73, 1}},
        {"fralargas", 134, 1, 20, {{116, 134, CodigoOBlanco}}},
        {"profesio", 255, 1, 250, {{1, 4, Codigo}, {5, 5, " "}, {6, 9, CodigoOBlanco}, {51, 56, CifrasOBlanco}}},
        {"certifica", 60, 11, 0, {{1, 8, FamiliasOBlanco, 1, 9}, {1, 1, Familias, 10}}},
        {"certificah", 90, 11, 0, {{1, 1, Cifras, 1, 9}, {1, 1, " 123456789-", 10}}},
        {"fpip", 60, 11, 0, {{1, 1, FamiliasOCero, 1, 9}, {1, 1, Familias, 10}}},
        {"ipmodulos", 60, 10, 0, {}},
        {"familias", 60, 49, 49, {{1, 1, Familias, 1, 26}, {1, 6, Cifras, 30, 38}, {1, 6, Cifras, 40, 48}}},
        {"fami_estad.txt", 10, 26, 26, {}},
        {"fp_grados.txt", 255, 1, 0, {}},
        {"activida", 60, 1, 30, {{1, 4, Codigo}, {5, 5, " "}}},
        {"itinerar", 60, 1, 0, {}},
        {"fp2", 60, 1, 0, {}},
        {"asignagm", 65, 26, 0, {}, {1, 4, 26}},
        {"asignafp", 65, 26, 0, {}, {1, 4, 26}},
        {"lu1", 75, 1, 0, {{1, 1, Bloques}, {46, 54, CifrasOBlanco}}},
        {"lu2", 75, 1, 0, {{1, 1, Bloques}, {46, 54, CifrasOBlanco}}},
        {"lu3", 75, 1, 0, {{1, 1, Bloques}, {46, 54, CifrasOBlanco}}},
        {"lu4", 75, 1, 0, {{1, 1, Bloques}, {46, 54, CifrasOBlanco}}},
    };
    return t;
}

const FormaFichero *FormaDe(std::string_view nombre)
{
    const std::string b = base(nombre);
    for (const FormaFichero &f : FormasFicheros())
        if (b == f.nombre)
            return &f;
    return nullptr;
}

std::string DanoTexto(std::string_view nombre, std::string_view datos)
{
    // Looked up in a table: every byte of the start-up's files passes here.
    static const auto ajenos = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[size_t(c)] = byteAjeno(static_cast<unsigned char>(c));
        return t;
    }();
    for (size_t i = 0; i < datos.size(); ++i)
        if (const auto c = static_cast<unsigned char>(datos[i]); ajenos[c]) {
            const int k = 1 + int(std::count(datos.begin(), datos.begin() + std::ptrdiff_t(i), '\n'));
            return enLinea(k, "el byte " + hex(c) + " no es texto");
        }
    const FormaFichero *f = FormaDe(nombre);
    if (!f)
        return {};
    if (datos.empty())
        return "el fichero está vacío";
    if (datos.back() != '\n')
        return "la última línea está cortada";
    std::string dano;
    int n = 0;
    RecorrerLineas(datos, [&](std::string_view l) {
        ++n;
        if (!dano.empty())
            return;
        if (l.size() > size_t(f->ancho)) {
            dano = enLinea(n, std::to_string(l.size()) + " caracteres; caben " + std::to_string(f->ancho));
            return;
        }
        for (const ReglaColumnas &r : f->columnas) {
            if (n < r.lineaDesde || (r.lineaHasta > 0 && n > r.lineaHasta))
                continue;
            for (int c = r.desde; c <= r.hasta; ++c) {
                const char x = size_t(c) <= l.size() ? l[size_t(c - 1)] : ' ';
                if (!std::strchr(r.admitidos, x) || x == '\0') {
                    dano = enLinea(n, "columnas " + std::to_string(r.desde) + "-" + std::to_string(r.hasta) +
                                          (r.admitidos == Cifras || r.admitidos == CifrasOBlanco
                                               ? " sin su número"
                                               : " sin su código"));
                    return;
                }
            }
        }
        const FormaFichero::Numeracion &m = f->numeracion;
        if (dano.empty() && m.desde > 0 && (n - 1) % m.cada == 0) {
            const int ancho = m.hasta - m.desde + 1;
            const std::string numero = std::to_string((n - 1) / m.cada + 1);
            const std::string esperado = std::string(size_t(std::max(0, ancho - int(numero.size()))), ' ') + numero;
            if (l.size() < size_t(m.hasta) || l.substr(size_t(m.desde - 1), size_t(ancho)) != esperado)
                dano = enLinea(n, "columnas " + std::to_string(m.desde) + "-" + std::to_string(m.hasta) +
                                      " sin el número " + numero);
        }
    });
    if (!dano.empty())
        return dano;
    if (f->numeracion.desde > 0 && n % f->numeracion.cada != 0)
        return std::to_string(n) + " líneas; van de " + std::to_string(f->numeracion.cada) + " en " +
               std::to_string(f->numeracion.cada);
    if (n < f->lineasMin || (f->lineasMax > 0 && n > f->lineasMax))
        return std::to_string(n) + " líneas; " +
               (f->lineasMax == f->lineasMin ? "lleva " + std::to_string(f->lineasMin)
                : f->lineasMax > 0
                    ? "lleva de " + std::to_string(f->lineasMin) + " a " + std::to_string(f->lineasMax)
                    : "lleva al menos " + std::to_string(f->lineasMin));
    return {};
}

void AvisarDano(const std::string &nombre, const std::string &dano)
{
    MostrarMensaje(QStringLiteral("Fichero dañado (") + ATexto(NombreSimple(nombre)) + QStringLiteral(", ") +
                   QString::fromUtf8(dano.c_str()) + QStringLiteral("). Vuelva a instalar el programa"));
    almacen().Abortar = true;
}

QByteArray LeerTextoOLanzar(const std::string &nombre)
{
    const QByteArray datos = LeerFicheroOLanzar(nombre);
    if (const manifiesto::Dano d = DanoFichero(nombre, {datos.constData(), size_t(datos.size())}, true); !d.que.empty())
        throw ErrorEntradaSalida(ErrorEntradaSalida::FicheroDanado, d.fichero, d.que);
    return datos;
}

bool ComprobarLineas(const std::string &nombre, int32_t num, int32_t minimo, int32_t maximo)
{
    if (num >= minimo && num <= maximo)
        return true;
    AvisarDano(nombre, std::to_string(num) + " líneas; " +
                           (minimo == maximo ? "lleva " + std::to_string(minimo)
                                             : "lleva al menos " + std::to_string(minimo)));
    return false;
}

namespace manifiesto {

namespace {

// Its last line: the count of entries and the checksum of the lines before.
constexpr std::string_view Cierre = "manifiesto ";

std::string carpetaDe(const std::string &nombre)
{
    const size_t corte = nombre.find_last_of("/\\");
    return corte == std::string::npos ? std::string() : nombre.substr(0, corte + 1);
}

int lineasDe(std::string_view datos)
{
    if (datos.empty())
        return 0;
    int n = 0;
    for (const char *p = datos.data(), *fin = p + datos.size();
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(fin - p)))) != nullptr; ++p)
        ++n;
    return !datos.empty() && datos.back() != '\n' ? n + 1 : n;
}

std::string hex16(uint64_t v)
{
    static const char d[] = "0123456789ABCDEF";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4)
        s[size_t(i)] = d[v & 15];
    return s;
}

struct Entrada {
    int lineas = -1;
    long long bytes = -1;
    std::string suma;
};

// The entry of `base` in the manifest's bytes; the damage of the manifest
// itself when it does not hold together.
std::string leer(std::string_view datos, const std::string &base, Entrada &e, bool &hallada)
{
    if (datos.empty() || datos.back() != '\n')
        return "la última línea está cortada";
    const size_t fin = datos.rfind('\n', datos.size() - 2);
    const std::string_view cuerpo = fin == std::string_view::npos ? std::string_view() : datos.substr(0, fin + 1);
    std::string_view ultima = datos.substr(cuerpo.size());
    while (!ultima.empty() && (ultima.back() == '\n' || ultima.back() == '\r'))
        ultima.remove_suffix(1);
    const int entradas = lineasDe(cuerpo);
    if (ultima != std::string(Cierre) + std::to_string(entradas) + " " + hex16(Suma(cuerpo)))
        return "línea " + std::to_string(entradas + 1) + ": no cierra las " + std::to_string(entradas) +
               " líneas de antes";
    hallada = false;
    RecorrerLineas(cuerpo, [&](std::string_view l) {
        const size_t a = l.find(' ');
        if (a == std::string_view::npos || l.substr(0, a) != base)
            return;
        char nombre[64] = {}, lineas[16] = {}, suma[24] = {};
        long long bytes = -1;
        if (std::sscanf(std::string(l).c_str(), "%63s %15s %lld %23s", nombre, lineas, &bytes, suma) == 4) {
            hallada = true;
            e.lineas = std::strcmp(lineas, "-") == 0 ? -1 : std::atoi(lineas);
            e.bytes = bytes;
            e.suma = suma;
        }
    });
    return {};
}

} // namespace

const std::vector<std::string_view> &Ficheros()
{
    static const std::vector<std::string_view> f = {
        "activida", "profesio", "familias", "reqfp", "fp", "fp2", "datfps", "datfpm", "fpip", "certifica", "otros",
        "datot", "lugar", "carreran", "carreranb", "datgrados", "datcarn", "dobles", "comunida", "comuint",
        "comarcas", "comarcasm", "lu1", "lu2", "lu3", "lu4", "datluggs", "datluggm", "datlugip", "textos",
        "asignafp", "asignagm", "asignaot", "ipmodulos", "certificah", "fps", "grados.txt", "cualidad", "interes",
        "itinerar", "cuestion", "cuesgm", "materias", "materiasp", "informa", "fracortas", "fralargas",
        "artesplas", "musica", "danza", "dramatico", "master.txt", "fp_grados.txt", "fami_estad.txt", "datgrub",
        "puntos3"};
    return f;
}

bool EsRegistro(std::string_view nombre) { return nombre.substr(0, 3) == "dat" || nombre == "puntos3"; }

uint64_t Suma(std::string_view datos)
{
    // Eight bytes a step, each step a bijection of the state: a change within
    // one word always shows, and the start-up's 3 MB take well under a
    // millisecond.
    constexpr uint64_t k1 = 0xff51afd7ed558ccdULL, k2 = 0xc4ceb9fe1a85ec53ULL;
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ uint64_t(datos.size());
    size_t i = 0;
    for (; i + 8 <= datos.size(); i += 8) {
        h = (h ^ qFromLittleEndian<quint64>(datos.data() + i)) * k1;
        h ^= h >> 32;
    }
    uint64_t resto = 0;
    for (size_t j = datos.size(); j > i; --j)
        resto = resto << 8 | static_cast<unsigned char>(datos[j - 1]);
    h = (h ^ resto) * k1;
    h ^= h >> 33;
    h *= k2;
    return h ^ (h >> 33);
}

std::string Texto(const QString &carpeta)
{
    const QDir d(carpeta);
    std::string cuerpo;
    for (const QString &f : d.entryList(QDir::Files, QDir::Name)) {
        const std::string b = f.toLower().toStdString();
        if (std::find(Ficheros().begin(), Ficheros().end(), b) == Ficheros().end())
            continue;
        QFile q(d.filePath(f));
        if (!q.open(QIODevice::ReadOnly))
            throw ErrorEntradaSalida(ErrorEntradaSalida::FicheroNoEncontrado, f.toStdString());
        const QByteArray datos = q.readAll();
        const std::string_view v(datos.constData(), size_t(datos.size()));
        cuerpo += b + " " + (EsRegistro(b) ? std::string("-") : std::to_string(lineasDe(v))) + " " +
                  std::to_string(datos.size()) + " " + hex16(Suma(v)) + "\r\n";
    }
    return cuerpo + std::string(Cierre) + std::to_string(lineasDe(cuerpo)) + " " + hex16(Suma(cuerpo)) + "\r\n";
}

void Escribir(const QString &carpeta) { EscribirFichero(QDir(carpeta).filePath(QString::fromLatin1(Nombre)), Texto(carpeta)); }

Dano Comprobar(const std::string &nombre, std::string_view datos)
{
    const std::string b = base(nombre);
    if (std::find(Ficheros().begin(), Ficheros().end(), b) == Ficheros().end())
        return {};
    const std::string m = carpetaDe(nombre) + Nombre;
    QByteArray bytes;
    if (!LeerFichero(m, bytes))
        return {m, "falta el fichero"};
    Entrada e;
    bool hallada = false;
    if (std::string d = leer({bytes.constData(), size_t(bytes.size())}, b, e, hallada); !d.empty())
        return {m, d};
    if (!hallada)
        return {m, "no lista " + b};
    if (e.lineas >= 0)
        if (const int lineas = lineasDe(datos); lineas != e.lineas)
            return {nombre, std::to_string(lineas) + " líneas; lleva " + std::to_string(e.lineas)};
    if (static_cast<long long>(datos.size()) != e.bytes)
        return {nombre, std::to_string(datos.size()) + " bytes; lleva " + std::to_string(e.bytes)};
    if (hex16(Suma(datos)) != e.suma)
        return {nombre, "no es el que se instaló (suma de control)"};
    return {};
}

} // namespace manifiesto

manifiesto::Dano DanoFichero(const std::string &nombre, std::string_view datos, bool texto)
{
    if (texto)
        if (std::string d = DanoTexto(nombre, datos); !d.empty())
            return {nombre, d};
    return manifiesto::Comprobar(nombre, datos);
}
