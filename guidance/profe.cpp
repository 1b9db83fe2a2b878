#include "guidance/profe.h"

#include "shell/ventana.h"

QPointer<Tprofe> profe;

Tprofe::Tprofe(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "profe", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Profesiones.Poner(this, this);
}

void Tprofe::FormCreate() { setWindowTitle(TituloPrograma()); }
