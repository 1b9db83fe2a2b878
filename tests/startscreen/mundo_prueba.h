#pragma once
// The walk-through's world built from the shipped picture sizes, without the
// picture lists, and a walker put somewhere with some directions.

#include "data/dibujos/ficheros_dibujos.h"
#include "core/tipos.h"
#include "startscreen/paseo_mundo.h"

inline QSize TamanoPrueba(Lista lista, const QString &nombre)
{
    if (lista == Lista::Comun) {
        for (const char *d : dibujos::kDireccionesAndar)
            for (int n = 1; n <= dibujos::kFotogramasAndar; ++n)
                if (nombre.compare(QString::fromLatin1(d) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                                   Qt::CaseInsensitive) == 0)
                    return {dibujos::kAnchoAndar, dibujos::kAltoAndar};
        for (const dibujos::DibujoPaseo &d : dibujos::kDibujosComunes)
            if (nombre.compare(QLatin1String(d.nombre), Qt::CaseInsensitive) == 0)
                return {d.ancho, d.alto};
    } else {
        for (const dibujos::DibujoPaseo &d : dibujos::kDibujosMeso)
            if (nombre.compare(QLatin1String(d.nombre), Qt::CaseInsensitive) == 0)
                return {d.ancho, d.alto};
    }
    throw ErrorEjecucion("no picture " + nombre.toStdString());
}

inline MundoPaseo MundoPrueba() { return ConstruirMundo(TamanoPrueba); }

inline void Colocar(MundoPaseo &m, double x, double y)
{
    m.Jugador().x = x;
    m.Jugador().y = y;
}
