#include "core/aplicacion.h"
#include "core/almacen.h"

#include <QWidget>

int main(int argc, char **argv)
{
    AplicacionRumbora app(argc, argv);
    IniciarDatosComunes();
    if (almacen().FalloCargaInicial)
        return 1;
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("form0"));
    ventana.setGeometry(0, 0, 1024, 768);
    ventana.setWindowTitle(QStringLiteral("Rumbora 2010-2011"));
    ventana.show();
    return app.exec();
}
