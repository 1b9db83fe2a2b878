// Start-up: the windows in their order, the splash progress, the early stops.

#include "shell/aplicacion.h"
#include "shell/arranque.h"
#include "shell/lista_imagenes.h"
#include "startscreen/despacho.h"
#include "tests/comun/cajas_prueba.h"
#include "shell/bienvenida.h"
#include "shell/dialogo.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"
#include "shell/valores_inicio.h"
#include "fixture.h"
#include "tests/comun/sustituto.h"
#include "tests/startscreen/carpeta_inicio.h"
#include "tests/guidance/ficheros_guia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressBar>
#include <QTest>

namespace {

struct Registro {
    QStringList creadas;
    QList<int> progreso;
};

// The program's own table, with each window replaced by a recorder that
// raises Abortar when it is the chosen one.
std::vector<PasoCreacion> pasosQueRegistran(Registro &r, TBienvenida &b, const QString &queAborta)
{
    std::vector<PasoCreacion> pasos = PasosCreacion();
    for (PasoCreacion &p : pasos) {
        const QString nombre = QString::fromLatin1(p.objeto);
        p.crear = [&r, &b, nombre, queAborta]() -> QWidget * {
            r.creadas << nombre;
            r.progreso << b.ProgressBar1->value();
            if (nombre == queAborta)
                almacen().Abortar = true;
            return new QWidget;
        };
    }
    return pasos;
}

const QStringList todas = {QStringLiteral("form0"),   QStringLiteral("Form6"),     QStringLiteral("Estadisticas"),
                           QStringLiteral("Form1"),   QStringLiteral("Form2"),     QStringLiteral("Form5"),
                           QStringLiteral("Form3"),   QStringLiteral("Form4"),     QStringLiteral("FIniPro"),
                           QStringLiteral("Certifica"), QStringLiteral("profe"),   QStringLiteral("FormCat"),
                           QStringLiteral("Form7")};

class Lanza : public QWidget {
public:
    void FormCreate()
    {
        setObjectName(QStringLiteral("antes"));
        throw ErrorRango();
    }
};
QPointer<Lanza> lanza;

// A window that reads its data at start-up and builds its widgets late; the
// build fails halfway.
class Tardia : public QWidget, public EntradaSimple {
public:
    Tardia() { secciones().Catalogo.Poner(this, this); }
    void CargarDatos() { ++datos; }
    int datos = 0, construcciones = 0;
    QLabel *rotulo = nullptr;

protected:
    void ConstruirVentana() override
    {
        ++construcciones;
        rotulo = new QLabel(this);
        throw ErrorRango();
    }
};
QPointer<Tardia> tardia;

// A start screen with one door.
class InicioPrueba : public QWidget, public EntradasInicio {
public:
    InicioPrueba()
    {
        setObjectName(QStringLiteral("form0"));
        resize(300, 200);
        secciones().Inicio.Poner(this, this);
    }
    ~InicioPrueba() override { secciones().Inicio.Poner(nullptr, nullptr); }
    void MostrarInicio() override { show(); }
    void Terminar() override {}
    const TImageList &ImagenesChica() const override { return imagenes_; }
    const TImageList &ImagenesIconos() const override { return imagenes_; }

private:
    TImageList imagenes_;
};

} // namespace

class TestArranque : public QObject {
    Q_OBJECT

private slots:
    void orden_data()
    {
        QTest::addColumn<QString>("queAborta");
        QTest::addColumn<int>("creadas");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("nothing raised") << QString() << 13 << true;
        QTest::newRow("start screen: stops after the statistics") << QStringLiteral("form0") << 3 << false;
        QTest::newRow("Form2: nothing from Form5 on") << QStringLiteral("Form2") << 5 << false;
        QTest::newRow("Form5: on up to FIniPro") << QStringLiteral("Form5") << 9 << false;
        QTest::newRow("Form3: on up to FIniPro") << QStringLiteral("Form3") << 9 << false;
        QTest::newRow("Form4: on up to FIniPro") << QStringLiteral("Form4") << 9 << false;
        QTest::newRow("FormCat: stops after Form7") << QStringLiteral("FormCat") << 13 << false;
        QTest::newRow("Form7, the last test") << QStringLiteral("Form7") << 13 << false;
    }
    void orden()
    {
        QFETCH(QString, queAborta);
        QFETCH(int, creadas);
        QFETCH(bool, sigue);
        CarpetaPrueba carpeta;
        TBienvenida b;
        Registro r;
        std::vector<std::unique_ptr<QWidget>> ventanas;
        QCOMPARE(CrearVentanas(pasosQueRegistran(r, b, queAborta), &b, ventanas), sigue);
        QCOMPARE(r.creadas, todas.mid(0, creadas));
        const QList<int> progreso = {10, 10, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100};
        QCOMPARE(r.progreso, progreso.mid(0, creadas));
        QCOMPARE(int(ventanas.size()), creadas);
        // Only the start screen ends the program when it closes.
        QVERIFY(ventanas[0]->testAttribute(Qt::WA_QuitOnClose));
        for (size_t i = 1; i < ventanas.size(); ++i)
            QVERIFY(!ventanas[i]->testAttribute(Qt::WA_QuitOnClose));
    }

    void errorEnLaCreacion()
    {
        CarpetaPrueba carpeta;
        Registro r;
        TBienvenida b;
        std::vector<PasoCreacion> pasos = {{"Lanza", 50, true, Creador(lanza)},
                                           {"Otra", -1, false, [&r] { r.creadas << "Otra"; return new QWidget; }}};
        std::vector<std::unique_ptr<QWidget>> ventanas;
        QVERIFY(CrearVentanas(pasos, &b, ventanas));
        QCOMPARE(carpeta.errores.size(), 1);
        QCOMPARE(int(ventanas.size()), 2);
        QCOMPARE(ventanas[0].get(), static_cast<QWidget *>(lanza.data()));
        QCOMPARE(lanza->objectName(), QStringLiteral("antes"));
        QCOMPARE(r.creadas, QStringList{QStringLiteral("Otra")});
    }

    void construccionTardia()
    {
        CarpetaPrueba carpeta;
        std::vector<PasoCreacion> pasos = {{"Tardia", -1, false, Creador(tardia)}};
        std::vector<std::unique_ptr<QWidget>> ventanas;
        QVERIFY(CrearVentanas(pasos, nullptr, ventanas));
        QCOMPARE(tardia->datos, 1);
        QCOMPARE(tardia->construcciones, 0);
        QVERIFY(!tardia->rotulo);
        // The first way in builds it; a failing build shows its error once,
        // is never built twice, and no way in reaches its half-built widgets.
        QVERIFY(!secciones().Catalogo.get());
        QVERIFY(!secciones().Catalogo.Ventana());
        QVERIFY(!secciones().Catalogo.SinConstruir());
        QVERIFY(!secciones().Catalogo);
        QCOMPARE(tardia->construcciones, 1);
        QVERIFY(tardia->rotulo);
        QVERIFY(!tardia->Construida());
        QCOMPARE(carpeta.errores, QStringList{QString::fromUtf8(ErrorRango().what())});
        ventanas.clear();
        QVERIFY(!secciones().Catalogo);
    }

    // A door whose window fails to build: the error box, the start screen
    // stays, and the next click does not build it again.
    void puertaDeVentanaQueFalla()
    {
        CarpetaPrueba carpeta;
        Sustituto presentador(InstalarPresentador, PresentadorMensajes(PresentarEnCaja));
        std::vector<PasoCreacion> pasos = {{"Tardia", -1, false, Creador(tardia)}};
        std::vector<std::unique_ptr<QWidget>> ventanas;
        QVERIFY(CrearVentanas(pasos, nullptr, ventanas));
        tardia->setObjectName(QStringLiteral("Tardia"));
        InicioPrueba inicio;
        inicio.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inicio));
        QPushButton puerta(QStringLiteral("Catálogo"), &inicio);
        puerta.setGeometry(10, 10, 120, 30);
        puerta.show();
        QObject::connect(&puerta, &QPushButton::clicked, [] { Despachar(Seccion::Catalogo); });

        QStringList cajas;
        CerrarCaja([&cajas](QWidget *caja) {
            if (auto *m = qobject_cast<QMessageBox *>(caja))
                cajas << m->text();
            QTest::keyClick(caja, Qt::Key_Return);
        });
        QTest::mouseClick(&puerta, Qt::LeftButton);
        QCOMPARE(cajas, QStringList{QString::fromUtf8(ErrorRango().what())});
        QVERIFY(!tardia->Construida());
        QVERIFY(!tardia->isVisible());
        QVERIFY(inicio.isVisible());

        // Again: no second build, no half-built window, the start screen stays.
        QTest::mouseClick(&puerta, Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(tardia->construcciones, 1);
        QVERIFY(!tardia->isVisible());
        QVERIFY(inicio.isVisible());
        ventanas.clear();
    }

    void ventanasReales_data()
    {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QString>("titulo");
        const QString programa = QStringLiteral("Programa de Rumboración -  IES Norte");
        QTest::newRow("form0") << "form0" << QSize(1024, 768) << QStringLiteral("Rumboración Escolar");
        QTest::newRow("Form6") << "Form6" << QSize(1024, 768) << QStringLiteral("Rumbora");
        QTest::newRow("Form1") << "Form1" << QSize(1024, 768) << programa;
        QTest::newRow("Form2") << "Form2" << QSize(1024, 768) << programa;
        QTest::newRow("Form5") << "Form5" << QSize(1024, 768) << programa;
        QTest::newRow("Form3") << "Form3" << QSize(1024, 768) << programa;
        QTest::newRow("Form4") << "Form4" << QSize(382, 144) << QStringLiteral("IES Norte");
        QTest::newRow("FIniPro") << "FIniPro" << QSize(1024, 768) << programa;
        QTest::newRow("Certifica") << "Certifica" << QSize(1024, 768) << programa;
        QTest::newRow("profe") << "profe" << QSize(1024, 768) << programa;
        QTest::newRow("FormCat") << "FormCat" << QSize(1024, 768) << programa;
        // The star map drawn smaller to fit between the strip and the heading.
        QTest::newRow("Form7") << "Form7" << QSize(205, 150) << QStringLiteral(" ");
    }
    void ventanasReales()
    {
        QFETCH(QString, objeto);
        QFETCH(QSize, tamano);
        QFETCH(QString, titulo);
        CarpetaPrueba carpeta;
        // The shipped data files, so that every window loads what it reads.
        const QDir conjunto(QString::fromLocal8Bit(qgetenv("RUMBORA_CARPETA")));
        QVERIFY(conjunto.exists());
        for (const QFileInfo &f : conjunto.entryInfoList(QDir::Files))
            if (!f.isExecutable())
                QVERIFY(QFile::copy(f.filePath(), carpeta.ruta(f.fileName())));
        // The start screen reads the centre's name and the captions itself.
        const OrigenAjustes origen = EscribirFicherosInicio(
            carpeta, {{{338, "Programa de Rumboraci\xf3n -"}}, {}, QStringLiteral("IES Norte"), {}});
        CopiarFicherosGuia(carpeta.ruta(QString()));
        std::vector<std::unique_ptr<QWidget>> ventanas;
        {
            Sustituto ajustes(InstalarOrigenAjustes, origen);
            QVERIFY(CrearVentanas(PasosCreacion(), nullptr, ventanas));
        }
        QCOMPARE(int(ventanas.size()), 13);
        QWidget *v = nullptr;
        for (auto &w : ventanas)
            if (w->objectName() == objeto)
                v = w.get();
        QVERIFY(v);
        QCOMPARE(v->size(), tamano);
        QCOMPARE(v->windowTitle(), titulo);
        QCOMPARE(v->metaObject()->className(), objeto == QStringLiteral("form0") ? "Tform0"
                                              : objeto == QStringLiteral("profe")   ? "Tprofe"
                                              : QByteArray("T" + objeto.toLatin1()).constData());
        QVERIFY(carpeta.mensajes.isEmpty());
    }

    void leerImagen_data()
    {
        // What the file holds, the name asked for, the format of the reading
        // ahead and of the reading.
        QTest::addColumn<QString>("contenido");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("formatoPrevio");
        QTest::addColumn<QString>("formato");
        QTest::newRow("a picture") << "png" << "dibujo" << "" << "";
        QTest::newRow("asked in capitals") << "png" << "DIBUJO" << "" << "";
        QTest::newRow("missing: the picture stays") << "" << "dibujo" << "" << "";
        QTest::newRow("not a picture: emptied") << "texto" << "dibujo" << "" << "";
        QTest::newRow("read as BMP ahead, asked as PNG") << "png" << "dibujo" << "BMP" << "PNG";
        QTest::newRow("BMP both times, a PNG in it") << "png" << "dibujo" << "BMP" << "BMP";
    }
    void leerImagen()
    {
        // Read ahead or not, the result is the load's.
        QFETCH(QString, contenido);
        QFETCH(QString, nombre);
        QFETCH(QString, formatoPrevio);
        QFETCH(QString, formato);
        CarpetaPrueba carpeta;
        QImage dibujo(7, 5, QImage::Format_RGB32);
        dibujo.fill(Qt::red);
        if (contenido == QLatin1String("png"))
            dibujo.save(carpeta.ruta(QStringLiteral("dibujo")), "PNG");
        else if (contenido == QLatin1String("texto"))
            carpeta.lineas(QStringLiteral("dibujo"), {"hola"});
        const QByteArray previo = formatoPrevio.toLatin1(), f = formato.toLatin1();
        auto leer = [&](bool antes) {
            if (antes)
                PrecargarImagenes({{nombre.toStdString(), previo.isEmpty() ? nullptr : previo.constData()}});
            QImage img(3, 3, QImage::Format_RGB32);
            img.fill(Qt::blue);
            const bool bien = LeerImagen(nombre.toStdString(), img, f.isEmpty() ? nullptr : f.constData());
            OlvidarImagenesPrevias();
            return std::pair{bien, img};
        };
        const auto sin = leer(false);
        QCOMPARE(leer(true), sin);
        QCOMPARE(sin.first, contenido == QLatin1String("png") && formato != QLatin1String("BMP"));
    }

    void mosaicoLeidoAntes_data()
    {
        // The area tiled ahead and the area asked for.
        QTest::addColumn<QSize>("previo");
        QTest::addColumn<QSize>("pedido");
        QTest::newRow("the same area") << QSize(20, 9) << QSize(20, 9);
        QTest::newRow("another area: left") << QSize(20, 9) << QSize(21, 9);
        QTest::newRow("none tiled ahead") << QSize() << QSize(20, 9);
    }
    void mosaicoLeidoAntes()
    {
        // A tiling made ahead is the one made then, and serves once.
        QFETCH(QSize, previo);
        QFETCH(QSize, pedido);
        CarpetaPrueba carpeta;
        QImage dibujo(7, 5, QImage::Format_RGB32);
        dibujo.fill(Qt::red);
        dibujo.setPixel(1, 1, qRgb(0, 0, 255));
        QVERIFY(dibujo.save(carpeta.ruta(QStringLiteral("dibujo")), "PNG"));
        PrecargarImagenes({{"dibujo", nullptr, previo}});
        QImage img;
        QVERIFY(LeerImagen("dibujo", img));
        const bool sirve = previo == pedido;
        const QImage m = MosaicoPrevio(img, pedido);
        QCOMPARE(m.isNull(), !sirve);
        if (sirve)
            QCOMPARE(m, Mosaico(pedido, img));
        QVERIFY(MosaicoPrevio(img, pedido).isNull());
        QCOMPARE(OlvidarImagenesPrevias(), sirve || previo.isEmpty() ? 0 : 1);
    }

    void imagenesLeidasAntes()
    {
        // The start screen takes every picture read ahead for it.
        CarpetaPrueba carpeta;
        const QDir conjunto(QString::fromLocal8Bit(qgetenv("RUMBORA_CARPETA")));
        for (const QFileInfo &f : conjunto.entryInfoList(QDir::Files))
            if (!f.isExecutable())
                QVERIFY(QFile::copy(f.filePath(), carpeta.ruta(f.fileName())));
        const OrigenAjustes origen = EscribirFicherosInicio(carpeta, {{{338, "Programa"}}, {}, QString(), {}});
        CopiarFicherosGuia(carpeta.ruta(QString()));
        PrecargarImagenes(ImagenesCreacion());
        IniciarDatosPrograma();
        std::vector<std::unique_ptr<QWidget>> ventanas;
        {
            Sustituto ajustes(InstalarOrigenAjustes, origen);
            QVERIFY(CrearVentanas(PasosCreacion(), nullptr, ventanas));
        }
        QCOMPARE(OlvidarImagenesPrevias(), 0);
        QVERIFY(carpeta.mensajes.isEmpty());
    }

    void sinDatosTerminaEnLaPantallaDeInicio()
    {
        CarpetaPrueba carpeta;
        IniciarDatosPrograma();
        QVERIFY(almacen().FalloCargaInicial);
        almacen().Abortar = false;
        std::vector<std::unique_ptr<QWidget>> ventanas;
        QVERIFY(!CrearVentanas(PasosCreacion(), nullptr, ventanas));
        QCOMPARE(int(ventanas.size()), 3);
        QCOMPARE(carpeta.mensajes, QStringList{QStringLiteral("Faltan ficheros. Vuelva a instalar Rumbora")});
    }

    void bienvenida_data()
    {
        QTest::addColumn<bool>("conChica");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("picture present") << true << QStringList{};
        QTest::newRow("picture missing")
            << false << QStringList{QStringLiteral("Faltan ficheros. Vuelva a instalar Rumbora")};
    }
    void bienvenida()
    {
        QFETCH(bool, conChica);
        QFETCH(QStringList, mensajes);
        CarpetaPrueba carpeta;
        if (conChica) {
            QImage chica(40, 120, QImage::Format_RGB32);
            chica.fill(Qt::green);
            chica.setPixelColor(20, 20, Qt::red);
            chica.save(carpeta.ruta(QStringLiteral("Chica.BMP")), "BMP");
        }
        TBienvenida b;
        b.FormCreate();
        QCOMPARE(carpeta.mensajes, mensajes);
        QCOMPARE(b.Image1->size(), conChica ? QSize(40, 120) : QSize(56, 134));
        QCOMPARE(b.ProgressBar1->value(), 5);
        if (conChica) {
            // The picture's bottom-left colour is see-through.
            const QImage img = b.Image1->pixmap().toImage();
            QCOMPARE(qAlpha(img.pixel(0, 119)), 0);
            QCOMPARE(img.pixelColor(20, 20), QColor(Qt::red));
        }
    }
};

QTEST_MAIN(TestArranque)
#include "test_arranque.moc"
