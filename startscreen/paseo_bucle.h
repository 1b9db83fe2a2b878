#pragma once
// The walk-through's frame, intro and input as plain steps over the world:
// what the window does (ask to leave, open a section, stop the frames) goes
// through an engine interface, so that tests run whole frame sequences with
// a fake one. The view paints what these steps leave in the state.

#include "startscreen/paseo_mundo.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class MotorPaseo {
public:
    virtual ~MotorPaseo() = default;
    virtual bool PuedeDibujar() const = 0;
    // The scene takes the world's sprites as they are now.
    virtual void Dibujar() = 0;
    // The frame is shown.
    virtual void Presentar() = 0;
    // Pointer on the screen.
    virtual QPoint Puntero() const = 0;
    virtual void Cursor(bool mano) = 0;
    virtual void DesplazarPresentacion() = 0;
    virtual void OcultarComienzo() = 0;
    // Frame timer off, intro zoom timer on; and back.
    virtual void IniciarZoomIntro() = 0;
    virtual void TerminarZoomIntro() = 0;
    virtual void PreguntarSalida() = 0;
    virtual void AbrirCertificados() = 0;
    // Animation stopped, frame timer off, the help panel's timer on.
    virtual void AbrirAyuda() = 0;
    // The door handler of a section.
    virtual void AbrirSeccion(int seccion) = 0;
};

// Frames between two typing steps of the title page.
int IntervaloTecleo(int divisorTexto);
// Width the title page gives the typed name.
int AnchoNombre(int longitud, int puntos);
// Angle of a click from the pointer's distances to the screen centre, degrees.
int AnguloDeClic(int distanciaH, int distanciaV);

struct Direcciones {
    bool arriba = false, abajo = false, derecha = false, izquierda = false;
    bool operator==(const Direcciones &) const = default;
};
Direcciones DireccionesDeClic(int jugadorX, int jugadorY, int destinoX, int destinoY, int angulo);

// Source rectangle of the intro zoom, stretched over the screen.
QRect RectanguloZoomIntro(int zoom, int zoomArriba);
// The wipe's rectangles, in order.
std::vector<QRect> RectangulosBarrido();

// A text the view writes over the frame, top-left at pos.
struct TextoPantalla {
    QString texto;
    QPoint pos;
    int puntos = 16;
    bool negrita = false, cursiva = false;
    QColor color;
    // A sign's words lie under the mini-map and its icons, as the sign does.
    bool bajoMapa = false;
    bool operator==(const TextoPantalla &) const = default;
};
// Measures a text in Times New Roman at a size in points.
using MedidaTexto = std::function<QSize(const QString &, int puntos)>;

// A sign's text: which sign, which captions (a second one joins with a
// blank), the offset from the centre, and the size.
struct TextoRotulo {
    const char *dibujo;
    int x, y;
    int texto, texto2;
    int dx, dy;
    int puntos;
};
const std::vector<TextoRotulo> &TablaTextosRotulos();

// Where a text centred on a sprite falls on the screen.
QPoint TextoSobreSprite(const SpritePaseo &sprite, const SpritePaseo &jugador, QSize texto);

// The arrow keys.
enum class Flecha { Arriba, Abajo, Izquierda, Derecha };

// What the screen shows, to tell what a frame changed: the picture behind
// (title page, zoom, walk), the world's sprites with the camera, the texts
// with the rectangle each covers, and the wipe.
struct CuadroPaseo {
    enum class Modo { Nada, Pagina, Zoom, Paseo } modo = Modo::Nada;
    std::optional<QRect> zoom, barrido;
    QPoint camara;
    std::vector<SpritePaseo> sprites;
    std::vector<std::pair<TextoPantalla, QRect>> textos;
};
// The part of the screen that differs between two frames: all of it when
// the picture behind or the camera moved, else the old and new places of
// what changed.
QRegion ZonaCambiada(const CuadroPaseo &antes, const CuadroPaseo &ahora);

class BuclePaseo {
public:
    BuclePaseo(MundoPaseo &mundo, EstadoPaseo &estado, MotorPaseo &motor);

    // Pace and the centre's name, from the start screen.
    int CuentaMovimiento = 25;
    double FactorVelocidad = 0.18;
    int DivisorTexto = 30;
    int AjusteFuente = 0;
    QString NombreCentro;
    QColor ColorRotulo{255, 255, 0}, ColorCartel{128, 0, 0};

    void Fotograma();
    void PasoZoomIntro();
    void Clic();
    void DobleClic();
    // An arrow pressed walks one step its way; held, the walk goes on; let
    // go, the step under way ends. Two arrows walk the diagonal.
    void PulsarFlecha(Flecha f);
    void SoltarFlecha(Flecha f);
    void SoltarFlechas();
    // One step of the arrow keys: six frames of walking.
    double PasoFlecha() const { return 6 * CuentaMovimiento * FactorVelocidad; }

    // The state the view paints.
    bool PaginaVisible() const { return estado_.IntroActiva && estado_.PaginaIntro; }
    std::optional<QRect> ZoomVisible() const { return zoomVisible_; }
    std::optional<QRect> BarridoVisible() const { return barridoVisible_; }
    bool Barriendo() const { return barrido_ >= 0; }
    const QString &NombreTecleado() const { return nombreTecleado_; }
    int AnguloClic() const { return angulo_; }
    bool SobreLupa() const { return sobreLupa_; }
    bool SobreSalida() const { return sobreSalida_; }
    bool SobreMapa() const { return sobreMapa_; }

    // The texts over the frame, in drawing order. The title page's are the
    // fixed ones and then the typed name.
    std::vector<TextoPantalla> TextosPagina() const;
    std::vector<TextoPantalla> TextosPaginaFijos() const;
    std::vector<TextoPantalla> TextosNombre() const;
    std::vector<TextoPantalla> TextosPaseo(const MedidaTexto &medida) const;
    // The mini-map, its icons and the balloon on the screen: what the
    // signs' words lie under.
    QRegion ZonaMapa() const;
    // What the screen shows now; rectangulo gives the place a text covers.
    CuadroPaseo Cuadro(const std::function<QRect(const TextoPantalla &)> &rectangulo,
                       const MedidaTexto &medida) const;

    // The view initialised again: the zoom picture goes.
    void Reanudar();

private:
    void pasoBarrido();
    void hover();
    void cruzarPuerta();
    bool admiteFlechas() const;
    Direcciones direccionesFlechas() const;
    void andarConFlechas();
    void ponerDirecciones(const Direcciones &d);

    MundoPaseo &mundo_;
    EstadoPaseo &estado_;
    MotorPaseo &motor_;
    QString nombreTecleado_;
    int contadorTecleo_ = 0;
    int zoom_ = 0, zoomArriba_ = 0;
    std::optional<QRect> zoomVisible_, barridoVisible_;
    int barrido_ = -1;
    int distH_ = 0, distV_ = 0, angulo_ = 0;
    bool sobreLupa_ = false, sobreSalida_ = false, sobreMapa_ = false;
    bool huboHover_ = false;
    bool dianaAlterna_ = false;
    int contadorDiana_ = 0;
    std::array<bool, 4> flechas_{};
};
