#pragma once
// The two shortcuts of an installed program: desktop entries on the desktop
// and in the applications menu that start it from its folder.
#include <QString>

namespace instalador {

inline constexpr const char *kNombreAcceso = "Rumbora10_11";
inline constexpr const char *kPrograma = "rumbora10_11";
inline constexpr const char *kIcono = "rumbora10_11.png";

// A string value of a desktop entry, escaped as the format requires.
QString ValorEntrada(const QString &valor);
// One argument of an Exec key, quoted and escaped (field codes included).
QString ArgumentoExec(const QString &argumento);
// The whole desktop entry for the program installed in `carpetaPrograma`.
QString EntradaEscritorio(const QString &carpetaPrograma);

// The user's desktop folder, or empty when there is none.
QString CarpetaEscritorio();
// The user's applications menu folder (created when missing), or empty.
QString CarpetaMenu();

// Writes "Rumbora10_11.desktop" into `carpetaAcceso`, executable; on the
// desktop (`confiar`) also marks it trusted where the desktop keeps such a
// mark. False when it was not made.
bool CrearAccesoDirecto(const QString &carpetaPrograma, const QString &carpetaAcceso, bool confiar);

}  // namespace instalador
