#include "edusystem/form2.h"

#include "shell/ventana.h"

QPointer<TForm2> Form2;

TForm2::TForm2(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form2", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Educacion.Poner(this, this);
}

void TForm2::FormCreate() { setWindowTitle(TituloPrograma()); }
