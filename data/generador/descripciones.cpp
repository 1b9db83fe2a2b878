#include "data/generador/descripciones.h"

#include "core/escritores.h"

#include <stdexcept>

// Messages are ASCII so that the caller can read them as Windows-1252 with the texts they quote.

namespace descripcion {

namespace {

[[noreturn]] void largo(const std::string &texto, int ancho)
{
    throw std::length_error("\"" + texto + "\" no cabe en " + std::to_string(ancho) + " caracteres");
}

bool enBlanco(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

} // namespace

std::vector<std::string> Partir(const std::string &texto, int ancho, int sangria)
{
    std::vector<std::string> lineas;
    std::string actual;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ')
            ++i;
        if (i >= texto.size())
            break;
        const size_t fin = texto.find(' ', i);
        const std::string palabra = texto.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
        i = fin == std::string::npos ? texto.size() : fin;
        const int margen = lineas.empty() ? 0 : sangria;
        if (int(palabra.size()) + margen > ancho)
            largo(palabra, ancho - margen);
        if (actual.empty()) {
            actual = std::string(size_t(margen), ' ') + palabra;
        } else if (int(actual.size() + 1 + palabra.size()) <= ancho) {
            actual += ' ' + palabra;
        } else {
            lineas.push_back(actual);
            actual = std::string(size_t(sangria), ' ') + palabra;
        }
    }
    if (!actual.empty())
        lineas.push_back(actual);
    return lineas;
}

std::vector<std::string> LineasModulo(const std::string &nombre, int horas)
{
    if (horas < 0 || horas > 9999)
        throw std::length_error("horas de modulo fuera de 0..9999");
    std::vector<std::string> l = Partir(nombre, AnchoNombreModulo, 2);
    if (l.empty())
        throw std::length_error("modulo sin nombre");
    if (horas > 0)
        l.back() = Ajustar(l.back(), AnchoNombreModulo) + ' ' + NumeroDerecha(horas, 4) + " h";
    return l;
}

std::string CabeceraBloque(int numero, const std::string &texto)
{
    return NumeroDerecha(numero, 4) + ' ' + texto;
}

static void comprobarAncho(const std::vector<std::string> &lineas, int ancho)
{
    for (const std::string &l : lineas)
        if (int(l.size()) > ancho)
            largo(l, ancho);
}

std::vector<std::string> BloqueFP(const std::vector<std::string> &empleos, const std::string &duracion,
                                  const std::vector<std::string> &modulos)
{
    if (int(empleos.size()) > MaxEmpleos)
        throw std::length_error("mas de 5 empleos");
    if (int(modulos.size()) > LineasBloqueFP - MaxEmpleos - 1)
        throw std::length_error("los modulos pasan de 19 lineas");
    std::vector<std::string> b(static_cast<size_t>(LineasBloqueFP));
    for (size_t i = 0; i < empleos.size(); ++i)
        b[i] = empleos[i];
    b[MaxEmpleos] = duracion;
    for (size_t i = 0; i < modulos.size(); ++i)
        b[size_t(MaxEmpleos + 1) + i] = modulos[i];
    comprobarAncho(b, AnchoLinea);
    return b;
}

std::vector<std::string> BloqueOtros(const std::vector<std::string> &lineas)
{
    if (int(lineas.size()) > LineasBloqueOtros)
        throw std::length_error("mas de 50 lineas");
    for (size_t i = 0; i + 1 < lineas.size(); ++i)
        if (enBlanco(lineas[i].substr(0, 16)) && enBlanco(lineas[i + 1].substr(0, 16)))
            throw std::length_error("dos lineas en blanco seguidas cortarian el texto");
    std::vector<std::string> b = lineas;
    b.resize(size_t(LineasBloqueOtros));
    comprobarAncho(b, AnchoLinea);
    return b;
}

std::vector<std::string> BloqueIP(const std::vector<std::string> &modulos, const std::vector<std::string> &empleos)
{
    const int mitad = LineasBloqueIP / 2;
    if (int(modulos.size()) > mitad || int(empleos.size()) > mitad)
        throw std::length_error("hasta 5 modulos y 5 empleos");
    std::vector<std::string> b(static_cast<size_t>(LineasBloqueIP));
    for (size_t i = 0; i < modulos.size(); ++i)
        b[i] = modulos[i];
    for (size_t i = 0; i < empleos.size(); ++i)
        b[size_t(mitad) + i] = empleos[i];
    // The catalogue skips a line whose first five characters are blank.
    for (const std::string &l : b)
        if (!l.empty() && enBlanco(l.substr(0, 5)))
            throw std::length_error("\"" + l + "\" empieza con cinco blancos");
    comprobarAncho(b, 60);
    return b;
}

std::string LineaCertificadoH(const std::string &requisitos, int horas, const std::string &descripcion)
{
    if (requisitos.size() > 3 || requisitos.find_first_not_of("123456789") != std::string::npos)
        throw std::length_error("requisitos \"" + requisitos + "\": hasta tres cifras 1..9");
    if (horas < 0 || horas > 999)
        throw std::length_error("horas fuera de 0..999");
    if (descripcion.empty())
        throw std::length_error("falta la descripcion");
    const std::string l = Ajustar(requisitos, 3) + (horas > 0 ? NumeroDerecha(horas, 3) : "   ") + ' ' + descripcion;
    if (int(l.size()) > AnchoCertificadoH)
        largo(descripcion, AnchoCertificadoH - 7);
    return l;
}

std::string LineaFPS(const bool (&columnas)[7], const std::string &texto)
{
    std::string l;
    for (int p = 0; p < 7; ++p)
        l += columnas[p] ? char('1' + p) : '0';
    return l + texto;
}

std::string ClaveGrado(int codigo)
{
    if (codigo < 1 || codigo > 999)
        throw std::length_error("codigo de grado fuera de 1..999");
    return "<<" + NumeroDerecha(codigo, 3);
}

} // namespace descripcion
