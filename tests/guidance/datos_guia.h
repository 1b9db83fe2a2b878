#pragma once
// Small stores for the PCPI, certificates and catalogue tests: captions
// "C<n>", a PCPI list with its nine groups, certificate lists with their
// groups and requirement names, and a few studies of two families.

#include "core/almacen.h"
#include "core/cadenas.h"

#include <string>
#include <vector>

namespace guia {

inline std::string Relleno(std::string s, size_t n = 60)
{
    s.resize(n, ' ');
    return s;
}

inline void Textos()
{
    Almacen &a = almacen();
    for (int n = 1; n <= NumTextos; ++n)
        a.Textos[n] = "C" + std::to_string(n);
}

inline void Lineas(TTablaLineas &t, int32_t &num, const std::vector<std::string> &l, size_t ancho = 60)
{
    num = 0;
    for (const std::string &s : l)
        t[++num] = Relleno(s, ancho);
}

// fpip: groups "2", "13  " (families 1 and 3), the place search; headings
// at lines 1 and 4 once the groups are gone.
inline void Pcpi()
{
    Almacen &a = almacen();
    std::vector<std::string> l = {"2   Oficinas", "13  Campo y deporte", "5   Artes", "7   Madera", "8   Luz",
                                  "9   Agua",     "A   Metal",           "B   Cocina", "0   Estudiar cerca"};
    for (const char *s : {"1-   Deporte", "1Monitor", "1Socorrista", "3-   Campo", "3Jardinero", "2Oficinista"})
        l.push_back(s);
    Lineas(a.LineasFPIP, a.NumLineasFPIP, l);
    a.NumLineasIPModulos = 0;
    // Blocks of lines 1..5 (the title of line 6 has none).
    for (int m = 1; m <= 5; ++m)
        for (int k = 1; k <= 10; ++k)
            a.LineasIPModulos[++a.NumLineasIPModulos] =
                Relleno(k == 3 && m == 3 ? std::string() : (k <= 5 ? "mod" : "emp") + std::to_string(m) + "." + std::to_string(k));
    Lineas(a.LineasInforma, a.NumLineasInforma,
           {"38  Requisitos", "38Tener 16 a\xf1os", "", "39  Contenidos", "39M\xf3" "dulos generales",
            "17  Acceso", "17Con la ESO"});
}

// certifica and certificaH with their nine groups and nine requirement names.
inline void Certificados()
{
    Almacen &a = almacen();
    std::vector<std::string> l = {"3J      Campo", "26      Oficinas", "P       Coches", "E       Comida", "N       Gente",
                                  "A       Metal", "G       Redes",    "B       Bares",  "1       Deporte"};
    for (const char *s : {"2-Administraci\xf3n", "2Recepci\xf3n", "2Contabilidad", "P-Transporte", "PConductor",
                          "P-Mantenimiento", "PMec\xe1nico", "3-Agraria", "3Jardiner\xed" "a"})
        l.push_back(s);
    Lineas(a.LineasCertificados, a.NumLineasCertificados, l);
    a.NumLineasCertificadosH = 0;
    const char *req[9] = {"1Sin requisitos", "2Graduado en ESO", "3Nivel 2", "4Certif. nivel 1 de la familia", "5Prueba GM",
                          "6Bachiller", "7Nivel 3", "8Nivel 2 familia", "9Prueba GS"};
    for (const char *r : req)
        a.LineasCertificadosH[++a.NumLineasCertificadosH] = r;
    for (const char *h : {"-Administraci\xf3n", "129400 Atender la recepci\xf3n", "12 500 Llevar cuentas",
                          "-Transporte", "4  300 Conducir", "-Mantenimiento", "   200 Reparar", "-Agraria",
                          "1  250 Cuidar jardines"})
        a.LineasCertificadosH[++a.NumLineasCertificadosH] = h;
}

} // namespace guia
