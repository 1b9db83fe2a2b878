#include "startscreen/form0.h"

#include "core/almacen.h"
#include "core/ventana.h"

#include <QCoreApplication>

Tform0 *form0 = nullptr;

Tform0::Tform0(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "form0", QSize(1024, 768), Borde::Ninguno);
    setWindowTitle(QStringLiteral("Rumboración Escolar"));
}

void Tform0::FormCreate()
{
    Almacen &a = almacen();
    a.Abortar = false;
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    // The store already told the user what is missing.
    if (a.FalloCargaInicial) {
        a.Abortar = true;
        QCoreApplication::quit();
        return;
    }
}
