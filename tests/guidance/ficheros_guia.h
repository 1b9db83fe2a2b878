#pragma once
// The files that the PCPI, certificates and catalogue windows read at their
// creation, copied from the shipped data set into a test's folder, so that
// creating every window there does not stop the start-up.

#include "core/forma_ficheros.h"
#include "tests/core/fixture.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

inline void CopiarFicherosGuia(const QString &destino)
{
    const QDir origen(qEnvironmentVariable("RUMBORA_CARPETA"));
    for (const char *n : {"fpip", "ipmodulos", "lu2", "datlugip", "informa", "certifica", "certificah", "fp2",
                          "asignagm", "datfpm"})
        QFile::copy(origen.filePath(QString::fromLatin1(n)), QDir(destino).filePath(QString::fromLatin1(n)));
    // The folder's manifest lists them too.
    manifiesto::Escribir(destino);
}

// Column 1 of line k (a family code) set to another family, behind the
// manifest's back, as a damaged copy would: the title moves to that family.
inline void CambiarFamilia(const QString &ruta, int k)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray d = f.readAll();
    f.close();
    qsizetype i = 0;
    for (int l = 1; l < k; ++l)
        i = d.indexOf('\n', i) + 1;
    QVERIFY(i > 0 && i < d.size());
    d[i] = d[i] == 'H' ? 'B' : 'H';
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(d);
}

// Window V's data load over the guide files, line k of `fichero` moved to
// another family: one damaged-file message naming that file, and the end.
template <class V>
void ExigirFamiliaCambiadaNombrada(const char *fichero, int k)
{
    CarpetaPrueba c;
    CopiarFicherosGuia(c.ruta(QString()));
    CambiarFamilia(c.ruta(QString::fromLatin1(fichero)), k);
    V v;
    v.CargarDatos();
    QCOMPARE(c.mensajes.size(), 1);
    QVERIFY2(c.mensajes[0].startsWith(QStringLiteral("Fichero dañado (%1, ").arg(QLatin1String(fichero))),
             qPrintable(c.mensajes[0]));
    QVERIFY(almacen().Abortar);
}
