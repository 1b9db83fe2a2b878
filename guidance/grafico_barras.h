#pragma once
// A horizontal bar chart painted from its state: one row per item, top to
// bottom, with one bar per series side by side, a gradient fill, the value
// written at the bar's end in the chart's own format, and the labels on
// the left.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct BarraGrafico {
    QString etiqueta;
    std::vector<double> valores; // one per series
};

class GraficoBarras : public QWidget {
public:
    GraficoBarras(QWidget *padre, const char *nombre);

    void PonerColores(std::vector<QColor> colores) { colores_ = std::move(colores); }
    // Rows the height is shared among, so that a short list keeps its bars' size.
    void PonerFilas(int filas) { filas_ = filas; }
    void PonerBarras(std::vector<BarraGrafico> barras);
    // The value axis maximum; 0 or less: from the largest value shown.
    void PonerMaximo(double maximo);
    void PonerFormato(std::function<QString(double)> formato) { formato_ = std::move(formato); }
    void PonerEtiquetas(const QFont &fuente, QColor color);
    // One bar's value (row from 0 at the top), as the growth changes it.
    void PonerValor(int fila, int serie, double valor);

    const std::vector<BarraGrafico> &Barras() const { return barras_; }
    double Maximo() const;
    // The value label of a bar as drawn.
    QString TextoValor(double v) const { return formato_ ? formato_(v) : QString::number(v); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<QColor> colores_{QColor(0, 160, 0)};
    std::vector<BarraGrafico> barras_;
    int filas_ = 0;
    double maximo_ = 0;
    std::function<QString(double)> formato_;
    QFont fuenteEtiquetas_;
    QColor colorEtiquetas_ = Qt::black;
};
