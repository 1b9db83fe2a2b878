#pragma once

#include <QWidget>

class TEstadisticas : public QWidget {
    Q_OBJECT
public:
    explicit TEstadisticas(QWidget *padre = nullptr);
    void FormCreate();
};

extern TEstadisticas *Estadisticas;
