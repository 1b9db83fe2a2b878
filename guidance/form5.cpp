#include "guidance/form5.h"

#include "shell/ventana.h"

QPointer<TForm5> Form5;

TForm5::TForm5(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form5", QSize(1024, 768), Borde::Ninguno);
    secciones().Asistente.Poner(this, this);
}

void TForm5::FormCreate() { setWindowTitle(TituloPrograma()); }
