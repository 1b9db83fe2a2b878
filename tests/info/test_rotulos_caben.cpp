// Every caption, button and list row of the built windows fits its control
// at 1024x768, walked through the views with the shipped data set.

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "info/area_arbol.h"
#include "info/area_artes.h"
#include "info/area_cuestionario.h"
#include "info/area_detalles.h"
#include "info/area_fp.h"
#include "info/area_universidades.h"
#include "info/artes_datos.h"
#include "info/estado_info.h"
#include "info/form1.h"
#include "info/form7.h"
#include "components/familias_fp.h"
#include "shell/arranque.h"
#include "shell/secciones.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "startscreen/form0.h"
#include "tests/comun/ventanas_conjunto.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Where a button's caption is drawn: inside the skin's border and padding.
QRect ZonaTexto(const QPushButton *b)
{
    QStyleOptionButton op;
    op.initFrom(b);
    op.text = b->text();
    op.rect = b->rect();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &op, b);
}

class Revisor {
public:
    QStringList faltas;

    void revisar(QWidget *raiz)
    {
        for (QLabel *l : raiz->findChildren<QLabel *>())
            etiqueta(l);
        for (QPushButton *b : raiz->findChildren<QPushButton *>())
            boton(b);
        for (QListWidget *l : raiz->findChildren<QListWidget *>())
            lista(l);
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
        if (t.trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(t))
            return;
        l->ensurePolished();
        const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            const int alto = fm.boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap | l->alignment(), t).height();
            if (alto > r.height())
                falta(l, t, alto, r.height());
            return;
        }
        const QSize s = fm.size(0, t);
        if (s.width() > r.width())
            falta(l, t, s.width(), r.width());
    }

    void boton(QPushButton *b)
    {
        const QString t = b->text();
        if (t.trimmed().isEmpty())
            return;
        b->ensurePolished();
        const int ancho = QFontMetrics(b->font()).horizontalAdvance(t);
        const int cabe = ZonaTexto(b).width();
        if (ancho > cabe)
            falta(b, t, ancho, cabe);
    }

    void lista(QListWidget *l)
    {
        l->ensurePolished();
        // A list never shown has no laid-out viewport yet: its frame less a scroll bar if rows overflow.
        int cabe = l->contentsRect().width();
        const int filas = l->count() * std::max(1, l->sizeHintForRow(0));
        if (l->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && filas > l->contentsRect().height())
            cabe -= l->verticalScrollBar()->sizeHint().width();
        const int margen = dynamic_cast<const DibujoFamilias *>(l->itemDelegate()) ? 40 : 0;
        for (int i = 0; i < l->count(); ++i) {
            const QListWidgetItem *it = l->item(i);
            // Trailing blanks of the data lines draw nothing.
            QString t = it->text();
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            if (t.trimmed().isEmpty())
                continue;
            const QFont f = it->data(Qt::FontRole).isValid() ? it->font() : l->font();
            const int ancho = QFontMetrics(f).horizontalAdvance(t) + margen;
            if (ancho > cabe)
                falta(l, t, ancho, cabe);
        }
    }
};

// Every row of a list clicked in turn.
template <typename F>
void CadaFila(QListWidget *l, F pulsar)
{
    for (int i = 0; i < l->count(); ++i) {
        l->setCurrentRow(i);
        pulsar(i);
    }
}

} // namespace

class PruebaRotulosCaben : public QObject {
    Q_OBJECT
private slots:
    void todoCabe()
    {
        if (!VentanasConjunto::HayConjunto(QStringLiteral("fp")))
            QSKIP("no data set");
        VentanasConjunto programa;
        QVERIFY(programa.Crear({"form0", "Form1", "Form7"}));
        const auto &ventanas = programa.ventanas;
        QVERIFY(Form1);
        // Its widgets come the first time a way in reaches it.
        QVERIFY(!Form1->Construida());
        QVERIFY(secciones().Info.get());
        TForm1 &f = *Form1;
        // A long school name from the settings, sized as the window sizes it.
        const std::string centro = "I.E.S. Nuestra Se\xf1ora de la Almudena de Villanueva";
        AjustarRotuloCentro(f.LabelAno2, centro);
        f.LabelAno2->setText(ATexto(centro));
        Revisor r;
        auto todas = [&] {
            for (const auto &v : ventanas)
                r.revisar(v.get());
        };
        todas();

        // University studies: every degree's universities, requirements and outlets.
        f.BotInformacionClick();
        todas();
        f.Arbol->menunuevo1Click();
        f.Arbol->ButtonTodosClick();
        QTreeWidget *arbol = f.Arbol->Tree;
        for (int i = 0; i < arbol->topLevelItemCount(); ++i) {
            arbol->setCurrentItem(arbol->topLevelItem(i));
            f.Arbol->TreeClick();
            r.revisar(f.Detalles->ListSel);
            r.revisar(f.Detalles->PanelSelTit->parentWidget());
        }
        todas();
        f.Arbol->ButtonRetroNClick();
        f.Arbol->menunuevo0Click();
        for (int paso = 0; paso <= 9; ++paso) {
            estadoInfo().PasoGrados = paso;
            f.Arbol->TimergradoTimer();
            for (int k = 0; k < 1000 && f.Arbol->Timerfrase->isActive(); ++k)
                f.Arbol->TimerfraseTimer();
            todas();
        }
        f.Arbol->BotAcabarGClick();

        // Universities of every community, and their studies.
        f.Universidades->MenuCarUni3Click();
        for (int c = 1; c <= 17; ++c) {
            f.Universidades->ClicComunidad(c);
            CadaFila(f.Universidades->ListComunidad, [&](int) {
                f.Universidades->ListComunidadClick();
                r.revisar(f.Detalles->ListSel);
            });
            todas();
        }
        f.Universidades->BotRetrocederClick();
        f.Universidades->BotRetrocederClick();
        f.Universidades->menui6Click();
        CadaFila(f.Universidades->ListComunidad, [&](int) { f.Universidades->ListComunidadClick(); todas(); });
        f.Universidades->BotRetrocederClick();

        // Higher artistic studies.
        for (TipoArte t : {TipoArte::Plastica, TipoArte::Musica, TipoArte::Danza, TipoArte::Dramatico}) {
            f.BotInformacionClick();
            f.Artes->AbrirArte(t);
            todas();
            f.Artes->BotArtesEspClick();
            todas();
            if (t == TipoArte::Plastica)
                CadaFila(f.Universidades->ListComunidad, [&](int) { f.Artes->ListComunidadClick(); todas(); });
            f.Artes->BotArtesLugClick();
            if (t == TipoArte::Plastica)
                for (int c = 1; c <= 17; ++c) {
                    f.Artes->ClicComunidad(c);
                    r.revisar(f.Detalles->ListSel);
                }
            todas();
            f.Universidades->BotRetrocederClick();
        }

        // FP grado superior: every group, family and title.
        f.MostrarFPSuperior();
        todas();
        f.FP->menuFP1Click();
        NavegadorFamilias *fam = f.FP->Familias;
        const int grupos = fam->ListPreFam->count();
        for (int g = 0; g < grupos; ++g) {
            fam->ListPreFamMouseDown(g, 10);
            todas();
            const int familias = fam->ListPreFam->count();
            for (int h = 1; h < familias; ++h) {
                fam->ListPreFamMouseDown(h, 10 + 33 * h);
                for (int t = 0; t < fam->ListTitFP->count(); ++t) {
                    fam->ListTitFPMouseMove(t);
                    r.revisar(fam->ListFPExpli);
                }
                todas();
            }
            fam->ListPreFamMouseDown(0, 10);
        }

        // The questionnaires and every help topic.
        f.botRumboracionClick();
        todas();
        f.Cuestionario->MenuCuaClick();
        todas();
        f.Cuestionario->MenuRetroConClick();
        for (const auto &[tema, lineas] : TemasAyudaInfo()) {
            f.RellenarAyuda(tema);
            r.revisar(f.payuda);
        }

        for (const QString &falta : r.faltas)
            qWarning("%s", qPrintable(falta));
        QVERIFY2(r.faltas.isEmpty(), qPrintable(QStringLiteral("\n") + r.faltas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PruebaRotulosCaben)
#include "test_rotulos_caben.moc"
