// One copy at a time: a second copy ends at once, silently, with status 0.

#include "platform/instancia.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

#ifndef RUMBORA_PROGRAMA
#define RUMBORA_PROGRAMA ""
#endif

class TestInstancia : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QProcess primera;

    // Another process that holds the lock until told to end.
    void arrancarPrimera()
    {
        primera.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--retener"), dir.path()});
        QVERIFY(primera.waitForReadyRead(30000));
        QCOMPARE(primera.readLine().trimmed(), QByteArray("retenido"));
    }

private slots:
    void init() { arrancarPrimera(); }
    void cleanup()
    {
        if (primera.state() != QProcess::NotRunning) {
            primera.closeWriteChannel();
            primera.waitForFinished(30000);
        }
    }

    void segundaCopia()
    {
        InstanciaUnica segunda(dir.path());
        QVERIFY(!segunda.Adquirir());
    }

    void primeraLlevaMuchoTiempo()
    {
        // An old lock whose holder still runs is not stale.
        QFile f(InstanciaUnica(dir.path()).ruta());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(!InstanciaUnica(dir.path()).Adquirir());
    }

    void primeraTerminada_data()
    {
        QTest::addColumn<bool>("muerta");
        QTest::newRow("ended normally") << false;
        QTest::newRow("killed: the lock it left is stale") << true;
    }
    void primeraTerminada()
    {
        QFETCH(bool, muerta);
        if (muerta)
            primera.kill();
        else
            primera.closeWriteChannel();
        QVERIFY(primera.waitForFinished(30000));
        InstanciaUnica nueva(dir.path());
        QVERIFY(nueva.Adquirir());
        QVERIFY(!InstanciaUnica(dir.path()).Adquirir());
    }

    void elProgramaAcabaCallado()
    {
        if (QByteArray(RUMBORA_PROGRAMA).isEmpty())
            QSKIP("the program is not built with these tests");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path()); // no data: a first copy would stop at a message
        p.start(QStringLiteral(RUMBORA_PROGRAMA), {});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--retener") {
        QCoreApplication app(argc, argv);
        InstanciaUnica i(QString::fromLocal8Bit(argv[2]));
        if (!i.Adquirir())
            return 1;
        std::cout << "retenido" << std::endl;
        std::string linea;
        while (std::getline(std::cin, linea)) {
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestInstancia t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_instancia.moc"
