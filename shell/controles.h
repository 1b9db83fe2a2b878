#pragma once
// Controls built at their designed place, with their designed object name.

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QStyledItemDelegate>

#include <functional>

// A control of type W at its designed place, with its designed object name.
template <class W>
W *Colocar(QWidget *padre, const char *nombre, QRect r)
{
    auto *w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(r);
    return w;
}

// A small picture of the program folder, or a null one when it is missing.
QPixmap DibujoPrograma(const char *fichero);

// A push button with the hand cursor; BotonOculto starts hidden.
QPushButton *Boton(QWidget *padre, const char *nombre, QRect r);
QPushButton *BotonOculto(QWidget *padre, const char *nombre, QRect r);

// A dark outline and shadow round a light caption, so it reads on the light
// floor tiles.
void SombraOscura(QWidget *w);

// A font by family and point size.
QFont Fuente(const char *familia, int puntos, bool negrita = false);
// A font by family and pixel size, as the windows were designed.
QFont Pixeles(const char *familia, int px, bool negrita = false);
// The font one pixel smaller at a time, not below `minimo` pixels, until
// `cabe` holds for it: a caption that would be cut takes a smaller size.
QFont FuenteQueCabe(QFont f, int minimo, const std::function<bool(const QFont &)> &cabe);

// Rows of 17 pixels; rows beginning with "-" (headings) drawn maroon, except
// on the selection bar. A row holding a tab is two columns: the text after
// the tab ends at the edge that all such rows of the list share.
class DibujoListSel : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override;
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override;

private slots:
    void olvidarBorde() { borde_ = -1; }

private:
    // Where the second cells of the rows holding a tab end.
    int bordeColumnas(const QModelIndex &i, const QFont &fuente) const;
    mutable const QAbstractItemModel *modelo_ = nullptr;
    mutable QFont fuente_;
    mutable int borde_ = -1;
};

// The second press of a double-click on `lista` is no click of its own: the
// first one acted already and may have changed what lies under the pointer.
class QAbstractItemView;
void SinDobleClic(QAbstractItemView *lista);

// The yellow panel that names the region under the pointer on a map; the
// click belongs to the map under it.
class QLabel;
QLabel *PanelNombreMapa(QWidget *padre, int ancho);
