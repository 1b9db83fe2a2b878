#pragma once
// An image list: frames of one size cut from a PNG strip of the program
// folder, drawn with their transparency.

#include "data/dibujos/ficheros_dibujos.h"

#include <QImage>
#include <QPixmap>
#include <QVector>

class QPainter;

class TImageList {
public:
    // Cuts the strip named by the list; false (and no frames) when the file
    // is missing or smaller than the list's frames.
    bool Cargar(const dibujos::ListaImagenes &lista);
    // The same from a picture already read (tests).
    bool Cargar(const QImage &tira, int ancho, int alto, int cuenta);

    int Count() const { return int(fotogramas_.size()); }
    int Width() const { return ancho_; }
    int Height() const { return alto_; }

    // Frame i; an index outside the list is a range error.
    const QImage &Fotograma(int i) const;
    void Draw(QPainter &p, int x, int y, int i) const;
    // Copies frame i into destino, as the help panels do with the girl.
    void GetBitmap(int i, QImage &destino) const { destino = Fotograma(i); }

private:
    QVector<QImage> fotogramas_;
    int ancho_ = 0, alto_ = 0;
};
