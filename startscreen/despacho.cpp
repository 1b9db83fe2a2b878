#include "startscreen/despacho.h"

#include "core/almacen.h"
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

} // namespace

bool Despachar(int seccion)
{
    Almacen &a = almacen();
    TablaSecciones &s = secciones();
    switch (seccion) {
    case 1:
        if (EntradasInfo *e = s.Info.get())
            e->BotInformacionClick();
        mostrar(s.Info);
        ocultarInicio();
        return true;
    case 2:
        mostrar(s.Catalogo);
        ocultarInicio();
        return true;
    case 3:
        if (EntradasInfo *e = s.Info.get())
            e->MostrarFPSuperior();
        mostrar(s.Info);
        ocultarInicio();
        return true;
    case 4:
        ocultarInicio();
        mostrar(s.Educacion);
        if (EntradasEducacion *e = s.Educacion.get())
            e->EntrarItinerarios();
        return true;
    case 5:
        ocultarInicio();
        if (a.HayIntroHelicoptero) {
            a.ModoCuestionarioGM = false;
            a.AvisoTitulosGM = true;
        }
        if (EntradasGradoMedio *e = s.GradoMedio.get())
            e->EntrarMenu(a.HayIntroHelicoptero);
        mostrar(s.GradoMedio);
        return true;
    case 6:
        ocultarInicio();
        a.ModoTitulos = true;
        a.ModoLugares = false;
        a.PasoAyuda = 0;
        if (EntradasPcpi *e = s.Pcpi.get())
            e->EntrarTitulos();
        mostrar(s.Pcpi);
        return true;
    case 7:
        if (EntradasProfesiones *e = s.Profesiones.get())
            e->BotCuestioClick();
        mostrar(s.Profesiones);
        ocultarInicio();
        return true;
    case 8:
        if (EntradasInfo *e = s.Info.get())
            e->botRumboracionClick();
        mostrar(s.Info);
        ocultarInicio();
        return true;
    case 9:
        ocultarInicio();
        mostrar(s.Educacion);
        if (EntradasEducacion *e = s.Educacion.get())
            e->EntrarCuestionario();
        return true;
    case 11:
        a.DesdeAsistente = true;
        // Shown without a modal loop, the start screen disabled until it is left.
        if (QWidget *w = s.Inicio.Ventana())
            w->setEnabled(false);
        mostrar(s.Asistente);
        return true;
    default:
        return false;
    }
}

void AbrirCertificados()
{
    ocultarInicio();
    mostrar(secciones().Certificados);
}
