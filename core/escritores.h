#pragma once
// Writers of the data files' exact layouts: Windows-1252 lines joined by
// CR LF, fixed columns, and record files at their exact sizes. The data
// generator and the test fixtures build their files with them.

#include "core/registros.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The lines joined by CR LF; with saltoFinal the last line ends in CR LF too.
std::string UnirLineas(const std::vector<std::string> &lineas, bool saltoFinal = true);

// s cut or blank-padded to exactly `ancho` characters.
std::string Ajustar(std::string_view s, int ancho);

// v right-aligned in `ancho` columns with leading blanks.
std::string NumeroDerecha(long long v, int ancho);

// Writes the bytes, replacing the file; throws ErrorEntradaSalida on failure.
void EscribirFichero(const QString &ruta, std::string_view bytes);

// The four blocks of a datlug file.
std::string CodificarDatLug(const Tabla<TBloqueLugares, 1, 4> &bloques);
