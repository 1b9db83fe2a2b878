#include "startscreen/paseo_mundo.h"

#include "core/textos.h"
#include "core/tipos.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int XPuertasArriba[6] = {-823, -486, -142, 372, 707, 1051}; // sections 1..6

std::vector<FilaColocacion> hacerTabla()
{
    using L = Lista;
    std::vector<FilaColocacion> t = {
        {L::Tema, "paredEx", -1462, 0, {68, -1125, -1382, 1250}},
        {L::Tema, "lateral1", -1462, 5, {195, 1200, -1025}},
        {L::Tema, "lateral2", -1183, 4, {195}},
        {L::Tema, "lateral2", -1183, 5, {1200}},
        {L::Tema, "lateral2", -1183, -1, {-1025}},
        {L::Tema, "paredUp", -1462, 4, {-868, 325}},
        {L::Tema, "pared", -1331, 0, {-868, 325}},
        {L::Tema, "paredUp2", -939, 0, {-1125, -1382, 1262, 1519}},
        {L::Tema, "lateralPaso", -939, 4, {68}},
        {L::Tema, "lateral1", -939, 5, {-1025, -670, 950}},
        {L::Tema, "lateral2", -660, -1, {-1025, -670, 950}},
        {L::Tema, "paredUp", -939, 4, {325, -868}},
        {L::Tema, "pared", -808, 0, {-868, 325}},
        {L::Tema, "paredEx", -416, 3, {-657, -914, 536, 793, 1050}},
        {L::Tema, "lateral1", -416, 5, {-400, 400}},
        {L::Tema, "lateral2", -137, -1, {-400, 400}},
        {L::Tema, "paredUp", -416, 4, {-400}},
        {L::Tema, "pared", -285, 0, {-400}},
        {L::Tema, "paredEx", 107, 4, {515, 258, 1, -256, -513, -770}},
        {L::Tema, "puertaB", -808, 2, {-165, 100, 365}},
        {L::Tema, "faraon1", -800, 2, {-260, 558}},
        {L::Tema, "pedestal", -673, 2, {-308, 555}},
        {L::Tema, "puertab", -1331, 2, {}},
        {L::Tema, "rotulos", -1203, 6, {75}},
        {L::Tema, "rotulo2", -990, 7, {1090}},
        {L::Tema, "rotulo1", 70, 5, {-320}},
        {L::Tema, "rotulo2", 70, 5, {380}},
        {L::Tema, "tabla1", -330, 5, {-45}},
        {L::Tema, "rotulo2", -700, 6, {-545}},
        {L::Tema, "rotulo1", -700, 5, {855}},
        {L::Tema, "rotulos", -470, 5, {-130}},
        {L::Tema, "tabla1", -835, 5, {-198, 325, 63}},
        {L::Tema, "tabla1", -850, 5, {-510, 680}},
        {L::Tema, "tabla1", -1370, 5, {}},
        {L::Tema, "zoomC", -1127, 3, {-200}},
        {L::Comun, "lupa", -1127, 3, {-200}},
        {L::Comun, "diana", -1127, 5, {-200}},
        {L::Comun, "puertaS", -1187, -1, {-200}},
        {L::Tema, "bocadillo", -1376, 8, {1030}},
        {L::Tema, "zoom", -1700, 3, {-1700}},
    };
    // The upper doors, and their signs over them.
    for (FilaColocacion &f : t)
        for (int x : XPuertasArriba) {
            if (f.y == -1331 && f.z == 2)
                f.xs.push_back(x);
            if (f.y == -1370)
                f.xs.push_back(x - 35);
        }
    return t;
}

void parar(MundoPaseo &m, bool &bandera, const char *dibujo)
{
    if (!bandera)
        return;
    bandera = false;
    m.Poner(m.jugador, QString::fromLatin1(dibujo));
}
void pararIzquierda(MundoPaseo &m, EstadoPaseo &e) { parar(m, e.AndaIzquierda, "manizq01"); }
void pararDerecha(MundoPaseo &m, EstadoPaseo &e) { parar(m, e.AndaDerecha, "mander01"); }
void pararAbajo(MundoPaseo &m, EstadoPaseo &e) { parar(m, e.AndaAbajo, "mandown01"); }
void pararArriba(MundoPaseo &m, EstadoPaseo &e) { parar(m, e.AndaArriba, "manup01"); }

// Strictly inside a door's passage band.
bool enPaso(const SpritePaseo &puerta, int x) { return x > puerta.x + 10 && x < puerta.x + puerta.ancho - 60; }

void llegada(MundoPaseo &m, EstadoPaseo &e)
{
    const int tx = e.DestinoX - 10, ty = e.DestinoY - 30;
    const bool up = e.AndaArriba, dn = e.AndaAbajo, r = e.AndaDerecha, l = e.AndaIzquierda;
    const int n = up + dn + r + l;
    if (n == 1) {
        if (up && e.JugadorY <= ty)
            pararArriba(m, e);
        else if (dn && e.JugadorY >= ty)
            pararAbajo(m, e);
        else if (l && e.JugadorX <= tx)
            pararIzquierda(m, e);
        else if (r && e.JugadorX >= tx)
            pararDerecha(m, e);
        return;
    }
    if (n != 2 || (up && dn) || (r && l) || !(up || dn))
        return;
    const bool llegaX = r ? e.JugadorX >= tx : e.JugadorX <= tx;
    const bool llegaY = up ? e.JugadorY <= ty : e.JugadorY >= ty;
    if (!llegaX || !llegaY)
        return;
    e.AndaArriba = e.AndaAbajo = e.AndaDerecha = e.AndaIzquierda = false;
    const char *dibujo = up ? (r ? "manupder01" : "manupizq01") : (r ? "mandoder01" : "mandoizq01");
    m.Poner(m.jugador, QString::fromLatin1(dibujo));
}

void moverse(MundoPaseo &m, EstadoPaseo &e, double d)
{
    SpritePaseo &j = m.Jugador();
    const bool up = e.AndaArriba, dn = e.AndaAbajo, r = e.AndaDerecha, l = e.AndaIzquierda;
    const char *familia = nullptr;
    if (up && !dn && !r && !l) {
        j.y -= d;
        familia = "manup";
    } else if (up && r && !l) {
        j.y -= d, j.x += d;
        familia = "manupder";
    } else if (up && l && !r) {
        j.y -= d, j.x -= d;
        familia = "manupizq";
    } else if (dn && !up && !r && !l) {
        j.y += d;
        familia = "mandown";
    } else if (dn && r && !l) {
        j.y += d, j.x += d;
        familia = "mandoder";
    } else if (dn && l && !r) {
        j.y += d, j.x -= d;
        familia = "mandoizq";
    } else if (r && !up && !dn && !l) {
        j.x += d;
        familia = "mander";
    } else if (l && !up && !dn && !r) {
        j.x -= d;
        familia = "manizq";
    }
    if (!familia)
        return;
    const QString f = FotogramaAndar(familia, e.PasoAndar);
    if (!f.isEmpty())
        m.Poner(m.jugador, f);
    e.PasoAndar += 2;
    if (e.PasoAndar > 68)
        e.PasoAndar = 10;
}

// Going through a door the walker is behind the wall: what of her rises
// past the door's top is hidden by the wall above it. The door is the
// selected upper one she is lined up with, or any lower one while a lower
// door is selected, as the passage steps take them.
int tapadasPorPuerta(const MundoPaseo &m)
{
    const SpritePaseo &j = m.Jugador();
    const int x = int(std::lround(j.x)), y = int(std::lround(j.y));
    auto tapadas = [&](const SpritePaseo &puerta) { return std::clamp(int(puerta.y) - y, 0, j.alto); };
    for (const PuertaPaseo &p : m.arriba)
        if (p.elegida && enPaso(m.S(p.sprite), x))
            return tapadas(m.S(p.sprite));
    if (std::none_of(m.abajo.begin(), m.abajo.end(), [](const PuertaPaseo &p) { return p.elegida; }))
        return 0;
    for (const PuertaPaseo &p : m.abajo)
        if (enPaso(m.S(p.sprite), x))
            return tapadas(m.S(p.sprite));
    return 0;
}

void camara(MundoPaseo &m)
{
    const SpritePaseo &j = m.Jugador();
    m.camara = QPointF(1024 / 2 - j.x - j.ancho / 2, 768 / 2 - j.y - j.alto / 2);
}

} // namespace

const std::vector<FilaColocacion> &TablaColocacion()
{
    static const std::vector<FilaColocacion> t = hacerTabla();
    return t;
}

PuertaPaseo &MundoPaseo::Arriba(int seccion)
{
    for (PuertaPaseo &p : arriba)
        if (p.seccion == seccion)
            return p;
    throw ErrorRango();
}

PuertaPaseo &MundoPaseo::Abajo(int seccion)
{
    for (PuertaPaseo &p : abajo)
        if (p.seccion == seccion)
            return p;
    throw ErrorRango();
}

int MundoPaseo::Buscar(const QString &dibujo, int x, int y) const
{
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].dibujo.compare(dibujo, Qt::CaseInsensitive) == 0 && int(sprites[i].x) == x &&
            int(sprites[i].y) == y)
            return int(i);
    return -1;
}

void MundoPaseo::Poner(int i, const QString &dibujo) { Poner(i, S(i).lista, dibujo); }

void MundoPaseo::Poner(int i, Lista lista, const QString &dibujo)
{
    SpritePaseo &s = S(i);
    if (s.dibujo == dibujo && s.lista == lista)
        return;
    const QSize t = tamano(lista, dibujo);
    s.lista = lista;
    s.dibujo = dibujo;
    s.ancho = t.width();
    s.alto = t.height();
}

MundoPaseo ConstruirMundo(const TamanoDibujo &tamano)
{
    MundoPaseo m;
    m.tamano = tamano;
    auto colocar = [&](Lista lista, const QString &dibujo, int x, int y, int z) {
        SpritePaseo s;
        s.id = m.siguienteId++;
        s.lista = lista;
        const QSize t = tamano(lista, dibujo);
        s.dibujo = dibujo;
        s.ancho = t.width();
        s.alto = t.height();
        s.x = x;
        s.y = y;
        s.z = z;
        m.sprites.push_back(s);
        return int(m.sprites.size()) - 1;
    };
    m.jugador = colocar(Lista::Comun, QStringLiteral("mandown01"), 60, 0, 2);
    for (const FilaColocacion &f : TablaColocacion())
        for (int x : f.xs)
            colocar(f.lista, QString::fromLatin1(f.dibujo), x, f.y, f.z);

    for (int k = 0; k < 6; ++k)
        m.arriba[size_t(k)] = {k + 1, m.Buscar(QStringLiteral("puertab"), XPuertasArriba[k], -1331)};
    m.abajo = {PuertaPaseo{8, m.Buscar(QStringLiteral("puertaB"), -165, -808)},
               PuertaPaseo{9, m.Buscar(QStringLiteral("puertaB"), 365, -808)},
               PuertaPaseo{7, m.Buscar(QStringLiteral("puertaB"), 100, -808)}};
    m.faraonIzq = m.Buscar(QStringLiteral("faraon1"), -260, -800);
    m.faraonDer = m.Buscar(QStringLiteral("faraon1"), 558, -800);
    m.zoomC = m.Buscar(QStringLiteral("zoomC"), -200, -1127);
    m.lupa = m.Buscar(QStringLiteral("lupa"), -200, -1127);
    m.diana = m.Buscar(QStringLiteral("diana"), -200, -1127);
    m.puertaS = m.Buscar(QStringLiteral("puertaS"), -200, -1187);
    m.bocadillo = m.Buscar(QStringLiteral("bocadillo"), 1030, -1376);
    m.zoom = m.Buscar(QStringLiteral("zoom"), -1700, -1700);
    m.paredUpAbajo = m.Buscar(QStringLiteral("paredUp"), -868, -939);
    m.paredUpArriba = m.Buscar(QStringLiteral("paredUp"), 325, -1462);
    camara(m);
    return m;
}

BandaGlobo BandaDeGlobo(int jx, int jy)
{
    BandaGlobo b = BandaGlobo::Ninguna;
    if (jy >= -260)
        b = BandaGlobo::Entrada;
    if (jy >= -580 && jy < -379)
        b = BandaGlobo::Bifurcacion;
    if (jy >= -700 && jy < -479)
        b = BandaGlobo::Cuestionarios;
    if (jy >= -1200 && jy < -899)
        b = BandaGlobo::Puertas;
    if (jx > 1800)
        b = BandaGlobo::Perdido;
    return b;
}

std::array<QString, 4> LineasDeBanda(BandaGlobo b)
{
    auto c = [](int a, int b2, int c2, int d) {
        return std::array<QString, 4>{Texto(a), Texto(b2), Texto(c2), Texto(d)};
    };
    switch (b) {
    case BandaGlobo::Ninguna: return {};
    case BandaGlobo::Entrada: return c(38, 448, 449, 640);
    case BandaGlobo::Bifurcacion: return c(444, 445, 446, 447);
    case BandaGlobo::Cuestionarios: return c(450, 451, 452, 453);
    case BandaGlobo::Puertas: return c(454, 455, 456, 414);
    case BandaGlobo::Perdido:
        return {QStringLiteral("    Estas perdido..."), QStringLiteral("    ¡¡¡¡  Vuelve  !!!!"),
                QStringLiteral("    Es mejor seguir "), QStringLiteral("    estudiando.")};
    }
    return {};
}

QString FotogramaAndar(const char *familia, int pasoAndar)
{
    if (pasoAndar < 10 || pasoAndar > 64 || (pasoAndar - 10) % 6 != 0)
        return {};
    return QString::fromLatin1(familia) + QStringLiteral("%1").arg((pasoAndar - 10) / 6 + 1, 2, 10, QLatin1Char('0'));
}

void MoverJugador(MundoPaseo &m, EstadoPaseo &e, int cuenta, double factor)
{
    SpritePaseo &j = m.Jugador();
    e.JugadorX = int(std::lround(j.x));
    e.JugadorY = int(std::lround(j.y));
    const int JX = e.JugadorX, JY = e.JugadorY;

    // 1. Stops in every mode.
    if (JX < -819)
        pararIzquierda(m, e);
    if (JX >= -20 && j.y <= -1346)
        pararDerecha(m, e);
    if (j.y >= -995 && j.y <= -300 && JX < -469)
        pararIzquierda(m, e);
    if (JX > 869 && j.y >= -823 && j.y <= -300)
        pararDerecha(m, e);

    // 2. Zones.
    e.EnZonaCertificados = JX >= 1110;
    if (!e.EnZonaCertificados)
        e.ZonaCertificadosAtendida = false;
    e.EnZonaSalida = j.x < -180 && j.y > -150;
    if (!e.EnZonaSalida)
        e.ZonaSalidaAtendida = false;
    e.EnZonaAyuda = j.x > 300 && j.y > -150;
    if (!e.EnZonaAyuda)
        e.ZonaAyudaAtendida = false;

    // 3. Floor walls, two-sided.
    auto paredSuelo = [&](int limite) {
        if (JY < limite)
            pararAbajo(m, e);
        else
            pararArriba(m, e);
    };
    if (JY >= -476 && JY < -185 && (JX < -4 || JX > 89))
        paredSuelo(-299);
    if (JY >= -999 && JY < -708 && (JX < -486 || JX > 834 || (JX >= -362 && JX <= 710)))
        paredSuelo(-822);
    if (JY < -1231)
        paredSuelo(-1345);

    // 4. Balloon.
    const BandaGlobo banda = BandaDeGlobo(JX, JY);
    e.LineasGlobo = LineasDeBanda(banda);
    SpritePaseo &globo = m.S(m.bocadillo);
    globo.visible = banda != BandaGlobo::Ninguna;

    // 5. The automatic walk of the intro.
    if (e.PaseoIntro) {
        globo.x = j.x + 60;
        globo.y = j.y - 90;
        j.y -= 2;
        if (j.y < -250) {
            e.PaseoIntro = false;
            e.PaginaIntro = false;
        }
        m.Poner(m.jugador, QStringLiteral("manup01"));
        camara(m);
        return;
    }

    // 6. Further stops of the normal walk.
    if (JY >= -470 && JY < -189) {
        if (JX < 1)
            pararIzquierda(m, e);
        if (JX > 84)
            pararDerecha(m, e);
    }
    if (JY >= -993 && JY < -712) {
        if (JX >= -382 && JX < -361)
            pararDerecha(m, e);
        if (JX > 705 && JX <= 726)
            pararIzquierda(m, e);
        if (JX > 820)
            pararDerecha(m, e);
    }
    if (JY >= -1516 && JY < -1235 && JX >= -682 && JX < -661)
        pararDerecha(m, e);
    if (JY >= -300) {
        if (JX < -229)
            pararIzquierda(m, e);
        if (JX > 339)
            pararDerecha(m, e);
    }
    if (JY > 79)
        e.AndaAbajo = false;

    // 7. Arrival.
    llegada(m, e);

    // 8. Through an upper door.
    const SpritePaseo &puerta1 = m.S(m.Arriba(1).sprite);
    if (e.EntrandoArriba) {
        bool dentro = false;
        for (const PuertaPaseo &p : m.arriba)
            if (p.elegida && enPaso(m.S(p.sprite), JX))
                dentro = true;
        if (dentro) {
            e.AndaArriba = true;
            e.AndaDerecha = e.AndaIzquierda = false;
            for (const PuertaPaseo &p : m.arriba)
                if (p.elegida)
                    m.Poner(p.sprite, Lista::Tema, QStringLiteral("puer3"));
            if (JY < puerta1.y - 150) {
                e.EntrandoArriba = false;
                e.PuertaCruzada = true;
            }
        }
    }

    // 9. Through a lower door, while the pointer stays near the walker.
    const SpritePaseo &puerta8 = m.S(m.Abajo(8).sprite);
    if (e.EntrandoAbajo && JY < puerta8.y + puerta8.alto && std::abs(e.PunteroX - JX) < 70) {
        bool dentro = false;
        for (const PuertaPaseo &p : m.abajo)
            if (enPaso(m.S(p.sprite), JX))
                dentro = true;
        if (dentro) {
            e.AndaArriba = true;
            e.AndaDerecha = e.AndaIzquierda = false;
            for (const PuertaPaseo &p : m.abajo)
                if (p.elegida)
                    m.Poner(p.sprite, Lista::Tema, QStringLiteral("puer3"));
            if (JY < puerta8.y - 150) {
                e.EntrandoAbajo = false;
                e.PuertaCruzada = true;
            }
        }
    }

    // 10. Back out of a door.
    if (e.SaliendoArriba) {
        if (JY < puerta1.y + 100) {
            e.AndaAbajo = true;
            e.AndaArriba = false;
            for (const PuertaPaseo &p : m.arriba)
                if (p.elegida)
                    m.Poner(p.sprite, Lista::Tema, QStringLiteral("puer3"));
        } else {
            for (PuertaPaseo &p : m.arriba)
                p.elegida = false;
            e.SaliendoArriba = false;
        }
    }
    if (e.SaliendoAbajo) {
        if (JY < puerta8.y + 100) {
            e.AndaAbajo = true;
            e.AndaArriba = false;
            for (const PuertaPaseo &p : m.abajo)
                if (p.elegida)
                    m.Poner(p.sprite, Lista::Tema, QStringLiteral("puer3"));
        } else {
            for (PuertaPaseo &p : m.abajo)
                p.elegida = false;
            e.SaliendoAbajo = false;
        }
    }

    // 11. Movement.
    moverse(m, e, cuenta * factor);

    // 12. What goes with the walker.
    SpritePaseo &mapa = m.S(m.zoomC);
    mapa.x = j.x - 482;
    mapa.y = j.y + 375;
    mapa.z = 9;
    SpritePaseo &lupa = m.S(m.lupa);
    lupa.x = mapa.x + mapa.ancho;
    lupa.y = mapa.y;
    lupa.z = 10;
    SpritePaseo &salida = m.S(m.puertaS);
    salida.x = mapa.x + mapa.ancho;
    salida.y = mapa.y + lupa.alto - 1;
    salida.z = 10;
    SpritePaseo &diana = m.S(m.diana);
    diana.x = mapa.x + 30 + j.x / 24;
    diana.y = mapa.y + 70 + j.y / 22;
    diana.z = 10;
    SpritePaseo &zoom = m.S(m.zoom);
    zoom.x = j.x - 374;
    const SpritePaseo &pared = m.S(e.EntrandoAbajo ? m.paredUpAbajo : m.paredUpArriba);
    zoom.y = pared.y + 10 - zoom.alto;
    if (e.EntrandoArriba)
        for (const PuertaPaseo &p : m.arriba)
            if (p.elegida)
                m.Poner(p.sprite, Lista::Tema, QStringLiteral("puer3"));
    if (e.EntrandoAbajo)
        for (const PuertaPaseo &p : m.abajo)
            if (p.elegida)
                m.Poner(p.sprite, Lista::Tema, QStringLiteral("puer3"));
    globo.x = j.x + 60;
    globo.y = j.y - 90;
    j.tapadas = tapadasPorPuerta(m);

    // 13. Camera.
    camara(m);
}

void NuevoAnillo(MundoPaseo &m, QPoint puntero)
{
    const SpritePaseo &j = m.Jugador();
    SpritePaseo s;
    s.id = m.siguienteId++;
    s.lista = Lista::Comun;
    s.dibujo = QStringLiteral("circ1");
    const QSize t = m.tamano(s.lista, s.dibujo);
    s.ancho = t.width();
    s.alto = t.height();
    s.x = puntero.x() + j.x - 490;
    s.y = puntero.y() + j.y - 340;
    s.z = 2;
    m.sprites.push_back(s);
    m.anillos.push_back({s.id, 10, false});
    // Its draw step runs once at once: only this ring's.
    std::vector<AnilloPaseo> otros;
    otros.swap(m.anillos);
    m.anillos.push_back(otros.back());
    PasoAnillos(m);
    otros.back() = m.anillos.back();
    m.anillos.swap(otros);
}

void PasoAnillos(MundoPaseo &m)
{
    for (AnilloPaseo &a : m.anillos) {
        if (a.muerto)
            continue;
        if (a.paso >= 110 && a.paso <= 160 && a.paso % 10 == 0)
            for (size_t i = 0; i < m.sprites.size(); ++i)
                if (m.sprites[i].id == a.sprite)
                    m.Poner(int(i), QStringLiteral("circ%1").arg((a.paso - 110) / 10 + 1));
        a.paso += 5;
        if (a.paso >= 170)
            a.muerto = true;
    }
}

void QuitarMuertos(MundoPaseo &m)
{
    for (const AnilloPaseo &a : m.anillos)
        if (a.muerto)
            std::erase_if(m.sprites, [&](const SpritePaseo &s) { return s.id == a.sprite; });
    std::erase_if(m.anillos, [](const AnilloPaseo &a) { return a.muerto; });
}

bool MarcaActiva(const MundoPaseo &m)
{
    for (const AnilloPaseo &a : m.anillos)
        if (!a.muerto)
            return true;
    return false;
}
