#pragma once
// Points of the study questionnaire's answers, as the window scores them:
// a question's class sets its maximum, its type how many answers it has.

#include <array>
#include <map>

// The points of the best answer of a class.
inline int PuntosMaximosClase(int clase)
{
    switch (clase) {
    case 2: return 3;
    case 3: return 5;
    case 5: return 10;
    case 8: return 20;
    case 9: return 30;
    default: return 7;
    }
}

// The points of answer 2..5 of a question of that class and type; type 2
// (yes/no) gives the class maximum for answer 2 and nothing else.
inline int PuntosRespuesta(int respuesta, int clase, int tipo)
{
    if (tipo == 2)
        return respuesta == 2 ? PuntosMaximosClase(clase) : 0;
    static const std::map<int, std::array<int, 4>> tabla{
        {2, {1, 2, 3, 0}}, {3, {1, 3, 5, 0}}, {4, {2, 5, 7, 0}},
        {5, {4, 7, 10, 0}}, {8, {5, 10, 15, 20}}, {9, {8, 16, 23, 30}}};
    const auto it = tabla.find(clase);
    return it == tabla.end() || respuesta < 2 || respuesta > 5 ? 0 : it->second[size_t(respuesta - 2)];
}

// The answer at the top of a question of that type.
inline int RespuestaDeArriba(int tipo) { return tipo == 2 ? 2 : (tipo == 5 ? 5 : 4); }
