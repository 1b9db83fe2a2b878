#pragma once
// The result panel of a chosen degree: its places with the cut-off grades by
// community (with the star map), its requirements, its profile and its
// printed report.

#include "shell/controles.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class MarcoComun;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;
class VentanaInfo;

class AreaDetallesGrado : public QObject {
    Q_OBJECT
public:
    // Its buttons stand in the frame's result panel; its places, requirements
    // and profile fill the frame's list and text.
    AreaDetallesGrado(MarcoComun *marco, VentanaInfo *ventana);

    QPushButton *BotUni, *BotReq, *BotSal, *BotCorte, *BotPonde, *BotFPGrados, *BotImprimirN;

    // The degree of the selected tree row; false when no row is selected.
    std::function<bool(int32_t &)> GradoSeleccionado;

    void PonerTextos();
    // The area left: its list emptied.
    void Cerrar();

    void BotUniClick();
    void BotReqClick();
    void BotSalClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    void BotFPGradosMouseUp();
    void BotImprimirNClick();

    // The profile lines as printed: each paragraph broken at 65 characters.
    std::vector<std::string> LineasRichEdit() const;

private:
    bool elegirCarrera();
    void llenarListSel(const std::vector<std::string> &lineas);
    // The report being built: the sections go to the print list, not the screen.
    bool imprimiendo_ = false;
    VentanaInfo *ventana_;
    QListWidget *ListSel;
    QTextEdit *RichEdit1;
};

// Colours every whole-word occurrence of the word red, without regard to case.
void ResaltarPalabra(QTextEdit *texto, const QString &palabra);

// Fills the rich text with a profile section: title maroon, headings green.
void MostrarPerfil(QTextEdit *texto, const std::vector<std::string> &seccion);
