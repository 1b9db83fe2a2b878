// Key click, engine sound and the processor clock: nothing here waits.

#include "shell/sonidos.h"
#include "fixture.h"
#include "platform/sonido.h"
#include "tests/comun/sustituto.h"

#include <QTest>

namespace {

QByteArray wav(uint32_t bytesPorSegundo, uint32_t bytesSonido, bool conFmt = true)
{
    QByteArray d("RIFF");
    auto n32 = [&d](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d.append(char((v >> (8 * i)) & 0xff));
    };
    n32(36 + bytesSonido);
    d.append("WAVE");
    if (conFmt) {
        d.append("fmt ");
        n32(16);
        d.append(QByteArray("\x01\x00\x01\x00", 4)); // PCM, mono
        n32(bytesPorSegundo);                          // sample rate (8-bit mono)
        n32(bytesPorSegundo);                          // bytes per second
        d.append(QByteArray("\x01\x00\x08\x00", 4));
    }
    d.append("data");
    n32(bytesSonido);
    d.append(QByteArray(int(bytesSonido), '\x80'));
    return d;
}

struct SalidaPrueba : SalidaSonido {
    void Tocar(const QString &ruta) override { tocados << QFileInfo(ruta).fileName(); }
    QStringList tocados;
};

} // namespace

class TestSonidos : public QObject {
    Q_OBJECT

private slots:
    void duracion_data()
    {
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<int>("ms");
        QTest::newRow("100 ms at 8000 bytes/s") << wav(8000, 800) << 100;
        QTest::newRow("2 s") << wav(8000, 16000) << 2000;
        QTest::newRow("no format chunk") << wav(8000, 800, false) << 0;
        QTest::newRow("not a wave file") << QByteArray("hello, this is text") << 0;
        QTest::newRow("cut short: what is there") << wav(8000, 800).left(44 + 400) << 50;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void duracion()
    {
        QFETCH(QByteArray, datos);
        QFETCH(int, ms);
        QCOMPARE(DuracionWav(datos), ms);
    }

    void tecla_data()
    {
        QTest::addColumn<bool>("activo");
        QTest::addColumn<QByteArray>("fichero"); // empty: missing
        QTest::addColumn<int>("pausa");
        QTest::addColumn<bool>("suena");
        QTest::newRow("off") << false << wav(8000, 800) << 0 << false;
        QTest::newRow("a click") << true << wav(8000, 800) << 100 << true;
        QTest::newRow("missing: silent") << true << QByteArray() << 0 << false;
        QTest::newRow("long file: bounded pause") << true << wav(8000, 80000) << DuracionMaximaTecla << true;
    }
    void tecla()
    {
        QFETCH(bool, activo);
        QFETCH(QByteArray, fichero);
        QFETCH(int, pausa);
        QFETCH(bool, suena);
        CarpetaPrueba carpeta;
        if (!fichero.isEmpty())
            carpeta.bytes(QStringLiteral("Tecla.WAV"), std::string_view(fichero.constData(), size_t(fichero.size())));
        SalidaPrueba salida;
        Sustituto sonido(InstalarSalidaSonido, &salida);
        QCOMPARE(SonarTecla(activo), pausa);
        QCOMPARE(salida.tocados, suena ? QStringList{QStringLiteral("Tecla.WAV")} : QStringList{});
    }

    void motor()
    {
        CarpetaPrueba carpeta;
        const QByteArray w = wav(8000, 8000);
        carpeta.bytes(QStringLiteral("motor.wav"), std::string_view(w.constData(), size_t(w.size())));
        SalidaPrueba salida;
        Sustituto sonido(InstalarSalidaSonido, &salida);
        SonarMotor(false);
        SonarMotorBucle(true);
        QVERIFY(salida.tocados.isEmpty());
        SonarMotor(true);
        QCOMPARE(salida.tocados, QStringList{QStringLiteral("motor.wav")});
    }

    void mhz_data()
    {
        QTest::addColumn<uint32_t>("inicio");
        QTest::addColumn<uint64_t>("ciclosPorTick");
        QTest::addColumn<int>("mhz");
        // The count runs from the first tick change to the 1000th tick: 999 ticks.
        QTest::newRow("2400 MHz") << 5000u << uint64_t(2'402'402) << 2400;
        QTest::newRow("rounded") << 5000u << uint64_t(1'234'567) << 1233;
        QTest::newRow("tick count wraps during the second") << 0xFFFFFF00u << uint64_t(3'003'003) << 3000;
    }
    void mhz()
    {
        QFETCH(uint32_t, inicio);
        QFETCH(uint64_t, ciclosPorTick);
        QFETCH(int, mhz);
        // A clock that moves one millisecond every other read.
        uint64_t lecturas = 0;
        FuenteReloj reloj{[&] { return uint32_t(inicio + uint32_t(lecturas++ / 2)); },
                          [&] { return uint64_t(lecturas / 2) * ciclosPorTick; }};
        QCOMPARE(MedirMHz(reloj, 1'000'000), mhz);
    }

    void mhzRelojParado()
    {
        uint64_t lecturas = 0;
        FuenteReloj reloj{[&] { ++lecturas; return 77u; }, [] { return uint64_t(0); }};
        QCOMPARE(MedirMHz(reloj, 10'000), 0);
        QVERIFY(lecturas <= 10'001);
    }
};

QTEST_MAIN(TestSonidos)
#include "test_sonidos.moc"
