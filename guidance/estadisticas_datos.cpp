#include "guidance/estadisticas_datos.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "platform/ficheros.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <numeric>

static_assert(sizeof(unsigned __int128) == 16, "the rounding works in 128-bit whole numbers");

int64_t CentrosRedondeados(int64_t n)
{
    if (n < 0)
        return -CentrosRedondeados(-n);
    using U = unsigned __int128;
    // 1.05 x 2^63 to the nearest whole number: 1.05 in a 64-bit mantissa.
    constexpr uint64_t mantisa = 9684540638697514598ULL;
    U p = U(uint64_t(n)) * mantisa; // the product is p / 2^63
    int bits = 0;
    for (U x = p; x != 0; x >>= 1)
        ++bits;
    if (bits > 64) {
        const int s = bits - 64;
        const U resto = p & ((U(1) << s) - 1);
        const U mitad = U(1) << (s - 1);
        p >>= s;
        if (resto > mitad || (resto == mitad && (p & 1)))
            ++p;
        p <<= s;
    }
    U entero = p >> 63;
    const U resto = p & ((U(1) << 63) - 1);
    const U mitad = U(1) << 62;
    if (resto > mitad || (resto == mitad && (entero & 1)))
        ++entero;
    return int64_t(entero);
}

namespace {

bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Recortar(std::string_view s)
{
    while (!s.empty() && EsBlanco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EsBlanco(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal number with "." as decimal point and nothing else: no
// exponent, no comma, no words.
bool LeerDecimal(std::string_view s, double &v)
{
    s = Recortar(s);
    std::string_view cifras = s;
    if (!cifras.empty() && (cifras[0] == '+' || cifras[0] == '-'))
        cifras.remove_prefix(1);
    int digitos = 0, puntos = 0;
    for (char c : cifras) {
        if (c >= '0' && c <= '9')
            ++digitos;
        else if (c == '.')
            ++puntos;
        else
            return false;
    }
    if (digitos == 0 || puntos > 1)
        return false;
    if (!s.empty() && s[0] == '+')
        s.remove_prefix(1);
    double r = 0;
    const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), r, std::chars_format::fixed);
    if (ec != std::errc() || fin != s.data() + s.size())
        return false;
    v = r;
    return true;
}

std::vector<std::string_view> Palabras(std::string_view s)
{
    std::vector<std::string_view> p;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && EsBlanco(s[i]))
            ++i;
        const size_t inicio = i;
        while (i < s.size() && !EsBlanco(s[i]))
            ++i;
        if (i > inicio)
            p.push_back(s.substr(inicio, i - inicio));
    }
    return p;
}

} // namespace

CifrasFamilia LeerCifrasFamilia(std::string_view linea)
{
    CifrasFamilia c;
    const std::string_view t = Recortar(linea);
    const std::vector<std::string_view> p = Palabras(t);
    if (p.size() == 2) {
        c.estudiosOk = LeerDecimal(p[0], c.estudios);
        c.trabajoOk = LeerDecimal(p[1], c.trabajo);
        if (c.estudiosOk && c.trabajoOk)
            return c;
    }
    c = {};
    // Two numbers that fill their five columns touch each other.
    c.estudiosOk = LeerDecimal(Columnas(t, 1, 5), c.estudios);
    c.trabajoOk = LeerDecimal(Columnas(t, 6, 10), c.trabajo);
    if (!c.estudiosOk)
        c.estudios = 0;
    if (!c.trabajoOk)
        c.trabajo = 0;
    return c;
}

std::vector<std::string> LeerLineasHastaVacia(const std::string &nombre)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    std::vector<std::string> l;
    bool fin = false;
    RecorrerLineas({datos.constData(), size_t(datos.size())}, [&](std::string_view s) {
        if (fin)
            return;
        s = Recortar(s);
        if (s.empty() || l.size() >= 170)
            fin = true;
        else
            l.emplace_back(s);
    });
    return l;
}

std::vector<int> OrdenDescendente(const std::vector<double> &valores)
{
    std::vector<int> orden(valores.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(),
                     [&valores](int x, int y) { return valores[size_t(x)] > valores[size_t(y)]; });
    return orden;
}

double PasoAnimacion(double v, bool porcentaje)
{
    if (porcentaje) {
        if (v <= 0.5)
            return 0.01;
        if (v <= 1)
            return 0.05;
        if (v <= 3)
            return 0.1;
        if (v <= 5)
            return 0.2;
        if (v <= 7)
            return 0.3;
        if (v <= 9)
            return 0.4;
        if (v <= 11)
            return 0.5;
        return 0.6;
    }
    if (v <= 2)
        return 0.2;
    if (v <= 5)
        return 1;
    if (v <= 50)
        return 2;
    if (v <= 100)
        return 5;
    if (v <= 200)
        return 10;
    if (v <= 500)
        return 15;
    if (v <= 800)
        return 20;
    return 50;
}

int VistaEstadistica::ScrollMaximo() const { return std::max(1, n() - ventana); }

int VistaEstadistica::ScrollInicial() const
{
    if (elegido < 1)
        return 1;
    return std::clamp(elegido - ventana / 2, 1, ScrollMaximo());
}

std::vector<int> VistaEstadistica::Visibles(int p) const
{
    std::vector<int> r;
    for (int k = std::max(1, p); k <= p + ventana && k <= n(); ++k)
        r.push_back(k);
    return r;
}

double VistaEstadistica::MaximoEje(int p) const
{
    const double margen = porcentaje() ? 5 : 20;
    if (p < 1 || p > n())
        return margen;
    return 1.2 * valores[size_t(p - 1)] + margen;
}

VistaEstadistica VistaCentros(int titulo)
{
    const Almacen &a = almacen();
    const int num = std::clamp<int>(a.NumLineasFP, 0, TTablaLineas::ultimo);
    std::vector<int> centros(size_t(num) + 1, 0);
    for (int k = 1; k <= 4; ++k) {
        const int filas = std::clamp<int>(a.NumLineasCentros[k], 0, TBloqueLugares::ultimo);
        for (int r = 1; r <= filas; ++r) {
            const TFilaLugar &f = a.LugaresGS[k][r];
            for (int j = 1; j <= std::min<int>(f.Num, decltype(f.Titulos)::ultimo); ++j) {
                const int t = f.Titulos[j];
                if (t >= 1 && t <= num)
                    ++centros[size_t(t)];
            }
        }
    }
    // Family headings are no bars: they are left out before the order.
    std::vector<int> titulos;
    std::vector<std::string> nombres;
    std::vector<double> cuenta;
    for (int i = 1; i <= num; ++i) {
        std::string nombre(Recortar(a.LineasFP[i].vista()));
        if (!nombre.empty() && nombre[0] == '-')
            continue;
        if (nombre.size() > 55)
            nombre.resize(55);
        titulos.push_back(i);
        nombres.push_back(std::move(nombre));
        cuenta.push_back(centros[size_t(i)]);
    }
    VistaEstadistica v;
    v.tipo = VistaEstadistica::Centros;
    v.ventana = 8;
    int puesto = 0;
    for (int i : OrdenDescendente(cuenta)) {
        ++puesto;
        v.nombres.push_back(nombres[size_t(i)]);
        v.valores.push_back(double(CentrosRedondeados(int64_t(cuenta[size_t(i)]))));
        if (titulos[size_t(i)] == titulo)
            v.elegido = puesto;
    }
    return v;
}

VistaEstadistica VistaFamilias(const std::vector<std::string> &familias, const std::vector<std::string> &cifras,
                               int familia, bool ordenar)
{
    VistaEstadistica v;
    v.tipo = ordenar ? VistaEstadistica::Familias : VistaEstadistica::EstudiosTrabajo;
    v.ventana = ordenar ? 8 : 6;
    std::vector<std::string> nombres;
    std::vector<double> estudios, trabajo;
    for (size_t i = 0; i < cifras.size(); ++i) {
        nombres.emplace_back(i < familias.size() ? std::string(Copia(familias[i], 2, 60)) : std::string());
        const CifrasFamilia c = LeerCifrasFamilia(cifras[i]);
        v.errores += int(!c.estudiosOk) + int(!c.trabajoOk);
        for (bool ok : {c.estudiosOk, c.trabajoOk})
            if (!ok)
                v.lineasErrores.push_back(int(i) + 1);
        estudios.push_back(c.estudios);
        trabajo.push_back(c.trabajo);
    }
    std::vector<int> orden(cifras.size());
    std::iota(orden.begin(), orden.end(), 0);
    if (ordenar)
        orden = OrdenDescendente(estudios);
    int puesto = 0;
    for (int i : orden) {
        ++puesto;
        v.nombres.push_back(nombres[size_t(i)]);
        v.valores.push_back(estudios[size_t(i)]);
        v.trabajo.push_back(trabajo[size_t(i)]);
        if (i + 1 == familia)
            v.elegido = puesto;
    }
    return v;
}

void Crecimiento::Empezar(double valor, double valor2, bool porcentaje, bool dos)
{
    objetivo = valor;
    objetivo2 = valor2;
    paso = PasoAnimacion(valor, porcentaje);
    animado = 0;
    fase = 0;
    dosSeries = dos;
    activo = true;
    mostrado_ = 0;
    serie_ = 0;
}

void Crecimiento::Paso()
{
    if (!activo)
        return;
    serie_ = dosSeries && fase == 1 ? 1 : 0;
    const double meta = serie_ == 1 ? objetivo2 : objetivo;
    if (animado <= meta) {
        mostrado_ = animado;
    } else {
        mostrado_ = meta;
        if (fase == 0) {
            fase = 1;
            animado = 0;
        } else {
            activo = false;
            fase = 0;
            animado = 0;
        }
    }
    animado += paso;
}

double Crecimiento::Mostrado(int serie, double completo) const
{
    if (!activo)
        return completo;
    if (serie == serie_)
        return mostrado_;
    // View 4: the jobs bar waits for the studies bar, which then stays.
    return serie == 1 ? 0 : completo;
}
