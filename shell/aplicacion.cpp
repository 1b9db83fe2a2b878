#include "shell/aplicacion.h"

#include "core/mensajes.h"

AplicacionRumbora::AplicacionRumbora(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Rumbora10_11"));
}

bool AplicacionRumbora::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &e) {
        MostrarExcepcion(e);
    }
    return false;
}
