#include "info/controles.h"

QPushButton *Boton(QWidget *padre, const char *nombre, QRect r)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(r);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton *BotonOculto(QWidget *padre, const char *nombre, QRect r)
{
    QPushButton *b = Boton(padre, nombre, r);
    b->hide();
    return b;
}

QFont Fuente(const char *familia, int puntos, bool negrita)
{
    QFont f(QString::fromLatin1(familia));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}
