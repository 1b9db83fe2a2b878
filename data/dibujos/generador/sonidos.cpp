// Sounds made from code: 16-bit PCM mono WAV files.
#include "dibujos.h"

#include <QtEndian>
#include <QtMath>
#include <vector>

namespace gen {
namespace {

constexpr int kFrecuencia = 22050;

QByteArray wav(const std::vector<double> &muestras)
{
    auto u32 = [](QByteArray &b, quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    auto u16 = [](QByteArray &b, quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    };
    const quint32 datos = quint32(muestras.size() * 2);
    QByteArray b;
    b.append("RIFF");
    u32(b, 36 + datos);
    b.append("WAVE");
    b.append("fmt ");
    u32(b, 16);
    u16(b, 1);               // PCM
    u16(b, 1);               // mono
    u32(b, kFrecuencia);
    u32(b, kFrecuencia * 2);  // bytes per second
    u16(b, 2);               // block align
    u16(b, 16);              // bits per sample
    b.append("data");
    u32(b, datos);
    for (double m : muestras)
        u16(b, quint16(qint16(qRound(qBound(-1.0, m, 1.0) * 32000))));
    return b;
}

// Fixed-seed noise so the build always writes the same bytes.
struct Ruido {
    quint32 estado = 0x1234567u;
    double siguiente()
    {
        estado = estado * 1664525u + 1013904223u;
        return (estado >> 8) / double(1 << 24) * 2 - 1;
    }
};

}  // namespace

QByteArray wavTecla()
{
    // 45 ms: a noisy strike and a short metallic ring, like a typewriter key.
    const int n = kFrecuencia * 45 / 1000;
    std::vector<double> m(n);
    Ruido r;
    double filtrado = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kFrecuencia;
        filtrado = 0.55 * filtrado + 0.45 * r.siguiente();
        const double golpe = filtrado * qExp(-t * 260);
        const double timbre = 0.35 * qSin(2 * M_PI * 2350 * t) * qExp(-t * 140)
                            + 0.18 * qSin(2 * M_PI * 3900 * t) * qExp(-t * 220);
        m[i] = 0.85 * (golpe + timbre);
    }
    return wav(m);
}

QByteArray wavMotor()
{
    // 3 s of a small helicopter: an engine hum chopped by the rotor.
    const int n = kFrecuencia * 3;
    std::vector<double> m(n);
    Ruido r;
    double grave = 0, agudo = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kFrecuencia;
        double motor = 0;
        for (int k = 1; k <= 6; ++k)
            motor += qSin(2 * M_PI * 82 * k * t + k) / k;
        const double x = r.siguiente();
        grave = 0.97 * grave + 0.03 * x;
        agudo = 0.6 * agudo + 0.4 * x;
        const double rotor = 0.55 + 0.45 * qPow(qMax(0.0, qSin(2 * M_PI * 11 * t)), 3);
        double s = (0.28 * motor + 2.2 * grave + 0.08 * agudo) * rotor;
        const double borde = qMin(1.0, qMin(t / 0.15, (3.0 - t) / 0.25));
        m[i] = 0.7 * s * borde;
    }
    return wav(m);
}

}  // namespace gen
