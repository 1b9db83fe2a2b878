#include "guidance/finipro.h"

#include "core/ventana.h"

TFIniPro *FIniPro = nullptr;

TFIniPro::TFIniPro(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "FIniPro", QSize(1024, 768), Borde::SinIconos);
}

void TFIniPro::FormCreate() { setWindowTitle(TituloPrograma()); }
