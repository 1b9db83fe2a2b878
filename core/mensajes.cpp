#include "core/mensajes.h"

#include <cstdio>

namespace {

// Tools without windows; the program puts up its message boxes instead.
void presentarPorDefecto(TipoMensaje, const QString &texto)
{
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

PresentadorMensajes &presentador()
{
    static PresentadorMensajes p = presentarPorDefecto;
    return p;
}

} // namespace

PresentadorMensajes InstalarPresentador(PresentadorMensajes p)
{
    auto anterior = presentador();
    presentador() = p ? std::move(p) : PresentadorMensajes(presentarPorDefecto);
    return anterior;
}

void MostrarMensaje(const QString &texto) { presentador()(TipoMensaje::Mensaje, texto); }

void MostrarError(const QString &texto) { presentador()(TipoMensaje::Error, texto); }

void MostrarExcepcion(const std::exception &e) { MostrarError(QString::fromUtf8(e.what())); }

bool EjecutarProtegido(const std::function<void()> &manejador)
{
    try {
        manejador();
        return true;
    } catch (const std::exception &e) {
        MostrarExcepcion(e);
    }
    return false;
}
