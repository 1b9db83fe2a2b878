#pragma once
// The rows of the degrees tree: the flat list and the four groupings, each
// row with its own degree number (0 for a group heading).

#include <cstdint>
#include <string>
#include <vector>

struct FilaArbol {
    std::string texto; // Windows-1252
    int nivel = 0;     // 0 top level, 1 child of the last top-level row
    int imagen = 1;    // 0 group, 1 degree
    int32_t grado = 0;
};

// Bubble sort on the first 10 bytes of each name; equal keys keep their order.
void OrdenarCarreras(std::vector<std::string> &nombres, std::vector<int32_t> &orden);

std::vector<FilaArbol> FilasSinAgrupar();
// Loads carreranB (language folder in front) into the work list first.
std::vector<FilaArbol> ArbolPorTituloParecido();
std::vector<FilaArbol> ArbolPorRamas();
std::vector<FilaArbol> ArbolPorItinerario();
std::vector<FilaArbol> ArbolPorActividades();

// Ranking[k] := degree of row k, for the lists that still read it.
void RellenarRanking(const std::vector<FilaArbol> &filas);

// The image a selected row shows: 2 for a chosen degree, 0 for a group.
int ImagenSeleccion(bool porTituloParecido, int nivel, bool tieneHijos);
