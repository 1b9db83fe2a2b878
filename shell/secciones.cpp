#include "shell/secciones.h"

#include "core/almacen.h"
#include "core/mensajes.h"

TablaSecciones &secciones()
{
    static TablaSecciones t;
    return t;
}

void EntradaVentana::Construir()
{
    if (construida_)
        return;
    construida_ = true;
    EjecutarProtegido([this] { ConstruirVentana(); });
}

namespace {

void alFrente(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void VolverDeSeccion()
{
    TablaSecciones &s = secciones();
    Almacen &a = almacen();
    if (a.DesdeAsistente && s.Asistente) {
        alFrente(s.Asistente.Ventana());
    } else if (a.DesdeContextual && s.Educacion) {
        // A link of the schema opened the section: back to the schema, once.
        a.DesdeContextual = false;
        alFrente(s.Educacion.Ventana());
    } else if (QWidget *puertas = s.Inicio.Ventana()) {
        a.DesdeContextual = false;
        alFrente(puertas);
    }
}
