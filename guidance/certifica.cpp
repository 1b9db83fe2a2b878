#include "guidance/certifica.h"

#include "core/ventana.h"

TCertifica *Certifica = nullptr;

TCertifica::TCertifica(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Certifica", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TCertifica::FormCreate() { setWindowTitle(TituloPrograma()); }
