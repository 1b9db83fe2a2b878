#pragma once

#include <QWidget>

class TFormCat : public QWidget {
    Q_OBJECT
public:
    explicit TFormCat(QWidget *padre = nullptr);
    void FormCreate();
};

extern TFormCat *FormCat;
