#pragma once
// The walk-through's world as plain state: the sprites placed from the
// building's table, the named doors, the walker's step and the click rings.
// The graphics scene only shows this state; tests drive it directly.

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

enum class Lista { Comun, Tema };

struct SpritePaseo {
    int id = 0; // stable, in order of insertion
    Lista lista = Lista::Tema;
    QString dibujo;
    double x = 0, y = 0;
    int z = 0;
    int ancho = 0, alto = 0;
    bool visible = true;
    // Rows of its picture left undrawn from the top (a wall in front of them).
    int tapadas = 0;
    // Edges included, as the pointer tests want them.
    bool Contiene(int px, int py) const { return px >= x && px <= x + ancho && py >= y && py <= y + alto; }
};

// Size of a picture of a list; throws for a name the list lacks.
using TamanoDibujo = std::function<QSize(Lista, const QString &)>;

// One row of the building's placement table.
struct FilaColocacion {
    Lista lista;
    const char *dibujo;
    int y, z;
    std::vector<int> xs;
};
// The table, in placement order: 84 sprites once the upper doors'
// signs are spread.
const std::vector<FilaColocacion> &TablaColocacion();

// A door of the building, named by its section.
struct PuertaPaseo {
    int seccion = 0;
    int sprite = -1; // index into MundoPaseo::sprites
    bool elegida = false;
};

// A click ring: its own counter, so that every ring dies.
struct AnilloPaseo {
    int sprite = -1; // id
    int paso = 10;
    bool muerto = false;
};

constexpr int PantallaJugadorX = 476, PantallaJugadorY = 300;

struct MundoPaseo {
    std::vector<SpritePaseo> sprites; // the walker first, then the table's, then rings
    std::vector<AnilloPaseo> anillos;
    int siguienteId = 0;
    QPointF camara; // the engine's offset: screen = world + camara

    int jugador = 0;
    std::array<PuertaPaseo, 6> arriba;  // sections 1..6
    std::array<PuertaPaseo, 3> abajo;   // sections 8, 9, 7 (the order of their choice)
    int faraonIzq = -1, faraonDer = -1; // beside the doors of 8 and 9
    int zoomC = -1, lupa = -1, diana = -1, puertaS = -1, bocadillo = -1, zoom = -1;
    int paredUpAbajo = -1, paredUpArriba = -1; // "paredUp" at (-868, -939) and (325, -1462)

    SpritePaseo &S(int i) { return sprites.at(size_t(i)); }
    const SpritePaseo &S(int i) const { return sprites.at(size_t(i)); }
    SpritePaseo &Jugador() { return S(jugador); }
    const SpritePaseo &Jugador() const { return S(jugador); }
    PuertaPaseo &Arriba(int seccion);
    PuertaPaseo &Abajo(int seccion);
    // The first sprite showing a picture at a place; -1 when none.
    int Buscar(const QString &dibujo, int x, int y) const;

    // Gives a sprite a picture of its own list, or of the list named; its
    // size follows the picture.
    void Poner(int i, const QString &dibujo);
    void Poner(int i, Lista lista, const QString &dibujo);
    TamanoDibujo tamano;
};

// Builds the world: walker, then the table. A missing picture throws.
MundoPaseo ConstruirMundo(const TamanoDibujo &tamano);

// The walker's state, shared by its step and the frame.
struct EstadoPaseo {
    int JugadorX = 0, JugadorY = 0;
    int DestinoX = 0, DestinoY = 0;
    bool AndaArriba = false, AndaAbajo = false, AndaDerecha = false, AndaIzquierda = false;
    bool EntrandoArriba = false, EntrandoAbajo = false, SaliendoArriba = false, SaliendoAbajo = false;
    bool PuertaCruzada = false;
    bool EnZonaSalida = false, EnZonaCertificados = false, EnZonaAyuda = false;
    bool ZonaSalidaAtendida = false, ZonaCertificadosAtendida = false, ZonaAyudaAtendida = false;
    std::array<QString, 4> LineasGlobo;
    int PasoAndar = 10;
    int PunteroX = 0, PunteroY = 0;
    bool IntroActiva = false, PaginaIntro = false, PaseoIntro = false;
};

// Balloon bands by the walker's place; a later band wins.
enum class BandaGlobo { Ninguna, Entrada, Bifurcacion, Cuestionarios, Puertas, Perdido };
BandaGlobo BandaDeGlobo(int jugadorX, int jugadorY);
// The band's four lines (captions, or the fixed lines far to the right).
std::array<QString, 4> LineasDeBanda(BandaGlobo b);

// The walker's step with move count m and the pace factor.
void MoverJugador(MundoPaseo &m, EstadoPaseo &e, int cuenta, double factor);

// The picture of a walking family for a walking counter; empty when the
// counter leaves the picture as it is.
QString FotogramaAndar(const char *familia, int pasoAndar);

// A new ring at a screen click; its first draw step runs at once.
void NuevoAnillo(MundoPaseo &m, QPoint puntero);
// Every ring's draw step: its picture by its counter; dead at 170 or beyond.
void PasoAnillos(MundoPaseo &m);
// Dead rings leave the world.
void QuitarMuertos(MundoPaseo &m);
bool MarcaActiva(const MundoPaseo &m);
