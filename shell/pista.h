#pragma once
// Every hint of the program shows in a speech balloon: a rounded box with a
// tail at its top left, framed in two greys. The application-wide hint pause
// decides how long the mouse must rest on a control before its hint shows.

#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

// The application's hint pause in milliseconds.
int PausaPista();
void PonerPausaPista(int ms);

class TMonHint : public QWidget {
    Q_OBJECT
public:
    explicit TMonHint(QWidget *owner = nullptr);

    // Size of the balloon for a hint: the text wrapped at 200 pixels whatever
    // maxAncho says, plus room for the frame and the tail.
    QRect CalcHintRect(int maxAncho, const QString &hint) const;
    void ActivateHintData(const QRect &rect, const QString &hint);

    // The balloon's shape in window coordinates.
    static QRegion Globo(const QRect &cliente);
    QRect RectTexto() const;
    QString hint() const { return hint_; }
    bool RehacerRegion = false;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString hint_;
};

// Shows the hints of every window in the balloon: follows the mouse over the
// windows, waits the hint pause on a control with a hint, and hides the
// balloon when the mouse leaves the control, a key or button is pressed, or
// the hide pause has passed.
class GestorPistas : public QObject {
    Q_OBJECT
public:
    static constexpr int PausaCorta = 50;     // from one hint to the next
    static constexpr int PausaOcultar = 2500; // how long a hint stays

    explicit GestorPistas(QObject *padre = nullptr);
    ~GestorPistas() override;

    // The mouse rests at posGlobal over w (a control or one of its children).
    void RatonSobre(QWidget *w, const QPoint &posGlobal);
    // Timer steps, also called by tests.
    void Despertar();
    void Ocultar();

    TMonHint *globo() const { return globo_; }
    QWidget *controlPendiente() const { return pendiente_; }
    int esperaPendiente() const { return despertador_.isActive() ? despertador_.interval() : -1; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TMonHint *globo_;
    QPointer<QWidget> pendiente_, mostrado_;
    QPoint posGlobal_;
    QTimer despertador_, ocultador_;
};

// Installs the balloon hints on the running application.
GestorPistas *InstalarPistas();
