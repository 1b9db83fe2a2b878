#pragma once
// The result panel of a chosen degree: its places with the cut-off grades by
// community (with the star map), its requirements, its profile and its
// printed report.

#include "shell/controles.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;

class AreaDetallesGrado : public QObject {
    Q_OBJECT
public:
    explicit AreaDetallesGrado(QWidget *superficie);

    QFrame *PanelSel;
    QLabel *PanelSelTit, *PanelCarSel;
    QListWidget *ListSel;
    QTextEdit *RichEdit1;
    QPushButton *BotUni, *BotReq, *BotSal, *BotCorte, *BotPonde, *BotFPGrados, *BotImprimirN;

    // The degree of the selected tree row; false when no row is selected.
    std::function<bool(int32_t &)> GradoSeleccionado;

    void PonerTextos();
    void MostrarBotonesGrado(bool visibles);
    // The area left: headings emptied and hidden, at their designed places
    // and in their one style.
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
    int topPanelSel_ = 0, topPanelSelTit_ = 0, topPanelCarSel_ = 0, topListSel_ = 0;
    void llenarListSel(const std::vector<std::string> &lineas);
};

// Colours every whole-word occurrence of the word red, without regard to case.
void ResaltarPalabra(QTextEdit *texto, const QString &palabra);

// Fills the rich text with a profile section: title maroon, headings green.
void MostrarPerfil(QTextEdit *texto, const std::vector<std::string> &seccion);

// Hides the star map and stops its stars.
void OcultarMapaEstrellas();
