#include "startscreen/configuracion.h"

#include "core/cadenas.h"
#include "data/dibujos/ficheros_dibujos.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <utility>

namespace {

// The settings file as text: UTF-8, or Windows-1252 when it does not read as
// UTF-8 (written by an editor that saves in the system's code page), or the
// UTF-16 or UTF-32 its byte order mark names (an editor's "Unicode").
QString TextoAjustes(const QByteArray &bytes)
{
    if (const auto marca = QStringConverter::encodingForData(bytes); marca && *marca != QStringConverter::Utf8)
        return QStringDecoder(*marca).decode(bytes);
    // UTF-16 without the mark: every ASCII letter has a zero byte beside it.
    if (bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0))
        return QStringDecoder(bytes[1] == 0 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE).decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return texto;
    return ATexto(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// The keys of group [Rumbora]: "clave=valor" lines, blanks around both and
// a pair of quotes around the value dropped, ";" and "#" lines comments.
QHash<QString, QString> ClavesRumbora(const QString &texto)
{
    QHash<QString, QString> r;
    bool enGrupo = false;
    for (QString linea : texto.split(QLatin1Char('\n'))) {
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')) || linea.startsWith(QLatin1Char('#')))
            continue;
        if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
            enGrupo = linea.mid(1, linea.size() - 2).trimmed() == QLatin1String("Rumbora");
            continue;
        }
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (!enGrupo || igual <= 0)
            continue;
        QString valor = linea.mid(igual + 1).trimmed();
        if (valor.size() >= 2 && valor.startsWith(QLatin1Char('"')) && valor.endsWith(QLatin1Char('"')))
            valor = valor.mid(1, valor.size() - 2);
        r.insert(linea.left(igual).trimmed(), valor);
    }
    return r;
}

} // namespace

std::optional<bool> LeerSiNo(const QString &valor)
{
    const QString v = valor.trimmed().toLower();
    if (v == QLatin1String("true") || v == QStringLiteral("sí") || v == QLatin1String("si") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

namespace {
std::optional<OrigenAjustes> origenInstalado;
} // namespace

std::optional<OrigenAjustes> InstalarOrigenAjustes(std::optional<OrigenAjustes> origen)
{
    return std::exchange(origenInstalado, std::move(origen));
}

OrigenAjustes OrigenDelPrograma(const QString &carpetaPrograma)
{
    if (origenInstalado)
        return *origenInstalado;
    return {carpetaPrograma + QLatin1String(FicheroAjustes), QCoreApplication::arguments().mid(1)};
}

Ajustes LeerAjustes(const QString &rutaIni)
{
    Ajustes a;
    QFile f(rutaIni);
    if (!f.open(QIODevice::ReadOnly))
        return a;
    const QHash<QString, QString> c = ClavesRumbora(TextoAjustes(f.readAll()));
    a.NombreCentro = AWin1252(c.value(QStringLiteral("NombreCentro")));
    const QString tema = c.value(QStringLiteral("TemaPorDefecto"));
    if (!tema.isEmpty())
        a.TemaPorDefecto = tema.at(0).toLatin1();
    a.AnimacionPorDefecto =
        LeerSiNo(c.value(QStringLiteral("AnimacionPorDefecto"))).value_or(a.AnimacionPorDefecto);
    bool numero = false;
    const int edicion = c.value(QStringLiteral("EdicionPorDefecto")).toInt(&numero);
    a.EdicionPorDefecto = numero && edicion >= 0 && edicion <= 3 ? edicion : 0;
    for (auto [clave, valor] : {std::pair{"WebMaster", &a.WebMaster}, std::pair{"WebEmpleo", &a.WebEmpleo}})
        if (c.contains(QLatin1String(clave)))
            *valor = c.value(QLatin1String(clave));
    return a;
}

std::string CarpetaDeEdicion(int edicion)
{
    switch (edicion) {
    case 1: return "catVal/";
    case 2: return "galego/";
    case 3: return "euskera/";
    default: return {};
    }
}

Configuracion ResolverConfiguracion(const Ajustes &ajustes, const QStringList &parametros)
{
    Configuracion c;
    c.LetraTema = ajustes.TemaPorDefecto;
    c.EdicionIdioma = ajustes.EdicionPorDefecto != 0;
    c.CarpetaIdioma = CarpetaDeEdicion(ajustes.EdicionPorDefecto);
    c.AnimacionActivada = ajustes.AnimacionPorDefecto;

    const QString p1 = parametros.value(0);
    if (p1.isEmpty())
        return c;
    c.LetraTema = p1.at(0).toLatin1();
    const QString p2 = parametros.value(1);
    if (p2 == QLatin1String("S"))
        c.AnimacionActivada = true;
    else if (p2 == QLatin1String("N"))
        c.AnimacionActivada = false;
    const QString p3 = parametros.value(2);
    if (p3 == QLatin1String("1") || p3 == QLatin1String("2") || p3 == QLatin1String("3"))
        c.CarpetaIdioma = CarpetaDeEdicion(p3.toInt());
    bool esNumero = false;
    const int n = p3.trimmed().toInt(&esNumero);
    // Anything but a whole number leaves the edition of the settings.
    if (esNumero) {
        if (n < 1) {
            c.EdicionIdioma = false;
            c.CarpetaIdioma.clear();
        } else {
            c.EdicionIdioma = true;
        }
    }
    return c;
}

const FilaTema &FilaDeTema(char letra)
{
    static const QColor granate(128, 0, 0), marino(0, 0, 128), amarillo(255, 255, 0), rojo(255, 0, 0),
        fondo(241, 217, 192);
    static const FilaTema filas[] = {
        {'M', "imagem", "meso.DXG", "partem", "suelom", "marcom", "marcom", "rotulon.bmp", granate, fondo, granate,
         amarillo, rojo},
        {'B', "imageb", "arabe.DXG", "parteb", "suelob", "marcoh", "marcoh", "rotuloa.bmp", granate, fondo, granate,
         amarillo, granate},
        {'S', "images", "clasico.DXG", "partes", "suelos", "marcos", "marcos", "rotulon.bmp", marino, fondo, marino,
         QColor(186, 15, 31), granate},
        {'I', "imagei", "inca.DXG", "partei", "sueloi", "marcoDERa", "marcoIZQa", "rotuloa.bmp", granate, fondo,
         marino, QColor(255, 255, 128), QColor(247, 202, 98)},
    };
    for (const FilaTema &f : filas)
        if (f.letra == letra)
            return f;
    return filas[0];
}

RitmoAnimacion RitmoPorMHz(int mhz)
{
    if (mhz < 400)
        return {0.25, 66, 5};
    if (mhz < 600)
        return {0.23, 45, 8};
    if (mhz < 800)
        return {0.21, 33, 15};
    if (mhz < 1000)
        return {0.20, 28, 20};
    if (mhz < 5000)
        return {0.18, 25, 30};
    return {0.20, 25, 20};
}

int AjusteFuentePorPpp(double ppp) { return ppp < 101 ? 0 : -2; }

bool HayQueOfrecerPantalla(int ancho, int alto, int bits) { return !(ancho == 1024 && alto == 768 && bits >= 16); }

int BitsDelCambio(int bits) { return bits < 16 ? 16 : bits; }

bool ModoAnimado(bool animacionActivada, bool listasPresentes, int versionGrafica)
{
    return animacionActivada && listasPresentes && versionGrafica >= 7;
}

std::vector<ImagenPrevia> ImagenesDelInicio(char letra)
{
    const FilaTema &t = FilaDeTema(letra);
    std::vector<ImagenPrevia> v = {{"chica.bmp", "BMP"}, {"mapa"}, {"mapac"}, {"mapam"}};
    for (const char *n : {t.suelo, t.rotulo, t.marcoDer, t.marcoIzq, t.parte, t.imagen})
        v.push_back({n});
    // The still start screen's floor, tiled over the whole screen.
    for (ImagenPrevia &i : v)
        if (i.nombre == t.parte)
            i.mosaico = QSize(1024, 768);
    for (const dibujos::ListaImagenes &l : {dibujos::kFotogramasChica, dibujos::kFotogramasPuerta, dibujos::kIconos})
        v.push_back({l.fichero});
    for (const dibujos::Dibujo &d : dibujos::kDibujos)
        if (std::string_view(d.fichero).starts_with("bocadillo")) {
            v.push_back({d.fichero});
            break;
        }
    v.push_back({"heli.bmp"});
    return v;
}
