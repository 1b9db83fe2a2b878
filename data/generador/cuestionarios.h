#pragma once
// The questionnaires, explanation texts and small documents of the program
// folder, written from the readable source in data/fuente.

#include <QHash>
#include <QString>

#include <utility>

// Writes cualidad, interes, itinerar, cuestion, cuesgm, materias, materiasp,
// informa, fracortas, fralargas, artesplas, musica, danza, dramatico,
// master.txt, fp_grados.txt, fami_estad.txt and datgrub into carpetaDestino.
// Reads itinerarios.txt, profesiones.txt, familias.txt and fp_medio.txt for
// the keys the sources name. Throws ErrorFuente (file and line) on a source
// fault and ErrorEntradaSalida when a file cannot be written.
void EscribirCuestionarios(const QString &carpetaFuente, const QString &carpetaDestino);

// The two FRACORTAS sentence numbers of each profession (columns 51-53 and
// 54-56 of profesio; 0 = none), keyed by the profession's name as written in
// profesiones.txt, case-folded and trimmed.
QHash<QString, std::pair<int, int>> FrasesDeProfesiones(const QString &carpetaFuente);
