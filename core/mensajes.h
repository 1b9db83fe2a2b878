#pragma once
// How failures reach the user: a plain message box, and the standard error
// box of a run-time error. Tests replace the presenter to collect what would
// have been shown.

#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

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

namespace detalle_protegido {

template <class F, class Tupla, std::size_t... I>
constexpr bool invocable(std::index_sequence<I...>)
{
    return std::is_invocable_v<F &, std::tuple_element_t<I, Tupla>...>;
}

// Calls f with the longest leading part of the arguments it takes, as a
// signal connected to a slot with fewer parameters does.
template <std::size_t N, class F, class Tupla>
void llamar(F &f, Tupla &t)
{
    if constexpr (invocable<F, Tupla>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(t)...); }(
            std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the handler takes none of the signal's arguments");
        if constexpr (N > 0)
            llamar<N - 1>(f, t);
    }
}

} // namespace detalle_protegido

// A handler for connect() that runs guarded, so that a run-time error in it
// shows the error box and no exception crosses the signal's own code.
template <class F>
auto Protegido(F f)
{
    return [f = std::move(f)](auto &&...args) mutable {
        auto t = std::forward_as_tuple(args...);
        EjecutarProtegido([&] { detalle_protegido::llamar<sizeof...(args)>(f, t); });
    };
}

// The same for a member function of an object.
template <class O, class M>
auto Protegido(O *objeto, M metodo)
{
    return Protegido([objeto, metodo](auto &&...args) -> decltype(std::invoke(metodo, objeto, args...)) {
        return std::invoke(metodo, objeto, args...);
    });
}
