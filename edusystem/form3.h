#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TForm3 : public QWidget, public EntradasGradoMedio {
    Q_OBJECT
public:
    explicit TForm3(QWidget *padre = nullptr);
    void FormCreate();

    // Not built yet: the window opens empty.
    void EntrarMenu(bool) override {}
};

extern QPointer<TForm3> Form3;
