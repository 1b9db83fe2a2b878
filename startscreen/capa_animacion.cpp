#include "startscreen/capa_animacion.h"

#include "shell/lista_imagenes.h"
#include "startscreen/puertas.h"
#include "shell/valores_inicio.h"

#include <QPainter>

CapaAnimacion::CapaAnimacion(QWidget *padre, const EstadoPuertas &estado, const TImageList &chica,
                             const TImageList &puerta)
    : QWidget(padre), estado_(estado), chica_(chica), puerta_(puerta)
{
    setObjectName(QStringLiteral("CapaAnimacion"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CapaAnimacion::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (estado_.zoomVisible() && !inicio().BmpParte.isNull())
        p.drawImage(estado_.rectZoom(), inicio().BmpParte);
    if (estado_.puertaVisible() && estado_.fotogramaPuerta() < puerta_.Count())
        puerta_.Draw(p, estado_.posPuerta().x(), estado_.posPuerta().y(), estado_.fotogramaPuerta());
    if (estado_.chicaVisible() && estado_.fotogramaChica() < chica_.Count())
        chica_.Draw(p, estado_.posChica().x(), estado_.posChica().y(), estado_.fotogramaChica());
}
