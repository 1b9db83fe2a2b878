// The whole start-up on the shipped data set: the PCPI and certificates
// windows, created before the catalogue, leave both shared lists starting
// with a family heading, and the catalogue lists titles only.

#include "conjunto_guia.h"
#include "guidance/formcat.h"
#include "shell/arranque.h"

#include <QListWidget>
#include <QTest>

#include <memory>
#include <vector>

class PruebaArranqueGuia : public QObject {
    Q_OBJECT
private slots:
    void listasSinGrupos()
    {
        if (!conjunto_guia::Hay())
            QSKIP("no data set");
        QStringList mensajes;
        Sustituto<PresentadorMensajes> presentador{InstalarPresentador,
                                                   [&](TipoMensaje, const QString &t) { mensajes << t; }};
        QDir::setCurrent(conjunto_guia::Carpeta());
        ReiniciarAlmacen();
        IniciarDatosPrograma();
        std::vector<std::unique_ptr<QWidget>> ventanas;
        QVERIFY(CrearVentanas(PasosCreacion(), nullptr, ventanas));
        QCOMPARE(mensajes, QStringList{});
        const Almacen &a = almacen();
        QCOMPARE(a.LineasFPIP[1][2], '-');
        QCOMPARE(a.LineasCertificados[1][2], '-');
        QVERIFY(FormCat);
        QVERIFY(!FormCat->Construida());
        QVERIFY(secciones().Catalogo.get());
        // Family "2": its first PCPI programme, not the group "264".
        FormCat->ListFamClick(1);
        QVERIFY(FormCat->ListCat[3]->count() > 0);
        QVERIFY(!FormCat->ListCat[3]->item(0)->text().contains(QStringLiteral("Oficinas, comercio")));
    }
};

QTEST_MAIN(PruebaArranqueGuia)
#include "test_arranque_guia.moc"
