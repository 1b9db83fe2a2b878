// The order of families and groups that the windows' fixed icon tables
// assume: an FP family heading or a group row draws the icon of its position,
// so a family out of place shows another family's picture.
#pragma once

#include "core/cadenas.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orden {

struct Fallo {
    int linea;
    std::string regla;
};

// Family codes (familias lines 1-26) of the ordinary FP headings, heading 1
// first; the "-|" arts-school families follow them.
inline const std::string CabecerasGS = "31J246D789ABCEGIPHKLNOQ";
inline const std::string CabecerasGM = "31J246D78ABCEGIPHKLNOQ";

// The families that fit the icon of each group row.
inline const char *const FamiliasGrupoFP[9] = {
    "3JI9",  // field and sea
    "26",    // office
    "NC1",   // people
    "G8H9",  // computers
    "APH7I", // machines
    "D4",    // arts, with the arts-school families
    "EB",    // food and hotels
    "L",     // health
    "KOQ",   // chemistry
};
inline const char *const FamiliasGrupoPCPI[8] = {
    "3JM9", "264", "CO", "8GDH9", "PAH", "NL1", "BE", "7IQ",
};
inline const char *const FamiliasGrupoCert[9] = {
    "3JM9", "26", "54DQO", "P", "E", "NLC1", "AHKOQF7I9", "G8", "B",
};

inline char Col(std::string_view l, int c) { return c >= 1 && size_t(c) <= l.size() ? l[size_t(c - 1)] : ' '; }

inline std::string Recortado(std::string_view l, int desde)
{
    std::string s = size_t(desde) <= l.size() ? std::string(l.substr(size_t(desde - 1))) : std::string();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    const size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

// Code (column 1 of familias lines 1-26) of the family with this name; ' ' if none.
inline char CodigoDeNombre(const std::vector<std::string> &familias, const std::string &nombre)
{
    for (size_t l = 0; l < familias.size() && l < 26; ++l)
        if (Recortado(familias[l], 2) == nombre)
            return Col(familias[l], 1);
    return ' ';
}

// The family's name for a message (UTF-8).
inline std::string Nombre(const std::vector<std::string> &familias, char codigo)
{
    for (size_t l = 0; l < familias.size() && l < 26; ++l)
        if (Col(familias[l], 1) == codigo)
            return ATexto(Recortado(familias[l], 2)).toStdString();
    return std::string(1, codigo);
}

struct Cabecera {
    int linea;
    char codigo;    // ' ' for an arts-school family or an unknown name
    bool conTitulos;
};

inline std::vector<Cabecera> Cabeceras(const std::vector<std::string> &familias, const std::vector<std::string> &fp)
{
    std::vector<Cabecera> c;
    for (size_t i = 0; i < fp.size(); ++i) {
        if (Col(fp[i], 1) != '-')
            continue;
        const bool conTitulos = i + 1 < fp.size() && Col(fp[i + 1], 1) != '-';
        const char cod = Col(fp[i], 2) == '|' ? ' ' : CodigoDeNombre(familias, Recortado(fp[i], 2));
        c.push_back({int(i) + 1, cod, conTitulos});
    }
    return c;
}

// FP (superior) or FP2: the ordinary headings name the families in icon order.
inline std::vector<Fallo> OrdenCabeceras(const std::vector<std::string> &familias, const std::vector<std::string> &fp,
                                         bool superior)
{
    const std::string &esperado = superior ? CabecerasGS : CabecerasGM;
    std::vector<Fallo> f;
    size_t k = 0;
    for (size_t i = 0; i < fp.size(); ++i) {
        if (Col(fp[i], 1) != '-' || Col(fp[i], 2) == '|')
            continue;
        if (k >= esperado.size()) {
            f.push_back({int(i) + 1, "sobra la cabecera: tras la familia " + std::to_string(esperado.size()) +
                                         " solo van las de Escuelas de Arte"});
        } else if (CodigoDeNombre(familias, Recortado(fp[i], 2)) != esperado[k]) {
            f.push_back({int(i) + 1, "la cabecera " + std::to_string(k + 1) + " es \"" + Nombre(familias, esperado[k]) +
                                         "\" (su icono va por el número de cabecera)"});
        }
        ++k;
    }
    if (k < esperado.size())
        f.push_back({0, "faltan cabeceras: hacen falta " + std::to_string(esperado.size()) +
                            " familias antes de las de Escuelas de Arte"});
    return f;
}

inline bool Numero2(std::string_view l, int c, int &n)
{
    const char a = Col(l, c), b = Col(l, c + 1);
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return false;
    n = (a - '0') * 10 + (b - '0');
    return true;
}

// familias lines 40-48 (superior) or 30-38 (medio): each group's families fit
// its icon, the arts group keeps its third slot free, and every family with
// titles is in exactly one group.
inline std::vector<Fallo> OrdenGruposFP(const std::vector<std::string> &familias, const std::vector<std::string> &fp,
                                        bool superior)
{
    std::vector<Fallo> f;
    const std::vector<Cabecera> cab = Cabeceras(familias, fp);
    const int primera = superior ? 40 : 30;
    std::set<int> usadas;
    for (int g = 0; g < 9; ++g) {
        const int l = primera + g;
        if (size_t(l) > familias.size()) {
            f.push_back({l, "falta la línea del grupo"});
            continue;
        }
        const std::string_view t = familias[size_t(l - 1)];
        for (int s = 0; s < 3; ++s) {
            int h = 0;
            if (!Numero2(t, 1 + 2 * s, h) || h == 0)
                continue;
            if (g == 5 && s == 2) {
                f.push_back({l, "el sexto grupo deja libre su tercera familia (la ocupan las de Escuelas de Arte)"});
                continue;
            }
            if (h > int(cab.size()) || cab[size_t(h - 1)].codigo == ' ') {
                f.push_back({l, "la cabecera " + std::to_string(h) + " no es una familia corriente"});
                continue;
            }
            const char c = cab[size_t(h - 1)].codigo;
            if (std::string_view(FamiliasGrupoFP[g]).find(c) == std::string_view::npos)
                f.push_back({l, "\"" + Nombre(familias, c) + "\" no va con el icono del grupo " + std::to_string(g + 1)});
            if (!usadas.insert(h).second)
                f.push_back({l, "la cabecera " + std::to_string(h) + " ya está en otro grupo"});
        }
    }
    for (size_t h = 1; h <= cab.size(); ++h)
        if (cab[h - 1].codigo != ' ' && cab[h - 1].conTitulos && !usadas.count(int(h)))
            f.push_back({cab[h - 1].linea, "la familia \"" + Nombre(familias, cab[h - 1].codigo) +
                                               "\" tiene títulos y no está en ningún grupo"});
    return f;
}

// Group lines 1-9 of fpip or certifica: the codes of columns 1..ancho fit the
// row's icon and every family heading ("X-") of the list is in some group.
inline std::vector<Fallo> OrdenGruposLista(const std::vector<std::string> &lista, const char *const *familiasGrupo,
                                           int grupos, int ancho)
{
    std::vector<Fallo> f;
    std::string vistos;
    for (int g = 0; g < grupos; ++g) {
        if (size_t(g) >= lista.size()) {
            f.push_back({g + 1, "falta la línea del grupo"});
            continue;
        }
        const std::string_view t = lista[size_t(g)];
        bool alguno = false;
        for (int c = 1; c <= ancho; ++c) {
            const char k = Col(t, c);
            if (k == ' ')
                continue;
            alguno = true;
            if (std::string_view(familiasGrupo[g]).find(k) == std::string_view::npos)
                f.push_back({g + 1, std::string("la familia ") + k + " no va con el icono del grupo " +
                                        std::to_string(g + 1)});
            vistos += k;
        }
        if (!alguno)
            f.push_back({g + 1, "el grupo nombra alguna familia"});
    }
    for (size_t i = 9; i < lista.size(); ++i)
        if (Col(lista[i], 2) == '-' && vistos.find(Col(lista[i], 1)) == std::string::npos)
            f.push_back({int(i) + 1, std::string("la familia ") + Col(lista[i], 1) + " no está en ningún grupo"});
    return f;
}

// fpip: eight groups of up to three codes (the window reads no fourth), then "0".
inline std::vector<Fallo> OrdenGruposPCPI(const std::vector<std::string> &fpip)
{
    std::vector<Fallo> f = OrdenGruposLista(fpip, FamiliasGrupoPCPI, 8, 3);
    for (int l = 1; l <= 8 && size_t(l) <= fpip.size(); ++l)
        if (Col(fpip[size_t(l - 1)], 4) != ' ')
            f.push_back({l, "la ventana no lee un cuarto código de familia"});
    if (fpip.size() < 9 || Recortado(std::string_view(fpip[8]).substr(0, std::min<size_t>(4, fpip[8].size())), 1) != "0")
        f.push_back({9, "el noveno grupo es el \"0\" de la búsqueda por lugar"});
    return f;
}

inline std::vector<Fallo> OrdenGruposCertificados(const std::vector<std::string> &certifica)
{
    return OrdenGruposLista(certifica, FamiliasGrupoCert, 9, 8);
}

} // namespace orden
