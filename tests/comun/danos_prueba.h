#pragma once
// The kinds of damage a copy, an editor or a disk does to a data file, each
// made at the middle of the file so that it lands on data whatever the file
// holds. Record files take the kinds that make sense for bytes.

#include <QByteArray>
#include <QList>
#include <QString>

namespace danos {

enum class Dano { QuitarLinea, AnadirLinea, DuplicarLineas, CortarMediaLinea, CortarFinLinea, LetrasEnCifras, Ceros, Ancho };

struct Clase {
    Dano dano;
    const char *nombre;
    bool registros; // also made on record files
};

inline const QList<Clase> &Clases()
{
    static const QList<Clase> c = {{Dano::QuitarLinea, "sin una línea", false},
                                   {Dano::AnadirLinea, "con una línea de más", true},
                                   {Dano::DuplicarLineas, "con cinco líneas repetidas", true},
                                   {Dano::CortarMediaLinea, "cortado a media línea", true},
                                   {Dano::CortarFinLinea, "cortado en un fin de línea", false},
                                   {Dano::LetrasEnCifras, "con letras en las cifras", true},
                                   {Dano::Ceros, "con 64 bytes a cero", true},
                                   {Dano::Ancho, "con una línea más ancha", false}};
    return c;
}

// The start of the line that holds the middle of the file.
inline qsizetype MedioLinea(const QByteArray &d)
{
    const qsizetype fin = d.lastIndexOf('\n', d.size() / 2);
    return fin < 0 ? 0 : fin + 1;
}

// The start of the line after `desde`'s line (the end when there is none).
inline qsizetype SiguienteLinea(const QByteArray &d, qsizetype desde)
{
    const qsizetype fin = d.indexOf('\n', desde);
    return fin < 0 ? d.size() : fin + 1;
}

// The first byte from the middle on that is not `b` (0 when all are).
inline qsizetype DistintoDesdeMedio(const QByteArray &d, char b)
{
    for (qsizetype i = d.size() / 2; i < d.size(); ++i)
        if (d[i] != b)
            return i;
    for (qsizetype i = 0; i < d.size(); ++i)
        if (d[i] != b)
            return i;
    return 0;
}

inline QByteArray Danar(QByteArray d, Dano dano, bool registros)
{
    const qsizetype medio = MedioLinea(d), siguiente = SiguienteLinea(d, medio);
    switch (dano) {
    case Dano::QuitarLinea:
        return d.remove(medio, siguiente - medio);
    case Dano::AnadirLinea:
        return registros ? d + QByteArray(int(d.size() / 4), '\x01')
                         : d.insert(medio, "Una l\xednea de m\xe1s\r\n");
    case Dano::DuplicarLineas: {
        if (registros)
            return d.insert(d.size() / 2, d.mid(d.size() / 2, 64));
        qsizetype fin = medio;
        for (int k = 0; k < 5; ++k)
            fin = SiguienteLinea(d, fin);
        return d.insert(fin, d.mid(medio, fin - medio));
    }
    case Dano::CortarMediaLinea:
        if (registros)
            return d.left(d.size() / 2 + 1);
        return d.left(std::max<qsizetype>(medio, siguiente - 3));
    case Dano::CortarFinLinea:
        return d.left(siguiente);
    case Dano::LetrasEnCifras: {
        // The first digit from the middle line on, or any byte there.
        qsizetype i = medio;
        while (i < d.size() && !(d[i] >= '0' && d[i] <= '9'))
            ++i;
        if (registros || i >= d.size())
            i = DistintoDesdeMedio(d, 'x');
        d[i] = 'x';
        return d;
    }
    case Dano::Ceros: {
        const qsizetype i = std::min(DistintoDesdeMedio(d, '\0'), std::max<qsizetype>(0, d.size() - 64));
        return d.replace(i, std::min<qsizetype>(64, d.size() - i), QByteArray(int(std::min<qsizetype>(64, d.size() - i)), '\0'));
    }
    case Dano::Ancho:
        return d.insert(std::max<qsizetype>(medio, siguiente - 2), QByteArray(80, 'x'));
    }
    return d;
}

} // namespace danos
