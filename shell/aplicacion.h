#pragma once
// The application object: every event handler runs guarded, so a run-time
// error shows the standard error box and skips the rest of the handler.

#include "core/mensajes.h"

#include <QApplication>

class AplicacionRumbora : public QApplication {
public:
    AplicacionRumbora(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};

// Messages and run-time errors in the standard message boxes.
void PresentarEnCaja(TipoMensaje tipo, const QString &texto);
