#include "guidance/estadisticas.h"

#include "core/ventana.h"

TEstadisticas *Estadisticas = nullptr;

TEstadisticas::TEstadisticas(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Estadisticas", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TEstadisticas::FormCreate() { setWindowTitle(QString()); }
