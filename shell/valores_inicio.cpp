#include "shell/valores_inicio.h"

#include "core/almacen.h"
#include "core/cargadores.h"
#include "platform/ficheros.h"

#include <memory>

namespace {
std::unique_ptr<ValoresInicio> &valores()
{
    static std::unique_ptr<ValoresInicio> v = std::make_unique<ValoresInicio>();
    return v;
}
} // namespace

ValoresInicio &inicio() { return *valores(); }

void ReiniciarValoresInicio() { valores() = std::make_unique<ValoresInicio>(); }

void IniciarDatosPrograma()
{
    IniciarDatosComunes([] {
        const QString ruta = BuscarFichero("chica.bmp");
        if (ruta.isEmpty() || !inicio().BmpChica.load(ruta, "BMP"))
            throw ErrorEntradaSalida(ErrorEntradaSalida::FicheroNoEncontrado, "chica.bmp");
    });
}
