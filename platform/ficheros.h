#pragma once
// Data files as the program sees them: names relative to the working folder,
// looked up without regard to case, "\" as the folder separator of a
// language prefix, opened for reading only.

#include <QByteArray>
#include <QString>

#include <string_view>

// Path of an existing file named `nombre`, or an empty string.
QString BuscarFichero(std::string_view nombre);

// Reads the whole file; false when it cannot be found or opened.
bool LeerFichero(std::string_view nombre, QByteArray &datos);
