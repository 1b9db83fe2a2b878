#include "datos_info.h"

#include "components/lugares_navegador.h"
#include "core/escritores.h"
#include "info/area_artes.h"
#include "info/area_detalles.h"
#include "info/area_universidades.h"
#include "info/artes_datos.h"
#include "info/form1.h"
#include "info/marco_comun.h"
#include "tests/comun/sustituto.h"

#include <QLabel>
#include <QRegularExpression>
#include <QListWidget>
#include <QTest>

namespace {

// Plastic-arts file: introduction, "f1", specialities 00..16, the line after
// them, centres and "f2" as the last line.
LineasArte Plastica()
{
    LineasArte l{"- Titulaci\xf3n", "Titulo superior", "f1"};
    for (int s = 0; s <= 16; ++s)
        l.push_back((s < 10 ? "0" : "") + std::to_string(s) + "Esp" + std::to_string(s));
    auto centro = [](int com, const std::string &nombre, const std::string &tel, const std::string &esp) {
        return NumeroDerecha(com, 2) + Ajustar(nombre, 22) + Ajustar(tel, 9) + blancos(7) + esp;
    };
    l.push_back(centro(16, "Primera", "111", "02"));   // after the specialities
    l.push_back(centro(2, "Escuela Aragon", "222", "0203"));
    l.push_back(centro(2, "Doble", "333", "0202xx"));
    l.push_back(centro(1, "Sevilla", "444", "03"));
    l.push_back(centro(13, "Madrid", "555", "05"));
    l.push_back("f2");
    return l;
}

LineasArte Musica()
{
    return {"- Titulaci\xf3n", "f1", "Composicion", "f2", " 1Malaga    http://www.malaga.es",
            "  Granada   http://www.granada.es", "13Madrid    http://www.madrid.es"};
}

LineasArte Drama()
{
    LineasArte l{"- Duracion", "f1", "Interpretacion", "f2", "Centros", "0Especialidades", "1Direccion",
                 "2Escenografia", "3Interpretacion", "4Textual", "5Gestual", "6Musical", "7Objetos"};
    l.push_back("- RESAD Madrid" + blancos(11) + "915551234" + blancos(6) + "13");
    l.push_back("http://www.resad.es");
    return l;
}

void Comunidades()
{
    Almacen &a = almacen();
    a.NumLineasComunidades = 19;
    for (int c = 1; c <= 19; ++c)
        a.LineasComunidades[c] = NumeroDerecha(c, 2) + "Com" + std::to_string(c);
}

struct Ventana {
    Ventana()
    {
        f1.Construir();
        Form1 = &f1;
    }
    ~Ventana() { Form1 = nullptr; }
    TForm1 f1;
};

QStringList Filas(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << QString(l->item(i)->text()).remove(QRegularExpression(QStringLiteral(" +$")));
    return r;
}

} // namespace

class PruebaArtes : public QObject {
    Q_OBJECT
private slots:
    void secciones_data()
    {
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<int>("f1");
        QTest::addColumn<int>("f2");
        QTest::addColumn<int>("introduccion");
        QTest::newRow("completo") << QStringList{"a", "f1", "b", "f2", "c"} << 2 << 4 << 1;
        QTest::newRow("sin f1: todo es introduccion") << QStringList{"a", "b"} << 0 << 0 << 2;
        QTest::newRow("f2 al final") << QStringList{"a", "b", "f1", "c", "f2"} << 3 << 5 << 2;
    }
    void secciones()
    {
        QFETCH(QStringList, lineas);
        QFETCH(int, f1);
        QFETCH(int, f2);
        QFETCH(int, introduccion);
        LineasArte l;
        for (const QString &s : lineas)
            l.push_back(s.toStdString());
        const SeccionesArte s = BuscarSecciones(l);
        QCOMPARE(s.f1, f1);
        QCOMPARE(s.f2, f2);
        QCOMPARE(int(IntroduccionArte(l).size()), introduccion);
    }

    void centroLeido()
    {
        const CentroArte c = LeerCentroArte(" 2Escuela Aragon        222      " + blancos(7) + "02 3xx16");
        QCOMPARE(c.comunidad, 2);
        QCOMPARE(c.nombre, Ajustar("Escuela Aragon", 22));
        QCOMPARE(c.telefono, Ajustar("222", 9));
        // " 3" reads as 3; "xx" is skipped.
        QCOMPARE(c.especialidades, (std::vector<int>{2, 3, 16}));
    }

    void centrosDeUnaEspecialidad_data()
    {
        QTest::addColumn<int>("especialidad");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("00 es el titulo: nada") << 0 << QStringList{};
        QTest::newRow("repetida dos veces") << 2 << QStringList{"- Com16", "   Primera  -  Tel. 111      ", "- Com2",
                                                                "   Escuela Aragon  -  Tel. 222      ",
                                                                "   Doble  -  Tel. 333      ", "   Doble  -  Tel. 333      "};
        QTest::newRow("varias comunidades") << 3 << QStringList{"- Com2", "   Escuela Aragon  -  Tel. 222      ",
                                                                "- Com1", "   Sevilla  -  Tel. 444      "};
        QTest::newRow("sin centros") << 9 << QStringList{};
    }
    void centrosDeUnaEspecialidad()
    {
        QFETCH(int, especialidad);
        QFETCH(QStringList, filas);
        CarpetaInfo c;
        Comunidades();
        QStringList hay;
        for (const std::string &s : CentrosEspecialidad(Plastica(), especialidad))
            hay << QString::fromStdString(s);
        QCOMPARE(hay, filas);
    }

    void centrosDeUnaComunidad_data()
    {
        QTest::addColumn<int>("comunidad");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("Ceuta es Andalucia") << 18 << QStringList{"-   Sevilla  -  Tel. 444      ", "Esp3"};
        QTest::newRow("con especialidades")
            << 2 << QStringList{"-   Escuela Aragon  -  Tel. 222      ", "Esp2", "Esp3", "-   Doble  -  Tel. 333      ",
                                "Esp2", "Esp2"};
        // The line right after the specialities is not read by the map pick.
        QTest::newRow("la primera linea no cuenta") << 16 << QStringList{};
    }
    void centrosDeUnaComunidad()
    {
        QFETCH(int, comunidad);
        QFETCH(QStringList, filas);
        CarpetaInfo c;
        QStringList hay;
        for (const std::string &s : CentrosComunidad(Plastica(), comunidad))
            hay << QString::fromStdString(s);
        QCOMPARE(hay, filas);
    }

    void lugares_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("musica: comunidad en blanco sigue bajo la anterior")
            << int(TipoArte::Musica)
            << QStringList{"- Com1", "  Malaga    ", "http://www.malaga.es", "  Granada   ", "http://www.granada.es",
                           "- Com13", "  Madrid    ", "http://www.madrid.es"};
        QTest::newRow("drama") << int(TipoArte::Dramatico)
                               << QStringList{"- RESAD Madrid\tEspecialidades", "   Direccion", "   Interpretacion",
                                              "Tel. 915551234", "http://www.resad.es", ""};
        QTest::newRow("plastica: en el mapa") << int(TipoArte::Plastica) << QStringList{};
    }
    void lugares()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, filas);
        CarpetaInfo c;
        Comunidades();
        const TipoArte t = TipoArte(tipo);
        const LineasArte l = t == TipoArte::Musica ? Musica() : t == TipoArte::Dramatico ? Drama() : Plastica();
        QStringList hay;
        for (const std::string &s : LugaresArte(t, l))
            hay << QString::fromStdString(s);
        QCOMPARE(hay, filas);
    }

    void informe_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QList<int>>("negrita");
        QTest::newRow("musica sin f1 ni f2 ni comunidad")
            << int(TipoArte::Musica)
            << QStringList{"- Titulaci\u00f3n", "Composicion", "Malaga    http://www.malaga.es",
                           "Granada   http://www.granada.es", "Madrid    http://www.madrid.es"}
            << QList<int>{1};
        QTest::newRow("plastica: todas las comunidades")
            << int(TipoArte::Plastica)
            << QStringList{"- Titulaci\u00f3n", "Titulo superior", "- Com2", "  Escuela Aragon  -  Tel. 222      ",
                           "Esp2", "Esp3", "  Doble  -  Tel. 333      ", "Esp2", "Esp2", "- Com1",
                           "  Sevilla  -  Tel. 444      ", "Esp3", "- Com13", "  Madrid  -  Tel. 555      ", "Esp5"}
            << QList<int>{1, 3, 10, 13};
    }
    void informe()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, lineas);
        QFETCH(QList<int>, negrita);
        CarpetaInfo c;
        Comunidades();
        const TipoArte t = TipoArte(tipo);
        const InformeArte i = ConstruirInformeArte(t, t == TipoArte::Musica ? Musica() : Plastica());
        QStringList hay;
        for (const std::string &s : i.lineas)
            hay << ATexto(s);
        QCOMPARE(hay, lineas);
        QCOMPARE(QList<int>(i.negrita.begin(), i.negrita.end()), negrita);
    }

    void direcciones_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << "http://www.resad.es   " << "http://www.resad.es";
        QTest::newRow("https") << "https://www.esmuc.cat" << "https://www.esmuc.cat";
        QTest::newRow("no empieza por http") << "  http://x.es" << "";
        QTest::newRow("otro esquema") << "httpx://x.es" << "";
        QTest::newRow("sin servidor") << "http:///etc/passwd" << "";
        QTest::newRow("texto") << "http" << "";
    }
    void direcciones()
    {
        QFETCH(QString, linea);
        QFETCH(QString, url);
        QCOMPARE(DireccionWebArte(linea.toStdString()).toString(), url);
    }

    void especialidadSinCentrosVaciaLaLista()
    {
        CarpetaInfo c;
        Comunidades();
        c.lineas("artesplas", Plastica());
        Ventana v;
        v.f1.Artes->AbrirArte(TipoArte::Plastica);
        QCOMPARE(v.f1.Artes->TipoActual(), TipoArte::Plastica);
        QCOMPARE(Filas(v.f1.ListSel), (QStringList{"- Titulaci\u00f3n", "Titulo superior"}));
        v.f1.Artes->BotArtesEspClick();
        QListWidget *esp = v.f1.Marco->ListComunidad;
        QCOMPARE(esp->count(), 17);
        QCOMPARE(esp->item(3)->text().trimmed(), QStringLiteral("Esp3"));
        esp->setCurrentRow(3);
        emit esp->itemClicked(esp->item(3));
        QCOMPARE(v.f1.ListSel->count(), 4);
        QCOMPARE(v.f1.Marco->PanelSelTit->text(), QStringLiteral("Esp3"));
        esp->setCurrentRow(9);
        emit esp->itemClicked(esp->item(9));
        QCOMPARE(v.f1.ListSel->count(), 0);
    }

    void mapaDeLaPlastica()
    {
        CarpetaInfo c;
        Comunidades();
        c.lineas("artesplas", Plastica());
        Ventana v;
        v.f1.Artes->AbrirArte(TipoArte::Plastica);
        v.f1.Artes->BotArtesLugClick();
        emit v.f1.Universidades->Mapa->regionPulsada(MapaRegiones::Comunidades, 19);
        QCOMPARE(v.f1.Marco->PanelSelTit->text(), QStringLiteral("Com1"));
        QCOMPARE(Filas(v.f1.ListSel), (QStringList{"-   Sevilla  -  Tel. 444", "Esp3"}));
    }

    void informeImpresoNoDependeDelRaton()
    {
        CarpetaInfo c;
        Comunidades();
        PonerTextos({{529, "Escuela de Arte y Superior"}});
        c.lineas("artesplas", Plastica());
        Ventana v;
        v.f1.Artes->AbrirArte(TipoArte::Plastica);
        int dialogos = 0;
        Sustituto dialogo(InstalarDialogoImpresion, [&](QWidget *) {
            ++dialogos;
            return false;
        });
        v.f1.Artes->BotImprimirNClick();
        const Almacen &a = almacen();
        QCOMPARE(dialogos, 1);
        QCOMPARE(a.LineasImpresion[0].str(), std::string("Escuela de Arte y Superior"));
        QCOMPARE(a.NumLineasImpresion, 16);
        QCOMPARE(QuitaBlancos(a.LineasImpresion[16].vista()), std::string("Esp5"));
        QCOMPARE(a.LineasNegrita[0], 4);
        QCOMPARE(v.f1.ListSel->count(), 17);
    }
};

QTEST_MAIN(PruebaArtes)
#include "test_artes.moc"
