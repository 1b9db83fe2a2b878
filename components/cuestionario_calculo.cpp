#include "components/cuestionario_calculo.h"

#include "core/cadenas.h"

#include <QSaveFile>

#include <charconv>

namespace {

std::string Cap(int n) { return almacen().Textos[n].str(); }

std::string Blancos(int n) { return std::string(size_t(n), ' '); }

// The degrees, the heading of the other way in and the FP titles of
// itinerary g, with `sangria` in front of each study.
void AnadirEstudios(std::vector<std::string> &l, int g, const std::string &sangria)
{
    const Almacen &a = almacen();
    l.push_back(Cap(327));
    for (int d = 1; d <= a.NumLineasCarreras; ++d) {
        const TRegGrado &r = a.TablaGrados[d];
        if (r.Itinerario1 == g || r.Itinerario2 == g)
            l.push_back(sangria + a.LineasCarreras[d].str());
    }
    if (g == 11) {
        // Engineering: any degree leads on, so no second heading.
        l.push_back(Cap(386));
        l.push_back("");
        for (int n : {387, 388, 389})
            l.push_back(Cap(n));
    } else {
        l.push_back("");
        l.push_back(Cap(326));
    }
    const int titulos = std::min<int>(a.NumLineasFP, TTablaFPS::ultimo);
    for (int t = 1; t <= titulos; ++t)
        for (int i = 1; i <= 4; ++i) {
            const int32_t v = a.TablaFPS[t].Itinerario[i];
            if (v != 0 && v == g)
                l.push_back(sangria + a.LineasFP[t].str());
        }
}

std::string LineaImpresion(const std::string &s) { return TLineaImpresion(s).str(); }

} // namespace

std::vector<int> GradosAutomaticos(int foco)
{
    switch (foco) {
    case 3: return {1, 2};
    case 2: return {1};
    case 6: return {4, 5};
    case 5: return {4};
    default: return {};
    }
}

void PuntuarGrupos(const std::vector<int> &seleccion, const TRegGruB &grupos, PuntuacionesGrupos &p)
{
    for (int c = 1; c <= NumGruposCuestionario; ++c) {
        const TGrupoItems &g = grupos[c];
        if (g.Num == 0) {
            p[c] = 0.0;
            continue;
        }
        double puntos = 0.01;
        for (int s : seleccion)
            for (int k = 1; k <= g.Num; ++k)
                if (g.Items[k] == s)
                    puntos += 1.0;
        p[c] = puntos * 10.0 / g.Num;
    }
}

int IconoGrupoEstudio(int g)
{
    static constexpr int iconos[13] = {1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28};
    return g >= 1 && g <= 13 ? iconos[g - 1] : -1;
}

std::string FormatoPuntuacion(double v)
{
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 1);
    std::string s(b, r.ptr);
    if (s.size() < 4)
        s = Blancos(int(4 - s.size())) + s;
    return s.substr(0, 4);
}

std::string LineaResultado(std::string_view itinerario, double v)
{
    return std::string(Copia(std::string(itinerario) + Blancos(15), 1, 45)) + FormatoPuntuacion(v);
}

void OrdenarResultados(TTablaLineas &t, const PuntuacionesGrupos &p, TablaRanking &ranking)
{
    PuntuacionesGrupos b = p;
    for (int i = 1; i <= NumGruposCuestionario; ++i)
        ranking[i] = i;
    for (int i = 1; i < NumGruposCuestionario; ++i)
        for (int j = NumGruposCuestionario; j > i; --j)
            if (b[j - 1] < b[j]) {
                std::swap(b[j - 1], b[j]);
                const TLinea60 l = t[j - 1];
                t[j - 1] = t[j];
                t[j] = l;
                std::swap(ranking[j - 1], ranking[j]);
            }
}

ResultadoLista PuntuarLista(const std::string &encabezado, const std::vector<int> &seleccion,
                            const TRegGruB &grupos, const TTablaLineas &itinerarios)
{
    ResultadoLista r;
    PuntuarGrupos(seleccion, grupos, r.puntos);
    for (int c = 1; c <= NumGruposCuestionario; ++c)
        r.lineas[c] = LineaResultado(itinerarios[c].vista(), r.puntos[c]);
    r.lineas[0] = Cap(286) + Blancos(4) + encabezado;
    OrdenarResultados(r.lineas, r.puntos, r.ranking);
    return r;
}

ResultadoLista MediaListas(const PuntuacionesGrupos &cualidades, const PuntuacionesGrupos &gustos,
                           const TTablaLineas &itinerarios)
{
    ResultadoLista r;
    for (int c = 1; c <= NumGruposCuestionario; ++c) {
        r.puntos[c] = (cualidades[c] + gustos[c]) / 2.0;
        r.lineas[c] = LineaResultado(itinerarios[c].vista(), r.puntos[c]);
    }
    r.lineas[0] = Cap(288);
    OrdenarResultados(r.lineas, r.puntos, r.ranking);
    return r;
}

std::vector<std::string> EstudiosDeItinerario(int g, const TTablaLineas &itinerarios)
{
    std::vector<std::string> l{itinerarios[g].str(), ""};
    AnadirEstudios(l, g, "");
    return l;
}

InformeCuestionario ConstruirInforme(const std::string &nombre, const TTablaLineas &cualidades,
                                     const TTablaLineas &gustos, const TTablaLineas &media,
                                     const TablaRanking &rankingMedia, const TTablaLineas &itinerarios)
{
    InformeCuestionario i;
    std::vector<std::string> &p = i.pagina1;
    p.push_back(Cap(284) + nombre);
    p.push_back(Cap(596) + " " + Cap(597));
    p.push_back("");
    auto bloque = [&](const std::string &titulo, int sangriaTitulo, const TTablaLineas &t) {
        p.push_back(Blancos(sangriaTitulo) + titulo);
        p.push_back("");
        for (int c = 1; c <= NumGruposCuestionario; ++c)
            p.push_back(Blancos(9) + t[c].str());
    };
    i.negrita1[0] = int(p.size());
    bloque("Cualidades", 26, cualidades);
    p.insert(p.end(), {"", ""});
    i.negrita1[1] = int(p.size());
    bloque("Gustos", 26, gustos);
    p.insert(p.end(), {"", ""});
    i.negrita1[2] = int(p.size());
    bloque(Cap(285), 11, media);
    p.push_back("");
    p.push_back(Blancos(44) + Cap(598));

    std::vector<std::string> &q = i.pagina2;
    q.push_back(Cap(340));
    q.push_back("");
    for (int k = 1; k <= 3; ++k) {
        const int g = rankingMedia[k];
        i.negrita2[size_t(k - 1)] = int(q.size());
        q.push_back(itinerarios[g].str());
        q.push_back("");
        AnadirEstudios(q, g, " ");
        q.push_back("");
        q.push_back(std::string(29, '_'));
        q.push_back("");
    }
    return i;
}

std::vector<std::string> LineasFicheroInforme(const InformeCuestionario &i)
{
    std::vector<std::string> l;
    for (size_t k = 1; k < i.pagina1.size(); ++k)
        l.push_back(LineaImpresion(i.pagina1[k]));
    for (const std::string &s : i.pagina2)
        l.push_back(LineaImpresion(s));
    return l;
}

void GuardarInforme(const QString &ruta, const std::vector<std::string> &lineas)
{
    std::string bytes;
    for (const std::string &l : lineas)
        bytes += l + "\r\n";
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
        !f.commit())
        throw ErrorEntradaSalida(ErrorEntradaSalida::ErrorEscritura, AWin1252(ruta));
}

QString ConExtensionTxt(const QString &ruta)
{
    // The dialog adds its suffix only to a name without a dot: "J. García" kept none.
    if (ruta.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return ruta;
    // "Ana." ends in the dot the extension brings.
    return ruta + (ruta.endsWith(QLatin1Char('.')) ? QStringLiteral("TXT") : QStringLiteral(".TXT"));
}

QString NombreFicheroSugerido(const QString &alumno)
{
    static const QString prohibidos = QStringLiteral("/\\:*?\"<>|");
    QString s;
    // Bidirectional controls would show the name, and its extension, reversed.
    auto bidi = [](char16_t u) {
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    };
    for (const QChar c : alumno)
        if (c.unicode() >= 32 && c.unicode() != 127 && !prohibidos.contains(c) && !bidi(c.unicode()))
            s += c;
    s = s.trimmed();
    while (s.startsWith(QLatin1Char('.')))
        s.remove(0, 1);
    return s.trimmed();
}
