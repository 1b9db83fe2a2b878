#include "guidance/formcat.h"

#include "core/ventana.h"

TFormCat *FormCat = nullptr;

TFormCat::TFormCat(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "FormCat", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TFormCat::FormCreate() { setWindowTitle(TituloPrograma()); }
