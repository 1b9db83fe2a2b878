#include "startscreen/paseo_bucle.h"

#include "core/textos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

const QString Curso = QStringLiteral("2010-2011");
const QColor Plata(192, 192, 192);

} // namespace

int IntervaloTecleo(int divisorTexto) { return std::max(1, divisorTexto / 9); }

int AnchoNombre(int longitud, int puntos) { return longitud * puntos / std::max(1, puntos / 7); }

int AnguloDeClic(int distanciaH, int distanciaV)
{
    return int(std::lround(std::atan(double(distanciaH) / double(distanciaV)) * 57));
}

Direcciones DireccionesDeClic(int jx, int jy, int dx, int dy, int angulo)
{
    Direcciones d;
    if (jy == dy)
        return d;
    const bool abajo = jy < dy;
    const bool vertical = angulo <= 70;
    const bool horizontal = angulo >= 20;
    if (vertical)
        (abajo ? d.abajo : d.arriba) = true;
    if (horizontal) {
        if (jx < dx)
            d.derecha = true;
        else if (jx > dx)
            d.izquierda = true;
    }
    return d;
}

QRect RectanguloZoomIntro(int zoom, int zoomArriba)
{
    return QRect(QPoint(zoom, zoomArriba), QPoint(1023 - zoom, 767));
}

std::vector<QRect> RectangulosBarrido()
{
    std::vector<QRect> r;
    for (int w = 1, h = 1; w < 1024; w += 65, h += 50)
        r.push_back(QRect(0, 768 - h, w, h));
    return r;
}

const std::vector<TextoRotulo> &TablaTextosRotulos()
{
    static const std::vector<TextoRotulo> t = [] {
        std::vector<TextoRotulo> v = {
            {"rotulos", -130, -470, 42, 0, -65, -21, 16}, {"rotulos", -130, -470, 88, 0, -65, 2, 16},
            {"rotulos", -130, -470, 42, 0, 65, -21, 16},  {"rotulos", -130, -470, 44, 0, 60, 2, 16},
            {"rotulos", 75, -1203, 42, 0, -65, -21, 16},  {"rotulos", 75, -1203, 88, 0, -65, 2, 16},
            {"rotulos", 75, -1203, 42, 0, 60, -21, 16},   {"rotulos", 75, -1203, 44, 0, 60, 2, 16},
            {"rotulo2", 1090, -990, 587, 0, -3, -12, 14}, {"rotulo2", 1090, -990, 588, 0, -3, 5, 14},
            {"tabla1", -198, -835, 53, 0, 0, -10, 16},    {"tabla1", -198, -835, 88, 0, 0, 10, 16},
            {"tabla1", 325, -835, 53, 0, 0, -10, 16},     {"tabla1", 325, -835, 44, 0, 0, 10, 16},
            {"tabla1", 63, -835, 622, 0, 0, -10, 16},     {"tabla1", 63, -835, 623, 0, 0, 10, 16},
            {"tabla1", 680, -850, 79, 2, 0, 0, 16},       {"tabla1", -510, -850, 79, 0, 0, 0, 16},
        };
        const int xPuertas[6] = {-823, -486, -142, 372, 707, 1051};
        const int textos[6] = {299, 103, 47, 21, 113, 172};
        for (int k = 0; k < 6; ++k)
            v.push_back({"tabla1", xPuertas[k] - 35, -1370, textos[k], 0, 0, 0, 16});
        v.push_back({"rotulo1", -320, 70, 54, 0, 0, -6, 16});
        v.push_back({"rotulo2", 380, 70, 6, 0, 0, -6, 14});
        v.push_back({"tabla1", -45, -330, 304, 0, 0, -6, 16});
        v.push_back({"rotulo2", -545, -700, 511, 0, 3, -6, 14});
        v.push_back({"rotulo1", 855, -700, 511, 0, 3, -6, 14});
        return v;
    }();
    return t;
}

QPoint TextoSobreSprite(const SpritePaseo &s, const SpritePaseo &j, QSize texto)
{
    const int x = int(std::lround(s.x - j.x)) + PantallaJugadorX + s.ancho / 2 - texto.width() / 2;
    const int y = int(std::lround(s.y - j.y)) + PantallaJugadorY + s.alto / 2 - texto.height() / 2;
    return {x, y};
}

BuclePaseo::BuclePaseo(MundoPaseo &mundo, EstadoPaseo &estado, MotorPaseo &motor)
    : mundo_(mundo), estado_(estado), motor_(motor)
{}

void BuclePaseo::Reanudar() { zoomVisible_.reset(); }

void BuclePaseo::Fotograma()
{
    // The wipe advances whether or not the view can draw.
    if (Barriendo()) {
        pasoBarrido();
        return;
    }
    if (!motor_.PuedeDibujar())
        return;
    EstadoPaseo &e = estado_;
    // 1. Move; a held arrow walks on.
    andarConFlechas();
    if (!e.IntroActiva)
        MoverJugador(mundo_, e, CuentaMovimiento, FactorVelocidad);
    QuitarMuertos(mundo_);
    // 2. The intro zoom takes over.
    if (e.IntroActiva && !e.PaginaIntro) {
        motor_.IniciarZoomIntro();
        return;
    }
    // 3. Draw; where the pointer is.
    if (!e.IntroActiva) {
        PasoAnillos(mundo_);
        motor_.Dibujar();
    }
    const QPoint p = motor_.Puntero();
    const SpritePaseo &j = mundo_.Jugador();
    e.PunteroX = p.x() + int(std::lround(j.x)) - PantallaJugadorX;
    e.PunteroY = p.y() + int(std::lround(j.y)) - PantallaJugadorY;
    distH_ = std::abs(p.x() - 512);
    distV_ = std::abs(p.y() - 384);

    // 4. Title page: the name types in.
    if (e.PaginaIntro) {
        if (++contadorTecleo_ == IntervaloTecleo(DivisorTexto)) {
            motor_.DesplazarPresentacion();
            contadorTecleo_ = 0;
            if (nombreTecleado_.size() < NombreCentro.size())
                nombreTecleado_ += NombreCentro.at(nombreTecleado_.size());
        }
        motor_.Presentar();
        return;
    }
    // 6. The automatic walk climbs once more.
    if (e.PaseoIntro) {
        motor_.Presentar();
        e.AndaArriba = true;
        MoverJugador(mundo_, e, 10, FactorVelocidad);
        return;
    }
    // 7. The dot blinks.
    if (++contadorDiana_ >= 11) {
        contadorDiana_ = 0;
        dianaAlterna_ = !dianaAlterna_;
    }
    mundo_.Poner(mundo_.diana, dianaAlterna_ ? QStringLiteral("diana2") : QStringLiteral("diana"));

    // 8. Zones, once per stay.
    if (e.EnZonaCertificados && !e.ZonaCertificadosAtendida) {
        e.AndaDerecha = false;
        mundo_.Poner(mundo_.jugador, QStringLiteral("manizq01"));
        e.EnZonaCertificados = false;
        e.ZonaCertificadosAtendida = true;
        motor_.AbrirCertificados();
    }
    if (e.EnZonaSalida && !e.ZonaSalidaAtendida) {
        e.EnZonaSalida = false;
        e.ZonaSalidaAtendida = true;
        motor_.PreguntarSalida();
        return;
    }
    if (e.EnZonaAyuda && !e.ZonaAyudaAtendida) {
        e.EnZonaAyuda = false;
        e.ZonaAyudaAtendida = true;
        motor_.AbrirAyuda();
    }
    // 9. What the pointer is over.
    hover();
    // 10. A door walked through opens its section.
    cruzarPuerta();
    // 11.
    motor_.Presentar();
}

void BuclePaseo::hover()
{
    const EstadoPaseo &e = estado_;
    MundoPaseo &m = mundo_;
    if (!huboHover_)
        motor_.Cursor(false);
    bool alguno = false;
    auto bajo = [&](int sprite) {
        const bool si = m.S(sprite).Contiene(e.PunteroX, e.PunteroY);
        alguno |= si;
        return si;
    };
    const SpritePaseo &lupa = m.S(m.lupa);
    sobreMapa_ = e.PunteroX <= lupa.x && e.PunteroY >= lupa.y;
    alguno |= sobreMapa_;
    sobreLupa_ = bajo(m.lupa);
    m.Poner(m.lupa, sobreLupa_ ? QStringLiteral("lupa2") : QStringLiteral("lupa"));
    sobreSalida_ = bajo(m.puertaS);
    m.Poner(m.puertaS, sobreSalida_ ? QStringLiteral("puertaS2") : QStringLiteral("puertaS"));
    for (const PuertaPaseo &p : m.abajo) {
        const bool si = bajo(p.sprite);
        const Lista lista = si ? Lista::Comun : Lista::Tema;
        const QString puerta = si ? QStringLiteral("puerta2") : QStringLiteral("puertaB");
        const QString faraon = si ? QStringLiteral("faraon2") : QStringLiteral("faraon1");
        if (p.seccion == 8)
            m.Poner(m.faraonIzq, faraon);
        else if (p.seccion == 9)
            m.Poner(m.faraonDer, faraon);
        else if (si) {
            m.Poner(m.faraonIzq, faraon);
            m.Poner(m.faraonDer, faraon);
        }
        m.Poner(p.sprite, lista, puerta);
    }
    for (const PuertaPaseo &p : m.arriba)
        if (bajo(p.sprite))
            m.Poner(p.sprite, Lista::Comun, QStringLiteral("puerta2"));
        else
            m.Poner(p.sprite, Lista::Tema, QStringLiteral("puertab"));
    if (alguno)
        motor_.Cursor(true);
    huboHover_ = alguno;
}

void BuclePaseo::cruzarPuerta()
{
    EstadoPaseo &e = estado_;
    if (!e.PuertaCruzada)
        return;
    e.PuertaCruzada = false;
    for (const PuertaPaseo &p : mundo_.abajo)
        if (p.elegida) {
            motor_.AbrirSeccion(p.seccion);
            e.SaliendoAbajo = true;
        }
    for (const PuertaPaseo &p : mundo_.arriba)
        if (p.elegida) {
            motor_.AbrirSeccion(p.seccion);
            e.SaliendoArriba = true;
        }
}

void BuclePaseo::PasoZoomIntro()
{
    zoom_ += 11;
    zoomArriba_ += 14;
    if (motor_.PuedeDibujar() && zoom_ < 150) {
        zoomVisible_ = RectanguloZoomIntro(zoom_, zoomArriba_);
        motor_.Presentar();
        return;
    }
    zoomVisible_.reset();
    motor_.TerminarZoomIntro();
    estado_.PaseoIntro = true;
    estado_.IntroActiva = false;
}

void BuclePaseo::pasoBarrido()
{
    const std::vector<QRect> r = RectangulosBarrido();
    if (barrido_ < int(r.size())) {
        barridoVisible_ = r[size_t(barrido_)];
        if (motor_.PuedeDibujar())
            motor_.Presentar();
        ++barrido_;
        return;
    }
    barrido_ = -1;
    barridoVisible_.reset();
    motor_.AbrirAyuda();
}

void BuclePaseo::Clic()
{
    EstadoPaseo &e = estado_;
    motor_.OcultarComienzo();
    if (e.PaginaIntro) {
        e.PaginaIntro = false;
        zoom_ = 0;
        return;
    }
    e.IntroActiva = false;
    e.PaginaIntro = false;
    if (Barriendo())
        return;
    if (sobreSalida_) {
        motor_.PreguntarSalida();
        return;
    }
    if (sobreLupa_ || sobreMapa_) {
        barrido_ = 0;
        pasoBarrido();
        return;
    }
    const QPoint p = motor_.Puntero();
    e.DestinoX = p.x() + e.JugadorX - 512;
    e.DestinoY = p.y() + e.JugadorY - 384;
    e.AndaArriba = e.AndaAbajo = e.AndaDerecha = e.AndaIzquierda = false;
    NuevoAnillo(mundo_, p);
    if (distV_ != 0)
        angulo_ = AnguloDeClic(distH_, distV_);
    ponerDirecciones(DireccionesDeClic(e.JugadorX, e.JugadorY, e.DestinoX, e.DestinoY, angulo_));
}

void BuclePaseo::ponerDirecciones(const Direcciones &d)
{
    EstadoPaseo &e = estado_;
    e.AndaArriba = d.arriba;
    e.AndaAbajo = d.abajo;
    e.AndaDerecha = d.derecha;
    e.AndaIzquierda = d.izquierda;
    const char *dibujo = nullptr;
    if (d.arriba)
        dibujo = "manup01";
    if (d.abajo)
        dibujo = "mandown01";
    if (d.derecha)
        dibujo = "mander01";
    if (d.izquierda)
        dibujo = "manizq01";
    if (dibujo)
        mundo_.Poner(mundo_.jugador, QString::fromLatin1(dibujo));
    mundo_.Jugador().z = 3;
}

bool BuclePaseo::admiteFlechas() const
{
    // The title page, its zoom and its walk in, and the wipe, go their own way.
    const EstadoPaseo &e = estado_;
    return !e.IntroActiva && !e.PaginaIntro && !e.PaseoIntro && !Barriendo();
}

void BuclePaseo::PulsarFlecha(Flecha f)
{
    if (!admiteFlechas())
        return;
    motor_.OcultarComienzo();
    flechas_[size_t(f)] = true;
    // The walker faces the new way at once, as after a click.
    ponerDirecciones(direccionesFlechas());
    andarConFlechas();
}

Direcciones BuclePaseo::direccionesFlechas() const
{
    // Opposite arrows cancel each other.
    const bool a = flechas_[size_t(Flecha::Arriba)], b = flechas_[size_t(Flecha::Abajo)];
    const bool i = flechas_[size_t(Flecha::Izquierda)], d = flechas_[size_t(Flecha::Derecha)];
    return {a && !b, b && !a, d && !i, i && !d};
}

void BuclePaseo::SoltarFlecha(Flecha f) { flechas_[size_t(f)] = false; }

void BuclePaseo::SoltarFlechas() { flechas_ = {}; }

void BuclePaseo::andarConFlechas()
{
    if (!admiteFlechas()) {
        SoltarFlechas();
        return;
    }
    const Direcciones dir = direccionesFlechas();
    if (dir == Direcciones{})
        return;
    // The walk's target one step ahead, where its arrival test stops it.
    EstadoPaseo &e = estado_;
    const SpritePaseo &j = mundo_.Jugador();
    const int paso = int(std::lround(PasoFlecha()));
    const int x = int(std::lround(j.x)), y = int(std::lround(j.y));
    e.DestinoX = x + 10 + (dir.derecha ? paso : dir.izquierda ? -paso : 0);
    e.DestinoY = y + 30 + (dir.abajo ? paso : dir.arriba ? -paso : 0);
    e.AndaArriba = dir.arriba;
    e.AndaAbajo = dir.abajo;
    e.AndaDerecha = dir.derecha;
    e.AndaIzquierda = dir.izquierda;
}

void BuclePaseo::DobleClic()
{
    EstadoPaseo &e = estado_;
    MundoPaseo &m = mundo_;
    motor_.OcultarComienzo();
    const SpritePaseo &puerta8 = m.S(m.Abajo(8).sprite);
    for (PuertaPaseo &p : m.abajo) {
        if (!m.S(p.sprite).Contiene(e.PunteroX, e.PunteroY))
            continue;
        if (m.Jugador().y < puerta8.y + 80) {
            motor_.AbrirSeccion(p.seccion);
            return;
        }
        p.elegida = true;
        e.EntrandoAbajo = true;
    }
    for (PuertaPaseo &p : m.arriba)
        if (m.S(p.sprite).Contiene(e.PunteroX, e.PunteroY)) {
            p.elegida = true;
            e.EntrandoArriba = true;
        }
    m.Jugador().z = 4;
}

std::vector<TextoPantalla> BuclePaseo::TextosPaginaFijos() const
{
    std::vector<TextoPantalla> t;
    const int grande = 22 + AjusteFuente;
    const std::pair<int, QPoint> titulos[] = {{181, {420, 100}}, {182, {380, 370}}, {304, {450, 500}}};
    for (auto [c, pos] : titulos) {
        t.push_back({Texto(c), pos, grande, false, true, Plata});
        t.push_back({Texto(c), pos - QPoint(1, 1), grande, false, true, ColorCartel});
    }
    t.push_back({Curso, {10, 560}, 48 + AjusteFuente, false, false, Plata});
    t.push_back({Curso, {8, 556}, 48 + AjusteFuente, true, false, ColorCartel});
    return t;
}

std::vector<TextoPantalla> BuclePaseo::TextosNombre() const
{
    const int grande = 22 + AjusteFuente;
    const int w = AnchoNombre(int(nombreTecleado_.size()), grande);
    return {{nombreTecleado_, {500 - w, 665}, grande, true, false, Plata},
            {nombreTecleado_, {498 - w, 663}, grande, true, false, ColorCartel}};
}

std::vector<TextoPantalla> BuclePaseo::TextosPagina() const
{
    std::vector<TextoPantalla> t = TextosPaginaFijos();
    for (TextoPantalla &n : TextosNombre())
        t.push_back(std::move(n));
    return t;
}

std::vector<TextoPantalla> BuclePaseo::TextosPaseo(const MedidaTexto &medida) const
{
    std::vector<TextoPantalla> t;
    const SpritePaseo &j = mundo_.Jugador();
    for (const TextoRotulo &r : TablaTextosRotulos()) {
        const int i = mundo_.Buscar(QString::fromLatin1(r.dibujo), r.x, r.y);
        if (i < 0)
            continue;
        // A sign off the screen shows nothing of its text.
        const SpritePaseo &rotulo = mundo_.S(i);
        const QRectF enPantalla(rotulo.x + mundo_.camara.x(), rotulo.y + mundo_.camara.y(), rotulo.ancho, rotulo.alto);
        if (!enPantalla.intersects(QRectF(0, 0, 1024, 768)))
            continue;
        QString texto = Texto(r.texto);
        if (r.texto2)
            texto += QStringLiteral(" ") + Texto(r.texto2);
        const int puntos = r.puntos + AjusteFuente;
        const QPoint pos = TextoSobreSprite(mundo_.S(i), j, medida(texto, puntos)) + QPoint(r.dx, r.dy);
        t.push_back({texto, pos, puntos, false, false, Qt::black, true});
        t.push_back({texto, pos - QPoint(0, 1), puntos, false, false, ColorRotulo, true});
    }
    for (int k = 0; k < 4; ++k)
        if (!estado_.LineasGlobo[size_t(k)].isEmpty())
            t.push_back(
                {estado_.LineasGlobo[size_t(k)], {567, 225 + 12 * k}, 10 + AjusteFuente, false, false, Qt::black});
    if (estado_.PaseoIntro) {
        for (TextoPantalla &n : TextosNombre())
            t.push_back(std::move(n));
        t.push_back({Curso, {400, 560}, 48 + AjusteFuente, false, false, Plata});
        t.push_back({Curso, {398, 556}, 48 + AjusteFuente, true, false, ColorCartel});
    }
    return t;
}

QRegion BuclePaseo::ZonaMapa() const
{
    QRegion r;
    for (int i : {mundo_.zoomC, mundo_.lupa, mundo_.puertaS, mundo_.diana, mundo_.bocadillo}) {
        const SpritePaseo &s = mundo_.S(i);
        if (s.visible)
            r += QRect(int(std::lround(s.x + mundo_.camara.x())), int(std::lround(s.y + mundo_.camara.y())), s.ancho,
                       s.alto);
    }
    return r;
}

CuadroPaseo BuclePaseo::Cuadro(const std::function<QRect(const TextoPantalla &)> &rectangulo,
                               const MedidaTexto &medida) const
{
    CuadroPaseo c;
    c.barrido = barridoVisible_;
    std::vector<TextoPantalla> textos;
    if (PaginaVisible()) {
        c.modo = CuadroPaseo::Modo::Pagina;
        textos = TextosPagina();
    } else if (zoomVisible_) {
        c.modo = CuadroPaseo::Modo::Zoom;
        c.zoom = zoomVisible_;
    } else {
        c.modo = CuadroPaseo::Modo::Paseo;
        c.camara = QPoint(int(std::lround(mundo_.camara.x())), int(std::lround(mundo_.camara.y())));
        c.sprites = mundo_.sprites;
        textos = TextosPaseo(medida);
    }
    c.textos.reserve(textos.size());
    for (TextoPantalla &t : textos) {
        const QRect r = rectangulo(t);
        c.textos.emplace_back(std::move(t), r);
    }
    return c;
}

namespace {

bool mismoAspecto(const SpritePaseo &a, const SpritePaseo &b)
{
    return a.lista == b.lista && a.dibujo == b.dibujo && std::lround(a.x) == std::lround(b.x) &&
           std::lround(a.y) == std::lround(b.y) && a.z == b.z && a.ancho == b.ancho && a.alto == b.alto &&
           a.visible == b.visible && a.tapadas == b.tapadas;
}

QRect enPantalla(const SpritePaseo &s, QPoint camara)
{
    if (!s.visible)
        return {};
    return QRect(int(std::lround(s.x)) + camara.x(), int(std::lround(s.y)) + camara.y(), s.ancho, s.alto);
}

} // namespace

QRegion ZonaCambiada(const CuadroPaseo &antes, const CuadroPaseo &ahora)
{
    const QRect pantalla(0, 0, 1024, 768);
    if (antes.modo != ahora.modo || antes.zoom != ahora.zoom || antes.camara != ahora.camara)
        return pantalla;
    QRegion r;
    if (antes.barrido != ahora.barrido) {
        r += antes.barrido.value_or(QRect());
        r += ahora.barrido.value_or(QRect());
    }
    // Sprites by their id: the old and new place of each that changed.
    std::unordered_map<int, const SpritePaseo *> previos;
    for (const SpritePaseo &s : antes.sprites)
        previos.emplace(s.id, &s);
    for (const SpritePaseo &s : ahora.sprites) {
        const auto p = previos.find(s.id);
        if (p == previos.end()) {
            r += enPantalla(s, ahora.camara);
            continue;
        }
        if (!mismoAspecto(*p->second, s)) {
            r += enPantalla(*p->second, antes.camara);
            r += enPantalla(s, ahora.camara);
        }
        previos.erase(p);
    }
    for (const auto &[id, s] : previos)
        r += enPantalla(*s, antes.camara);
    // Texts in order: where they differ, both places.
    const size_t n = std::max(antes.textos.size(), ahora.textos.size());
    for (size_t k = 0; k < n; ++k) {
        const bool a = k < antes.textos.size(), b = k < ahora.textos.size();
        if (a && b && antes.textos[k] == ahora.textos[k])
            continue;
        if (a)
            r += antes.textos[k].second;
        if (b)
            r += ahora.textos[k].second;
    }
    return r & pantalla;
}
