#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TForm5 : public QWidget, public EntradaSimple {
    Q_OBJECT
public:
    explicit TForm5(QWidget *padre = nullptr);
    void FormCreate();
};

extern QPointer<TForm5> Form5;
