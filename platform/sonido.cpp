#include "platform/sonido.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include <cstring>

namespace {

uint32_t leer32(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

class SalidaQt : public SalidaSonido {
public:
    void Tocar(const QString &ruta) override
    {
        for (QSoundEffect *e : std::as_const(efectos_))
            e->stop();
        QSoundEffect *&e = efectos_[ruta];
        if (!e) {
            e = new QSoundEffect();
            e->setSource(QUrl::fromLocalFile(ruta));
        }
        e->play();
    }

private:
    QHash<QString, QSoundEffect *> efectos_;
};

} // namespace

int DuracionWav(const QByteArray &datos)
{
    const char *d = datos.constData();
    const qsizetype n = datos.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return 0;
    uint32_t bytesPorSegundo = 0;
    for (qsizetype p = 12; p + 8 <= n;) {
        const uint32_t tam = leer32(d + p + 4);
        if (std::memcmp(d + p, "fmt ", 4) == 0 && p + 16 <= n && tam >= 16 && p + 8 + 12 <= n)
            bytesPorSegundo = leer32(d + p + 8 + 8);
        else if (std::memcmp(d + p, "data", 4) == 0) {
            if (bytesPorSegundo == 0)
                return 0;
            const uint64_t datosSonido = std::min<uint64_t>(tam, uint64_t(n - p - 8));
            return int(std::min<uint64_t>(datosSonido * 1000 / bytesPorSegundo, 1u << 30));
        }
        p += 8 + qsizetype(tam) + (tam & 1);
    }
    return 0;
}

SalidaSonido *SalidaSistema()
{
    static SalidaQt salida;
    return &salida;
}
