#include "guidance/finipro.h"

#include "shell/ventana.h"

QPointer<TFIniPro> FIniPro;

TFIniPro::TFIniPro(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "FIniPro", QSize(1024, 768), Borde::SinIconos);
    secciones().Pcpi.Poner(this, this);
}

void TFIniPro::FormCreate() { setWindowTitle(TituloPrograma()); }
