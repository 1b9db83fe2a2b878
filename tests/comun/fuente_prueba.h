#pragma once
// A copy of the data set's readable source to spoil one file of, for tests
// that run the generator on it. RUMBORA_FUENTE names the source folder;
// Generar needs RUMBORA_GENERADOR and RUMBORA_MAPAS too.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

inline void CopiarFuente(const QString &destino)
{
    const QDir origen(QStringLiteral(RUMBORA_FUENTE));
    for (const QString &f : origen.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QVERIFY(QFile::copy(origen.filePath(f), QDir(destino).filePath(f)));
}

// Replaces a text that must be in the file.
inline void Sustituir(const QString &ruta, const QString &antes, const QString &despues)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString t = QString::fromUtf8(f.readAll());
    f.close();
    QVERIFY2(t.contains(antes), qPrintable(antes));
    t.replace(antes, despues);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(t.toUtf8());
}

// In d: `fuente`, the source with `antes` replaced by `despues` in `fichero`,
// and an empty `salida` for what is generated from it.
inline void EstropearFuente(const QTemporaryDir &d, const QString &fichero, const QString &antes,
                            const QString &despues, QString &fuente, QString &salida)
{
    fuente = d.filePath(QStringLiteral("fuente"));
    salida = d.filePath(QStringLiteral("salida"));
    QDir().mkpath(fuente);
    QDir().mkpath(salida);
    CopiarFuente(fuente);
    Sustituir(QDir(fuente).filePath(fichero), antes, despues);
}

#if defined(RUMBORA_GENERADOR) && defined(RUMBORA_MAPAS)
// Runs the generator from `fuente` into `salida`: its exit status (-1 when it
// did not end), and what it wrote on its error output in `error`.
inline int Generar(const QString &fuente, const QString &salida, QString &error)
{
    QProcess gen;
    gen.start(QStringLiteral(RUMBORA_GENERADOR), {fuente, QStringLiteral(RUMBORA_MAPAS), salida});
    if (!gen.waitForFinished(120000))
        return -1;
    error = QString::fromUtf8(gen.readAllStandardError());
    return gen.exitCode();
}
#endif
