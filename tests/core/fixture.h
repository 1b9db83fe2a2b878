#pragma once
// A fresh store in an empty temporary folder, with the messages that would
// have been shown collected instead of shown.

#include "core/almacen.h"
#include "core/escritores.h"
#include "core/forma_ficheros.h"
#include "core/mensajes.h"
#include "tests/comun/sustituto.h"

#include <QDir>
#include <QFileInfo>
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
        bytes(nombre, UnirLineas(l, saltoFinal));
    }
    // The folder's manifest follows what the test wrote, as the generator's
    // does: what a test damages on purpose is checked for its shape alone.
    void bytes(const QString &nombre, std::string_view b)
    {
        EscribirFichero(dir_.filePath(nombre), b);
        manifiesto::Escribir(QFileInfo(dir_.filePath(nombre)).absolutePath());
    }
    QString ruta(const QString &nombre) const { return dir_.filePath(nombre); }

    // A modules file of `titulos` blocks of 26 lines, each headed by its
    // number, as the loaders check it.
    static std::vector<std::string> BloquesAsignaturas(int titulos)
    {
        std::vector<std::string> l(size_t(26 * titulos));
        for (int k = 0; k < titulos; ++k)
            l[size_t(26 * k)] = NumeroDerecha(k + 1, 4);
        return l;
    }

    QStringList mensajes, errores;

private:
    QTemporaryDir dir_;
    QString anterior_;
    Sustituto<PresentadorMensajes> presentador_{InstalarPresentador, [this](TipoMensaje tipo, const QString &t) {
        (tipo == TipoMensaje::Error ? errores : mensajes) << t;
    }};
};
