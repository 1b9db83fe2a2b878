#include "guidance/pasarelas.h"

#include "core/almacen.h"
#include "core/cadenas.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

std::vector<int> ColumnasDeRama(int rama)
{
    if (rama == 1)
        return {1, 2};
    if (rama >= 2 && rama <= 5)
        return {rama + 1};
    return {};
}

int RamaDeColumna(int columna)
{
    if (columna == 1 || columna == 2)
        return 1;
    if (columna >= 3 && columna <= 6)
        return columna - 1;
    return 0;
}

bool LineaFPSDaRama(std::string_view lineaFPS, int rama)
{
    for (int c : ColumnasDeRama(rama))
        if (size_t(c) <= lineaFPS.size() && lineaFPS[size_t(c - 1)] == char('0' + c))
            return true;
    return false;
}

std::string TextoFPS(std::string_view lineaFPS, int ancho) { return std::string(Copia(lineaFPS, 8, ancho)); }

std::string TextoFilaFPS(int k)
{
    const Almacen &a = almacen();
    if (k < 1 || k > a.NumLineasFPS)
        return {};
    const std::string fps = TextoFPS(a.LineasFPS[k].vista(), a.AnchoLinea);
    const int f = k - 2;
    if (f < 1 || f > a.NumLineasFP)
        return fps;
    const std::string fp = QuitaBlancos(a.LineasFP[f].vista());
    const std::string corto = QuitaBlancos(fps);
    if (corto.empty() || corto[0] == '-' || fp.rfind(corto, 0) != 0)
        return fps;
    return fp;
}

namespace {

int RamaDeGrado(int grado)
{
    const Almacen &a = almacen();
    if (grado < 1 || grado > a.NumLineasCarreras || grado > TTablaGrados::ultimo)
        return 0;
    return a.TablaGrados[grado].Rama;
}

} // namespace

std::vector<std::string> GradosDeFilaFP(int fila)
{
    const Almacen &a = almacen();
    std::vector<std::string> l;
    if (fila < 3 || fila > a.NumLineasFPS)
        return l;
    const std::string_view linea = a.LineasFPS[fila].vista();
    for (int b = 1; b <= 5; ++b) {
        if (!LineaFPSDaRama(linea, b))
            continue;
        std::vector<std::string> grupo;
        for (int d = 1; d <= a.NumLineasCarreras; ++d)
            if (RamaDeGrado(d) == b)
                grupo.push_back(a.LineasCarreras[d].str());
        if (grupo.empty())
            continue;
        l.push_back("- " + a.NombresRama[b].str());
        l.insert(l.end(), grupo.begin(), grupo.end());
        l.emplace_back();
    }
    return l;
}

std::vector<std::string> TitulosFPDeGrado(int grado)
{
    const Almacen &a = almacen();
    std::vector<std::string> l;
    const int b = RamaDeGrado(grado);
    if (b == 0)
        return l;
    for (int k = 1; k <= a.NumLineasFPS; ++k)
        if (LineaFPSDaRama(a.LineasFPS[k].vista(), b))
            l.push_back(TextoFilaFPS(k));
    return l;
}

std::vector<std::string> LineasSelectividad()
{
    const Almacen &a = almacen();
    std::vector<std::string> l;
    for (int k = 1; k <= a.NumLineasInforma; ++k) {
        const std::string_view s = a.LineasInforma[k].vista();
        if (Columnas(s, 1, 2) == "30")
            l.emplace_back(Copia(s, 3, a.AnchoLinea - 2));
    }
    return l;
}

std::vector<std::string> LineasEjemploSelectividad()
{
    const Almacen &a = almacen();
    const auto c = [&a](int n) { return a.Textos[n].str(); };
    const auto s = [&c](int n) { return "  " + c(n); };
    return {c(697), c(698), s(734), c(735), s(736), s(737), s(738), {},    c(739), s(740), s(741),
            s(742), c(743), {},     c(744), s(745), {},     s(746), c(747), c(748), c(749)};
}

std::string FormatoNota(int decimas)
{
    std::string n = std::to_string(decimas / 10);
    if (n.size() < 2)
        n.insert(0, 2 - n.size(), ' ');
    return n + ',' + char('0' + decimas % 10);
}

namespace {

std::string Derecha(int v, int ancho)
{
    std::string s = std::to_string(v);
    if (s.size() < size_t(ancho))
        s.insert(0, size_t(ancho) - s.size(), ' ');
    return s;
}

} // namespace

std::vector<FilaCorte> NotasCorteSobre(int umbral)
{
    const Almacen &a = almacen();
    std::vector<FilaCorte> filas;
    const int ultimo = std::min<int>(a.NumLineasCarreras, TRegCarn::ultimo);
    for (int d = 1; d <= ultimo; ++d) {
        const TListaCarrera &notas = a.NotasCorteCarrera[d];
        const TListaCarrera &unis = a.UniversidadesCarrera[d];
        FilaCorte f;
        f.grado = d;
        for (int i = 1; i <= notas.Num; ++i) {
            const int v = notas.Valores[i];
            if (v == 10)
                continue;
            ++f.conNota;
            if (v >= umbral)
                f.ofertas.push_back({unis.Valores[i], v});
        }
        if (f.ofertas.empty())
            continue;
        std::string nombre(Columnas(a.LineasCarreras[d].vista(), 1, 40));
        nombre.resize(40, ' ');
        f.texto = nombre + "   " + Derecha(int(f.ofertas.size()), 2) + "  (" + Derecha(f.conNota, 2) + ")";
        filas.push_back(std::move(f));
    }
    return filas;
}

std::vector<std::string> LineasUniversidadesCorte(const FilaCorte &fila)
{
    const Almacen &a = almacen();
    std::vector<std::string> l;
    for (const OfertaCorte &o : fila.ofertas)
        l.push_back(a.NombresUniversidades[o.universidad].str() + FormatoNota(o.nota));
    return l;
}

QStringList DocumentosPDF(const QString &carpeta)
{
    QStringList nombres;
    const QDir dir(carpeta);
    if (carpeta.isEmpty() || !dir.exists())
        return nombres;
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (f.fileName().toUpper().endsWith(QLatin1String(".PDF")))
            nombres << f.fileName();
    QCollator orden{QLocale(QLocale::Spanish, QLocale::Spain)};
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(nombres.begin(), nombres.end(), [&orden](const QString &x, const QString &y) {
        const int c = orden.compare(x, y);
        return c != 0 ? c < 0 : x < y;
    });
    return nombres;
}
