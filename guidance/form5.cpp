#include "guidance/form5.h"

#include "core/ventana.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form5", QSize(1024, 768), Borde::Ninguno);
}

void TForm5::FormCreate() { setWindowTitle(TituloPrograma()); }
