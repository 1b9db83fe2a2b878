#include "guidance/profe.h"

#include "core/ventana.h"

Tprofe *profe = nullptr;

Tprofe::Tprofe(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "profe", QSize(1024, 768), Borde::MenuYMinimizar);
}

void Tprofe::FormCreate() { setWindowTitle(TituloPrograma()); }
