#include "info/universidades_datos.h"

#include "core/cadenas.h"
#include "info/estado_info.h"

#include <QByteArray>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

std::string Cap(int n) { return almacen().Textos[n].str(); }

// The first n characters, padded so that the columns after them line up.
std::string Primeros(std::string_view s, size_t n)
{
    std::string r(s.substr(0, std::min(s.size(), n)));
    r.resize(n, ' ');
    return r;
}

bool GradoConocido(int32_t d) { return d >= 1 && d <= almacen().NumLineasCarreras; }

} // namespace

std::string TextoNotaCorte(int nota)
{
    std::string t = std::to_string(nota);
    if (t.size() < 3)
        t.insert(0, 3 - t.size(), ' ');
    t.insert(t.size() - 1, 1, ',');
    return t == " 1,0" ? std::string("  - ") : t;
}

std::string DireccionUniversidad(int u)
{
    std::string web = almacen().WebUniversidades[u].str();
    // The shipped addresses already start with "www.".
    if (web.size() >= 4 && QByteArray::fromStdString(web.substr(0, 4)).toLower() == "www.")
        web.erase(0, 4);
    std::string d = "http://www." + web;
    d.resize(std::min(d.size(), size_t(71)));
    return d;
}

std::vector<int> UniversidadesDeComunidad(int r)
{
    const Almacen &a = almacen();
    std::vector<int> u;
    for (int k = 1; k <= a.NumUniversidades; ++k)
        if (a.ComunidadUniversidad[k] == r)
            u.push_back(k);
    return u;
}

std::vector<FilaEstudio> FilasDobles(int u)
{
    const Almacen &a = almacen();
    std::vector<FilaEstudio> filas;
    if (u < 1 || u > a.NumUniversidadesDobles)
        return filas;
    const int n = a.DoblesUniversidad[u][0];
    for (int j = 1; j <= n; ++j) {
        const int32_t da = a.CarreraDobleA[u][j], db = a.CarreraDobleB[u][j];
        // An unknown code would show the file name (element 0) as a degree.
        if (!GradoConocido(da) || !GradoConocido(db))
            continue;
        filas.push_back({Primeros(a.LineasCarreras[da].vista(), 45) + a.NotaDoble[u][j].str(), 0});
        filas.push_back({" + " + a.LineasCarreras[db].str(), 0});
        filas.push_back({std::string(17, ' ') + "-----" + std::string(5, ' '), 0});
    }
    if (!filas.empty()) {
        filas.insert(filas.begin(), {{"", 0}, {"-" + std::string(16, ' ') + Cap(242), 0}});
    }
    return filas;
}

std::vector<FilaEstudio> FilasUniversidad(int u)
{
    const Almacen &a = almacen();
    const EstadoInfo &e = estadoInfo();
    std::vector<FilaEstudio> filas;
    for (int k = 1; k <= a.NumLineasCarreras; ++k) {
        const TListaCarrera &unis = a.UniversidadesCarrera[k];
        for (int i = 1; i <= unis.Num; ++i)
            if (unis.Valores[i] == u)
                filas.push_back({Primeros(a.LineasCarreras[k].vista(), 45) +
                                     TextoNotaCorte(a.NotasCorteCarrera[k].Valores[i]),
                                 k});
    }
    if (filas.size() > 15) {
        std::vector<FilaEstudio> agrupadas;
        for (int b = 1; b <= 5; ++b) {
            bool cabecera = false;
            for (const FilaEstudio &f : filas) {
                if (e.RamaCarrera[f.estudio] != b)
                    continue;
                if (!cabecera) {
                    agrupadas.push_back({"-   " + Cap(514 + b), 0});
                    cabecera = true;
                }
                agrupadas.push_back(f);
            }
        }
        filas = std::move(agrupadas);
    }
    for (FilaEstudio &f : FilasDobles(u))
        filas.push_back(std::move(f));
    return filas;
}

std::vector<std::string> LineasImpresionUniversidad(int u, const std::vector<std::string> &filas)
{
    const Almacen &a = almacen();
    const std::string m(4, ' ');
    std::vector<std::string> l = {m + a.NombreCentro,
                                  "",
                                  m + Cap(289) + ": " + QuitaBlancos(a.NombresUniversidades[u].vista()),
                                  m + std::string(45, '_'),
                                  "",
                                  m + Cap(48) + std::string(16, ' ') + Cap(296)};
    for (const std::string &f : filas)
        l.push_back(m + f);
    return l;
}

std::vector<std::string> PlanOtros(int k)
{
    const TBloqueAsignaturasOtros &b = almacen().AsignaturasOtros[k];
    auto blanca = [&](int i) { return EstaVacia(Copia(b[i].vista(), 1, 16)); };
    int n = 50;
    for (int i = 1; i < 50; ++i)
        if (blanca(i) && blanca(i + 1)) {
            n = i - 1;
            break;
        }
    std::vector<std::string> l;
    for (int i = 1; i <= n; ++i)
        l.push_back(b[i].str());
    return l;
}

std::vector<std::string> LineasImpresionPlan(int k)
{
    const Almacen &a = almacen();
    std::vector<std::string> l = {"  " + a.NombreCentro, "  ",
                                  std::string(5, ' ') + Cap(290) + ": " + a.LineasOtros[k].str(),
                                  std::string(5, ' ') + std::string(52, '-'), "  "};
    for (std::string &p : PlanOtros(k))
        l.push_back(std::move(p));
    return l;
}

void LlenarTextoMaster(QTextDocument *doc, const std::vector<std::string> &lineas, int puntos)
{
    doc->clear();
    QTextCursor c(doc);
    QTextCharFormat f;
    f.setFontPointSize(puntos);
    f.setForeground(Qt::black);
    f.setFontWeight(QFont::Normal);
    QTextListFormat vinetas;
    vinetas.setStyle(QTextListFormat::ListDisc);
    QTextList *lista = nullptr;
    bool primera = true;
    for (const std::string &linea : lineas) {
        if (!primera)
            c.insertBlock(QTextBlockFormat());
        primera = false;
        if (!linea.empty() && linea[0] == '*') {
            if (lista)
                lista->add(c.block());
            else
                lista = c.createList(vinetas);
            f.setForeground(QColor(0, 0, 128));
            c.setCharFormat(f);
            c.insertText(ATexto(Copia(linea, 3, int(linea.size()))));
            continue;
        }
        if (lista)
            lista->remove(c.block());
        lista = nullptr;
        c.setBlockFormat(QTextBlockFormat());
        const bool titulo = !linea.empty() && linea[0] == '-';
        f.setForeground(titulo ? QColor(128, 0, 0) : QColor(Qt::black));
        f.setFontWeight(titulo ? QFont::Bold : QFont::Normal);
        c.setCharFormat(f);
        c.insertText(ATexto(linea));
    }
}
