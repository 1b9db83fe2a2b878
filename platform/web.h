#pragma once
// Web pages go to the desktop's browser, never through a shell.

#include <QString>
#include <QUrl>

#include <functional>

// The address as it may be opened: http or https, with a host and without
// user information ("name@host"); "http://" is put in front of an address
// without a scheme. An empty URL when the address is refused.
QUrl DireccionWebValida(const QString &direccion);

// Hands a valid address to the browser; false when nothing was opened.
bool AbrirWeb(const QUrl &url);

// Hands an existing local file to the desktop's viewer as a file address;
// false when there is no such file or nothing was opened.
bool AbrirFicheroLocal(const QString &ruta);

// Tests put their own opener and get the previous one back.
using AbridorWeb = std::function<bool(const QUrl &)>;
AbridorWeb InstalarAbridorWeb(AbridorWeb abridor);
