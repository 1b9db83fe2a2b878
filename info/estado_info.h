#pragma once
// The information window's tables that it loads for itself, its
// questionnaires' results and the rows its lists show; which view it shows is
// the window's own (vista_info.h).

#include "core/tipos.h"

struct EstadoInfo {
    bool TestCualidadesHecho = false, TestGustosHecho = false;
    int32_t ContadorFamilias = 0;
    Tabla<int32_t, 1, 300> RamaCarrera;
    TTablaLineas LineasCualidades, LineasIntereses, LineasItinerarios;
    int32_t NumLineasCualidades = 0, NumLineasIntereses = 0, NumItinerarios = 0;

    // Entry r names the item of row r of the list filled last (tree, ranking
    // or families); the degrees tree also keeps each row's degree on the row.
    Tabla<int32_t, 1, 1100> Ranking;
    int32_t CarreraElegida = 0;
    // The degree on each row of a university's list.
    Tabla<int32_t, 1, 1300> EstudioPorFila;
    bool GrupoParecidoVisible = false;
    // Row in ListSel of each community's heading, 0 when it has none.
    Tabla<int32_t, 1, 19> LineaCabeceraRegion;
    int32_t PasoGrados = 0;

    // The university views: the LUGAR line of each row of ListComunidad, the
    // rows that are universities, and the university listed.
    Tabla<int32_t, 1, 25> UniversidadDeFila;
    int32_t FilasUniversidades = 0, UniversidadElegida = 0;
    // Lines of artesplas in LineasTrabajo2 (the plastic-arts centres).
    int32_t NumLineasArtesPlasticas = 0;

    // Questionnaires: marks and scores of the last scoring of each list.
    Tabla<uint8_t, 1, 1100> MarcasCualidades, MarcasGustos;
    Tabla<double, 1, 12> PuntuacionesCualidades, PuntuacionesGustos;
    TTablaLineas ResultadosCualidades, ResultadosGustos, LineasEstudiosGrupo;
    bool InformeADisco = false, InformeCancelado = false;
    // Line counts of the other three artistic-studies files.
    int32_t NumLineasMusica = 0, NumLineasDanza = 0, NumLineasDramatico = 0;
};

EstadoInfo &estadoInfo();
void ReiniciarEstadoInfo();
