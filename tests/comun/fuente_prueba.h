#pragma once
// A copy of the data set's readable source to spoil one file of, for tests
// that run the generator on it. RUMBORA_FUENTE names the source folder.

#include <QDir>
#include <QFile>
#include <QString>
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
