#pragma once
// Pictures, sounds and documents the build writes into the program folder.
// The start screen loads the image lists from these files; the generator and
// the tests read the same names and sizes, so they cannot drift apart.
//
// Image lists: one PNG strip per list (RGBA, transparent background), frames of
// equal size laid left to right, frame i at x = i * ancho. The lists are kept
// as PNG because they need an alpha mask; the pictures the program names
// itself stay BMP.
//
// Transparent BMP pictures (chica.bmp, imagem, rotulon.bmp, heli.bmp,
// helipeque.bmp) use
// white (255,255,255) as their transparent colour: the bottom-left pixel is
// white and no white pixel lies inside the drawing. The speech bubble belongs
// to the start screen's design like the image lists and is a PNG with alpha.
// "partem" has no white pixel at all, because the walk-through keys white out
// of the tiled background.

namespace dibujos {

struct ListaImagenes {
    const char *fichero;
    int ancho;   // of one frame
    int alto;
    int cuenta;  // frames in the strip
};

// Girl: frames 0-5 walk to the right, 6 turns, 7 faces the viewer and waves.
inline constexpr ListaImagenes kFotogramasChica{"fotogramas_chica.png", 72, 136, 8};
// Door opening: frame 0 closed .. frame 4 wide open.
inline constexpr ListaImagenes kFotogramasPuerta{"fotogramas_puerta.png", 63, 70, 5};
// 30x30 list icons, index = icon number used by the windows (0..43).
inline constexpr ListaImagenes kIconos{"iconos.png", 30, 30, 44};

struct Dibujo {
    const char *fichero;
    int ancho;
    int alto;
    bool transparente;  // BMP: white is the transparent colour; PNG: alpha
};

inline constexpr Dibujo kDibujos[] = {
    {"chica.bmp", 56, 134, true},
    {"imagem", 150, 150, true},
    {"partem", 174, 305, false},
    {"suelom", 128, 128, false},
    {"marcom", 23, 92, false},
    {"rotulon.bmp", 97, 57, true},
    {"heli.bmp", 105, 33, true},
    {"bocadillo.png", 195, 140, true},
    // The small helicopter that flies ahead of the FP grado medio help text.
    {"helipeque.bmp", 70, 22, true},
};

inline constexpr const char *kSonidoTecla = "tecla.wav";
inline constexpr const char *kSonidoMotor = "motor.wav";
inline constexpr const char *kCarpetaPdf = "pdf";

}  // namespace dibujos
