#include "core/escritores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::string UnirLineas(const std::vector<std::string> &lineas, bool saltoFinal)
{
    std::string s;
    for (size_t i = 0; i < lineas.size(); ++i) {
        s += lineas[i];
        if (saltoFinal || i + 1 < lineas.size())
            s += "\r\n";
    }
    return s;
}

std::string Ajustar(std::string_view s, int ancho)
{
    std::string r(s.substr(0, size_t(ancho)));
    r.resize(size_t(ancho), ' ');
    return r;
}

std::string NumeroDerecha(long long v, int ancho)
{
    std::string n = std::to_string(v);
    if (n.size() < size_t(ancho))
        n.insert(0, size_t(ancho) - n.size(), ' ');
    return n;
}

void EscribirFichero(const QString &ruta, std::string_view bytes)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !f.flush())
        throw ErrorEntradaSalida(ErrorEntradaSalida::ErrorEscritura, ruta.toStdString());
}

std::string CodificarDatLug(const Tabla<TBloqueLugares, 1, 4> &bloques)
{
    std::string s;
    s.reserve(4 * TamanoBloqueLugares);
    for (int b = 1; b <= 4; ++b)
        s += registro::codificarTabla(bloques[b]);
    return s;
}
