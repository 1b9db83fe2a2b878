#include "edusystem/helicoptero.h"

#include <algorithm>

void EmpezarMenu(EstadoHelicoptero &e, bool intro)
{
    e.pilotoVisible = false;
    e.bocadillos.clear();
    e.PasoVuelo = 0;
    if (intro) {
        e.titVisible = e.lugVisible = e.salirVisible = false;
        e.heli = true;
    } else {
        e.titVisible = e.lugVisible = e.salirVisible = true;
    }
    e.Paso = 0;
    e.Tramo = 1;
    e.Altura = 0;
}

void PasoHeli(EstadoHelicoptero &e)
{
    const int t = ++e.Paso;
    if (t == 1)
        e.sonido = true;
    e.VueloEnCurso = true;
    e.X = 15 * t;
    e.Y = 150 + 6 * e.Altura;
    switch (e.Tramo) {
    case 1:
        e.tit = {e.X - 300, e.Y};
        e.titVisible = true;
        break;
    case 2:
        e.pilotoVisible = false;
        e.lug = {e.X - 300, e.Y};
        e.lugVisible = true;
        break;
    default:
        e.heli = false;
        e.sonido = false;
        e.heVisible = false;
        e.VueloEnCurso = false;
        return;
    }
    e.he = {e.X, e.Y};
    e.heVisible = true;
    if (t < TicksTramo)
        return;
    if (e.Tramo == 1) {
        e.tit.setY(e.Y - 20);
    } else {
        e.lug.setY(e.Y - 20);
        e.salir = {e.lug.x(), e.lug.y() + 120};
        e.salirVisible = true;
    }
    e.heli = false;
    e.sonido = false;
    e.X = e.he.x() + AnchoHelicoptero / 2;
    e.Y = e.he.y();
    e.BocadilloPendiente = e.Tramo;
    e.piloto = true;
    e.Altura += 20;
    e.Paso = 0;
    e.Tramo += 1;
}

void PasoPilotoTick(EstadoHelicoptero &e)
{
    const int k = e.PasoPiloto;
    e.posPiloto = {e.X + 10 * k, e.Y};
    e.fotograma = k;
    e.pilotoVisible = true;
    e.PasoPiloto += 1;
    if (e.PasoPiloto < FotogramasPiloto)
        return;
    e.PasoPiloto = 0;
    e.piloto = false;
    if (e.VueloEnCurso) {
        e.heli = true;
        e.VueloEnCurso = false;
    } else {
        e.heVisible = false;
    }
    DibujarBocadillo(e, e.BocadilloPendiente, e.X, e.Y + 12);
}

void VolarHelicoptero(EstadoHelicoptero &e, int n, int altoVentana)
{
    e.X = 70;
    e.Y = altoVentana - 180;
    e.he = {e.X, e.Y};
    e.heVisible = true;
    e.BocadilloPendiente = n;
    e.PasoVuelo = 0;
    e.vuela = true;
}

void PasoVueloTick(EstadoHelicoptero &e)
{
    e.PasoVuelo += 1;
    e.he.rx() += 8;
    if (e.PasoVuelo < TicksVuelo)
        return;
    e.vuela = false;
    e.X = e.he.x() + AnchoHelicoptero / 2;
    e.Y = e.he.y();
    e.PasoPiloto = 0;
    e.PasoVuelo = 0;
    e.piloto = true;
}

void DibujarBocadillo(EstadoHelicoptero &e, int n, int x, int y)
{
    if (n < 1 || n > 3)
        return;
    e.bocadillos.push_back({n, {x - 34, y - 66}});
}

void BorrarBocadillo(EstadoHelicoptero &e)
{
    e.heVisible = false;
    e.bocadillos.clear();
    e.pilotoVisible = false;
}

void InterrumpirVuelo(EstadoHelicoptero &e)
{
    // The menu shows again later: no button is left where the flight was.
    e.tit = {240, 130};
    e.lug = {240, 250};
    e.salir = {240, 370};
    BorrarBocadillo(e);
    e.heli = e.piloto = false;
    e.PasoPiloto = 0;
    e.VueloEnCurso = false;
    e.sonido = false;
}

void PararHelicoptero(EstadoHelicoptero &e)
{
    InterrumpirVuelo(e);
    e.vuela = false;
    e.PasoVuelo = 0;
}

bool PasoEtiquetaAyuda(EtiquetaAyuda &e, int anchoVentana)
{
    e.ancho = std::max(0, (anchoVentana - 80) - e.izquierda);
    e.izquierda -= 40;
    return e.izquierda >= 300;
}
