// Which university may offer which degree: the branches and degree groups
// each university says it teaches.
#include "data/validador/ofertas.h"

#include <QtTest>

using Lista = std::vector<std::string>;
Q_DECLARE_METATYPE(Lista)

class TestOfertas : public QObject {
    Q_OBJECT
private slots:
    void fallos_data()
    {
        QTest::addColumn<Lista>("universidades");
        QTest::addColumn<int>("rama");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<bool>("doble");
        QTest::addColumn<QStringList>("esperado");
        // POLI teaches branch 4 and, of branch 3, only the business group.
        QTest::newRow("rama entera") << Lista{"GEN"} << 3 << "DER" << false << QStringList{};
        QTest::newRow("grupo suelto") << Lista{"POLI"} << 3 << "EMP" << false << QStringList{};
        QTest::newRow("derecho en la politécnica") << Lista{"GEN", "POLI"} << 3 << "DER" << false
                                                   << QStringList{"POLI no enseña la rama 3 ni el grupo DER"};
        QTest::newRow("en todas") << Lista{"GEN", "POLI", "OTRA"} << 4 << "IND" << false
                                  << QStringList{"un grado no se da en todas las universidades"};
        QTest::newRow("desconocida y repetida") << Lista{"GEN", "NADIE", "GEN"} << 1 << "HIS" << false
                                                << QStringList{"universidad desconocida NADIE", "GEN repetida"};
        QTest::newRow("doble sin el grado") << Lista{"GEN"} << 4 << "IND" << true
                                            << QStringList{"POLI no ofrece g, parte de su doble titulación"};
    }
    void fallos()
    {
        QFETCH(Lista, universidades);
        QFETCH(int, rama);
        QFETCH(QString, grupo);
        QFETCH(bool, doble);
        QFETCH(QStringList, esperado);
        const std::map<std::string, ofertas::Universidad> u{
            {"GEN", {{1, 2, 3, 4, 5}, {}}}, {"POLI", {{4}, {"EMP"}}}, {"OTRA", {{4}, {}}}};
        std::vector<ofertas::Doble> d;
        if (doble)
            d.push_back({9, "POLI", "g", "g"});
        QStringList r;
        for (const ofertas::Fallo &f : ofertas::Fallos(u, {{7, "g", rama, grupo.toStdString(), universidades}}, d)) {
            QCOMPARE(f.linea, doble ? 9 : 7);
            if (!r.contains(QString::fromStdString(f.regla)))
                r << QString::fromStdString(f.regla);
        }
        QCOMPARE(r, esperado);
    }
};

QTEST_GUILESS_MAIN(TestOfertas)
#include "test_ofertas.moc"
