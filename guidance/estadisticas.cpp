#include "guidance/estadisticas.h"

#include "core/ventana.h"

TEstadisticas *Estadisticas = nullptr;

TEstadisticas::TEstadisticas(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Estadisticas", QSize(1024, 768), Borde::MenuYMinimizar);
    // Until its panels exist, Esc takes the student back to the window below.
    OcultarConEscape(this);
}

void TEstadisticas::FormCreate() { setWindowTitle(QString()); }
