#pragma once

#include <QWidget>

class TCertifica : public QWidget {
    Q_OBJECT
public:
    explicit TCertifica(QWidget *padre = nullptr);
    void FormCreate();
};

extern TCertifica *Certifica;
