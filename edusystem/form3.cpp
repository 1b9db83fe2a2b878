#include "edusystem/form3.h"

#include "core/ventana.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form3", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TForm3::FormCreate() { setWindowTitle(TituloPrograma()); }
