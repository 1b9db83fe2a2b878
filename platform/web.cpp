#include "platform/web.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

AbridorWeb &abridor()
{
    static AbridorWeb a = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return a;
}

} // namespace

QUrl DireccionWebValida(const QString &direccion)
{
    QString t = direccion.trimmed();
    if (t.isEmpty())
        return {};
    if (!t.contains(QLatin1String("://")))
        t.prepend(QLatin1String("http://"));
    const QUrl url(t, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) ||
        url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    return url;
}

bool AbrirWeb(const QUrl &url)
{
    if (!url.isValid() || DireccionWebValida(url.toString()) != url)
        return false;
    return abridor()(url);
}

bool AbrirFicheroLocal(const QString &ruta)
{
    const QFileInfo f(ruta);
    if (ruta.isEmpty() || !f.isFile())
        return false;
    return abridor()(QUrl::fromLocalFile(f.absoluteFilePath()));
}

AbridorWeb InstalarAbridorWeb(AbridorWeb a)
{
    AbridorWeb anterior = abridor();
    if (a)
        abridor() = std::move(a);
    return anterior;
}
