#pragma once
// The helicopter of the FP grado medio window as plain state: the intro's
// three trips that bring the menu buttons, the pilot's walk after each
// flight, the balloons, the short flight that brings a warning balloon, and
// the help label sliding in behind the small helicopter. The steps are the
// timers' ticks; the window starts and stops its timers as the flags say and
// paints the helicopter, the pilot and the balloons from this state.

#include <QPoint>

#include <vector>

struct BocadilloVisible {
    int numero = 0;  // 1..3
    QPoint esquina;  // top-left of its 118 x 53 rectangle
};

struct EstadoHelicoptero {
    // Timers that run: heli (trips), piloto (walk), vuela (short flight).
    bool heli = false, piloto = false, vuela = false;

    int Tramo = 1;  // trip 1..3
    int Paso = 0;   // tick of the trip, 1..36
    int Altura = 0; // 0, 20, 40
    int X = 0, Y = 0;
    bool VueloEnCurso = false;
    bool sonido = false; // the engine sound is on

    bool heVisible = false;
    QPoint he; // top-left of the helicopter

    // The menu buttons the trips carry: visible and top-left.
    bool titVisible = true, lugVisible = true, salirVisible = true;
    QPoint tit{240, 130}, lug{240, 250}, salir{240, 370};

    int PasoPiloto = 0;
    bool pilotoVisible = false;
    int fotograma = 0;
    QPoint posPiloto; // where the pilot frame is drawn

    int BocadilloPendiente = 0;
    std::vector<BocadilloVisible> bocadillos;

    int PasoVuelo = 0;
};

constexpr int AnchoHelicoptero = 105;
constexpr int AltoHelicoptero = 33;
constexpr int AnchoBocadillo = 118;
constexpr int AltoBocadillo = 53;
constexpr int TicksTramo = 36;
constexpr int FotogramasPiloto = 8;
constexpr int TicksVuelo = 9;

// The window is shown: with the intro the menu buttons are hidden until the
// trips bring them, and the trips start.
void EmpezarMenu(EstadoHelicoptero &e, bool intro);
// One tick of heli (a trip).
void PasoHeli(EstadoHelicoptero &e);
// One tick of piloto (a frame of the walk).
void PasoPilotoTick(EstadoHelicoptero &e);
// The short flight from the lower left that ends with balloon n.
void VolarHelicoptero(EstadoHelicoptero &e, int n, int altoVentana);
// One tick of TimerVuela.
void PasoVueloTick(EstadoHelicoptero &e);
// Balloon n for the point (x, y).
void DibujarBocadillo(EstadoHelicoptero &e, int n, int x, int y);
// Every balloon, the pilot and the helicopter gone.
void BorrarBocadillo(EstadoHelicoptero &e);
// A menu button chosen during the intro: the trips end and the buttons
// stand at their places for the next time the menu shows.
void InterrumpirVuelo(EstadoHelicoptero &e);
// The window left: every timer stopped, nothing of the flight left over.
void PararHelicoptero(EstadoHelicoptero &e);

// The help label's slide: one tick moves it 40 px left and sets its width
// so that its right edge stays 80 px from the window's; false when it has
// arrived (left under 300). The width never goes below 0.
struct EtiquetaAyuda {
    int izquierda = 0;
    int ancho = 0;
};
bool PasoEtiquetaAyuda(EtiquetaAyuda &e, int anchoVentana);
