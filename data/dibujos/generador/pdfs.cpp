// One weighting document per public university. The weights are illustrative:
// a common table with small, fixed variations per university.
#include "dibujos.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace gen {
namespace {

// Reads the university list and writes a one-page A4 PDF for each public entry, explaining the
// admission formula and tabling a weight per subject and knowledge branch. leerUniversidades
// supplies the name and web address, which escribirPdfPonderacion prints in the heading; it also
// passes the name to peso. peso hashes the name with the subject and branch indices, so the same
// name always gives the same table.
const char *const kRamas[] = {"Artes y\nHumanidades", "Ciencias", "Ciencias de\nla Salud",
                              "Ciencias\nSociales y\nJurídicas", "Ingeniería y\nArquitectura"};

// One table row: the printed subject name and its base weight for each branch, in the same order
// as kRamas.
struct Materia {
    const char *nombre;
    int peso[5];  // tenths: 0, 1 or 2
};

const Materia kMaterias[] = {
    {"Análisis Musical II", {2, 0, 0, 0, 0}},
    {"Artes Escénicas", {2, 0, 0, 0, 0}},
    {"Biología", {0, 2, 2, 0, 1}},
    {"Ciencias de la Tierra y Medioambientales", {0, 2, 1, 0, 1}},
    {"Cultura Audiovisual", {2, 0, 0, 1, 0}},
    {"Dibujo Artístico II", {2, 0, 0, 0, 1}},
    {"Dibujo Técnico II", {1, 0, 0, 0, 2}},
    {"Diseño", {2, 0, 0, 0, 1}},
    {"Economía de la Empresa", {0, 0, 0, 2, 1}},
    {"Electrotecnia", {0, 1, 0, 0, 2}},
    {"Física", {0, 2, 2, 0, 2}},
    {"Geografía", {2, 0, 0, 2, 0}},
    {"Griego II", {2, 0, 0, 1, 0}},
    {"Historia del Arte", {2, 0, 0, 1, 0}},
    {"Historia de la Música y de la Danza", {2, 0, 0, 0, 0}},
    {"Latín II", {2, 0, 0, 1, 0}},
    {"Lenguaje y Práctica Musical", {2, 0, 0, 0, 0}},
    {"Literatura Universal", {2, 0, 0, 1, 0}},
    {"Matemáticas II", {0, 2, 2, 2, 2}},
    {"Matemáticas Aplicadas a las CC. Sociales II", {1, 0, 0, 2, 1}},
    {"Química", {0, 2, 2, 0, 2}},
    {"Técnicas de Expresión Gráfico-Plástica", {2, 0, 0, 0, 0}},
    {"Tecnología Industrial II", {0, 1, 0, 0, 2}},
};

// Standard 32-bit FNV-1a: each byte is XORed in, then multiplied by the FNV prime, wrapping modulo
// 2^32.
quint32 huella(const QByteArray &b)
{
    quint32 h = 2166136261u;  // FNV-1a: the same on every machine and run
    for (char c : b)
        h = (h ^ quint8(c)) * 16777619u;
    return h;
}

// A zero base is kept, so a subject never gains weight in a branch where it has none. Otherwise
// the name plus two characters whose codes are the indices is hashed and reduced to 0..99. A base
// of 1 becomes 2 below 30, and a base of 2 becomes 1 below 8. Física in Ciencias (index 10, branch
// 1, base 2) therefore stays 0,2 unless the hash lands in 0..7.
int peso(const QString &universidad, int materia, int rama)
{
    const int base = kMaterias[materia].peso[rama];
    if (base == 0)
        return 0;
    const quint32 h = huella((universidad + QChar(materia) + QChar(rama)).toUtf8()) % 100;
    if (base == 1 && h < 30)
        return 2;
    if (base == 2 && h < 8)
        return 1;
    return base;
}

}  // namespace

// On an unreadable file, a wrong field count or an unusable name, sets *error and returns an empty
// list. A file without public entries also returns an empty list but leaves *error untouched.
QList<Universidad> leerUniversidades(const QString &ruta, QString *error)
{
    // clave | comunidad | nombre | web | pública o privada; indented lines
    // below a university hold its double degrees.
    QList<Universidad> lista;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = ruta + QStringLiteral(": no se puede leer");
        return {};
    }
    // The name becomes a file name: no path characters, no leading dot.
    static const QRegularExpression prohibido(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // Counts every physical line, skipped ones included, so messages point at the real line.
    int linea = 0;
    while (!f.atEnd()) {
        ++linea;
        const QString texto = QString::fromUtf8(f.readLine());
        // Blank lines, '#' comments and indented double-degree lines are skipped before the field
        // check, so they need not have five fields.
        if (texto.trimmed().isEmpty() || texto.startsWith(u'#') || texto.at(0).isSpace())
            continue;
        const QStringList partes = texto.split(u'|');
        if (partes.size() != 5) {
            *error = QStringLiteral("%1:%2: se esperan cinco campos").arg(ruta).arg(linea);
            return {};
        }
        // The fifth field still holds the line's newline, hence the trim. Any status other than
        // pública drops the line without error, but only after the five-field check has passed.
        if (partes[4].trimmed() != QStringLiteral("pública"))
            continue;
        const QString nombre = partes[2].trimmed();
        if (nombre.isEmpty() || nombre.startsWith(u'.') || nombre.contains(prohibido)) {
            *error = QStringLiteral("%1:%2: nombre no válido para un fichero").arg(ruta).arg(linea);
            return {};
        }
        lista.append({nombre, partes[3].trimmed()});
    }
    return lista;
}

bool escribirPdfPonderacion(const Universidad &u, const QString &ruta)
{
    QPdfWriter pdf(ruta);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(u.nombre + QStringLiteral(": ponderaciones 2010-2011"));
    pdf.setCreator(QStringLiteral("Rumbora 2.010/11"));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const int ancho = pdf.width();
    // Device units per millimetre at 300 dpi, about 11.81; every size below is millimetres times
    // this. The 180 mm inside the margins is about 2126 units.
    const double mm = 300 / 25.4;
    auto fuente = [](int puntos, bool negrita) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(puntos);
        f.setBold(negrita);
        return f;
    };

    // heading band
    int y = 0;
    p.fillRect(QRectF(0, y, ancho, 26 * mm), QColor(38, 84, 152));
    p.setPen(QColor(252, 246, 226));
    p.setFont(fuente(18, true));
    p.drawText(QRectF(5 * mm, y + 2 * mm, ancho - 10 * mm, 12 * mm), Qt::AlignLeft | Qt::AlignVCenter,
               u.nombre);
    p.setFont(fuente(11, false));
    p.drawText(QRectF(5 * mm, y + 13 * mm, ancho - 10 * mm, 10 * mm), Qt::AlignLeft | Qt::AlignVCenter,
               u.web + QStringLiteral(" · Acceso a la universidad, curso 2010-2011"));
    y += 32 * mm;

    p.setPen(Qt::black);
    p.setFont(fuente(13, true));
    p.drawText(QRectF(0, y, ancho, 8 * mm), Qt::AlignLeft,
               QStringLiteral("Ponderación de las materias de modalidad de 2º de Bachillerato"));
    y += 9 * mm;
    p.setFont(fuente(9, false));
    const QString explica = QStringLiteral(
        "En la fase específica de la prueba de acceso puedes examinarte de materias de modalidad. "
        "Cada titulación pertenece a una rama de conocimiento, y la universidad fija cuánto vale "
        "cada materia para esa rama: 0,1 o 0,2. Nota de admisión = 0,6 × nota media de Bachillerato "
        "+ 0,4 × fase general + a × M1 + b × M2, donde M1 y M2 son las dos materias aprobadas "
        "(nota 5 o más) que más suben la nota, y a y b sus ponderaciones.");
    QRectF caja(0, y, ancho, 24 * mm);
    p.drawText(caja, Qt::TextWordWrap, explica);
    // y advances by the fixed box height whatever the text's length, so the table always starts 24
    // mm lower.
    y += 24 * mm;

    // table
    const double colMateria = ancho * 0.40;
    // The subject column takes 40% of the width and each branch column 12%.
    const double colRama = (ancho - colMateria) / 5;
    const double altoCabecera = 13 * mm, altoFila = 6.6 * mm;
    p.setFont(fuente(8, true));
    p.fillRect(QRectF(0, y, ancho, altoCabecera), QColor(236, 190, 74));
    p.drawText(QRectF(2 * mm, y, colMateria, altoCabecera), Qt::AlignVCenter, QStringLiteral("Materia"));
    for (int r = 0; r < 5; ++r)
        p.drawText(QRectF(colMateria + r * colRama, y, colRama, altoCabecera), Qt::AlignCenter,
                   QString::fromUtf8(kRamas[r]));
    y += altoCabecera;
    // No page break is ever issued. Heading and text take 65 mm, the header and 23 rows of 6.6 mm
    // take 164.8 mm, and the gap and note take 16 mm. That makes 245.8 mm of the 267 mm between
    // margins.
    const int numMaterias = int(std::size(kMaterias));
    for (int m = 0; m < numMaterias; ++m) {
        const QRectF fila(0, y, ancho, altoFila);
        p.fillRect(fila, (m % 2) ? QColor(252, 246, 226) : QColor(244, 234, 206));
        p.setFont(fuente(9, false));
        p.setPen(Qt::black);
        p.drawText(QRectF(2 * mm, y, colMateria, altoFila), Qt::AlignVCenter,
                   QString::fromUtf8(kMaterias[m].nombre));
        for (int r = 0; r < 5; ++r) {
            // Zero leaves the cell empty, as the closing note explains; 0,2 is bold dark red and
            // 0,1 regular dark grey.
            const int v = peso(u.nombre, m, r);
            if (v == 0)
                continue;
            p.setFont(fuente(9, v == 2));
            p.setPen(v == 2 ? QColor(150, 30, 30) : QColor(30, 30, 30));
            p.drawText(QRectF(colMateria + r * colRama, y, colRama, altoFila), Qt::AlignCenter,
                       v == 2 ? QStringLiteral("0,2") : QStringLiteral("0,1"));
        }
        y += altoFila;
    }
    p.setPen(QPen(QColor(120, 90, 60), 0.3 * mm));
    p.setBrush(Qt::NoBrush);
    // Recovers the table's top from the running y so the border and dividers are stroked after all
    // fills and stay on top. The first divider is the subject column's edge; the outer rectangle
    // gives the last.
    const double arriba = y - numMaterias * altoFila - altoCabecera;
    p.drawRect(QRectF(0, arriba, ancho, y - arriba));
    for (int r = 0; r < 5; ++r)
        p.drawLine(QPointF(colMateria + r * colRama, arriba), QPointF(colMateria + r * colRama, y));
    y += 6 * mm;

    p.setPen(Qt::black);
    p.setFont(fuente(9, false));
    p.drawText(QRectF(0, y, ancho, 10 * mm), Qt::TextWordWrap,
               QStringLiteral("Un hueco significa que la materia no pondera para esa rama. "
                              "Valores orientativos: consulta la tabla oficial de la universidad "
                              "antes de elegir tus materias."));
    return p.end();
}

}  // namespace gen
