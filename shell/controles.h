#pragma once
// Controls built at their designed place, with their designed object name.

#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QStyledItemDelegate>

// A push button with the hand cursor; BotonOculto starts hidden.
QPushButton *Boton(QWidget *padre, const char *nombre, QRect r);
QPushButton *BotonOculto(QWidget *padre, const char *nombre, QRect r);

// A dark shadow under a light caption, so it reads on the light floor tiles.
void SombraOscura(QWidget *w);

// A font by family and point size.
QFont Fuente(const char *familia, int puntos, bool negrita = false);

// Rows of 17 pixels; rows beginning with "-" (headings) drawn maroon.
class DibujoListSel : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override;
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override;
};

// The yellow panel that names the region under the pointer on a map; the
// click belongs to the map under it.
class QLabel;
QLabel *PanelNombreMapa(QWidget *padre, int ancho);
