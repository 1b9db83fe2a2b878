#include "info/carga_info.h"

#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "info/estado_info.h"

#include <QByteArray>

namespace {

std::string Cap(int n) { return almacen().Textos[n].str(); }

// Column c (from 1) of a line, blank when the line is shorter.
char Columna(std::string_view s, int c) { return c >= 1 && size_t(c) <= s.size() ? s[size_t(c - 1)] : ' '; }

void PonerColumna(TLinea60 &linea, int c, char ch)
{
    std::string s = linea.str();
    if (c >= 1 && size_t(c) <= s.size()) {
        s[size_t(c - 1)] = ch;
        linea = s;
    }
}

// Line by line with the line's number; a bound passed names the file.
template <class F>
void PorLinea(const std::string &nombre, const QByteArray &datos, F &&f)
{
    int32_t k = 0;
    try {
        RecorrerLineas({datos.constData(), size_t(datos.size())}, [&](std::string_view l) { f(l, ++k); });
    } catch (const ErrorRango &e) {
        RelanzarRango(e, nombre, k);
    }
}

} // namespace

void CargarLineas70(const std::string &nombre, Tabla<TLinea70, 1, 100> &tabla, int32_t &num)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    int32_t n = 0;
    PorLinea(nombre, datos, [&](std::string_view l, int32_t k) { tabla[n = k] = l; });
    num = n;
}

void CargarProfesionesSinFrases(const std::string &nombre, int32_t &num)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    int32_t n = 0;
    PorLinea(nombre, datos, [&](std::string_view l, int32_t k) {
        const std::string linea = std::string(l) + std::string(22, ' ');
        n = k;
        GuardarProfesion(linea, k);
    });
    num = n;
}

void RecodificarLU4()
{
    Almacen &a = almacen();
    auto &lineas = a.LineasCentros[4];
    const int n = a.NumLineasCentros[4];
    // L'Hospitalet's lines keep their "A": the zone lists and the title
    // listings find it by it. Only the comarca codes, which comarcas writes
    // with "5" for Barcelona and L'Hospitalet alike, read it as "5".
    auto barcelona = [](char c) { return c == 'A' ? '5' : c; };
    int primera = n + 1;
    for (int i = 1; i <= n; ++i)
        if (barcelona(Columna(lineas[i], 1)) == '5') {
            primera = i;
            break;
        }
    for (int i = 1; i < primera && i <= n; ++i)
        a.ComarcaDeLinea[i] = "";
    for (int i = primera; i <= n; ++i) {
        a.ComarcaDeLinea[i] = std::string{barcelona(Columna(lineas[i], 1)), Columna(lineas[i], 45)};
        PonerColumna(lineas[i], 45, ' ');
    }
}

void RecodificarLU2()
{
    Almacen &a = almacen();
    auto &lineas = a.LineasCentros[2];
    const int n = a.NumLineasCentros[2];
    // The city's lines keep their "H": the zone lists and the title listings
    // find Madrid (ciudad) by it. Only the area codes, which comarcasm writes
    // with "8" for both zones, read it as "8".
    auto madrid = [](char c) { return c == 'H' ? '8' : c; };
    int inicio = n + 1, fin = n + 1;
    for (int i = n; i >= 1; --i) {
        if (madrid(Columna(lineas[i], 1)) == '8')
            inicio = i;
        if (Columna(lineas[i], 1) == 'D')
            fin = i;
    }
    for (int i = 1; i < fin && i <= n; ++i)
        a.ZonaMadridDeLinea[i] = "";
    for (int i = inicio; i < fin && i <= n; ++i) {
        a.ZonaMadridDeLinea[i] = std::string{madrid(Columna(lineas[i], 1)), Columna(lineas[i], 45)};
        PonerColumna(lineas[i], 45, ' ');
    }
}

void CargarTextosVentana()
{
    Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    CargarLineas70(NombreEdicion("materiasp"), a.LineasMateriasP, a.NumLineasMateriasP);
    CargarLineas(NombreEdicion("carreran"), a.LineasCarreras, a.NumLineasCarreras, a.AnchoLinea);
    CargarLineas(NombreEdicion("OTROS"), a.LineasOtros, a.NumLineasOtros, a.AnchoLinea);
    CargarLineas(NombreEdicion("CUALIDAD"), e.LineasCualidades, e.NumLineasCualidades, a.AnchoLineaFP);
    CargarLineas(NombreEdicion("INTERES"), e.LineasIntereses, e.NumLineasIntereses, a.AnchoLineaFP);
    CargarLineas(NombreEdicion("itinerar"), e.LineasItinerarios, e.NumItinerarios, a.AnchoLinea);
    CargarLineas(NombreEdicion("FP"), a.LineasFP, a.NumLineasFP, a.AnchoLineaFP);
    CargarCabeceras(NombreEdicion("FP"), a.FamiliasFP, a.NumFamiliasFP, a.LineaFamiliaFP, a.AnchoLineaFP);
    CargarLineas(NombreEdicion("REQFP"), a.LineasRequisitosFP, a.NumLineasRequisitosFP, a.AnchoLinea);
    CargarAsignaturasFP(NombreEdicion("asignafp"), true);
    CargarAsignaturasOtros(NombreEdicion("asignaot"));
    CargarLineasSinRelleno(NombreEdicion("ACTIVIDA"), a.LineasActividades, a.NumLineasActividades);
    e.NumItinerarios = 12;
    CargarLineasSinRelleno(NombreEdicion("familias"), a.LineasFamilias, a.NumLineasFamilias);
    a.NumLineasFamilias = 26;

    LeerGruposFamilia(true);

    int k = 1;
    try {
        for (; k <= a.NumLineasActividades; ++k) {
            const std::string linea = a.LineasActividades[k].str();
            GuardarCodigoActividad(linea, k);
            a.LineasActividades[k] = Copia(linea, 6, a.AnchoLinea);
        }
    } catch (const ErrorRango &e) {
        RelanzarRango(e, NombreEdicion("ACTIVIDA"), k);
    }

    CargarProfesionesSinFrases(a.CarpetaIdioma + "PROFESIO", a.NumProfesiones);
}

void CompletarTablasVentana()
{
    Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    for (int k = 1; k <= a.NumFamiliasFP; ++k)
        if (!a.FamiliasFP[k].empty() && a.FamiliasFP[k][1] == '|') {
            a.NumFamiliasComunes = k - 1;
            break;
        }
    e.LineasItinerarios[0] = Cap(281);
    e.LineasIntereses[0] = Cap(280);
    e.LineasCualidades[0] = Cap(279);
    a.LineasFP[0] = Cap(294);
    a.LineasRequisitosFP[0] = Cap(277);
    for (int b = 1; b <= 4; ++b)
        a.LineasCentros[b][0] = Cap(276);
    a.LineasComunidades[0] = Cap(275);
}

void CargarLugaresYRegistros()
{
    Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    CargarLineas("COMUNIDA", a.LineasComunidades, a.NumLineasComunidades, a.AnchoLinea - 7);
    CargarLugar("LUGAR", a.NumUniversidades);
    CargarWebComunidades("COMUINT", a.NumWebComunidades);
    const char *lus[] = {"LU1", "LU2", "LU3", "LU4"};
    for (int b = 1; b <= 4; ++b)
        CargarLineas(lus[b - 1], a.LineasCentros[b], a.NumLineasCentros[b], a.AnchoLinea);
    CargarDatGruB("datgruB");
    CargarDatCarn("datcarn");
    CargarDatGrados("datgrados");
    int d = 1;
    try {
        for (; d <= a.NumLineasCarreras; ++d)
            e.RamaCarrera[d] = a.TablaGrados[d].Rama;
    } catch (const ErrorRango &r) {
        // More degrees than datgrados holds.
        RelanzarRango(r, NombreEdicion("carreran"), d);
    }
    CargarDatFPS("datFPS");
    CargarDatLugGS("datluggs");
    CargarDatOt("datOt");
    CargarDobles("dobles", a.NumUniversidadesDobles);
    CargarComarcas("comarcas", a.NumLineasComarcas, 20);
}

void RecodificarCentros()
{
    Almacen &a = almacen();
    RecodificarLU4();
    CargarComarcasMadrid("comarcasm", a.NumLineasComarcasM, 25);
    RecodificarLU2();
}
