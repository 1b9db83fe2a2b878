#include "edusystem/itinerario_textos.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "edusystem/datos_educacion.h"

namespace {

std::string T(int n) { return almacen().Textos[n].str(); }

std::string Clave(int tema)
{
    std::string c = std::to_string(tema);
    return c.size() < 2 ? " " + c : c.substr(0, 2);
}

void Anadir(Lineas &l, const Lineas &m) { l.insert(l.end(), m.begin(), m.end()); }

void Separador(Lineas &l)
{
    l.push_back("");
    l.push_back("     " + std::string(18, '-'));
    l.push_back("");
}

void Curso(Lineas &l, int curso)
{
    l.push_back("     " + std::string(18, '-'));
    l.push_back("");
    l.push_back(T(curso == 1 ? 56 : 57));
    l.push_back("");
}

// The MATERIAS lines of one course and some groups, in file order, a line
// once for each group digit that names it.
void Grupo(Lineas &l, char curso, const std::string &grupos)
{
    const Almacen &a = almacen();
    const DatosEducacion &d = datosEducacion();
    for (int k = 1; k <= d.NumLineasMaterias; ++k) {
        const std::string_view linea = d.LineasMaterias[k].vista();
        if (linea.size() < 2 || linea[0] != curso)
            continue;
        for (char g : grupos)
            if (linea[1] == g)
                l.push_back(std::string(Copia(linea, 3, a.AnchoLinea - 2)));
    }
}

} // namespace

Lineas LineasTema(int tema, bool mezclar)
{
    const Almacen &a = almacen();
    const std::string clave = Clave(tema);
    const bool conVeinte = mezclar && clave[0] == '2';
    Lineas l;
    for (int k = 1; k <= a.NumLineasInforma; ++k) {
        const std::string_view linea = a.LineasInforma[k].vista();
        const std::string_view suya = Copia(linea, 1, 2);
        if (suya == clave || (conVeinte && suya == "20"))
            l.push_back(std::string(Copia(linea, 3, a.AnchoLinea - 2)));
    }
    return l;
}

Lineas LineasTemaNodo(int tema)
{
    Lineas l = LineasTema(tema, true);
    if (tema == 99) {
        l.push_back(T(580));
        l.push_back("");
        for (int c = 562; c <= 568; ++c)
            l.push_back(T(c));
    }
    return l;
}

Lineas LineasModalidad(ModalidadBachi m, const std::string &titulo, bool informe)
{
    const Almacen &a = almacen();
    const DatosModalidad &dm = DatosDe(m);
    Lineas l = {T(58), (informe ? "    " : "-") + titulo, T(168), T(169), "", T(170), ""};
    for (int d = 1; d <= a.NumLineasCarreras && d <= TTablaGrados::ultimo; ++d)
        if (a.TablaGrados[d].Rama == dm.rama)
            l.push_back(a.LineasCarreras[d].str());
    Anadir(l, {"", "       ------------", "", T(171), ""});
    const char digito = char('0' + dm.columnaFPS);
    for (int k = 1; k <= a.NumLineasFPS; ++k) {
        const std::string_view linea = a.LineasFPS[k].vista();
        if (int(linea.size()) >= dm.columnaFPS && linea[size_t(dm.columnaFPS - 1)] == digito)
            l.push_back(std::string(Copia(linea, 8, 43)));
    }
    return l;
}

Lineas LineasMaterias(int codigo, const std::string &titulo)
{
    const std::string c = std::to_string(codigo);
    Lineas l;
    if (c.size() > 3) {
        l.push_back(titulo);
        l.push_back(std::string(32, ' '));
    }
    if (c.size() >= 3)
        Grupo(l, c[0], c.substr(1, 2));
    if (c.size() >= 7)
        Grupo(l, c[3], c.substr(4, 3));
    return l;
}

Lineas LineasInformeItinerario(int tipo)
{
    Lineas l = {almacen().NombreCentro};
    if (tipo == TipoInformeGradoMedio) {
        Separador(l);
        Anadir(l, LineasTema(36, true));
        Separador(l);
        Anadir(l, LineasTema(19, true));
    } else if (const auto m = ModalidadDeInforme(tipo)) {
        const DatosModalidad &d = DatosDe(*m);
        Anadir(l, {"", T(66), T(d.lineaModalidad), "", T(d.titulo), ""});
        for (int curso : {1, 2}) {
            Curso(l, curso);
            Anadir(l, LineasMaterias(curso == 1 ? d.primerCurso : d.segundoCurso, T(73)));
            l.push_back("");
        }
        if (tipo == 8)
            l.push_back("");
        Separador(l);
        Anadir(l, LineasTema(d.temaInforma, true));
        Separador(l);
        Anadir(l, LineasModalidad(*m, T(d.titulo), true));
        Separador(l);
    }
    if (int(l.size()) > MaxLineasInforme)
        throw ErrorRango("informe del itinerario", std::to_string(l.size()) + " líneas");
    for (std::string &s : l)
        s = s.substr(0, std::min(s.size(), size_t(60)));
    return l;
}
