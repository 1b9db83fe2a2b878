#pragma once
// A small data set for the main information window: every file it loads at
// creation, in its exact layout, with a handful of degrees and universities.

#include "../core/fixture.h"

#include "core/cadenas.h"
#include "core/registros.h"
#include "info/estado_info.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

inline std::string blancos(int n) { return std::string(size_t(n), ' '); }

// Captions "C<n>", except those given.
inline void PonerTextos(const std::vector<std::pair<int, std::string>> &propios = {})
{
    Almacen &a = almacen();
    for (int n = 1; n <= NumTextos; ++n)
        a.Textos[n] = "C" + std::to_string(n);
    for (const auto &[n, t] : propios)
        a.Textos[n] = t;
}

inline void AnchosBasicos()
{
    Almacen &a = almacen();
    a.AnchoLinea = 60;
    a.AnchoCorto = 45;
    a.AnchoLineaFP = 60;
    a.AnchoLineaLarga = 90;
}

// A fresh store and window state in a temporary folder.
class CarpetaInfo : public CarpetaPrueba {
public:
    CarpetaInfo()
    {
        ReiniciarEstadoInfo();
        AnchosBasicos();
        PonerTextos();
    }
    ~CarpetaInfo() { ReiniciarEstadoInfo(); }

    // LUGAR line: community, 35-character name, web.
    static std::string Lugar(int comunidad, const std::string &nombre)
    {
        std::string c = std::to_string(comunidad);
        if (c.size() < 2)
            c = " " + c;
        return c + std::string(nombre + blancos(35)).substr(0, 35) + "www.ejemplo.es";
    }

    // Every file the window loads, as a consistent minimal set.
    void EscribirTodo(const TTablaGrados &grados, const TRegCarn &unis, const TRegCarn &notas,
                      const std::vector<std::string> &carreras)
    {
        lineas("materiasp", std::vector<std::string>(23, "Materia"));
        lineas("carreran", carreras);
        lineas("otros", {"Otro estudio"});
        lineas("cualidad", {"Cualidad"});
        lineas("interes", {"Interes"});
        std::vector<std::string> itinerar;
        for (int k = 1; k <= 52; ++k)
            itinerar.push_back("Itinerario " + std::to_string(k));
        lineas("itinerar", itinerar);
        lineas("fp", {"-Familia uno", "Titulo uno", "-|Artes", "Titulo artes"});
        lineas("reqfp", {"Requisito"});
        lineas("asignafp", BloquesAsignaturas(4));
        lineas("asignaot", std::vector<std::string>(51, ""));
        lineas("activida", {"NUME Numeros", "OFIC Oficina"});
        std::vector<std::string> familias(49, "");
        for (int k = 1; k <= 26; ++k)
            familias[size_t(k - 1)] = std::string(1, "123456789ABCDEFGHIJKLMNOPQ"[k - 1]) + "Familia";
        for (int k = 30; k <= 48; ++k)
            if (k != 39)
                familias[size_t(k - 1)] = "010200Grupo " + std::to_string(k);
        lineas("familias", familias);
        lineas("profesio", {"NUME      Contable"});
        std::vector<std::string> comunida;
        for (int c = 1; c <= 19; ++c)
            comunida.push_back((c < 10 ? " " : "") + std::to_string(c) + "Comunidad " + std::to_string(c));
        lineas("comunida", comunida);
        lineas("lugar", {Lugar(1, "Universidad Uno"), Lugar(19, "Universidad Melilla"), Lugar(13, "Universidad Madrid")});
        lineas("comuint", std::vector<std::string>(19, blancos(14) + "www.comunidad.es"));
        lineas("lu1", {"1 Pueblo"});
        lineas("lu2", {"A Pueblo", "H" + blancos(43) + "x", "8" + blancos(43) + "y", "D final" + blancos(37) + "z",
                       "H" + blancos(43) + "w"});
        lineas("lu3", {"1 Pueblo"});
        lineas("lu4", {"V valencia" + blancos(34) + "q", "A" + blancos(43) + "k", "5" + blancos(43) + "m"});
        bytes("datgrub", std::string(size_t(TamanoRegGruB) * 3, '\0'));
        std::string carn = registro::codificarTabla(unis) + std::string(TamanoRegCarn, '\0') +
                           registro::codificarTabla(notas) + std::string(TamanoRegCarn * 2, '\0');
        bytes("datcarn", carn);
        bytes("datgrados", registro::codificarTabla(grados));
        bytes("datfps", std::string(TRegFPS::tamano * 200, '\0'));
        bytes("datluggs", std::string(TamanoBloqueLugares * 4, '\0'));
        bytes("datot", std::string(TRegOtros::tamano * 50, '\0'));
        lineas("dobles", {" 1Universidad Uno"});
        std::vector<std::string> comarcas;
        for (int k = 1; k <= 41; ++k)
            comarcas.push_back("5a" + std::string(k < 10 ? " " : "") + std::to_string(k) + "Comarca");
        comarcas.push_back("5bBarcelona Norte");
        lineas("comarcas", comarcas);
        lineas("comarcasm", {"8y 1Zona Madrid"});
    }
};
