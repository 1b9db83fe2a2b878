#pragma once

#include <QWidget>

class Tprofe : public QWidget {
    Q_OBJECT
public:
    explicit Tprofe(QWidget *padre = nullptr);
    void FormCreate();
};

extern Tprofe *profe;
