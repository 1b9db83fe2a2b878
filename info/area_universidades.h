#pragma once
// The university door of the main information window: its menu, the way out
// to the start screen and the back button of the university views.

#include <QObject>

class QFrame;
class QPushButton;
class QWidget;
class AreaDetallesGrado;

class AreaUniversidades : public QObject {
    Q_OBJECT
public:
    AreaUniversidades(QWidget *superficie, AreaDetallesGrado *detalles);

    QFrame *PanelMenu;
    QPushButton *menunuevo1, *menuCarUni3, *BotMaster, *Menui4, *menui6, *menui5;
    QPushButton *BotRetroceder;

    void PonerTextos();

    void BotInformacionClick();
    void menui5Click();
    void BotRetrocederClick();

private:
    AreaDetallesGrado *detalles_;
};
