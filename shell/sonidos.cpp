#include "shell/sonidos.h"

#include "platform/ficheros.h"
#include "platform/reloj.h"
#include "platform/sonido.h"

#include <QByteArray>
#include <QFile>

#include <cmath>
#include <utility>

namespace {

SalidaSonido *salidaInstalada = nullptr;

SalidaSonido *salida() { return salidaInstalada ? salidaInstalada : SalidaSistema(); }

// Path of the wave file, empty when it is missing (a missing sound is silent).
QString rutaSonido(const char *nombre) { return BuscarFichero(nombre); }

} // namespace

SalidaSonido *InstalarSalidaSonido(SalidaSonido *s) { return std::exchange(salidaInstalada, s); }

int SonarTecla(bool activo)
{
    if (!activo)
        return 0;
    const QString ruta = rutaSonido("tecla.wav");
    if (ruta.isEmpty())
        return 0;
    static QString rutaMedida;
    static int duracion = 0;
    if (ruta != rutaMedida) {
        QFile f(ruta);
        duracion = f.open(QIODevice::ReadOnly) ? DuracionWav(f.read(1 << 20)) : 0;
        rutaMedida = ruta;
    }
    salida()->Tocar(ruta);
    return std::min(duracion, DuracionMaximaTecla);
}

void SonarMotor(bool activo)
{
    if (!activo)
        return;
    const QString ruta = rutaSonido("motor.wav");
    if (!ruta.isEmpty())
        salida()->Tocar(ruta);
}

void SonarMotorBucle(bool) {}

int MedirMHz(const FuenteReloj &reloj, uint64_t maxLecturas)
{
    uint64_t lecturas = 0;
    const uint32_t t0 = reloj.ticks();
    uint32_t t = t0;
    while (t == t0 && ++lecturas < maxLecturas)
        t = reloj.ticks();
    const uint64_t c1 = reloj.ciclos();
    // Elapsed ticks, so that the wrap of the 32-bit count cannot end the wait early.
    while (uint32_t(t - t0) < 1000u && ++lecturas < maxLecturas)
        t = reloj.ticks();
    const uint64_t c2 = reloj.ciclos();
    return int(std::llround(double(c2 - c1) / 1000000.0));
}

int MedirMHz()
{
    // About 50 million reads a second: the bound is a few seconds.
    return MedirMHz({TicksSistema, CiclosProcesador}, 250'000'000ull);
}
