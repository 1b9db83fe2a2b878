#include "info/form1.h"

#include "core/ventana.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form1", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TForm1::FormCreate() { setWindowTitle(TituloPrograma()); }
