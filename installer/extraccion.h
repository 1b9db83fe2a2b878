#pragma once
// Extraction of the archive appended to the installer: every member into one
// folder, refusing any member that could land outside it.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <exception>

namespace instalador {

// A failure the user is shown as it is; the installation stops there.
class FalloInstalacion : public std::exception
{
public:
    explicit FalloInstalacion(QString texto) : texto_(std::move(texto)), utf8_(texto_.toUtf8()) {}
    const QString &texto() const { return texto_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString texto_;
    QByteArray utf8_;
};

// Why a member name may not be extracted, or empty when it may. A backslash
// counts as a folder separator, as archives made on other systems use it.
QString MotivoNombreRechazado(const QString &nombre);

// The member name as a relative path with "/" separators (no ".", no empty parts).
QString RutaRelativa(const QString &nombre);

// What an installer's archive holds, once every member has been checked.
struct ContenidoArchivo {
    quint64 bytes = 0; // the files' total size once extracted, at most
};

// Opens the archive and checks every member, writing nothing: each is read
// through, and one that inflates to more than its declared size (which the
// disk check counts) is refused, as is a damaged one. The checks of
// ExtraerTodo, and an archive that is empty or has no program file at its top
// level is refused too. Throws FalloInstalacion.
ContenidoArchivo ComprobarArchivo(const QString &archivo);

// libzip's error (its code and the errno or zlib code that goes with it) and
// a system error, in Spanish.
QString TextoErrorZip(int codigoZip, int codigoSistema);
QString TextoErrorSistema(int numero);

// Extracts every member of the ZIP archive `archivo` into the existing folder
// `carpeta`, overwriting what is there. Every member is checked before the
// first one is written. Throws FalloInstalacion.
void ExtraerTodo(const QString &archivo, const QString &carpeta);

}  // namespace instalador
