#pragma once

#include <QWidget>

class TFIniPro : public QWidget {
    Q_OBJECT
public:
    explicit TFIniPro(QWidget *padre = nullptr);
    void FormCreate();
};

extern TFIniPro *FIniPro;
