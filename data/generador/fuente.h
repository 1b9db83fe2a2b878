#pragma once
// The readable source of the data set: UTF-8 text, one item a line, fields
// separated by "|", "key: value" fields as attributes, and indentation for
// the items that belong to the line above (a family's titles, a zone's
// centres). "#" starts a comment line.

#include <QHash>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <vector>

// A fault of the source, with the file and line it comes from.
class ErrorFuente : public std::runtime_error {
public:
    ErrorFuente(const QString &fichero, int linea, const QString &texto)
        : std::runtime_error((fichero + QLatin1Char(':') + QString::number(linea) + QStringLiteral(": ") + texto)
                                 .toStdString()) {}
};

struct Nodo {
    QString fichero;
    int linea = 0;
    QStringList campos;              // positional fields, trimmed
    QHash<QString, QString> atributos; // "key: value" fields, key in lower case
    std::vector<Nodo> hijos;

    QString campo(int i) const { return i < campos.size() ? campos[i] : QString(); }
    bool tiene(const QString &clave) const { return atributos.contains(clave); }
    QString atributo(const QString &clave) const { return atributos.value(clave); }
    // A list attribute split at ";" or ",", items trimmed, empty items dropped.
    QStringList lista(const QString &clave) const;
    // A whole number in a positional field or attribute; a fault otherwise.
    int numero(int i) const;
    int numeroAtributo(const QString &clave, int porDefecto = 0) const;
    [[noreturn]] void error(const QString &texto) const { throw ErrorFuente(fichero, linea, texto); }
    // Every attribute must be one of these (catches misspelt keys).
    void soloAtributos(const QStringList &permitidos) const;
};

// Parses the text of a source file into its top-level items.
std::vector<Nodo> AnalizarFuente(const QString &texto, const QString &fichero);

// Reads and parses a UTF-8 source file.
std::vector<Nodo> LeerFuente(const QString &ruta);

// Windows-1252 bytes of a source text; a character outside the code page is
// a fault of the item.
std::string win(const QString &s, const Nodo &n);

// Bytes that must fit in `ancho` columns.
std::string cabe(const QString &s, int ancho, const Nodo &n);

// A name as the sources match it: trimmed and case-folded.
QString clave(const QString &s);

// A grade written "7,5" or "7.5" in tenths (75); "-" is 10 (no grade).
int NotaEnDecimas(const QString &texto, bool *ok);
