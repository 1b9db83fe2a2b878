#pragma once
// The star map window that floats beside the main information window.

#include "components/estrellas.h"

#include <QPointer>
#include <QImage>
#include <QWidget>

class QLabel;
class QTimer;
class VentanaInfo;

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget *padre = nullptr);
    void FormCreate();
    // The window whose degree the map stands beside: its list of places
    // follows the map's click.
    void PonerVentana(VentanaInfo *v);

    QLabel *MapaEstrellas, *PanelMapa;
    // The community last under the pointer.
    int RegionBajoRaton = 1;
    QTimer *TimerEstrellas;

    // Draws the clean map, erasing the stars.
    void DibujarMapaLimpio();
    // The communities that get a star: community c at c - 1.
    void PonerEstrellas(const std::array<bool, 19> &estrellas) { pincel_.estrellas = estrellas; }
    bool Estrella(int c) const { return c >= 1 && c <= 19 && pincel_.estrellas[size_t(c - 1)]; }
    void TimerEstrellasTimer();
    void MapaEstrellasMouseMove(int x, int y);
    void MapaEstrellasClick();
    // Where the name panel stands for the pointer at raton (window
    // coordinates): off the pointer and inside the window.
    QPoint PosicionPanel(QPoint raton) const;

    const QImage &lienzo() const { return lienzo_; }
    // Where a point of the picture shows in the window.
    QPoint EnVentana(QPoint enMapa) const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // Hidden and shown again with the window it stands on.
    void SeguirDueno(QEvent *e);
    QPointer<QWidget> dueno_;
    bool conDueno_ = false;
    void mostrarLienzo();
    VentanaInfo *ventana_ = nullptr;
    QPointer<QWidget> duenio_; // the window itself, so that none is used once gone
    QImage lienzo_;
    PincelEstrellas pincel_;
    // The map is drawn smaller so that it fits between the window's strip
    // and the degree's heading.
    double escala_ = 1.0;
};

extern QPointer<TForm7> Form7;

// Hides the star map and stops its stars.
void OcultarMapaEstrellas();
