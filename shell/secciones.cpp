#include "shell/secciones.h"

#include "core/almacen.h"

TablaSecciones &secciones()
{
    static TablaSecciones t;
    return t;
}

void VolverDeSeccion()
{
    TablaSecciones &s = secciones();
    if (almacen().DesdeAsistente && s.Asistente) {
        s.Asistente.Ventana()->show();
        s.Asistente.Ventana()->raise();
    } else if (QWidget *puertas = s.Inicio.Ventana()) {
        puertas->show();
        puertas->raise();
    }
}
