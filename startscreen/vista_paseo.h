#pragma once
// The walk-through's view: the world's sprites on a graphics scene (pixmap
// items, the tiled floor as the scene's background brush, the camera as the
// part of the scene shown), and over them what the frame writes: signs,
// balloon lines, the title page, the intro zoom and the wipe.

#include "startscreen/paseo_bucle.h"

#include <QGraphicsView>
#include <QImage>
#include <unordered_map>

class ListaDibujos;
class QGraphicsPixmapItem;

class VistaPaseo : public QGraphicsView {
    Q_OBJECT
public:
    VistaPaseo(QWidget *padre, const MundoPaseo &mundo, const BuclePaseo &bucle, const ListaDibujos &comun,
               const ListaDibujos &tema);

    // The scene takes the world's sprites as they are now.
    void Sincronizar();
    // The frame shown: only what changed since the last is painted again.
    void Presentar();
    // The picture behind the intro and the wipe, white keyed out.
    void PonerSuperficie(const QImage &img);
    void QuitarSuperficie();
    // One frame into a painter (the render tool and the benchmark).
    void PintarEn(QPainter &p);
    // Where a text falls on the screen.
    QRect Rectangulo(const TextoPantalla &t) const;

signals:
    void Clic();
    void DobleClic();
    void Escape();
    void TeclaFlecha(Flecha f, bool pulsada);

protected:
    void paintEvent(QPaintEvent *e) override;
    void drawForeground(QPainter *p, const QRectF &r) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *) override {}
    void mouseMoveEvent(QMouseEvent *) override {}
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool event(QEvent *e) override;

private:
    void soltarFlechas();
    void pintarEncima(QPainter &p);
    void pintarPagina(QPainter &p, const QRect &zona);
    QSize medir(const QString &texto, int puntos) const;

    const MundoPaseo &mundo_;
    const BuclePaseo &bucle_;
    const ListaDibujos &comun_, &tema_;
    QGraphicsScene escena_;
    std::unordered_map<int, QGraphicsPixmapItem *> items_;
    QImage superficie_;
    // The title page without the typed name, painted once.
    QPixmap pagina_;
    std::vector<TextoPantalla> textosPagina_;
    CuadroPaseo ultimo_;
    mutable std::unordered_map<QString, QSize> medidas_;
};
