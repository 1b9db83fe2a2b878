#pragma once

#include <QWidget>

class TEstadisticas : public QWidget {
    Q_OBJECT
public:
    explicit TEstadisticas(QWidget *padre = nullptr);
    void FormCreate();

protected:
    // Until its panels exist, Esc takes the student back to the window below.
    void keyPressEvent(QKeyEvent *e) override;
};

extern TEstadisticas *Estadisticas;
