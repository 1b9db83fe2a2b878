// Extraction of archives made here: refused members write nothing anywhere,
// damage stops with a message, files keep their executable bit and replace
// what was there without writing through links.
#include "archivos_prueba.h"
#include "installer/extraccion.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>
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
        // cut at the NUL, the name would pass every other check
        QTest::newRow("nombre con NUL") << QList<MiembroPrueba>{bueno, {QByteArray("textos\0/../../fuera", 19), "x"}}
                                        << "byte nulo";
        // 1 MiB that says it is 10 bytes: its real size is what fills the disk
        const QByteArray mib(1 << 20, 'a');
        QTest::newRow("se infla más de lo que dice")
            << QList<MiembroPrueba>{bueno, {"grande", mib, S_IFREG | 0644, 10}}
            << "«grande» ocupa al descomprimirlo más de los 10 bytes que declara";
        QTest::newRow("un byte más de lo que dice")
            << QList<MiembroPrueba>{{"grande", "0123456789A", S_IFREG | 0644, 10}, bueno}
            << "más de los 10 bytes que declara";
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

    // What the installer checks before it creates its folder: the same
    // refusals, an archive with nothing to install, and the size to extract.
    void archivoDelInstalador_data()
    {
        QTest::addColumn<QList<MiembroPrueba>>("miembros");
        QTest::addColumn<QByteArray>("crudo"); // written as the archive instead, when not empty
        QTest::addColumn<QString>("motivo");   // empty when accepted
        const MiembroPrueba programa{"rumbora10_11", "\177ELF programa", S_IFREG | 0755};
        const MiembroPrueba textos{"textos", "datos\r\n"};
        const QString sinPrograma = QStringLiteral("no contiene el programa «rumbora10_11»");
        QTest::newRow("vacío") << QList<MiembroPrueba>{} << QByteArray() << "está vacío";
        QTest::newRow("sólo la carpeta misma")
            << QList<MiembroPrueba>{{"./", {}, S_IFDIR | 0755}} << QByteArray() << "está vacío";
        QTest::newRow("sin programa") << QList<MiembroPrueba>{textos} << QByteArray() << sinPrograma;
        QTest::newRow("programa sólo en subcarpeta")
            << QList<MiembroPrueba>{textos, {"bin/rumbora10_11", "programa", S_IFREG | 0755}} << QByteArray()
            << sinPrograma;
        QTest::newRow("carpeta con su nombre")
            << QList<MiembroPrueba>{textos, {"rumbora10_11/", {}, S_IFDIR | 0755}} << QByteArray() << sinPrograma;
        QTest::newRow("nombre con NUL") << QList<MiembroPrueba>{textos, {QByteArray("rumbora10_11\0.txt", 17), "texto"}}
                                        << QByteArray() << "byte nulo";
        QTest::newRow("sale de la carpeta")
            << QList<MiembroPrueba>{programa, {"../fuera", "x"}} << QByteArray() << "sale de la carpeta";
        QTest::newRow("no es zip") << QList<MiembroPrueba>{} << prueba::textoLargo(50) << "No es un archivo ZIP";
        QTest::newRow("se infla más de lo que dice")
            << QList<MiembroPrueba>{programa, {"textos", QByteArray(1 << 20, 'a'), S_IFREG | 0644, 10}} << QByteArray()
            << "«textos» ocupa al descomprimirlo más de los 10 bytes que declara";
        QTest::newRow("completo") << QList<MiembroPrueba>{programa,
                                                          {"pdf/", {}, S_IFDIR | 0755},
                                                          {"pdf/a.pdf", "%PDF-1.4"},
                                                          textos,
                                                          {"vacio", ""}}
                                  << QByteArray() << "";
    }

    void archivoDelInstalador()
    {
        QFETCH(QList<MiembroPrueba>, miembros);
        QFETCH(QByteArray, crudo);
        QFETCH(QString, motivo);
        if (crudo.isEmpty()) {
            QVERIFY(prueba::crearArchivo(archivo_, miembros));
        } else {
            QFile f(archivo_);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(crudo) == crudo.size());
        }
        QString error;
        instalador::ContenidoArchivo contenido;
        try {
            contenido = instalador::ComprobarArchivo(archivo_);
        } catch (const instalador::FalloInstalacion &e) {
            error = e.texto();
        }
        if (motivo.isEmpty()) {
            QCOMPARE(error, QString());
            quint64 total = 0;
            for (const MiembroPrueba &m : miembros)
                total += quint64(m.datos.size());
            QCOMPARE(contenido.bytes, total);
        } else {
            QVERIFY2(error.contains(motivo), qPrintable(error));
        }
        QCOMPARE(prueba::ficherosBajo(raiz_.path()), QStringList{QStringLiteral("archivo.zip")});
    }

    void tamanoQueDiceElArchivo()
    {
        const quint64 bytes = quint64(1) << 50;
        QVERIFY(prueba::crearArchivoQueDiceOcupar(archivo_, bytes));
        QCOMPARE(instalador::ComprobarArchivo(archivo_).bytes, bytes);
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
        // the changed byte may break the stream or make it inflate past its size
        QVERIFY2(error.contains(QStringLiteral("dañado")) && error.contains(QStringLiteral("«textos»")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("No se ha instalado nada")), qPrintable(error));
        // every member is read through before the first is written
        QCOMPARE(prueba::ficherosBajo(destino_), QStringList());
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

    void nombreDemasiadoLargo()
    {
        QVERIFY(prueba::crearArchivo(archivo_, {{QByteArray(300, 'a'), "x"}}));
        const QString error = extraer();
        QVERIFY2(error.endsWith(QStringLiteral(": Nombre de fichero demasiado largo")), qPrintable(error));
    }

    // No error of libzip or of the system reaches the user in English.
    void erroresEnCastellano()
    {
        for (int codigo = ZIP_ER_OK; codigo <= ZIP_ER_CANCELLED; ++codigo) {
            zip_error_t e;
            zip_error_init_with_code(&e, codigo);
            const QString ingles = QString::fromUtf8(zip_error_strerror(&e));
            zip_error_fini(&e);
            const QString texto = instalador::TextoErrorZip(codigo, 0);
            QVERIFY2(!texto.isEmpty() && texto != ingles && !texto.contains(QStringLiteral("Error %1").arg(codigo)),
                     qPrintable(ingles));
        }
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        for (int numero :
             {EACCES, ENOENT, ENOSPC, EDQUOT, EROFS, ENAMETOOLONG, EEXIST, EIO, ENOTDIR, EISDIR, ELOOP, EMFILE}) {
            const QString ingles = QString::fromUtf8(strerror_l(numero, c));
            const QString texto = instalador::TextoErrorSistema(numero);
            QVERIFY2(texto != ingles && !texto.startsWith(QStringLiteral("Error del sistema")), qPrintable(ingles));
        }
        freelocale(c);
        QCOMPARE(instalador::TextoErrorZip(ZIP_ER_READ, EIO),
                 QStringLiteral("Error de lectura: Error de lectura o escritura en el disco"));
    }

    void archivoQueFalta()
    {
        archivo_ = raiz_.filePath(QStringLiteral("no_existe.zip"));
        QVERIFY(extraer().startsWith(QStringLiteral("No se puede abrir el archivo de instalación")));
    }
};

QTEST_GUILESS_MAIN(TestExtraccion)
#include "test_extraccion.moc"
