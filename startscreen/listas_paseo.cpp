#include "startscreen/listas_paseo.h"

#include "core/tipos.h"

#include <QResource>

ListaDibujos::~ListaDibujos()
{
    if (!ruta_.isEmpty())
        QResource::unregisterResource(ruta_, raiz_);
}

bool ListaDibujos::Cargar(const QString &ruta, const QString &raiz)
{
    const QString r = QLatin1Char('/') + raiz;
    if (ruta.isEmpty() || !QResource::registerResource(ruta, r))
        return false;
    ruta_ = ruta;
    raiz_ = r;
    return true;
}

const QPixmap &ListaDibujos::Dibujo(const QString &nombre) const
{
    const QString clave = nombre.toLower();
    auto i = cache_.constFind(clave);
    if (i != cache_.constEnd())
        return *i;
    QPixmap p;
    if (raiz_.isEmpty() || !p.load(QLatin1Char(':') + raiz_ + QLatin1Char('/') + clave + QStringLiteral(".png")))
        throw ErrorEjecucion("falta el dibujo '" + nombre.toStdString() + "' en la lista de dibujos");
    return *cache_.insert(clave, p);
}
