#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TForm6 : public QWidget, public EntradasAccesoUniversidad {
    Q_OBJECT
public:
    explicit TForm6(QWidget *padre = nullptr);
    void FormCreate();

    // Not built yet: the window opens empty.
    void MostrarPasarelaFP() override {}
    void MostrarSelectividad() override {}
    void MostrarPonderacion() override {}
};

extern QPointer<TForm6> Form6;
