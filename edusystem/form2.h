#pragma once

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *padre = nullptr);
    void FormCreate();
};

extern TForm2 *Form2;
