// The schema's drawing tables, its node table and the pop-up geometry.
#include "datos_esquema.h"

#include "edusystem/esquema_dibujo.h"
#include "edusystem/esquema_nodos.h"
#include "edusystem/modalidades.h"

#include <QtTest>

#include <algorithm>
#include <set>

namespace {

int Cuenta(const std::vector<Trazo> &l, Trazo::Tipo t)
{
    return int(std::count_if(l.begin(), l.end(), [t](const Trazo &x) { return x.tipo == t; }));
}

std::vector<Trazo> Textos(const std::vector<Trazo> &l, const std::string &texto)
{
    std::vector<Trazo> r;
    for (const Trazo &t : l)
        if (t.tipo == Trazo::Texto && t.texto == texto)
            r.push_back(t);
    return r;
}

} // namespace

class TestEsquema : public QObject {
    Q_OBJECT
private slots:
    void rejilla()
    {
        QCOMPARE(XDeColumna(27), 310);
        QCOMPARE(YDeFila(1), 0);
        QCOMPARE(YDeFila(44), 645);
        QCOMPARE(XTrazo(260), 373);
        QCOMPARE(XTrazo(355), 492); // 443.75 rounds up
        QCOMPARE(XTrazo(581), 774); // 726.25 rounds down
        QCOMPARE(YTrazo(440), 490);
    }

    void pasoUnoAnadeSuLineaYSusTextos_data()
    {
        QTest::addColumn<int>("paso");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("textos");
        QTest::addColumn<int>("tema");
        QTest::newRow("1") << 1 << 260 << 55 << 3 << 12;
        QTest::newRow("2") << 2 << 312 << 55 << 5 << 13;
        QTest::newRow("3") << 3 << 355 << 55 << 5 << 14;
        QTest::newRow("4") << 4 << 420 << 55 << 2 << 15;
        QTest::newRow("5") << 5 << 468 << 55 << 3 << 16;
        QTest::newRow("6") << 6 << 516 << 55 << 2 << 17;
        QTest::newRow("7") << 7 << 581 << 165 << 6 << 19;
    }
    void pasoUnoAnadeSuLineaYSusTextos()
    {
        QFETCH(int, paso);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, textos);
        QFETCH(int, tema);
        DatosEsquema d;
        const std::vector<Trazo> l = TrazosPaso(paso);
        QCOMPARE(Cuenta(l, Trazo::Caja), 0);
        QCOMPARE(Cuenta(l, Trazo::Linea), 1);
        const Trazo &linea = l.front();
        QCOMPARE(linea.tipo, Trazo::Linea);
        QVERIFY(linea.roja);
        QCOMPARE(linea.ancho, 5);
        QCOMPARE(linea.v[0], a);
        QCOMPARE(linea.v[1], b);
        QCOMPARE(linea.v[2], a);
        QCOMPARE(linea.v[3], 440);
        QCOMPARE(Cuenta(l, Trazo::Texto), textos);
        QCOMPARE(TemaAyudaPaso(paso), tema);
        // Each step's state paints exactly what the steps so far added.
        QCOMPARE(TrazosEsquema(paso, false).size(), TrazosEsquema(paso - 1, false).size() + l.size());
    }

    void marcoConSuReglaDeUnPixel()
    {
        DatosEsquema d;
        TextosNumerados({{341, "GRADOS"}, {514, "FP"}, {2, "ESO"}, {87, "2\xBA Bachi."}, {86, "1\xBA Bachi."}, {188, "4\xBA"}});
        const std::vector<Trazo> l = TrazosPaso(0);
        QCOMPARE(Cuenta(l, Trazo::Caja), 13);
        QCOMPARE(Cuenta(l, Trazo::Linea), 1);
        const auto regla = std::find_if(l.begin(), l.end(), [](const Trazo &t) { return t.tipo == Trazo::Linea; });
        QCOMPARE(regla->ancho, 1);
        QVERIFY(!regla->roja);
        QCOMPARE(regla->v[1], 300);
        // "GRADOS FP" one letter a row from row 4, the blank too.
        const auto g = Textos(l, "G");
        QCOMPARE(g.size(), size_t(1));
        QCOMPARE(g[0].v[0], 4);
        QCOMPARE(Textos(l, "P")[0].v[0], 12);
        QCOMPARE(Textos(l, "E")[0].v[0], 38);
        QCOMPARE(Textos(l, "2\xBA").size(), size_t(1));
        QCOMPARE(Textos(l, "3\xBA").size(), size_t(1));
        QCOMPARE(TemaAyudaPaso(0), 9);
    }

    void esquemaCompletoEsLaSumaDeLosPasos()
    {
        DatosEsquema d;
        TextosNumerados({{93, "Humani-dades"}});
        std::vector<Trazo> suma = TrazosEsquema(7, false), todo = TrazosPaso(8);
        QCOMPARE(TrazosEsquema(7, true), todo);
        // Step 3 draws the Humanidades texts again; the whole schema once.
        // And "Humani-" sits 2 pixels further left.
        auto quitar = [](std::vector<Trazo> &l, const Trazo &t) {
            const auto i = std::find(l.begin(), l.end(), t);
            QVERIFY(i != l.end());
            l.erase(i);
        };
        for (const Trazo &t : TrazosPaso(2))
            if (t.tipo == Trazo::Texto && t.estilo == EstiloTexto::Negro)
                quitar(suma, t);
        Trazo humani = Textos(suma, "Humani-")[0];
        quitar(suma, humani);
        humani.v[3] = 0;
        suma.push_back(humani);
        auto orden = [](const Trazo &a, const Trazo &b) {
            return std::tie(a.tipo, a.v[0], a.v[1], a.v[2], a.v[3], a.texto) <
                   std::tie(b.tipo, b.v[0], b.v[1], b.v[2], b.v[3], b.texto);
        };
        std::sort(suma.begin(), suma.end(), orden);
        std::sort(todo.begin(), todo.end(), orden);
        QCOMPARE(suma, todo);
        QVERIFY(TrazosEsquema(-1, false).empty());
    }

    void letraDeLosTextos_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("puntos");
        QTest::addColumn<bool>("azul");
        QTest::newRow("curso de dos") << int(EstiloTexto::Curso) << QByteArray("2\xBA") << 17 << true;
        QTest::newRow("titulo") << int(EstiloTexto::Curso) << QByteArray("   Itinerarios - V\xEDs") << 11 << false;
        QTest::newRow("negro de dos") << int(EstiloTexto::Negro) << QByteArray("3\xBA") << 11 << false;
        QTest::newRow("azul") << int(EstiloTexto::Azul) << QByteArray("Artes") << 9 << true;
    }
    void letraDeLosTextos()
    {
        QFETCH(int, estilo);
        QFETCH(QByteArray, texto);
        QFETCH(int, puntos);
        QFETCH(bool, azul);
        const LetraTexto l = LetraDe(EstiloTexto(estilo), texto.toStdString(), 0);
        QCOMPARE(l.puntos, puntos);
        QCOMPARE(l.azul, azul);
        QCOMPARE(LetraDe(EstiloTexto(estilo), texto.toStdString(), -2).puntos, puntos - 2);
    }

    void tablaDeNodos()
    {
        std::set<std::string> botones;
        for (int n = PrimerNodo; n <= UltimoNodo; ++n) {
            QCOMPARE(Nodo(n).nodo, n);
            QCOMPARE(NodoDeBoton(Nodo(n).boton), n);
            botones.insert(Nodo(n).boton);
            AccionDe(n); // every node answers
        }
        QCOMPARE(botones.size(), size_t(50));
        QCOMPARE(NodoDeBoton("b1"), 2);
        QCOMPARE(NodoDeBoton("BitBtn2"), 9);
        QCOMPARE(NodoDeBoton("BitBtn48"), 47);
        QCOMPARE(NodoDeBoton("BitBtn45"), 48);
        QCOMPARE(NodoDeBoton("b48"), 50);
        QCOMPARE(NodoDeBoton("BitBtn47"), 0);
        QVERIFY_THROWS_EXCEPTION(ErrorRango, Nodo(1));
    }

    void pistas_data()
    {
        QTest::addColumn<int>("nodo");
        QTest::addColumn<QByteArray>("pista");
        QTest::newRow("tres palabras") << 2 << QByteArray("Imprime Itinerario Artes");
        QTest::newRow("sin la segunda") << 33 << QByteArray("1\xBA Bachi.  Artes");
        QTest::newRow("Diversificacion") << 45 << QByteArray("Diversificaci\xF3n  ");
        QTest::newRow("a la Formacion") << 40 << QByteArray("Para pasar a la Formaci\xF3n Profesional");
    }
    void pistas()
    {
        QFETCH(int, nodo);
        QFETCH(QByteArray, pista);
        DatosEsquema d;
        TextosNumerados({{83, "Imprime"}, {107, "Itinerario"}, {92, "Artes"}, {86, "1\xBA Bachi."},
                         {555, "Diversificaci\xF3n"}, {114, "Para pasar"}, {252, "Ir a la"}, {85, "Formaci\xF3n"},
                         {106, "Profesional"}});
        QCOMPARE(QByteArray::fromStdString(PistaNodo(nodo)), pista);
    }

    void accionesDeNodos_data()
    {
        QTest::addColumn<int>("nodo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("valor");
        QTest::newRow("informe de artes") << 2 << int(AccionNodo::Informe) << 8;
        QTest::newRow("informe de ciencias") << 18 << int(AccionNodo::Informe) << 6;
        QTest::newRow("grado medio") << 17 << int(AccionNodo::Informe) << 7;
        QTest::newRow("tema con enlace") << 20 << int(AccionNodo::Tema) << 46;
        QTest::newRow("certificados") << 44 << int(AccionNodo::Tema) << 99;
        QTest::newRow("selectividad") << 51 << int(AccionNodo::Tema) << 30;
        QTest::newRow("ciencias segundo") << 32 << int(AccionNodo::Materias) << 2074068;
        QTest::newRow("ciencias primero") << 37 << int(AccionNodo::Materias) << 1163068;
        QTest::newRow("cuarto") << 43 << int(AccionNodo::Materias) << 502;
    }
    void accionesDeNodos()
    {
        QFETCH(int, nodo);
        QFETCH(int, tipo);
        QFETCH(int, valor);
        QCOMPARE(int(AccionDe(nodo).tipo), tipo);
        QCOMPARE(AccionDe(nodo).valor, valor);
    }

    void enlaces()
    {
        std::set<int> conEnlace;
        for (int n = PrimerNodo; n <= UltimoNodo; ++n)
            if (EnlaceAModalidad(n) || EnlaceAVentana(n))
                conEnlace.insert(n);
        QCOMPARE(conEnlace, (std::set<int>{3, 7, 8, 13, 14, 20, 44, 46, 47, 48}));
        for (int n : conEnlace)
            QCOMPARE(AccionDe(n).tipo, AccionNodo::Tema);
    }

    void modalidadesEnUnaTabla()
    {
        std::set<int> clases, columnas, lineas, informes;
        for (const DatosModalidad &d : TablaModalidades()) {
            QCOMPARE(&DatosDe(d.modalidad), &d);
            QCOMPARE(ModalidadDeClase(d.clase), d.modalidad);
            QCOMPARE(ModalidadDeInforme(d.informe), d.modalidad);
            QCOMPARE(d.columnaFPS, d.clase + 1);
            clases.insert(d.clase);
            columnas.insert(d.columnaFPS);
            lineas.insert(d.lineaItinerar);
            informes.insert(d.informe);
        }
        QCOMPARE(lineas, (std::set<int>{22, 23, 24, 25, 26, 27}));
        QCOMPARE(informes, (std::set<int>{1, 3, 4, 5, 6, 8}));
        QVERIFY(!ModalidadDeInforme(7));
        QVERIFY(!ModalidadDeClase(6));
        QCOMPARE(DatosDe(ModalidadBachi::Ciencias).lineaItinerar, 27);
        QCOMPARE(DatosDe(ModalidadBachi::Artes).rama, 1);
        QCOMPARE(DatosDe(ModalidadBachi::Humanidades).rama, 1);
        // Each modality's report lists the subjects its pop-ups list.
        for (int n : {25, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}) {
            const int codigo = AccionDe(n).valor;
            bool esta = false;
            for (const DatosModalidad &d : TablaModalidades())
                esta |= d.primerCurso == codigo || d.segundoCurso == codigo;
            QVERIFY2(esta, qPrintable(QString::number(n)));
        }
    }

    void geometriaDeLaVentana_data()
    {
        QTest::addColumn<int>("nodo");
        QTest::addColumn<bool>("alto");
        QTest::addColumn<bool>("enlace");
        QTest::addColumn<QRect>("lista");
        QTest::addColumn<int>("pasos");
        QTest::addColumn<QRect>("cerrar");
        // Node 2 at (360, 90).
        QTest::newRow("sin mover") << 2 << false << false << QRect(360, 90, 300, 150) << 37 << QRect(594, 217, 49, 25);
        // Node 44 at (840, 315): shifted to 330 from the right edge.
        QTest::newRow("desplazada") << 44 << false << false << QRect(694, 315, 300, 150) << 37
                                    << QRect(928, 442, 49, 25);
        // Node 45 at (710, 600): lifted 148 pixels, or 224 when tall.
        QTest::newRow("subida") << 45 << false << false << QRect(694, 452, 300, 150) << 37 << QRect(928, 579, 49, 25);
        QTest::newRow("subida alta") << 45 << true << false << QRect(694, 376, 300, 225) << 56
                                     << QRect(928, 578, 49, 25);
        // Node 41 at (450, 540): a short list stays, a tall one goes up.
        QTest::newRow("justa") << 41 << false << false << QRect(450, 540, 300, 150) << 37 << QRect(684, 667, 49, 25);
        // Links: the modality ones make the list 300 high; the close button
        // goes beside the link.
        QTest::newRow("enlace modalidad") << 3 << true << true << QRect(360, 135, 300, 300) << 56
                                          << QRect(610, 435, 49, 25);
        QTest::newRow("enlace ventana") << 48 << false << true << QRect(694, 452, 300, 150) << 37
                                        << QRect(944, 602, 49, 25);
        QTest::newRow("sin enlace") << 19 << true << true << QRect(680, 315, 300, 225) << 56
                                    << QRect(914, 517, 49, 25);
    }
    void geometriaDeLaVentana()
    {
        QFETCH(int, nodo);
        QFETCH(bool, alto);
        QFETCH(bool, enlace);
        QFETCH(QRect, lista);
        QFETCH(int, pasos);
        QFETCH(QRect, cerrar);
        const VentanaNodo v = GeometriaVentanaNodo(nodo, alto, enlace, QSize(1024, 768));
        QCOMPARE(v.lista, lista);
        QCOMPARE(int(v.crecimiento.size()), pasos);
        QCOMPARE(v.cerrar, cerrar);
        // Growth from the node's corner, 4 pixels a step; the top ends where
        // the list stays.
        QCOMPARE(v.crecimiento.front().size(), QSize(4, 4));
        QCOMPARE(v.crecimiento.back().size(), QSize(4 * pasos, 4 * pasos));
        QCOMPARE(v.crecimiento.back().top(), lista.top());
        QCOMPARE(v.crecimiento.front().left(), XDeColumna(Nodo(nodo).columna));
        QCOMPARE(v.conEnlace, enlace && (EnlaceAModalidad(nodo) || EnlaceAVentana(nodo)));
        if (v.conEnlace) {
            QCOMPARE(v.enlace, QRect(lista.left(), lista.bottom() + 1, 247, 24));
        }
    }
};

QTEST_GUILESS_MAIN(TestEsquema)
#include "test_esquema.moc"
