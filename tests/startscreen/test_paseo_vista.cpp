// The walk-through on the start screen itself, with the shipped picture
// lists and captions: the arrow keys as a student presses them, and what a
// frame shows where the mini-map, a pillar or the balloon meet other things.

#include "startscreen/form0.h"

#include "carpeta_inicio.h"
#include "core/almacen.h"
#include "core/cargadores.h"
#include "core/textos.h"
#include "modos_prueba.h"
#include "secciones_prueba.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "startscreen/listas_paseo.h"
#include "startscreen/paseo.h"
#include "startscreen/paseo_mundo.h"
#include "startscreen/vista_paseo.h"
#include "tests/comun/sustituto.h"

#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {

struct Inicio {
    CarpetaPrueba carpeta;
    PantallaPrueba pantalla;
    Info info;
    Educacion educacion;
    Asistente asistente;
    Certificados certificados;
    Sustituto<std::optional<OrigenAjustes>> origen;
    QStringList preguntas;
    Sustituto<Preguntador> preguntador{InstalarPreguntador, [this](TipoPregunta, const QString &t) {
        preguntas << t;
        return false;
    }};
    std::unique_ptr<Tform0> f;
    PaseoInicio *p = nullptr;
    Inicio()
        : origen(InstalarOrigenAjustes,
                 EscribirFicherosInicio(carpeta, {{{6, "Asistente"}}, {}, QStringLiteral("IES Sol"), {"M", "S", "0"},
                                                  true}))
    {
        ReiniciarValoresInicio();
        f = std::make_unique<Tform0>();
        form0 = f.get();
        f->FormCreate();
        p = f->Paseo();
        // The shipped captions, for the signs and the balloon.
        CargarTextos((qEnvironmentVariable("RUMBORA_CARPETA") + QStringLiteral("/textos")).toStdString(),
                     almacen().LineasTextos);
        AsignarTextos();
        // Past the title page, at the usual pace.
        p->Estado.IntroActiva = p->Estado.PaginaIntro = p->Estado.PaseoIntro = false;
        p->Bucle.CuentaMovimiento = 25;
        p->Bucle.FactorVelocidad = 0.18;
        f->show();
        // The frames run when the test says.
        p->DXTimer.stop();
    }
    ~Inicio() { form0 = nullptr; }

    // The walker put somewhere; a frame places the camera and the mini-map.
    void colocar(double x, double y)
    {
        p->Mundo.Jugador().x = x;
        p->Mundo.Jugador().y = y;
        p->Bucle.Fotograma();
    }
    QPointF jugador() const { return {p->Mundo.Jugador().x, p->Mundo.Jugador().y}; }
    // Frames until the walker stands still (at most n); how many ran.
    int hastaParar(int n = 100)
    {
        for (int k = 0; k < n; ++k) {
            const QPointF antes = jugador();
            p->Bucle.Fotograma();
            if (jugador() == antes)
                return k;
        }
        return n;
    }
    // The same frame with the signs' captions blank.
    QImage sinRotulos() const
    {
        for (const TextoRotulo &r : TablaTextosRotulos())
            for (int c : {r.texto, r.texto2})
                if (c)
                    almacen().LineasTextos[c] = "";
        AsignarTextos();
        return fotograma();
    }
    // Where a sprite is drawn on the screen.
    QRect enPantalla(int sprite) const
    {
        const SpritePaseo &s = p->Mundo.S(sprite);
        const QPointF c = p->Mundo.camara;
        return QRect(int(std::lround(s.x)) + int(std::lround(c.x())), int(std::lround(s.y)) + int(std::lround(c.y())),
                     s.ancho, s.alto);
    }
    // The same frame without one sprite.
    QImage sinSprite(int sprite) const
    {
        p->Mundo.S(sprite).visible = false;
        p->Vista->Sincronizar();
        const QImage img = fotograma();
        p->Mundo.S(sprite).visible = true;
        p->Vista->Sincronizar();
        return img;
    }
    QImage fotograma() const
    {
        QImage img(1024, 768, QImage::Format_RGB32);
        QPainter pintor(&img);
        p->Vista->PintarEn(pintor);
        return img;
    }
};

// The keys go to the window as the system sends them: to whatever has focus.
void pulsar(Inicio &i, Qt::Key k) { QTest::keyPress(i.f->windowHandle(), k); }
void soltar(Inicio &i, Qt::Key k) { QTest::keyRelease(i.f->windowHandle(), k); }

} // namespace

class TestPaseoVista : public QObject {
    Q_OBJECT

private slots:
    void unPasoPorPulsacion_data()
    {
        QTest::addColumn<QList<int>>("teclas");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << 0 << -1;
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << 0 << 1;
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << -1 << 0;
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 1 << 0;
        QTest::newRow("up and right together") << QList<int>{Qt::Key_Up, Qt::Key_Right} << 1 << -1;
    }
    void unPasoPorPulsacion()
    {
        // The upper floor's hall, with room every way.
        QFETCH(QList<int>, teclas);
        QFETCH(int, dx);
        QFETCH(int, dy);
        Inicio i;
        i.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(i.f.get()));
        QVERIFY(i.p->Vista->hasFocus());
        i.colocar(0, -1100);
        const double paso = i.p->Bucle.PasoFlecha();
        const double d = i.p->Bucle.CuentaMovimiento * i.p->Bucle.FactorVelocidad;
        for (int t : teclas)
            pulsar(i, Qt::Key(t));
        for (int t : teclas)
            soltar(i, Qt::Key(t));
        const QPointF antes = i.jugador();
        i.hastaParar();
        const QPointF movido = i.jugador() - antes;
        // One step each way it goes, give or take the frame that finds it there.
        for (auto [m, signo] : {std::pair{movido.x(), dx}, std::pair{movido.y(), dy}}) {
            if (signo == 0) {
                QCOMPARE(m, 0.0);
                continue;
            }
            QVERIFY2(m * signo >= paso - d && m * signo <= paso + d, qPrintable(QString::number(m)));
        }
        QVERIFY(!i.p->Estado.AndaArriba && !i.p->Estado.AndaAbajo && !i.p->Estado.AndaDerecha &&
                !i.p->Estado.AndaIzquierda);
        // Three presses, three steps.
        for (int k = 0; k < 3; ++k) {
            for (int t : teclas)
                pulsar(i, Qt::Key(t));
            for (int t : teclas)
                soltar(i, Qt::Key(t));
            i.hastaParar();
        }
        const QPointF tres = i.jugador() - antes - movido;
        QVERIFY(std::abs(tres.x()) + std::abs(tres.y()) >= 3 * (paso - d));
    }

    void teclaMantenida()
    {
        // Held, the walk goes on frame after frame; let go, the step under
        // way ends and the walker stands.
        Inicio i;
        i.colocar(-600, -1100);
        const double paso = i.p->Bucle.PasoFlecha();
        const double d = i.p->Bucle.CuentaMovimiento * i.p->Bucle.FactorVelocidad;
        pulsar(i, Qt::Key_Right);
        const double x0 = i.jugador().x();
        for (int k = 0; k < 40; ++k)
            i.p->Bucle.Fotograma();
        QVERIFY(i.jugador().x() - x0 >= 39 * d);
        QCOMPARE(i.jugador().y(), -1100.0);
        // The system's repeats of a held key change nothing.
        QTest::keyPress(i.f->windowHandle(), Qt::Key_Right, Qt::NoModifier);
        soltar(i, Qt::Key_Right);
        const double suelta = i.jugador().x();
        QVERIFY(i.hastaParar() <= int(paso / d) + 2);
        QVERIFY(i.jugador().x() - suelta <= paso + d);
        // A wall stops a held key too.
        i.colocar(0, -1200);
        pulsar(i, Qt::Key_Up);
        for (int k = 0; k < 60; ++k)
            i.p->Bucle.Fotograma();
        QVERIFY(i.jugador().y() >= -1236);
        soltar(i, Qt::Key_Up);
    }

    void teclasSinEfecto()
    {
        // The title page starts with a click, as it says; keys do nothing there.
        Inicio i;
        i.colocar(0, -1100);
        i.p->Estado.IntroActiva = i.p->Estado.PaginaIntro = true;
        pulsar(i, Qt::Key_Down);
        soltar(i, Qt::Key_Down);
        QVERIFY(!i.p->Estado.AndaAbajo);
        i.p->Estado.IntroActiva = i.p->Estado.PaginaIntro = false;
        // A key held when the walk stops (a door, the help) is let go with it.
        pulsar(i, Qt::Key_Left);
        i.f->DetenerAnimacion();
        i.p->Inicializar();
        i.p->DXTimer.stop();
        const double x = i.jugador().x();
        i.hastaParar();
        QVERIFY(x - i.jugador().x() <= i.p->Bucle.PasoFlecha() + 5);
    }

    void teclaSueltaDuranteLaPregunta()
    {
        // Without a window manager the exit question never takes the
        // activation: an arrow let go while it is open never reaches the
        // walk. After "No" the girl stands, and the other arrow walks her.
        Inicio i;
        i.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(i.f.get()));
        i.colocar(-600, -1100);
        bool preguntado = false;
        // There the box never takes the focus from the walk: it has no
        // focus-out of its own.
        struct SinFoco : QObject {
            bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::FocusOut; }
        } sinFoco;
        Sustituto<Preguntador> sinGestor{InstalarPreguntador, [&](TipoPregunta, const QString &t) {
            preguntado = true;
            QMessageBox caja(QMessageBox::Question, QString(), t, QMessageBox::Yes | QMessageBox::No, i.f.get());
            i.p->Vista->installEventFilter(&sinFoco);
            QTimer::singleShot(50, &caja, [&] {
                i.p->Vista->removeEventFilter(&sinFoco);
                soltar(i, Qt::Key_Right);
                QTest::mouseClick(caja.button(QMessageBox::No), Qt::LeftButton);
            });
            return caja.exec() == QMessageBox::Yes;
        }};
        pulsar(i, Qt::Key_Right);
        i.p->Bucle.Fotograma();
        QVERIFY(i.p->Estado.AndaDerecha);
        pulsar(i, Qt::Key_Escape);
        QVERIFY(preguntado);
        QVERIFY(i.f->isVisible());
        // The step under way ends; she does not walk on by herself.
        const double d = i.p->Bucle.CuentaMovimiento * i.p->Bucle.FactorVelocidad;
        QVERIFY(i.hastaParar() <= int(i.p->Bucle.PasoFlecha() / d) + 2);
        const double x = i.jugador().x();
        pulsar(i, Qt::Key_Left);
        soltar(i, Qt::Key_Left);
        i.hastaParar();
        QVERIFY2(i.jugador().x() < x, qPrintable(QString::number(i.jugador().x() - x)));
    }

    void rotulosBajoElGlobo()
    {
        // In the upper hall the balloon stands over the "Alumnos de
        // Bachillerato" sign: the balloon hides the sign's words.
        Inicio i;
        i.colocar(-150, -1100);
        const SpritePaseo &g = i.p->Mundo.S(i.p->Mundo.bocadillo);
        QVERIFY(g.visible);
        const QRect globo(int(std::lround(g.x + i.p->Mundo.camara.x())), int(std::lround(g.y + i.p->Mundo.camara.y())),
                          g.ancho, g.alto);
        const QImage con = i.fotograma();
        const QImage sin = i.sinRotulos();
        QVERIFY(con != sin);
        QCOMPARE(con.copy(globo), sin.copy(globo));
    }

    void primerGloboUnaFrase()
    {
        // The first balloon is one sentence over its lines: no full stop
        // before its end.
        Inicio i;
        const auto l = LineasDeBanda(BandaGlobo::Entrada);
        for (size_t k = 1; k + 1 < l.size(); ++k)
            QVERIFY2(!l[k].trimmed().endsWith(QLatin1Char('.')), qPrintable(l[k]));
        QVERIFY(l.back().endsWith(QLatin1Char('.')));
    }

    void rotulosBajoElMapa()
    {
        // "Salir" at the bottom left, under the mini-map: its words are
        // under it too, as its sign is.
        Inicio i;
        i.colocar(156, -330);
        const QRegion mapa = i.p->Bucle.ZonaMapa();
        bool encima = false;
        for (const TextoPantalla &t : i.p->Bucle.TextosPaseo([&](const QString &s, int puntos) {
                 TextoPantalla m;
                 m.texto = s;
                 m.puntos = puntos;
                 return i.p->Vista->Rectangulo(m).size();
             }))
            encima |= t.bajoMapa && mapa.intersects(i.p->Vista->Rectangulo(t));
        QVERIFY(encima);
        const QImage con = i.fotograma();
        const QImage sin = i.sinRotulos();
        QVERIFY(con != sin);
        for (const QRect &r : mapa)
            QCOMPARE(con.copy(r), sin.copy(r));
    }

    void nadaEntreLosIconosDelMapa_data()
    {
        QTest::addColumn<QString>("dibujo");
        QTest::addColumn<QPoint>("rotulo");
        QTest::addColumn<QPointF>("jugador");
        // A sign under the icons beside the mini-map, at some walker places.
        QTest::newRow("exit sign, its right end at the icons' edge") << "rotulo1" << QPoint(-320, 70) << QPointF(156, -330);
        QTest::newRow("exit sign across the icons' joint") << "rotulo1" << QPoint(-320, 70) << QPointF(60, -300);
        QTest::newRow("exit sign under the exit icon") << "rotulo1" << QPoint(-320, 70) << QPointF(30, -340);
        QTest::newRow("continue sign, upper hall") << "rotulo2" << QPoint(-545, -700) << QPointF(-100, -1100);
        QTest::newRow("continue sign, half a pixel") << "rotulo2" << QPoint(-545, -700) << QPointF(-150.5, -1096.5);
    }
    void nadaEntreLosIconosDelMapa()
    {
        // The magnifier and the exit door stand one above the other beside
        // the mini-map: nothing of what lies under them shows between them.
        QFETCH(QString, dibujo);
        QFETCH(QPoint, rotulo);
        QFETCH(QPointF, jugador);
        Inicio i;
        i.colocar(jugador.x(), jugador.y());
        const MundoPaseo &m = i.p->Mundo;
        const int cartel = m.Buscar(dibujo, rotulo.x(), rotulo.y());
        QVERIFY(cartel >= 0);
        const QRegion iconos = QRegion(i.enPantalla(m.lupa)) + i.enPantalla(m.puertaS);
        QVERIFY(iconos.intersects(i.enPantalla(cartel)));
        const QImage con = i.fotograma();
        const QImage sin = i.sinSprite(cartel);
        QStringList vistos;
        for (const QRect &r : iconos & QRect(0, 0, 1024, 768))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (con.pixel(x, y) != sin.pixel(x, y))
                        vistos << QStringLiteral("(%1,%2)").arg(x).arg(y);
        QVERIFY2(vistos.isEmpty(), qPrintable(vistos.join(QLatin1Char(' '))));
    }

    void nadaSobreLaParedDeUnaPuerta_data()
    {
        QTest::addColumn<bool>("arriba");
        QTest::addColumn<int>("seccion");
        QTest::addColumn<QPointF>("jugador");
        QTest::newRow("upper door") << true << 3 << QPointF(-100, -1240);
        QTest::newRow("lower door") << false << 8 << QPointF(-120, -650);
    }
    void nadaSobreLaParedDeUnaPuerta()
    {
        // A double click on a door, in front of it: the girl walks up through
        // it, the section opens, and back on the start screen she walks out.
        // Nothing of her shows over the wall above the door meanwhile.
        QFETCH(bool, arriba);
        QFETCH(int, seccion);
        QFETCH(QPointF, jugador);
        Inicio i;
        MundoPaseo &m = i.p->Mundo;
        EstadoPaseo &e = i.p->Estado;
        i.colocar(jugador.x(), jugador.y());
        const int puerta = arriba ? m.Arriba(seccion).sprite : m.Abajo(seccion).sprite;
        const QPoint punto = i.enPantalla(puerta).center();
        QCursor::setPos(i.p->Vista->mapToGlobal(punto));
        i.p->Bucle.Fotograma();
        QTest::mouseDClick(i.p->Vista->viewport(), Qt::LeftButton, {}, punto);
        QVERIFY(arriba ? e.EntrandoArriba : e.EntrandoAbajo);
        int porEncima = 0, fotogramas = 0;
        auto mirar = [&] {
            ++fotogramas;
            const QRect chica = i.enPantalla(m.jugador);
            const int pared = i.enPantalla(puerta).top();
            const QImage con = i.fotograma();
            const QImage sin = i.sinSprite(m.jugador);
            if (fotogramas == 1)
                QVERIFY(con != sin);
            if (chica.top() >= pared)
                return;
            ++porEncima;
            const QRect encima = QRect(chica.topLeft(), QPoint(chica.right(), pared - 1)) & QRect(0, 0, 1024, 768);
            QVERIFY2(con.copy(encima) == sin.copy(encima),
                     qPrintable(QStringLiteral("frame %1: the girl at %2 over the wall above the door")
                                    .arg(fotogramas)
                                    .arg(m.Jugador().y)));
        };
        auto saliendo = [&] { return arriba ? e.SaliendoArriba : e.SaliendoAbajo; };
        for (int k = 0; k < 200 && !saliendo(); ++k) {
            i.p->Bucle.Fotograma();
            mirar();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(saliendo());
        QVERIFY(porEncima > 0);
        // Back on the start screen, out of the door.
        porEncima = 0;
        i.f->show();
        i.p->Inicializar();
        i.p->DXTimer.stop();
        for (int k = 0; k < 200 && saliendo(); ++k) {
            i.p->Bucle.Fotograma();
            mirar();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!saliendo());
        QVERIFY(porEncima > 0);
    }

    void pilaresJuntoALasPuertas()
    {
        // No pillar or wall in front of a door covers any of its picture.
        Inicio i;
        const MundoPaseo &m = i.p->Mundo;
        auto rect = [&](const SpritePaseo &s) { return QRect(int(s.x), int(s.y), s.ancho, s.alto); };
        std::vector<int> puertas;
        for (const PuertaPaseo &p : m.arriba)
            puertas.push_back(p.sprite);
        for (const PuertaPaseo &p : m.abajo)
            puertas.push_back(p.sprite);
        for (int k : puertas) {
            const SpritePaseo &puerta = m.S(k);
            const QImage dibujo = i.p->Tema.Dibujo(puerta.dibujo).toImage();
            for (const SpritePaseo &s : m.sprites) {
                if (!(s.dibujo.startsWith(QLatin1String("lateral")) || s.dibujo.startsWith(QLatin1String("pared"))) ||
                    s.z <= puerta.z)
                    continue;
                const QRect comun = rect(s).intersected(rect(puerta)).translated(-rect(puerta).topLeft());
                int cubiertos = 0;
                for (int y = comun.top(); y <= comun.bottom(); ++y)
                    for (int x = comun.left(); x <= comun.right(); ++x)
                        cubiertos += qAlpha(dibujo.pixel(x, y)) != 0;
                QVERIFY2(cubiertos == 0, qPrintable(QStringLiteral("%1 at %2 covers %3 pixels of the door at %4")
                                                        .arg(s.dibujo)
                                                        .arg(s.x)
                                                        .arg(cubiertos)
                                                        .arg(puerta.x)));
            }
        }
    }

    void globoConSitioDebajo()
    {
        // The balloon's fourth line ends well above its bottom edge.
        Inicio i;
        i.colocar(60, -100);
        QVERIFY(!i.p->Estado.LineasGlobo[3].isEmpty());
        const std::vector<TextoPantalla> textos = i.p->Bucle.TextosPaseo([](const QString &, int) { return QSize(); });
        const TextoPantalla &cuarta = textos.back();
        QCOMPARE(cuarta.texto, i.p->Estado.LineasGlobo[3]);
        QFont fuente(QStringLiteral("Times New Roman"));
        fuente.setPointSize(cuarta.puntos);
        const QFontMetrics fm(fuente);
        const int abajoLinea = cuarta.pos.y() + fm.height();
        // The edge: the lowest drawn row of the balloon in the line's middle.
        const SpritePaseo &globo = i.p->Mundo.S(i.p->Mundo.bocadillo);
        const QImage dibujo = i.p->Tema.Dibujo(QStringLiteral("bocadillo")).toImage();
        const int columna = cuarta.pos.x() + fm.horizontalAdvance(cuarta.texto) / 2 -
                            int(std::lround(globo.x + i.p->Mundo.camara.x()));
        int borde = dibujo.height() - 1;
        while (borde > 0 && qAlpha(dibujo.pixel(columna, borde)) == 0)
            --borde;
        // The edge is two pixels of ink.
        const int bordeEnPantalla = int(std::lround(globo.y + i.p->Mundo.camara.y())) + borde - 2;
        QVERIFY2(bordeEnPantalla - abajoLinea >= fm.height() / 4,
                 qPrintable(QStringLiteral("line ends at %1, edge at %2").arg(abajoLinea).arg(bordeEnPantalla)));
    }
};

QTEST_MAIN(TestPaseoVista)
#include "test_paseo_vista.moc"
