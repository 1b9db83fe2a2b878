#pragma once
// The questionnaires, explanation texts and small documents of the program
// folder, written from the readable source in data/fuente.

#include "data/generador/fuente.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

// The 13 study groups of itinerarios.txt. Sources name a group by its key;
// the files of the program folder by its number, which is its place in that
// file and which the windows tie to a modality and an icon.
class Itinerarios {
public:
    // Throws ErrorFuente on a malformed, repeated or missing group.
    explicit Itinerarios(const QString &carpetaFuente);
    // Number of the group whose key a field of n names; an unknown key, or a
    // group above `maximo`, is a fault of n's file and line.
    int numero(const QString &clave, const Nodo &n, int maximo) const;
    bool esClave(const QString &clave) const { return numero_.contains(clave.trimmed()); }
    // The line of group g (1..13), for its name and for faults of that name.
    const Nodo &linea(int g) const { return lineas_.at(size_t(g - 1)); }

private:
    std::vector<Nodo> lineas_;
    QHash<QString, int> numero_;
};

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
