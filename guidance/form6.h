#pragma once

#include <QWidget>

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget *padre = nullptr);
    void FormCreate();

protected:
    // Until its panels exist, Esc takes the student back to the window below.
    void keyPressEvent(QKeyEvent *e) override;
};

extern TForm6 *Form6;
