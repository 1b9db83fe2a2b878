#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TFormCat : public QWidget, public EntradaSimple {
    Q_OBJECT
public:
    explicit TFormCat(QWidget *padre = nullptr);
    void FormCreate();
};

extern QPointer<TFormCat> FormCat;
