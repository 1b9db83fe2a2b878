// The shared dialog: what each answer means to the caller.

#include "shell/dialogo.h"
#include "fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers the dialog from inside its modal loop, one step per showing.
class Respuestas : public QObject {
public:
    explicit Respuestas(QList<std::function<void(TForm4 &)>> pasos) : pasos_(std::move(pasos))
    {
        Form4->installEventFilter(this);
    }
    ~Respuestas() override { Form4->removeEventFilter(this); }
    int vistas = 0;
    QList<bool> segundaVisible, editVisible, panelVisible;
    QStringList textoEdit;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            const int i = vistas++;
            segundaVisible << Form4->LabelNombre2->isVisibleTo(Form4);
            editVisible << Form4->EditNombre->isVisibleTo(Form4);
            panelVisible << Form4->PanelImprimir->isVisibleTo(Form4);
            textoEdit << Form4->EditNombre->text();
            QTimer::singleShot(0, Form4, [this, i] {
                if (i < pasos_.size())
                    pasos_[i](*Form4);
                else
                    Form4->done(mrCancel);
            });
        }
        return false;
    }

private:
    QList<std::function<void(TForm4 &)>> pasos_;
};

using Paso = std::function<void(TForm4 &)>;

Paso tecla(Qt::Key k, QWidget *(*donde)(TForm4 &) = nullptr)
{
    return [k, donde](TForm4 &d) { QTest::keyClick(donde ? donde(d) : d.focusWidget() ? d.focusWidget() : &d, k); };
}
Paso pulsar(QPushButton *TForm4::*b)
{
    return [b](TForm4 &d) { QTest::mouseClick(d.*b, Qt::LeftButton); };
}
Paso escribirYIntro(const QString &t)
{
    return [t](TForm4 &d) {
        d.EditNombre->setText(t);
        QTest::keyClick(d.EditNombre, Qt::Key_Return);
    };
}
Paso cerrar()
{
    return [](TForm4 &d) { d.close(); };
}

} // namespace
Q_DECLARE_METATYPE(QList<Paso>)

class TestDialogo : public QObject {
    Q_OBJECT
    CarpetaPrueba *carpeta = nullptr;

private slots:
    void init()
    {
        carpeta = new CarpetaPrueba;
        almacen().NombreCentro = "IES Coraz\xf3n";
        almacen().Textos[141] = "si";
        almacen().Textos[140] = "no";
        Form4 = new TForm4;
        Form4->FormCreate();
    }
    void cleanup()
    {
        delete Form4;
        Form4 = nullptr;
        delete carpeta;
    }

    void creacion()
    {
        QCOMPARE(Form4->windowTitle(), QStringLiteral("IES Corazón"));
        QCOMPARE(Form4->ShadowSi->text(), QStringLiteral("si"));
        QCOMPARE(Form4->palette().color(QPalette::Window), QColor(253, 236, 192));
        QCOMPARE(Form4->size(), QSize(382, 144));
    }

    void siNo_data()
    {
        QTest::addColumn<QList<Paso>>("pasos");
        QTest::addColumn<bool>("si");
        QTest::newRow("yes button") << QList<Paso>{pulsar(&TForm4::ShadowSi)} << true;
        QTest::newRow("Enter") << QList<Paso>{tecla(Qt::Key_Return)} << true;
        QTest::newRow("no button") << QList<Paso>{pulsar(&TForm4::ShadowNo)} << false;
        QTest::newRow("Escape") << QList<Paso>{tecla(Qt::Key_Escape)} << false;
        QTest::newRow("window closed") << QList<Paso>{cerrar()} << false;
    }
    void siNo()
    {
        QFETCH(QList<Paso>, pasos);
        QFETCH(bool, si);
        Respuestas r(pasos);
        QCOMPARE(PreguntarSiNo(QStringLiteral("¿Salir del programa?")), si);
        QCOMPARE(r.vistas, 1);
        QCOMPARE(Form4->LabelNombre->text(), QStringLiteral("¿Salir del programa?"));
        QCOMPARE(r.editVisible, QList<bool>{false});
    }

    void segundaLineaSoloCuandoSePide()
    {
        Respuestas r({pulsar(&TForm4::ShadowNo), pulsar(&TForm4::ShadowNo)});
        PreguntarSiNo(QStringLiteral("¿Comenzar otro alumno?"), QStringLiteral("Se perderán las respuestas"));
        PreguntarSiNo(QStringLiteral("¿Salir?"));
        QCOMPARE(r.segundaVisible, (QList<bool>{true, false}));
    }

    // Each use after each other one, however it was left, shows only its
    // own controls: no name box under a question, no print panel over it.
    void cadaUsoTrasOtro()
    {
        Respuestas r({escribirYIntro(QStringLiteral("Ana")), cerrar(), tecla(Qt::Key_Escape),
                      pulsar(&TForm4::ShadowSi), tecla(Qt::Key_Return), cerrar()});
        QString nombre;
        QVERIFY(PedirNombre(QStringLiteral("Nombre:"), QString(), nombre));
        QCOMPARE(ElegirDisposicionImpresion(), 0);
        PreguntarSiNo(QStringLiteral("¿Comenzar otro alumno?"), QStringLiteral("Se perderán las respuestas"));
        QCOMPARE(ElegirDisposicionImpresion(), 1);
        PreguntarSiNo(QStringLiteral("¿Salir?"));
        QVERIFY(!PedirNombre(QStringLiteral("Nombre:"), QString(), nombre));
        QCOMPARE(r.editVisible, (QList<bool>{true, false, false, false, false, true}));
        QCOMPARE(r.panelVisible, (QList<bool>{false, true, false, true, false, false}));
        QCOMPARE(r.segundaVisible, (QList<bool>{false, false, true, false, false, false}));
    }

    void nombre_data()
    {
        QTest::addColumn<QList<Paso>>("pasos");
        QTest::addColumn<bool>("dado");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("vistas");
        QTest::newRow("a name at once") << QList<Paso>{escribirYIntro(QStringLiteral("Ana"))} << true
                                        << QStringLiteral("Ana") << 1;
        QTest::newRow("empty, asked again") << QList<Paso>{escribirYIntro({}), escribirYIntro(QStringLiteral("Luis"))}
                                            << true << QStringLiteral("Luis") << 2;
        QTest::newRow("Escape cancels") << QList<Paso>{tecla(Qt::Key_Escape)} << false << QString() << 1;
        QTest::newRow("empty, then cancelled")
            << QList<Paso>{escribirYIntro({}), pulsar(&TForm4::ShadowNo)} << false << QString() << 2;
    }
    void nombre()
    {
        QFETCH(QList<Paso>, pasos);
        QFETCH(bool, dado);
        QFETCH(QString, nombre);
        QFETCH(int, vistas);
        Respuestas r(pasos);
        QString obtenido;
        QCOMPARE(PedirNombre(QStringLiteral("Escribe tu nombre y luego pulsa Intro"), {}, obtenido), dado);
        QCOMPARE(obtenido, nombre);
        QCOMPARE(r.vistas, vistas);
        QCOMPARE(r.editVisible, QList<bool>(vistas, true));
        QCOMPARE(r.textoEdit, QStringList(vistas, QString()));
        // The next use starts from the plain yes/no form.
        QVERIFY(!Form4->EditNombre->isVisibleTo(Form4));
        QVERIFY(Form4->ShadowNo->isVisibleTo(Form4));
    }

    // Letters that the reports and saved files cannot hold are named at
    // once, and the name is asked again with what was typed.
    void nombreConLetrasSinSitio()
    {
        QString n;
        {
            Respuestas r({escribirYIntro(QStringLiteral("\u0141ukasz \u0141\u0105cki")),
                          escribirYIntro(QStringLiteral("Lukasz Lacki"))});
            QVERIFY(PedirNombre(QStringLiteral("Nombre"), {}, n));
            QCOMPARE(n, QStringLiteral("Lukasz Lacki"));
            QCOMPARE(r.textoEdit, (QStringList{QString(), QStringLiteral("\u0141ukasz \u0141\u0105cki")}));
            QCOMPARE(carpeta->mensajes.size(), 1);
            QVERIFY2(carpeta->mensajes[0].contains(QStringLiteral("\u0141\u0105")), qPrintable(carpeta->mensajes[0]));
        }
        // Spanish letters are kept as they are.
        Respuestas r2({escribirYIntro(QStringLiteral("Mar\u00eda Nu\u00f1ez"))});
        QVERIFY(PedirNombre(QStringLiteral("Nombre"), {}, n));
        QCOMPARE(n, QStringLiteral("Mar\u00eda Nu\u00f1ez"));
        QCOMPARE(carpeta->mensajes.size(), 1);
    }

    void nombreQueYaHabia()
    {
        Respuestas r({tecla(Qt::Key_Return)});
        QString n;
        QVERIFY(PedirNombre(QStringLiteral("Nombre"), QStringLiteral("Marta"), n));
        QCOMPARE(n, QStringLiteral("Marta"));
        QCOMPARE(r.textoEdit, QStringList{QStringLiteral("Marta")});
    }

    void disposicion_data()
    {
        QTest::addColumn<QList<Paso>>("pasos");
        QTest::addColumn<int>("eleccion");
        QTest::newRow("families and titles") << QList<Paso>{pulsar(&TForm4::botImprimir)} << 1;
        QTest::newRow("with requirements") << QList<Paso>{[](TForm4 &d) {
            QTest::mouseClick(d.Radio2, Qt::LeftButton, {}, QPoint(5, 12));
            QTest::mouseClick(d.botImprimir, Qt::LeftButton);
        }} << 2;
        QTest::newRow("closed") << QList<Paso>{pulsar(&TForm4::botcerImp)} << 0;
    }
    void disposicion()
    {
        QFETCH(QList<Paso>, pasos);
        QFETCH(int, eleccion);
        Respuestas r(pasos);
        QCOMPARE(ElegirDisposicionImpresion(), eleccion);
        QVERIFY(!Form4->PanelImprimir->isVisibleTo(Form4));
        QVERIFY(!Form4->Radio1->isVisibleTo(Form4));
        QVERIFY(!Form4->Radio2->isVisibleTo(Form4));
    }

    // The print panel under the program's skin: each button's caption
    // whole inside it, each button inside the dialog.
    void panelDeImprimirCabe()
    {
        QFile piel(qEnvironmentVariable("RUMBORA_CARPETA") + QStringLiteral("/mdc_winter.ssk"));
        if (!piel.open(QIODevice::ReadOnly))
            QSKIP("no skin in the program folder");
        const QString estilo = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        qApp->setStyleSheet(QString::fromUtf8(piel.readAll()));
        almacen().Textos[13] = "Cerrar";
        almacen().Textos[36] = "Imprimir";
        Form4->FormCreate();
        QStringList faltas;
        Respuestas r({[&faltas](TForm4 &d) {
            for (QPushButton *b : {d.botImprimir, d.botcerImp}) {
                QStyleOptionButton op;
                op.initFrom(b);
                op.text = b->text();
                op.rect = b->rect();
                const int cabe = b->style()->subElementRect(QStyle::SE_PushButtonContents, &op, b).width();
                const int ancho = QFontMetrics(b->font()).horizontalAdvance(b->text());
                if (!b->isVisible() || ancho > cabe)
                    faltas << QStringLiteral("%1 \"%2\": %3 > %4").arg(b->objectName(), b->text()).arg(ancho).arg(cabe);
                if (!d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size())))
                    faltas << b->objectName() + QStringLiteral(" outside the dialog");
            }
            QTest::mouseClick(d.botcerImp, Qt::LeftButton);
        }});
        const int eleccion = ElegirDisposicionImpresion();
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create(estilo));
        QCOMPARE(eleccion, 0);
        QCOMPARE(Form4->botcerImp->text(), QStringLiteral("Cerrar"));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    void disposicionSeRecuerda()
    {
        Respuestas r({[](TForm4 &d) {
                          QTest::mouseClick(d.Radio2, Qt::LeftButton, {}, QPoint(5, 12));
                          QTest::mouseClick(d.botImprimir, Qt::LeftButton);
                      },
                      pulsar(&TForm4::botImprimir)});
        QCOMPARE(ElegirDisposicionImpresion(), 2);
        QCOMPARE(ElegirDisposicionImpresion(), 2);
    }
};

QTEST_MAIN(TestDialogo)
#include "test_dialogo.moc"
