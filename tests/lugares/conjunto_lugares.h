#pragma once
// The shipped data set, loaded from the program folder (RUMBORA_CARPETA) the
// way the windows load it: places, titles, captions, maps, and the main
// window's recoding of the Catalan and Madrid centre lines.

#include "core/almacen.h"
#include "shell/valores_inicio.h"
#include "core/cargadores.h"
#include "core/textos.h"
#include "info/carga_info.h"
#include "platform/ficheros.h"

#include <QDir>
#include <QImage>

namespace conjunto {

// The folder, or empty when the environment does not name one.
inline QString Carpeta() { return QString::fromLocal8Bit(qgetenv("RUMBORA_CARPETA")); }

struct Mapas {
    QImage comunidades, comarcas, madrid;
};

inline Mapas Cargar()
{
    QDir::setCurrent(Carpeta());
    ReiniciarAlmacen();
    Almacen &a = almacen();
    RellenarCodigosZona();
    RellenarPuntosEstrellas();
    CargarPuntos("puntos3");
    RepartirPuntos();
    CargarTextos("textos", a.LineasTextos);
    AsignarTextos();
    CargarLineas("COMUNIDA", a.LineasComunidades, a.NumLineasComunidades, a.AnchoLinea - 7);
    CargarWebComunidades("COMUINT", a.NumWebComunidades);
    const char *lus[4] = {"LU1", "LU2", "LU3", "LU4"};
    for (int b = 1; b <= 4; ++b)
        CargarLineas(lus[b - 1], a.LineasCentros[b], a.NumLineasCentros[b], a.AnchoLinea);
    CargarLineas("FP", a.LineasFP, a.NumLineasFP, a.AnchoLineaFP);
    CargarLineas("FP2", a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    CargarLineas("fpip", a.LineasFPIP, a.NumLineasFPIP, a.AnchoLineaFP);
    // As the PCPI window leaves it: without the nine group lines.
    for (int l = 10; l <= a.NumLineasFPIP; ++l)
        a.LineasFPIP[l - 9] = a.LineasFPIP[l];
    a.NumLineasFPIP -= 9;
    CargarDatLugGS("datluggs");
    CargarDatLugGM("datluggm");
    CargarDatLugIP("datlugip");
    CargarComarcas("comarcas", a.NumLineasComarcas, 20);
    RecodificarCentros();
    Mapas m;
    m.comunidades.load(BuscarFichero("mapa"), "BMP");
    m.comarcas.load(BuscarFichero("mapac"), "BMP");
    m.madrid.load(BuscarFichero("mapam"), "BMP");
    inicio().BmpMapa = m.comunidades;
    return m;
}

} // namespace conjunto
