// The balloon hint: its size, shape and frames, and the hint pause.

#include "shell/pista.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

class TestPista : public QObject {
    Q_OBJECT

private slots:
    void tamano_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("maxAncho");
        QTest::newRow("one short word") << QStringLiteral("Salir") << 400;
        QTest::newRow("one word, a narrow maximum asked") << QStringLiteral("Imprimir") << 20;
        QTest::newRow("wraps at 200 pixels")
            << QStringLiteral("Pincha aquí para ver todas las universidades donde se estudia esta carrera") << 1000;
    }
    void tamano()
    {
        QFETCH(QString, hint);
        QFETCH(int, maxAncho);
        TMonHint h;
        const QRect r = h.CalcHintRect(maxAncho, hint);
        const QRect texto =
            QFontMetrics(h.font()).boundingRect(QRect(0, 0, 200, 0), Qt::AlignLeft | Qt::TextWordWrap, hint);
        QCOMPARE(r.topLeft(), QPoint(0, 0));
        QCOMPARE(r.width(), texto.width() + 6 + 10);
        QCOMPARE(r.height(), texto.height() + 2 + 30);
        QVERIFY(r.width() <= 216);
        const int lineas = texto.height() / QFontMetrics(h.font()).lineSpacing();
        QCOMPARE(lineas > 1, hint.size() > 40);
    }

    void forma()
    {
        TMonHint h;
        h.ActivateHintData(QRect(10, 10, 120, 60), QStringLiteral("Salir"));
        QVERIFY(h.RehacerRegion);
        const QImage img = h.grab().toImage();
        QVERIFY(!h.RehacerRegion);
        const QRegion globo = TMonHint::Globo(h.rect());
        QCOMPARE(h.mask(), globo);
        // The tail at the top left, nothing else above the box.
        QVERIFY(globo.contains(QPoint(23, 2)));
        QVERIFY(!globo.contains(QPoint(60, 10)));
        QVERIFY(!globo.contains(QPoint(1, 21))); // rounded corner
        // Frames: light grey outside, dark grey inside, then the hint colour.
        QCOMPARE(img.pixelColor(60, 20), QColor(160, 160, 160));
        QCOMPARE(img.pixelColor(60, 21), QColor(96, 96, 96));
        QCOMPARE(img.pixelColor(60, 23), h.palette().color(QPalette::ToolTipBase));
        QCOMPARE(h.RectTexto(), QRect(5, 27, 110, 28));
    }

    void pintarDevuelveLaPausa_data()
    {
        QTest::addColumn<int>("antes");
        QTest::newRow("the start screen's long pause") << 30000;
        QTest::newRow("the assistant's none") << 0;
    }
    void pintarDevuelveLaPausa()
    {
        QFETCH(int, antes);
        PonerPausaPista(antes);
        TMonHint h;
        h.ActivateHintData(QRect(0, 0, 100, 50), QStringLiteral("Ver"));
        QCOMPARE(PausaPista(), antes);
        h.grab();
        QCOMPARE(PausaPista(), 400);
    }

    void gestor()
    {
        QWidget ventana;
        ventana.setGeometry(0, 0, 300, 200);
        QWidget a(&ventana), b(&ventana), sin(&ventana);
        a.setGeometry(0, 0, 100, 100);
        b.setGeometry(100, 0, 100, 100);
        sin.setGeometry(200, 0, 100, 100);
        a.setToolTip(QStringLiteral("Primero"));
        b.setToolTip(QStringLiteral("Segundo & tercero"));
        ventana.show();
        GestorPistas g;
        PonerPausaPista(30000);

        g.RatonSobre(&a, QPoint(50, 50));
        QCOMPARE(g.esperaPendiente(), 30000);
        g.RatonSobre(&a, QPoint(52, 50)); // resting on the same control: the wait goes on
        QCOMPARE(g.esperaPendiente(), 30000);
        g.Despertar();
        QVERIFY(g.globo()->isVisible());
        QCOMPARE(g.globo()->hint(), QStringLiteral("Primero"));
        QCOMPARE(g.globo()->pos(), QPoint(52, 66)); // below where the mouse rests
        g.globo()->grab();

        // From one hint to the next: the short pause.
        g.RatonSobre(&b, QPoint(150, 50));
        QVERIFY(!g.globo()->isVisible());
        QCOMPARE(g.esperaPendiente(), GestorPistas::PausaCorta);
        g.Despertar();
        QCOMPARE(g.globo()->hint(), QStringLiteral("Segundo & tercero"));

        g.RatonSobre(&sin, QPoint(250, 50));
        QVERIFY(!g.globo()->isVisible());
        QCOMPARE(g.esperaPendiente(), -1);

        // A hint after the balloon has painted waits the pause it set.
        g.RatonSobre(&a, QPoint(50, 50));
        QCOMPARE(g.esperaPendiente(), 400);

        // A hint taken away while the pause runs: no empty balloon.
        a.setToolTip(QString());
        g.Despertar();
        QVERIFY(!g.globo()->isVisible());
    }

    void cercaDelBorde()
    {
        QWidget ventana;
        ventana.setGeometry(0, 0, 1024, 768);
        ventana.setToolTip(QStringLiteral("Borde"));
        ventana.show();
        GestorPistas g;
        g.RatonSobre(&ventana, QPoint(1020, 760));
        g.Despertar();
        const QRect r = g.globo()->geometry();
        QVERIFY(r.right() <= 1023);
        QVERIFY(r.bottom() < 760);
    }
};

QTEST_MAIN(TestPista)
#include "test_pista.moc"
