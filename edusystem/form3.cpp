#include "edusystem/form3.h"

#include "shell/ventana.h"

QPointer<TForm3> Form3;

TForm3::TForm3(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form3", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().GradoMedio.Poner(this, this);
}

void TForm3::FormCreate() { setWindowTitle(TituloPrograma()); }
