#pragma once
// A page that records what a report lays out, on a letter-sized printable
// area at 100 pixels per inch, with every character 6 pixels wide.

#include "shell/impresion.h"

#include <QList>

struct ElementoPagina {
    enum Tipo { Texto, Linea, Rectangulo, Elipse, Imagen } tipo;
    int pagina;
    QRect r; // text: top-left at (x, y); line: from topLeft to bottomRight
    QString texto = {};
    QString familia = {};
    int puntos = 0;
    bool negrita = false;
};

class PaginaPrueba : public PaginaImpresion {
public:
    void Empezar(bool a) override { apaisado = a; paginas = 1; ++documentos; }
    void NuevaPagina() override { ++paginas; }
    void Terminar() override { terminado = true; }
    QSize AreaImprimible() const override { return apaisado ? QSize(1050, 800) : QSize(800, 1050); }
    QSize PuntosPorPulgada() const override { return {100, 100}; }
    void PonerFuente(const QFont &f) override { fuente = f; }
    int AnchoTexto(const QString &s) override { return 6 * int(s.size()); }
    void Texto(int x, int y, const QString &s) override
    {
        elementos.append({ElementoPagina::Texto, paginas, QRect(x, y, AnchoTexto(s), 10), s, fuente.family(),
                          fuente.pointSize(), fuente.bold()});
    }
    void Linea(QPoint a, QPoint b) override { elementos.append({ElementoPagina::Linea, paginas, QRect(a, b)}); }
    void Rectangulo(const QRect &r) override { elementos.append({ElementoPagina::Rectangulo, paginas, r}); }
    void Elipse(const QRect &r) override { elementos.append({ElementoPagina::Elipse, paginas, r}); }
    void Imagen(const QRect &r, const QImage &) override { elementos.append({ElementoPagina::Imagen, paginas, r}); }

    // The texts drawn, in order.
    QList<ElementoPagina> textos() const
    {
        QList<ElementoPagina> t;
        for (const auto &e : elementos)
            if (e.tipo == ElementoPagina::Texto)
                t.append(e);
        return t;
    }
    const ElementoPagina *buscar(const QString &s) const
    {
        for (const auto &e : elementos)
            if (e.tipo == ElementoPagina::Texto && e.texto == s)
                return &e;
        return nullptr;
    }

    bool apaisado = false, terminado = false;
    int paginas = 0, documentos = 0;
    QFont fuente;
    QList<ElementoPagina> elementos;
};
