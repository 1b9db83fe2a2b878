#include "info/estado_info.h"

#include <memory>

namespace {
std::unique_ptr<EstadoInfo> &instancia()
{
    static std::unique_ptr<EstadoInfo> e = std::make_unique<EstadoInfo>();
    return e;
}
} // namespace

EstadoInfo &estadoInfo() { return *instancia(); }

void ReiniciarEstadoInfo() { instancia() = std::make_unique<EstadoInfo>(); }
