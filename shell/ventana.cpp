#include "shell/ventana.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "platform/web.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>

void DisenarVentana(QWidget *w, const char *objeto, QSize cliente, Borde borde)
{
    w->setObjectName(QString::fromLatin1(objeto));
    Qt::WindowFlags f = Qt::Window;
    switch (borde) {
    case Borde::Ninguno:
        f |= Qt::FramelessWindowHint;
        break;
    case Borde::SinIconos:
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case Borde::MenuYMinimizar:
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case Borde::SoloMenu:
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    }
    w->setWindowFlags(f);
    w->setFixedSize(cliente);
    w->move(0, 0);
    if (borde != Borde::Ninguno)
        AjustarAPantalla(w);
}

void AjustarAPantalla(QWidget *w)
{
    // A window manager's caption would push the foot of a whole-screen
    // window off the screen; on a larger screen it keeps its caption.
    constexpr int Titulo = 64;
    const QScreen *s = w->screen();
    const bool completa = s && s->availableGeometry().height() < w->height() + Titulo;
    w->setWindowState(completa ? w->windowState() | Qt::WindowFullScreen : w->windowState() & ~Qt::WindowFullScreen);
}

QString TituloPrograma() { return Texto(338) + QStringLiteral("  ") + ATexto(almacen().NombreCentro); }

namespace {

class OcultarEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            w->hide();
            return true;
        }
        return false;
    }
};

} // namespace

void OcultarConEscape(QWidget *w) { w->installEventFilter(new OcultarEscape(w)); }

bool AbrirDireccionWeb(const QString &direccion)
{
    if (direccion.trimmed().isEmpty())
        return false;
    const QUrl url = DireccionWebValida(direccion);
    if (!url.isValid()) {
        MostrarMensaje(QStringLiteral("No se puede abrir esta dirección de Internet: ") + direccion.trimmed());
        return false;
    }
    if (AbrirWeb(url))
        return true;
    // No browser, or the desktop could not start one.
    MostrarMensaje(QStringLiteral("No se ha podido abrir la página de Internet %1. Compruebe que hay un navegador "
                                  "instalado.")
                       .arg(url.toDisplayString()));
    return false;
}

bool AbrirDocumento(const QString &ruta)
{
    if (AbrirFicheroLocal(ruta))
        return true;
    MostrarMensaje(QStringLiteral("No se ha podido abrir el documento %1. Compruebe que hay un programa instalado "
                                  "para verlo.")
                       .arg(QFileInfo(ruta).fileName()));
    return false;
}

bool AbrirDireccionAjustes(const QString &direccion, const char *clave)
{
    if (direccion.trimmed().isEmpty()) {
        MostrarMensaje(QStringLiteral("No hay dirección de Internet: %1 está vacía en rumbora10_11.ini.")
                           .arg(QLatin1String(clave)));
        return false;
    }
    return AbrirDireccionWeb(direccion);
}
