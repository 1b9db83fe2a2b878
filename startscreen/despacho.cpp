#include "startscreen/despacho.h"

#include "core/almacen.h"
#include "startscreen/form0.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>

bool Despachar(int seccion, DestinoSecciones &d)
{
    Almacen &a = almacen();
    switch (seccion) {
    case 1:
        d.Llamar("Form1", "BotInformacionClick");
        d.Mostrar("Form1");
        d.OcultarInicio();
        return true;
    case 2:
        d.Mostrar("FormCat");
        d.OcultarInicio();
        return true;
    case 3:
        d.Visible("Form1", "LabelFP1", true);
        d.Visible("Form1", "LabelFP2", true);
        d.Visible("Form1", "PanelFP", true);
        d.Mostrar("Form1");
        d.OcultarInicio();
        return true;
    case 4:
        d.OcultarInicio();
        d.Mostrar("Form2");
        d.Visible("Form2", "BotItinerarios", true);
        d.Visible("Form2", "BotExplica", true);
        d.Visible("Form2", "botCuestio", false);
        return true;
    case 5:
        d.OcultarInicio();
        if (a.HayIntroHelicoptero) {
            a.ModoCuestionarioGM = false;
            d.Temporizador("Form3", "heli", true);
            a.AvisoTitulosGM = true;
        } else {
            d.Temporizador("Form3", "heli", false);
        }
        d.Mostrar("Form3");
        return true;
    case 6:
        d.OcultarInicio();
        a.ModoTitulos = true;
        a.ModoLugares = false;
        a.PasoAyuda = 0;
        d.Visible("FIniPro", "ListSelFp", true);
        d.Visible("FIniPro", "BotLug", true);
        d.Visible("FIniPro", "BotRetrocederFP", true);
        d.Mostrar("FIniPro");
        return true;
    case 7:
        d.Llamar("profe", "BotCuestioClick");
        d.Mostrar("profe");
        d.OcultarInicio();
        return true;
    case 8:
        d.Llamar("Form1", "botRumboracionClick");
        d.Mostrar("Form1");
        d.OcultarInicio();
        return true;
    case 9:
        d.OcultarInicio();
        d.Mostrar("Form2");
        d.Visible("Form2", "BotItinerarios", false);
        d.Visible("Form2", "BotExplica", false);
        d.Visible("Form2", "botCuestio", true);
        d.Alinear("Form2", "degradeIti");
        return true;
    case 11:
        a.DesdeAsistente = true;
        d.MostrarAsistente();
        return true;
    default:
        return false;
    }
}

namespace {

QWidget *ventana(const char *nombre)
{
    const QString n = QString::fromLatin1(nombre);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == n)
            return w;
    return nullptr;
}

// A section window whose own issue has not landed has no controls and no way
// back: Esc or closing it brings the user back as its own exit will.
class VueltaProvisional : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        const bool esc = e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape;
        if (!w || !(esc || e->type() == QEvent::Close))
            return false;
        if (e->type() == QEvent::Close)
            e->ignore();
        w->hide();
        Almacen &a = almacen();
        QWidget *asistente = ventana("Form5");
        if (a.DesdeAsistente && asistente && w != asistente) {
            asistente->show();
            asistente->raise();
        } else {
            a.DesdeAsistente = false;
            if (form0)
                form0->MostrarInicio();
        }
        return true;
    }
};

void ponerVueltaProvisional(QWidget *w)
{
    if (!w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return;
    if (w->findChild<VueltaProvisional *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    w->installEventFilter(new VueltaProvisional(w));
}

class DestinoReal : public DestinoSecciones {
public:
    void Llamar(const char *v, const char *rutina) override
    {
        QWidget *w = ventana(v);
        if (!w)
            return;
        // The section windows declare their door routines as slots.
        const QByteArray firma = QByteArray(rutina) + "()";
        if (w->metaObject()->indexOfMethod(firma.constData()) >= 0)
            QMetaObject::invokeMethod(w, rutina, Qt::DirectConnection);
    }
    void Mostrar(const char *v) override
    {
        if (QWidget *w = ventana(v)) {
            ponerVueltaProvisional(w);
            w->show();
            w->raise();
            w->activateWindow();
            // The work a window did on activation is its FormActivate entry.
            Llamar(v, "FormActivate");
        }
    }
    void Visible(const char *v, const char *control, bool visible) override
    {
        if (QWidget *w = ventana(v))
            if (auto *c = w->findChild<QWidget *>(QString::fromLatin1(control)))
                c->setVisible(visible);
    }
    void Alinear(const char *v, const char *control) override
    {
        if (QWidget *w = ventana(v))
            if (auto *c = w->findChild<QWidget *>(QString::fromLatin1(control)))
                c->setGeometry(c->parentWidget() ? c->parentWidget()->rect() : w->rect());
    }
    void Temporizador(const char *v, const char *temporizador, bool activo) override
    {
        if (QWidget *w = ventana(v))
            if (auto *t = w->findChild<QTimer *>(QString::fromLatin1(temporizador)))
                activo ? t->start() : t->stop();
    }
    void OcultarInicio() override
    {
        if (form0)
            form0->hide();
    }
    void MostrarAsistente() override
    {
        if (form0)
            form0->setEnabled(false);
        Mostrar("Form5");
    }
};

} // namespace

DestinoSecciones &DestinoPrograma()
{
    static DestinoReal d;
    return d;
}
