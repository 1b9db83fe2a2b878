#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class Tprofe : public QWidget, public EntradasProfesiones {
    Q_OBJECT
public:
    explicit Tprofe(QWidget *padre = nullptr);
    void FormCreate();

    // Not built yet: the window opens empty.
    void BotCuestioClick() override {}
};

extern QPointer<Tprofe> profe;
