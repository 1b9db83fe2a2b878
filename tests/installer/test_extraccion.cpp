// Extraction of archives made here: refused members write nothing anywhere,
// damage stops with a message, files keep their executable bit and replace
// what was there without writing through links.
#include "archivos_prueba.h"
#include "installer/extraccion.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using prueba::MiembroPrueba;

Q_DECLARE_METATYPE(QList<prueba::MiembroPrueba>)

class TestExtraccion : public QObject {
    Q_OBJECT

    QTemporaryDir raiz_;
    QString archivo_, destino_;

    QString extraer()
    {
        try {
            instalador::ExtraerTodo(archivo_, destino_);
        } catch (const instalador::FalloInstalacion &e) {
            return e.texto();
        }
        return {};
    }

    static QByteArray leer(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
    }

private slots:
    void init()
    {
        // root/archivo.zip and root/destino; anything else under root was written outside
        QVERIFY(raiz_.isValid());
        for (const QString &n : QDir(raiz_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFileInfo i(raiz_.filePath(n));
            if (i.isDir() && !i.isSymLink())
                QVERIFY(QDir(i.filePath()).removeRecursively());
            else
                QVERIFY(QFile::remove(i.filePath()));
        }
        archivo_ = raiz_.filePath(QStringLiteral("archivo.zip"));
        destino_ = raiz_.filePath(QStringLiteral("destino"));
        QVERIFY(QDir().mkdir(destino_));
    }

    void refusados_data()
    {
        QTest::addColumn<QList<MiembroPrueba>>("miembros");
        QTest::addColumn<QString>("motivo");
        const MiembroPrueba bueno{"textos", "datos\r\n"};
        const QByteArray fuera = raiz_.filePath(QStringLiteral("fuera")).toUtf8();
        QTest::newRow("sube") << QList<MiembroPrueba>{bueno, {"../fuera", "x"}} << "sale de la carpeta";
        QTest::newRow("sube desde dentro") << QList<MiembroPrueba>{bueno, {"pdf/../../fuera", "x"}} << "sale de la carpeta";
        QTest::newRow("sube con barra inversa") << QList<MiembroPrueba>{bueno, {"..\\fuera", "x"}} << "sale de la carpeta";
        QTest::newRow("barra inversa desde dentro")
            << QList<MiembroPrueba>{bueno, {"pdf\\..\\..\\fuera", "x"}} << "sale de la carpeta";
        QTest::newRow("absoluta") << QList<MiembroPrueba>{bueno, {fuera, "x"}} << "ruta absoluta";
        QTest::newRow("enlace") << QList<MiembroPrueba>{bueno, {"pdf", "..", S_IFLNK | 0777}, {"pdf/fuera", "x"}}
                                << "enlace simbólico";
        QTest::newRow("enlace a un fichero")
            << QList<MiembroPrueba>{{"enlace", fuera, S_IFLNK | 0777}, bueno} << "enlace simbólico";
        QTest::newRow("dispositivo") << QList<MiembroPrueba>{bueno, {"fifo", "", S_IFIFO | 0644}} << "no es un fichero";
    }

    void refusados()
    {
        QFETCH(QList<MiembroPrueba>, miembros);
        QFETCH(QString, motivo);
        QVERIFY(prueba::crearArchivo(archivo_, miembros));
        const QString error = extraer();
        QVERIFY2(error.contains(motivo), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("No se ha instalado nada")), qPrintable(error));
        // checked before writing: not even the good member is there
        QCOMPARE(prueba::ficherosBajo(destino_), QStringList());
        QCOMPARE(prueba::ficherosBajo(raiz_.path()), QStringList{QStringLiteral("archivo.zip")});
    }

    void extraeConSubcarpetasYPermisos()
    {
        const QByteArray programa = "\x7f" "ELF programa";
        QVERIFY(prueba::crearArchivo(archivo_, {{"rumbora10_11", programa, S_IFREG | 0755},
                                                {"pdf/", {}, S_IFDIR | 0755},
                                                {"pdf/Universidad de Cádiz.pdf", "%PDF-1.4"},
                                                {"catVal\\textos", "catala"},
                                                {"vacio", ""}}));
        QCOMPARE(extraer(), QString());
        QCOMPARE(prueba::ficherosBajo(destino_),
                 (QStringList{"catVal/textos", "pdf/Universidad de Cádiz.pdf", "rumbora10_11", "vacio"}));
        QCOMPARE(leer(destino_ + QStringLiteral("/rumbora10_11")), programa);
        QCOMPARE(leer(destino_ + QStringLiteral("/catVal/textos")), QByteArray("catala"));
        QVERIFY(QFileInfo(destino_ + QStringLiteral("/rumbora10_11")).isExecutable());
        QVERIFY(!QFileInfo(destino_ + QStringLiteral("/vacio")).isExecutable());
        QVERIFY(!QFileInfo(destino_ + QStringLiteral("/pdf/Universidad de Cádiz.pdf")).isExecutable());
    }

    void sobrescribeSinSeguirEnlaces()
    {
        // an old file, read-only, and a planted link to a file outside
        const QString fuera = raiz_.filePath(QStringLiteral("fuera"));
        QFile f(fuera);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("intacto") == 7);
        f.close();
        QFile viejo(destino_ + QStringLiteral("/textos"));
        QVERIFY(viejo.open(QIODevice::WriteOnly) && viejo.write("viejo y mas largo") > 0);
        viejo.close();
        QVERIFY(viejo.setPermissions(QFile::ReadOwner));
        QVERIFY(QFile::link(fuera, destino_ + QStringLiteral("/mapa")));

        QVERIFY(prueba::crearArchivo(archivo_, {{"textos", "nuevo"}, {"mapa", "mapa nuevo"}}));
        QCOMPARE(extraer(), QString());
        QCOMPARE(leer(destino_ + QStringLiteral("/textos")), QByteArray("nuevo"));
        QCOMPARE(leer(destino_ + QStringLiteral("/mapa")), QByteArray("mapa nuevo"));
        QVERIFY(!QFileInfo(destino_ + QStringLiteral("/mapa")).isSymLink());
        QCOMPARE(leer(fuera), QByteArray("intacto"));
        QCOMPARE(prueba::ficherosBajo(destino_), (QStringList{"mapa", "textos"}));
    }

    void noEscribeATravesDeUnaCarpetaEnlazada()
    {
        const QString fuera = raiz_.filePath(QStringLiteral("fuera"));
        QVERIFY(QDir().mkdir(fuera));
        QVERIFY(QFile::link(fuera, destino_ + QStringLiteral("/pdf")));
        QVERIFY(prueba::crearArchivo(archivo_, {{"pdf/nueva/a.pdf", "%PDF"}}));
        const QString error = extraer();
        QVERIFY2(error.contains(QStringLiteral("enlace simbólico")), qPrintable(error));
        QCOMPARE(prueba::ficherosBajo(fuera), QStringList());
    }

    void miembroDanado()
    {
        QVERIFY(prueba::crearArchivo(archivo_, {{"bueno", "primero"}, {"textos", prueba::textoLargo(4000)}}));
        QFile f(archivo_);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        // the middle of the archive lies in the deflated text
        b[b.size() / 2] = char(b[b.size() / 2] ^ 0x5a);
        QVERIFY(f.seek(0) && f.write(b) == b.size());
        f.close();
        const QString error = extraer();
        QVERIFY2(error.contains(QStringLiteral("dañado en «textos»")), qPrintable(error));
        // what came before stays; no half-written file or leftover
        QCOMPARE(prueba::ficherosBajo(destino_), QStringList{QStringLiteral("bueno")});
    }

    void archivoCortado()
    {
        QVERIFY(prueba::crearArchivo(archivo_, {{"textos", prueba::textoLargo(2000)}}));
        QFile f(archivo_);
        QVERIFY(f.resize(f.size() / 2));
        const QString error = extraer();
        QVERIFY2(error.startsWith(QStringLiteral("No se puede abrir el archivo de instalación")), qPrintable(error));
        QCOMPARE(prueba::ficherosBajo(destino_), QStringList());
    }

    void archivoQueFalta()
    {
        archivo_ = raiz_.filePath(QStringLiteral("no_existe.zip"));
        QVERIFY(extraer().startsWith(QStringLiteral("No se puede abrir el archivo de instalación")));
    }
};

QTEST_GUILESS_MAIN(TestExtraccion)
#include "test_extraccion.moc"
