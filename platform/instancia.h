#pragma once
// One copy of the program at a time: a lock file in the user's runtime
// folder, released by the system when the process ends (also after a crash).

#include <QString>

#include <memory>

class QLockFile;

class InstanciaUnica {
public:
    // carpeta empty: the user's runtime folder.
    explicit InstanciaUnica(const QString &carpeta = {});
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica &) = delete;
    InstanciaUnica &operator=(const InstanciaUnica &) = delete;

    // True when this process now holds the lock; false when another copy does.
    bool Adquirir();
    QString ruta() const { return ruta_; }

private:
    QString ruta_;
    std::unique_ptr<QLockFile> cerrojo_;
};
