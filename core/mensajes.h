#pragma once
// How failures reach the user: a plain message box, and the standard error
// box of a run-time error. Tests replace the presenter to collect what would
// have been shown.

#include <QString>

#include <exception>
#include <functional>

enum class TipoMensaje { Mensaje, Error };

using PresentadorMensajes = std::function<void(TipoMensaje, const QString &)>;

// Installs a presenter and returns the previous one.
PresentadorMensajes InstalarPresentador(PresentadorMensajes p);

void MostrarMensaje(const QString &texto);
void MostrarError(const QString &texto);

// The standard error box for an exception caught by a handler guard.
void MostrarExcepcion(const std::exception &e);

// Runs a handler the way the toolkit ran event handlers: a run-time error
// shows the standard error box and the rest of the handler is skipped.
// Returns false when the handler was cut short.
bool EjecutarProtegido(const std::function<void()> &manejador);
