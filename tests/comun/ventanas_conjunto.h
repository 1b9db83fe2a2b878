#pragma once
// Some of the program's own windows, created as the start-up creates them on
// the shipped data set (RUMBORA_CARPETA) with that folder as the current one,
// and every message kept instead of shown. The windows go first, then the
// folder and the messages are put back.

#include "core/almacen.h"
#include "core/mensajes.h"
#include "info/estado_info.h"
#include "shell/arranque.h"
#include "shell/valores_inicio.h"
#include "tests/comun/sustituto.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

class VentanasConjunto {
public:
    // Whether the shipped data set is there, holding this file.
    static bool HayConjunto(const QString &fichero)
    {
        const QString carpeta = qEnvironmentVariable("RUMBORA_CARPETA");
        return !carpeta.isEmpty() && QFile::exists(carpeta + QLatin1Char('/') + fichero);
    }

    // The named windows in the program's creation order; false when the
    // start-up stopped early.
    bool Crear(const QStringList &nombres)
    {
        antes_ = QDir::currentPath();
        QDir::setCurrent(qEnvironmentVariable("RUMBORA_CARPETA"));
        ReiniciarAlmacen();
        ReiniciarEstadoInfo();
        IniciarDatosPrograma();
        std::vector<PasoCreacion> pasos;
        for (const PasoCreacion &p : PasosCreacion())
            if (nombres.contains(QLatin1String(p.objeto)))
                pasos.push_back(p);
        return CrearVentanas(pasos, nullptr, ventanas);
    }

    ~VentanasConjunto()
    {
        ventanas.clear();
        if (!antes_.isEmpty())
            QDir::setCurrent(antes_);
    }

    QStringList mensajes;
    std::vector<std::unique_ptr<QWidget>> ventanas;

private:
    Sustituto<PresentadorMensajes> presentador_{InstalarPresentador,
                                                [this](TipoMensaje, const QString &t) { mensajes << t; }};
    QString antes_;
};
