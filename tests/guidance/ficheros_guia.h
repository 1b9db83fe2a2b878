#pragma once
// The files that the PCPI, certificates and catalogue windows read at their
// creation, copied from the shipped data set into a test's folder, so that
// creating every window there does not stop the start-up.

#include "core/forma_ficheros.h"

#include <QDir>
#include <QFile>
#include <QString>

inline void CopiarFicherosGuia(const QString &destino)
{
    const QDir origen(qEnvironmentVariable("RUMBORA_CARPETA"));
    for (const char *n : {"fpip", "ipmodulos", "lu2", "datlugip", "informa", "certifica", "certificah", "fp2",
                          "asignagm", "datfpm"})
        QFile::copy(origen.filePath(QString::fromLatin1(n)), QDir(destino).filePath(QString::fromLatin1(n)));
    // The folder's manifest lists them too.
    manifiesto::Escribir(destino);
}
