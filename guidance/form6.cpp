#include "guidance/form6.h"

#include "core/ventana.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form6", QSize(1004, 673), Borde::SoloMenu);
    // Until its panels exist, Esc takes the student back to the window below.
    OcultarConEscape(this);
}

void TForm6::FormCreate() { setWindowTitle(QStringLiteral("Rumbora")); }
