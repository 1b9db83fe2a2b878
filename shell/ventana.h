#pragma once
// The frame every window of the program shares: designed object name, fixed
// client size and border kind.

#include <QSize>
#include <QString>
#include <QWidget>

enum class Borde {
    Ninguno,        // no border, no icons
    SinIconos,      // single border, no border icons
    MenuYMinimizar, // single border, system menu and minimise box
    SoloMenu        // single border, system menu only
};

void DisenarVentana(QWidget *w, const char *objeto, QSize cliente, Borde borde);

// A window with a caption too tall for the screen with it is shown full
// screen: with a window manager it covers the screen whole, without one it
// stays at its place and size. Called again when its size changes.
void AjustarAPantalla(QWidget *w);

// Esc hides the window, uncovering the one below it.
void OcultarConEscape(QWidget *w);

// Caption 338, two blanks and the centre's name: the caption of most windows.
QString TituloPrograma();

// Opens a web address from the data or the settings in the browser. An
// empty address opens nothing; a refused one (not http or https, no host,
// user information) tells the student it cannot be opened, and so does one
// the desktop could not open.
bool AbrirDireccionWeb(const QString &direccion);
// Opens a document of the program folder in the desktop's viewer; the
// student is told, by the document's name, when it could not be opened.
bool AbrirDocumento(const QString &ruta);
// An address from the settings (its key named): an empty one is a setting to
// fill in, and the student is told so.
bool AbrirDireccionAjustes(const QString &direccion, const char *clave);
