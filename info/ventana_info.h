#pragma once
// What the information window does for its areas. The areas reach their
// window only through this, never through its header.

#include "info/vista_info.h"

#include <array>
#include <utility>

class QPushButton;
class QWidget;

class VentanaInfo {
public:
    virtual ~VentanaInfo() = default;
    // The window, as the parent of the areas' dialogs.
    virtual QWidget *Ventana() = 0;
    // The window's background, whose mouse moves an area may watch.
    virtual QWidget *Fondo() = 0;
    // A menu button's caption marked as seen.
    virtual void MarcarBotonVisto(QPushButton *boton) = 0;
    // The help typewriter on topic `tema`; its panel raised over the area.
    virtual void MostrarAyuda(int tema) = 0;
    virtual void SubirAyuda() = 0;
    // The degrees tree filled flat ("Sin agrupar").
    virtual void AbrirTodosLosGrados() = 0;
    // The chosen degree's places with their cut-off grades, or its report.
    virtual void AbrirGrado() = 0;
    virtual void ImprimirGrado() = 0;
    // The star map beside the chosen degree's places: the communities with a star.
    virtual void MostrarMapaEstrellas(const std::array<bool, 19> &estrellas) = 0;
    // The star map's click: the list of the degree's places scrolled to the
    // heading of community r.
    virtual void IrAComunidad(int r) = 0;

    // The window's view. An area asks for a named step of it, which the
    // window takes and shows at once; nothing else shows or hides the
    // frame's panels.
    virtual const EstadoVistaInfo &Vista() const = 0;
    template <class... P, class... A> void Pasar(void (EstadoVistaInfo::*paso)(P...), A &&...a)
    {
        (vistaPropia().*paso)(std::forward<A>(a)...);
        AplicarVista();
    }
    // The window's back buttons: the view before, as the view says; back to
    // its start menu.
    virtual void Retroceder() = 0;
    virtual void VolverAlInicio() = 0;

protected:
    virtual EstadoVistaInfo &vistaPropia() = 0;
    virtual void AplicarVista() = 0;
};

// The parent of an area's dialogs: its window, or none while it has none.
inline QWidget *PadreDialogos(VentanaInfo *v) { return v ? v->Ventana() : nullptr; }

// The university-access window, opened at one of its panels.
enum class AccesoUniversidad { Selectividad, Ponderacion, PasarelaFP };
void AbrirAccesoUniversidad(AccesoUniversidad panel);
