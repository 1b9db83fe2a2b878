// Loads the generated program folder with the program's own loaders and
// checks the rules that tie its files together. Every broken rule is printed
// as "file:line: rule"; any broken rule or loader message fails the run.

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "core/lista_recursos.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "data/dibujos/ficheros_dibujos.h"
#include "data/validador/cuestionarios.h"
#include "data/validador/orden.h"
#include "platform/ficheros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <iterator>
#include <string>
#include <vector>

namespace {

int fallos = 0;

void fallo(const char *fichero, int linea, const std::string &regla)
{
    std::printf("%s:%d: %s\n", fichero, linea, regla.c_str());
    ++fallos;
}

char col(std::string_view l, int c) { return c >= 1 && size_t(c) <= l.size() ? l[size_t(c - 1)] : ' '; }

// Family codes of familias lines 1..26.
const std::string CodigosFamilia = "123456789ABCDEFGHIJKLMNOPQ";

void cargar()
{
    Almacen &a = almacen();
    CargarLineas("COMUNIDA", a.LineasComunidades, a.NumLineasComunidades, a.AnchoLinea - 7);
    CargarLugar("LUGAR", a.NumUniversidades);
    CargarWebComunidades("COMUINT", a.NumWebComunidades);
    const char *lu[4] = {"LU1", "LU2", "LU3", "LU4"};
    for (int k = 1; k <= 4; ++k)
        CargarLineas(lu[k - 1], a.LineasCentros[k], a.NumLineasCentros[k], a.AnchoLinea);
    CargarDatCarn("datcarn");
    CargarLineas("carreran", a.LineasCarreras, a.NumLineasCarreras, a.AnchoLinea);
    CargarDatGrados("datgrados");
    CargarDatFPS("datFPS");
    CargarDatFPM("datFPM");
    CargarDatLugGS("datluggs");
    CargarDatLugGM("datluggm");
    CargarDatLugIP("datlugip");
    CargarDatOt("datOt");
    int32_t n = 0;
    CargarDobles("dobles", n);
    CargarComarcas("comarcas", a.NumLineasComarcas, 20);
    CargarComarcasMadrid("comarcasm", a.NumLineasComarcasM, 25);
    CargarLineas("OTROS", a.LineasOtros, a.NumLineasOtros, a.AnchoLinea);
    CargarLineas("FP", a.LineasFP, a.NumLineasFP, a.AnchoLineaFP);
    CargarLineas("FP2", a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    CargarCabeceras("FP2", a.FamiliasFP2, a.NumFamiliasFP2, a.LineaFamiliaFP2, a.AnchoLineaFP);
    CargarLineas("REQFP", a.LineasRequisitosFP, a.NumLineasRequisitosFP, a.AnchoLinea);
    CargarLineasSinRelleno("familias", a.LineasFamilias, a.NumLineasFamilias);
    CargarLineasSinRelleno("ACTIVIDA", a.LineasActividades, a.NumLineasActividades);
    CargarLineas("fpip", a.LineasFPIP, a.NumLineasFPIP, a.AnchoLineaFP);
    CargarLineas("certifica", a.LineasCertificados, a.NumLineasCertificados, a.AnchoLineaFP);
    CargarLineasSinRelleno("carreranB", a.LineasTrabajo, n);
    RellenarCodigosZona();
}

// Number of the file's family headings and the line of each.
struct Cabeceras {
    std::vector<int> lineas;
    bool esCabecera(int l) const { return std::find(lineas.begin(), lineas.end(), l) != lineas.end(); }
};
Cabeceras cabeceras(const TTablaLineas &t, int n)
{
    Cabeceras c;
    for (int l = 1; l <= n; ++l)
        if (col(t[l].vista(), 1) == '-')
            c.lineas.push_back(l);
    return c;
}

void comunidades()
{
    const Almacen &a = almacen();
    if (a.NumLineasComunidades != 75)
        fallo("comunida", 0, "COMUNIDA tiene 75 líneas");
    int zona = 1, linea = 20;
    for (int c = 1; c <= 19; ++c) {
        int primera = 0;
        if (!LeeNumero(Columnas(a.LineasComunidades[c].vista(), 1, 2), primera) || primera != zona)
            fallo("comunida", c, "la primera zona de la comunidad sigue a las zonas de la anterior");
        int zonas = 0;
        int v = 0;
        while (linea <= a.NumLineasComunidades && LeeNumero(Columnas(a.LineasComunidades[linea].vista(), 1, 2), v) &&
               v == c) {
            ++zonas;
            ++linea;
        }
        zona += zonas == 0 ? 1 : zonas;
    }
    if (linea != a.NumLineasComunidades + 1)
        fallo("comunida", linea, "las líneas de zona van por orden de comunidad");
    if (zona != 65)
        fallo("comunida", 0, "64 zonas");
    for (int z = 1; z <= 64; ++z) {
        const std::string cod = a.TablaCodigosZona[z].str();
        const int k = cod[0] - '0';
        bool hay = false;
        for (int l = 1; l <= a.NumLineasCentros[k] && !hay; ++l)
            hay = col(a.LineasCentros[k][l].vista(), 1) == cod[1];
        if (!hay)
            fallo("comunida", z, "la zona " + cod + " tiene centros en LU" + cod.substr(0, 1));
    }
    if (a.NumWebComunidades != 19)
        fallo("comuint", 0, "COMUINT tiene 19 líneas");
    for (int c = 1; c <= a.NumWebComunidades; ++c)
        if (a.WebComunidades[c].empty())
            fallo("comuint", c, "cada comunidad tiene dirección web");
}

// Catalan (LU4) and Madrid (LU2) runs and their column-45 codes.
void ordenCentros()
{
    const Almacen &a = almacen();
    std::set<std::string> comarcas, areas;
    for (int i = 1; i <= a.NumLineasComarcas; ++i)
        comarcas.insert(a.CodigosComarcas[i].str());
    for (int i = 1; i <= a.NumLineasComarcasM; ++i)
        areas.insert(a.CodigosZonasMadrid[i].str());

    const std::string valencia = "2314", cataluna = "5A6789";
    bool enCataluna = false;
    for (int l = 1; l <= a.NumLineasCentros[4]; ++l) {
        const std::string_view t = a.LineasCentros[4][l].vista();
        const char z = col(t, 1);
        if (!enCataluna && (z == '5' || z == 'A'))
            enCataluna = true;
        if (enCataluna && cataluna.find(z) == std::string::npos)
            fallo("lu4", l, "las líneas catalanas van desde la primera \"5\"/\"A\" hasta el final");
        if (!enCataluna && valencia.find(z) == std::string::npos)
            fallo("lu4", l, "antes de Cataluña solo hay líneas valencianas");
        if (enCataluna) {
            const std::string cod{z == 'A' ? '5' : z, col(t, 45)};
            if (comarcas.count(cod) == 0)
                fallo("lu4", l, "la columna 45 es una comarca o entrada de Barcelona (" + cod + ")");
        }
    }
    const std::string madrid = "8H9ABC";
    int inicio = 0, fin = 0;
    for (int l = 1; l <= a.NumLineasCentros[2]; ++l) {
        const char z = col(a.LineasCentros[2][l].vista(), 1);
        if (inicio == 0 && z == '8')
            inicio = l;
        if (fin == 0 && z == 'D')
            fin = l;
    }
    if (inicio == 0 || fin == 0 || fin < inicio)
        fallo("lu2", 0, "las líneas de Madrid empiezan con una línea \"8\" antes de la primera \"D\"");
    for (int l = 1; l <= a.NumLineasCentros[2]; ++l) {
        const std::string_view t = a.LineasCentros[2][l].vista();
        const bool dentro = l >= inicio && l < fin;
        if (dentro != (madrid.find(col(t, 1)) != std::string::npos))
            fallo("lu2", l, "todas las líneas de Madrid, y solo ellas, van de la primera \"8\" a la primera \"D\"");
        if (dentro) {
            const std::string cod{col(t, 1) == 'H' ? '8' : col(t, 1), col(t, 45)};
            if (areas.count(cod) == 0)
                fallo("lu2", l, "la columna 45 es un área de comarcasm (" + cod + ")");
        }
    }
}

void lugares(const char *fichero, const Tabla<TBloqueLugares, 1, 4> &bloques, int tipo)
{
    const Almacen &a = almacen();
    const Cabeceras fp = cabeceras(a.LineasFP, a.NumLineasFP), fp2 = cabeceras(a.LineasFP2, a.NumLineasFP2);
    for (int k = 1; k <= 4; ++k)
        for (int r = 1; r <= 1100; ++r) {
            const TFilaLugar &f = bloques[k][r];
            const bool centro = r <= a.NumLineasCentros[k] && col(a.LineasCentros[k][r].vista(), 2) != ' ';
            if (f.Num < 0 || f.Num > 25 || (!centro && f.Num != 0)) {
                fallo(fichero, r, "bloque " + std::to_string(k) + ": cuenta fuera de 0..25 o fila sin centro");
                continue;
            }
            for (int i = 1; i <= f.Num; ++i) {
                const int t = f.Titulos[i];
                bool bien;
                if (tipo == 1)
                    bien = t >= 1 && t <= a.NumLineasFP && !fp.esCabecera(t);
                else if (tipo == 2)
                    bien = t >= 1 && t <= a.NumLineasFP2 && !fp2.esCabecera(t);
                else
                    bien = t >= 1 && t + 9 <= a.NumLineasFPIP && col(a.LineasFPIP[t + 9].vista(), 2) != '-';
                if (!bien)
                    fallo(fichero, r, "bloque " + std::to_string(k) + ": el título " + std::to_string(t) +
                                          " no es una línea de título");
            }
        }
}

template <int Hi>
bool profesionesValidas(const Tabla<int32_t, 1, Hi> &p)
{
    for (int i = 1; i <= Hi; ++i)
        if (p[i] < 0 || p[i] > almacen().NumProfesiones)
            return false;
    return true;
}

void titulosFP()
{
    const Almacen &a = almacen();
    for (int tipo = 1; tipo <= 2; ++tipo) {
        const char *fichero = tipo == 1 ? "fp" : "fp2";
        const TTablaLineas &t = tipo == 1 ? a.LineasFP : a.LineasFP2;
        const int n = tipo == 1 ? a.NumLineasFP : a.NumLineasFP2;
        bool artes = false;
        for (int l = 1; l <= n; ++l) {
            const std::string_view x = t[l].vista();
            const bool cab = col(x, 1) == '-';
            if (cab && col(x, 2) == '|')
                artes = true;
            else if (cab && artes)
                fallo(fichero, l, "las familias \"-|\" de artes van después de todas las demás");
            if (tipo == 1) {
                const TRegFPS &r = a.TablaFPS[l];
                if (cab) {
                    bool cero = r.Familia == 0;
                    for (int i = 1; i <= 4; ++i) cero = cero && r.Itinerario[i] == 0;
                    for (int i = 1; i <= 13; ++i) cero = cero && r.Requisito[i] == 0;
                    for (int i = 1; i <= 6; ++i) cero = cero && r.Profesion[i] == 0;
                    if (!cero)
                        fallo("datfps", l, "el registro de una cabecera de familia es cero");
                    continue;
                }
                if (r.Familia < 0 || r.Familia > 26 || r.Itinerario[1] < 1 || r.Itinerario[1] > 13)
                    fallo("datfps", l, "familia en 0..26 y primer itinerario en 1..13");
                for (int i = 1; i <= 13; ++i)
                    if (r.Requisito[i] < 0 || r.Requisito[i] > a.NumLineasRequisitosFP)
                        fallo("datfps", l, "los requisitos son líneas de REQFP");
                if (!profesionesValidas(r.Profesion))
                    fallo("datfps", l, "las profesiones son líneas de PROFESIO");
            } else {
                const TRegFPM &r = a.TablaFPM[l];
                if (cab && (r.Familia != 0 || r.Profesion[1] != 0))
                    fallo("datfpm", l, "el registro de una cabecera de familia es cero");
                if (!cab && (r.Familia < 0 || r.Familia > 26 || !profesionesValidas(r.Profesion)))
                    fallo("datfpm", l, "familia en 0..26 y profesiones de PROFESIO");
            }
        }
        if (!artes || n == 0 || col(t[n].vista(), 1) == '-')
            fallo(fichero, n, "hay familias \"-|\" y el fichero acaba con un título de Escuelas de Arte");
        for (int l = n + 1; l <= 200; ++l)
            if (tipo == 1 ? a.TablaFPS[l].Familia != 0 || a.TablaFPS[l].Itinerario[1] != 0 : a.TablaFPM[l].Familia != 0)
                fallo(tipo == 1 ? "datfps" : "datfpm", l, "los registros tras la última línea son cero");
    }
    // The arts-school requirements of the last grado superior title.
    const TRegFPS &ultimo = a.TablaFPS[a.NumLineasFP];
    for (int i = 1; i <= 13; ++i)
        if (ultimo.Requisito[i] != 0 && (ultimo.Requisito[i] < 30 || ultimo.Requisito[i] > 35))
            fallo("datfps", a.NumLineasFP, "el último título pide los requisitos de Escuelas de Arte (REQFP 30-35)");
    if (a.NumLineasRequisitosFP != 37)
        fallo("reqfp", 0, "REQFP tiene 37 líneas");
}

void familias()
{
    const Almacen &a = almacen();
    if (a.NumLineasFamilias != 49)
        fallo("familias", 0, "familias tiene 49 líneas");
    for (int l = 1; l <= 26; ++l)
        if (col(a.LineasFamilias[l].vista(), 1) != CodigosFamilia[size_t(l - 1)] || a.LineasFamilias[l].size() < 2)
            fallo("familias", l, "la familia lleva su código (1-9, A-Q) en la columna 1");
    for (int l : {27, 28, 29, 39, 49})
        if (!a.LineasFamilias[l].empty())
            fallo("familias", l, "las líneas 27-29, 39 y 49 están vacías");
    const int cabFP = int(cabeceras(a.LineasFP, a.NumLineasFP).lineas.size());
    const int cabFP2 = int(cabeceras(a.LineasFP2, a.NumLineasFP2).lineas.size());
    for (int l = 30; l <= 48; ++l) {
        if (l == 39)
            continue;
        const int max = l < 39 ? cabFP2 : cabFP;
        for (int c = 1; c <= 5; c += 2) {
            int f = 0;
            if (!LeeNumero(Columnas(a.LineasFamilias[l].vista(), c, c + 1), f) || f < 0 || f > max)
                fallo("familias", l, "los grupos nombran cabeceras de FP (superior) o FP2 (medio)");
        }
        if (a.LineasFamilias[l].size() < 7)
            fallo("familias", l, "el grupo tiene nombre");
    }
}

void pcpiYCertificados()
{
    const Almacen &a = almacen();
    if (a.NumLineasFPIP < 11 || col(a.LineasFPIP[9].vista(), 1) != '0')
        fallo("fpip", 9, "nueve grupos, el noveno con el código 0");
    for (int l = 10; l <= a.NumLineasFPIP; ++l) {
        const std::string_view t = a.LineasFPIP[l].vista();
        if (CodigosFamilia.find(col(t, 1)) == std::string::npos)
            fallo("fpip", l, "la columna 1 es un código de familia");
        if (col(t, 2) == '-' && Columnas(t, 3, 5) != "   ")
            fallo("fpip", l, "una cabecera \"X-\" va seguida de tres blancos");
    }
    for (int l = 1; l <= 9; ++l)
        for (char c : Columnas(a.LineasCertificados[l].vista(), 1, 8))
            if (c != ' ' && CodigosFamilia.find(c) == std::string::npos)
                fallo("certifica", l, "el grupo nombra códigos de familia");
    for (int l = 10; l <= a.NumLineasCertificados; ++l)
        if (CodigosFamilia.find(col(a.LineasCertificados[l].vista(), 1)) == std::string::npos)
            fallo("certifica", l, "la columna 1 es un código de familia");
    if (a.NumLineasCertificados < 11)
        fallo("certifica", 0, "nueve grupos y al menos una familia");
}

// A title belongs to one level: the same name in FP (superior), FP2
// (medio) or fpip (PCPI) is a study listed at the wrong level.
QString nombreComparable(std::string_view l)
{
    QString t = ATexto(QuitaBlancos(l)).normalized(QString::NormalizationForm_D);
    t.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return t.toCaseFolded();
}

void nivelesFP()
{
    const Almacen &a = almacen();
    struct Nivel {
        const char *fichero;
        const char *nombre;
        std::map<QString, int> titulos; // name -> line
    };
    Nivel niveles[3] = {{"fp", "grado superior", {}}, {"fp2", "grado medio", {}}, {"fpip", "PCPI", {}}};
    for (int l = 1; l <= a.NumLineasFP; ++l)
        if (col(a.LineasFP[l].vista(), 1) != '-')
            niveles[0].titulos.emplace(nombreComparable(a.LineasFP[l].vista()), l);
    for (int l = 1; l <= a.NumLineasFP2; ++l)
        if (col(a.LineasFP2[l].vista(), 1) != '-')
            niveles[1].titulos.emplace(nombreComparable(a.LineasFP2[l].vista()), l);
    for (int l = 10; l <= a.NumLineasFPIP; ++l)
        if (col(a.LineasFPIP[l].vista(), 2) != '-')
            niveles[2].titulos.emplace(nombreComparable(a.LineasFPIP[l].vista().substr(1)), l);
    for (int i = 1; i < 3; ++i)
        for (int j = 0; j < i; ++j)
            for (const auto &[nombre, linea] : niveles[i].titulos)
                if (niveles[j].titulos.count(nombre))
                    fallo(niveles[i].fichero, linea,
                          std::string("el título está también en ") + niveles[j].nombre + " (" + niveles[j].fichero +
                              " " + std::to_string(niveles[j].titulos.at(nombre)) + "): cada título es de un nivel");
}

void grados()
{
    const Almacen &a = almacen();
    std::set<int> codigos;
    for (int d = 1; d <= 300; ++d) {
        const TRegGrado &r = a.TablaGrados[d];
        if (d > a.NumLineasCarreras) {
            if (r.Rama != 0 || r.Codigo != 0 || a.UniversidadesCarrera[d].Num != 0)
                fallo("datgrados", d, "los registros tras la última línea de carreran son cero");
            continue;
        }
        if (r.Rama < 1 || r.Rama > 5)
            fallo("datgrados", d, "rama en 1..5");
        if (r.Codigo < 1 || !codigos.insert(r.Codigo).second)
            fallo("datgrados", d, "código de grado único");
        if (r.GrupoParecido < 0 || r.GrupoParecido > 1100 || (r.GrupoParecido > 0 && a.LineasTrabajo[r.GrupoParecido].empty()))
            fallo("datgrados", d, "el grupo parecido es una línea de carreranB");
        if (r.Itinerario1 < 1 || r.Itinerario1 > 12 || r.Itinerario2 < 0 || r.Itinerario2 > 12)
            fallo("datgrados", d, "itinerarios en 1..12");
        if (!profesionesValidas(r.Profesion) || r.Familia < 0 || r.Familia > 26)
            fallo("datgrados", d, "profesiones de PROFESIO y familia en 0..26");
        const TListaCarrera &u = a.UniversidadesCarrera[d], &n = a.NotasCorteCarrera[d];
        if (u.Num > 100 || u.Num != n.Num)
            fallo("datcarn", d, "una nota por universidad, hasta 100");
        for (int i = 1; i <= u.Num && i <= 100; ++i) {
            if (u.Valores[i] < 1 || u.Valores[i] > a.NumUniversidades)
                fallo("datcarn", d, "las universidades son líneas de LUGAR");
            if (n.Valores[i] < 10)
                fallo("datcarn", d, "notas en décimas >= 10");
        }
    }
    if (a.NumUniversidadesDobles != a.NumUniversidades)
        fallo("dobles", 0, "una cabecera por línea de LUGAR");
    for (int u = 1; u <= a.NumUniversidadesDobles && u <= a.NumUniversidades; ++u) {
        if (a.ComunidadDobles[u] != a.ComunidadUniversidad[u] ||
            QuitaBlancos(a.NombresDobles[u].vista()) != QuitaBlancos(a.NombresUniversidades[u].vista()))
            fallo("dobles", u, "las cabeceras siguen el orden de LUGAR");
        for (int j = 1; j <= a.DoblesUniversidad[u][0]; ++j)
            if (a.CarreraDobleA[u][j] == 0 || a.CarreraDobleB[u][j] == 0)
                fallo("dobles", u, "los códigos de una doble titulación son grados de datgrados");
    }
    for (int u = 1; u <= a.NumUniversidades; ++u)
        if (a.ComunidadUniversidad[u] < 1 || a.ComunidadUniversidad[u] > 19)
            fallo("lugar", u, "comunidad en 1..19");
    for (int k = 1; k <= a.NumLineasOtros; ++k)
        if (!profesionesValidas(a.TablaOtros[k].Profesion))
            fallo("datot", k, "las profesiones son líneas de PROFESIO");
    if (a.NumLineasOtros > 50)
        fallo("otros", 0, "hasta 50 estudios");
}

void comarcas()
{
    const Almacen &a = almacen();
    for (int id = 1; id <= 41; ++id)
        if (a.NombresComarcas[id].empty())
            fallo("comarcas", id, "falta la comarca " + std::to_string(id));
    if (QuitaBlancos(a.NombresComarcas[37]) != AWin1252(QStringLiteral("Barcelonès")))
        fallo("comarcas", 37, "la comarca 37 es el Barcelonès");
    if (a.NumLineasComarcas < 42 || a.NumLineasComarcas > 60)
        fallo("comarcas", a.NumLineasComarcas, "entradas de Barcelona de la línea 42 a la 60 como mucho");
    for (int area = 1; area <= 28; ++area) {
        const int l1 = a.LineasAreaMadrid[area][1];
        if (l1 == 0) {
            fallo("comarcasm", 0, "el área " + std::to_string(area) + " tiene al menos una línea");
            continue;
        }
        for (int i = 2; i <= 3; ++i) {
            const int li = a.LineasAreaMadrid[area][i];
            if (li != 0 && a.CodigosZonasMadrid[li] != a.CodigosZonasMadrid[l1])
                fallo("comarcasm", li, "las líneas de un área comparten su código");
        }
    }
    int porArea[29] = {};
    for (int l = 1; l <= a.NumLineasComarcasM; ++l) {
        const int id = a.AreaZonaMadrid[l];
        if (id < 1 || id > 28 || ++porArea[id] > 3)
            fallo("comarcasm", l, "áreas 1..28 con 1 a 3 líneas");
    }
}

void profesiones()
{
    Almacen &a = almacen();
    QByteArray datos;
    if (!LeerFichero("PROFESIO", datos)) {
        fallo("profesio", 0, "falta PROFESIO");
        return;
    }
    std::set<std::string> codigos;
    for (int l = 1; l <= a.NumLineasActividades; ++l)
        codigos.insert(std::string(Columnas(a.LineasActividades[l].vista(), 1, 4)));
    if (a.NumLineasActividades > 30)
        fallo("activida", 0, "hasta 30 actividades");
    int k = 0;
    RecorrerLineas(std::string_view(datos.constData(), size_t(datos.size())), [&](std::string_view linea) {
        ++k;
        const std::string l = std::string(linea) + std::string(22, ' ');
        const std::string c1(Columnas(l, 1, 4)), c2(Columnas(l, 6, 9));
        if (codigos.count(c1) == 0 || (c2 != "    " && codigos.count(c2) == 0))
            fallo("profesio", k, "los códigos de actividad están en ACTIVIDA");
        if (EstaVacia(Columnas(l, 11, 50)))
            fallo("profesio", k, "la profesión tiene nombre");
    });
    a.NumProfesiones = k;
    if (k > 250)
        fallo("profesio", 0, "hasta 250 profesiones");
}

// Every profession is reached by some degree, FP title or other study: the
// professions questionnaire advises the studies that lead to it.
void profesionesConEstudios()
{
    const Almacen &a = almacen();
    std::set<int> alcanzadas;
    auto anotar = [&](const auto &p) {
        for (int i = p.primero; i <= p.ultimo; ++i)
            alcanzadas.insert(p[i]);
    };
    for (int l = 1; l <= a.NumLineasCarreras; ++l)
        anotar(a.TablaGrados[l].Profesion);
    for (int l = 1; l <= a.NumLineasFP; ++l)
        anotar(a.TablaFPS[l].Profesion);
    for (int l = 1; l <= a.NumLineasFP2; ++l)
        anotar(a.TablaFPM[l].Profesion);
    for (int l = 1; l <= a.NumLineasOtros; ++l)
        anotar(a.TablaOtros[l].Profesion);
    for (int p = 1; p <= a.NumProfesiones; ++p)
        if (!alcanzadas.count(p))
            fallo("profesio", p, "ningún grado, título de FP ni otro estudio lleva a la profesión");
}

// The lines of a generated file as bytes, without line ends.
std::vector<std::string> lineasDe(const char *fichero)
{
    std::vector<std::string> r;
    QByteArray datos;
    if (!LeerFichero(fichero, datos)) {
        fallo(fichero, 0, "falta el fichero");
        return r;
    }
    RecorrerLineas(std::string_view(datos.constData(), size_t(datos.size())),
                   [&](std::string_view l) { r.emplace_back(l); });
    return r;
}

bool enBlanco(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string numero(int v, int ancho)
{
    std::string n = std::to_string(v);
    return std::string(n.size() < size_t(ancho) ? size_t(ancho) - n.size() : 0, ' ') + n;
}

// A block header: the line number right-aligned in 4, a blank, the study line.
void cabeceraBloque(const char *fichero, int linea, const std::string &cab, int k, std::string_view estudio)
{
    if (cab.substr(0, 5) != numero(k, 4) + ' ' || QuitaBlancos(std::string_view(cab).substr(std::min<size_t>(5, cab.size()))) !=
                                                     QuitaBlancos(estudio))
        fallo(fichero, linea, "la cabecera del bloque " + std::to_string(k) + " es su número y la línea de su estudio");
}

// asignafp / asignagm: 26 lines per FP / FP2 line; jobs in lines 1-5 and
// "Duración: ..." in line 6 of every title; blank blocks for headings.
void asignaturasFP(bool superior)
{
    Almacen &a = almacen();
    const char *fichero = superior ? "asignafp" : "asignagm";
    CargarAsignaturasFP(fichero, superior);
    const TTablaLineas &fp = superior ? a.LineasFP : a.LineasFP2;
    const int n = superior ? a.NumLineasFP : a.NumLineasFP2;
    const auto l = lineasDe(fichero);
    if (l.size() != size_t(26 * n))
        fallo(fichero, int(l.size()), "26 líneas por línea de " + std::string(superior ? "FP" : "FP2") + " (" +
                                          std::to_string(26 * n) + ")");
    const std::string duracion = AWin1252(QStringLiteral("Duración: "));
    for (int t = 1; t <= n && size_t(26 * t) <= l.size(); ++t) {
        const size_t c = size_t(26 * (t - 1));
        cabeceraBloque(fichero, int(c) + 1, l[c], t, fp[t].vista());
        const bool cabecera = col(fp[t].vista(), 1) == '-';
        for (int i = 1; i <= 25; ++i) {
            const std::string &x = l[c + size_t(i)];
            const int nl = int(c) + i + 1;
            if (x.size() > 50)
                fallo(fichero, nl, "las líneas de descripción caben en 50 caracteres");
            if (cabecera && !enBlanco(x))
                fallo(fichero, nl, "el bloque de una cabecera de familia va en blanco");
        }
        if (!cabecera && (enBlanco(l[c + 1]) || l[c + 6].rfind(duracion, 0) != 0))
            fallo(fichero, int(c) + 2, "un título lleva sus empleos (líneas 1-5) y \"Duración: ...\" en la línea 6");
    }
}

// asignaot: 51 lines per OTROS line; the shown plan (up to the first two
// blank lines in a row) holds the sections -LUGARES, -REQUISITOS, -SALIDAS.
void asignaturasOtros()
{
    Almacen &a = almacen();
    CargarAsignaturasOtros("asignaot");
    const auto l = lineasDe("asignaot");
    const int n = a.NumLineasOtros;
    if (l.size() != size_t(51 * n))
        fallo("asignaot", int(l.size()), "51 líneas por línea de OTROS (" + std::to_string(51 * n) + ")");
    for (int k = 1; k <= n && size_t(51 * k) <= l.size(); ++k) {
        const size_t c = size_t(51 * (k - 1));
        cabeceraBloque("asignaot", int(c) + 1, l[c], k, a.LineasOtros[k].vista());
        int fin = 50;
        for (int i = 1; i < 50 && fin == 50; ++i)
            if (enBlanco(std::string_view(l[c + size_t(i)]).substr(0, std::min<size_t>(16, l[c + size_t(i)].size()))) &&
                enBlanco(std::string_view(l[c + size_t(i) + 1]).substr(0, std::min<size_t>(16, l[c + size_t(i) + 1].size()))))
                fin = i - 1;
        std::set<std::string> secciones;
        for (int i = 1; i <= 50; ++i) {
            if (l[c + size_t(i)].size() > 50)
                fallo("asignaot", int(c) + i + 1, "las líneas de descripción caben en 50 caracteres");
            if (i <= fin)
                secciones.insert(QuitaBlancos(l[c + size_t(i)]));
        }
        for (const char *s : {"-LUGARES", "-REQUISITOS", "-SALIDAS"})
            if (!secciones.count(s))
                fallo("asignaot", int(c) + 1, std::string("el texto que se ve del bloque lleva la sección ") + s);
    }
}

// IPmodulos: a 10-line block per fpip line from line 10: modules in lines
// 1-5, jobs in 6-10; a heading's block holds only its label.
void modulosIP()
{
    Almacen &a = almacen();
    CargarLineas("ipmodulos", a.LineasIPModulos, a.NumLineasIPModulos, a.AnchoLineaFP);
    const auto l = lineasDe("ipmodulos");
    const int n = a.NumLineasFPIP - 9;
    if (l.size() != size_t(10 * n))
        fallo("ipmodulos", int(l.size()), "10 líneas por línea de fpip desde la 10 (" + std::to_string(10 * n) + ")");
    for (int m = 1; m <= n && size_t(10 * m) <= l.size(); ++m) {
        const size_t c = size_t(10 * (m - 1));
        const bool cabecera = col(a.LineasFPIP[m + 9].vista(), 2) == '-';
        for (int i = 0; i < 10; ++i) {
            const std::string &x = l[c + size_t(i)];
            const int nl = int(c) + i + 1;
            if (x.size() > 60)
                fallo("ipmodulos", nl, "las líneas caben en 60 caracteres");
            if (!x.empty() && enBlanco(std::string_view(x).substr(0, std::min<size_t>(5, x.size()))))
                fallo("ipmodulos", nl, "una línea con texto no empieza por cinco blancos");
            if (cabecera && i > 0 && !enBlanco(x))
                fallo("ipmodulos", nl, "el bloque de una cabecera solo lleva su rótulo");
        }
        if (cabecera ? enBlanco(l[c]) : enBlanco(l[c]) || enBlanco(l[c + 5]))
            fallo("ipmodulos", int(c) + 1, cabecera ? "el bloque de una cabecera lleva su rótulo"
                                                    : "un programa lleva sus módulos (líneas 1-5) y empleos (6-10)");
    }
}

// certificaH: line for line with certifica; the nine requirements, then a
// heading for each heading and requirement digits, hours and description
// for each occupation.
void certificadosH()
{
    Almacen &a = almacen();
    CargarLineas90("certificah", a.LineasCertificadosH, a.NumLineasCertificadosH);
    const auto l = lineasDe("certificah");
    if (int(l.size()) != a.NumLineasCertificados)
        fallo("certificah", int(l.size()), "certificaH tiene tantas líneas como certifica (" +
                                               std::to_string(a.NumLineasCertificados) + ")");
    for (size_t i = 0; i < l.size(); ++i) {
        const std::string &x = l[i];
        const int nl = int(i) + 1;
        if (x.size() > 90)
            fallo("certificah", nl, "las líneas caben en 90 caracteres");
        if (nl <= 9) {
            if (col(x, 1) != char('0' + nl) || x.size() < 2 || x.size() > 30)
                fallo("certificah", nl, "el requisito lleva su cifra (1-9, en orden) y un nombre de hasta 29 caracteres");
            continue;
        }
        if (nl > a.NumLineasCertificados)
            break;
        const bool cabecera = col(a.LineasCertificados[nl].vista(), 2) == '-';
        if (cabecera != (col(x, 1) == '-')) {
            fallo("certificah", nl, "las cabeceras \"-\" van en las mismas líneas que en certifica");
            continue;
        }
        if (cabecera)
            continue;
        const std::string_view req = Columnas(x, 1, 3), horas = Columnas(x, 4, 6);
        int h = 0;
        bool bien = !enBlanco(req) && col(x, 7) == ' ' && x.size() > 7 && !enBlanco(Columnas(x, 8, int(x.size())));
        for (char c : req)
            bien = bien && (c == ' ' || (c >= '1' && c <= '9'));
        if (!enBlanco(horas))
            bien = bien && LeeNumero(horas, h) && h >= 1 && col(x, 6) != ' ';
        if (!bien)
            fallo("certificah", nl, "c1-3 cifras de requisito, c4-6 horas (o en blanco), c7 blanco, descripción desde c8");
    }
}

// FPS: two title lines, then FP line for line; column p holds the digit p or "0".
void modalidadesFPS()
{
    const Almacen &a = almacen();
    const auto l = lineasDe("fps");
    if (int(l.size()) != a.NumLineasFP + 2)
        fallo("fps", int(l.size()), "FPS tiene las líneas de FP más dos (" + std::to_string(a.NumLineasFP + 2) + ")");
    for (size_t i = 0; i < l.size(); ++i) {
        const int nl = int(i) + 1;
        for (int p = 1; p <= 7; ++p)
            if (col(l[i], p) != '0' && col(l[i], p) != char('0' + p))
                fallo("fps", nl, "la columna " + std::to_string(p) + " lleva " + std::to_string(p) + " o 0");
        if (nl == 2 && Columnas(l[i], 1, 7) != "1234567")
            fallo("fps", nl, "la segunda línea lleva la leyenda 1234567");
        if (nl < 3 || nl - 2 > a.NumLineasFP)
            continue;
        const std::string_view fp = a.LineasFP[nl - 2].vista();
        const std::string texto = l[i].size() > 7 ? l[i].substr(7) : std::string();
        if (col(fp, 1) == '-' ? col(texto, 1) != '-' : QuitaBlancos(texto) != QuitaBlancos(fp))
            fallo("fps", nl, "la línea sigue a la línea " + std::to_string(nl - 2) + " de FP");
    }
}

// fami_estad.txt: a family without grado superior titles has no grado
// superior students.
void alumnosPorFamilia()
{
    const Almacen &a = almacen();
    const auto l = lineasDe("fami_estad.txt");
    std::set<int> conTitulos;
    for (int t = 1; t <= a.NumLineasFP; ++t)
        conTitulos.insert(a.TablaFPS[t].Familia);
    for (size_t i = 0; i < l.size() && i < 26; ++i) {
        const int f = int(i) + 1;
        const QString alumnos = QString::fromLatin1(Columnas(l[i], 1, 5).data(), int(Columnas(l[i], 1, 5).size())).trimmed();
        if (!conTitulos.count(f) && alumnos.toDouble() != 0)
            fallo("fami_estad.txt", f, "la familia no tiene títulos de grado superior: sin alumnos de grado superior");
    }
}

// The windows draw each family heading's and group row's icon by its
// number, so the families must keep the order those icons assume.
void ordenFamilias()
{
    const auto familias = lineasDe("familias"), fp = lineasDe("fp"), fp2 = lineasDe("fp2");
    const auto fpip = lineasDe("fpip"), certifica = lineasDe("certifica");
    auto informar = [](const char *fichero, const std::vector<orden::Fallo> &f) {
        for (const orden::Fallo &x : f)
            fallo(fichero, x.linea, x.regla);
    };
    informar("fp", orden::OrdenCabeceras(familias, fp, true));
    informar("fp2", orden::OrdenCabeceras(familias, fp2, false));
    informar("familias", orden::OrdenGruposFP(familias, fp, true));
    informar("familias", orden::OrdenGruposFP(familias, fp2, false));
    informar("fpip", orden::OrdenGruposPCPI(fpip));
    informar("certifica", orden::OrdenGruposCertificados(certifica));
}

// grados.txt: every degree code finds its section as the degree window
// looks for it, headed by the degree's name and holding the headings as
// the window spells them; a closing "<<" line after the last section.
void perfilesGrados()
{
    const Almacen &a = almacen();
    const auto l = lineasDe("grados.txt");
    if (l.empty() || l.back() != "<<")
        fallo("grados.txt", int(l.size()), "la última línea es el \"<<\" que cierra la última sección");
    std::set<int> codigos;
    for (int d = 1; d <= a.NumLineasCarreras; ++d)
        codigos.insert(a.TablaGrados[d].Codigo);
    std::set<int> vistas;
    for (size_t i = 0; i < l.size(); ++i) {
        const size_t p = l[i].find("<<");
        if (p == std::string::npos)
            continue;
        int v = 0;
        if (p != 0)
            fallo("grados.txt", int(i) + 1, "\"<<\" solo empieza las líneas de clave");
        else if (i + 1 < l.size() && (l[i].size() != 5 || !LeeNumero(Columnas(l[i], 3, 5), v) || !codigos.count(v) ||
                                      !vistas.insert(v).second))
            fallo("grados.txt", int(i) + 1, "la clave es \"<<\" y un código de grado en 3, una vez");
    }
    const std::vector<std::string> titulos{"Perfil del Alumno", "Salidas Profesionales", AWin1252(QStringLiteral("Qué estudiaré")),
                                           "Plan de Estudios"};
    for (int d = 1; d <= a.NumLineasCarreras; ++d) {
        const std::string clave = "<<" + numero(a.TablaGrados[d].Codigo, 3);
        size_t k = 0;
        while (k < l.size() && l[k].find(clave) == std::string::npos)
            ++k;
        size_t e = k + 3;
        while (e < l.size() && l[e].find("<<") == std::string::npos)
            ++e;
        if (k >= l.size() || e >= l.size()) {
            fallo("grados.txt", 0, "el grado " + std::to_string(d) + " (" + clave + ") tiene su sección y el \"<<\" que la cierra");
            continue;
        }
        if (!enBlanco(l[k + 1]) || QuitaBlancos(l[k + 2]) != QuitaBlancos(a.LineasCarreras[d].vista()))
            fallo("grados.txt", int(k) + 3, "la sección empieza dos líneas tras su clave con el nombre del grado");
        std::set<std::string> vistos;
        for (size_t i = k + 3; i < e; ++i)
            vistos.insert(l[i]);
        for (const std::string &t : titulos)
            if (!vistos.count(t))
                fallo("grados.txt", int(k) + 1, "la sección lleva el título \"" + t + "\" tal como lo busca la ventana");
    }
}

// REQFP: lines 6, 29 and 36 blank, 30-35 the arts-school requirements, 37
// the closing note; family 5 has no title of its own (the catalogue adds
// the arts-school titles to it).
void rolesRequisitos()
{
    const Almacen &a = almacen();
    if (a.NumLineasRequisitosFP >= 37) {
        for (int r : {6, 29, 36})
            if (!enBlanco(a.LineasRequisitosFP[r].vista()))
                fallo("reqfp", r, "las líneas 6, 29 y 36 van en blanco");
        for (int r = 30; r <= 37; ++r)
            if (r != 36 && enBlanco(a.LineasRequisitosFP[r].vista()))
                fallo("reqfp", r, "las líneas 30-35 (Escuelas de Arte) y 37 llevan texto");
    }
    for (int t = 1; t <= a.NumLineasFP; ++t)
        if (a.TablaFPS[t].Familia == 5)
            fallo("datfps", t, "ningún título de grado superior es de la familia 5");
    for (int t = 1; t <= a.NumLineasFP2; ++t)
        if (a.TablaFPM[t].Familia == 5)
            fallo("datfpm", t, "ningún título de grado medio es de la familia 5");
}

// textos: 749 lines, each caption within its maximum length (90 and 491
// ship longer and are cut when loaded), the other lines blank.
void textos()
{
    Almacen &a = almacen();
    int32_t n = 0;
    CargarLineas75("textos", a.LineasTrabajo75, n, 75);
    if (n != NumTextos)
        fallo("textos", n, "el fichero tiene 749 líneas");
    QByteArray datos;
    if (LeerFichero("textos", datos) && datos.endsWith('\n'))
        fallo("textos", n, "sin fin de línea tras la última línea");
    CargarTextos("textos", a.LineasTextos);
    for (int k = 1; k <= NumTextos; ++k) {
        const int largo = int(a.LineasTextos[k].size());
        const int maximo = LongitudMaximaTexto(k);
        if (maximo == 0 && largo > 0)
            fallo("textos", k, "una línea que no es rótulo va en blanco");
        else if (largo > maximo && k != 90 && k != 491)
            fallo("textos", k, "el rótulo cabe en " + std::to_string(maximo) + " caracteres");
    }
}

// Every file the manifest lists, against it: any change the loaders
// would refuse, named as they name it.
void manifiestoDatos()
{
    for (std::string_view f : manifiesto::Ficheros()) {
        const std::string nombre(f);
        QByteArray datos;
        if (!LeerFichero(nombre, datos)) {
            fallo(nombre.c_str(), 0, "falta el fichero");
            continue;
        }
        const manifiesto::Dano d = manifiesto::Comprobar(nombre, {datos.constData(), size_t(datos.size())});
        if (!d.que.empty()) {
            fallo(d.fichero.c_str(), 0, "dañado: " + d.que);
            if (d.fichero != nombre)
                return; // the manifest itself: once is enough
        }
    }
}

// Record files are read straight into fixed tables: exactly the records the
// loaders read, no more and no fewer.
void tamanosRegistros()
{
    const struct {
        const char *fichero;
        qint64 tamano;
    } registros[] = {{"datgrados", 12000},   {"datfps", 20000},    {"datfpm", 4000},     {"datot", 600},
                     {"datluggs", 457600},   {"datluggm", 457600}, {"datlugip", 457600}, {"datgrub", 3060},
                     {"datcarn", 151500},    {"puntos3", qint64(TamanoRegPuntos)}};
    for (const auto &r : registros) {
        const QString ruta = BuscarFichero(r.fichero);
        if (ruta.isEmpty())
            fallo(r.fichero, 0, "falta el fichero");
        else if (QFileInfo(ruta).size() != r.tamano)
            fallo(r.fichero, 0, "mide " + std::to_string(QFileInfo(ruta).size()) + " bytes; deben ser " +
                                    std::to_string(r.tamano));
    }
}

// The longest line each layout allows (documents: a line of the viewers).
void longitudesLineas()
{
    const struct {
        const char *fichero;
        size_t maximo;
    } anchos[] = {
        {"activida", 60},      {"profesio", 255},      {"familias", 60},   {"reqfp", 60},      {"fp", 60},
        {"fp2", 60},           {"fpip", 60},           {"certifica", 60},  {"otros", 60},      {"lugar", 97},
        {"carreran", 60},      {"carreranb", 60},      {"dobles", 37},     {"comunida", 53},   {"comuint", 74},
        {"comarcas", 32},      {"comarcasm", 29},      {"lu1", 75},        {"lu2", 75},        {"lu3", 75},
        {"lu4", 75},           {"textos", 75},         {"asignafp", 65},   {"asignagm", 65},   {"asignaot", 65},
        {"ipmodulos", 60},     {"certificah", 90},     {"fps", 50},        {"cualidad", 60},   {"interes", 60},
        {"itinerar", 60},      {"cuestion", 51},       {"cuesgm", 75},     {"materias", 60},   {"materiasp", 70},
        {"informa", 60},       {"fracortas", 75},      {"fralargas", 134}, {"artesplas", 60},  {"musica", 60},
        {"danza", 60},         {"dramatico", 60},      {"master.txt", 255}, {"grados.txt", 255},
        {"fp_grados.txt", 255}, {"fami_estad.txt", 10}};
    // The shape the program's loaders check: damage they would refuse.
    for (const FormaFichero &f : FormasFicheros()) {
        QByteArray datos;
        if (LeerFichero(f.nombre, datos) && !datos.isEmpty())
            if (const std::string d = DanoTexto(f.nombre, {datos.constData(), size_t(datos.size())}); !d.empty())
                fallo(f.nombre, 0, "dañado: " + d);
    }
    for (const auto &f : anchos) {
        QByteArray datos;
        if (!LeerFichero(f.fichero, datos)) {
            fallo(f.fichero, 0, "falta el fichero");
            continue;
        }
        if (datos.isEmpty())
            fallo(f.fichero, 0, "el fichero está vacío");
        int k = 0;
        RecorrerLineas(std::string_view(datos.constData(), size_t(datos.size())), [&](std::string_view l) {
            if (++k, l.size() > f.maximo)
                fallo(f.fichero, k, "línea de " + std::to_string(l.size()) + " caracteres; caben " +
                                        std::to_string(f.maximo));
        });
    }
}

// puntos3: the region ids of the three map pictures; each community's star
// has to blink on its own community.
void mapasRegiones()
{
    Almacen &a = almacen();
    try {
        CargarPuntos("puntos3");
        RepartirPuntos();
    } catch (const std::exception &e) {
        fallo("puntos3", 0, e.what());
        return;
    }
    RellenarPuntosEstrellas();
    std::set<int> comunidades, comarcas, areas;
    for (int x = 1; x <= 281; ++x) {
        for (int y = 1; y <= 196; ++y)
            comunidades.insert(a.MapaComunidades[x][y]);
        for (int y = 1; y <= 220; ++y) {
            comarcas.insert(a.MapaComarcas[x][y]);
            areas.insert(a.MapaMadrid[x][y]);
        }
    }
    if (*comunidades.rbegin() > 19)
        fallo("puntos3", 0, "el mapa de comunidades tiene la región " + std::to_string(*comunidades.rbegin()));
    if (*comarcas.rbegin() > 41)
        fallo("puntos3", 0, "el mapa de comarcas tiene la región " + std::to_string(*comarcas.rbegin()));
    for (int c = 1; c <= 19; ++c) {
        const TPunto p = a.PuntosEstrellas[c];
        if (a.MapaComunidades[p.x][p.y] != c)
            fallo("puntos3", 0, "la estrella de la comunidad " + std::to_string(c) + " cae en la región " +
                                    std::to_string(a.MapaComunidades[p.x][p.y]));
    }
    for (int c = 1; c <= 41; ++c)
        if (!comarcas.count(c))
            fallo("puntos3", 0, "la comarca " + std::to_string(c) + " no está en el mapa");
    for (int c = 1; c <= 28; ++c)
        if (!areas.count(c))
            fallo("puntos3", 0, "el área de Madrid " + std::to_string(c) + " no está en el mapa");
}

// A picture cut short that Qt still decodes (it fills what is missing):
// a BMP whose size is not the one its header gives, a PNG without its end.
std::string cortado(const QByteArray &b)
{
    if (b.startsWith("BM") && b.size() >= 54) {
        const qint64 declarado = qFromLittleEndian<quint32>(b.constData() + 2);
        const qint64 pixeles = qFromLittleEndian<quint32>(b.constData() + 10);
        const qint64 ancho = qFromLittleEndian<qint32>(b.constData() + 18);
        const qint64 alto = std::abs(qFromLittleEndian<qint32>(b.constData() + 22));
        const int bits = qFromLittleEndian<quint16>(b.constData() + 28);
        const quint32 compresion = qFromLittleEndian<quint32>(b.constData() + 30);
        if (declarado != b.size())
            return "mide " + std::to_string(b.size()) + " bytes; su cabecera dice " + std::to_string(declarado);
        if (compresion == 0 && pixeles + (ancho * bits + 31) / 32 * 4 * alto > b.size())
            return "le faltan píxeles: " + std::to_string(b.size()) + " bytes";
    } else if (b.startsWith("\x89PNG") && !b.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)))
        return "el PNG está cortado: no acaba en IEND";
    return {};
}

// The pictures the start screen and the map windows load, at their sizes.
void dibujosYMapas()
{
    auto comprobar = [](const char *fichero, int ancho, int alto) {
        const QString ruta = BuscarFichero(fichero);
        QImage img;
        QByteArray bytes;
        if (!ruta.isEmpty() && LeerFichero(fichero, bytes))
            if (const std::string c = cortado(bytes); !c.empty()) {
                fallo(fichero, 0, c);
                return img;
            }
        if (ruta.isEmpty() || !img.load(ruta))
            fallo(fichero, 0, "falta el dibujo o no se puede leer");
        else if (img.width() != ancho || img.height() != alto)
            fallo(fichero, 0, "mide " + std::to_string(img.width()) + "x" + std::to_string(img.height()) + ", no " +
                                  std::to_string(ancho) + "x" + std::to_string(alto));
        return img;
    };
    comprobar("mapa", 281, 196);
    comprobar("mapac", 281, 220);
    comprobar("mapam", 281, 220);
    const QRgb blanco = qRgb(255, 255, 255);
    for (const dibujos::Dibujo &d : dibujos::kDibujos) {
        const QImage img = comprobar(d.fichero, d.ancho, d.alto);
        if (img.isNull() || QByteArray(d.fichero).endsWith(".png"))
            continue;
        // White is the transparent colour of a BMP: its bottom-left pixel says so.
        if (d.transparente && (img.pixel(0, img.height() - 1) | 0xff000000) != blanco)
            fallo(d.fichero, 0, "el píxel de abajo a la izquierda es blanco, el color transparente");
        if (std::string_view(d.fichero) == "partem")
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if ((img.pixel(x, y) | 0xff000000) == blanco) {
                        fallo(d.fichero, 0, "sin píxeles blancos: el paseo los vuelve transparentes");
                        y = img.height();
                        break;
                    }
    }
    for (const dibujos::ListaImagenes &l : {dibujos::kFotogramasChica, dibujos::kFotogramasPuerta, dibujos::kIconos})
        comprobar(l.fichero, l.ancho * l.cuenta, l.alto);
    const QImage meso = comprobar(dibujos::kMapaMeso, dibujos::kAnchoMapaMeso, dibujos::kAltoMapaMeso);
    for (int y = 0; y < meso.height(); ++y)
        for (int x = 0; x < meso.width(); ++x)
            if ((meso.pixel(x, y) | 0xff000000) == blanco) {
                fallo(dibujos::kMapaMeso, 0, "sin píxeles blancos: el paseo los vuelve transparentes");
                y = meso.height();
                break;
            }
}

// A picture list of the walk-through: whole (the check the program makes
// before registering it), and every picture the walk draws from it decodes
// at its size.
void listaPaseo(const char *fichero, const std::vector<dibujos::DibujoPaseo> &dibujosLista)
{
    QByteArray datos;
    if (!LeerFichero(fichero, datos)) {
        fallo(fichero, 0, "falta la lista de dibujos");
        return;
    }
    if (const std::string d = DanoListaRecursos({datos.constData(), size_t(datos.size())}); !d.empty()) {
        fallo(fichero, 0, "lista de dibujos dañada: " + d);
        return;
    }
    const QString raiz = QStringLiteral("/validar_") + QString::fromLatin1(fichero);
    const auto *rcc = reinterpret_cast<const uchar *>(datos.constData());
    if (!QResource::registerResource(rcc, raiz)) {
        fallo(fichero, 0, "Qt no acepta la lista de dibujos");
        return;
    }
    for (const dibujos::DibujoPaseo &d : dibujosLista) {
        QImage img;
        const QString ruta = QLatin1Char(':') + raiz + QLatin1Char('/') + QString::fromLatin1(d.nombre).toLower() +
                             QStringLiteral(".png");
        if (!img.load(ruta))
            fallo(fichero, 0, std::string("el dibujo '") + d.nombre + "' falta o no se puede leer");
        else if (img.width() != d.ancho || img.height() != d.alto)
            fallo(fichero, 0, std::string("el dibujo '") + d.nombre + "' mide " + std::to_string(img.width()) + "x" +
                                  std::to_string(img.height()));
    }
    QResource::unregisterResource(rcc, raiz);
}

void listasPaseo()
{
    std::vector<dibujos::DibujoPaseo> comunes(std::begin(dibujos::kDibujosComunes), std::end(dibujos::kDibujosComunes));
    // The walker's frames are named by direction and number: "manup01".."manizq10".
    std::vector<std::string> nombres;
    for (const char *dir : dibujos::kDireccionesAndar)
        for (int k = 1; k <= dibujos::kFotogramasAndar; ++k)
            nombres.push_back(std::string(dir) + (k < 10 ? "0" : "") + std::to_string(k));
    for (const std::string &n : nombres)
        comunes.push_back({n.c_str(), dibujos::kAnchoAndar, dibujos::kAltoAndar});
    listaPaseo(dibujos::kListaComun, comunes);
    listaPaseo(dibujos::kListaMeso, {std::begin(dibujos::kDibujosMeso), std::end(dibujos::kDibujosMeso)});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: rumbora_validador <carpeta del programa>\n");
        return 2;
    }
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "no existe la carpeta %s\n", argv[1]);
        return 2;
    }
    InstalarPresentador([](TipoMensaje, const QString &t) {
        fallo("(cargador)", 0, "mensaje al cargar: " + t.toStdString());
    });
    manifiestoDatos();
    tamanosRegistros();
    longitudesLineas();
    mapasRegiones();
    dibujosYMapas();
    listasPaseo();
    try {
        cargar();
        profesiones();
        profesionesConEstudios();
        comunidades();
        ordenCentros();
        lugares("datluggs", almacen().LugaresGS, 1);
        lugares("datluggm", almacen().LugaresGM, 2);
        lugares("datlugip", almacen().LugaresIP, 3);
        titulosFP();
        nivelesFP();
        familias();
        pcpiYCertificados();
        grados();
        comarcas();
        textos();
        asignaturasFP(true);
        asignaturasFP(false);
        asignaturasOtros();
        modulosIP();
        certificadosH();
        modalidadesFPS();
        alumnosPorFamilia();
        ordenFamilias();
        perfilesGrados();
        rolesRequisitos();
    } catch (const std::exception &e) {
        fallo("(cargador)", 0, std::string("error al cargar: ") + e.what());
    }
    if (almacen().Abortar)
        fallo("(cargador)", 0, "un cargador pidió abortar");
    for (const QString &f : ValidarCuestionarios(QDir::currentPath())) {
        std::printf("%s\n", f.toUtf8().constData());
        ++fallos;
    }
    std::printf(fallos ? "%d reglas rotas\n" : "datos correctos\n", fallos);
    return fallos ? 1 : 0;
}
