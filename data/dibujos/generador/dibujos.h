#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

// Drawing helpers shared by the generator's pieces.
namespace gen {

QImage lienzo(int ancho, int alto);                 // transparent ARGB32
QImage aColorClave(const QImage &conAlfa);          // white-keyed, no halo
bool guardarBmp(const QImage &img, const QString &ruta);
bool guardarPng(const QImage &img, const QString &ruta);

QImage chicaRetrato();                 // 56 x 134
QImage chicaSaludando(int escala = 1);  // the same with alpha, drawn `escala` times larger
QImage fotogramaChica(int n);          // 72 x 136, n = 0..7
QImage fotogramaPuerta(int n);         // 63 x 70, n = 0..4
QImage fotogramaAndar(int direccion, int n);  // 72 x 168, the walker's eight directions
QImage dibujoPaseo(const QString &nombre);    // a picture of the walk-through's lists
QImage mapaMeso();                     // 1024 x 768, the intro's title page
QImage paredTema();                    // partem
QImage sueloTema();                    // suelom
QImage marcoTema();                    // marcom
QImage adornoTema();                   // imagem
QImage rotuloTema();                   // rotulon.bmp
QImage helicoptero();                  // heli.bmp
QImage helicopteroPequeno();           // helipeque.bmp
QImage bocadillo();                    // bocadillo.png
QImage flechaAtras();                  // flechaatras.png
QImage flechaAdelante();               // flechaadelante.png
QImage icono(const QString &svg);      // 30 x 30 from an SVG file
QImage glifoNodo();                    // nodo.png
QImage glifoFlechaArriba();            // flecha_arriba.png
QImage glifoFlechaDerecha();           // flecha_derecha.png
QImage glifoInformacion();             // info.png
QImage glifoContinuar();               // continuar.png

// the installer's window and the program's shortcut icon
QImage tiraInstalador();               // 198 x 482
QImage indicadorInstalador();          // 139 x 237, alpha
QImage chicaInstalador();              // 52 x 120, alpha
QImage iconoPrograma();                // 64 x 64, alpha

QByteArray wavTecla();
QByteArray wavMotor();

struct Universidad {
    QString nombre;
    QString web;
};
QList<Universidad> leerUniversidades(const QString &ruta, QString *error);
bool escribirPdfPonderacion(const Universidad &u, const QString &ruta);

}  // namespace gen
