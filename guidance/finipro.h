#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TFIniPro : public QWidget, public EntradasPcpi {
    Q_OBJECT
public:
    explicit TFIniPro(QWidget *padre = nullptr);
    void FormCreate();

    // Not built yet: the window opens empty.
    void EntrarTitulos() override {}
};

extern QPointer<TFIniPro> FIniPro;
