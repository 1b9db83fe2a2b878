// The place-map browser in a bare host, on the shipped data set: hover names,
// the levels it steps through and back, the community, zone, town, comarca
// and Madrid clicks, the centres grid with its phones, the stars, the grid's
// titles, the print paths and the guard that ends print mode on every way out.

#include "anfitrion_prueba.h"
#include "conjunto_lugares.h"
#include "fixture_lugares.h"

#include "shell/impresion.h"
#include "core/mensajes.h"
#include "tests/comun/pdf_prueba.h"

#include <QFrame>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(TipoEstudio)
Q_DECLARE_METATYPE(NivelLugares)

namespace {

void ClicComunidad(NavegadorLugares &n, int c)
{
    const TPunto p = almacen().PuntosEstrellas[c];
    n.mapaMouseMove(p.x, p.y);
    n.mapaClick();
}

QString Celda(QTableWidget *t, int f, int c) { return t->item(f, c) ? t->item(f, c)->text() : QString(); }

// One step as a user takes it: cN community N, zN zone or town row N, kN
// comarca N, aN Madrid area N, bN Barcelona row N, B close Barcelona, t
// phones, eN title N in titles mode, i the title's report (long enough to
// ask for communities), A accept the communities, d the grid's first title
// row double-clicked, x back, C close.
void Paso(AnfitrionPrueba &h, const QString &paso)
{
    NavegadorLugares &n = *h.navegador;
    const int v = paso.mid(1).toInt();
    switch (paso[0].toLatin1()) {
    case 'c': ClicComunidad(n, v); break;
    case 'z': n.ListSelLugFP->setCurrentRow(v); n.ListSelLugFPClick(); break;
    case 'k': { const QPoint p = PixelDe(MapaRegiones::Comarcas, v); n.mapacMouseMove(p.x(), p.y()); n.mapacClick(); break; }
    case 'a': { const QPoint p = PixelDe(MapaRegiones::Madrid, v); n.mapamMouseMove(p.x(), p.y()); n.mapamClick(); break; }
    case 'b': n.listBarcelonaClick(v); break;
    case 'B': n.BotCerrarClick(); break;
    case 't': n.TelefonoClick(); break;
    case 'e': h.modo = AnfitrionLugares::Modo::Titulos; n.EntrarTitulo(v); break;
    case 'i': h.seccionesExtra = 200; n.InformeTitulo(n.Titulo()); break;
    case 'A': n.BotAceptarClick(); break;
    case 'd':
        for (int fila = 1; fila < n.reja->rowCount(); ++fila)
            if (n.EstudioPorFila[fila] > 0) {
                n.rejaDblClick(fila);
                break;
            }
        break;
    case 'x': n.RetrocederLugares(); break;
    case 'C': n.Cerrar(); break;
    default: QFAIL(qPrintable(QStringLiteral("paso desconocido: ") + paso));
    }
}

// The browser's controls on screen, by name.
QString Visibles(const NavegadorLugares &n)
{
    QStringList l;
    const QWidget *const controles[] = {n.PanelEstrellas, n.ListSelLugFP, n.mapac,       n.mapam,
                                        n.listBarcelona,  n.BotCerrar,    n.BotInternetC, n.botTelefono,
                                        n.reja,           n.PanelImp};
    for (const QWidget *w : controles)
        if (!w->isHidden())
            l << w->objectName();
    return l.join(QLatin1Char(' '));
}

} // namespace

class PruebaNavegadorLugares : public QObject {
    Q_OBJECT
    conjunto::Mapas mapas;

private slots:
    void initTestCase()
    {
        QVERIFY2(!conjunto::Carpeta().isEmpty(), "RUMBORA_CARPETA sin definir");
        InstalarPresentador([](TipoMensaje, const QString &) {});
    }
    void init() { mapas = conjunto::Cargar(); }

    void nombreAlPasar_data()
    {
        QTest::addColumn<TipoEstudio>("tipo");
        QTest::addColumn<int>("comunidad");
        QTest::newRow("superior, Madrid") << TipoEstudio::GradoSuperior << 13;
        QTest::newRow("medio, Melilla") << TipoEstudio::GradoMedio << 19;
        QTest::newRow("PCPI, Comunidad Valenciana") << TipoEstudio::PCPI << 16;
    }
    void nombreAlPasar()
    {
        QFETCH(TipoEstudio, tipo);
        QFETCH(int, comunidad);
        AnfitrionPrueba h(tipo);
        h.navegador->EntrarLugares();
        const TPunto p = almacen().PuntosEstrellas[comunidad];
        QSignalSpy senalada(h.navegador, &NavegadorLugares::regionSenalada);
        h.navegador->mapaMouseMove(p.x, p.y);
        QCOMPARE(h.navegador->RegionBajoRaton, comunidad);
        QCOMPARE(senalada.size(), 1);
        QCOMPARE(senalada.last().at(1).toInt(), comunidad);
        QCOMPARE(h.navegador->PanelMapa->text(), ATexto(NombreComunidad(comunidad)));
        QVERIFY(!h.navegador->PanelMapa->isHidden());
        // Outside the picture nothing changes.
        h.navegador->mapaMouseMove(0, 300);
        QCOMPARE(h.navegador->RegionBajoRaton, comunidad);
        h.navegador->rejaMouseMove();
        QVERIFY(h.navegador->PanelMapa->isHidden());
    }

    // Catalonia and Madrid go to their own maps; the other communities to
    // their zone list (grado superior waits for the one zone of Asturias,
    // grado medio lists its towns at once).
    void clicComunidad_data()
    {
        QTest::addColumn<TipoEstudio>("tipo");
        QTest::addColumn<int>("comunidad");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<bool>("poblaciones");
        QTest::newRow("Cataluña") << TipoEstudio::GradoSuperior << 9 << "mapac" << false;
        QTest::newRow("Madrid") << TipoEstudio::GradoMedio << 13 << "mapam" << false;
        QTest::newRow("Aragón") << TipoEstudio::GradoSuperior << 2 << "ListSelLugFP" << false;
        QTest::newRow("Asturias, superior") << TipoEstudio::GradoSuperior << 3 << "ListSelLugFP" << false;
        QTest::newRow("Asturias, medio") << TipoEstudio::GradoMedio << 3 << "ListSelLugFP" << true;
        QTest::newRow("Madrid, PCPI: lista") << TipoEstudio::PCPI << 13 << "ListSelLugFP" << false;
    }
    void clicComunidad()
    {
        QFETCH(TipoEstudio, tipo);
        QFETCH(int, comunidad);
        QFETCH(QString, visible);
        QFETCH(bool, poblaciones);
        AnfitrionPrueba h(tipo);
        h.navegador->EntrarLugares();
        ClicComunidad(*h.navegador, comunidad);
        QCOMPARE(almacen().RegionElegida, comunidad);
        QVERIFY(h.navegador->PanelEstrellas->isHidden());
        for (QWidget *w : {static_cast<QWidget *>(h.navegador->mapac), static_cast<QWidget *>(h.navegador->mapam),
                           static_cast<QWidget *>(h.navegador->ListSelLugFP)})
            QCOMPARE(!w->isHidden(), w->objectName() == visible);
        QCOMPARE(h.navegador->Sel.ModoPoblaciones, poblaciones);
    }

    // Steps from the community map: the level reached and the controls on
    // screen. Back goes from towns to zones, from zones or a zone map to the
    // community map (the centres stay), and from there out of the browser.
    void navegacion_data()
    {
        QTest::addColumn<TipoEstudio>("tipo");
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<NivelLugares>("nivel");
        QTest::addColumn<QString>("visibles");
        const auto S = TipoEstudio::GradoSuperior, M = TipoEstudio::GradoMedio, P = TipoEstudio::PCPI;
        using N = NivelLugares;
        const QString enlaces = QStringLiteral("BotInternetC botTelefono");
        QTest::newRow("mapa") << S << "" << N::Mapa << "PanelEstrellas";
        QTest::newRow("zonas") << S << "c2" << N::Zonas << "ListSelLugFP " + enlaces;
        QTest::newRow("una zona, superior") << S << "c3" << N::Zonas << "ListSelLugFP " + enlaces;
        QTest::newRow("pueblos") << S << "c2 z0" << N::Poblaciones << "ListSelLugFP " + enlaces;
        QTest::newRow("centros") << S << "c2 z0 z0" << N::Poblaciones << "ListSelLugFP " + enlaces + " reja";
        QTest::newRow("atrás: zonas") << S << "c2 z0 z0 x" << N::Zonas << "ListSelLugFP " + enlaces;
        QTest::newRow("atrás: mapa") << S << "c2 z0 z0 x x" << N::Mapa << "PanelEstrellas";
        QTest::newRow("atrás: fuera") << S << "c2 z0 z0 x x x" << N::Cerrado << "";
        QTest::newRow("comarcas") << S << "c9" << N::Comarcas << "mapac " + enlaces;
        QTest::newRow("Barcelona") << S << "c9 k37" << N::Comarcas << "mapac listBarcelona BotCerrar " + enlaces;
        QTest::newRow("Barcelona, fila") << S << "c9 k37 b0" << N::Comarcas
                                         << "mapac listBarcelona BotCerrar " + enlaces + " reja";
        QTest::newRow("Barcelona cerrada") << S << "c9 k37 b0 B" << N::Comarcas << "mapac " + enlaces + " reja";
        QTest::newRow("comarcas: atrás") << S << "c9 k37 x" << N::Mapa << "PanelEstrellas";
        QTest::newRow("Madrid") << S << "c13 a1" << N::AreasMadrid << "mapam " + enlaces + " reja";
        QTest::newRow("Madrid: atrás") << S << "c13 a1 x" << N::Mapa << "PanelEstrellas";
        QTest::newRow("título") << S << "e5 c13" << N::Mapa << "PanelEstrellas reja";
        QTest::newRow("título cerrado") << S << "e5 c13 C" << N::Cerrado << "";
        QTest::newRow("informe: comunidades") << S << "e5 i" << N::Mapa << "PanelEstrellas PanelImp";
        QTest::newRow("informe: aceptado") << S << "e5 i A" << N::Cerrado << "";
        QTest::newRow("título de la reja") << S << "c9 k1 k2 k3 d" << N::Cerrado << "";
        QTest::newRow("informe: comunidad elegida") << S << "e5 i c9 c2" << N::Mapa << "PanelEstrellas PanelImp";
        QTest::newRow("medio: zonas") << M << "c2" << N::Zonas << "ListSelLugFP";
        QTest::newRow("medio: pueblos") << M << "c2 z0" << N::Poblaciones << "ListSelLugFP botTelefono reja";
        QTest::newRow("medio: teléfonos") << M << "c2 z0 z0 t" << N::Poblaciones << "ListSelLugFP botTelefono reja";
        // A one-zone community lists its towns at once, and back lists them again.
        QTest::newRow("medio: una zona") << M << "c3" << N::Poblaciones << "ListSelLugFP botTelefono reja";
        QTest::newRow("medio: una zona, atrás") << M << "c3 x" << N::Poblaciones << "ListSelLugFP botTelefono reja";
        QTest::newRow("medio: Madrid") << M << "c13" << N::AreasMadrid << "mapam";
        QTest::newRow("medio: comarcas, atrás") << M << "c9 k1 x" << N::Mapa << "PanelEstrellas";
        QTest::newRow("PCPI: zonas") << P << "c13" << N::Zonas << "ListSelLugFP";
    }
    void navegacion()
    {
        QFETCH(TipoEstudio, tipo);
        QFETCH(QString, pasos);
        QFETCH(NivelLugares, nivel);
        QFETCH(QString, visibles);
        AnfitrionPrueba h(tipo);
        h.navegador->EntrarLugares();
        for (const QString &p : pasos.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            Paso(h, p);
        QCOMPARE(Visibles(*h.navegador), visibles);
        QCOMPARE(h.navegador->NivelActual(), nivel);
    }

    // Zone, then town: the grid shows the whole zone with the chosen town's
    // first centre at the top, phones only when asked for.
    void zonaPoblacionYTelefono()
    {
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        h.show();
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, 2);
        n.ListSelLugFP->setCurrentRow(0);
        n.ListSelLugFPClick();
        QVERIFY(n.Sel.ModoPoblaciones);
        QVERIFY(n.ListSelLugFP->count() > 0);
        QVERIFY(n.reja->isHidden());
        const int ultima = n.ListSelLugFP->count() - 1;
        const QString pueblo = n.ListSelLugFP->item(ultima)->text().trimmed();
        n.ListSelLugFP->setCurrentRow(ultima);
        n.ListSelLugFPClick();
        QVERIFY(!n.reja->isHidden());
        QVERIFY(n.reja->rowCount() > 0);
        QCOMPARE(Celda(n.reja, n.reja->rowCount() - 1, 0).trimmed(), QString());
        int fila = 0;
        while (fila < n.reja->rowCount() && !Celda(n.reja, fila, 0).startsWith(QLatin1Char('-') + pueblo))
            ++fila;
        QVERIFY(fila < n.reja->rowCount());
        QVERIFY(n.reja->viewport()->rect().contains(n.reja->visualItemRect(n.reja->item(fila, 0)).topLeft()));
        QCOMPARE(Celda(n.reja, 0, 1), QString());
        n.TelefonoClick();
        QVERIFY(n.Sel.ConTelefono);
        QCOMPARE(Celda(n.reja, 0, 1).size(), 9);
        QCOMPARE(h.PanelSelTit->text(), ATexto(QuitaBlancos(almacen().LineasTrabajo[1])));
    }

    void madridArea()
    {
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, 13);
        int listadas = 0;
        for (int area = 1; area <= 28; ++area) {
            const QPoint p = PixelDe(MapaRegiones::Madrid, area);
            QVERIFY(!p.isNull());
            n.mapamMouseMove(p.x(), p.y());
            QCOMPARE(n.PanelMapa->text(), ATexto(TextoAreaMadrid(area)));
            QVERIFY(!n.PanelMapa->text().endsWith(QStringLiteral(" - ")));
            n.mapamClick();
            QCOMPARE(n.Sel.ZonaMadridElegida, area);
            // The heading names the area clicked, the panel having gone.
            QVERIFY(n.PanelMapa->isHidden());
            QCOMPARE(h.PanelSelTit->text(), QStringLiteral("Madrid: ") + ATexto(TextoAreaMadrid(area)));
            listadas += n.reja->rowCount() > 0;
        }
        QVERIFY(listadas > 0);
    }

    // The comarca and Madrid maps name the area under the pointer as the
    // community map does: the whole name, beside the pointer, on the
    // surface; leaving the map takes the name away.
    void nombreEnMapasDeZona_data()
    {
        QTest::addColumn<int>("comunidad");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("derecha"); // the area's rightmost pixel, else its first
        for (int c : {1, 12, 37, 41})
            QTest::addRow("comarca %d", c) << 9 << c << false;
        QTest::newRow("comarca 15, borde derecho") << 9 << 15 << true;
        for (int m : {1, 5, 23, 28})
            QTest::addRow("Madrid, área %d", m) << 13 << m << false;
        QTest::newRow("Madrid, área 22, borde derecho") << 13 << 22 << true;
    }
    void nombreEnMapasDeZona()
    {
        QFETCH(int, comunidad);
        QFETCH(int, area);
        QFETCH(bool, derecha);
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, comunidad);
        const bool cataluna = comunidad == 9;
        const MapaRegiones m = cataluna ? MapaRegiones::Comarcas : MapaRegiones::Madrid;
        ImagenMapa *mapa = cataluna ? n.mapac : n.mapam;
        QVERIFY(!mapa->isHidden());
        QPoint p = PixelDe(m, area);
        if (derecha)
            for (int x = 281; x >= 1; --x)
                for (int y = 1; y <= 220; ++y)
                    if (RegionEnMapa(m, x, y) == area && p.x() < x)
                        p = {x, y};
        QVERIFY(!p.isNull());
        cataluna ? n.mapacMouseMove(p.x(), p.y()) : n.mapamMouseMove(p.x(), p.y());
        QCOMPARE(n.RegionBajoRaton, area);
        const QString nombre =
            ATexto(cataluna ? QuitaBlancos(almacen().NombresComarcas[area]) : TextoAreaMadrid(area));
        QVERIFY(!nombre.isEmpty());
        QCOMPARE(n.PanelMapa->text(), nombre);
        QVERIFY(!n.PanelMapa->isHidden());
        const QRect panel = n.PanelMapa->geometry();
        QVERIFY2(panel.width() >= n.PanelMapa->fontMetrics().horizontalAdvance(nombre), qPrintable(nombre));
        QVERIFY(h.rect().contains(panel));
        QVERIFY(!panel.contains(mapa->mapTo(&h, p)));
        QVERIFY(n.PanelMapa->testAttribute(Qt::WA_TransparentForMouseEvents));
        QEvent fuera(QEvent::Leave);
        QCoreApplication::sendEvent(mapa, &fuera);
        QVERIFY(n.PanelMapa->isHidden());
    }

    void barcelones()
    {
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, 9);
        const QPoint p = PixelDe(MapaRegiones::Comarcas, 37);
        n.mapacMouseMove(p.x(), p.y());
        n.mapacClick();
        QVERIFY(!n.listBarcelona->isHidden());
        QCOMPARE(n.reja->rowCount(), 0);
        n.listBarcelonaClick(4);
        QCOMPARE(n.Sel.ComarcaElegida, 37);
        n.listBarcelonaClick(0);
        QCOMPARE(n.Sel.ComarcaElegida, 42);
        QCOMPARE(h.PanelSelTit->text(), ATexto(QuitaBlancos(almacen().NombresComarcas[42])));
        QVERIFY(n.reja->rowCount() > 0);
        n.BotCerrarClick();
        QVERIFY(n.listBarcelona->isHidden());
    }

    // A title row opens the title; centre and blank rows leave nothing pending.
    void dobleClicReja()
    {
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, 9);
        for (int c = 1; c <= 41 && n.reja->rowCount() < 3; ++c) {
            const QPoint p = PixelDe(MapaRegiones::Comarcas, c);
            n.mapacMouseMove(p.x(), p.y());
            n.mapacClick();
        }
        QVERIFY(n.reja->rowCount() >= 3);
        n.rejaDblClick(0);
        QCOMPARE(h.tituloAbierto, 0);
        n.rejaDblClick(n.reja->rowCount() - 1);
        QCOMPARE(h.tituloAbierto, 0);
        const int t = n.EstudioPorFila[1];
        QVERIFY(t > 0);
        QCOMPARE(Celda(n.reja, 1, 0), ATexto(TextoTitulo(TipoEstudio::GradoSuperior, t)));
        n.rejaDblClick(1);
        QCOMPARE(h.tituloAbierto, t);
        QVERIFY(n.reja->isHidden());
    }

    // The stars of a title: its communities shine, the others keep the map.
    void estrellas()
    {
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        NavegadorLugares &n = *h.navegador;
        int t = 1;
        while (t <= almacen().NumLineasFP && !ComunidadesConTitulo(TipoEstudio::GradoSuperior, t)[12])
            ++t;
        n.EntrarTitulo(t);
        QVERIFY(n.TimerEstrellas->isActive());
        QVERIFY(n.Estrella(13));
        const QImage limpio = n.lienzo();
        for (int i = 0; i < 3; ++i)
            n.TimerEstrellasTimer();
        const TPunto m = almacen().PuntosEstrellas[13];
        QVERIFY(n.lienzo().pixel(m.x, m.y) != limpio.pixel(m.x, m.y) ||
                n.lienzo().pixel(m.x + 1, m.y) != limpio.pixel(m.x + 1, m.y));
        for (int c = 1; c <= 19; ++c)
            if (!n.Estrella(c)) {
                const TPunto q = almacen().PuntosEstrellas[c];
                QCOMPARE(n.lienzo().pixel(q.x, q.y), limpio.pixel(q.x, q.y));
            }
        // Titles mode: a starred community lists the title's centres.
        h.modo = AnfitrionLugares::Modo::Titulos;
        ClicComunidad(n, 13);
        QVERIFY(n.reja->rowCount() > 0);
        QVERIFY(Celda(n.reja, 0, 0) != Texto(292));
        n.Cerrar();
        QVERIFY(!n.TimerEstrellas->isActive());
    }

    // However a print ends, print mode ends with it: the next zone click
    // lists the zone clicked, not the first one.
    void guardaImpresion_data()
    {
        QTest::addColumn<int>("salida");
        QTest::newRow("diálogo cancelado") << 0;
        QTest::newRow("ningún lugar elegido") << 1;
        QTest::newRow("error de rango") << 2;
    }
    void guardaImpresion()
    {
        QFETCH(int, salida);
        AnfitrionPrueba h(TipoEstudio::GradoMedio);
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, 2);
        if (salida == 0) {
            n.ListSelLugFP->setCurrentRow(0);
            n.ListSelLugFPClick();
            n.ImprimirLugar();
            QCOMPARE(h.dialogos, 1);
        } else if (salida == 1) {
            n.ImprimirLugar();
            QCOMPARE(h.dialogos, 0);
        } else {
            n.Sel.EsCataluna = true;
            n.Sel.ComarcaElegida = 61;
            QVERIFY(!EjecutarProtegido([&] { n.ImprimirLugar(); }));
            n.Sel.EsCataluna = false;
        }
        QVERIFY(!n.Imprimiendo());
        n.VolverAZonas();
        n.ListSelLugFP->setCurrentRow(2);
        n.Sel.ModoPoblaciones = false;
        n.ListSelLugFPClick();
        QCOMPARE(QString(n.Sel.LetraZonaGuardada.str().c_str()), QString(QChar(CodigoDeZona(TipoEstudio::GradoMedio, 13).letra)));
    }

    // Places printout to PDF: the place's heading and its centres with phones.
    void imprimirLugarPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lugar.pdf"));
        ImpresoraActual().setOutputFormat(QPrinter::PdfFormat);
        ImpresoraActual().setOutputFileName(pdf);
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        h.imprimir = true;
        NavegadorLugares &n = *h.navegador;
        n.EntrarLugares();
        ClicComunidad(n, 13);
        for (int area = 1; area <= 28 && n.reja->rowCount() == 0; ++area) {
            const QPoint p = PixelDe(MapaRegiones::Madrid, area);
            n.mapamMouseMove(p.x(), p.y());
            n.mapamClick();
        }
        const int filas = n.reja->rowCount();
        QVERIFY(filas > 0);
        n.ImprimirLugar();
        QCOMPARE(ContadorImpresion(TipoEstudio::GradoSuperior), filas);
        LEER_PDF(texto, pdf);
        QVERIFY2(texto.contains(Texto(289)), qPrintable(texto.left(400)));
        QVERIFY(texto.contains(Celda(n.reja, 0, 0).mid(1, 10).trimmed()));
        QVERIFY(texto.contains(ATexto(almacen().ColumnaTelefonos[1])));
    }
};

// The community choice of a long report, on the small store.
class PruebaEleccionComunidades : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture::Llenar();
        CargarTextosMinimos();
    }
    static void CargarTextosMinimos() { AsignarTextos(); }

    void informeLargoAbreLaEleccion_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("eleccion");
        // Title 5: 4 heading lines + Aragón 9 + Cataluña 5 + Madrid 4 = 22.
        QTest::newRow("150 líneas: se imprime") << 128 << false;
        QTest::newRow("151 líneas: se elige") << 129 << true;
    }
    void informeLargoAbreLaEleccion()
    {
        QFETCH(int, extra);
        QFETCH(bool, eleccion);
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        h.seccionesExtra = extra;
        h.navegador->EntrarTitulo(5);
        h.navegador->InformeTitulo(5);
        QCOMPARE(h.eleccion, eleccion);
        QCOMPARE(h.navegador->Sel.ModoRegionesImpresion, eleccion);
        QCOMPARE(h.dialogos, eleccion ? 0 : 1);
        QCOMPARE(ContadorImpresion(TipoEstudio::GradoSuperior), extra + 22);
        if (!eleccion)
            QCOMPARE(almacen().LineasNegrita[0], 4 + 3);
    }

    void eleccion()
    {
        AnfitrionPrueba h(TipoEstudio::GradoSuperior);
        NavegadorLugares &n = *h.navegador;
        h.seccionesExtra = 129;
        n.EntrarTitulo(5);
        n.InformeTitulo(n.Titulo());
        QVERIFY(n.Sel.ModoRegionesImpresion);
        for (int c : {13, 2, 13, 9}) {
            n.RegionBajoRaton = c;
            n.mapaClick();
        }
        QCOMPARE(n.ListImp->count(), 3);
        n.ListImpClick(0);
        QCOMPARE(n.Sel.RegionesImprimir[1], 2);
        QCOMPARE(n.Sel.RegionesImprimir[2], 9);
        QVERIFY(!n.Sel.RegionImprimirMarcada[13]);
        h.imprimir = false;
        n.BotAceptarClick();
        QCOMPARE(n.Sel.NumRegionesImprimir, 2);
        QVERIFY(!n.Sel.ModoRegionesImpresion);
        QCOMPARE(h.dialogos, 1);
        QStringList comunidades;
        for (int k = 1; k <= h.informe; ++k)
            if (almacen().LineasImpresion[k].vista().substr(0, 3) == "***")
                comunidades << ATexto(almacen().LineasImpresion[k]).mid(5, 9).trimmed();
        QCOMPARE(comunidades, (QStringList{QStringLiteral("ARAG\u00d3N"), QStringLiteral("CATALUNYA")}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int r = 0;
    {
        PruebaNavegadorLugares p;
        r |= QTest::qExec(&p, argc, argv);
    }
    {
        PruebaEleccionComunidades p;
        r |= QTest::qExec(&p, argc, argv);
    }
    return r;
}
#include "test_navegador_lugares.moc"
