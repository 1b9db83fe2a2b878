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
QImage fotogramaChica(int n);          // 72 x 136, n = 0..7
QImage fotogramaPuerta(int n);         // 63 x 70, n = 0..4
QImage paredTema();                    // partem
QImage sueloTema();                    // suelom
QImage marcoTema();                    // marcom
QImage adornoTema();                   // imagem
QImage rotuloTema();                   // rotulon.bmp
QImage helicoptero();                  // heli.bmp
QImage helicopteroPequeno();           // helipeque.bmp
QImage bocadillo();                    // bocadillo.png
QImage icono(const QString &svg);      // 30 x 30 from an SVG file

QByteArray wavTecla();
QByteArray wavMotor();

struct Universidad {
    QString nombre;
    QString web;
};
QList<Universidad> leerUniversidades(const QString &ruta, QString *error);
bool escribirPdfPonderacion(const Universidad &u, const QString &ruta);

}  // namespace gen
