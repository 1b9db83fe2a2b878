#include "guidance/form6.h"

#include "core/ventana.h"

#include <QKeyEvent>

TForm6 *Form6 = nullptr;

TForm6::TForm6(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form6", QSize(1004, 673), Borde::SoloMenu);
}

void TForm6::FormCreate() { setWindowTitle(QStringLiteral("Rumbora")); }

void TForm6::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(e);
}
