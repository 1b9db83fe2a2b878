#include "data/generador/fuente.h"

#include "core/cadenas.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QStringList Nodo::lista(const QString &clave) const
{
    QStringList r;
    const QStringList partes = atributo(clave).split(QRegularExpression(QStringLiteral("[;,]")));
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

int Nodo::numero(int i) const
{
    bool ok = false;
    const int v = campo(i).toInt(&ok);
    if (!ok)
        error(QStringLiteral("se esperaba un número en el campo %1: \"%2\"").arg(i + 1).arg(campo(i)));
    return v;
}

int Nodo::numeroAtributo(const QString &clave, int porDefecto) const
{
    if (!tiene(clave))
        return porDefecto;
    bool ok = false;
    const int v = atributo(clave).toInt(&ok);
    if (!ok)
        error(QStringLiteral("\"%1\" no es un número: \"%2\"").arg(clave, atributo(clave)));
    return v;
}

void Nodo::soloAtributos(const QStringList &permitidos) const
{
    for (auto it = atributos.cbegin(); it != atributos.cend(); ++it)
        if (!permitidos.contains(it.key()))
            error(QStringLiteral("atributo desconocido \"%1\"").arg(it.key()));
}

std::vector<Nodo> AnalizarFuente(const QString &texto, const QString &fichero)
{
    // An attribute key is a lower-case word followed by ":" at the start of a field.
    static const QRegularExpression reAtributo(QStringLiteral("^([a-z]+):\\s*(.*)$"));
    std::vector<Nodo> raiz;
    // The chain of open items, with their indentation.
    std::vector<std::pair<int, Nodo *>> abiertos;
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    for (int n = 0; n < lineas.size(); ++n) {
        QString l = lineas[n];
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        const int numero = n + 1;
        if (l.trimmed().isEmpty() || l.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (l.contains(QLatin1Char('\t')))
            throw ErrorFuente(fichero, numero, QStringLiteral("tabulador: sangra con espacios"));
        int sangria = 0;
        while (sangria < l.size() && l[sangria] == QLatin1Char(' '))
            ++sangria;
        Nodo nodo;
        nodo.fichero = fichero;
        nodo.linea = numero;
        const QStringList partes = l.mid(sangria).split(QLatin1Char('|'));
        for (int i = 0; i < partes.size(); ++i) {
            const QString p = partes[i].trimmed();
            const auto m = reAtributo.match(p);
            // The first field is always positional: a name may hold a colon.
            if (i > 0 && m.hasMatch()) {
                if (nodo.atributos.contains(m.captured(1)))
                    throw ErrorFuente(fichero, numero, QStringLiteral("atributo repetido \"%1\"").arg(m.captured(1)));
                nodo.atributos.insert(m.captured(1), m.captured(2).trimmed());
            } else {
                nodo.campos << p;
            }
        }
        while (!abiertos.empty() && abiertos.back().first >= sangria)
            abiertos.pop_back();
        std::vector<Nodo> &destino = abiertos.empty() ? raiz : abiertos.back().second->hijos;
        destino.push_back(std::move(nodo));
        abiertos.emplace_back(sangria, &destino.back());
    }
    return raiz;
}

std::vector<Nodo> LeerFuente(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorFuente(ruta, 0, QStringLiteral("no se puede leer"));
    const QByteArray b = f.readAll();
    const QString texto = QString::fromUtf8(b);
    if (texto.toUtf8() != b)
        throw ErrorFuente(ruta, 0, QStringLiteral("no es UTF-8 válido"));
    return AnalizarFuente(texto, QFileInfo(ruta).fileName());
}

int NotaEnDecimas(const QString &texto, bool *ok)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("-")) {
        *ok = true;
        return 10;
    }
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})(?:[.,](\\d))?$"));
    const auto m = re.match(t);
    *ok = m.hasMatch();
    if (!*ok)
        return 0;
    const int v = m.captured(1).toInt() * 10 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
    // Record bytes hold 0..255; a grade below 1,0 would read as "no grade" or less.
    if (v < 10 || v > 255) {
        *ok = false;
        return 0;
    }
    return v;
}

std::string win(const QString &s, const Nodo &n)
{
    const std::string b = AWin1252(s);
    if (ATexto(b) != s)
        n.error(QStringLiteral("carácter fuera de Windows-1252 en \"%1\"").arg(s));
    return b;
}

std::string cabe(const QString &s, int ancho, const Nodo &n)
{
    const std::string b = win(s, n);
    if (int(b.size()) > ancho)
        n.error(QStringLiteral("\"%1\" pasa de %2 caracteres").arg(s).arg(ancho));
    return b;
}

QString clave(const QString &s) { return s.trimmed().toCaseFolded(); }
