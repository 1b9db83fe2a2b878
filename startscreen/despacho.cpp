#include "startscreen/despacho.h"

#include "shell/secciones.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

template <class I>
void mostrar(const Enlace<I> &e)
{
    MostrarSeccion(e);
}

void ocultarInicio()
{
    if (QWidget *w = secciones().Inicio.Ventana())
        w->hide();
}

template <class I>
bool fallida(const Enlace<I> &e)
{
    e.Ventana();
    return e.Fallida();
}

// The section's window built first: when its build fails it has said why,
// and the start screen stays.
bool noSeConstruye(TablaSecciones &s, Seccion seccion)
{
    switch (seccion) {
    case Seccion::Universidades:
    case Seccion::FPSuperior:
    case Seccion::CuestionariosInfo: return fallida(s.Info);
    case Seccion::Catalogo: return fallida(s.Catalogo);
    case Seccion::Itinerarios:
    case Seccion::CuestionarioEstudios: return fallida(s.Educacion);
    case Seccion::FPMedio: return fallida(s.GradoMedio);
    case Seccion::Pcpi: return fallida(s.Pcpi);
    case Seccion::Profesiones: return fallida(s.Profesiones);
    case Seccion::Asistente: return fallida(s.Asistente);
    }
    return false;
}

} // namespace

void Despachar(Seccion seccion)
{
    TablaSecciones &s = secciones();
    if (noSeConstruye(s, seccion))
        return;
    switch (seccion) {
    case Seccion::Universidades:
        if (EntradasInfo *e = s.Info.get())
            e->BotInformacionClick();
        mostrar(s.Info);
        ocultarInicio();
        break;
    case Seccion::Catalogo:
        mostrar(s.Catalogo);
        ocultarInicio();
        break;
    case Seccion::FPSuperior:
        if (EntradasInfo *e = s.Info.get())
            e->MostrarFPSuperior();
        mostrar(s.Info);
        ocultarInicio();
        break;
    case Seccion::Itinerarios:
        ocultarInicio();
        mostrar(s.Educacion);
        if (EntradasEducacion *e = s.Educacion.get())
            e->EntrarItinerarios();
        break;
    case Seccion::FPMedio:
        ocultarInicio();
        if (EntradasGradoMedio *e = s.GradoMedio.get())
            e->EntrarMenu(EntradaGM::Menu, false);
        mostrar(s.GradoMedio);
        break;
    case Seccion::Pcpi:
        ocultarInicio();
        if (EntradasPcpi *e = s.Pcpi.get())
            e->EntrarTitulos(false);
        mostrar(s.Pcpi);
        break;
    case Seccion::Profesiones:
        if (EntradasProfesiones *e = s.Profesiones.get())
            e->BotCuestioClick();
        mostrar(s.Profesiones);
        ocultarInicio();
        break;
    case Seccion::CuestionariosInfo:
        if (EntradasInfo *e = s.Info.get())
            e->botRumboracionClick();
        mostrar(s.Info);
        ocultarInicio();
        break;
    case Seccion::CuestionarioEstudios:
        ocultarInicio();
        mostrar(s.Educacion);
        if (EntradasEducacion *e = s.Educacion.get())
            e->EntrarCuestionario();
        break;
    case Seccion::Asistente:
        if (EntradasAsistente *e = s.Asistente.get())
            e->Entrar();
        // Shown without a modal loop, the start screen disabled until it is left.
        if (QWidget *w = s.Inicio.Ventana())
            w->setEnabled(false);
        mostrar(s.Asistente);
        break;
    }
}

void AbrirCertificados()
{
    if (fallida(secciones().Certificados))
        return;
    ocultarInicio();
    if (EntradasCertificados *e = secciones().Certificados.get())
        e->Entrar(false);
    mostrar(secciones().Certificados);
}
