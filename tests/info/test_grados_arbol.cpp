#include "datos_info.h"

#include "info/grados_arbol.h"

#include <QTest>

namespace {

void Carreras(const std::vector<std::string> &nombres)
{
    Almacen &a = almacen();
    a.NumLineasCarreras = int32_t(nombres.size());
    for (size_t k = 0; k < nombres.size(); ++k)
        a.LineasCarreras[long(k + 1)] = nombres[k];
}

QStringList Textos(const std::vector<FilaArbol> &filas)
{
    QStringList t;
    for (const FilaArbol &f : filas)
        t << QString::fromLatin1(f.nivel ? ">" : "") + QString::fromLatin1(QuitaBlancos(f.texto)) +
                 (f.grado ? QStringLiteral("#%1").arg(f.grado) : QString());
    return t;
}

} // namespace

class PruebaArbolGrados : public QObject {
    Q_OBJECT
private slots:
    void sinAgrupar_data()
    {
        QTest::addColumn<bool>("edicion");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("castellano: orden del fichero") << false
            << QStringList{"Zoologia#1", "Ingenieria Civil#2", "Ingenieria Agraria#3", "Arte#4"};
        // Only the first 10 characters count, and equal keys keep their order.
        QTest::newRow("edición: por los 10 primeros") << true
            << QStringList{"Arte#4", "Ingenieria Civil#2", "Ingenieria Agraria#3", "Zoologia#1"};
    }
    void sinAgrupar()
    {
        QFETCH(bool, edicion);
        QFETCH(QStringList, esperado);
        CarpetaInfo c;
        Carreras({"Zoologia", "Ingenieria Civil", "Ingenieria Agraria", "Arte"});
        almacen().EdicionIdioma = edicion;
        QCOMPARE(Textos(FilasSinAgrupar()), esperado);
    }

    void ordenarCarreras_data()
    {
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QList<int>>("orden");
        QTest::newRow("vacía") << QStringList{} << QList<int>{};
        QTest::newRow("una") << QStringList{"b"} << QList<int>{1};
        QTest::newRow("más corta primero") << QStringList{"abc", "ab"} << QList<int>{2, 1};
        QTest::newRow("mayúsculas antes") << QStringList{"b", "B", "a"} << QList<int>{2, 3, 1};
        QTest::newRow("iguales en 10") << QStringList{"Ingenieria X", "Ingenieria A"} << QList<int>{1, 2};
    }
    void ordenarCarreras()
    {
        QFETCH(QStringList, nombres);
        QFETCH(QList<int>, orden);
        std::vector<std::string> n;
        for (const QString &s : nombres)
            n.push_back(s.toStdString());
        std::vector<int32_t> o;
        OrdenarCarreras(n, o);
        QCOMPARE(QList<int>(o.begin(), o.end()), orden);
    }

    void porTituloParecido()
    {
        CarpetaInfo c;
        Carreras({"Solo", "Fisica", "Quimica", "Fisica aplicada"});
        Almacen &a = almacen();
        a.TablaGrados[2].GrupoParecido = 3;
        a.TablaGrados[4].GrupoParecido = 3;
        a.TablaGrados[3].GrupoParecido = 1;
        c.lineas("carreranb", {" 1Quimicas", " 2", " 3Fisicas   "});
        const auto filas = ArbolPorTituloParecido();
        QCOMPARE(Textos(filas), (QStringList{"Solo#1", "Fisicas (2)", ">Fisica#2", ">Fisica aplicada#4",
                                             "Quimicas (1)", ">Quimica#3"}));
        QVERIFY(estadoInfo().GrupoParecidoVisible);
    }

    void porTituloParecidoSinFichero()
    {
        CarpetaInfo c;
        Carreras({"Fisica"});
        almacen().TablaGrados[1].GrupoParecido = 2;
        almacen().LineasTrabajo[2] = "resto de otra lista";
        const auto filas = ArbolPorTituloParecido();
        QCOMPARE(Textos(filas), (QStringList{" (1)", ">Fisica#1"}));
        QCOMPARE(c.mensajes.size(), 1);
        QVERIFY(almacen().Abortar);
    }

    void porRamas()
    {
        CarpetaInfo c;
        Carreras({"A", "B", "C"});
        Almacen &a = almacen();
        for (int b = 1; b <= 5; ++b)
            a.NombresRama[b] = "Rama " + std::to_string(b);
        a.TablaGrados[1].Rama = 5;
        a.TablaGrados[2].Rama = 1;
        a.TablaGrados[3].Rama = 5;
        QCOMPARE(Textos(ArbolPorRamas()),
                 (QStringList{"Rama 1", ">B#2", "Rama 2", "Rama 3", "Rama 4", "Rama 5", ">A#1", ">C#3"}));
        QVERIFY(!estadoInfo().GrupoParecidoVisible);
    }

    void porItinerario()
    {
        CarpetaInfo c;
        Carreras({"Doble", "Uno", "Dos"});
        Almacen &a = almacen();
        EstadoInfo &e = estadoInfo();
        e.NumItinerarios = 12;
        for (int j = 1; j <= 12; ++j)
            e.LineasItinerarios[j] = "I" + std::to_string(j);
        a.TablaGrados[1].Itinerario1 = 11;
        a.TablaGrados[1].Itinerario2 = 12;
        a.TablaGrados[2].Itinerario1 = 2;
        a.TablaGrados[3].Itinerario1 = 12;
        a.TablaGrados[3].Itinerario2 = 2;
        const QStringList t = Textos(ArbolPorItinerario());
        QCOMPARE(t.mid(0, 4), (QStringList{"I1", "I2", ">Uno#2", ">Dos#3"}));
        // The twelfth itinerary's degrees stand under the eleventh node.
        QCOMPARE(t.mid(t.indexOf("I11")), (QStringList{"I11", ">Doble#1", ">Dos#3", ">Doble#1"}));
        QVERIFY(!t.contains("I12"));
    }

    void porActividades()
    {
        CarpetaInfo c;
        Carreras({"Economia", "Teatro"});
        Almacen &a = almacen();
        a.NumLineasActividades = 24;
        for (int k = 1; k <= 24; ++k) {
            a.LineasActividades[k] = "Act" + std::to_string(k);
            a.CodigosActividad[k] = k == 23 ? "ESCE" : "A" + std::to_string(100 + k);
        }
        a.CodigosActividad[1] = "NUME";
        a.NumProfesiones = 2;
        a.CodigoProfesion1[1] = "OFIC";
        a.CodigoProfesion2[1] = "NUME";
        a.CodigoProfesion1[2] = "ESCE";
        a.TablaGrados[1].Profesion[4] = 1;
        a.TablaGrados[2].Profesion[1] = 2;
        const QStringList t = Textos(ArbolPorActividades());
        QCOMPARE(t.mid(0, 3), (QStringList{"Act1", ">Economia#1", "Act2"}));
        QVERIFY(!t.contains("Act23"));
        QVERIFY(!t.contains("Act24"));
        QVERIFY(!t.contains(">Teatro#2"));
        QCOMPARE(t.size(), 23);
    }

    void rankingSigueLasFilas()
    {
        CarpetaInfo c;
        RellenarRanking({{"g", 0, 0, 0}, {"a", 1, 1, 7}, {"b", 1, 1, 3}});
        QCOMPARE(estadoInfo().Ranking[1], 0);
        QCOMPARE(estadoInfo().Ranking[2], 7);
        QCOMPARE(estadoInfo().Ranking[3], 3);
    }

    void imagenSeleccion_data()
    {
        QTest::addColumn<bool>("parecido");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("hijos");
        QTest::addColumn<int>("imagen");
        QTest::newRow("parecido, hijo") << true << 1 << false << 2;
        QTest::newRow("parecido, suelto") << true << 0 << false << 2;
        QTest::newRow("parecido, grupo") << true << 0 << true << 0;
        QTest::newRow("ramas, hijo") << false << 1 << false << 2;
        QTest::newRow("lista plana") << false << 0 << false << 0;
    }
    void imagenSeleccion()
    {
        QFETCH(bool, parecido);
        QFETCH(int, nivel);
        QFETCH(bool, hijos);
        QFETCH(int, imagen);
        QCOMPARE(ImagenSeleccion(parecido, nivel, hijos), imagen);
    }
};

QTEST_GUILESS_MAIN(PruebaArbolGrados)
#include "test_grados_arbol.moc"
