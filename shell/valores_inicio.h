#pragma once
// Program-wide values that the start screen sets once at creation and every
// window reads: the theme's pictures, the web addresses of the settings, the
// theme letter, the animation switch and the pace of the walk-through.

#include <QImage>
#include <QString>

#include <cstdint>

struct ValoresInicio {
    char LetraTema = 'M';
    bool AnimacionActivada = false;
    int32_t VersionDirectX = -1;
    QString WebMaster, WebEmpleo;
    QImage BmpMapaC, BmpMapaM, BmpParte, BmpMarcoDer, BmpMarcoIzq, BmpHeli;
    int32_t AnchoParte = 0, AltoParte = 0;
    int32_t SeccionElegida = 0;
    double FactorVelocidad = 0;
    int32_t CuentaMovimiento = 0, DivisorTexto = 0;
};

ValoresInicio &inicio();

// A fresh set of values (tests).
void ReiniciarValoresInicio();
