// The start screen as a whole: its creation from the program folder, the
// door screen's timers, the doors, the display offer and the exit.

#include "startscreen/form0.h"

#include "carpeta_inicio.h"
#include "shell/aplicacion.h"
#include "shell/pista.h"
#include "shell/rutinas_ventana.h"
#include "modos_prueba.h"
#include "secciones_prueba.h"
#include "startscreen/despacho.h"
#include "startscreen/pantalla_puertas.h"
#include "startscreen/paseo.h"
#include "startscreen/vista_paseo.h"
#include "shell/valores_inicio.h"
#include "tests/comun/sustituto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>
#include <QPushButton>
#include <QTest>

namespace {

// The sections behind the doors.
struct Secciones {
    Info info;
    Educacion educacion;
    Asistente asistente;
    Certificados certificados;
    Secciones() { llamadas.clear(); }
    QStringList visibles() const
    {
        QStringList v;
        const std::pair<const char *, const QWidget *> todas[] = {
            {"Info", &info}, {"Educacion", &educacion}, {"Asistente", &asistente}, {"Certificados", &certificados}};
        for (auto [n, w] : todas)
            if (w->isVisible())
                v << QString::fromLatin1(n);
        return v;
    }
};

struct Respuestas {
    QList<bool> si;
    QStringList preguntas;
    Sustituto<Preguntador> preguntador{InstalarPreguntador, [this](TipoPregunta, const QString &t) {
        preguntas << t;
        return si.isEmpty() ? false : si.takeFirst();
    }};
    explicit Respuestas(QList<bool> s) : si(std::move(s)) {}
};

const std::map<int, std::string> textos = {
    {6, "Asistente"},   {14, "Camina con las flechas"}, {16, "Elige la puerta que"}, {49, "\xbfSalir del programa?"},
    {82, "Retroceder"}, {84, "Carreras"},               {103, "Cat\xe1logo"},        {175, "Curso"},
    {222, "Acabar"},    {224, "Todos los t\xedtulos"},  {253, "Voy a cambiar"},      {254, "la pantalla."},
    {264, "\xa1Hola!"}, {265, "m\xe1s te interese"},    {266, "y pincha en ella."},  {267, "\xa1\xc1nimo!"},
    {306, "Uno"},       {551, "Dos"},                   {300, "Tres"},
    {18, "Con Retroceder vuelves al paseo."},
};

FicherosInicio Completos(FicherosInicio fi)
{
    if (fi.textos.empty())
        fi.textos = textos;
    if (fi.nombreCentro.isEmpty())
        fi.nombreCentro = QStringLiteral("IES Corazón");
    return fi;
}

struct Inicio {
    CarpetaPrueba carpeta;
    PantallaPrueba pantalla;
    Secciones destino;
    Sustituto<std::optional<OrigenAjustes>> origen;
    std::unique_ptr<Tform0> f;
    explicit Inicio(FicherosInicio fi = {})
        : origen(InstalarOrigenAjustes, EscribirFicherosInicio(carpeta, Completos(std::move(fi))))
    {
        ReiniciarValoresInicio();
        f = std::make_unique<Tform0>();
        form0 = f.get();
        f->FormCreate();
    }
    ~Inicio() { form0 = nullptr; }
};

} // namespace

class TestForm0 : public QObject {
    Q_OBJECT

private slots:
    void creacion_data()
    {
        QTest::addColumn<QStringList>("sin");
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<int>("mensajes");
        QTest::addColumn<bool>("aborta");
        QTest::newRow("every file") << QStringList{} << QStringList{} << 0 << false;
        QTest::newRow("no mapac: told") << QStringList{"mapac"} << QStringList{} << 1 << true;
        QTest::newRow("no maps: told for each") << QStringList{"mapa", "mapac", "mapam"} << QStringList{} << 3 << true;
        QTest::newRow("no tile: told") << QStringList{"partem"} << QStringList{} << 1 << true;
        QTest::newRow("no sign: told") << QStringList{"rotulon.bmp"} << QStringList{} << 1 << true;
        QTest::newRow("no heli.bmp: told") << QStringList{"heli.bmp"} << QStringList{} << 1 << true;
        QTest::newRow("no texts: told") << QStringList{"textos"} << QStringList{} << 1 << true;
        QTest::newRow("theme B not installed: told") << QStringList{} << QStringList{"B", "N", "0"} << 1 << true;
        QTest::newRow("Galician edition not installed") << QStringList{} << QStringList{"M", "N", "2"} << 1 << true;
        QTest::newRow("no girl frames: told") << QStringList{"fotogramas_chica.png"} << QStringList{} << 1 << true;
        QTest::newRow("walk-through asked, lists missing") << QStringList{} << QStringList{"M", "S", "0"} << 0
                                                           << false;
    }
    void creacion()
    {
        QFETCH(QStringList, sin);
        QFETCH(QStringList, parametros);
        QFETCH(int, mensajes);
        QFETCH(bool, aborta);
        Inicio i({{}, sin, {}, parametros});
        QCOMPARE(i.carpeta.mensajes.size(), mensajes);
        QCOMPARE(almacen().Abortar, aborta);
        if (aborta)
            return;
        const Almacen &a = almacen();
        QVERIFY(a.SinAnimacion);
        QVERIFY(!inicio().AnimacionActivada);
        QVERIFY(i.f->piloto.isActive());
        QCOMPARE(inicio().ColorRotulo, QColor(255, 255, 0));
        QCOMPARE(inicio().ColorResalte, QColor(255, 0, 0));
        QCOMPARE(inicio().AnchoParte, 174);
        QCOMPARE(inicio().AltoParte, 305);
        QCOMPARE(a.AjusteFuente, 0);
        QCOMPARE(PausaPista(), 30000);
        QCOMPARE(i.f->LabelCentro->text(), QStringLiteral("IES Corazón"));
        QCOMPARE(i.f->LabelCentro2->text(), QStringLiteral("IES Corazón"));
        QCOMPARE(i.f->LabelCentro2->pos(), i.f->LabelCentro->pos() - QPoint(2, 2));
        QCOMPARE(i.f->LabelAno->text(), QStringLiteral("2010-2011"));
        QCOMPARE(i.f->LabelCarreras->text(), QStringLiteral("Carreras"));
        QCOMPARE(i.f->LabelCat->text(), QStringLiteral("Catálogo"));
        QCOMPARE(i.f->BotRetroce->text(), QStringLiteral("Acabar"));
        QVERIFY(!i.f->BotRetroce->isHidden());
        QCOMPARE(i.f->LabelBocadillo1->text(), QStringLiteral("¡Hola!\nRumbora.\nCurso 2010-2011."));
        QCOMPARE(i.f->labelBocadillo2->text(),
                 QStringLiteral("Elige la puerta que\nmás te interese\ny pincha en ella.\n¡Ánimo!"));
        // The first two doors show their hints only after the walker.
        QVERIFY(i.f->LabelCarreras->toolTip().isEmpty());
        QVERIFY(i.f->LabelCat->toolTip().isEmpty());
        QVERIFY(i.f->LabelAsistente->toolTip().isEmpty());
    }

    void caminaYHabla()
    {
        Inicio i;
        for (int k = 0; k < 20; ++k)
            i.f->pilotoTimer();
        QVERIFY(!i.f->piloto.isActive());
        QVERIFY(i.f->TimerTexto.isActive());
        QVERIFY(!i.f->Bocadillo1->isHidden());
        QVERIFY(!i.f->LabelBocadillo1->isHidden());
        QVERIFY(i.f->labelBocadillo2->isHidden());
        QCOMPARE(i.f->LabelCarreras->toolTip(), QStringLiteral("Uno\nDos\nTres"));
        i.f->TimerTextoTimer();
        QVERIFY(!i.f->TimerTexto.isActive());
        QVERIFY(i.f->LabelBocadillo1->isHidden());
        QVERIFY(!i.f->labelBocadillo2->isHidden());
    }

    void puerta_data()
    {
        QTest::addColumn<int>("pasosPiloto");
        QTest::addColumn<bool>("segundoTexto");
        QTest::addColumn<QString>("puerta");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QStringList>("visibles");
        QTest::newRow("while the girl walks")
            << 6 << false << "LabelCarreras" << QStringList{"Info.BotInformacionClick", "Info.FormActivate"}
            << QStringList{"Info"};
        QTest::newRow("with the second bubble text") << 20 << true << "LabelCuesE"
                                                     << QStringList{"Educacion.EntrarCuestionario"}
                                                     << QStringList{"Educacion"};
        QTest::newRow("the assistant") << 20 << false << "LabelAsistente" << QStringList{"Asistente.Entrar"}
                                       << QStringList{"Asistente"};
    }
    void puerta()
    {
        QFETCH(int, pasosPiloto);
        QFETCH(bool, segundoTexto);
        QFETCH(QString, puerta);
        QFETCH(QStringList, entradas);
        QFETCH(QStringList, visibles);
        Inicio i;
        i.f->show();
        for (int k = 0; k < pasosPiloto; ++k)
            i.f->pilotoTimer();
        if (segundoTexto)
            i.f->TimerTextoTimer();
        auto *l = i.f->findChild<EtiquetaActiva *>(puerta);
        QVERIFY(l);
        QTest::mouseClick(l, Qt::LeftButton);
        QVERIFY(i.f->TimerPuerta.isActive());
        QVERIFY(!i.f->piloto.isActive());
        QVERIFY(!i.f->TimerTexto.isActive());
        for (QLabel *b : {i.f->Bocadillo1, i.f->LabelBocadillo1, i.f->labelBocadillo2})
            QVERIFY(b->isHidden());
        QVERIFY(l->toolTip().isEmpty());
        // A second door during the animation is ignored.
        QTest::mouseClick(i.f->LabelFPM, Qt::LeftButton);
        for (int k = 0; k < 5; ++k)
            i.f->TimerPuertaTimer();
        QVERIFY(!i.f->TimerPuerta.isActive());
        QVERIFY(i.f->TimerZoom.isActive());
        for (int k = 0; k < 10; ++k)
            i.f->TimerZoomTimer();
        QVERIFY(llamadas.isEmpty());
        QVERIFY(i.destino.visibles().isEmpty());
        i.f->TimerZoomTimer();
        QVERIFY(!i.f->TimerZoom.isActive());
        QCOMPARE(llamadas, entradas);
        QCOMPARE(i.destino.visibles(), visibles);
        // The assistant is shown over the start screen, which takes no clicks.
        QCOMPARE(i.f->isVisible(), puerta == "LabelAsistente");
        QCOMPARE(i.f->isEnabled(), puerta != "LabelAsistente");
        const int seccion = puerta == "LabelCarreras" ? 1 : puerta == "LabelCuesE" ? 9 : 11;
        QCOMPARE(inicio().SeccionElegida, seccion);
        QCOMPARE(DesdeAsistente(), puerta == "LabelAsistente");
    }

    void cartelDeCertificados()
    {
        Inicio i;
        i.f->PasoAyuda = 4;
        i.f->show();
        QTest::mouseClick(i.f->ImageDejar, Qt::LeftButton);
        QCOMPARE(i.destino.visibles(), QStringList{"Certificados"});
        QCOMPARE(llamadas, QStringList{"Certificados.Entrar"});
        QVERIFY(!i.f->isVisible());
        QCOMPARE(i.f->PasoAyuda, 0);
    }

    void colores()
    {
        Inicio i;
        auto mover = [](QWidget *w, QPoint p) {
            QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        mover(i.f->LabelIti, QPoint(10, 10));
        QCOMPARE(i.f->LabelIti->palette().color(QPalette::Window), QColor(255, 0, 0));
        mover(i.f->mosaico, QPoint(600, 400));
        QCOMPARE(i.f->LabelIti->palette().color(QPalette::Window), QColor(Qt::black));
    }

    // Back from the certificates screen the sign is in its own colour, not
    // in the hover colour it had when it was clicked.
    void dejarVuelveApagado()
    {
        Inicio i;
        i.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(i.f.get()));
        const QColor rotulo = inicio().ColorRotulo, resalte = inicio().ColorResalte;
        QTest::mouseMove(i.f->LabelDejar, QPoint(20, 10));
        QTRY_COMPARE(i.f->LabelDejar->palette().color(QPalette::WindowText), resalte);
        QTest::mouseClick(i.f->LabelDejar, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(i.destino.visibles(), QStringList{"Certificados"});
        i.destino.certificados.hide();
        VolverDeSeccion();
        QVERIFY(i.f->isVisible());
        QCOMPARE(i.f->LabelDejar->palette().color(QPalette::WindowText), rotulo);
        for (EtiquetaActiva *puerta : i.f->Pantalla->Puertas)
            QCOMPARE(puerta->palette().color(QPalette::Window), QColor(Qt::black));
    }

    // The school's name reads whole at the foot of the door screen, clear of
    // the doors and of the school year.
    void nombreDelCentro_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("unaLinea");
        QTest::newRow("short") << QStringLiteral("IES Corazón") << true;
        QTest::newRow("long: a smaller font")
            << QStringLiteral("Instituto de Educación Secundaria Ntra. Sra. de la Almudena") << true;
        QTest::newRow("very long: two lines")
            << QStringLiteral("Instituto de Educación Secundaria Obligatoria y Bachillerato Nuestra Señora de la "
                              "Asunción de Villanueva de la Cañada")
            << false;
    }
    void nombreDelCentro()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, unaLinea);
        Inicio i({{}, {}, nombre, {}});
        i.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(i.f.get()));
        for (QLabel *l : {i.f->LabelCentro, i.f->LabelCentro2}) {
            QVERIFY(l->isVisible());
            QCOMPARE(l->text(), nombre);
            const QRect r = l->geometry();
            QVERIFY(r.left() >= 0 && r.right() < 1024);
            QVERIFY(r.top() > i.f->LabelProfe->geometry().bottom());
            QVERIFY(r.bottom() <= i.f->LabelAno->geometry().bottom());
            const QFontMetrics fm(l->font());
            const QRect texto = fm.boundingRect(QRect(0, 0, r.width(), 1000),
                                                (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignHCenter, nombre);
            QVERIFY2(texto.width() <= r.width() && texto.height() <= r.height(), qPrintable(nombre));
            QCOMPARE(!l->wordWrap(), unaLinea);
            if (unaLinea)
                QVERIFY(fm.horizontalAdvance(nombre) <= r.width());
            QVERIFY(l->font().pixelSize() >= 11);
        }
    }

    void salida_data()
    {
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("cambiada");
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<QStringList>("cambios");
        QTest::newRow("Esc, No: keeps running") << false << true << false << QStringList{};
        QTest::newRow("Esc, Yes, display unchanged") << true << false << true << QStringList{};
        QTest::newRow("Esc, Yes after a switch: the stored mode") << true << true << true << QStringList{"sistema"};
    }
    void salida()
    {
        QFETCH(bool, si);
        QFETCH(bool, cambiada);
        QFETCH(bool, cierra);
        QFETCH(QStringList, cambios);
        Inicio i;
        i.f->show();
        almacen().PantallaCambiada = cambiada;
        Respuestas r({si});
        QTest::keyClick(i.f.get(), Qt::Key_Escape);
        QCOMPARE(r.preguntas, QStringList{QStringLiteral("¿Salir del programa?")});
        QCOMPARE(i.f->isVisible(), !cierra);
        QCOMPARE(i.pantalla.modos->cambios, cambios);
        QCOMPARE(almacen().Abortar, cierra);
    }

    void abortarAlVolver()
    {
        // A loader that failed after start-up: showing the start screen asks
        // to leave; No keeps the flag, so the question comes again.
        Inicio i;
        i.f->show();
        almacen().Abortar = true;
        Respuestas r({false, false});
        i.f->hide();
        i.f->MostrarInicio();
        QTRY_COMPARE(r.preguntas.size(), 1);
        QVERIFY(i.f->isVisible());
        i.f->hide();
        i.f->MostrarInicio();
        QTRY_COMPARE(r.preguntas.size(), 2);
    }

    void ofertaPantalla_data()
    {
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("con16");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<bool>("cambiada");
        QTest::newRow("1024x768 32 bits: nothing asked") << QSize(1024, 768) << 32 << true << true << 0
                                                         << QStringList{} << false;
        QTest::newRow("1024x768 8 bits, yes: to 16 bits") << QSize(1024, 768) << 8 << true << true << 1
                                                          << QStringList{"1024x768x16"} << true;
        QTest::newRow("1280x1024 32 bits, yes: keeps 32") << QSize(1280, 1024) << 32 << true << true << 1
                                                          << QStringList{"1024x768x32"} << true;
        QTest::newRow("1280x1024, no") << QSize(1280, 1024) << 32 << false << true << 1 << QStringList{} << false;
        QTest::newRow("1280x1024, yes, no 16-bit mode listed") << QSize(1280, 1024) << 32 << true << false << 1
                                                               << QStringList{} << false;
    }
    void ofertaPantalla()
    {
        QFETCH(QSize, pantalla);
        QFETCH(int, bits);
        QFETCH(bool, si);
        QFETCH(bool, con16);
        QFETCH(int, preguntas);
        QFETCH(QStringList, cambios);
        QFETCH(bool, cambiada);
        Inicio i;
        i.pantalla.modos->lista = {{1280, 1024, 32}, {1024, 768, 32}};
        if (con16)
            i.pantalla.modos->lista.push_back({1024, 768, 16});
        Respuestas r({si});
        i.f->OfrecerResolucion(pantalla, bits);
        QCOMPARE(r.preguntas.size(), preguntas);
        if (preguntas)
            QCOMPARE(r.preguntas.first(), QStringLiteral("Voy a cambiar la pantalla."));
        QCOMPARE(i.pantalla.modos->cambios, cambios);
        QCOMPARE(almacen().PantallaCambiada, cambiada);
        if (cambiada) {
            QCOMPARE(almacen().AnchoOriginal, pantalla.width());
            QCOMPARE(almacen().AltoOriginal, pantalla.height());
            QCOMPARE(almacen().BitsOriginal, bits);
        }
    }

    void ayudaDelPaseo()
    {
        Inicio i;
        for (int k = 0; k < 9; ++k)
            i.f->TimerAyudaTimer();
        QVERIFY(!i.f->TimerAyuda.isActive());
        QCOMPARE(i.f->PasoAyuda, 0);
        QVERIFY(!i.f->PanelAyuda->isHidden());
        QCOMPARE(i.f->PanelAyuda->LabelAyu[0]->text(), QStringLiteral("Camina con las flechas"));
        QCOMPARE(i.f->PanelAyuda->LabelAyu[2]->text(), QStringLiteral("Elige la puerta que"));
        // Every line within the panel.
        for (const QLabel *l : i.f->PanelAyuda->LabelAyu)
            QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width());
    }

    // What the program says before it ends for want of a picture.
    void finSinDibujo_data()
    {
        QTest::addColumn<QStringList>("sin");
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("mensaje");
        const QString noTraido = QStringLiteral("Faltan los dibujos del tema %1 (%2): el programa trae los del tema M. "
                                                "Elija el tema M en rumbora10_11.ini o al iniciar el programa.");
        QTest::newRow("theme B") << QStringList{} << "B" << noTraido.arg("B", "suelob");
        QTest::newRow("theme S") << QStringList{} << "S" << noTraido.arg("S", "suelos");
        QTest::newRow("theme I") << QStringList{} << "I" << noTraido.arg("I", "sueloi");
        QTest::newRow("theme M without its tile")
            << QStringList{"partem"} << "M" << "Faltan ficheros (partem). Vuelva a instalar el programa";
        QTest::newRow("heli.bmp") << QStringList{"heli.bmp"} << "M"
                                  << "Faltan ficheros (heli.bmp). Vuelva a instalar el programa";
    }
    void finSinDibujo()
    {
        QFETCH(QStringList, sin);
        QFETCH(QString, tema);
        QFETCH(QString, mensaje);
        Inicio i({{}, sin, {}, {tema, "N", "0"}});
        QCOMPARE(i.carpeta.mensajes, QStringList{mensaje});
        QVERIFY(almacen().Abortar);
    }

    void paseo_data()
    {
        QTest::addColumn<QStringList>("sin");
        QTest::addColumn<QStringList>("vacios");
        QTest::addColumn<QString>("danada"); // the common list: "cortada" 1000 bytes short, or its "indice" at random
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("animado");
        QTest::addColumn<bool>("aborta");
        const QStringList nada;
        const QStringList noFunciona{"No funcionará la animación."};
        QTest::newRow("lists and title page") << nada << nada << "" << nada << true << false;
        QTest::newRow("theme list unreadable: told")
            << nada << QStringList{"meso.DXG"} << "" << noFunciona << false << false;
        QTest::newRow("common list unreadable: told")
            << nada << QStringList{"segdxg1.DXG"} << "" << noFunciona << false << false;
        QTest::newRow("common list cut short: told") << nada << nada << "cortada" << noFunciona << false << false;
        QTest::newRow("common list with a random index: told")
            << nada << nada << "indice" << noFunciona << false << false;
        QTest::newRow("theme list missing: door screen")
            << QStringList{"meso.DXG"} << nada << "" << nada << false << false;
        QTest::newRow("no title page: told, the program ends")
            << QStringList{"MapaMeso.bmp"} << nada << ""
            << QStringList{"Faltan ficheros (MapaMeso.bmp). Vuelva a instalar el programa"} << true << true;
    }
    void paseo()
    {
        QFETCH(QStringList, sin);
        QFETCH(QStringList, vacios);
        QFETCH(QString, danada);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, animado);
        QFETCH(bool, aborta);
        auto danar = [danada](const QString &nombre, QByteArray b) {
            if (nombre != QLatin1String(dibujos::kListaComun))
                return b;
            if (danada == QLatin1String("cortada"))
                return b.left(b.size() - 1000);
            if (danada == QLatin1String("indice")) {
                QRandomGenerator azar(2011);
                for (qsizetype k = qFromBigEndian<quint32>(b.constData() + 8); k < b.size(); k += 5)
                    b[k] = char(azar.bounded(256));
            }
            return b;
        };
        Inicio i({{}, sin, {}, {"M", "S", "0"}, true, vacios, danar});
        QCOMPARE(i.carpeta.mensajes, mensajes);
        QCOMPARE(almacen().Abortar, aborta);
        QCOMPARE(!almacen().SinAnimacion, animado);
        QCOMPARE(i.f->Paseo() != nullptr, animado);
        QCOMPARE(i.f->piloto.isActive(), !animado);
        QCOMPARE(i.f->BotRetroce->isHidden(), animado);
        QCOMPARE(i.f->BotRetroce->text(), animado ? QStringLiteral("Retroceder") : QStringLiteral("Acabar"));
        if (!animado)
            return;
        const PaseoInicio *p = i.f->Paseo();
        // Theme M opens on the title page; the pace comes from the clock.
        QVERIFY(p->Estado.IntroActiva && p->Estado.PaginaIntro && !p->Estado.PaseoIntro);
        QVERIFY(inicio().CuentaMovimiento > 0);
        QCOMPARE(p->Bucle.NombreCentro, QStringLiteral("IES Corazón"));
        QVERIFY(!i.f->Panelcomienzo->isHidden());
    }

    // A picture that does not decode during the walk: one real message box,
    // closed by the student after a while, then the door screen; the frames
    // do not run into a second box meanwhile.
    void paseoDibujoIlegible()
    {
        Inicio i({{}, {}, {}, {"M", "S", "0"}, true, {}, [](const QString &nombre, QByteArray b) {
                      return nombre == QLatin1String(dibujos::kListaComun) ? DanarDibujoLista(b, "diana2") : b;
                  }});
        QVERIFY(i.carpeta.mensajes.isEmpty());
        i.f->show();
        PaseoInicio *p = i.f->Paseo();
        QVERIFY(p && p->DXTimer.isActive());
        p->Estado.IntroActiva = p->Estado.PaginaIntro = false;
        QStringList cajas;
        Sustituto<PresentadorMensajes> presentador{InstalarPresentador, [&](TipoMensaje t, const QString &texto) {
            cajas << texto;
            QTimer::singleShot(300, [] {
                if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    QTest::mouseClick(caja->button(QMessageBox::Ok), Qt::LeftButton);
            });
            PresentarEnCaja(t, texto);
        }};
        // The dot blinks to "diana2" on the eleventh frame.
        for (int k = 0; k < 15 && cajas.isEmpty(); ++k)
            QMetaObject::invokeMethod(&p->DXTimer, "timeout");
        QCOMPARE(cajas.size(), 1);
        QVERIFY2(cajas.front().startsWith(QStringLiteral("No funcionará la animación.\nfalta el dibujo 'diana2'")),
                 qPrintable(cajas.front()));
        QTRY_VERIFY(i.f->Paseo() == nullptr);
        QCOMPARE(cajas.size(), 1);
        QVERIFY(almacen().SinAnimacion);
        QVERIFY(i.f->piloto.isActive());
        QVERIFY(!i.f->BotRetroce->isHidden());
        QCOMPARE(i.f->BotRetroce->text(), QStringLiteral("Acabar"));
        QVERIFY(!almacen().Abortar);
    }

    void paseoSeccionYVuelta()
    {
        // A crossed door opens its section: the frames stop behind it and
        // start again when the start screen comes back.
        Inicio i({{}, {}, {}, {"M", "S", "0"}, true});
        i.f->show();
        PaseoInicio *p = i.f->Paseo();
        QVERIFY(p->DXTimer.isActive());
        p->Estado.IntroActiva = p->Estado.PaginaIntro = false;
        p->Mundo.Arriba(1).elegida = true;
        p->Estado.PuertaCruzada = true;
        p->Bucle.Fotograma();
        QVERIFY(!p->DXTimer.isActive());
        QVERIFY(i.f->TimerZoom.isActive());
        i.f->TimerZoomTimer();
        QCOMPARE(i.destino.visibles(), QStringList{"Info"});
        QVERIFY(!i.f->isVisible());
        QVERIFY(p->Estado.SaliendoArriba);
        i.f->MostrarInicio();
        QVERIFY(p->DXTimer.isActive());
        QVERIFY(p->Vista->isVisible());
    }

    // The balloon's four lines stand clear of its frame, the last one too.
    void paseoGlobo()
    {
        FicherosInicio fi{{}, {}, {}, {"M", "S", "0"}, true};
        fi.textos = textos;
        fi.textos[38] = "Arriba est\xe1n las puertas";
        fi.textos[448] = "con toda la informaci\xf3n:";
        fi.textos[449] = "carreras, F.P., PCPI...";
        fi.textos[640] = "Entra por la que quieras.";
        Inicio i(fi);
        i.f->show();
        PaseoInicio *p = i.f->Paseo();
        p->Estado.IntroActiva = p->Estado.PaginaIntro = false;
        QTRY_COMPARE(p->Estado.LineasGlobo[3], QStringLiteral("Entra por la que quieras."));
        QImage cuadro(1024, 768, QImage::Format_RGB32);
        {
            QPainter pintor(&cuadro);
            p->Vista->PintarEn(pintor);
        }
        // The balloon's box on the screen: (24, 2, 224, 78) of its picture.
        const SpritePaseo &globo = p->Mundo.S(p->Mundo.bocadillo);
        QVERIFY(globo.visible);
        const QRect caja(int(globo.x + p->Mundo.camara.x()) + 24, int(globo.y + p->Mundo.camara.y()) + 2, 224, 78);
        auto tinta = [&](int y) {
            for (int x = caja.left() + 20; x < caja.right() - 20; ++x)
                if (qGray(cuadro.pixel(x, y)) < 100)
                    return true;
            return false;
        };
        int filasConTinta = 0;
        for (int y = caja.top(); y <= caja.bottom(); ++y)
            filasConTinta += tinta(y);
        QVERIFY(filasConTinta > 30);
        // Three clear rows inside the frame, above and below the lines.
        for (int d = 2; d <= 4; ++d) {
            QVERIFY2(!tinta(caja.top() + d), qPrintable(QString::number(d)));
            QVERIFY2(!tinta(caja.bottom() - d), qPrintable(QString::number(d)));
        }
    }

    void paseoSalida()
    {
        // The exit question stops the frames while it is open and is not
        // asked a second time meanwhile; "No" lets the walk go on.
        Inicio i({{}, {}, {}, {"M", "S", "0"}, true});
        i.f->show();
        PaseoInicio *p = i.f->Paseo();
        int preguntas = 0;
        bool andabaDurante = true;
        Sustituto<Preguntador> preguntador{InstalarPreguntador, [&](TipoPregunta, const QString &) {
            ++preguntas;
            andabaDurante = p->DXTimer.isActive();
            emit p->Vista->Escape();
            return false;
        }};
        emit p->Vista->Escape();
        QCOMPARE(preguntas, 1);
        QVERIFY(!andabaDurante);
        QVERIFY(p->DXTimer.isActive());
        QVERIFY(i.f->isVisible());
    }

    void paseoAyuda()
    {
        // The help zone: the walk stops under the help panel; its back button
        // starts it again.
        Inicio i({{}, {}, {}, {"M", "S", "0"}, true});
        i.f->show();
        PaseoInicio *p = i.f->Paseo();
        p->Estado.IntroActiva = p->Estado.PaginaIntro = false;
        p->Mundo.Jugador().x = 301;
        p->Mundo.Jugador().y = -100;
        p->Bucle.Fotograma();
        QVERIFY(!p->DXTimer.isActive());
        QVERIFY(!p->Vista->isVisible());
        QVERIFY(i.f->TimerAyuda.isActive());
        i.f->TimerAyudaTimer();
        QVERIFY(!i.f->BotRetroce->isHidden());
        QTest::mouseClick(i.f->BotRetroce, Qt::LeftButton);
        QVERIFY(i.f->PanelAyuda->isHidden());
        QVERIFY(p->DXTimer.isActive());
        QVERIFY(p->Vista->isVisible());
    }
};

QTEST_MAIN(TestForm0)
#include "test_form0.moc"
