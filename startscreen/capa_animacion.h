#pragma once
// The overlay of the door screen: paints the walking girl, the opening door
// and the zoom from the door state, above the controls and transparent to
// the mouse.

#include <QWidget>

class EstadoPuertas;
class TImageList;

class CapaAnimacion : public QWidget {
    Q_OBJECT
public:
    CapaAnimacion(QWidget *padre, const EstadoPuertas &estado, const TImageList &chica, const TImageList &puerta);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const EstadoPuertas &estado_;
    const TImageList &chica_, &puerta_;
};
