#include "guidance/certifica.h"

#include "shell/ventana.h"

QPointer<TCertifica> Certifica;

TCertifica::TCertifica(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Certifica", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Certificados.Poner(this, this);
}

void TCertifica::FormCreate() { setWindowTitle(TituloPrograma()); }
