#include "info/form7.h"

#include "core/almacen.h"
#include "core/ventana.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form7", QSize(281, 206), Borde::SoloMenu);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral(" "));
}

void TForm7::FormCreate()
{
    move(710, 0);
    const QImage &mapa = almacen().BmpMapa;
    if (!mapa.isNull())
        setFixedSize(mapa.width(), mapa.height() + 10);
}
