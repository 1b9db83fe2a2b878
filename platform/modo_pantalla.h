#pragma once
// Display modes: listing them, switching to one and going back. On X11 this
// uses the RandR extension; elsewhere no mode is listed, so no switch is ever
// offered. Tests install a fake provider.

#include <memory>
#include <vector>

struct ModoPantalla {
    int ancho = 0;
    int alto = 0;
    int bits = 0;
    friend bool operator==(const ModoPantalla &, const ModoPantalla &) = default;
};

class ProveedorModos {
public:
    virtual ~ProveedorModos() = default;
    // The modes of the primary display in enumeration order.
    virtual std::vector<ModoPantalla> modos() = 0;
    virtual ModoPantalla actual() = 0;
    // Switches to `modo`; with `guardar` it also becomes the mode to which
    // restaurarSistema() returns.
    virtual bool cambiar(const ModoPantalla &modo, bool guardar) = 0;
    // Back to the stored mode (the one at start, unless a change was stored).
    virtual void restaurarSistema() = 0;
};

// The provider for this session: RandR on X11, else one that lists nothing.
ProveedorModos &Modos();

// Replaces the provider (tests); null puts back the platform's own. Gives
// back the one replaced.
std::unique_ptr<ProveedorModos> InstalarProveedorModos(std::unique_ptr<ProveedorModos> p);
