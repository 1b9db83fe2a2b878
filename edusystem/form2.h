#pragma once

#include "shell/secciones.h"

#include <QPointer>
#include <QWidget>

class TForm2 : public QWidget, public EntradasEducacion {
    Q_OBJECT
public:
    explicit TForm2(QWidget *padre = nullptr);
    void FormCreate();

    // Not built yet: the window opens empty.
    void EntrarItinerarios() override {}
    void EntrarCuestionario() override {}
    void BotItinerariosClick() override {}
};

extern QPointer<TForm2> Form2;
