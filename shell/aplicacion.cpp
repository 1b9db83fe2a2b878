#include "shell/aplicacion.h"

#include "core/mensajes.h"

#include <QMessageBox>

AplicacionRumbora::AplicacionRumbora(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Rumbora10_11"));
    InstalarPresentador(PresentarEnCaja);
}

void PresentarEnCaja(TipoMensaje tipo, const QString &texto)
{
    if (tipo == TipoMensaje::Error)
        QMessageBox::critical(nullptr, QStringLiteral("Error"), texto);
    else
        QMessageBox::information(nullptr, QStringLiteral("Rumbora"), texto);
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
