#include "info/grados_arbol.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "info/estado_info.h"

#include <memory>

namespace {

FilaArbol Grado(int32_t d, int nivel)
{
    return {almacen().LineasCarreras[d].str(), nivel, 1, d};
}

FilaArbol Grupo(std::string texto) { return {std::move(texto), 0, 0, 0}; }

} // namespace

void OrdenarCarreras(std::vector<std::string> &nombres, std::vector<int32_t> &orden)
{
    const size_t n = nombres.size();
    orden.resize(n);
    for (size_t k = 0; k < n; ++k)
        orden[k] = int32_t(k + 1);
    if (n < 2)
        return;
    auto clave = [&](size_t i) { return std::string_view(nombres[i]).substr(0, 10); };
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t e = n - 1; e > i; --e)
            if (clave(e - 1) > clave(e)) {
                std::swap(nombres[e - 1], nombres[e]);
                std::swap(orden[e - 1], orden[e]);
            }
}

std::vector<FilaArbol> FilasSinAgrupar()
{
    const Almacen &a = almacen();
    estadoInfo().GrupoParecidoVisible = false;
    std::vector<std::string> nombres;
    for (int k = 1; k <= a.NumLineasCarreras; ++k)
        nombres.emplace_back(Copia(a.LineasCarreras[k].vista(), 1, 55));
    std::vector<int32_t> orden;
    if (a.EdicionIdioma)
        OrdenarCarreras(nombres, orden);
    else
        for (int k = 1; k <= a.NumLineasCarreras; ++k)
            orden.push_back(k);
    std::vector<FilaArbol> filas;
    for (size_t k = 0; k < nombres.size(); ++k)
        filas.push_back({nombres[k], 0, 1, orden[k]});
    return filas;
}

std::vector<FilaArbol> ArbolPorTituloParecido()
{
    Almacen &a = almacen();
    estadoInfo().GrupoParecidoVisible = true;
    // A missing file leaves no stale work lines as group names.
    for (int k = 0; k <= TTablaLineas::ultimo; ++k)
        a.LineasTrabajo[k] = "";
    int32_t num = 0;
    CargarLineasSinRelleno(a.CarpetaIdioma + "carreranB", a.LineasTrabajo, num);
    for (int k = 1; k <= num; ++k)
        a.LineasTrabajo[k] = std::string(Copia(a.LineasTrabajo[k].vista(), 3, 255));

    auto mostrado = std::make_unique<Tabla<bool, 0, 1100>>();
    std::vector<FilaArbol> filas;
    const int n = a.NumLineasCarreras;
    for (int j = 1; j <= n; ++j) {
        const int g = a.TablaGrados[j].GrupoParecido;
        if (g == 0) {
            filas.push_back(Grado(j, 0));
        } else if (!(*mostrado)[g]) {
            (*mostrado)[g] = true;
            const size_t cabecera = filas.size();
            filas.push_back(Grupo(a.LineasTrabajo[g].str()));
            int cuenta = 0;
            for (int k = j; k <= n; ++k)
                if (a.TablaGrados[k].GrupoParecido == g) {
                    filas.push_back(Grado(k, 1));
                    ++cuenta;
                }
            filas[cabecera].texto = QuitaBlancos(filas[cabecera].texto) + " (" + std::to_string(cuenta) + ")";
        }
    }
    return filas;
}

std::vector<FilaArbol> ArbolPorRamas()
{
    const Almacen &a = almacen();
    estadoInfo().GrupoParecidoVisible = false;
    std::vector<FilaArbol> filas;
    for (int b = 1; b <= 5; ++b) {
        filas.push_back(Grupo(a.NombresRama[b].str()));
        for (int d = 1; d <= a.NumLineasCarreras; ++d)
            if (a.TablaGrados[d].Rama == b)
                filas.push_back(Grado(d, 1));
    }
    return filas;
}

std::vector<FilaArbol> ArbolPorItinerario()
{
    const Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    e.GrupoParecidoVisible = false;
    std::vector<FilaArbol> filas;
    for (int j = 1; j <= e.NumItinerarios; ++j) {
        // The last itinerary's degrees join the node of the one before.
        if (j <= 11)
            filas.push_back(Grupo(e.LineasItinerarios[j].str()));
        for (int d = 1; d <= a.NumLineasCarreras; ++d)
            if (a.TablaGrados[d].Itinerario1 == j)
                filas.push_back(Grado(d, 1));
        for (int d = 1; d <= a.NumLineasCarreras; ++d)
            if (a.TablaGrados[d].Itinerario2 == j)
                filas.push_back(Grado(d, 1));
    }
    return filas;
}

std::vector<FilaArbol> ArbolPorActividades()
{
    const Almacen &a = almacen();
    estadoInfo().GrupoParecidoVisible = false;
    std::vector<FilaArbol> filas;
    for (int act = 1; act <= a.NumLineasActividades; ++act) {
        if (act == 23 || act == 24)
            continue;
        filas.push_back(Grupo(a.LineasActividades[act].str()));
        std::vector<int32_t> profesiones;
        for (int p = 1; p <= a.NumProfesiones; ++p)
            if (a.CodigoProfesion1[p] == a.CodigosActividad[act] || a.CodigoProfesion2[p] == a.CodigosActividad[act])
                profesiones.push_back(p);
        for (int d = 1; d <= a.NumLineasCarreras; ++d) {
            bool elegido = false;
            for (int f = 1; f <= 4 && !elegido; ++f)
                for (int32_t p : profesiones)
                    if (a.TablaGrados[d].Profesion[f] == p) {
                        elegido = true;
                        break;
                    }
            if (elegido)
                filas.push_back(Grado(d, 1));
        }
    }
    return filas;
}

void RellenarRanking(const std::vector<FilaArbol> &filas)
{
    auto &ranking = estadoInfo().Ranking;
    for (size_t k = 0; k < filas.size(); ++k)
        ranking[long(k + 1)] = filas[k].grado;
}

int ImagenSeleccion(bool porTituloParecido, int nivel, bool tieneHijos)
{
    if (nivel == 1)
        return 2;
    if (porTituloParecido && !tieneHijos)
        return 2;
    return 0;
}
