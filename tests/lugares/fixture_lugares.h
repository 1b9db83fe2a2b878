#pragma once
// A small store of places: the 19 communities with Aragón's four zones,
// a few centres of Huesca, Zaragoza (city), Asturias, Melilla, two Catalan
// comarcas and two Madrid areas, and the titles they teach.

#include "core/almacen.h"
#include "core/escritores.h"

#include <string>

namespace fixture {

// A centre line: zone character, town (17), "-", centre (26), phone (9).
inline std::string Centro(char zona, const std::string &pueblo, const std::string &centro, const std::string &tel)
{
    return std::string(1, zona) + Ajustar(pueblo, 17) + "-" + Ajustar(centro, 26) + tel;
}
// A city centre line: zone character, centre name (44), phone.
inline std::string CentroCiudad(char zona, const std::string &centro, const std::string &tel)
{
    return std::string(1, zona) + Ajustar(centro, 44) + tel;
}
// A Catalan or Madrid line with its comarca or area character in column 45.
inline std::string CentroConMarca(char zona, const std::string &pueblo, const std::string &centro, char marca,
                                  const std::string &tel)
{
    std::string l = Centro(zona, pueblo, centro, tel);
    l[44] = marca;
    return l;
}

inline void Titulos(Tabla<TBloqueLugares, 1, 4> &t, int bloque, int fila, std::initializer_list<int> titulos)
{
    TFilaLugar &f = t[bloque][fila];
    f.Num = 0;
    for (int x : titulos)
        f.Titulos[++f.Num] = x;
}

inline void Llenar()
{
    ReiniciarAlmacen();
    RellenarCodigosZona();
    RellenarPuntosEstrellas();
    Almacen &a = almacen();
    static const int primeras[19] = {1, 11, 15, 16, 17, 19, 20, 25, 34, 40, 42, 46, 47, 53, 54, 55, 59, 63, 64};
    static const char *const nombres[19] = {
        "Andaluc\xED\x61", "Arag\xF3n", "Asturias", "Illes Balears", "Canarias", "Cantabria", "Castilla-La Mancha",
        "Castilla y Le\xF3n", "Catalunya", "Extremadura", "Galicia", "La Rioja", "Madrid", "Murcia", "Navarra",
        "Comunitat Valenciana", "Euskadi", "Ceuta", "Melilla"};
    int n = 0;
    for (int i = 0; i < 19; ++i)
        a.LineasComunidades[++n] = Ajustar(NumeroDerecha(primeras[i], 2) + nombres[i], 53);
    for (const char *z : {"Huesca", "Teruel", "Zaragoza (ciudad)", "Zaragoza"})
        a.LineasComunidades[++n] = Ajustar(std::string(" 2") + z, 53);
    for (const char *z : {"Barcelona (ciudad)", "Barcelona", "Girona", "Lleida", "Tarragona", "Tarragona Sur"})
        a.LineasComunidades[++n] = Ajustar(std::string(" 9") + z, 53);
    a.NumLineasComunidades = n;

    // LU1: Huesca ("6"), Zaragoza city ("J"), Asturias ("1").
    auto &lu1 = a.LineasCentros[1];
    lu1[1] = Centro('6', "Huesca", "IES Pirineos", "974000001");
    lu1[2] = Centro('6', "Huesca", "IES Sin Titulos", "974000002");
    lu1[3] = Centro('6', "Jaca", "IES Jaca", "974000003");
    lu1[4] = Centro('6', "Huesca", "IES Otro", "974000004");
    lu1[5] = CentroCiudad('J', "IES Zaragoza Centro", "976000001");
    lu1[6] = Centro('1', "Oviedo", "IES Oviedo", "985000001");
    a.NumLineasCentros[1] = 6;
    Titulos(a.LugaresGS, 1, 1, {5, 7});
    Titulos(a.LugaresGS, 1, 3, {7});
    Titulos(a.LugaresGS, 1, 4, {5});
    Titulos(a.LugaresGS, 1, 5, {5});
    Titulos(a.LugaresGS, 1, 6, {9});
    Titulos(a.LugaresGM, 1, 2, {3});

    // LU2 as the main window leaves it: Madrid areas "8a" and "8b" taken out
    // of column 45; a centre without titles in area "8a".
    auto &lu2 = a.LineasCentros[2];
    lu2[1] = Centro('8', "Alcobendas", "IES Norte", "916000001");
    lu2[2] = Centro('8', "Alcobendas", "IES Vacio", "916000002");
    lu2[3] = Centro('8', "Getafe", "IES Sur", "916000003");
    lu2[4] = Centro('D', "Cuenca", "IES Cuenca", "969000001");
    a.NumLineasCentros[2] = 4;
    Titulos(a.LugaresGS, 2, 1, {5});
    Titulos(a.LugaresGS, 2, 3, {7});
    a.NumLineasComarcasM = 4;
    a.NombresZonasMadrid[1] = "Alcobendas";
    a.NombresZonasMadrid[2] = "Getafe";
    a.NombresZonasMadrid[3] = "Parla";
    a.NombresZonasMadrid[4] = "Pinto";
    for (int k : {1})
        a.CodigosZonasMadrid[k] = "8a";
    for (int k : {2, 3, 4})
        a.CodigosZonasMadrid[k] = "8b";
    a.LineasAreaMadrid[1][1] = 1;
    a.LineasAreaMadrid[2][1] = 2;
    a.LineasAreaMadrid[2][2] = 3;
    a.LineasAreaMadrid[2][3] = 4;
    a.ZonaMadridDeLinea[1] = "8a";
    a.ZonaMadridDeLinea[2] = "8a";
    a.ZonaMadridDeLinea[3] = "8b";

    // LU3: Melilla ("2").
    a.LineasCentros[3][1] = Centro('2', "Melilla", "IES Melilla", "952000001");
    a.NumLineasCentros[3] = 1;
    Titulos(a.LugaresGS, 3, 1, {11});

    // LU4: Barcelona city ("5"), Girona comarca ("6").
    auto &lu4 = a.LineasCentros[4];
    lu4[1] = CentroCiudad('5', "IES Barcelona", "933000001");
    lu4[2] = Centro('6', "Figueres", "IES Figueres", "972000001");
    a.NumLineasCentros[4] = 2;
    Titulos(a.LugaresGS, 4, 1, {5, 9});
    Titulos(a.LugaresGS, 4, 2, {9});
    a.NombresComarcas[1] = "Alt Empord\xE0";
    a.CodigosComarcas[1] = "6A";
    a.NombresComarcas[37] = "Barcelon\xE8s";
    a.CodigosComarcas[37] = "5A";
    a.NumLineasComarcas = 41;
    a.ComarcaDeLinea[1] = "5A";
    a.ComarcaDeLinea[2] = "6A";

    a.LineasFP[3] = Ajustar("Titulo tres", 60);
    a.LineasFP[5] = Ajustar("Titulo cinco", 60);
    a.LineasFP[7] = Ajustar("Titulo siete", 60);
    a.LineasFP[9] = Ajustar("Titulo nueve", 60);
    a.LineasFP[11] = Ajustar("Titulo once", 60);
    a.LineasFP2[3] = Ajustar("Medio tres", 60);
    a.LineasFPIP[2] = Ajustar("AAuxiliar de cocina", 60);
}

} // namespace fixture
