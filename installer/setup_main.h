#pragma once
// The installer's one window: the destination folder, "Examinar...",
// "Cancelar" and "Instalar".
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmMain : public QWidget
{
public:
    explicit TfmMain(QWidget *parent = nullptr);

    // Seams for the tests: where the archive is read from, the folder
    // browser (returns empty when cancelled) and the message boxes.
    QString ArchivoInstalacion;
    std::function<QString(const QString &actual)> ElegirCarpeta;
    std::function<void(const QString &texto, bool error)> Avisar;

    QString CarpetaDestino;
    QString CarpetaPrograma;
    // True while the files are being written: the window answers, but does
    // not close and its buttons are off.
    bool Instalando = false;

    QLabel *Image2, *Image3, *Label1, *Label2, *Label3, *Image1;
    QWidget *Panel1;
    QLineEdit *EditFiche;
    QPushButton *button2, *BotCancelar, *BotSiguiente;

    void FormCreate();
    void button2Click();
    void BotSiguienteClick();
    void BotCancelarClick();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    // Extracts the archive into CarpetaDestino on another thread while this
    // one keeps the window painted; the error, or empty.
    QString ExtraerSinBloquear();
};

// The skin the program wears, applied to the whole application.
void AplicarPiel();

// Qt's own texts (the folder dialog, the message boxes' buttons) in Spanish,
// from Qt's installed translations. False when they are not installed: the
// installer then goes on with them in English.
bool TraducirQt();
