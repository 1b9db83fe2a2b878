#pragma once
// The degrees tree: every degree flat or grouped four ways, the click that
// shows a degree, and the sliding explanation of the new degrees.

#include "info/grados_arbol.h"

#include <QIcon>
#include <QObject>
#include <QStyledItemDelegate>

class VentanaInfo;
class MarcoComun;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Group headings blue, degrees navy (red under the mouse), the focused row white.
class DibujoArbol : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *op, const QModelIndex &i) const override;
};

class AreaArbolGrados : public QObject {
    Q_OBJECT
public:
    AreaArbolGrados(QWidget *superficie, MarcoComun *marco, VentanaInfo *ventana);

    static constexpr int RolGrado = Qt::UserRole + 1;
    static constexpr int RolImagen = Qt::UserRole + 2;

    QFrame *PanelTree;
    QTreeWidget *Tree;
    QPushButton *ButtonTodos, *ButtonRetroN, *ButtonImpriN, *menunuevo0;
    QComboBox *ComboAgru;

    QFrame *PanelGradosT, *PanelGrado;
    QLabel *LabelG[13];
    QLabel *LabelGT, *LabelGTexto;
    QFrame *PanelMueve[8]; // 1..7
    QPushButton *BotAvanza, *BotAcabarG;
    QTimer *Timergrado, *Timerfrase;

    void PonerTextos();

    void menunuevo1Click();
    void ButtonTodosClick();
    void ComboAgruChange(int indice);
    void TreeClick();
    void TreeDblClick();
    void ButtonRetroNClick();
    void ButtonImpriNClick();

    void menunuevo0Click();
    void BotAvanzaClick();
    void TimergradoTimer();
    void PasoAnimacionGrados(bool revelar, QFrame *panel, const QString &texto);
    void TimerfraseTimer();
    void BotAcabarGClick();
    // The tree (PanelTree) and the explanation of the new degrees over the
    // whole window (PanelGradosT), as the window's view says.
    void Mostrar(bool arbol, bool explicacion);

    // The degree of the selected row; false when no row is selected.
    bool GradoSeleccionado(int32_t &grado) const;
    void LlenarArbol(const std::vector<FilaArbol> &filas);

private:
    void elegirImagen(QTreeWidgetItem *actual, QTreeWidgetItem *anterior);
    MarcoComun *marco_;
    VentanaInfo *ventana;
    QIcon iconos_[3];
};
