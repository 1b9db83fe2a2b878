#include "edusystem/form2.h"

#include "core/ventana.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form2", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TForm2::FormCreate() { setWindowTitle(TituloPrograma()); }
