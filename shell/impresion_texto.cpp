#include "shell/impresion_texto.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "shell/impresion.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

QString LineaNumeroPagina(int pagina)
{
    return QString(29, QLatin1Char(' ')) + QLatin1Char('-') + QString::number(pagina) + QLatin1Char('-');
}

std::vector<PaginaTexto> PaginasTexto(const std::vector<std::string> &lineas, int negritas, int lineasPorPagina,
                                      bool llano)
{
    // A page must hold its number block and at least one line.
    lineasPorPagina = std::max(lineasPorPagina, 4);
    std::vector<PaginaTexto> paginas(1);
    const int n = int(lineas.size());
    paginas.back().push_back({});
    if (llano)
        paginas.back().push_back({});
    paginas.back().push_back({n > 54 ? LineaNumeroPagina(1) : QString()});
    paginas.back().push_back({});
    for (int i = 1; i <= n; ++i) {
        const std::string &l = lineas[size_t(i - 1)];
        const bool negrita = !llano && (i <= negritas || Copia(l, 1, 10).find('-') != std::string_view::npos);
        paginas.back().push_back({QString(8, QLatin1Char(' ')) + ATexto(l), negrita});
        // The device turns the page after its last line; the next page gets
        // its number only when a line is still to come.
        if (int(paginas.back().size()) >= lineasPorPagina && i < n) {
            paginas.emplace_back();
            const int p = int(paginas.size());
            paginas.back().push_back({});
            paginas.back().push_back({LineaNumeroPagina(p)});
            paginas.back().push_back({});
        }
    }
    return paginas;
}

void ImprimirLineasTexto(QPrinter &impresora, const std::vector<std::string> &lineas, int negritas, bool llano)
{
    impresora.setPageOrientation(QPageLayout::Portrait);
    QFont normal(QStringLiteral("Courier New"));
    normal.setPointSize(11);
    normal.setFixedPitch(true);
    normal.setStyleHint(QFont::TypeWriter);
    QFont negrita = normal;
    negrita.setBold(true);
    QPainter p;
    if (!p.begin(&impresora))
        throw ErrorEjecucion("No se puede imprimir: la impresora no responde");
    const QFontMetricsF m(QFont(normal, &impresora));
    const double alto = m.lineSpacing();
    const double pagina = impresora.pageRect(QPrinter::DevicePixel).height();
    const int porPagina = std::max(1, int(std::floor(pagina / alto)));
    const std::vector<PaginaTexto> paginas = PaginasTexto(lineas, negritas, porPagina, llano);
    for (size_t k = 0; k < paginas.size(); ++k) {
        if (k > 0 && !impresora.newPage()) {
            p.end();
            throw ErrorEjecucion("No se puede imprimir: la impresora no responde");
        }
        double y = m.ascent();
        for (const LineaTexto &l : paginas[k]) {
            p.setFont(QFont(l.negrita ? negrita : normal, &impresora));
            if (!l.texto.isEmpty())
                p.drawText(QPointF(0, y), l.texto);
            y += alto;
        }
    }
    p.end();
}

namespace {

bool ImprimirLineas(int n, int negritas, const std::function<bool()> &confirmar,
                    const std::function<std::string(int)> &linea, size_t ancho)
{
    ImpresoraActual().setPageOrientation(QPageLayout::Portrait);
    if (!confirmar || !confirmar())
        return false;
    std::vector<std::string> lineas;
    for (int i = 1; i <= n; ++i) {
        std::string l = linea(i);
        l.resize(std::min(l.size(), ancho));
        lineas.push_back(std::move(l));
    }
    ImprimirLineasTexto(ImpresoraActual(), lineas, negritas);
    return true;
}

} // namespace

// 8 blanks and the line: 68 characters in all from a line table, 73 from the
// print list.
bool ImprimirListaTexto(const TTablaLineas &tabla, int n, int negritas, const std::function<bool()> &confirmar)
{
    return ImprimirLineas(n, negritas, confirmar, [&](int i) { return tabla[i].str(); }, 60);
}

bool ImprimirListaInforme(int n, int negritas, const std::function<bool()> &confirmar)
{
    return ImprimirLineas(n, negritas, confirmar, [](int i) { return almacen().LineasImpresion[i].str(); }, 65);
}
