#pragma once

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget *padre = nullptr);
    void FormCreate();
};

extern TForm3 *Form3;
