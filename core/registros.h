#pragma once
// Layouts of the record files. Every record is decoded and encoded field by
// field, little-endian, at its exact size, whatever the host.

#include "core/tipos.h"

#include <cstddef>
#include <string>

struct TRegGrado {
    int32_t Rama = 0;
    int32_t GrupoParecido = 0;
    int32_t Itinerario1 = 0;
    int32_t Itinerario2 = 0;
    Tabla<int32_t, 1, 4> Profesion; // Profesion1..Profesion4
    int32_t Familia = 0;
    int32_t Codigo = 0;
    static constexpr size_t tamano = 40;
};

struct TRegFPS {
    Tabla<int32_t, 1, 4> Itinerario;
    Tabla<int32_t, 1, 13> Requisito;
    Tabla<int32_t, 1, 6> Profesion;
    int32_t Familia = 0;
    int32_t Reservado = 0;
    static constexpr size_t tamano = 100;
};

struct TRegFPM {
    Tabla<int32_t, 1, 3> Profesion;
    int32_t Familia = 0;
    int32_t Reservado = 0;
    static constexpr size_t tamano = 20;
};

struct TRegOtros {
    Tabla<int32_t, 1, 2> Profesion;
    int32_t Reservado = 0;
    static constexpr size_t tamano = 12;
};

struct TFilaLugar {
    int32_t Num = 0;
    Tabla<int32_t, 1, 25> Titulos;
    static constexpr size_t tamano = 104;
};
using TBloqueLugares = Tabla<TFilaLugar, 1, 1100>;
constexpr size_t TamanoBloqueLugares = 1100 * TFilaLugar::tamano;

struct TGrupoItems {
    uint8_t Num = 0;
    Tabla<uint8_t, 1, 50> Items;
    static constexpr size_t tamano = 51;
};
using TRegGruB = Tabla<TGrupoItems, 1, 20>;
constexpr size_t TamanoRegGruB = 20 * TGrupoItems::tamano;

struct TListaCarrera {
    uint8_t Num = 0;
    Tabla<uint8_t, 1, 100> Valores;
    static constexpr size_t tamano = 101;
};
using TRegCarn = Tabla<TListaCarrera, 1, 300>;
constexpr size_t TamanoRegCarn = 300 * TListaCarrera::tamano;

constexpr int ColumnasPuntos = 281;
constexpr int ValoresColumnaPuntos = 636;
using TColumnaPuntos = Tabla<uint32_t, 1, ValoresColumnaPuntos>;
using TRegPuntos = Tabla<TColumnaPuntos, 1, ColumnasPuntos>;
constexpr size_t TamanoRegPuntos = size_t(ColumnasPuntos) * ValoresColumnaPuntos * 4;

using TMapaComunidades = Tabla<Tabla<uint8_t, 1, 196>, 1, 281>;
using TMapaZonas = Tabla<Tabla<uint8_t, 1, 220>, 1, 281>;

using TTablaGrados = Tabla<TRegGrado, 1, 300>;
using TTablaFPS = Tabla<TRegFPS, 1, 200>;
using TTablaFPM = Tabla<TRegFPM, 1, 200>;
using TTablaOtros = Tabla<TRegOtros, 1, 50>;

// Decoding from and encoding to the bytes of one record. `p` points at the
// record's first byte and holds exactly the record's size.
namespace registro {
void decodificar(const char *p, TRegGrado &r);
void decodificar(const char *p, TRegFPS &r);
void decodificar(const char *p, TRegFPM &r);
void decodificar(const char *p, TRegOtros &r);
void decodificar(const char *p, TFilaLugar &r);
void decodificar(const char *p, TGrupoItems &r);
void decodificar(const char *p, TListaCarrera &r);

void codificar(const TRegGrado &r, char *p);
void codificar(const TRegFPS &r, char *p);
void codificar(const TRegFPM &r, char *p);
void codificar(const TRegOtros &r, char *p);
void codificar(const TFilaLugar &r, char *p);
void codificar(const TGrupoItems &r, char *p);
void codificar(const TListaCarrera &r, char *p);

// Whole records (a table of entries written back to back).
template <class T, int Lo, int Hi>
void decodificarTabla(const char *p, Tabla<T, Lo, Hi> &t)
{
    for (int i = Lo; i <= Hi; ++i)
        decodificar(p + size_t(i - Lo) * T::tamano, t[i]);
}
template <class T, int Lo, int Hi>
std::string codificarTabla(const Tabla<T, Lo, Hi> &t)
{
    std::string s(size_t(Hi - Lo + 1) * T::tamano, '\0');
    for (int i = Lo; i <= Hi; ++i)
        codificar(t[i], s.data() + size_t(i - Lo) * T::tamano);
    return s;
}
void decodificarPuntos(const char *p, TRegPuntos &t);
std::string codificarPuntos(const TRegPuntos &t);
} // namespace registro
