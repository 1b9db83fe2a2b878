#include "shell/secciones.h"

#include "core/mensajes.h"

TablaSecciones &secciones()
{
    static TablaSecciones t;
    return t;
}

bool EntradaVentana::Construir()
{
    if (estado_ == Estado::SinConstruir) {
        estado_ = Estado::Construyendo;
        estado_ = EjecutarProtegido([this] { ConstruirVentana(); }) ? Estado::Construida : Estado::Fallida;
    }
    return !Fallida();
}

namespace {

void alFrente(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

bool DesdeAsistente()
{
    const EntradasAsistente *e = secciones().Asistente.SinConstruir();
    return e && e->Activo();
}

void VolverDeSeccion(bool &desdeContextual)
{
    TablaSecciones &s = secciones();
    QWidget *w = nullptr;
    if (DesdeAsistente() && (w = s.Asistente.Ventana())) {
        alFrente(w);
    } else if (desdeContextual && s.Educacion && (w = s.Educacion.Ventana())) {
        // A link of the schema opened the section: back to the schema, once.
        desdeContextual = false;
        alFrente(w);
    } else if (QWidget *puertas = s.Inicio.Ventana()) {
        desdeContextual = false;
        alFrente(puertas);
    }
}

void VolverDeSeccion()
{
    bool no = false;
    VolverDeSeccion(no);
}
