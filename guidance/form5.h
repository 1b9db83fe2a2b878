#pragma once

#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget *padre = nullptr);
    void FormCreate();
};

extern TForm5 *Form5;
