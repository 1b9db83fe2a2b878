#include "core/registros.h"

namespace registro {
namespace {

int32_t leer32(const char *p)
{
    auto b = reinterpret_cast<const unsigned char *>(p);
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

void escribir32(int32_t v, char *p)
{
    auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = char((u >> (8 * i)) & 0xFF);
}

template <int Lo, int Hi>
void leerEnteros(const char *p, Tabla<int32_t, Lo, Hi> &t)
{
    for (int i = Lo; i <= Hi; ++i)
        t[i] = leer32(p + 4 * (i - Lo));
}

template <int Lo, int Hi>
void escribirEnteros(const Tabla<int32_t, Lo, Hi> &t, char *p)
{
    for (int i = Lo; i <= Hi; ++i)
        escribir32(t[i], p + 4 * (i - Lo));
}

template <int Lo, int Hi>
void leerBytes(const char *p, Tabla<uint8_t, Lo, Hi> &t)
{
    for (int i = Lo; i <= Hi; ++i)
        t[i] = uint8_t(p[i - Lo]);
}

template <int Lo, int Hi>
void escribirBytes(const Tabla<uint8_t, Lo, Hi> &t, char *p)
{
    for (int i = Lo; i <= Hi; ++i)
        p[i - Lo] = char(t[i]);
}

} // namespace

void decodificar(const char *p, TRegGrado &r)
{
    r.Rama = leer32(p);
    r.GrupoParecido = leer32(p + 4);
    r.Itinerario1 = leer32(p + 8);
    r.Itinerario2 = leer32(p + 12);
    leerEnteros(p + 16, r.Profesion);
    r.Familia = leer32(p + 32);
    r.Codigo = leer32(p + 36);
}

void codificar(const TRegGrado &r, char *p)
{
    escribir32(r.Rama, p);
    escribir32(r.GrupoParecido, p + 4);
    escribir32(r.Itinerario1, p + 8);
    escribir32(r.Itinerario2, p + 12);
    escribirEnteros(r.Profesion, p + 16);
    escribir32(r.Familia, p + 32);
    escribir32(r.Codigo, p + 36);
}

void decodificar(const char *p, TRegFPS &r)
{
    leerEnteros(p, r.Itinerario);
    leerEnteros(p + 16, r.Requisito);
    leerEnteros(p + 68, r.Profesion);
    r.Familia = leer32(p + 92);
    r.Reservado = leer32(p + 96);
}

void codificar(const TRegFPS &r, char *p)
{
    escribirEnteros(r.Itinerario, p);
    escribirEnteros(r.Requisito, p + 16);
    escribirEnteros(r.Profesion, p + 68);
    escribir32(r.Familia, p + 92);
    escribir32(r.Reservado, p + 96);
}

void decodificar(const char *p, TRegFPM &r)
{
    leerEnteros(p, r.Profesion);
    r.Familia = leer32(p + 12);
    r.Reservado = leer32(p + 16);
}

void codificar(const TRegFPM &r, char *p)
{
    escribirEnteros(r.Profesion, p);
    escribir32(r.Familia, p + 12);
    escribir32(r.Reservado, p + 16);
}

void decodificar(const char *p, TRegOtros &r)
{
    leerEnteros(p, r.Profesion);
    r.Reservado = leer32(p + 8);
}

void codificar(const TRegOtros &r, char *p)
{
    escribirEnteros(r.Profesion, p);
    escribir32(r.Reservado, p + 8);
}

void decodificar(const char *p, TFilaLugar &r)
{
    r.Num = leer32(p);
    leerEnteros(p + 4, r.Titulos);
}

void codificar(const TFilaLugar &r, char *p)
{
    escribir32(r.Num, p);
    escribirEnteros(r.Titulos, p + 4);
}

void decodificar(const char *p, TGrupoItems &r)
{
    r.Num = uint8_t(p[0]);
    leerBytes(p + 1, r.Items);
}

void codificar(const TGrupoItems &r, char *p)
{
    p[0] = char(r.Num);
    escribirBytes(r.Items, p + 1);
}

void decodificar(const char *p, TListaCarrera &r)
{
    r.Num = uint8_t(p[0]);
    leerBytes(p + 1, r.Valores);
}

void codificar(const TListaCarrera &r, char *p)
{
    p[0] = char(r.Num);
    escribirBytes(r.Valores, p + 1);
}

void decodificarPuntos(const char *p, TRegPuntos &t)
{
    for (int x = 1; x <= ColumnasPuntos; ++x) {
        auto &col = t[x];
        const char *q = p + size_t(x - 1) * ValoresColumnaPuntos * 4;
        for (int v = 1; v <= ValoresColumnaPuntos; ++v)
            col[v] = uint32_t(leer32(q + 4 * (v - 1)));
    }
}

std::string codificarPuntos(const TRegPuntos &t)
{
    std::string s(TamanoRegPuntos, '\0');
    for (int x = 1; x <= ColumnasPuntos; ++x)
        for (int v = 1; v <= ValoresColumnaPuntos; ++v)
            escribir32(int32_t(t[x][v]), s.data() + (size_t(x - 1) * ValoresColumnaPuntos + (v - 1)) * 4);
    return s;
}

} // namespace registro
