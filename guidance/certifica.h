#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TCertifica : public QWidget, public EntradaSimple {
    Q_OBJECT
public:
    explicit TCertifica(QWidget *padre = nullptr);
    void FormCreate();
};

extern QPointer<TCertifica> Certifica;
