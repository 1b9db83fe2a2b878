#pragma once
// The small splash window shown while the program creates its windows.

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

class TBienvenida : public QWidget {
    Q_OBJECT
public:
    explicit TBienvenida(QWidget *padre = nullptr);
    void FormCreate();

    QLabel *Image1, *Label1;
    QProgressBar *ProgressBar1;
};

// The one splash of the program; the start screen closes it.
extern QPointer<TBienvenida> Bienvenida;

// A bitmap drawn as transparent: its bottom-left pixel's colour becomes clear.
QPixmap MapaTransparente(const QImage &img);
