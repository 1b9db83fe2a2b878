// The installer's window installing the built rumborasetup into a temporary
// home: every file as the build made it, both shortcuts, and the program
// starting from its shortcut under Xvfb.
#include "archivos_prueba.h"
#include "entrada_escritorio.h"
#include "installer/instalacion.h"
#include "installer/setup_main.h"
#include "tests/comun/cajas_prueba.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

struct Aviso {
    QString texto;
    bool error;
};

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
}

}  // namespace

class TestFmMain : public QObject {
    Q_OBJECT

    QString instalador_, programa_;
    std::unique_ptr<QTemporaryDir> hogar_;
    QList<Aviso> avisos_;
    QString instalada_;  // the first installation, started under Xvfb

    QString hogar(const QString &ruta = {}) const { return QDir(hogar_->path()).filePath(ruta); }
    QString accesoEscritorio() const { return hogar(QStringLiteral("Desktop/Rumbora10_11.desktop")); }
    QString accesoMenu() const { return hogar(QStringLiteral(".local/share/applications/Rumbora10_11.desktop")); }

    void nuevoHogar(bool escritorio)
    {
        hogar_ = std::make_unique<QTemporaryDir>();
        QVERIFY(hogar_->isValid());
        qputenv("HOME", QFile::encodeName(hogar_->path()));
        if (escritorio)
            QVERIFY(QDir().mkdir(hogar(QStringLiteral("Desktop"))));
    }

    std::unique_ptr<TfmMain> ventana(const QString &archivo)
    {
        auto w = std::make_unique<TfmMain>();
        w->ArchivoInstalacion = archivo;
        avisos_.clear();
        w->Avisar = [this](const QString &texto, bool error) { avisos_.append({texto, error}); };
        w->show();
        return w;
    }

    void comprobarInstalacion(const QString &carpeta)
    {
        const QStringList ficheros = prueba::ficherosBajo(programa_);
        QVERIFY(ficheros.contains(QStringLiteral("rumbora10_11")));
        QVERIFY(ficheros.contains(QStringLiteral("mdc_winter.ssk")));
        QCOMPARE(prueba::ficherosBajo(carpeta), ficheros);
        for (const QString &f : ficheros)
            QVERIFY2(leer(QDir(carpeta).filePath(f)) == leer(QDir(programa_).filePath(f)), qPrintable(f));
        QVERIFY(QFileInfo(QDir(carpeta).filePath(QStringLiteral("rumbora10_11"))).isExecutable());
        QVERIFY(!QFileInfo(QDir(carpeta).filePath(QStringLiteral("textos"))).isExecutable());
    }

    void comprobarAcceso(const QString &acceso, const QString &carpeta)
    {
        QVERIFY2(QFileInfo::exists(acceso), qPrintable(acceso));
        QVERIFY(QFileInfo(acceso).isExecutable());
        const QString veredicto = prueba::validar(acceso);
        QVERIFY2(veredicto.isEmpty(), qPrintable(veredicto));
        const auto claves = prueba::leerEntrada(QString::fromUtf8(leer(acceso)));
        QCOMPARE(prueba::argumentosExec(claves.value(QStringLiteral("Exec"))),
                 QStringList{QDir(carpeta).filePath(QStringLiteral("rumbora10_11"))});
        QCOMPARE(claves.value(QStringLiteral("Path")), carpeta);
        QVERIFY(QFileInfo::exists(claves.value(QStringLiteral("Icon"))));
    }

private slots:
    void initTestCase()
    {
        instalador_ = qEnvironmentVariable("RUMBORA_INSTALADOR");
        programa_ = qEnvironmentVariable("RUMBORA_CARPETA");
        QVERIFY2(QFileInfo(instalador_).isExecutable(), qPrintable(instalador_));
        QVERIFY(QFileInfo(programa_).isDir());
        for (const char *v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DESKTOP_DIR"})
            qunsetenv(v);
    }

    void archivoQueLeeUnzip()
    {
        // offsets counted from the start of the file: no complaint about leading bytes
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), instalador_});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray salida = p.readAll();
        QVERIFY2(p.exitCode() == 0, salida.constData());
        QVERIFY2(salida.startsWith("No errors detected"), salida.constData());
    }

    void ventanaComoSeDiseno()
    {
        nuevoHogar(true);
        auto w = ventana(instalador_);
        QCOMPARE(w->windowTitle(), QStringLiteral("InstalaRumbora"));
        QCOMPARE(w->size(), QSize(726, 482));
        QCOMPARE(w->Panel1->geometry(), QRect(197, 0, 529, 482));
        QCOMPARE(w->Panel1->palette().color(QPalette::Window), QColor(255, 184, 141));
        QCOMPARE(w->Image2->pixmap().size(), QSize(198, 482));
        QCOMPARE(w->Image3->pixmap().size(), QSize(139, 237));
        QCOMPARE(w->Image1->pixmap().size(), QSize(52, 120));
        QCOMPARE(w->Label1->text(), QStringLiteral("Curso 2010/11"));
        QCOMPARE(w->Label3->text(),
                 QStringLiteral("Rumbora se instalará en esta carpeta.\nPuede escribir otro nombre.\no Pulse Examinar..."));
        QCOMPARE(w->EditFiche->text(), hogar(QStringLiteral("Rumbora10_11")));
        QCOMPARE(w->button2->text(), QStringLiteral("Examinar..."));
        QCOMPARE(w->BotCancelar->text(), QStringLiteral("Cancelar"));
        QCOMPARE(w->BotSiguiente->text(), QStringLiteral("Instalar"));
        // every text fits its place
        QVERIFY(w->Label3->heightForWidth(352) <= 63);
        for (QLabel *l : {w->Label1, w->Label2})
            QVERIFY(l->geometry().right() < w->Image1->x() || l->y() > w->Image1->geometry().bottom());
        QVERIFY(w->EditFiche->geometry().right() < w->button2->x());
        for (QPushButton *b : {w->button2, w->BotCancelar, w->BotSiguiente})
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8 <= b->width(), qPrintable(b->text()));
    }

    void instalaLaCarpetaDelPrograma()
    {
        nuevoHogar(true);
        QVERIFY(QDir().mkdir(hogar(QStringLiteral("Mis programas"))));
        auto w = ventana(instalador_);
        // typed relative, with a blank: taken from the home folder
        w->EditFiche->setText(QStringLiteral("Mis programas/Rumbora10_11"));
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        instalada_ = hogar(QStringLiteral("Mis programas/Rumbora10_11"));
        QCOMPARE(avisos_.size(), 1);
        QVERIFY(!avisos_[0].error);
        QCOMPARE(avisos_[0].texto, instalador::MensajeFinal(instalada_, {true, true}));
        QVERIFY(!w->isVisible());
        comprobarInstalacion(instalada_);
        comprobarAcceso(accesoEscritorio(), instalada_);
        comprobarAcceso(accesoMenu(), instalada_);
    }

    void arrancaDesdeSuAcceso()
    {
        QVERIFY(!instalada_.isEmpty());
        const auto claves = prueba::leerEntrada(QString::fromUtf8(leer(accesoMenu())));
        const QStringList orden = prueba::argumentosExec(claves.value(QStringLiteral("Exec")));
        QCOMPARE(orden.size(), 1);
        QTemporaryDir ejecucion;  // its own lock, apart from any other copy
        QVERIFY(ejecucion.isValid());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion.path());
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.setWorkingDirectory(claves.value(QStringLiteral("Path")));
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Passes as soon as the door screen is shown; fails as soon as the program ends.
        const QString guion = QStringLiteral(
            "\"$1\" & p=$!\n"
            "r=1\n"
            "for i in $(seq 240); do\n"
            "  if xdotool search --onlyvisible --name 'Escolar' >/dev/null 2>&1; then r=0; break; fi\n"
            "  kill -0 $p 2>/dev/null || break\n"
            "  sleep 0.25\n"
            "done\n"
            "kill $p 2>/dev/null; wait $p 2>/dev/null\n"
            "exit $r\n");
        p.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
                                             QStringLiteral("sh"), QStringLiteral("-c"), guion, QStringLiteral("sh"), orden[0]});
        QVERIFY2(p.waitForFinished(120000), "el programa instalado no se ha mostrado a tiempo");
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
    }

    void instalarDosVeces()
    {
        nuevoHogar(true);
        const QString carpeta = hogar(QStringLiteral("Rumbora10_11"));
        {
            auto w = ventana(instalador_);
            QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);  // the default folder, created
            QCOMPARE(avisos_.size(), 1);
            QVERIFY(!avisos_[0].error);
        }
        QFile textos(QDir(carpeta).filePath(QStringLiteral("textos")));
        QVERIFY(textos.open(QIODevice::WriteOnly) && textos.write("cambiado") > 0);
        textos.close();
        QVERIFY(QFile::remove(QDir(carpeta).filePath(QStringLiteral("mapa"))));
        {
            auto w = ventana(instalador_);
            QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
            QCOMPARE(avisos_.size(), 1);
            QVERIFY(!avisos_[0].error);
        }
        comprobarInstalacion(carpeta);
        comprobarAcceso(accesoEscritorio(), carpeta);
        comprobarAcceso(accesoMenu(), carpeta);
    }

    void carpetaSinPadre()
    {
        nuevoHogar(true);
        auto w = ventana(instalador_);
        w->EditFiche->setText(hogar(QStringLiteral("no existe/Rumbora10_11")));
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        QCOMPARE(avisos_.size(), 1);
        QCOMPARE(avisos_[0].texto, QStringLiteral("Imposible crear la carpeta."));
        QVERIFY(avisos_[0].error);
        QVERIFY(w->isVisible());
        QVERIFY(!QFileInfo::exists(hogar(QStringLiteral("no existe"))));
        QVERIFY(!QFileInfo::exists(accesoEscritorio()));
        QVERIFY(!QFileInfo::exists(accesoMenu()));
    }

    void cancelarNoEscribeNada()
    {
        nuevoHogar(true);
        auto w = ventana(instalador_);
        QTest::mouseClick(w->BotCancelar, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(avisos_.isEmpty());
        QCOMPARE(QDir(hogar()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Desktop")});
        QCOMPARE(prueba::ficherosBajo(hogar()), QStringList());
    }

    void examinar()
    {
        nuevoHogar(true);
        auto w = ventana(instalador_);
        QString vista;
        w->ElegirCarpeta = [&](const QString &actual) {
            vista = actual;
            return QString();  // cancelled
        };
        w->EditFiche->setText(QStringLiteral("/srv/escrita"));
        QTest::mouseClick(w->button2, Qt::LeftButton);
        QCOMPARE(vista, QStringLiteral("/srv/escrita"));
        QCOMPARE(w->EditFiche->text(), QStringLiteral("/srv/escrita"));
        w->ElegirCarpeta = [](const QString &) { return QStringLiteral("/srv/elegida"); };
        QTest::mouseClick(w->button2, Qt::LeftButton);
        QCOMPARE(w->EditFiche->text(), QStringLiteral("/srv/elegida"));
    }

    // With Qt's Spanish texts loaded as the installer loads them, its real
    // folder dialog and message box speak Spanish.
    void dialogosEnEspanol()
    {
        QVERIFY(TraducirQt());
        nuevoHogar(true);
        TfmMain w;
        w.setAttribute(Qt::WA_QuitOnClose, false);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList vistos;
        const auto leerYCerrar = [&vistos](QWidget *caja) {
            for (QAbstractButton *b : caja->findChildren<QAbstractButton *>())
                if (b->isVisible() && !b->text().isEmpty())
                    vistos << b->text();
            for (QLabel *l : caja->findChildren<QLabel *>())
                if (l->isVisible())
                    vistos << l->text();
            QTest::keyClick(caja, Qt::Key_Escape);
        };
        CerrarCaja(leerYCerrar);
        QTest::mouseClick(w.button2, Qt::LeftButton);
        QVERIFY2(vistos.contains(QStringLiteral("Cancelar")), qPrintable(vistos.join(QLatin1Char('|'))));
        for (const char *ingles : {"Look in:", "Directory:", "&Choose", "Choose", "Cancel"})
            QVERIFY2(!vistos.contains(QLatin1String(ingles)), ingles);
        vistos.clear();
        CerrarCaja(leerYCerrar);
        w.Avisar(QStringLiteral("Aviso"), false);
        QVERIFY2(vistos.contains(QStringLiteral("&Aceptar")) || vistos.contains(QStringLiteral("Aceptar")),
                 qPrintable(vistos.join(QLatin1Char('|'))));
        QVERIFY(!vistos.contains(QStringLiteral("OK")) && !vistos.contains(QStringLiteral("&OK")));
    }

    void instaladorDanado_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("cortado") << "cortar" << "No se puede abrir el archivo de instalación";
        QTest::newRow("byte cambiado") << "byte" << "dañado";
    }

    void instaladorDanado()
    {
        QFETCH(QString, dano);
        QFETCH(QString, mensaje);
        nuevoHogar(true);
        const QString copia = hogar(QStringLiteral("rumborasetup"));
        QVERIFY(QFile::copy(instalador_, copia));
        QFile f(copia);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (dano == QStringLiteral("cortar")) {
            QVERIFY(f.resize(f.size() - 100));
        } else {
            // a byte well inside the program's deflated data, after its local header
            QByteArray b = f.readAll();
            const QByteArray nombre("rumbora10_11");
            qsizetype datos = -1;
            for (qsizetype i = b.indexOf(nombre); i >= 30 && datos < 0; i = b.indexOf(nombre, i + 1))
                if (b.mid(i - 30, 4) == QByteArray("PK\x03\x04") && qFromLittleEndian<quint16>(b.constData() + i - 4) == nombre.size())
                    datos = i + nombre.size() + qFromLittleEndian<quint16>(b.constData() + i - 2);
            QVERIFY(datos > 0 && datos + 100000 < b.size());
            b[datos + 100000] = char(b[datos + 100000] ^ 0x5a);
            QVERIFY(f.seek(0) && f.write(b) == b.size());
        }
        f.close();
        auto w = ventana(copia);
        w->EditFiche->setText(hogar(QStringLiteral("destino")));
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        QCOMPARE(avisos_.size(), 1);
        QVERIFY(avisos_[0].error);
        QVERIFY2(avisos_[0].texto.contains(mensaje), qPrintable(avisos_[0].texto));
        QVERIFY(avisos_[0].texto.endsWith(QStringLiteral("La instalación no se ha completado.")));
        QVERIFY(w->isVisible());
        // every member is read through before the folder is made: none is left
        QVERIFY(!QFileInfo::exists(hogar(QStringLiteral("destino"))));
        QVERIFY(!QFileInfo::exists(accesoEscritorio()));
        QVERIFY(!QFileInfo::exists(accesoMenu()));
    }

    void archivoSinPrograma()
    {
        nuevoHogar(true);
        const QString archivo = hogar(QStringLiteral("sin_programa.zip"));
        QVERIFY(prueba::crearArchivo(archivo, {{"textos", "datos"}, {"rumbora10_11.png", "icono"}}));
        // the window's own message box, closed by its OK button as a student would
        TfmMain w;
        w.ArchivoInstalacion = archivo;
        w.show();
        QString texto;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        QTimer cerrar;
        connect(&cerrar, &QTimer::timeout, [&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caja)
                return;
            texto = caja->text();
            icono = caja->icon();
            QAbstractButton *ok = caja->button(QMessageBox::Ok);
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            if (caja->isVisible())
                caja->reject(); // never leave the test waiting
        });
        cerrar.start(20);
        QTest::mouseClick(w.BotSiguiente, Qt::LeftButton);
        cerrar.stop();
        QVERIFY2(texto.startsWith(QStringLiteral("El archivo de instalación no contiene el programa «rumbora10_11»")),
                 qPrintable(texto));
        QVERIFY(texto.endsWith(QStringLiteral("La instalación no se ha completado.")));
        QCOMPARE(icono, QMessageBox::Critical);
        QVERIFY(w.isVisible());
        QVERIFY(w.BotSiguiente->isEnabled());
        // no folder, no shortcut: the home holds what it held
        QCOMPARE(prueba::ficherosBajo(hogar()), QStringList{QStringLiteral("sin_programa.zip")});
        QCOMPARE(QDir(hogar()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Desktop"), QStringLiteral("sin_programa.zip")}));
    }

    void sinEspacio()
    {
        nuevoHogar(true);
        const QString archivo = hogar(QStringLiteral("enorme.zip"));
        QVERIFY(prueba::crearArchivoQueDiceOcupar(archivo, quint64(1) << 50));
        auto w = ventana(archivo);
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        QCOMPARE(avisos_.size(), 1);
        QVERIFY(avisos_[0].error);
        QVERIFY2(avisos_[0].texto.startsWith(
                     QStringLiteral("No hay espacio suficiente en el disco: Rumbora necesita 1048576,0 GB")),
                 qPrintable(avisos_[0].texto));
        QVERIFY(w->isVisible());
        QCOMPARE(prueba::ficherosBajo(hogar()), QStringList{QStringLiteral("enorme.zip")});
        QCOMPARE(QDir(hogar()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("Desktop"), QStringLiteral("enorme.zip")}));
    }

    // The whole program folder takes long enough to extract for the window
    // to be seen answering meanwhile, with nothing in it that could be pressed.
    void respondeMientrasInstala()
    {
        nuevoHogar(true);
        auto w = ventana(instalador_);
        int vueltas = 0;
        bool botonesApagados = true, sigueAbierta = true, cabe = false;
        QString texto;
        QTimer reloj;
        connect(&reloj, &QTimer::timeout, [&] {
            if (!w->Instalando)
                return;
            if (vueltas++ == 0) {
                texto = w->Label3->text();
                cabe = w->Label3->heightForWidth(w->Label3->width()) <= w->Label3->height();
                for (QWidget *c : {static_cast<QWidget *>(w->BotSiguiente), static_cast<QWidget *>(w->BotCancelar),
                                   static_cast<QWidget *>(w->button2), static_cast<QWidget *>(w->EditFiche)})
                    botonesApagados = botonesApagados && !c->isEnabled();
                QTest::mouseClick(w->BotCancelar, Qt::LeftButton);
                w->close(); // as the window's close button does
                sigueAbierta = w->isVisible();
            }
        });
        reloj.start(0);
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        reloj.stop();
        QVERIFY(vueltas > 0);
        QCOMPARE(texto, QStringLiteral("Instalando Rumbora.\nEspere, por favor..."));
        QVERIFY(cabe);
        QVERIFY(botonesApagados);
        QVERIFY(sigueAbierta);
        // and it went on to the end
        const QString carpeta = hogar(QStringLiteral("Rumbora10_11"));
        QCOMPARE(avisos_.size(), 1);
        QCOMPARE(avisos_[0].texto, instalador::MensajeFinal(carpeta, {true, true}));
        QVERIFY(!w->isVisible());
        comprobarInstalacion(carpeta);
    }

    void escritorioConOtroNombre()
    {
        // a Spanish desktop: the folder named in the user's folder settings
        nuevoHogar(false);
        QVERIFY(QDir().mkpath(hogar(QStringLiteral(".config"))));
        QVERIFY(QDir().mkdir(hogar(QStringLiteral("Escritorio"))));
        QFile ajustes(hogar(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(ajustes.open(QIODevice::WriteOnly) && ajustes.write("XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n") > 0);
        ajustes.close();
        const QString archivo = hogar(QStringLiteral("pequeno.zip"));
        QVERIFY(prueba::crearArchivo(archivo, {{"rumbora10_11", "programa", S_IFREG | 0755}, {"rumbora10_11.png", "icono"}}));
        auto w = ventana(archivo);
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        const QString carpeta = hogar(QStringLiteral("Rumbora10_11"));
        QCOMPARE(avisos_.size(), 1);
        QCOMPARE(avisos_[0].texto, instalador::MensajeFinal(carpeta, {true, true}));
        comprobarAcceso(hogar(QStringLiteral("Escritorio/Rumbora10_11.desktop")), carpeta);
    }

    void sinEscritorio()
    {
        nuevoHogar(false);
        const QString archivo = hogar(QStringLiteral("pequeno.zip"));
        QVERIFY(prueba::crearArchivo(archivo, {{"rumbora10_11", "programa", S_IFREG | 0755}, {"rumbora10_11.png", "icono"}}));
        auto w = ventana(archivo);
        QTest::mouseClick(w->BotSiguiente, Qt::LeftButton);
        const QString carpeta = hogar(QStringLiteral("Rumbora10_11"));
        QCOMPARE(avisos_.size(), 1);
        QCOMPARE(avisos_[0].texto, instalador::MensajeFinal(carpeta, {false, true}));
        QVERIFY(!QFileInfo::exists(hogar(QStringLiteral("Desktop"))));
        comprobarAcceso(accesoMenu(), carpeta);
    }
};

QTEST_MAIN(TestFmMain)
#include "test_fmmain.moc"
