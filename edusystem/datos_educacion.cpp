#include "edusystem/datos_educacion.h"

#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"

#include <memory>

namespace {

std::unique_ptr<DatosEducacion> &instancia()
{
    static std::unique_ptr<DatosEducacion> d = std::make_unique<DatosEducacion>();
    return d;
}

std::string Edicion(const char *nombre)
{
    const Almacen &a = almacen();
    return a.EdicionIdioma ? a.CarpetaIdioma + nombre : std::string(nombre);
}

int Digito(std::string_view linea, int columna)
{
    const std::string_view c = Copia(linea, columna, 1);
    return !c.empty() && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

void SepararCuesGM(DatosEducacion &d)
{
    const int n = d.NumLineasCuesGM;
    const int frases = std::max(n - 11, 0);
    if (frases > MaxFrasesCuesGM)
        throw ErrorRango(NombreSimple(Edicion("CUESGM")) + ", l\xednea " + std::to_string(11 + MaxFrasesCuesGM + 1),
                         "m\xe1s de " + std::to_string(MaxFrasesCuesGM) + " frases");
    for (int j = 1; j <= 11 && j <= n; ++j)
        d.LugaresTrabajoGM[j] = d.LineasCuesGM[j];
    for (int j = 1; j <= frases; ++j)
        d.LineasCuesGM[j] = d.LineasCuesGM[j + 11];
    for (int j = frases + 1; j <= n; ++j)
        d.LineasCuesGM[j] = "";
    d.NumLineasCuesGM = frases;
    for (int j = 1; j <= frases; ++j) {
        d.DigitosCuesGM[j - 1] = Digito(d.LineasCuesGM[j].vista(), 3);
        d.DigitosCuesGM[j + 99] = Digito(d.LineasCuesGM[j].vista(), 4);
    }
}

} // namespace

DatosEducacion &datosEducacion() { return *instancia(); }

void ReiniciarDatosEducacion() { instancia() = std::make_unique<DatosEducacion>(); }

void CargarFicherosEducacion()
{
    Almacen &a = almacen();
    DatosEducacion &d = datosEducacion();
    CargarLineas(Edicion("MATERIAS"), d.LineasMaterias, d.NumLineasMaterias, a.AnchoLinea);
    CargarLineas(Edicion("INFORMA"), a.LineasInforma, a.NumLineasInforma, a.AnchoLinea);
    CargarLineas(Edicion("FPS"), a.LineasFPS, a.NumLineasFPS, 50);
    CargarLineas(Edicion("CUESTION"), d.LineasCuestion, d.NumLineasCuestion, 50);
    CargarLineas75(Edicion("CUESGM"), d.LineasCuesGM, d.NumLineasCuesGM, 75);
    CargarLineas(Edicion("ITINERAR"), d.LineasItinerar, d.NumLineasItinerar, 54);
    CargarLineas(Edicion("FP2"), a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    CargarCabeceras(Edicion("FP2"), a.FamiliasFP2, a.NumFamiliasFP2, a.LineaFamiliaFP2, a.AnchoLineaFP);
    CargarAsignaturasFP(Edicion("asignagm"), false);
    if (a.Abortar)
        return;

    for (int k = 1; k <= a.NumFamiliasFP2; ++k)
        if (a.FamiliasFP2[k].vista().substr(0, 1) == "|") {
            a.NumFamiliasComunesGM = k - 1;
            break;
        }
    a.LineaFamiliaFP2[a.NumFamiliasFP2 + 1] = a.NumLineasFP2 + 1;
    SepararCuesGM(d);
    for (int k = 21; k <= 27; ++k)
        d.Modalidades[size_t(k - 21)] =
            k <= d.NumLineasItinerar ? std::string(Copia(d.LineasItinerar[k].vista(), 1, 35)) : std::string();
}

bool CargarRegistrosGradoMedio()
{
    bool bien = EjecutarProtegido([] { CargarDatLugGM("datluggm"); });
    bien = EjecutarProtegido([] { CargarDatFPM("datFPM"); }) && bien;
    return bien;
}
