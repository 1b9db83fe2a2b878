#include "guidance/carga_guia.h"

#include "core/almacen.h"
#include "core/cargadores.h"

std::string NombreEdicionGuia(const char *nombre)
{
    const Almacen &a = almacen();
    return a.EdicionIdioma ? a.CarpetaIdioma + nombre : std::string(nombre);
}

void CargarInformaSiFalta()
{
    Almacen &a = almacen();
    if (a.NumLineasInforma == 0)
        CargarLineas(NombreEdicionGuia("INFORMA"), a.LineasInforma, a.NumLineasInforma, a.AnchoLinea);
}

void CargarGradoMedioSiFalta()
{
    Almacen &a = almacen();
    if (a.NumLineasFP2 != 0)
        return;
    CargarLineas(NombreEdicionGuia("FP2"), a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    if (a.Abortar)
        return;
    CargarAsignaturasFP(NombreEdicionGuia("asignagm"), false);
    CargarDatFPM("datFPM");
}
