#include "datos_info.h"
#include "platform/web.h"
#include "shell/ventana.h"
#include "tests/comun/sustituto.h"

#include "core/cargadores.h"
#include "info/area_universidades.h"
#include "info/universidades_datos.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// n degrees taught by university 1, degree k in branch ramas[k - 1], grade
// 60 + k (10 = none for the third).
void Grados(int n, const std::vector<int> &ramas)
{
    Almacen &a = almacen();
    a.NumLineasCarreras = n;
    a.LineasCarreras[0] = "carreran";
    for (int k = 1; k <= n; ++k) {
        a.LineasCarreras[k] = "Grado " + std::to_string(k);
        a.UniversidadesCarrera[k].Num = 1;
        a.UniversidadesCarrera[k].Valores[1] = 1;
        a.NotasCorteCarrera[k].Num = 1;
        a.NotasCorteCarrera[k].Valores[1] = uint8_t(k == 3 ? 10 : 60 + k);
        estadoInfo().RamaCarrera[k] = ramas[size_t(k - 1)];
    }
}

QStringList Textos(const std::vector<FilaEstudio> &f)
{
    QStringList r;
    for (const FilaEstudio &x : f)
        r << ATexto(x.texto).trimmed();
    return r;
}

std::string Pad45(const std::string &s) { return s + blancos(45 - int(s.size())); }

} // namespace

class PruebaUniversidades : public QObject {
    Q_OBJECT
private slots:
    void notaDeCorte_data()
    {
        QTest::addColumn<int>("nota");
        QTest::addColumn<QString>("texto");
        QTest::newRow("con decimal") << 65 << " 6,5";
        QTest::newRow("doce") << 120 << "12,0";
        QTest::newRow("sin nota") << 10 << "  - ";
        QTest::newRow("once") << 110 << "11,0";
    }
    void notaDeCorte()
    {
        QFETCH(int, nota);
        QFETCH(QString, texto);
        QCOMPARE(QString::fromStdString(TextoNotaCorte(nota)), texto);
    }

    void universidadesDeUnaComunidad()
    {
        CarpetaInfo c;
        Almacen &a = almacen();
        a.NumUniversidades = 4;
        const int comunidades[4] = {3, 1, 3, 19};
        for (int u = 1; u <= 4; ++u)
            a.ComunidadUniversidad[u] = comunidades[u - 1];
        QCOMPARE(UniversidadesDeComunidad(3), (std::vector<int>{1, 3}));
        QCOMPARE(UniversidadesDeComunidad(19), (std::vector<int>{4}));
        QVERIFY(UniversidadesDeComunidad(18).empty());
    }

    void filasDeUnaUniversidad_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("esperadas");
        // Fifteen rows stay ungrouped; sixteen are grouped by branch, and a
        // branch without degrees gets no heading.
        QStringList quince;
        for (int k = 1; k <= 15; ++k)
            quince << QStringLiteral("Grado %1").arg(k);
        QTest::newRow("15") << 15 << quince;
        QStringList dieciseis;
        dieciseis << QStringLiteral("-   C516");
        for (int k = 1; k <= 16; k += 2)
            dieciseis << QStringLiteral("Grado %1").arg(k);
        dieciseis << QStringLiteral("-   C519");
        for (int k = 2; k <= 16; k += 2)
            dieciseis << QStringLiteral("Grado %1").arg(k);
        QTest::newRow("16") << 16 << dieciseis;
    }
    void filasDeUnaUniversidad()
    {
        QFETCH(int, n);
        QFETCH(QStringList, esperadas);
        CarpetaInfo c;
        std::vector<int> ramas;
        for (int k = 1; k <= n; ++k)
            ramas.push_back(k % 2 ? 2 : 5);
        Grados(n, ramas);
        const std::vector<FilaEstudio> f = FilasUniversidad(1);
        QStringList nombres;
        for (const FilaEstudio &x : f)
            nombres << ATexto(x.texto.substr(0, 45)).trimmed();
        QCOMPARE(nombres, esperadas);
        for (const FilaEstudio &x : f) {
            QCOMPARE(x.estudio == 0, x.texto[0] == '-');
            if (x.estudio)
                QCOMPARE(x.texto, Pad45("Grado " + std::to_string(x.estudio)) + TextoNotaCorte(x.estudio == 3 ? 10 : 60 + x.estudio));
        }
    }

    void doblesTitulaciones_data()
    {
        QTest::addColumn<std::vector<int>>("codigosA");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("conocidas") << std::vector<int>{1, 2}
                                   << QStringList{"", "-                C242", "Grado 1" + QString(38, ' ') + "7,6",
                                                  "+ Grado 2", "-----", "Grado 2" + QString(38, ' ') + "7,6",
                                                  "+ Grado 2", "-----"};
        // A code the degrees file does not know is left out, never shown as
        // the file name.
        QTest::newRow("una desconocida") << std::vector<int>{0, 1}
                                         << QStringList{"", "-                C242",
                                                        "Grado 1" + QString(38, ' ') + "7,6", "+ Grado 2", "-----"};
        QTest::newRow("todas desconocidas") << std::vector<int>{0, 0} << QStringList{};
    }
    void doblesTitulaciones()
    {
        QFETCH(std::vector<int>, codigosA);
        QFETCH(QStringList, esperadas);
        CarpetaInfo c;
        Grados(2, {1, 1});
        Almacen &a = almacen();
        a.NumUniversidadesDobles = 1;
        a.DoblesUniversidad[1][0] = 2;
        for (int j = 1; j <= 2; ++j) {
            a.CarreraDobleA[1][j] = codigosA[size_t(j - 1)];
            a.CarreraDobleB[1][j] = 2;
            a.NotaDoble[1][j] = "7,6";
        }
        const std::vector<FilaEstudio> d = FilasDobles(1);
        QCOMPARE(Textos(d), esperadas);
        for (const FilaEstudio &x : d)
            QCOMPARE(x.estudio, 0);
        for (const FilaEstudio &x : d)
            QVERIFY(x.texto.find("carreran") == std::string::npos);
        // They end the university's list.
        const std::vector<FilaEstudio> todas = FilasUniversidad(1);
        QCOMPARE(todas.size(), size_t(2) + d.size());
    }

    void doblesDesdeElFichero()
    {
        CarpetaInfo c;
        Grados(2, {1, 1});
        Almacen &a = almacen();
        a.TablaGrados[1].Codigo = 11;
        a.TablaGrados[2].Codigo = 22;
        c.lineas("dobles", {" 1Universidad Uno", "     11 22 7,6", "     11 99 8,1"});
        int32_t n = 0;
        CargarDobles("dobles", n);
        QCOMPARE(Textos(FilasDobles(1)),
                 (QStringList{"", "-                C242", "Grado 1" + QString(39, ' ') + "7,6", "+ Grado 2", "-----"}));
    }

    void planDeOtrosEstudios_data()
    {
        QTest::addColumn<QStringList>("bloque");
        QTest::addColumn<int>("n");
        QTest::newRow("corte en dos blancas") << QStringList{"-PLAN DE ESTUDIOS", "Primero", "", "Segundo", "", ""} << 4;
        // Only the first 16 characters count: text after them is no line.
        QTest::newRow("texto tras 16 blancos")
            << QStringList{"Uno", QString(16, ' ') + "sigue", QString(16, ' ') + "x", "Dos"} << 1;
        QTest::newRow("una sola blanca") << QStringList{"Uno", "", "Dos", "", "Tres"} << 50;
        QTest::newRow("sin dos blancas") << QStringList{} << 50;
    }
    void planDeOtrosEstudios()
    {
        QFETCH(QStringList, bloque);
        QFETCH(int, n);
        CarpetaInfo c;
        Almacen &a = almacen();
        a.NumLineasOtros = 1;
        a.LineasOtros[1] = "Piloto";
        for (int i = 1; i <= 50; ++i)
            a.AsignaturasOtros[1][i] = i <= bloque.size() ? AWin1252(bloque[i - 1]) : std::string("linea ") + std::to_string(i);
        if (bloque.size() == 6)
            for (int i = 7; i <= 50; ++i)
                a.AsignaturasOtros[1][i] = "";
        const std::vector<std::string> plan = PlanOtros(1);
        QCOMPARE(int(plan.size()), n);
        const std::vector<std::string> impresas = LineasImpresionPlan(1);
        QCOMPARE(int(impresas.size()), n + 5);
        QCOMPARE(impresas[2], std::string("     C290: Piloto"));
        QCOMPARE(impresas[3], std::string(5, ' ') + std::string(52, '-'));
    }

    void textoDelMaster()
    {
        QTextDocument doc;
        LlenarTextoMaster(&doc, {"- Titulo", "texto", "* vineta uno", "* vineta dos", "- Otro", "* tras titulo"}, 9);
        QCOMPARE(doc.blockCount(), 6);
        struct Esperado {
            QString texto;
            bool lista, negrita;
            QColor color;
        };
        const QColor granate(128, 0, 0), marino(0, 0, 128);
        const Esperado e[6] = {{"- Titulo", false, true, granate},   {"texto", false, false, Qt::black},
                               {"vineta uno", true, false, marino},   {"vineta dos", true, false, marino},
                               {"- Otro", false, true, granate},     {"tras titulo", true, true, marino}};
        QTextBlock b = doc.begin();
        for (int i = 0; i < 6; ++i, b = b.next()) {
            QCOMPARE(b.text(), e[i].texto);
            QCOMPARE(b.textList() != nullptr, e[i].lista);
            const QTextCharFormat f = b.begin().fragment().charFormat();
            QCOMPARE(f.fontWeight() == QFont::Bold, e[i].negrita);
            QCOMPARE(f.foreground().color(), e[i].color);
        }
    }

    void direccionDeUnaUniversidad_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("url");
        QTest::newRow("con www") << "www.upo.es" << "http://www.upo.es";
        QTest::newRow("con WWW") << "WWW.uma.es" << "http://www.uma.es";
        QTest::newRow("sin www") << "ugr.es" << "http://www.ugr.es";
        QTest::newRow("wwwx no es prefijo") << "wwwx.es" << "http://www.wwwx.es";
        QTest::newRow("larga") << QString(60, QLatin1Char('a'))
                               << QStringLiteral("http://www.") + QString(60, QLatin1Char('a'));
    }
    void direccionDeUnaUniversidad()
    {
        QFETCH(QString, web);
        QFETCH(QString, url);
        CarpetaInfo c;
        Almacen &a = almacen();
        a.NumUniversidades = 1;
        a.WebUniversidades[1] = web.toStdString();
        QCOMPARE(QString::fromStdString(DireccionUniversidad(1)), url);
    }

    void direccionesWeb_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("url");
        QTest::newRow("sin esquema") << "www.uniovi.es" << "http://www.uniovi.es";
        QTest::newRow("http") << "http://www.ual.es/grados" << "http://www.ual.es/grados";
        QTest::newRow("https") << "https://www.ugr.es" << "https://www.ugr.es";
        QTest::newRow("fichero") << "file:///etc/passwd" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("sin servidor") << "http://" << "";
        QTest::newRow("vacia") << "  " << "";
        QTest::newRow("con usuario") << "http://alumno@www.uniovi.es" << "";
        QTest::newRow("con usuario, sin esquema") << "alumno:clave@www.uniovi.es" << "";
    }
    void direccionesWeb()
    {
        QFETCH(QString, direccion);
        QFETCH(QString, url);
        const QUrl u = DireccionWebValida(direccion);
        QCOMPARE(u.isValid() ? u.toString() : QString(), url);
    }

    // What reaches the browser, and what the student is told.
    void abrirDireccion_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("abierta");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("buena") << "www.uniovi.es" << "http://www.uniovi.es" << false;
        QTest::newRow("vacia: nada") << "   " << "" << false;
        QTest::newRow("con usuario: avisa") << "http://alumno@www.uniovi.es" << "" << true;
        QTest::newRow("fichero: avisa") << "file:///etc/passwd" << "" << true;
    }
    void abrirDireccion()
    {
        QFETCH(QString, direccion);
        QFETCH(QString, abierta);
        QFETCH(bool, aviso);
        CarpetaInfo c;
        QStringList abiertas;
        Sustituto abridor(InstalarAbridorWeb, AbridorWeb([&](const QUrl &u) {
                              abiertas << u.toString();
                              return true;
                          }));
        QCOMPARE(AbrirDireccionWeb(direccion), !abierta.isEmpty());
        QCOMPARE(abiertas, abierta.isEmpty() ? QStringList{} : QStringList{abierta});
        QCOMPARE(c.mensajes.size(), aviso ? 1 : 0);
    }
};

QTEST_MAIN(PruebaUniversidades)
#include "test_universidades.moc"
