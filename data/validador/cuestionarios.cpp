#include "data/validador/cuestionarios.h"

#include "data/generador/puntos_cuestion.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"
#include "platform/ficheros.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

class Validador {
public:
    QStringList fallos;

    void ejecutar()
    {
        itinerar();
        cuestion();
        gruposYAreas();
        informa();
        famiEstad();
        for (const char *f : {"artesplas", "musica", "danza", "dramatico"})
            artes(f);
        cuesgm();
        frases();
        materias();
        for (const char *f : {"master.txt", "fp_grados.txt"})
            if (lineas(f).empty())
                fallo(f, 0, "el documento existe y tiene texto");
        master();
    }

private:
    void fallo(const char *fichero, int linea, const QString &regla)
    {
        fallos << QStringLiteral("%1:%2: %3").arg(QString::fromLatin1(fichero)).arg(linea).arg(regla);
    }

    // The file's lines as bytes; a missing file is a fault.
    std::vector<std::string> lineas(const char *fichero)
    {
        QByteArray datos;
        std::vector<std::string> l;
        if (!LeerFichero(fichero, datos)) {
            fallo(fichero, 0, QStringLiteral("falta el fichero"));
            return l;
        }
        RecorrerLineas(std::string_view(datos.constData(), size_t(datos.size())),
                       [&](std::string_view s) { l.emplace_back(s); });
        return l;
    }

    // A text file through the program's loader; false when it is missing.
    bool cargar(const char *fichero, TTablaLineas &t, int32_t &n, int ancho)
    {
        if (BuscarFichero(fichero).isEmpty()) {
            fallo(fichero, 0, QStringLiteral("falta el fichero"));
            return false;
        }
        CargarLineas(fichero, t, n, ancho);
        return true;
    }

    static char col(std::string_view l, int c) { return c >= 1 && size_t(c) <= l.size() ? l[size_t(c - 1)] : ' '; }
    static QString q(std::string_view s) { return ATexto(s); }

    void itinerar()
    {
        auto t = std::make_unique<TTablaLineas>();
        int32_t n = 0;
        if (!cargar("itinerar", *t, n, 54))
            return;
        numItinerar_ = n;
        if (n != 52)
            fallo("itinerar", 0, QStringLiteral("itinerar tiene 52 líneas (tiene %1)").arg(n));
        static const std::map<int, const char *> fijas{
            {14, "Tiempo dedicado al Estudio"}, {15, "Llevar al dia"}, {16, "Concentración"}, {17, "Esquemas"},
            {18, "Preguntar"}, {19, "Memoria"}, {20, "Animo"}, {21, "RESULTADOS BACHILLERATO"}, {22, "ARTES"},
            {23, "HUMANIDADES"}, {24, "CIENCIAS SOCIALES"}, {25, "CIENCIAS INGENIERIA"},
            {26, "CIENCIAS DE LA SALUD"}, {27, "CIENCIAS"}, {30, "ESTUDIOS ACONSEJADOS"},
            {32, "Puntuación sobre 10"}, {33, "- Grupos de CARRERAS:"},
            {34, "  SUGERENCIAS PERSONALES (según tus respuestas):"}, {50, "OBSERVACIONES:"}};
        for (int k = 1; k <= std::min(n, 52); ++k) {
            const std::string l = QuitaBlancos((*t)[k].vista());
            const auto f = fijas.find(k);
            if (f != fijas.end()) {
                if (l != AWin1252(QString::fromUtf8(f->second)))
                    fallo("itinerar", k, QStringLiteral("la línea %1 es \"%2\"").arg(k).arg(QString::fromUtf8(f->second)));
            } else if ((k == 28 || k == 29) != l.empty()) {
                fallo("itinerar", k, k == 28 || k == 29 ? QStringLiteral("las líneas 28 y 29 van en blanco")
                                                        : QStringLiteral("la línea tiene su texto"));
            }
        }
        for (const std::string &l : lineas("itinerar"))
            if (l.size() > 54)
                fallo("itinerar", 0, QStringLiteral("líneas de hasta 54 caracteres: \"%1\"").arg(q(l)));
    }

    void cuestion()
    {
        auto t = std::make_unique<TTablaLineas>();
        int32_t n = 0;
        if (!cargar("cuestion", *t, n, 50))
            return;
        numCuestion_ = n;
        if (n < 35)
            fallo("cuestion", 0, QStringLiteral("al menos 35 preguntas"));
        double suma = 0, max = 0.01;
        for (int k = 1; k <= n; ++k) {
            const std::string_view l = (*t)[k].vista();
            const int clase = col(l, 1) - '0', tipo = col(l, 2) - '0';
            if (!QList<int>{2, 3, 4, 5, 8, 9}.contains(clase) || tipo < 2 || tipo > 5) {
                fallo("cuestion", k, QStringLiteral("columna 1 la clase (2, 3, 4, 5, 8, 9), columna 2 el tipo (2..5)"));
                continue;
            }
            const int arriba = PuntosRespuesta(RespuestaDeArriba(tipo), clase, tipo);
            if (arriba != PuntosMaximosClase(clase))
                fallo("cuestion", k, QStringLiteral("la respuesta de arriba da el máximo de su clase"));
            if (k <= 35) {
                suma += arriba;
                max += PuntosMaximosClase(clase);
            }
        }
        const double nota = 10.0 * suma / max;
        if (n >= 35 && (nota >= 10.0 || nota < 9.95))
            fallo("cuestion", 0, QStringLiteral("todas las respuestas arriba dan algo menos de 10 (dan %1)").arg(nota));
    }

    // Record 1 and 2 items within CUALIDAD and INTERES, record 3 within CUESTION.
    void gruposYAreas()
    {
        if (BuscarFichero("datgrub").isEmpty()) {
            fallo("datgrub", 0, QStringLiteral("falta el fichero"));
            return;
        }
        QByteArray datos;
        LeerFichero("datgrub", datos);
        if (datos.size() != 3060)
            fallo("datgrub", 0, QStringLiteral("3 registros de 1020 bytes"));
        if (!EjecutarProtegido([] { CargarDatGruB("datgrub"); }))
            return;
        auto t = std::make_unique<TTablaLineas>();
        int32_t nc = 0, ni = 0;
        cargar("cualidad", *t, nc, 60);
        cargar("interes", *t, ni, 60);
        const Almacen &a = almacen();
        const TRegGruB *regs[3] = {&a.GruposCualidades, &a.GruposIntereses, &a.AreasCuestionario};
        const int tope[3] = {nc, ni, numCuestion_};
        for (int r = 0; r < 3; ++r)
            for (int g = 1; g <= 20; ++g) {
                const TGrupoItems &gr = (*regs[r])[g];
                if (gr.Num > 50 || (r < 2 && g > 12 && gr.Num != 0) || (r < 2 && g <= 12 && gr.Num < 3))
                    fallo("datgrub", r + 1, QStringLiteral("grupo %1: de 3 a 50 elementos en los itinerarios 1-12, "
                                                           "ninguno en 13-20").arg(g));
                for (int i = 1; i <= std::min<int>(gr.Num, 50); ++i)
                    if (gr.Items[i] < 1 || gr.Items[i] > tope[r])
                        fallo("datgrub", r + 1, QStringLiteral("grupo %1: el elemento %2 no es una línea de %3")
                                                    .arg(g).arg(gr.Items[i]).arg(r == 0 ? "CUALIDAD" : r == 1 ? "INTERES" : "CUESTION"));
            }
        for (int area = 14; area <= 19; ++area) {
            const TGrupoItems &gr = a.AreasCuestionario[area];
            bool hay = false;
            for (int i = 1; i <= std::min<int>(gr.Num, 50); ++i)
                hay = hay || gr.Items[i] <= 35;
            if (!hay)
                fallo("datgrub", 3, QStringLiteral("el área de hábitos %1 tiene una pregunta entre las 35 primeras").arg(area));
        }
    }

    void informa()
    {
        const std::vector<std::string> l = lineas("informa");
        std::set<int> temas;
        int actual = -1;
        for (size_t i = 0; i < l.size(); ++i) {
            const int k = int(i) + 1;
            if (QuitaBlancos(l[i]).empty()) {
                actual = -1;
                continue;
            }
            int tema = 0;
            if (!std::isdigit(uint8_t(col(l[i], 1))) || !std::isdigit(uint8_t(col(l[i], 2))) ||
                !LeeNumero(Columnas(l[i], 1, 2), tema)) {
                fallo("informa", k, QStringLiteral("columnas 1-2 el número del tema"));
                continue;
            }
            if (l[i].size() > 60)
                fallo("informa", k, QStringLiteral("líneas de hasta 60 caracteres"));
            if (tema != actual) {
                if (temas.count(tema))
                    fallo("informa", k, QStringLiteral("el tema %1 va todo junto").arg(tema));
                if (col(l[i], 3) != ' ' || col(l[i], 4) != ' ' || col(l[i], 5) == ' ')
                    fallo("informa", k, QStringLiteral("la primera línea de un tema es su título, tras dos blancos"));
                temas.insert(tema);
                actual = tema;
            }
        }
        // The topics the windows show by number.
        for (int t : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 34, 35, 36,
                      37, 38, 39, 41, 42, 43, 44, 45, 46})
            if (!temas.count(t))
                fallo("informa", 0, QStringLiteral("falta el tema %1").arg(t));
    }

    void famiEstad()
    {
        const std::vector<std::string> l = lineas("fami_estad.txt");
        if (l.size() != 26)
            fallo("fami_estad.txt", 0, QStringLiteral("26 líneas, una por familia"));
        for (size_t i = 0; i < l.size(); ++i) {
            const int k = int(i) + 1;
            if (col(l[i], 1) == ' ' || l[i].empty()) {
                fallo("fami_estad.txt", k, QStringLiteral("el primer número empieza en la columna 1"));
                continue;
            }
            for (int c : {1, 6}) {
                bool ok = false;
                QString::fromLatin1(Columnas(l[i], c, c + 4).data(), int(Columnas(l[i], c, c + 4).size())).trimmed().toDouble(&ok);
                if (!ok)
                    fallo("fami_estad.txt", k, QStringLiteral("columnas %1-%2 un número con punto decimal").arg(c).arg(c + 4));
            }
        }
    }

    void artes(const char *fichero)
    {
        const std::vector<std::string> l = lineas(fichero);
        int f1 = 0, f2 = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            const int k = int(i) + 1;
            if (l[i].size() > 60)
                fallo(fichero, k, QStringLiteral("líneas de hasta 60 caracteres"));
            const size_t h = l[i].find("http");
            if (h != std::string::npos && QuitaBlancos(l[i].substr(h)).size() > 48)
                fallo(fichero, k, QStringLiteral("direcciones web de hasta 48 caracteres"));
            if (Columnas(l[i], 1, 2) == "f1" && !f1)
                f1 = k;
            if (Columnas(l[i], 1, 2) == "f2" && !f2)
                f2 = k;
        }
        if (!f1 || !f2 || f2 < f1) {
            fallo(fichero, 0, QStringLiteral("una línea \"f1\" y después una \"f2\""));
            return;
        }
        const std::string nombre = fichero;
        if (nombre == "artesplas") {
            if (f2 != int(l.size()))
                fallo(fichero, f2, QStringLiteral("\"f2\" es la última línea"));
            if (f2 - f1 - 1 < 17 || f2 - f1 - 18 > 51)
                fallo(fichero, f1, QStringLiteral("17 especialidades y hasta 50 centros"));
            for (int k = f1 + 18; k < f2; ++k) {
                const std::string &s = l[size_t(k - 1)];
                if (EstaVacia(s))
                    continue;
                int com = 0;
                if (!LeeNumero(Columnas(s, 1, 2), com) || com < 1 || com > 19)
                    fallo(fichero, k, QStringLiteral("columnas 1-2 la comunidad"));
                for (int c = 41; c <= 49; c += 2) {
                    int e = 0;
                    if (!EstaVacia(Columnas(s, c, c + 1)) && (!LeeNumero(Columnas(s, c, c + 1), e) || e < 1 || e > 16))
                        fallo(fichero, k, QStringLiteral("especialidades 01..16 en las columnas 41-50"));
                }
            }
        } else if (nombre == "musica") {
            for (int k = f2 + 1; k <= int(l.size()); ++k) {
                const std::string &s = l[size_t(k - 1)];
                if (s.find("http") == std::string::npos || s.find("http") < 3)
                    fallo(fichero, k, QStringLiteral("comunidad, población y dirección web que empieza por http"));
                int com = 0;
                if (!EstaVacia(Columnas(s, 1, 2)) && (!LeeNumero(Columnas(s, 1, 2), com) || com < 1 || com > 19))
                    fallo(fichero, k, QStringLiteral("columnas 1-2 la comunidad (1..19) o en blanco"));
            }
        } else if (nombre == "dramatico") {
            for (int j = 2; j <= 9; ++j)
                if (f2 + j > int(l.size()) || col(l[size_t(f2 + j - 1)], 1) != char('0' + j - 2))
                    fallo(fichero, f2 + j, QStringLiteral("las líneas 2 a 9 tras \"f2\" son las especialidades 0 a 7"));
            // A centre's specialities: digits from column 41, each one of the seven.
            for (int k = f2 + 10; k <= int(l.size()); ++k) {
                const std::string &s = l[size_t(k - 1)];
                if (col(s, 1) != '-')
                    continue;
                for (int c = 41; c <= 47 && std::isdigit(uint8_t(col(s, c))); ++c)
                    if (col(s, c) < '1' || col(s, c) > '7')
                        fallo(fichero, k, QStringLiteral("especialidades 1..7 desde la columna 41"));
            }
        }
    }

    void cuesgm()
    {
        auto t = std::make_unique<TTablaLineas75>();
        int32_t n = 0;
        if (BuscarFichero("cuesgm").isEmpty() || BuscarFichero("FP2").isEmpty()) {
            fallo("cuesgm", 0, QStringLiteral("faltan cuesgm o FP2"));
            return;
        }
        CargarLineas75("cuesgm", *t, n, 75);
        Almacen &a = almacen();
        CargarLineas("FP2", a.LineasFP2, a.NumLineasFP2, 60);
        CargarCabeceras("FP2", a.FamiliasFP2, a.NumFamiliasFP2, a.LineaFamiliaFP2, 60);
        if (n < 12 || n - 11 > 100)
            fallo("cuesgm", 0, QStringLiteral("11 lugares de trabajo y de 1 a 100 actividades"));
        for (int k = 12; k <= n; ++k) {
            const std::string_view l = (*t)[k].vista();
            const char f = col(l, 1), ti = col(l, 2);
            const int fam = f >= '1' && f <= '9' ? f - '0' : (f >= 'A' && f <= 'U' ? f - 'A' + 10 : 0);
            if (fam == 0 || fam > a.NumFamiliasFP2) {
                fallo("cuesgm", k, QStringLiteral("columna 1 una familia de FP2 (1-9, A-U)"));
                continue;
            }
            const int fin = fam < a.NumFamiliasFP2 ? a.LineaFamiliaFP2[fam + 1] : a.NumLineasFP2 + 1;
            const int titulos = fin - a.LineaFamiliaFP2[fam] - 1;
            if (!(ti == 'T' || ti == 'Z' || (ti >= '1' && ti <= '9' && ti - '0' <= titulos)))
                fallo("cuesgm", k, QStringLiteral("columna 2 \"T\", \"Z\" o un título de la familia"));
            if (!std::isdigit(uint8_t(col(l, 3))) || !std::isdigit(uint8_t(col(l, 4))))
                fallo("cuesgm", k, QStringLiteral("columnas 3-4 dos lugares de trabajo"));
        }
    }

    void frases()
    {
        const std::vector<std::string> cortas = lineas("fracortas"), largas = lineas("fralargas"),
                                       act = lineas("activida"), prof = lineas("profesio");
        if (act.empty())
            return; // missing ACTIVIDA: already a fault
        std::set<std::string> codigos;
        for (const std::string &l : act)
            codigos.insert(std::string(Columnas(l, 1, 4)));
        auto codigo = [&](const char *f, int k, std::string_view c, bool blanco) {
            if (!(blanco && EstaVacia(c)) && !codigos.count(std::string(c)))
                fallo(f, k, QStringLiteral("\"%1\" no es un código de ACTIVIDA").arg(q(c)));
        };
        // The shape first: past the tables' bounds the file is damaged, and
        // the choices of three below grow with the cube of its lines.
        if (cortas.size() > 120)
            fallo("fracortas", 0, QStringLiteral("hasta 120 frases cortas; tiene %1").arg(cortas.size()));
        if (largas.size() > 20)
            fallo("fralargas", 0, QStringLiteral("hasta 20 frases largas; tiene %1").arg(largas.size()));
        if (cortas.size() > 120 || largas.size() > 20 || prof.size() > 250)
            return;
        for (size_t i = 0; i < cortas.size(); ++i) {
            const std::string l = cortas[i] + std::string(22, ' ');
            codigo("fracortas", int(i) + 1, Columnas(l, 1, 4), false);
            codigo("fracortas", int(i) + 1, Columnas(l, 6, 9), true);
        }
        std::vector<std::set<std::string>> elegibles;
        for (size_t i = 0; i < largas.size(); ++i) {
            const std::string l = largas[i] + std::string(22, ' ');
            std::set<std::string> s;
            for (int c : {116, 121, 126, 131}) {
                codigo("fralargas", int(i) + 1, Columnas(l, c, c + 3), c != 116);
                if (!EstaVacia(Columnas(l, c, c + 3)))
                    s.insert(std::string(Columnas(l, c, c + 3)));
            }
            elegibles.push_back(s);
        }
        // Professions name sentences by FRACORTAS line; the choice of up to
        // three long sentences must not give more than four pages of 11.
        struct P { std::string c1, c2; int f1, f2; };
        std::vector<P> ps;
        for (size_t i = 0; i < prof.size(); ++i) {
            const std::string l = prof[i] + std::string(22, ' ');
            int f1 = 0, f2 = 0;
            LeeNumero(Columnas(l, 51, 53), f1);
            LeeNumero(Columnas(l, 54, 56), f2);
            for (int f : {f1, f2})
                if (f < 0 || f > int(cortas.size()))
                    fallo("profesio", int(i) + 1, QStringLiteral("las columnas 51-56 son líneas de FRACORTAS"));
            ps.push_back({std::string(Columnas(l, 1, 4)), std::string(Columnas(l, 6, 9)), f1, f2});
        }
        std::vector<size_t> elegidas;
        std::function<void(size_t)> recorrer = [&](size_t desde) {
            if (!elegidas.empty()) {
                std::set<std::string> cod;
                for (size_t e : elegidas)
                    cod.insert(elegibles[e].begin(), elegibles[e].end());
                std::set<int> cand;
                for (const P &p : ps)
                    if (cod.count(p.c1) || cod.count(p.c2)) {
                        cand.insert(p.f1);
                        cand.insert(p.f2);
                    }
                cand.erase(0);
                if (cand.size() > 44)
                    fallo("fralargas", int(elegidas.front()) + 1,
                          QStringLiteral("elegir estas frases largas da %1 frases cortas (máximo 44)").arg(cand.size()));
            }
            if (elegidas.size() == 3)
                return;
            for (size_t i = desde; i < elegibles.size(); ++i) {
                elegidas.push_back(i);
                recorrer(i + 1);
                elegidas.pop_back();
            }
        };
        recorrer(0);
    }

    void materias()
    {
        const std::vector<std::string> l = lineas("materias");
        std::set<std::string> codigos;
        for (size_t i = 0; i < l.size(); ++i) {
            const std::string_view c = Columnas(l[i], 1, 2);
            if (EstaVacia(c))
                continue;
            if (!std::isdigit(uint8_t(c[0])) || c.size() < 2 || !std::isdigit(uint8_t(c[1])))
                fallo("materias", int(i) + 1, QStringLiteral("columnas 1-2 el curso y la modalidad, o en blanco"));
            codigos.insert(std::string(c));
        }
        for (const char *c : {"11", "12", "13", "14", "15", "16", "17", "20", "21", "23", "24", "25", "26", "27",
                              "30", "40", "50", "51", "52"})
            if (!codigos.count(c))
                fallo("materias", 0, QStringLiteral("faltan las materias del código %1").arg(QString::fromLatin1(c)));
        const std::vector<std::string> p = lineas("materiasp");
        if (p.size() != 23)
            fallo("materiasp", 0, QStringLiteral("23 materias que ponderan"));
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i].size() > 70 || QuitaBlancos(p[i]).empty())
                fallo("materiasp", int(i) + 1, QStringLiteral("una materia de hasta 70 caracteres"));
    }

    // Headings "-", bullets "* " with their text from column 3, paragraphs.
    void master()
    {
        const std::vector<std::string> l = lineas("master.txt");
        if (!l.empty() && col(l[0], 1) != '-')
            fallo("master.txt", 1, QStringLiteral("empieza con un título \"-\""));
        for (size_t i = 0; i < l.size(); ++i)
            if (col(l[i], 1) == '*' && (col(l[i], 2) != ' ' || EstaVacia(Columnas(l[i], 3, int(l[i].size())))))
                fallo("master.txt", int(i) + 1, QStringLiteral("una viñeta \"* \" lleva su texto desde la columna 3"));
    }

    int numItinerar_ = 0, numCuestion_ = 0;
};

} // namespace

QStringList ValidarCuestionarios(const QString &carpetaPrograma)
{
    const QString antes = QDir::currentPath();
    QDir::setCurrent(carpetaPrograma);
    Validador v;
    // A loader's message is a fault too.
    const PresentadorMensajes previo = InstalarPresentador(
        [&v](TipoMensaje, const QString &texto) { v.fallos << QStringLiteral("(mensaje):0: ") + texto; });
    try {
        v.ejecutar();
    } catch (const std::exception &e) {
        v.fallos << QStringLiteral("(carga):0: ") + QString::fromUtf8(e.what());
    }
    InstalarPresentador(previo);
    QDir::setCurrent(antes);
    return v.fallos;
}
