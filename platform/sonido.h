#pragma once
// Wave files played through the system's sound output. A missing file or a
// missing audio device is silent.

#include <QByteArray>
#include <QString>

// Length in milliseconds of a PCM wave file's sound; 0 when it does not read
// as one.
int DuracionWav(const QByteArray &datos);

// Sound output: one sound at a time.
class SalidaSonido {
public:
    virtual ~SalidaSonido() = default;
    // Starts the file, replacing whatever plays.
    virtual void Tocar(const QString &ruta) = 0;
};

// The output through the system's audio device.
SalidaSonido *SalidaSistema();
