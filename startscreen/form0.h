#pragma once
// The start screen: the program's main window.

#include <QWidget>

class Tform0 : public QWidget {
    Q_OBJECT
public:
    explicit Tform0(QWidget *padre = nullptr);
    void FormCreate();
};

extern Tform0 *form0;
