#pragma once
// What the PCPI, certificates and catalogue windows share: their print
// dialog and the catalogue's layout choice (seams that tests replace), the
// way out of a window, and lists of rows with an icon of the start screen.

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

class QWidget;

// The print dialog; true when confirmed.
using DialogoImpresionGuia = std::function<bool(QWidget *)>;
bool ConfirmarImpresionGuia(QWidget *padre);
DialogoImpresionGuia InstalarDialogoImpresionGuia(DialogoImpresionGuia d);

// The shared dialog's layout choice: 0 cancelled, 1 short, 2 detailed.
using EleccionDisposicion = std::function<int()>;
int ElegirDisposicionGuia();
EleccionDisposicion InstalarEleccionDisposicion(EleccionDisposicion e);

// Leaving a section window: to the window that opened it through a link
// (DesdeContextual, cleared), to the assistant while it is active, else to
// the start screen. The windows differ in which of the first two wins.
enum class OrdenSalida { ContextualPrimero, AsistentePrimero, SinContextual };
void SalirDeVentana(QWidget *ventana, OrdenSalida orden);

// A control's background (and text colour when given) through the style
// sheet, which the skin would otherwise paint over; an invalid colour keeps
// the skin's.
void Pintar(QWidget *w, const QColor &fondo, const QColor &letra = {});

// Rows with an icon of the start screen's list icons at (2, 0) and their
// text at (35, 2); row k uses iconos[k].
class DibujoFilaIcono : public QStyledItemDelegate {
public:
    DibujoFilaIcono(std::vector<int> iconos, int alto, QObject *padre);
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override;
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override;

private:
    std::vector<int> iconos_;
    int alto_;
};
