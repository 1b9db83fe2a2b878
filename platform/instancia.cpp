#include "platform/instancia.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

InstanciaUnica::InstanciaUnica(const QString &carpeta)
{
    QString dir = carpeta;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    ruta_ = QDir(dir).filePath(QStringLiteral("rumbora10.exe.lock"));
    cerrojo_ = std::make_unique<QLockFile>(ruta_);
    // Only a dead holder makes the lock stale; the default would take a
    // long-running first copy for a stale one.
    cerrojo_->setStaleLockTime(0);
}

InstanciaUnica::~InstanciaUnica() = default;

bool InstanciaUnica::Adquirir()
{
    return cerrojo_->isLocked() || cerrojo_->tryLock(0);
}
