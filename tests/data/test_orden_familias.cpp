// The order of FP family headings and of the group rows that the windows'
// icon tables assume.
#include "data/validador/orden.h"

#include <QtTest>

using Lineas = std::vector<std::string>;
Q_DECLARE_METATYPE(Lineas)
Q_DECLARE_METATYPE(std::string)

namespace {

const std::string Codigos = "123456789ABCDEFGHIJKLMNOPQ";

// familias: 26 families "Fam<code>", blank 27-29, groups 30-38 and 40-48.
Lineas Familias(const Lineas &gruposMedio, const Lineas &gruposSuperior)
{
    Lineas l;
    for (char c : Codigos)
        l.push_back(std::string(1, c) + "Fam" + c);
    l.resize(29);
    l.insert(l.end(), gruposMedio.begin(), gruposMedio.end());
    l.push_back("");
    l.insert(l.end(), gruposSuperior.begin(), gruposSuperior.end());
    l.push_back("");
    return l;
}

// A title file with one title under each family of `orden` ('-' = a family
// without titles), then one arts-school family.
Lineas Fp(const std::string &orden, const std::string &sinTitulos = "")
{
    Lineas l;
    for (char c : orden) {
        l.push_back(std::string("-Fam") + c);
        if (sinTitulos.find(c) == std::string::npos)
            l.push_back(std::string("Titulo ") + c);
    }
    l.push_back("-|Arte");
    l.push_back("Titulo de arte");
    return l;
}

std::string N2(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Group lines naming heading numbers of `orden` by family code.
Lineas Grupos(const std::string &orden, const std::vector<std::string> &grupos)
{
    Lineas l;
    for (const std::string &g : grupos) {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += N2(i < int(g.size()) ? int(orden.find(g[size_t(i)])) + 1 : 0);
        l.push_back(s + "Grupo");
    }
    return l;
}

const Lineas GruposBuenos{"3JI", "26", "NC1", "G8H", "AP7", "D4", "EB", "L", "KOQ"};

QList<int> Lineas_(const std::vector<orden::Fallo> &f)
{
    QList<int> r;
    for (const orden::Fallo &x : f)
        r << x.linea;
    return r;
}

// A list with nine group lines and the family headings "X-" of `familias`.
Lineas Lista(const Lineas &grupos, const std::string &familias, const char *tras)
{
    Lineas l = grupos;
    for (char c : familias) {
        l.push_back(std::string(1, c) + tras + "Fam" + c);
        l.push_back(std::string(1, c) + "Titulo");
    }
    return l;
}

const Lineas PcpiBuenos{"3   Campo", "264 Oficina", "CO  Imagen", "8GD Electricidad", "PAH Vehiculos",
                        "N   Personas", "BE  Hosteleria", "7IQ Madera", "0   Cerca"};
const Lineas CertBuenos{"3JM9    Campo", "26      Oficina", "54D     Arte", "P       Vehiculos", "E       Alimentos",
                        "NLC1    Personas", "AHKOQF7IIndustria", "G8      Ordenadores", "B       Hosteleria"};

} // namespace

class PruebaOrdenFamilias : public QObject {
    Q_OBJECT
private slots:
    void cabeceras_data()
    {
        QTest::addColumn<bool>("superior");
        QTest::addColumn<Lineas>("fp");
        QTest::addColumn<QList<int>>("lineas");
        QTest::newRow("superior en orden") << true << Fp(orden::CabecerasGS) << QList<int>{};
        QTest::newRow("medio en orden, sin energía") << false << Fp(orden::CabecerasGM) << QList<int>{};
        // Sport first: its heading drew the sprout.
        QTest::newRow("deporte antes que agraria") << true << Fp("13J246D789ABCEGIPHKLNOQ") << QList<int>{1, 3};
        QTest::newRow("energía vacía conserva el sitio") << true << Fp(orden::CabecerasGS, "9") << QList<int>{};
        QTest::newRow("superior sin energía corre las demás")
            << true << Fp(orden::CabecerasGM) << QList<int>{19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 0};
        QTest::newRow("una de más antes de las de arte")
            << false << Fp(orden::CabecerasGS) << QList<int>{19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45};
    }
    void cabeceras()
    {
        QFETCH(bool, superior);
        QFETCH(Lineas, fp);
        QFETCH(QList<int>, lineas);
        QCOMPARE(Lineas_(orden::OrdenCabeceras(Familias({}, {}), fp, superior)), lineas);
    }

    void gruposFP_data()
    {
        QTest::addColumn<Lineas>("grupos");
        QTest::addColumn<std::string>("sinTitulos");
        QTest::addColumn<QList<int>>("lineas");
        QTest::newRow("buenos") << GruposBuenos << std::string("9") << QList<int>{};
        auto g = GruposBuenos;
        std::swap(g[0], g[1]);
        QTest::newRow("campo y oficina cambiados") << g << std::string("9") << QList<int>{40, 40, 41, 41, 41};
        g = GruposBuenos;
        g[5] = "D4I";
        g[0] = "3J";
        QTest::newRow("tercera familia del grupo de arte") << g << std::string("9") << QList<int>{45, 30};
        g = GruposBuenos;
        g[7] = "LN";
        QTest::newRow("una familia en dos grupos") << g << std::string("9") << QList<int>{47, 47};
        g = GruposBuenos;
        g[8] = "KO";
        QTest::newRow("familia con títulos sin grupo") << g << std::string("9") << QList<int>{44};
        QTest::newRow("energía con títulos y sin grupo") << GruposBuenos << std::string() << QList<int>{19};
    }
    void gruposFP()
    {
        QFETCH(Lineas, grupos);
        QFETCH(std::string, sinTitulos);
        QFETCH(QList<int>, lineas);
        const Lineas fp = Fp(orden::CabecerasGS, sinTitulos);
        const Lineas fam = Familias(Grupos(orden::CabecerasGM, GruposBuenos), Grupos(orden::CabecerasGS, grupos));
        QCOMPARE(Lineas_(orden::OrdenGruposFP(fam, fp, true)), lineas);
    }

    void gruposPCPI_data()
    {
        QTest::addColumn<Lineas>("fpip");
        QTest::addColumn<QList<int>>("lineas");
        const std::string fams = "26BCNG8AHP4D3E7IQO";
        QTest::newRow("buenos") << Lista(PcpiBuenos, fams, "-   ") << QList<int>{};
        Lineas g = PcpiBuenos;
        g[2] = "C   Imagen";
        g[7] = "7IQOMadera";
        QTest::newRow("cuarto código, que no se lee") << Lista(g, fams, "-   ") << QList<int>{44, 8};
        g = PcpiBuenos;
        std::swap(g[2], g[3]);
        QTest::newRow("imagen y electricidad cambiados") << Lista(g, fams, "-   ") << QList<int>{3, 3, 3, 4, 4};
        g = PcpiBuenos;
        g[8] = "N   Cerca";
        QTest::newRow("noveno sin el 0") << Lista(g, fams, "-   ") << QList<int>{9};
        QTest::newRow("familia sin grupo") << Lista(PcpiBuenos, fams + "L", "-   ") << QList<int>{46};
    }
    void gruposPCPI()
    {
        QFETCH(Lineas, fpip);
        QFETCH(QList<int>, lineas);
        QCOMPARE(Lineas_(orden::OrdenGruposPCPI(fpip)), lineas);
    }

    void gruposCertificados_data()
    {
        QTest::addColumn<Lineas>("certifica");
        QTest::addColumn<QList<int>>("lineas");
        const std::string fams = "26B1CNLG8D4AHP3EJ7I9KQOM5F";
        QTest::newRow("buenos") << Lista(CertBuenos, fams, "-") << QList<int>{};
        Lineas g = CertBuenos;
        g[8] = "BL      Hosteleria";
        QTest::newRow("sanidad con la cocina") << Lista(g, fams, "-") << QList<int>{9};
        g = CertBuenos;
        g[4] = "        Alimentos";
        QTest::newRow("grupo vacío deja su familia fuera") << Lista(g, fams, "-") << QList<int>{5, 40};
    }
    void gruposCertificados()
    {
        QFETCH(Lineas, certifica);
        QFETCH(QList<int>, lineas);
        QCOMPARE(Lineas_(orden::OrdenGruposCertificados(certifica)), lineas);
    }
};

QTEST_GUILESS_MAIN(PruebaOrdenFamilias)
#include "test_orden_familias.moc"
