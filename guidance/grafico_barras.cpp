#include "guidance/grafico_barras.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

GraficoBarras::GraficoBarras(QWidget *padre, const char *nombre) : QWidget(padre)
{
    setObjectName(QString::fromLatin1(nombre));
    fuenteEtiquetas_ = font();
}

void GraficoBarras::PonerBarras(std::vector<BarraGrafico> barras)
{
    barras_ = std::move(barras);
    update();
}

void GraficoBarras::PonerMaximo(double maximo)
{
    maximo_ = maximo;
    update();
}

void GraficoBarras::PonerEtiquetas(const QFont &fuente, QColor color)
{
    fuenteEtiquetas_ = fuente;
    colorEtiquetas_ = color;
    update();
}

void GraficoBarras::PonerValor(int fila, int serie, double valor)
{
    if (fila < 0 || size_t(fila) >= barras_.size() || serie < 0 || size_t(serie) >= barras_[size_t(fila)].valores.size())
        return;
    barras_[size_t(fila)].valores[size_t(serie)] = valor;
    update();
}

double GraficoBarras::Maximo() const
{
    if (maximo_ > 0)
        return maximo_;
    double m = 0;
    for (const BarraGrafico &b : barras_)
        for (double v : b.valores)
            m = std::max(m, v);
    return m > 0 ? m * 1.15 : 1;
}

namespace {

// A step of 1, 2 or 5 times a power of ten that gives about five marks.
double PasoEje(double maximo)
{
    const double bruto = maximo / 5;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 5.0})
        if (bruto <= m * potencia)
            return m * potencia;
    return 10 * potencia;
}

} // namespace

void GraficoBarras::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics fe(fuenteEtiquetas_);
    QFont fuenteValores = font();
    fuenteValores.setPixelSize(12);
    const QFontMetrics fv(fuenteValores);
    int anchoEtiquetas = 0;
    for (const BarraGrafico &b : barras_)
        anchoEtiquetas = std::max(anchoEtiquetas, fe.horizontalAdvance(b.etiqueta));
    anchoEtiquetas = std::min(anchoEtiquetas + 12, width() * 3 / 5);
    const double maximo = Maximo();
    int anchoValor = 0;
    for (const BarraGrafico &b : barras_)
        for (double v : b.valores)
            anchoValor = std::max(anchoValor, fv.horizontalAdvance(TextoValor(v)));
    const int x0 = anchoEtiquetas;
    const int abajo = height() - fv.height() - 8;
    const int ancho = std::max(10, width() - x0 - anchoValor - 16);
    const int filas = std::max<int>(filas_, int(barras_.size()));
    if (filas == 0)
        return;
    const double alto = double(abajo - 6) / filas;
    const auto xDe = [&](double v) { return x0 + int(std::lround(ancho * std::clamp(v / maximo, 0.0, 1.0))); };

    // Value axis with its marks.
    const double paso = PasoEje(maximo);
    p.setFont(fuenteValores);
    for (double m = 0; m <= maximo + paso / 1000; m += paso) {
        const int x = xDe(m);
        p.setPen(QColor(225, 225, 225));
        p.drawLine(x, 4, x, abajo);
        p.setPen(Qt::black);
        const QString t = QString::number(m, 'f', paso < 1 ? 1 : 0).replace(QLatin1Char('.'), QLatin1Char(','));
        p.drawText(QRect(x - 30, abajo + 2, 60, fv.height()), Qt::AlignHCenter | Qt::AlignTop, t);
    }
    p.setPen(Qt::black);
    p.drawLine(x0, abajo, x0 + ancho, abajo);
    p.drawLine(x0, 4, x0, abajo);

    for (size_t f = 0; f < barras_.size(); ++f) {
        const BarraGrafico &b = barras_[f];
        const double y = 4 + alto * double(f);
        p.setFont(fuenteEtiquetas_);
        p.setPen(colorEtiquetas_);
        const QRect rotulo(2, int(y), x0 - 8, int(alto));
        p.drawText(rotulo, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   fe.elidedText(b.etiqueta, Qt::ElideRight, rotulo.width()));
        const size_t series = std::max<size_t>(1, b.valores.size());
        const double grueso = alto * 0.72 / double(series);
        for (size_t s = 0; s < b.valores.size(); ++s) {
            const double v = b.valores[s];
            const QRectF barra(x0 + 1, y + alto * 0.14 + grueso * double(s), std::max(0, xDe(v) - x0), grueso);
            const QColor c = colores_.empty() ? QColor(Qt::green) : colores_[std::min(s, colores_.size() - 1)];
            QLinearGradient g(barra.topLeft(), barra.bottomLeft());
            g.setColorAt(0, c.lighter(150));
            g.setColorAt(0.5, c);
            g.setColorAt(1, c.darker(130));
            p.fillRect(barra, g);
            p.setPen(c.darker(160));
            if (barra.width() > 0)
                p.drawRect(barra);
            p.setFont(fuenteValores);
            p.setPen(Qt::black);
            p.drawText(QRectF(barra.right() + 4, barra.top(), anchoValor + 8, barra.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, TextoValor(v));
        }
    }
}
