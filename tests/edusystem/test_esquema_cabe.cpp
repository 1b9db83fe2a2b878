// Every caption, button and list line of the schema and the explanation panel
// fits its control at 1024x768, with the shipped data set: every node's
// pop-up, every link's modality, every information box and help topic.

#include "core/almacen.h"
#include "core/mensajes.h"
#include "edusystem/area_esquema.h"
#include "edusystem/area_explicacion.h"
#include "edusystem/form2.h"
#include "info/estado_info.h"
#include "shell/arranque.h"
#include "shell/valores_inicio.h"
#include "tests/comun/ventanas_conjunto.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>


namespace {

class Revisor {
public:
    QStringList faltas;

    void revisar(QWidget *raiz)
    {
        for (QLabel *l : raiz->findChildren<QLabel *>())
            if (l->isVisibleTo(raiz))
                etiqueta(l);
        for (QPushButton *b : raiz->findChildren<QPushButton *>())
            if (b->isVisibleTo(raiz))
                boton(b);
        for (QListWidget *l : raiz->findChildren<QListWidget *>())
            lista(l);
    }
    void lista(QListWidget *l)
    {
        l->ensurePolished();
        const int cabe = l->width() - 2 * l->frameWidth() - l->verticalScrollBar()->sizeHint().width();
        const QFontMetrics fm(l->font());
        for (int i = 0; i < l->count(); ++i) {
            const QString t = l->item(i)->text();
            if (fm.horizontalAdvance(t) > cabe)
                falta(l, t, fm.horizontalAdvance(t), cabe);
        }
    }

private:
    void falta(const QWidget *w, const QString &texto, int necesita, int tiene)
    {
        const QString f = QStringLiteral("%1 \"%2\": %3 > %4").arg(w->objectName(), texto).arg(necesita).arg(tiene);
        if (!faltas.contains(f))
            faltas << f;
    }
    void etiqueta(QLabel *l)
    {
        const QString t = l->text();
        if (t.trimmed().isEmpty())
            return;
        l->ensurePolished();
        const int ancho = QFontMetrics(l->font()).horizontalAdvance(t);
        if (ancho > l->contentsRect().width())
            falta(l, t, ancho, l->contentsRect().width());
    }
    void boton(QPushButton *b)
    {
        const QString t = b->text();
        if (t.trimmed().isEmpty())
            return;
        b->ensurePolished();
        QStyleOptionButton op;
        op.initFrom(b);
        op.text = t;
        op.rect = b->rect();
        const int cabe = b->style()->subElementRect(QStyle::SE_PushButtonContents, &op, b).width();
        const int ancho = QFontMetrics(b->font()).horizontalAdvance(t);
        if (ancho > cabe)
            falta(b, t, ancho, cabe);
    }
};

} // namespace

class PruebaEsquemaCabe : public QObject {
    Q_OBJECT
private slots:
    void todoCabe()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("materias")))
            QSKIP("no data set");
        VentanasConjunto programa;
        QVERIFY(programa.Crear({"form0", "Form1", "Form2"}));
        QVERIFY(Form2);
        // Its widgets come the first time a way in reaches it.
        QVERIFY(!Form2->Construida());
        QVERIFY(secciones().Educacion.get());
        QVERIFY(Form2->Construida());
        TForm2 &f = *Form2;
        AreaEsquema &e = *f.Esquema;
        AreaExplicacion &x = *f.Explicacion;
        f.show();
        Revisor r;

        f.BotItinerariosClick();
        for (int k = 0; k < 8; ++k)
            e.FormClick();
        QVERIFY(e.ModoEsquema);
        for (int n = PrimerNodo; n <= UltimoNodo; ++n) {
            if (AccionDe(n).tipo == AccionNodo::Informe)
                continue;
            e.b48Click(n);
            while (e.PasoCrecimiento()) {
            }
            QVERIFY2(e.List_Sel->count() > 0 || n == 46 || n == 47, qPrintable(QString::number(n)));
            r.revisar(&e);
            if (EnlaceAModalidad(n)) {
                e.botContextualClick();
                while (e.PasoCrecimiento()) {
                }
                r.revisar(&e);
            }
            e.CerrarVentanaNodo();
        }
        for (const auto &[tema, lineas] : TemasAyudaEducacion()) {
            f.RellenarAyuda(tema);
            for (int k = 0; k < 8; ++k)
                f.LabelAyu[k]->setText(f.Ayuda->Lineas()[size_t(k)]);
            r.revisar(f.payuda);
        }

        f.BotExplicaClick();
        r.revisar(&x);
        for (const Informacion &i : TablaInformacion()) {
            if (AbrePasarelas(i.nombre))
                continue;
            x.InformacionClick(i.nombre);
            QVERIFY2(x.ListBoxEx->count() > 0, i.nombre);
            r.revisar(x.PanelEx);
        }

        QVERIFY2(r.faltas.isEmpty(), qPrintable(QStringLiteral("\n") + r.faltas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PruebaEsquemaCabe)
#include "test_esquema_cabe.moc"
