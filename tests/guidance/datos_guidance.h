#pragma once
// A small store for the university-access and statistics windows: six
// degrees (one per branch and one without), an FPS list whose lines reach
// known branches, and the captions as "C<n>".

#include "tests/core/fixture.h"

#include "core/almacen.h"

#include <string>
#include <utility>
#include <vector>

inline void PonerTextosPrueba(const std::vector<std::pair<int, std::string>> &propios = {})
{
    Almacen &a = almacen();
    for (int n = 1; n <= NumTextos; ++n)
        a.Textos[n] = "C" + std::to_string(n);
    for (const auto &[n, t] : propios)
        a.Textos[n] = t;
}

// Degrees 1..5 of branches 1..5, degree 6 without a branch.
inline void PonerGrados()
{
    Almacen &a = almacen();
    a.AnchoLinea = 60;
    const char *grados[] = {"Bellas Artes", "Fisica", "Derecho", "Arquitectura", "Medicina", "Sin rama"};
    a.NumLineasCarreras = 6;
    for (int d = 1; d <= 6; ++d) {
        a.LineasCarreras[d] = grados[d - 1];
        a.TablaGrados[d].Rama = d <= 5 ? d : 0;
    }
    for (int b = 1; b <= 5; ++b)
        a.NombresRama[b] = "Rama" + std::to_string(b);
}

// FPS columns are the modalities 1 Artes .. 6 Ciencias de la Salud.
inline const std::vector<std::string> &LineasFPSPrueba()
{
    static const std::vector<std::string> l = {
        "0000000Elige un ciclo:",
        "1234567-CICLOS DE GRADO SUPERIOR",
        "0200000-HUMANIDADES",
        "0200000Guia",
        "1000000Pintura",
        "0000000Sin acceso",
        "0030060Laboratorio",
        "0004500Comercio",
    };
    return l;
}

inline void PonerFPS()
{
    Almacen &a = almacen();
    const auto &l = LineasFPSPrueba();
    a.NumLineasFPS = int32_t(l.size());
    for (size_t k = 0; k < l.size(); ++k)
        a.LineasFPS[int(k + 1)] = l[k];
}
