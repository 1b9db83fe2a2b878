#pragma once
// Program-wide values of the windows: the fixed colours, the report-header
// picture and the help girl's current frame, and what the start screen sets
// once at creation and every window reads: the theme's colours and
// pictures, the web addresses of the settings, the theme letter, the
// animation switch and the pace of the walk-through.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

struct ValoresInicio {
    QColor ColorPuertaNormal{0, 0, 0}, ColorFondoDestacado{254, 208, 100}, ColorFondoLista{255, 239, 206},
        ColorFondoPanel{241, 217, 192}, ColorFondoRejilla{192, 220, 206}, ColorFondoClaro{253, 236, 192};
    QImage BmpChica, BmpFotograma;
    // The theme's.
    QColor ColorFondoTitulo, ColorLetraTitulo, ColorRotulo, ColorCartel, ColorResalte;
    QImage BmpMapa, BmpSuelo;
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

// The store's start-up initialisation with the report-header picture
// "chica.bmp" read into BmpChica.
void IniciarDatosPrograma();
