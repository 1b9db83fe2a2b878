// What makes a text file or a picture list damaged, and how the loaders
// report it: naming the file, before anything is stored from it.
#include "fixture.h"

#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "core/lista_recursos.h"
#include "tests/comun/danos_prueba.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray Lineas(int n, const QByteArray &linea)
{
    QByteArray b;
    for (int k = 0; k < n; ++k)
        b += linea + "\r\n";
    return b;
}

QByteArray Muestra(const QString &nombre)
{
    QFile f(qEnvironmentVariable("RUMBORA_CARPETA") + QLatin1Char('/') + nombre);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// DanoFichero in a folder that holds only the given manifest (none when empty).
manifiesto::Dano ConManifiesto(const QByteArray &m, const std::string &nombre, const QByteArray &datos, bool texto)
{
    QTemporaryDir d;
    const QString antes = QDir::currentPath();
    QDir::setCurrent(d.path());
    if (!m.isEmpty()) {
        QFile f(d.filePath("manifiesto"));
        if (f.open(QIODevice::WriteOnly))
            f.write(m);
    }
    const manifiesto::Dano r = DanoFichero(nombre, {datos.constData(), size_t(datos.size())}, texto);
    QDir::setCurrent(antes);
    return r;
}

QByteArray ListaMuestra()
{
    QFile f(qEnvironmentVariable("RUMBORA_CARPETA") + QStringLiteral("/segdxg1.DXG"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Poner32(QByteArray &b, qsizetype pos, quint32 v) { qToBigEndian(v, b.data() + pos); }
void Poner16(QByteArray &b, qsizetype pos, quint16 v) { qToBigEndian(v, b.data() + pos); }

} // namespace

class PruebaFormaFicheros : public QObject {
    Q_OBJECT
private slots:
    void texto_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("datos");
        QTest::addColumn<QString>("dano"); // empty: sound
        const QByteArray pregunta = "85Tu nota en Lengua";
        QTest::newRow("cuestion sano") << "CUESTION" << Lineas(40, pregunta) << "";
        QTest::newRow("cuestion de otra edición sano") << "catVal\\CUESTION" << Lineas(40, pregunta) << "";
        QTest::newRow("cuestion cortado a media línea")
            << "CUESTION" << Lineas(39, pregunta) + "85Tu no" << "la última línea está cortada";
        QTest::newRow("cuestion con pocas preguntas") << "CUESTION" << Lineas(20, pregunta) << "20 líneas";
        QTest::newRow("cuestion con letras en las cifras")
            << "CUESTION" << Lineas(30, pregunta) + "x5Tu nota\r\n" + Lineas(9, pregunta)
            << "línea 31: columnas 1-2 sin su número";
        QTest::newRow("cuestion con una línea de 5000")
            << "CUESTION" << Lineas(30, pregunta) + "85" + QByteArray(4998, 'x') + "\r\n" + Lineas(9, pregunta)
            << "línea 31: 5000 caracteres";
        QTest::newRow("vacío") << "certifica" << QByteArray() << "el fichero está vacío";
        QTest::newRow("familias corto") << "familias" << Lineas(26, "1Familia") << "26 líneas; lleva 49";
        QTest::newRow("familias con la familia sin código")
            << "familias" << "1Uno\r\n" + Lineas(48, "") << "línea 2: columnas 1-1 sin su código";
        QTest::newRow("fami_estad.txt sano") << "fami_estad.txt" << Lineas(26, "3.5  2.6") << "";
        QTest::newRow("fami_estad.txt cortado")
            << "fami_estad.txt" << Lineas(25, "3.5  2.6") + "3.5" << "la última línea está cortada";
        QTest::newRow("certificah con requisito sin cifra")
            << "certificaH" << "xSin requisitos\r\n" + Lineas(10, "1") << "línea 1: columnas 1-1 sin su número";
        QTest::newRow("un NUL en un fichero cualquiera") << "LU1" << QByteArray("uno\r\nd\0s\r\n", 10)
                                                         << "línea 2: el byte 0x00 no es texto";
        QTest::newRow("un 0x81 en fp_grados.txt")
            << "fp_grados.txt" << QByteArray("Con un t\x81tulo\r\n") << "línea 1: el byte 0x81 no es texto";
        QTest::newRow("un fichero sin forma conocida, cortado") << "COMUNIDA" << QByteArray("uno\r\ndo") << "";
        QTest::newRow("textos sin fin de línea") << "textos" << QByteArray("Salir") << "";
        // Sentences carry their own number: one lost shifts the rest.
        const QByteArray frase = QByteArray("NUME OFIC Llevar las cuentas de una empresa").leftJustified(69);
        QTest::newRow("fracortas sano") << "FRACORTAS" << frase + "   1\r\n" + frase + "   2\r\n" << "";
        QTest::newRow("fracortas sin su primera línea")
            << "FRACORTAS" << frase + "   2\r\n" << "línea 1: columnas 71-73 sin el número 1";
        QTest::newRow("fracortas sin código") << "FRACORTAS" << "nume" + frase.mid(4) + "   1\r\n"
                                              << "línea 1: columnas 1-4 sin su código";
        const QByteArray profesion = QByteArray("NUME OFIC Contable").leftJustified(50) + "  1  0";
        QTest::newRow("profesio sano") << "PROFESIO" << profesion + "\r\n" << "";
        QTest::newRow("profesio con una letra en sus frases")
            << "PROFESIO" << profesion.left(52) + "x  0\r\n" << "línea 1: columnas 51-56 sin su número";
        QTest::newRow("profesio sin su segunda frase") << "PROFESIO" << profesion.left(53) + "\r\n" << "";
        QTest::newRow("fralargas con 21 frases")
            << "FRALARGAS" << Lineas(21, "cuidar la salud") << "21 líneas; lleva de 1 a 20";
        const QByteArray bloque = "   1 -Agraria\r\n" + Lineas(25, "");
        QTest::newRow("asignagm sano") << "asignagm" << bloque + "   2" + bloque.mid(4) << "";
        QTest::newRow("asignagm con una línea de menos")
            << "asignagm" << bloque + "   2" + bloque.mid(4, bloque.size() - 6) << "51 líneas; van de 26 en 26";
        QTest::newRow("asignagm con una línea de más")
            << "asignagm" << "\r\n" + bloque + "   2" + bloque.mid(4) << "línea 1: columnas 1-4 sin el número 1";
        const QByteArray centro = QByteArray("8Alcobendas       -IES Politecnico").leftJustified(44) + "M913258114";
        QTest::newRow("lu2 sano") << "LU2" << centro + "\r\n" << "";
        QTest::newRow("lu2 con una letra en el teléfono")
            << "LU2" << centro.left(50) + "x" + centro.mid(51) + "\r\n" << "línea 1: columnas 46-54 sin su número";
        QTest::newRow("cuesgm con una letra por lugar de trabajo")
            << "CUESGM" << Lineas(11, "En un taller") + "41x0Llevar las cuentas\r\n"
            << "línea 12: columnas 3-4 sin su número";
        QTest::newRow("activida sin su código") << "ACTIVIDA" << QByteArray("Trabajar con n\xfameros\r\n")
                                                << "línea 1: columnas 1-4 sin su código";
    }
    void texto()
    {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, datos);
        QFETCH(QString, dano);
        const std::string d = DanoTexto(nombre.toStdString(), {datos.constData(), size_t(datos.size())});
        if (dano.isEmpty())
            QCOMPARE(QString::fromStdString(d), QString());
        else
            QVERIFY2(QString::fromStdString(d).startsWith(dano), d.c_str());
    }

    // The line loaders report damage as they report a missing file: one
    // message naming the file, the abort flag, and nothing stored.
    void cargadorDeLineas()
    {
        CarpetaPrueba c;
        c.bytes("cuestion", (Lineas(39, "85Pregunta") + "85Preg").toStdString());
        auto &t = almacen().LineasTrabajo2;
        int32_t num = 7;
        CargarLineas("CUESTION", t, num, 50);
        QCOMPARE(c.mensajes, QStringList{"Fichero dañado (CUESTION, la última línea está cortada). "
                                         "Vuelva a instalar el programa"});
        QVERIFY(almacen().Abortar);
        QCOMPARE(num, 7);
        QVERIFY(t[1].empty());
    }

    void lecturaDeTexto()
    {
        CarpetaPrueba c;
        c.bytes("fami_estad.txt", Lineas(25, "3.5  2.6").toStdString());
        QVERIFY_THROWS_EXCEPTION(ErrorEntradaSalida, LeerTextoOLanzar("fami_estad.txt"));
        try {
            LeerTextoOLanzar("fami_estad.txt");
        } catch (const ErrorEntradaSalida &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Error de entrada/salida 106: el fichero está "
                                                                 "dañado (fami_estad.txt: 25 líneas; lleva 26)"));
        }
    }

    void cuentaDeOtroFichero()
    {
        CarpetaPrueba c;
        QVERIFY(ComprobarLineas("certificaH", 79, 79, 79));
        QVERIFY(c.mensajes.isEmpty());
        QVERIFY(!ComprobarLineas("catVal\\certificaH", 40, 79, 79));
        QCOMPARE(c.mensajes, QStringList{"Fichero dañado (catVal\\certificaH, 40 líneas; lleva 79). "
                                         "Vuelva a instalar el programa"});
        QVERIFY(almacen().Abortar);
    }

    // Every kind of damage on every file the sample's manifest lists: the
    // checks the loaders make find it and name that file.
    void danoMuestra_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("dano"); // -1: the sample as it is
        for (std::string_view v : manifiesto::Ficheros()) {
            const std::string f(v);
            QTest::addRow("%s sano", f.c_str()) << QString::fromStdString(f) << -1;
            for (int k = 0; k < danos::Clases().size(); ++k)
                if (!manifiesto::EsRegistro(f) || danos::Clases()[k].registros)
                    QTest::addRow("%s %s", f.c_str(), danos::Clases()[k].nombre) << QString::fromStdString(f) << k;
        }
    }
    void danoMuestra()
    {
        QFETCH(QString, fichero);
        QFETCH(int, dano);
        const std::string nombre = fichero.toStdString();
        const bool registro = manifiesto::EsRegistro(nombre);
        QByteArray datos = Muestra(fichero);
        QVERIFY(!datos.isEmpty());
        if (dano >= 0) {
            const QByteArray danado = danos::Danar(datos, danos::Clases()[dano].dano, registro);
            QVERIFY(danado != datos);
            datos = danado;
        }
        const manifiesto::Dano r = ConManifiesto(Muestra(QStringLiteral("manifiesto")), nombre, datos, !registro);
        if (dano < 0) {
            QVERIFY2(r.que.empty(), r.que.c_str());
            return;
        }
        QVERIFY(!r.que.empty());
        QCOMPARE(QString::fromStdString(r.fichero), fichero);
    }

    // A missing or damaged manifest is damage too, named as the manifest.
    void manifiestoDanado_data()
    {
        QTest::addColumn<QByteArray>("manifiesto");
        QTest::addColumn<QString>("dano");
        const QByteArray m = Muestra(QStringLiteral("manifiesto"));
        QVERIFY(!m.isEmpty());
        QTest::newRow("falta") << QByteArray() << "falta el fichero";
        QByteArray cambiado = m;
        cambiado[cambiado.indexOf(' ') + 1] = '9';
        QTest::newRow("una cuenta cambiada") << cambiado << "no cierra";
        QTest::newRow("cortado") << m.left(m.size() - 1) << "la última línea está cortada";
        QTest::newRow("sin su última línea") << m.left(m.lastIndexOf('\n', m.size() - 2) + 1) << "no cierra";
        // A whole manifest of other files.
        QTemporaryDir vacia;
        const std::string ninguno = manifiesto::Texto(vacia.path());
        QTest::newRow("sin cuestion") << QByteArray(ninguno.c_str()) << "no lista cuestion";
    }
    void manifiestoDanado()
    {
        QFETCH(QByteArray, manifiesto);
        QFETCH(QString, dano);
        const manifiesto::Dano r = ConManifiesto(manifiesto, "CUESTION", Muestra(QStringLiteral("cuestion")), true);
        QCOMPARE(QString::fromStdString(r.fichero), QStringLiteral("manifiesto"));
        QVERIFY2(QString::fromStdString(r.que).contains(dano), r.que.c_str());
    }

    void listaDeDibujos_data()
    {
        QTest::addColumn<QByteArray>("lista");
        QTest::addColumn<QString>("dano");
        const QByteArray l = ListaMuestra();
        QVERIFY(!l.isEmpty());
        const qsizetype arbol = qFromBigEndian<quint32>(l.constData() + 8);
        const qsizetype nodo = 22; // version 3
        QTest::newRow("la muestra") << l << "";
        QTest::newRow("vacía") << QByteArray() << "no es una lista";
        QTest::newRow("otro fichero") << QByteArray("PNG fingido que no es una lista") << "no es una lista";
        QTest::newRow("cortada 1000 bytes antes del final") << l.left(l.size() - 1000) << "quedan fuera del fichero";
        QTest::newRow("cortada en la cabecera") << l.left(22) << "cabecera cortada";
        QByteArray v = l;
        Poner32(v, 4, 9);
        QTest::newRow("versión 9") << v << "versión 9";
        QByteArray a = l;
        Poner32(a, 8, quint32(l.size()));
        QTest::newRow("árbol fuera") << a << "la cabecera señala fuera";
        QByteArray h = l;
        Poner32(h, arbol + 6, 0xffffff);
        QTest::newRow("raíz con demasiadas entradas") << h << "entrada 0: sus entradas quedan fuera";
        QByteArray bucle = l;
        Poner32(bucle, arbol + 10, 0);
        QTest::newRow("raíz que se contiene") << bucle << "entrada 0: entrada repetida";
        QByteArray n = l;
        Poner32(n, arbol + nodo, 0x7fffffff);
        QTest::newRow("nombre fuera") << n << "entrada 1: el nombre queda fuera";
        QByteArray d = l;
        Poner32(d, arbol + nodo + 10, 0x7fffffff);
        QTest::newRow("datos fuera") << d << "entrada 1: los datos quedan fuera";
        QByteArray m = l;
        m[arbol + nodo + 5] = char(0x40);
        QTest::newRow("indicador desconocido") << m << "entrada 1: indicadores desconocidos";
        // Entry 1's name: its length, then UTF-16 characters.
        const qsizetype nombre = qFromBigEndian<quint32>(l.constData() + 16) + qFromBigEndian<quint32>(l.constData() + arbol + nodo);
        QByteArray vacio = l;
        Poner16(vacio, nombre, 0);
        QTest::newRow("nombre vacío") << vacio << "entrada 1: nombre no válido";
        QByteArray arriba = l;
        Poner16(arriba, nombre, 2);
        Poner16(arriba, nombre + 6, '.');
        Poner16(arriba, nombre + 8, '.');
        QTest::newRow("nombre \"..\"") << arriba << "entrada 1: nombre no válido";
    }
    void listaDeDibujos()
    {
        QFETCH(QByteArray, lista);
        QFETCH(QString, dano);
        const QString d = QString::fromStdString(DanoListaRecursos({lista.constData(), size_t(lista.size())}));
        if (dano.isEmpty())
            QCOMPARE(d, QString());
        else
            QVERIFY2(d.contains(dano), qPrintable(d));
    }

    // Random bytes over the index: the check finds them or what they point
    // at still lies within the file.
    void listaConIndiceAlAzar()
    {
        const QByteArray l = ListaMuestra();
        const qsizetype arbol = qFromBigEndian<quint32>(l.constData() + 8);
        QRandomGenerator azar(36);
        int rechazadas = 0;
        for (int vez = 0; vez < 200; ++vez) {
            QByteArray b = l;
            for (int k = 0; k < 8; ++k)
                b[arbol + azar.bounded(l.size() - arbol)] = char(azar.bounded(256));
            rechazadas += !DanoListaRecursos({b.constData(), size_t(b.size())}).empty();
        }
        QVERIFY(rechazadas > 100);
    }
};

QTEST_GUILESS_MAIN(PruebaFormaFicheros)
#include "test_forma_ficheros.moc"
