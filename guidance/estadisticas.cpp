#include "guidance/estadisticas.h"

#include "core/ventana.h"

#include <QKeyEvent>

TEstadisticas *Estadisticas = nullptr;

TEstadisticas::TEstadisticas(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Estadisticas", QSize(1024, 768), Borde::MenuYMinimizar);
}

void TEstadisticas::FormCreate() { setWindowTitle(QString()); }

void TEstadisticas::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(e);
}
