// The questionnaires, explanation topics and documents: generated from the
// real source into a temporary folder next to the rest of the data set,
// loaded with the program's loaders and checked; and source faults stopped
// with their file and line.

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "data/generador/cuestionarios.h"
#include "data/generador/fuente.h"
#include "data/validador/cuestionarios.h"
#include "tests/comun/fuente_prueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> Lineas(const QString &ruta)
{
    QByteArray b = Leer(ruta);
    if (b.endsWith("\r\n"))
        b.chop(2);
    return b.split('\n');
}

} // namespace

class TestCuestionarios : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;
    QString programa_;

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta_.isValid());
        programa_ = carpeta_.filePath(QStringLiteral("programa"));
        QVERIFY(QDir().mkpath(programa_));
        // The rest of the data set (FP2, ACTIVIDA, profesio) that the checks read.
        QProcess gen;
        gen.start(QStringLiteral(RUMBORA_GENERADOR),
                  {QStringLiteral(RUMBORA_FUENTE), QStringLiteral(RUMBORA_MAPAS), programa_});
        QVERIFY(gen.waitForFinished(120000));
        QVERIFY2(gen.exitCode() == 0, gen.readAllStandardError().constData());
        try {
            EscribirCuestionarios(QStringLiteral(RUMBORA_FUENTE), programa_);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
    }

    void validadorSinFallos()
    {
        const QStringList fallos = ValidarCuestionarios(programa_);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(QLatin1Char('\n'))));
    }

    // Layouts: CR LF, Windows-1252, the line counts and widths the windows need.
    void formatos_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("ancho");
        QTest::newRow("itinerar") << "itinerar" << 52 << 52 << 54;
        QTest::newRow("cualidad") << "cualidad" << 6 << 255 << 45;
        QTest::newRow("interes") << "interes" << 3 << 255 << 45;
        QTest::newRow("cuestion") << "cuestion" << 35 << 255 << 50;
        QTest::newRow("cuesgm") << "cuesgm" << 12 << 111 << 74;
        QTest::newRow("fracortas") << "fracortas" << 1 << 120 << 73;
        QTest::newRow("fralargas") << "fralargas" << 1 << 20 << 134;
        QTest::newRow("informa") << "informa" << 33 << 1100 << 60;
        QTest::newRow("materiasp") << "materiasp" << 23 << 23 << 70;
        QTest::newRow("artesplas") << "artesplas" << 20 << 120 << 60;
        QTest::newRow("musica") << "musica" << 3 << 250 << 60;
        QTest::newRow("dramatico") << "dramatico" << 12 << 250 << 60;
        QTest::newRow("fami_estad.txt") << "fami_estad.txt" << 26 << 26 << 10;
    }
    void formatos()
    {
        QFETCH(QString, fichero);
        QFETCH(int, minimo);
        QFETCH(int, maximo);
        QFETCH(int, ancho);
        const QByteArray b = Leer(QDir(programa_).filePath(fichero));
        QVERIFY(b.endsWith("\r\n"));
        QCOMPARE(b.count('\n'), b.count("\r\n"));
        const QList<QByteArray> l = Lineas(QDir(programa_).filePath(fichero));
        QVERIFY2(l.size() >= minimo && l.size() <= maximo, qPrintable(QString::number(l.size())));
        for (const QByteArray &x : l) {
            QByteArray s = x;
            s.chop(s.endsWith('\r') ? 1 : 0);
            QVERIFY2(s.size() <= ancho, s.constData());
        }
    }

    // A few contents, read back with the program's loaders.
    void contenidos_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("linea");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        QTest::newRow("primer itinerario") << "itinerar" << 1 << "Ciencias experimentales" << 75;
        QTest::newRow("itinerario sin grados") << "itinerar" << 13 << "Arquitectura y construcción" << 75;
        QTest::newRow("área de hábitos") << "itinerar" << 14 << "Tiempo dedicado al Estudio" << 75;
        QTest::newRow("modalidad") << "itinerar" << 25 << "CIENCIAS INGENIERIA" << 75;
        QTest::newRow("sugerencias con dos blancos") << "itinerar" << 34
                                                      << "  SUGERENCIAS PERSONALES (según tus respuestas):" << 75;
        QTest::newRow("línea 28 en blanco") << "itinerar" << 28 << "" << 75;
        QTest::newRow("nota en letras") << "cualidad" << 1 << "Saco más de 5,5 en asignaturas de letras" << 75;
        QTest::newRow("pregunta de nota") << "cuestion" << 1 << "85Tu nota en Lengua el curso pasado" << 75;
        QTest::newRow("título de tema") << "informa" << 1 << "10  Itinerario de Arte" << 75;
        QTest::newRow("materia ponderada") << "materiasp" << 19 << "Matemáticas II" << 75;
        QTest::newRow("primera familia") << "fami_estad.txt" << 1 << "3.5  2.6" << 75;
        QTest::newRow("lugar del arte") << "cuesgm" << 10 << "En un taller de arte o de artesanía" << 75;
        // GADM is the first title of the fourth FP2 heading; office is workplace 3.
        QTest::newRow("actividad de un título") << "cuesgm" << 12
                                                << "4130Llevar las cuentas y los papeles de una empresa" << 75;
        QTest::newRow("actividad de toda una familia de artes") << "cuesgm" << 64
                                                                << "RT00Modelar el barro y decorar cerámica" << 75;
        QTest::newRow("frase corta") << "fracortas" << 1
                                     << "NUME OFIC Llevar las cuentas de una empresa" << 70;
    }
    void contenidos()
    {
        QFETCH(QString, fichero);
        QFETCH(int, linea);
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        const QString antes = QDir::currentPath();
        QDir::setCurrent(programa_);
        auto t = std::make_unique<TTablaLineas75>();
        int32_t n = 0;
        CargarLineas75(fichero.toStdString(), *t, n, ancho);
        QDir::setCurrent(antes);
        QVERIFY(linea <= n);
        QCOMPARE(ATexto(QuitaBlancos((*t)[linea].vista())), texto);
    }

    // The question areas and item groups, through the record loader.
    void grupos()
    {
        const QString antes = QDir::currentPath();
        QDir::setCurrent(programa_);
        CargarDatGruB("datgrub");
        QDir::setCurrent(antes);
        const Almacen &a = almacen();
        QCOMPARE(QFileInfo(QDir(programa_).filePath(QStringLiteral("datgrub"))).size(), 3060);
        // The letters grade items count for humanities (8), not for engineering (11).
        const TGrupoItems &hum = a.GruposCualidades[8], &ing = a.GruposCualidades[11];
        QVERIFY(std::count(&hum.Items[1], &hum.Items[1] + hum.Num, 1) == 1);
        QVERIFY(std::count(&ing.Items[1], &ing.Items[1] + ing.Num, 1) == 0);
        // Construction (13) is left out of these questionnaires; sport (12) is in.
        QCOMPARE(int(a.GruposCualidades[13].Num), 0);
        QCOMPARE(int(a.GruposIntereses[13].Num), 0);
        QVERIFY(a.GruposCualidades[12].Num >= 3 && a.GruposIntereses[12].Num >= 3);
        // Question 10 (the PE grade) counts for sport, group 12.
        const TGrupoItems &deporte = a.AreasCuestionario[12];
        QVERIFY(std::count(&deporte.Items[1], &deporte.Items[1] + deporte.Num, 10) == 1);
        // Habit area 14 (time) holds question 12 of the first part.
        const TGrupoItems &tiempo = a.AreasCuestionario[14];
        QVERIFY(tiempo.Num >= 1 && tiempo.Items[1] == 12);
    }

    // Source faults stop the generation with file and line.
    void faltas_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("nota que no llega a 10") << "cuestion.txt" << "Tu nota en Música | clase: 8 | tipo: 5"
                                                << "Tu nota en Música | clase: 8 | tipo: 3" << "cuestion.txt:20:";
        QTest::newRow("área de hábitos sin pregunta entre las 35")
            << "cuestion.txt" << "area: preguntar" << "area: SOCJUR" << "cuestion.txt:0:";
        QTest::newRow("itinerario desconocido") << "cuestionarios.txt" << "Bailar | iti: ARTESC"
                                                << "Bailar | iti: ARTESCO" << "cuestionarios.txt:67:";
        QTest::newRow("número de grupo en vez de clave") << "cuestion.txt" << "Educación Física | clase: 8 | tipo: 5 | area: DEPOR"
                                                         << "Educación Física | clase: 8 | tipo: 5 | area: 12"
                                                         << "cuestion.txt:21: itinerario desconocido";
        QTest::newRow("grupo 13 en los gustos") << "cuestionarios.txt" << "Construir maquetas | iti: INGEN"
                                                << "Construir maquetas | iti: ARQUI" << "cuestionarios.txt:106:";
        QTest::newRow("clave de itinerario repetida") << "itinerarios.txt" << "DEPOR | Ciencias"
                                                      << "ARQUI | Ciencias" << "itinerarios.txt:22:";
        QTest::newRow("falta un itinerario") << "itinerarios.txt" << "ARQUI | Arquitectura y construcción\n"
                                             << "" << "itinerarios.txt:0:";
        QTest::newRow("clave de hábito que es de itinerario") << "itinerar.txt" << "habito | animo |"
                                                              << "habito | DEPOR |" << "itinerar.txt:30:";
        QTest::newRow("título de grado medio desconocido") << "cuesgm.txt" << "tit: GADM | lugar: oficina\n"
                                                           << "tit: XXXX | lugar: oficina\n" << "cuesgm.txt:";
        QTest::newRow("profesión desconocida") << "frases.txt" << "prof: Economista" << "prof: Astronauta"
                                               << "frases.txt:";
        QTest::newRow("web larga") << "artes_musica.txt" << "http://www.csma.es"
                                   << "http://www.una-direccion-demasiado-larga-para-caber.es" << "artes_musica.txt:";
        QTest::newRow("consejo de hábito que falta") << "itinerar.txt"
                                                      << "    ayudan a entender el tema y a repasarlo luego.\n"
                                                      << "" << "itinerar.txt:";
        QTest::newRow("porcentaje con coma") << "fami_estad.txt" << "1 | 3.5 | 2.6" << "1 | 3,5 | 2.6"
                                             << "fami_estad.txt:";
    }
    void faltas()
    {
        QFETCH(QString, fichero);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, mensaje);
        QTemporaryDir d;
        QString fuente, salida;
        EstropearFuente(d, fichero, antes, despues, fuente, salida);
        try {
            EscribirCuestionarios(fuente, salida);
            QFAIL("la fuente estropeada se generó");
        } catch (const ErrorFuente &e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(mensaje), e.what());
        }
    }

    // Degrees and FP titles name their groups by key; the files hold the
    // group's place in itinerarios.txt.
    void gruposDeEstudios_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("grupo");
        QTest::newRow("medicina, salud") << "grados" << "Medicina" << 3;
        QTest::newRow("arquitectura, no en el 13") << "grados" << "Arquitectura" << 11;
        QTest::newRow("deporte") << "grados" << "Ciencias de la Actividad Física y del Deporte" << 12;
        QTest::newRow("informática superior") << "fp" << "Administración de Sist. Informáticos en Red" << 4;
        QTest::newRow("deporte superior") << "fp" << "Animación de Activ. Físicas y Deportivas" << 12;
        QTest::newRow("obras") << "fp" << "Realización y Planes de Obra" << 13;
    }
    void gruposDeEstudios()
    {
        QFETCH(QString, fichero);
        QFETCH(QString, nombre);
        QFETCH(int, grupo);
        const QString antes = QDir::currentPath();
        QDir::setCurrent(programa_);
        Almacen &a = almacen();
        const bool grados = fichero == QLatin1String("grados");
        if (grados) {
            CargarLineas("carreran", a.LineasCarreras, a.NumLineasCarreras, 60);
            CargarDatGrados("datgrados");
        } else {
            CargarLineas("fp", a.LineasFP, a.NumLineasFP, 60);
            CargarDatFPS("datfps");
        }
        QDir::setCurrent(antes);
        const int n = grados ? a.NumLineasCarreras : a.NumLineasFP;
        int k = 1;
        while (k <= n && ATexto(QuitaBlancos((grados ? a.LineasCarreras : a.LineasFP)[k].vista())) != nombre)
            ++k;
        QVERIFY2(k <= n, qPrintable(nombre));
        QCOMPARE(grados ? int(a.TablaGrados[k].Itinerario1) : int(a.TablaFPS[k].Itinerario[1]), grupo);
        for (int d = 1; d <= a.NumLineasCarreras && grados; ++d)
            QVERIFY(a.TablaGrados[d].Itinerario1 != 13 && a.TablaGrados[d].Itinerario2 != 13);
    }

    // The generator stops at a group key that names nothing, or a group a
    // degree cannot have, with the file and line.
    void faltasDelGenerador_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("grado en el grupo 13") << "carreras.txt" << "Medicina | grupo: MED | iti: SALUD"
                                              << "Medicina | grupo: MED | iti: ARQUI"
                                              << "carreras.txt:187: el itinerario \"ARQUI\" es el grupo 13";
        QTest::newRow("número viejo en un título") << "fp_superior.txt" << "iti: DEPOR, EDUCA" << "iti: 13, EDUCA"
                                                   << "fp_superior.txt:16: itinerario desconocido \"13\"";
        QTest::newRow("segundo itinerario desconocido") << "carreras.txt" << "Medicina | grupo: MED | iti: SALUD"
                                                        << "Medicina | grupo: MED | iti: SALUD, MEDIC"
                                                        << "carreras.txt:187: itinerario desconocido \"MEDIC\"";
    }
    void faltasDelGenerador()
    {
        QFETCH(QString, fichero);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, mensaje);
        QTemporaryDir d;
        QString fuente, salida, error;
        EstropearFuente(d, fichero, antes, despues, fuente, salida);
        QCOMPARE(Generar(fuente, salida, error), 1);
        QVERIFY2(error.contains(mensaje), qPrintable(error));
    }

    // The profesio writer gets each profession's sentences by name.
    void frasesDeProfesiones()
    {
        const auto f = FrasesDeProfesiones(QStringLiteral(RUMBORA_FUENTE));
        QCOMPARE(f.value(QStringLiteral("contable")).first, 1);
        for (auto it = f.cbegin(); it != f.cend(); ++it)
            QVERIFY2(it->first > 0, qPrintable(it.key()));
    }
};

QTEST_GUILESS_MAIN(TestCuestionarios)
#include "test_cuestionarios.moc"
