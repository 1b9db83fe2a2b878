#pragma once
// A display that lists the modes a test gives and records every switch.

#include "platform/modo_pantalla.h"
#include "tests/comun/sustituto.h"

#include <QStringList>

struct ModosPrueba : ProveedorModos {
    std::vector<ModoPantalla> lista;
    ModoPantalla ahora{1024, 768, 32};
    QStringList cambios;
    std::vector<ModoPantalla> modos() override { return lista; }
    ModoPantalla actual() override { return ahora; }
    bool cambiar(const ModoPantalla &m, bool guardar) override
    {
        cambios << QStringLiteral("%1x%2x%3%4").arg(m.ancho).arg(m.alto).arg(m.bits).arg(guardar ? " guardado" : "");
        ahora = m;
        return true;
    }
    void restaurarSistema() override { cambios << QStringLiteral("sistema"); }
};

// Installs a fake display for the life of the object.
struct PantallaPrueba {
    ModosPrueba *modos = new ModosPrueba;
    Sustituto<std::unique_ptr<ProveedorModos>> proveedor{InstalarProveedorModos,
                                                         std::unique_ptr<ProveedorModos>(modos)};
    explicit PantallaPrueba(std::vector<ModoPantalla> lista = {}) { modos->lista = std::move(lista); }
};
