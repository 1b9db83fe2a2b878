// The readable source of the captions file: one "number TAB text" line per
// caption line 1..749, each text within its caption's room and writable in
// Windows-1252, and the texts that the windows show as fixed wording kept.

#include "core/almacen.h"
#include "core/textos.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QTest>

namespace {

// Shipped longer than their room on purpose: the loader cuts them.
const QHash<int, QString> &largosAdrede()
{
    static const QHash<int, QString> l{
        {90, QStringLiteral("Forma Profe")},
        {491, QString::fromUtf8("Si sacas el Título de FP")},
    };
    return l;
}

QStringList LeerLineas(const QString &nombre)
{
    QFile f(QStringLiteral(RUMBORA_FUENTE "/") + nombre);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString todo = QString::fromUtf8(f.readAll());
    if (todo.endsWith(QLatin1Char('\n')))
        todo.chop(1);
    return todo.split(QLatin1Char('\n'));
}

bool EnWin1252(const QString &t)
{
    for (QChar c : t)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return false;
    QStringEncoder e("windows-1252", QStringConverter::Flag::Stateless);
    const QByteArray b = e.encode(t);
    if (e.hasError() || b.size() != t.size())
        return false;
    QStringDecoder d("windows-1252", QStringConverter::Flag::Stateless);
    return QString(d.decode(b)) == t;
}

// The faults of a source text, one line each; empty when it is sound.
QStringList FallosTextos(const QStringList &lineas, QHash<int, QString> *textos = nullptr)
{
    QStringList fallos;
    if (lineas.size() != NumTextos)
        fallos << QStringLiteral("%1 líneas en vez de %2").arg(lineas.size()).arg(NumTextos);
    for (int i = 0; i < lineas.size(); ++i) {
        const int esperado = i + 1;
        const QString &l = lineas[i];
        const qsizetype tab = l.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int n = tab < 0 ? 0 : l.left(tab).toInt(&ok);
        if (!ok || n != esperado) {
            fallos << QStringLiteral("línea %1: se esperaba el número %1").arg(esperado);
            continue;
        }
        const QString t = l.mid(tab + 1);
        if (textos)
            textos->insert(n, t);
        const int m = LongitudMaximaTexto(n);
        if (m == 0 && !t.isEmpty())
            fallos << QStringLiteral("%1: no es un rótulo y debe quedar en blanco").arg(n);
        if (!EnWin1252(t))
            fallos << QStringLiteral("%1: no se puede escribir en Windows-1252").arg(n);
        if (t.size() > 69)
            fallos << QStringLiteral("%1: más de 69 caracteres").arg(n);
        if (!t.isEmpty() && t.back().isSpace())
            fallos << QStringLiteral("%1: blancos al final").arg(n);
        if (largosAdrede().contains(n)) {
            if (t != largosAdrede().value(n))
                fallos << QStringLiteral("%1: debe ser \"%2\"").arg(n).arg(largosAdrede().value(n));
        } else if (t.size() > m && m > 0) {
            fallos << QStringLiteral("%1: %2 caracteres, caben %3").arg(n).arg(t.size()).arg(m);
        }
    }
    return fallos;
}

QStringList Correcto()
{
    QStringList l;
    for (int n = 1; n <= NumTextos; ++n)
        l << QString::number(n) + QLatin1Char('\t') + (largosAdrede().contains(n) ? largosAdrede().value(n) : QString());
    return l;
}

} // namespace

class PruebaFuenteTextos : public QObject {
    Q_OBJECT

    QHash<int, QString> textos_;

private slots:
    void initTestCase()
    {
        const QStringList fallos = FallosTextos(LeerLineas(QStringLiteral("textos.txt")), &textos_);
        for (const QString &f : fallos)
            qWarning("%s", qPrintable(f));
        QVERIFY2(fallos.isEmpty(), "textos.txt tiene fallos");
    }

    // The checker itself catches each kind of fault.
    void detectaFallos_data()
    {
        QTest::addColumn<int>("linea");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fallo");
        QTest::newRow("número fuera de orden") << 3 << QStringLiteral("4\tx") << QStringLiteral("número 3");
        QTest::newRow("sin tabulador") << 5 << QStringLiteral("5 Hola") << QStringLiteral("número 5");
        QTest::newRow("línea sin rótulo con texto") << 55 << QStringLiteral("55\tx") << QStringLiteral("en blanco");
        QTest::newRow("demasiado largo") << 188 << QString::fromUtf8("188\t4º ") + QStringLiteral("x")
                                         << QStringLiteral("caben 2");
        QTest::newRow("fuera de Windows-1252") << 2 << QString::fromUtf8("2\tΩ") << QStringLiteral("Windows-1252");
        QTest::newRow("carácter de control") << 2 << QStringLiteral("2\ta\u0081") << QStringLiteral("Windows-1252");
        QTest::newRow("blancos al final") << 2 << QStringLiteral("2\tESO ") << QStringLiteral("al final");
        QTest::newRow("más de 69") << 163 << QStringLiteral("163\t") + QString(70, QLatin1Char('x'))
                                   << QStringLiteral("69");
        QTest::newRow("90 cambiado") << 90 << QStringLiteral("90\tForma Prof") << QStringLiteral("Forma Profe");
    }
    void detectaFallos()
    {
        QFETCH(int, linea);
        QFETCH(QString, texto);
        QFETCH(QString, fallo);
        QVERIFY(FallosTextos(Correcto()).isEmpty());
        QStringList l = Correcto();
        l[linea - 1] = texto;
        const QStringList fallos = FallosTextos(l);
        QCOMPARE(fallos.size(), 1);
        QVERIFY2(fallos.first().contains(fallo), qPrintable(fallos.first()));
    }

    void faltaUnaLinea()
    {
        QStringList l = Correcto();
        l.removeLast();
        QVERIFY(FallosTextos(l).first().contains(QStringLiteral("748 líneas")));
    }

    void acentoCuentaUno()
    {
        QStringList l = Correcto();
        l[188 - 1] = QString::fromUtf8("188\t4º");
        l[670 - 1] = QString::fromUtf8("670\tSí");
        QVERIFY(FallosTextos(l).isEmpty());
        l[670 - 1] = QString::fromUtf8("670\tSí.");
        QCOMPARE(FallosTextos(l).size(), 1);
    }

    void citadosCoinciden()
    {
        const QStringList citados = LeerLineas(QStringLiteral("textos_citados.txt"));
        QVERIFY(citados.size() > 200);
        QSet<int> vistos;
        for (const QString &l : citados) {
            const qsizetype tab = l.indexOf(QLatin1Char('\t'));
            bool ok = false;
            const int n = l.left(tab).toInt(&ok);
            QVERIFY2(tab > 0 && ok, qPrintable(l));
            QVERIFY2(LongitudMaximaTexto(n) > 0, qPrintable(l));
            QVERIFY2(!vistos.contains(n), qPrintable(l));
            vistos.insert(n);
            QCOMPARE(textos_.value(n), l.mid(tab + 1));
        }
        QVERIFY(vistos.contains(90) && vistos.contains(491));
    }

    // Texts that windows build from several captions and show as one wording.
    void rotulosCompuestos_data()
    {
        QTest::addColumn<QString>("compuesto");
        QTest::addColumn<QString>("esperado");
        const auto c = [this](int n) { return textos_.value(n); };
        const QString b = QStringLiteral(" ");
        QTest::newRow("informe de cualidades y gustos") << c(596) + b + c(597)
            << QStringLiteral("Resultados obtenidos en cada apartado y la media de los dos:");
        QTest::newRow("catálogo, ayuda") << c(578) + b + c(442)
            << QStringLiteral("Selecciona una Familia... Y luego pincha un título");
        QTest::newRow("dejar de estudiar") << c(587) + b + c(588) << QStringLiteral("Dejar de estudiar");
        QTest::newRow("cambio de pantalla") << c(253) + b + c(254)
            << QString::fromUtf8("Voy a cambiar la configuración de la pantalla. ¿De acuerdo?");
        QTest::newRow("selectividad y notas") << c(111) + QStringLiteral(" - ") + c(296)
            << QStringLiteral("Selectividad - Notas de Corte");
        QTest::newRow("esquema, ciencias") << c(99) + QStringLiteral(" - ") + c(96)
            << QString::fromUtf8("Ciencias - Tecnología");
        QTest::newRow("explicación, 4º ESO") << c(188) + b + c(2) << QString::fromUtf8("4º ESO");
        QTest::newRow("explicación, diversificación") << c(188) + b + c(555)
            << QString::fromUtf8("4º Diversificación");
        QTest::newRow("explicación, PCPI 2 cursos") << c(172) + QStringLiteral(" 2 ") + c(308)
            << QStringLiteral("PCPI 2 cursos");
        QTest::newRow("explicación, PCPI 2º curso") << c(172) + QString::fromUtf8(" 2º ") + c(175)
            << QString::fromUtf8("PCPI 2º Curso");
        QTest::newRow("explicación, selectividad no") << c(111) + b + c(140) << QStringLiteral("Selectividad no");
        QTest::newRow("explicación, sociales") << c(99) + b + c(100) << QStringLiteral("Ciencias Sociales");
        QTest::newRow("explicación, salud") << c(99) + b + c(112) << QStringLiteral("Ciencias de la Salud");
        QTest::newRow("explicación, tecnológico") << c(101) + b + c(78)
            << QString::fromUtf8("Científico Tecnológico");
        QTest::newRow("esquema, Humani-") << c(93).left(7) << QStringLiteral("Humani-");
        QTest::newRow("esquema, dades") << c(93).mid(7, 7) << QStringLiteral("dades");
        QTest::newRow("esquema, Cienc.") << c(94).left(7) << QStringLiteral("Cienc. ");
        QTest::newRow("esquema, Social.") << c(94).mid(7, 7) << QStringLiteral("Social.");
        QTest::newRow("esquema, Ingeni.") << c(95).left(7) << QStringLiteral("Ingeni.");
        QTest::newRow("esquema, Salud") << c(95).mid(7, 7) << QStringLiteral("Salud");
        QTest::newRow("esquema, Bachi.") << c(88).left(5) + QStringLiteral(".") << QStringLiteral("Bachi.");
        QTest::newRow("esquema, Formació.") << c(85).left(8) + QStringLiteral(".") << QString::fromUtf8("Formació.");
        QTest::newRow("esquema, Profesio.") << c(106).left(8) + QStringLiteral(".") << QStringLiteral("Profesio.");
        QTest::newRow("esquema, 2º") << c(87).left(2) << QString::fromUtf8("2º");
        QTest::newRow("esquema, 1º") << c(86).left(2) << QString::fromUtf8("1º");
        QTest::newRow("nodo 40") << c(252).mid(3, 4) + b + c(85) << QString::fromUtf8("a la Formación");
        QTest::newRow("PCPI, Trabajar..") << c(671) + QStringLiteral("..") << QStringLiteral("Trabajar..");
    }
    void rotulosCompuestos()
    {
        QFETCH(QString, compuesto);
        QFETCH(QString, esperado);
        QCOMPARE(compuesto, esperado);
    }

    // The worked example marks its headings by their leading blanks.
    void ejemploConBlancosDelante()
    {
        for (int n : {735, 739})
            QVERIFY2(textos_.value(n).startsWith(QLatin1Char(' ')), qPrintable(QString::number(n)));
    }
};

QTEST_GUILESS_MAIN(PruebaFuenteTextos)
#include "test_fuente_textos.moc"
