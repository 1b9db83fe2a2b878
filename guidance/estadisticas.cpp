#include "guidance/estadisticas.h"

#include "shell/ventana.h"

QPointer<TEstadisticas> Estadisticas;

TEstadisticas::TEstadisticas(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Estadisticas", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Estadisticas.Poner(this, this);
    // Until its panels exist, Esc takes the student back to the window below.
    OcultarConEscape(this);
}

void TEstadisticas::FormCreate() { setWindowTitle(QString()); }
