#include "edusystem/modalidades.h"

const std::array<DatosModalidad, 6> &TablaModalidades()
{
    // The Ciencias report lists the subjects of the Ciencias pop-ups (optional
    // subjects of group 6), not those of Ciencias-Ingeniería.
    static const std::array<DatosModalidad, 6> t = {{
        {ModalidadBachi::Artes, 0, 1, 22, 8, 1, 64, 71, 1123038, 2014038, 23},
        {ModalidadBachi::Humanidades, 1, 2, 23, 1, 1, 59, 68, 1143058, 2054058, 21},
        {ModalidadBachi::Ciencias, 2, 3, 27, 6, 2, 63, 69, 1163068, 2074068, 26},
        {ModalidadBachi::CienciasSociales, 3, 4, 24, 3, 3, 60, 68, 1153058, 2064058, 22},
        {ModalidadBachi::CienciasIngenieria, 4, 5, 25, 4, 4, 61, 69, 1133048, 2034048, 25},
        {ModalidadBachi::CienciasSalud, 5, 6, 26, 5, 5, 62, 69, 1173048, 2044048, 24},
    }};
    return t;
}

const DatosModalidad &DatosDe(ModalidadBachi m) { return TablaModalidades()[size_t(m)]; }

std::optional<ModalidadBachi> ModalidadDeClase(int clase)
{
    for (const DatosModalidad &d : TablaModalidades())
        if (d.clase == clase)
            return d.modalidad;
    return std::nullopt;
}

std::optional<ModalidadBachi> ModalidadDeInforme(int informe)
{
    for (const DatosModalidad &d : TablaModalidades())
        if (d.informe == informe)
            return d.modalidad;
    return std::nullopt;
}
