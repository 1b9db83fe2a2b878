#include "edusystem/datos_educacion.h"

#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "core/mensajes.h"

#include <memory>

namespace {

std::unique_ptr<DatosEducacion> &instancia()
{
    static std::unique_ptr<DatosEducacion> d = std::make_unique<DatosEducacion>();
    return d;
}

// The last question that an area of the questionnaire counts: a shorter
// CUESTION would leave it out of the ranking unseen.
int PreguntasNombradas(const TRegGruB &areas)
{
    int n = 0;
    for (const TGrupoItems &g : areas)
        for (int i = 1; i <= g.Num; ++i)
            n = std::max<int>(n, g.Items[i]);
    return n;
}

// Each statement names a family of FP2 (1-9, then A on) and, by its
// digit, a title of that family: one that names none would be offered under
// another family's title.
std::string FamiliasCuesGM(const DatosEducacion &d)
{
    const Almacen &a = almacen();
    for (int k = 12; k <= d.NumLineasCuesGM; ++k) {
        const std::string_view l = d.LineasCuesGM[k].vista();
        const char f = l.empty() ? ' ' : l[0], t = l.size() > 1 ? l[1] : ' ';
        const int familia = f >= '1' && f <= '9' ? f - '0' : f >= 'A' && f <= 'Z' ? f - 'A' + 10 : 0;
        if (familia < 1 || familia > a.NumFamiliasFP2)
            return "línea " + std::to_string(k) + ": la familia " + std::string(1, f) + " no está en FP2";
        const int titulos = a.LineaFamiliaFP2[familia + 1] - a.LineaFamiliaFP2[familia] - 1;
        if (t >= '1' && t <= '9' && t - '0' > titulos)
            return "línea " + std::to_string(k) + ": la familia " + std::string(1, f) + " no tiene el título " +
                   std::string(1, t);
    }
    return {};
}

} // namespace

void SepararCuesGM(DatosEducacion &d)
{
    const int n = d.NumLineasCuesGM;
    const int frases = std::max(n - 11, 0);
    if (frases > MaxFrasesCuesGM)
        throw ErrorRango(NombreSimple(NombreEdicion("CUESGM")) + ", l\xednea " + std::to_string(11 + MaxFrasesCuesGM + 1),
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

DatosEducacion &datosEducacion() { return *instancia(); }

void ReiniciarDatosEducacion() { instancia() = std::make_unique<DatosEducacion>(); }

void CargarFicherosEducacion()
{
    Almacen &a = almacen();
    DatosEducacion &d = datosEducacion();
    CargarLineas(NombreEdicion("MATERIAS"), d.LineasMaterias, d.NumLineasMaterias, a.AnchoLinea);
    CargarLineas(NombreEdicion("INFORMA"), a.LineasInforma, a.NumLineasInforma, a.AnchoLinea);
    CargarLineas(NombreEdicion("FPS"), a.LineasFPS, a.NumLineasFPS, 50);
    CargarLineas(NombreEdicion("CUESTION"), d.LineasCuestion, d.NumLineasCuestion, 50);
    if (!a.Abortar)
        ComprobarLineas(NombreEdicion("CUESTION"), d.NumLineasCuestion, PreguntasNombradas(a.AreasCuestionario),
                        TTablaLineas::ultimo);
    CargarLineas75(NombreEdicion("CUESGM"), d.LineasCuesGM, d.NumLineasCuesGM, 75);
    CargarLineas(NombreEdicion("ITINERAR"), d.LineasItinerar, d.NumLineasItinerar, 54);
    CargarLineas(NombreEdicion("FP2"), a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    CargarCabeceras(NombreEdicion("FP2"), a.FamiliasFP2, a.NumFamiliasFP2, a.LineaFamiliaFP2, a.AnchoLineaFP);
    CargarAsignaturasFP(NombreEdicion("asignagm"), false);
    if (a.Abortar)
        return;

    for (int k = 1; k <= a.NumFamiliasFP2; ++k)
        if (a.FamiliasFP2[k].vista().substr(0, 1) == "|") {
            a.NumFamiliasComunesGM = k - 1;
            break;
        }
    a.LineaFamiliaFP2[a.NumFamiliasFP2 + 1] = a.NumLineasFP2 + 1;
    if (const std::string dano = FamiliasCuesGM(d); !dano.empty()) {
        AvisarDano(NombreEdicion("CUESGM"), dano);
        return;
    }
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
