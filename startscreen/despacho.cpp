#include "startscreen/despacho.h"

#include "core/almacen.h"
#include "shell/secciones.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A section window whose own controls are not built yet has no way back:
// Esc or closing it brings the student back as its own exit will.
class VueltaProvisional : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        const bool esc = e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape;
        if (!w || !(esc || e->type() == QEvent::Close))
            return false;
        if (e->type() == QEvent::Close)
            e->ignore();
        w->hide();
        TablaSecciones &s = secciones();
        if (almacen().DesdeAsistente && s.Asistente && w != s.Asistente.Ventana()) {
            s.Asistente.Ventana()->show();
            s.Asistente.Ventana()->raise();
        } else {
            almacen().DesdeAsistente = false;
            if (EntradasInicio *puertas = secciones().Inicio.get())
                puertas->MostrarInicio();
        }
        return true;
    }
};

void ponerVueltaProvisional(QWidget *w)
{
    if (!w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return;
    if (w->findChild<VueltaProvisional *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    w->installEventFilter(new VueltaProvisional(w));
}

template <class I>
void mostrar(const Enlace<I> &e)
{
    if (QWidget *w = e.Ventana())
        ponerVueltaProvisional(w);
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
