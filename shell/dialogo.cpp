#include "shell/dialogo.h"
#include "core/mensajes.h"
#include "shell/controles.h"
#include "shell/valores_inicio.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/textos.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QPointer<TForm4> Form4;

namespace {

void colorFondo(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TForm4::TForm4(QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form4"));
    setFixedSize(382, 144);
    setModal(true);
    colorFondo(this, Qt::green);

    LabelNombre = Colocar<QLabel>(this, "LabelNombre", {40, 24, 90, 17});
    LabelNombre2 = Colocar<QLabel>(this, "LabelNombre2", {40, 56, 90, 17});
    for (QLabel *l : {LabelNombre, LabelNombre2}) {
        l->setFont(Pixeles("Times New Roman", 15, true));
        l->setStyleSheet(QStringLiteral("color: black; background: transparent"));
        // Autosized as designed: the text never wraps or cuts.
        l->setWordWrap(false);
    }

    EditNombre = Colocar<QLineEdit>(this, "EditNombre", {40, 56, 213, 25});
    EditNombre->setFont(Pixeles("Times New Roman", 15, false));

    ShadowSi = Colocar<QPushButton>(this, "ShadowSi", {40, 100, 89, 33});
    ShadowSi->setDefault(true);
    ShadowSi->setAutoDefault(true);
    ShadowNo = Colocar<QPushButton>(this, "ShadowNo", {168, 100, 89, 33});
    ShadowNo->setAutoDefault(false);
    connect(ShadowSi, &QPushButton::clicked, this, Protegido([this] { done(mrYes); }));
    connect(ShadowNo, &QPushButton::clicked, this, Protegido([this] { done(mrCancel); }));

    PanelImprimir = Colocar<QFrame>(this, "PanelImprimir", {0, 0, 382, 128});
    Radio1 = Colocar<QRadioButton>(PanelImprimir, "Radio1", {16, 16, 161, 25});
    Radio2 = Colocar<QRadioButton>(PanelImprimir, "Radio2", {16, 56, 337, 25});
    for (QRadioButton *r : {Radio1, Radio2})
        r->setFont(Pixeles("Comic Sans MS", 15, true));
    Radio1->setChecked(true);
    Labelimprimir = Colocar<QLabel>(PanelImprimir, "Labelimprimir", {96, 40, 111, 22});
    Labelimprimir->setFont(Pixeles("Arial", 19, true));
    Labelimprimir->hide();
    botImprimir = Colocar<QPushButton>(PanelImprimir, "botImprimir", {88, 104, 97, 33});
    botImprimir->setFont(Pixeles("Arial", 15, true));
    botImprimir->setCursor(Qt::PointingHandCursor);
    botImprimir->setAutoDefault(false);
    // Wide enough for "Cerrar" inside the skin's padding; its right edge where designed.
    botcerImp = Colocar<QPushButton>(PanelImprimir, "botcerImp", {281, 110, 72, 27});
    botcerImp->setFont(Pixeles("Arial", 11, true));
    botcerImp->setCursor(Qt::PointingHandCursor);
    botcerImp->setAutoDefault(false);
    connect(botImprimir, &QPushButton::clicked, this, Protegido([this] { done(mrYes); }));
    connect(botcerImp, &QPushButton::clicked, this, Protegido([this] { done(mrCancel); }));
    aplicar();
}

void TForm4::Preparar(ModoDialogo modo, bool segunda)
{
    modo_ = modo;
    segunda_ = segunda;
    aplicar();
}

void TForm4::aplicar()
{
    LabelNombre2->setVisible(modo_ == ModoDialogo::Pregunta && segunda_);
    EditNombre->setVisible(modo_ == ModoDialogo::Nombre);
    const bool imprimir = modo_ == ModoDialogo::Impresion;
    PanelImprimir->setVisible(imprimir);
    if (imprimir) {
        PanelImprimir->setGeometry(rect());
        PanelImprimir->raise();
    }
}

void TForm4::FormCreate()
{
    const QColor claro = inicio().ColorFondoClaro;
    colorFondo(this, claro);
    colorFondo(PanelImprimir, claro);
    ShadowSi->setText(Texto(141));
    ShadowNo->setText(Texto(140));
    Radio1->setText(Texto(586));
    Radio2->setText(Texto(586) + QStringLiteral(" + ") + Texto(428));
    Labelimprimir->setText(QStringLiteral("¿ ") + Texto(36) + QStringLiteral(" ?"));
    botImprimir->setText(Texto(36));
    botcerImp->setText(Texto(13));
    setWindowTitle(ATexto(almacen().NombreCentro));
}

void TForm4::FormClose() { Preparar(ModoDialogo::Pregunta); }

void TForm4::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// Escape and the window's close box: the cancel button.
void TForm4::reject() { done(mrCancel); }

namespace {

TForm4 &dialogo()
{
    if (!Form4)
        throw ErrorEjecucion("El cuadro de diálogo no existe");
    return *Form4;
}

void ajustarEtiqueta(QLabel *l, const QString &texto)
{
    l->setText(texto);
    l->adjustSize();
}

// The letters of a name that Windows-1252, the reports' and saved files'
// encoding, cannot hold; each once.
QString LetrasSinSitio(const QString &nombre)
{
    QString fuera;
    for (char32_t c : nombre.toUcs4()) {
        const QString letra = QString::fromUcs4(&c, 1);
        if (ATexto(AWin1252(letra)) != letra && !fuera.contains(letra))
            fuera += letra;
    }
    return fuera;
}

} // namespace

bool PreguntarSiNo(const QString &pregunta, const QString &segunda)
{
    TForm4 &d = dialogo();
    ajustarEtiqueta(d.LabelNombre, pregunta);
    if (!segunda.isEmpty())
        ajustarEtiqueta(d.LabelNombre2, segunda);
    d.Preparar(ModoDialogo::Pregunta, !segunda.isEmpty());
    d.ShadowSi->setFocus();
    return d.exec() == mrYes;
}

bool PedirNombre(const QString &indicacion, const QString &inicial, QString &nombre)
{
    TForm4 &d = dialogo();
    QString texto = inicial;
    for (;;) {
        ajustarEtiqueta(d.LabelNombre, indicacion);
        d.EditNombre->setText(texto);
        d.Preparar(ModoDialogo::Nombre);
        d.EditNombre->setFocus();
        if (d.exec() != mrYes)
            return false;
        texto = d.EditNombre->text();
        if (const QString fuera = LetrasSinSitio(texto); !fuera.isEmpty()) {
            MostrarMensaje(QStringLiteral("El nombre no puede guardar estas letras: %1\nEscríbelo sin ellas.").arg(fuera));
            continue;
        }
        if (!texto.isEmpty()) {
            nombre = texto;
            return true;
        }
    }
}

int ElegirDisposicionImpresion()
{
    TForm4 &d = dialogo();
    d.Preparar(ModoDialogo::Impresion);
    const int r = d.exec();
    if (r != mrYes)
        return 0;
    return d.Radio2->isChecked() ? 2 : 1;
}
