#pragma once

#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *padre = nullptr);
    void FormCreate();
};

extern TForm1 *Form1;
