#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TEstadisticas : public QWidget, public EntradaSimple {
    Q_OBJECT
public:
    explicit TEstadisticas(QWidget *padre = nullptr);
    void FormCreate();
};

extern QPointer<TEstadisticas> Estadisticas;
