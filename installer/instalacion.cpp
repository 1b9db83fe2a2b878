#include "instalacion.h"

#include "accesos.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace instalador {

QString CarpetaPorDefecto() { return QDir::home().filePath(QStringLiteral("Rumbora10_11")); }

QString CarpetaAbsoluta(const QString &escrita)
{
    if (escrita.trimmed().isEmpty())
        return {};
    return QDir::cleanPath(QDir::home().absoluteFilePath(escrita));
}

bool PrepararCarpeta(const QString &carpeta)
{
    if (carpeta.isEmpty())
        return false;
    if (QFileInfo(carpeta).isDir())
        return true;
    return QDir().mkdir(carpeta) && QFileInfo(carpeta).isDir();
}

QString MensajeFinal(const QString &carpetaPrograma, Accesos hechos)
{
    QStringList l{QStringLiteral("Instalación finalizada.")};
    if (hechos.escritorio && hechos.menu)
        l << QStringLiteral("Se ha creado un acceso directo") << QStringLiteral("en el escritorio")
          << QStringLiteral("y otro en el menú de aplicaciones.");
    else if (hechos.escritorio)
        l << QStringLiteral("Se ha creado un acceso directo") << QStringLiteral("en el escritorio.");
    else if (hechos.menu)
        l << QStringLiteral("Se ha creado un acceso directo") << QStringLiteral("en el menú de aplicaciones.");
    if (hechos.escritorio || hechos.menu)
        l << QStringLiteral("Nombre del acceso: ") + QString::fromUtf8(kNombreAcceso);
    if (!hechos.escritorio)
        l << QStringLiteral("No se ha podido crear el acceso directo en el escritorio.");
    if (!hechos.menu)
        l << QStringLiteral("No se ha podido crear el acceso directo en el menú de aplicaciones.");
    l << QString() << QStringLiteral("A la carpeta: ") + carpetaPrograma
      << QStringLiteral("Y a la aplicación: ") + QString::fromUtf8(kPrograma) << QString();
    return l.join(u'\n');
}

}  // namespace instalador
