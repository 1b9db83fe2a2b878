#include "guidance/carga_guia.h"

#include "core/almacen.h"
#include "core/cargadores.h"

void CargarInformaSiFalta()
{
    Almacen &a = almacen();
    if (a.NumLineasInforma == 0)
        CargarLineas(NombreEdicion("INFORMA"), a.LineasInforma, a.NumLineasInforma, a.AnchoLinea);
}

void CargarGradoMedioSiFalta()
{
    Almacen &a = almacen();
    if (a.NumLineasFP2 != 0)
        return;
    CargarLineas(NombreEdicion("FP2"), a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    if (a.Abortar)
        return;
    CargarAsignaturasFP(NombreEdicion("asignagm"), false);
    CargarDatFPM("datFPM");
}
