#include "guidance/formcat.h"

#include "shell/ventana.h"

QPointer<TFormCat> FormCat;

TFormCat::TFormCat(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "FormCat", QSize(1024, 768), Borde::MenuYMinimizar);
    secciones().Catalogo.Poner(this, this);
}

void TFormCat::FormCreate() { setWindowTitle(TituloPrograma()); }
