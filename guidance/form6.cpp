#include "guidance/form6.h"

#include "shell/ventana.h"

QPointer<TForm6> Form6;

TForm6::TForm6(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form6", QSize(1004, 673), Borde::SoloMenu);
    secciones().AccesoUniversidad.Poner(this, this);
    // Until its panels exist, Esc takes the student back to the window below.
    OcultarConEscape(this);
}

void TForm6::FormCreate() { setWindowTitle(QStringLiteral("Rumbora")); }
