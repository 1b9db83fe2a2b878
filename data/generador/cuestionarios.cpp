// The questionnaires (qualities, interests, study and FP grado medio
// questionnaires, professions sentences), the explanation topics, the
// Bachillerato subjects and the small documents. Keys of other source files
// (itineraries, professions, families, FP titles) become line numbers here.

#include "data/generador/cuestionarios.h"

#include "core/cadenas.h"
#include "core/escritores.h"
#include "core/registros.h"
#include "data/generador/descripciones.h"
#include "data/generador/fuente.h"
#include "data/generador/puntos_cuestion.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {




// The long-sentence choices of the professions questionnaire fill at most
// four pages of 11 short sentences.
constexpr int MaxCandidatos = 44;
// Largest number of long sentences in one choice; comprobarCandidatos tries every choice of one up
// to this many.
constexpr int MaxFrasesElegidas = 3;

// A profession keyed by clave of its name. codigo1 is the code of the activity it sits under, and
// codigo2 is its "act" attribute. frase1 and frase2 are the 1-based numbers of the short sentences
// that name it, with 0 meaning none yet.
struct Profesion {
    QString codigo1, codigo2;
    int frase1 = 0, frase2 = 0;
};

// Reads the source files under fuente_, checks them and writes fixed-layout line files into
// destino_. The keys of other sources are turned into the numbers that these files store.
class Cuestionarios {
public:
    Cuestionarios(const QString &fuente, const QString &destino) : fuente_(fuente), destino_(destino) {}

    // Steps run in a fixed order because later ones use state set by earlier ones. leerClaves
    // fills the keys. itinerar fills claveHabito_, which cuestion needs. cualidadesEIntereses
    // creates gruB_[0] and gruB_[1], and cuestion creates gruB_[2], so datgrub can only be written
    // after both.
    void ejecutar()
    {
        leerClaves();
        itinerar();
        cualidadesEIntereses();
        cuestion();
        // datgrub holds the three encoded tables back to back: qualities, interests, then question
        // areas.
        escribirBytes("datgrub", registro::codificarTabla(*gruB_[0]) + registro::codificarTabla(*gruB_[1]) +
                                     registro::codificarTabla(*gruB_[2]));
        cuesgm();
        frases();
        materias();
        informa();
        artesPlasticas();
        musica();
        danza();
        dramatico();
        // Both documents are copied through documento, one output line per source line.
        documento(QStringLiteral("master.txt"), "master.txt");
        documento(QStringLiteral("fp_grados.txt"), "fp_grados.txt");
        famiEstad();
    }

    // Only the professions' sentences, for the profesio writer.
    QHash<QString, std::pair<int, int>> frasesDeProfesiones()
    {
        // Only the professions are read, not leerClaves, so itinerarios_ stays empty;
        // frases(false) runs every check and fills the sentence numbers without writing any file.
        leerProfesiones();
        frases(false);
        QHash<QString, std::pair<int, int>> r;
        for (auto it = profesiones_.cbegin(); it != profesiones_.cend(); ++it)
            r.insert(it.key(), {it->frase1, it->frase2});
        return r;
    }

private:
    // Source names are resolved against the source folder; output names in escribir and
    // escribirBytes are resolved against destino_.
    std::vector<Nodo> leer(const QString &nombre) { return LeerFuente(QDir(fuente_).filePath(nombre)); }
    void escribir(const char *nombre, const std::vector<std::string> &lineas)
    {
        EscribirFichero(QDir(destino_).filePath(QString::fromLatin1(nombre)), UnirLineas(lineas));
    }
    void escribirBytes(const char *nombre, const std::string &bytes)
    {
        EscribirFichero(QDir(destino_).filePath(QString::fromLatin1(nombre)), bytes);
    }
    // Error for a whole-file problem that no single node can carry, so its line is 0.
    static ErrorFuente falta(const QString &fichero, const QString &texto) { return ErrorFuente(fichero, 0, texto); }

    // Each top-level node is an activity whose first field is its code; its children are
    // professions. QHash::insert replaces an entry with the same key, so a repeated profession key
    // keeps the last one read.
    void leerProfesiones()
    {
        for (const Nodo &a : leer(QStringLiteral("profesiones.txt"))) {
            actividades_.insert(a.campo(0));
            for (const Nodo &p : a.hijos)
                profesiones_.insert(clave(p.campo(0)), Profesion{a.campo(0), p.atributo(QStringLiteral("act")), 0, 0});
        }
    }

    void leerClaves()
    {
        // Builds the itinerary table in place; its constructor demands exactly 13 keys.
        itinerarios_.emplace(fuente_);
        leerProfesiones();
        for (const Nodo &n : leer(QStringLiteral("familias.txt")))
            if (n.campo(0) != QLatin1String("grupos"))
                familias_.insert(n.campo(0));
        // FP2 headings are numbered in file order; titles by their place under the heading.
        int cabecera = 0;
        // A heading with a "fam" attribute is keyed by that attribute, otherwise by clave of its
        // name; the value is its 1-based position in the file. The titles under it map to
        // {heading, place}, so the second title under the fourth heading gives {4, 2}.
        for (const Nodo &h : leer(QStringLiteral("fp_medio.txt"))) {
            ++cabecera;
            if (h.tiene(QStringLiteral("fam")))
                cabeceraFamilia_.insert(h.atributo(QStringLiteral("fam")), cabecera);
            else
                cabeceraFamilia_.insert(clave(h.campo(0)), cabecera);
            int t = 0;
            for (const Nodo &ti : h.hijos)
                tituloGM_.insert(ti.campo(0), {cabecera, ++t});
        }
    }

    // Turns an itinerary key into its group number 1..13 and rejects groups above maximo.
    int itinerario(const QString &k, const Nodo &n, int maximo) { return itinerarios_->numero(k, n, maximo); }

    // Items is filled from index 1, and Num is the last used index. The first add sets Num to 1
    // and writes Items[1]. Items are stored as single bytes, hence the 255 limit.
    static void anadir(TGrupoItems &g, int item, const Nodo &n)
    {
        if (g.Num >= 50)
            n.error(QStringLiteral("un grupo tiene como mucho 50 elementos"));
        if (item > 255)
            n.error(QStringLiteral("número de elemento por encima de 255"));
        ++g.Num;
        g.Items[g.Num] = uint8_t(item);
    }

    // itinerar: the 13 study groups, the habit areas, the modalities and the report texts.
    void itinerar()
    {
        const QString fichero = QStringLiteral("itinerar.txt");
        std::vector<std::string> l(52);
        for (int g = 1; g <= 13; ++g)
            l[size_t(g - 1)] = cabe(itinerarios_->linea(g).campo(1), 45, itinerarios_->linea(g));
        static const std::array<int, 7> consejos{2, 3, 2, 2, 2, 2, 0};
        // Report role to its 1-based output lines; a role with two lines takes its texts from its
        // children.
        static const std::map<QString, std::vector<int>> roles{
            {QStringLiteral("estudios"), {30}}, {QStringLiteral("aviso"), {31}},
            {QStringLiteral("puntuacion"), {32}}, {QStringLiteral("grupos"), {33}},
            {QStringLiteral("sugerencias"), {34}}, {QStringLiteral("felicidades"), {48, 49}},
            {QStringLiteral("observaciones"), {50}}, {QStringLiteral("notas"), {51, 52}}};
        int habitos = 0, modalidades = 0, consejo = 35;
        QSet<QString> vistos;
        for (const Nodo &n : leer(fichero)) {
            const QString tipo = n.campo(0);
            if (tipo == QLatin1String("habito")) {
                n.soloAtributos({});
                if (habitos == 7)
                    n.error(QStringLiteral("hay siete áreas de hábitos"));
                // A habit's area number is 14 plus its position. The same number is an area of the
                // question table, just past the 13 groups.
                l[size_t(13 + habitos)] = cabe(n.campo(2), 45, n);
                // "area:" mixes habit and group keys, so they must not meet.
                if (claveHabito_.contains(n.campo(1)) || n.campo(1).isEmpty() || itinerarios_->esClave(n.campo(1)))
                    n.error(QStringLiteral("clave de hábito vacía, repetida o de itinerario"));
                claveHabito_.insert(n.campo(1), 14 + habitos);
                // Each habit area must carry exactly its count of advice children. The seventh
                // area takes none.
                if (int(n.hijos.size()) != consejos[size_t(habitos)])
                    n.error(QStringLiteral("esta área lleva %1 líneas de consejo").arg(consejos[size_t(habitos)]));
                for (const Nodo &c : n.hijos)
                    l[size_t(consejo++ - 1)] = cabe(c.campo(0), 54, c);
                ++habitos;
            } else if (tipo == QLatin1String("modalidad")) {
                if (modalidades == 7)
                    n.error(QStringLiteral("hay un título y seis modalidades"));
                l[size_t(20 + modalidades++)] = cabe(n.campo(1), 35, n);
            } else if (tipo == QLatin1String("informe")) {
                n.soloAtributos({QStringLiteral("sangria")});
                const auto it = roles.find(n.campo(1));
                if (it == roles.end() || vistos.contains(n.campo(1)))
                    n.error(QStringLiteral("papel del informe desconocido o repetido \"%1\"").arg(n.campo(1)));
                vistos.insert(n.campo(1));
                std::vector<QString> textos;
                // A role with no children takes its single text from the node's third field.
                if (n.hijos.empty())
                    textos.push_back(n.campo(2));
                for (const Nodo &c : n.hijos)
                    textos.push_back(c.campo(0));
                if (textos.size() != it->second.size())
                    n.error(QStringLiteral("\"%1\" lleva %2 líneas").arg(it->first).arg(it->second.size()));
                // The indentation is put before each text before cabe checks the width, so it
                // counts toward the 54 columns.
                const std::string sangria(size_t(n.numeroAtributo(QStringLiteral("sangria"))), ' ');
                for (size_t i = 0; i < textos.size(); ++i)
                    l[size_t(it->second[i] - 1)] = cabe(QString::fromStdString(sangria) + textos[i], 54, n);
            } else {
                n.error(QStringLiteral("se esperaba habito, modalidad o informe"));
            }
        }
        // Every habit, modality and report role must have appeared once, or lines would be left
        // blank.
        if (habitos != 7 || modalidades != 7 || vistos.size() != int(roles.size()))
            throw falta(fichero, QStringLiteral("faltan hábitos, modalidades o textos del informe"));
        escribir("itinerar", l);
    }

    // Qualities and interests share one source file but go to separate output files. Each item's
    // number is its 1-based line in its own file, and it is added to the table of every itinerary
    // it lists. Only groups 1..12 are accepted here.
    void cualidadesEIntereses()
    {
        std::vector<std::string> cual, inter;
        gruB_[0] = std::make_unique<TRegGruB>();
        gruB_[1] = std::make_unique<TRegGruB>();
        std::vector<Nodo> nodos = leer(QStringLiteral("cuestionarios.txt"));
        for (const Nodo &n : nodos) {
            n.soloAtributos({QStringLiteral("iti")});
            const bool esCualidad = n.campo(0) == QLatin1String("cualidad");
            if (!esCualidad && n.campo(0) != QLatin1String("interes"))
                n.error(QStringLiteral("se esperaba cualidad o interes"));
            std::vector<std::string> &lineas = esCualidad ? cual : inter;
            lineas.push_back(cabe(n.campo(1), 45, n));
            const QStringList it = n.lista(QStringLiteral("iti"));
            if (it.isEmpty())
                n.error(QStringLiteral("un elemento cuenta al menos para un itinerario"));
            for (const QString &k : it)
                anadir((*gruB_[esCualidad ? 0 : 1])[itinerario(k, n, 12)], int(lineas.size()), n);
        }
        // Each of groups 1..12 needs at least three qualities and three interests.
        for (int r = 0; r < 2; ++r)
            for (int g = 1; g <= 12; ++g)
                if ((*gruB_[r])[g].Num < 3)
                    throw falta(QStringLiteral("cuestionarios.txt"),
                                QStringLiteral("el itinerario %1 (%2) tiene menos de 3 %3")
                                    .arg(g)
                                    .arg(itinerarios_->linea(g).campo(0))
                                    .arg(QLatin1String(r ? "intereses" : "cualidades")));
        escribir("cualidad", cual);
        escribir("interes", inter);
    }

    // Each question line starts with its class digit and type digit, so class 3 and type 4 give
    // "34" before the text. Its number is added to the area table of each listed area. An area can
    // be a habit key (14..20) or an itinerary group (1..13).
    void cuestion()
    {
        const QString fichero = QStringLiteral("cuestion.txt");
        std::vector<std::string> lineas;
        gruB_[2] = std::make_unique<TRegGruB>();
        TRegGruB &areas = *gruB_[2];
        for (const Nodo &n : leer(fichero)) {
            n.soloAtributos({QStringLiteral("clase"), QStringLiteral("tipo"), QStringLiteral("area")});
            const int clase = n.numeroAtributo(QStringLiteral("clase")), tipo = n.numeroAtributo(QStringLiteral("tipo"));
            // Only classes 2, 3, 4, 5, 8 and 9 are accepted, and only types 2 to 5.
            if (!QList<int>{2, 3, 4, 5, 8, 9}.contains(clase) || tipo < 2 || tipo > 5)
                n.error(QStringLiteral("clase 2, 3, 4, 5, 8 o 9 y tipo 2 a 5"));
            // The top answer must give the class maximum, so all answers at the top score just under 10.
            if (PuntosRespuesta(RespuestaDeArriba(tipo), clase, tipo) != PuntosMaximosClase(clase))
                n.error(QStringLiteral("con la clase %1 y el tipo %2 la mejor respuesta no da el máximo").arg(clase).arg(tipo));
            lineas.push_back(std::to_string(clase) + std::to_string(tipo) + cabe(n.campo(0), 48, n));
            const int k = int(lineas.size());
            // A question without areas counts only in the overall score.
            const QStringList ar = n.lista(QStringLiteral("area"));
            for (const QString &a : ar) {
                // value() gives 0 for a key that is not a habit, and the key is then read as an
                // itinerary. itinerar keeps the two kinds of key apart, so no key can mean both.
                const int h = claveHabito_.value(a);
                anadir(areas[h ? h : itinerario(a, n, 13)], k, n);
            }
        }
        // The first 35 questions form a set that every habit area 14 to 19 must reach, as checked
        // below.
        if (lineas.size() < 35)
            throw falta(fichero, QStringLiteral("hacen falta al menos 35 preguntas"));
        // Areas 14 to 19 each need at least one item numbered 1 to 35. Items are question numbers.
        for (int a = 14; a <= 19; ++a) {
            bool hay = false;
            for (int i = 1; i <= areas[a].Num; ++i)
                hay = hay || areas[a].Items[i] <= 35;
            if (!hay)
                throw falta(fichero, QStringLiteral("el área de hábitos %1 no tiene pregunta entre las 35 primeras").arg(a));
        }
        escribir("cuestion", lineas);
    }

    // The output has the 11 workplace lines first, then one line per activity. Each activity line
    // starts with four characters: the family, the title, then two workplace digits.
    void cuesgm()
    {
        const QString fichero = QStringLiteral("cuesgm.txt");
        std::vector<std::string> lugares, frases;
        QHash<QString, int> digito; // workplace key -> its digit (row 10 -> 0, row 11 none)
        for (const Nodo &n : leer(fichero)) {
            if (n.campo(0) == QLatin1String("lugar")) {
                n.soloAtributos({});
                if (lugares.size() == 11)
                    n.error(QStringLiteral("hay once lugares de trabajo"));
                lugares.push_back(cabe(n.campo(2), 70, n));
                const int fila = int(lugares.size());
                // Rows 1 to 9 keep their own digit, and row 10 becomes 0. Row 11 gets no digit, so
                // its key is unknown when an activity names it.
                if (fila <= 10)
                    digito.insert(n.campo(1), fila % 10);
                continue;
            }
            n.soloAtributos({QStringLiteral("tit"), QStringLiteral("fam"), QStringLiteral("lugar")});
            int cab = 0;
            // 'T' stands in the title position when only a family is given.
            char titulo = 'T';
            if (n.tiene(QStringLiteral("tit"))) {
                const auto it = tituloGM_.find(n.atributo(QStringLiteral("tit")));
                if (it == tituloGM_.end())
                    n.error(QStringLiteral("título de grado medio desconocido \"%1\"").arg(n.atributo(QStringLiteral("tit"))));
                cab = it->first;
                // The title is one digit, so only the first nine titles under a heading can be
                // named.
                if (it->second > 9)
                    n.error(QStringLiteral("el título es el %1.º de su familia: solo se nombran los 9 primeros").arg(it->second));
                titulo = char('0' + it->second);
            } else {
                const QString f = n.atributo(QStringLiteral("fam"));
                // A one-character family is looked up as written, and longer ones through clave.
                // This matches how leerClaves keys "fam" attributes and heading names. value()
                // gives 0 for an unknown family.
                cab = cabeceraFamilia_.value(f.size() == 1 ? f : clave(f));
                if (cab == 0)
                    n.error(QStringLiteral("familia sin títulos de grado medio \"%1\"").arg(f));
            }
            // The family is one character: 1–9 as digits and 10 upward as letters from 'A', so 12
            // gives 'C' and 30 gives 'U'.
            if (cab > 30)
                n.error(QStringLiteral("la familia %1 del grado medio no cabe en un carácter").arg(cab));
            const QStringList lug = n.lista(QStringLiteral("lugar"));
            if (lug.isEmpty() || lug.size() > 2)
                n.error(QStringLiteral("uno o dos lugares de trabajo"));
            std::string d;
            for (const QString &k : lug) {
                if (!digito.contains(k))
                    n.error(QStringLiteral("lugar de trabajo desconocido \"%1\"").arg(k));
                d += char('0' + digito.value(k));
            }
            // A trailing '0' means there is no second place, so the row-10 place can only come
            // first. One place in row 4 becomes "40", and rows 10 and 3 give "03".
            if (d.size() == 2 && d[1] == '0')
                n.error(QStringLiteral("el lugar del arte solo puede ir primero"));
            if (d.size() == 1)
                d += '0';
            // Heading 12, title 3 and places 4 and 7 give the prefix "C347".
            const char fam = cab <= 9 ? char('0' + cab) : char('A' + cab - 10);
            frases.push_back(std::string{fam, titulo} + d + cabe(n.campo(0), 70, n));
        }
        if (lugares.size() != 11)
            throw falta(fichero, QStringLiteral("hacen falta once lugares de trabajo"));
        if (frases.size() > 100)
            throw falta(fichero, QStringLiteral("más de 100 actividades"));
        lugares.insert(lugares.end(), frases.begin(), frases.end());
        escribir("cuesgm", lugares);
    }

    // FRALARGAS and FRACORTAS; the short sentences name their professions.
    void frases(bool escribirFicheros = true)
    {
        const QString fichero = QStringLiteral("frases.txt");
        std::vector<std::string> largas, cortas;
        std::vector<QStringList> codigosLargas;
        for (const Nodo &n : leer(fichero)) {
            n.soloAtributos({QStringLiteral("act"), QStringLiteral("prof")});
            const QStringList act = n.lista(QStringLiteral("act"));
            for (const QString &a : act)
                if (!actividades_.contains(a))
                    n.error(QStringLiteral("actividad desconocida \"%1\"").arg(a));
            if (n.campo(0) == QLatin1String("larga")) {
                if (act.isEmpty() || act.size() > 4)
                    n.error(QStringLiteral("de 1 a 4 actividades"));
                std::string l = Ajustar(cabe(n.campo(1), 115, n), 115);
                for (int i = 0; i < act.size(); ++i)
                    l += (i ? " " : "") + win(act[i], n);
                largas.push_back(l);
                codigosLargas.push_back(act);
                // The check comes after the push, so it fires on the 21st long sentence.
                if (largas.size() > 20)
                    n.error(QStringLiteral("más de 20 frases largas"));
            } else if (n.campo(0) == QLatin1String("corta")) {
                if (act.isEmpty() || act.size() > 2)
                    n.error(QStringLiteral("una o dos actividades"));
                cortas.push_back(win(act[0], n) + ' ' + Ajustar(act.size() > 1 ? win(act[1], n) : "", 4) + ' ' +
                                 Ajustar(cabe(n.campo(1), 60, n), 60) + NumeroDerecha(int(cortas.size()) + 1, 3));
                const int k = int(cortas.size());
                // k is the 1-based number of the short sentence just pushed.
                if (k > 120)
                    n.error(QStringLiteral("más de 120 frases cortas"));
                for (const QString &p : n.lista(QStringLiteral("prof"))) {
                    auto it = profesiones_.find(clave(p));
                    if (it == profesiones_.end())
                        n.error(QStringLiteral("profesión desconocida \"%1\"").arg(p));
                    // The first sentence naming a profession goes to frase1 and the second to
                    // frase2; a third is rejected.
                    if (it->frase1 == 0)
                        it->frase1 = k;
                    else if (it->frase2 == 0)
                        it->frase2 = k;
                    else
                        n.error(QStringLiteral("\"%1\" ya tiene dos frases").arg(p));
                }
            } else {
                n.error(QStringLiteral("se esperaba larga o corta"));
            }
        }
        // Every profession needs at least one short sentence.
        for (auto it = profesiones_.cbegin(); it != profesiones_.cend(); ++it)
            if (it->frase1 == 0)
                throw falta(fichero, QStringLiteral("la profesión \"%1\" no tiene frase").arg(it.key()));
        // Runs after all sentence numbers are set, since the candidates are built from frase1 and
        // frase2.
        comprobarCandidatos(codigosLargas, fichero);
        if (escribirFicheros) {
            escribir("fralargas", largas);
            escribir("fracortas", cortas);
        }
    }

    // Every choice of one to three long sentences must fit the four pages.
    void comprobarCandidatos(const std::vector<QStringList> &largas, const QString &fichero)
    {
        // Recursion over every set of one to three long sentences, in increasing index order, so
        // each set is seen once. With 20 long sentences that is 20 + 190 + 1140 = 1350 sets. For
        // each set, the candidates are the short sentences of every profession whose first or
        // second code is among the set's activities.
        const int n = int(largas.size());
        std::vector<int> eleccion;
        std::function<void(int)> recorrer = [&](int desde) {
            if (!eleccion.empty()) {
                QSet<QString> codigos;
                for (int e : eleccion)
                    for (const QString &c : largas[size_t(e)])
                        codigos.insert(c);
                QSet<int> candidatos;
                for (const Profesion &p : profesiones_)
                    if (codigos.contains(p.codigo1) || (!p.codigo2.isEmpty() && codigos.contains(p.codigo2))) {
                        candidatos.insert(p.frase1);
                        if (p.frase2)
                            candidatos.insert(p.frase2);
                    }
                // 0 marks an unset sentence, not a real one, so it is dropped from the count.
                candidatos.remove(0);
                if (candidatos.size() > MaxCandidatos) {
                    QStringList l;
                    for (int e : eleccion)
                        l << QString::number(e + 1);
                    throw falta(fichero, QStringLiteral("las frases largas %1 dan %2 frases cortas (máximo %3)")
                                             .arg(l.join(QLatin1Char(','))).arg(candidatos.size()).arg(MaxCandidatos));
                }
            }
            // The set is already checked above; stop growing it at the limit.
            if (int(eleccion.size()) == MaxFrasesElegidas)
                return;
            for (int i = desde; i < n; ++i) {
                eleccion.push_back(i);
                recorrer(i + 1);
                eleccion.pop_back();
            }
        };
        recorrer(0);
    }

    // Ponderada lines go to their own file, which must hold exactly 23. A group writes an optional
    // heading "07  text", one "07-text" line per child, then a line holding only "07" to close the
    // group. Labels are indented by two spaces.
    void materias()
    {
        const QString fichero = QStringLiteral("materias.txt");
        std::vector<std::string> lineas, ponderadas;
        for (const Nodo &n : leer(fichero)) {
            const QString tipo = n.campo(0);
            if (tipo == QLatin1String("ponderada")) {
                ponderadas.push_back(cabe(n.campo(1), 70, n));
            } else if (tipo == QLatin1String("etiqueta")) {
                lineas.push_back("  " + cabe(n.campo(1), 58, n));
            } else if (tipo == QLatin1String("grupo")) {
                const QString cod = n.campo(1);
                if (cod.size() != 2 || !cod[0].isDigit() || !cod[1].isDigit())
                    n.error(QStringLiteral("el código de un grupo son dos cifras"));
                const std::string c = cod.toStdString();
                if (!n.campo(2).isEmpty())
                    lineas.push_back(c + "  " + cabe(n.campo(2), 56, n));
                for (const Nodo &m : n.hijos)
                    lineas.push_back(c + '-' + cabe(m.campo(0), 57, m));
                lineas.push_back(c);
            } else {
                n.error(QStringLiteral("se esperaba grupo, etiqueta o ponderada"));
            }
        }
        if (ponderadas.size() != 23)
            throw falta(fichero, QStringLiteral("materiasp lleva las 23 materias que ponderan"));
        if (lineas.size() > 1100)
            throw falta(fichero, QStringLiteral("más de 1100 líneas"));
        escribir("materias", lineas);
        escribir("materiasp", ponderadas);
    }

    // Topics must be numbered 10 to 98 in strictly increasing order, so every code is two digits.
    // A blank line separates topics. Each paragraph is split by descripcion::Partir to
    // AnchoInforma columns, and every piece is prefixed with the code. Paragraphs within a topic
    // are separated by a line holding only the code.
    void informa()
    {
        const QString fichero = QStringLiteral("informa.txt");
        std::vector<std::string> lineas;
        int anterior = 0;
        for (const Nodo &n : leer(fichero)) {
            n.soloAtributos({});
            const int tema = n.numero(1);
            if (n.campo(0) != QLatin1String("tema") || tema < 10 || tema > 98 || tema <= anterior)
                n.error(QStringLiteral("se esperaba \"tema | número 10..98 | título\" en orden creciente"));
            anterior = tema;
            const std::string cod = std::to_string(tema);
            if (!lineas.empty())
                lineas.push_back("");
            lineas.push_back(cod + "  " + cabe(n.campo(2), 56, n));
            bool primero = true;
            for (const Nodo &p : n.hijos) {
                if (!primero)
                    lineas.push_back(cod);
                primero = false;
                for (const std::string &l : descripcion::Partir(win(p.campo(0), p), AnchoInforma))
                    lineas.push_back(cod + cabe(ATexto(l), 58, p));
            }
        }
        escribir("informa", lineas);
    }

    // The introduction of an art file: "- " headings and their text.
    std::vector<std::string> introduccion(const Nodo &n)
    {
        std::vector<std::string> l;
        for (const Nodo &c : n.hijos)
            l.push_back(cabe(c.campo(0), 60, c));
        return l;
    }

    // F turns the "lugares" node into centre lines. The result is the introduction, "f1", then the
    // specialities and centres. Only the plastic arts file (17 specialities) numbers its
    // specialities and puts "f2" after the centres. The others put "f2" between the specialities
    // and the centres.
    template <class F>
    std::vector<std::string> artes(const QString &fichero, F &&lugares, int especialidadesExactas = 0)
    {
        std::vector<std::string> intro, esp, lug;
        for (const Nodo &n : leer(fichero)) {
            if (n.campo(0) == QLatin1String("intro"))
                intro = introduccion(n);
            else if (n.campo(0) == QLatin1String("especialidades"))
                for (const Nodo &e : n.hijos)
                    esp.push_back(cabe(e.campo(0), 60, e));
            else if (n.campo(0) == QLatin1String("lugares"))
                lug = lugares(n);
            else
                n.error(QStringLiteral("se esperaba intro, especialidades o lugares"));
        }
        if (intro.empty())
            throw falta(fichero, QStringLiteral("falta la introducción"));
        // 0 means the speciality count is not checked.
        if (especialidadesExactas && int(esp.size()) != especialidadesExactas)
            throw falta(fichero, QStringLiteral("hacen falta %1 especialidades").arg(especialidadesExactas));
        std::vector<std::string> r = intro;
        r.push_back("f1");
        if (especialidadesExactas) { // plastic arts: numbered specialities, then the centres, then "f2"
            for (size_t i = 0; i < esp.size(); ++i)
                r.push_back((i < 10 ? "0" : "") + std::to_string(i) + esp[i]);
            r.insert(r.end(), lug.begin(), lug.end());
            r.push_back("f2");
        } else {
            r.insert(r.end(), esp.begin(), esp.end());
            r.push_back("f2");
            r.insert(r.end(), lug.begin(), lug.end());
        }
        return r;
    }

    // Checks that the address begins with "http" and that it fits 48 columns.
    static std::string web(const Nodo &n, const QString &w)
    {
        if (!w.startsWith(QLatin1String("http")))
            n.error(QStringLiteral("una dirección web empieza por http"));
        return cabe(w, 48, n);
    }

    void artesPlasticas()
    {
        // Speciality 00 is the heading; the first centre line is not read by the
        // map pick, so a blank line stands there.
        auto lugares = [](const Nodo &n) {
            // A centre line holds the community right-aligned in 2 columns, the name in 22, the
            // phone in 9 and seven spaces. Then come the specialities as two-digit codes, so 3 and
            // 12 give "0312". Communities may repeat but must not go down.
            std::vector<std::string> l{""};
            int comunidad = 0;
            for (const Nodo &c : n.hijos) {
                c.soloAtributos({QStringLiteral("esp"), QStringLiteral("tel")});
                if (c.campo(0) != QLatin1String("centro"))
                    c.error(QStringLiteral("se esperaba \"centro | comunidad | nombre\""));
                const int com = c.numero(1);
                if (com < 1 || com > 19 || com < comunidad)
                    c.error(QStringLiteral("comunidad fuera de 1..19 o fuera de orden"));
                comunidad = com;
                const QStringList esp = c.lista(QStringLiteral("esp"));
                if (esp.isEmpty() || esp.size() > 5)
                    c.error(QStringLiteral("de 1 a 5 especialidades"));
                std::string s;
                for (const QString &e : esp) {
                    bool ok = false;
                    const int v = e.toInt(&ok);
                    if (!ok || v < 1 || v > 16)
                        c.error(QStringLiteral("especialidad \"%1\" fuera de 01..16").arg(e));
                    s += (v < 10 ? "0" : "") + std::to_string(v);
                }
                l.push_back(NumeroDerecha(com, 2) + Ajustar(cabe(c.campo(2), 22, c), 22) +
                            Ajustar(cabe(c.atributo(QStringLiteral("tel")), 9, c), 9) + std::string(7, ' ') + s);
            }
            // The leading blank line counts too, so 51 lines mean 50 centres.
            if (l.size() > 51)
                n.error(QStringLiteral("más de 50 centros"));
            return l;
        };
        escribir("artesplas", artes(QStringLiteral("artes_plasticas.txt"), lugares, 17));
    }

    void musica()
    {
        auto lugares = [](const Nodo &n) {
            std::vector<std::string> l;
            int anterior = 0;
            for (const Nodo &c : n.hijos) {
                c.soloAtributos({QStringLiteral("web")});
                const int com = c.numero(0);
                if (com < 1 || com > 19 || com < anterior)
                    c.error(QStringLiteral("comunidad fuera de 1..19 o fuera de orden"));
                // Only the first centre of a community shows its number; the rest start with two
                // spaces.
                const std::string cab = com == anterior ? "  " : NumeroDerecha(com, 2);
                anterior = com;
                l.push_back(cab + Ajustar(cabe(c.campo(1), 10, c), 10) + web(c, c.atributo(QStringLiteral("web"))));
            }
            return l;
        };
        escribir("musica", artes(QStringLiteral("artes_musica.txt"), lugares));
    }

    void danza()
    {
        auto lugares = [](const Nodo &n) {
            std::vector<std::string> l;
            for (const Nodo &c : n.hijos) {
                c.soloAtributos({QStringLiteral("sangria")});
                // Lines that start with "http" are checked as addresses, but the line written is
                // the plain text with its indentation.
                if (c.campo(0).startsWith(QLatin1String("http")))
                    web(c, c.campo(0));
                const QString sangria(c.numeroAtributo(QStringLiteral("sangria")), QLatin1Char(' '));
                l.push_back(cabe(sangria + c.campo(0), 60, c));
            }
            return l;
        };
        escribir("danza", artes(QStringLiteral("artes_danza.txt"), lugares));
    }

    void dramatico()
    {
        // The order is strict: one title, then specialities 0 to 7, each prefixed with its digit,
        // then the centres. Each centre line is "- name" in 25 columns, the phone in 9, six spaces
        // and its speciality digits 1 to 7. An optional web line follows it.
        auto lugares = [](const Nodo &n) {
            std::vector<std::string> l;
            int nesp = 0;
            for (const Nodo &c : n.hijos) {
                if (c.campo(0) == QLatin1String("titulo")) {
                    if (!l.empty())
                        c.error(QStringLiteral("el título va primero"));
                    l.push_back(cabe(c.campo(1), 60, c));
                    continue;
                }
                if (c.campo(0) == QLatin1String("especialidad")) {
                    // The list size must be exactly one more than the specialities so far. This
                    // rejects a missing title and any speciality placed after a centre.
                    if (l.size() != size_t(1 + nesp) || nesp > 7)
                        c.error(QStringLiteral("tras el título, las especialidades 0 a 7"));
                    l.push_back(std::to_string(nesp++) + cabe(c.campo(1), 59, c));
                    continue;
                }
                if (nesp != 8)
                    c.error(QStringLiteral("antes de los centros, un título y las especialidades 0 a 7"));
                c.soloAtributos({QStringLiteral("esp"), QStringLiteral("tel"), QStringLiteral("web")});
                std::string s;
                for (const QString &e : c.lista(QStringLiteral("esp"))) {
                    if (e.size() != 1 || e[0] < QLatin1Char('1') || e[0] > QLatin1Char('7'))
                        c.error(QStringLiteral("especialidad \"%1\" fuera de 1..7").arg(e));
                    s += e.toStdString();
                }
                if (s.empty())
                    c.error(QStringLiteral("un centro tiene al menos una especialidad"));
                l.push_back(Ajustar("- " + cabe(c.campo(0), 23, c), 25) +
                            Ajustar(cabe(c.atributo(QStringLiteral("tel")), 9, c), 9) + std::string(6, ' ') + s);
                if (c.tiene(QStringLiteral("web")))
                    l.push_back(web(c, c.atributo(QStringLiteral("web"))));
            }
            return l;
        };
        escribir("dramatico", artes(QStringLiteral("artes_dramatico.txt"), lugares));
    }

    // A document shown as it is: one line per source line.
    void documento(const QString &fuente, const char *salida)
    {
        std::vector<std::string> l;
        for (const Nodo &n : leer(fuente)) {
            n.soloAtributos({});
            l.push_back(win(n.campo(0), n));
        }
        escribir(salida, l);
    }

    // Each family line gives two percentages, and each is written with one decimal: 12.5 and 3
    // become "12.5" and "3.0". The output follows the order of familias.txt rather than the order
    // of this file.
    void famiEstad()
    {
        const QString fichero = QStringLiteral("fami_estad.txt");
        std::map<QString, std::string> porFamilia;
        for (const Nodo &n : leer(fichero)) {
            n.soloAtributos({});
            if (!familias_.contains(n.campo(0)) || porFamilia.count(n.campo(0)))
                n.error(QStringLiteral("familia desconocida o repetida \"%1\"").arg(n.campo(0)));
            std::string s;
            for (int i = 1; i <= 2; ++i) {
                bool ok = false;
                const double v = n.campo(i).toDouble(&ok);
                if (!ok || v < 0 || v >= 100)
                    n.error(QStringLiteral("se esperaba un porcentaje con punto: \"%1\"").arg(n.campo(i)));
                s += Ajustar(QString::number(v, 'f', 1).toStdString(), 5);
            }
            porFamilia[n.campo(0)] = QuitaBlancos(s);
        }
        // Unknown and repeated families are already rejected, so 26 lines mean every family
        // appears once.
        if (porFamilia.size() != 26 || familias_.size() != 26)
            throw falta(fichero, QStringLiteral("hace falta una línea por cada una de las 26 familias"));
        // In the order of the familias lines.
        std::vector<std::string> l;
        // familias.txt is read again only to get its order; every family has an entry, so at()
        // finds each one.
        for (const Nodo &n : leer(QStringLiteral("familias.txt")))
            if (n.campo(0) != QLatin1String("grupos"))
                l.push_back(porFamilia.at(n.campo(0)));
        escribir("fami_estad.txt", l);
    }

    // Column width given to descripcion::Partir for the informa paragraphs.
    static constexpr int AnchoInforma = 32;

    QString fuente_, destino_;
    // Empty until leerClaves; only the full run builds it.
    std::optional<Itinerarios> itinerarios_;
    // Habit key to its area number 14..20, filled by itinerar and read by cuestion.
    QHash<QString, int> claveHabito_;
    QSet<QString> actividades_, familias_;
    QHash<QString, Profesion> profesiones_;
    QHash<QString, int> cabeceraFamilia_;
    // Title code to {heading number, 1-based place under that heading}.
    QHash<QString, std::pair<int, int>> tituloGM_;
    // Tables for qualities, interests and question areas, in that order; each is created by the
    // step that fills it.
    std::array<std::unique_ptr<TRegGruB>, 3> gruB_;
};

} // namespace

Itinerarios::Itinerarios(const QString &carpetaFuente)
{
    const QString fichero = QStringLiteral("itinerarios.txt");
    // Keys are words, so a group number left in a source is an unknown key, not a group.
    static const QRegularExpression reClave(QStringLiteral("^[A-Z][A-Z0-9]*$"));
    for (const Nodo &n : LeerFuente(QDir(carpetaFuente).filePath(fichero))) {
        n.soloAtributos({});
        if (n.campos.size() != 2 || n.campo(1).isEmpty() || !n.hijos.empty())
            n.error(QStringLiteral("se esperaba \"CLAVE | nombre\""));
        if (!reClave.match(n.campo(0)).hasMatch())
            n.error(QStringLiteral("clave de itinerario \"%1\": letras mayúsculas y cifras, empezando por letra")
                        .arg(n.campo(0)));
        if (numero_.contains(n.campo(0)))
            n.error(QStringLiteral("clave de itinerario repetida \"%1\"").arg(n.campo(0)));
        lineas_.push_back(n);
        // The group number is the 1-based position, so the first key is group 1; 0 is left free to
        // mean unknown.
        numero_.insert(n.campo(0), int(lineas_.size()));
    }
    if (lineas_.size() != 13)
        throw ErrorFuente(fichero, 0, QStringLiteral("hacen falta 13 itinerarios (hay %1)").arg(lineas_.size()));
}

int Itinerarios::numero(const QString &clave, const Nodo &n, int maximo) const
{
    // value() gives 0 for an unknown key; surrounding spaces are trimmed before the lookup.
    const int g = numero_.value(clave.trimmed());
    if (g == 0) {
        QStringList claves;
        for (const Nodo &l : lineas_)
            claves << l.campo(0);
        // The error lists every valid key, in file order.
        n.error(QStringLiteral("itinerario desconocido \"%1\": se esperaba una clave de itinerarios.txt (%2)")
                    .arg(clave.trimmed(), claves.join(QStringLiteral(", "))));
    }
    // Callers narrow the range: qualities and interests allow groups 1..12, questions allow 1..13.
    if (g > maximo)
        n.error(QStringLiteral("el itinerario \"%1\" es el grupo %2 y aquí solo valen los grupos 1..%3")
                    .arg(clave.trimmed())
                    .arg(g)
                    .arg(maximo));
    return g;
}

void EscribirCuestionarios(const QString &carpetaFuente, const QString &carpetaDestino)
{
    Cuestionarios(carpetaFuente, carpetaDestino).ejecutar();
}

QHash<QString, std::pair<int, int>> FrasesDeProfesiones(const QString &carpetaFuente)
{
    // No file is written on this path, so an empty destination is passed.
    return Cuestionarios(carpetaFuente, QString()).frasesDeProfesiones();
}
