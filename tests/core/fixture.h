#pragma once
// A fresh store in an empty temporary folder, with the messages that would
// have been shown collected instead of shown.

#include "core/almacen.h"
#include "core/escritores.h"
#include "core/mensajes.h"
#include "tests/comun/sustituto.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

class CarpetaPrueba {
public:
    CarpetaPrueba() : anterior_(QDir::currentPath())
    {
        QDir::setCurrent(dir_.path());
        ReiniciarAlmacen();
    }
    ~CarpetaPrueba()
    {
        QDir::setCurrent(anterior_);
        ReiniciarAlmacen();
    }
    CarpetaPrueba(const CarpetaPrueba &) = delete;
    CarpetaPrueba &operator=(const CarpetaPrueba &) = delete;

    void lineas(const QString &nombre, const std::vector<std::string> &l, bool saltoFinal = true)
    {
        EscribirFichero(dir_.filePath(nombre), UnirLineas(l, saltoFinal));
    }
    void bytes(const QString &nombre, std::string_view b) { EscribirFichero(dir_.filePath(nombre), b); }
    QString ruta(const QString &nombre) const { return dir_.filePath(nombre); }

    QStringList mensajes, errores;

private:
    QTemporaryDir dir_;
    QString anterior_;
    Sustituto<PresentadorMensajes> presentador_{InstalarPresentador, [this](TipoMensaje tipo, const QString &t) {
        (tipo == TipoMensaje::Error ? errores : mensajes) << t;
    }};
};
