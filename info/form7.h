#pragma once
// The star map window that floats beside the main information window.

#include <QWidget>

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget *padre = nullptr);
    void FormCreate();
};

extern TForm7 *Form7;
