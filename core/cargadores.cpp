#include "core/cargadores.h"

#include "core/cadenas.h"
#include "core/forma_ficheros.h"
#include "core/mensajes.h"
#include "platform/ficheros.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <memory>

// The other loaders' failure: the run-time input/output error.
QByteArray LeerFicheroOLanzar(const std::string &nombre)
{
    QByteArray datos;
    if (!LeerFichero(nombre, datos) || datos.isEmpty())
        throw ErrorEntradaSalida(ErrorEntradaSalida::FicheroNoEncontrado, nombre);
    return datos;
}

namespace {

std::string_view vista(const QByteArray &b) { return {b.constData(), size_t(b.size())}; }

void avisarFalta(const std::string &nombre)
{
    MostrarMensaje(QStringLiteral("Faltan ficheros (") + ATexto(NombreSimple(nombre)) +
                   QStringLiteral("). Vuelva a instalar el programa"));
    almacen().Abortar = true;
}

// The line loaders' failure: a message and the abort flag. An empty file is
// a damaged installation too, not a list without entries.
bool abrirOAvisar(const std::string &nombre, QByteArray &datos)
{
    if (!LeerFichero(nombre, datos) || datos.isEmpty()) {
        avisarFalta(nombre);
        return false;
    }
    if (const manifiesto::Dano d = DanoFichero(nombre, vista(datos), true); !d.que.empty()) {
        AvisarDano(d.fichero, d.que);
        return false;
    }
    return true;
}

// A fixed-column line that ends before its last required column was cut
// off: reported as the file missing, since the rest of it is gone too.
void exigirColumnas(std::string_view linea, size_t columnas, const std::string &nombre)
{
    if (linea.size() < columnas)
        throw ErrorEntradaSalida(ErrorEntradaSalida::FicheroNoEncontrado, nombre);
}

// Each line with its number; a table bound passed on the way names the
// file and the line.
template <class F>
void recorrerFichero(const std::string &nombre, const QByteArray &datos, F &&porLinea)
{
    int32_t k = 0;
    try {
        RecorrerLineas(vista(datos), [&](std::string_view linea) { porLinea(linea, ++k); });
    } catch (const ErrorRango &e) {
        RelanzarRango(e, nombre, k);
    }
}

// The first field of an entry outside the range the windows index with it,
// or an empty text.
std::string fuera(const char *campo, int32_t v, int32_t lo, int32_t hi)
{
    if (v >= lo && v <= hi)
        return {};
    return std::string(campo) + " " + std::to_string(v) + " fuera de " + std::to_string(lo) + ".." + std::to_string(hi);
}

void exigirRango(int v, int lo, int hi, const char *que, const std::string &nombre, int32_t k)
{
    if (std::string f = fuera(que, v, lo, hi); !f.empty())
        throw ErrorRango(DondeFichero(nombre, k), f);
}

// The line followed by ancho - 1 blanks (at most 80), cut to ancho.
std::string rellenar(std::string_view linea, int32_t ancho)
{
    // The line with RepiteCaracter(ancho, ' ') after it, cut at ancho, made
    // in one string: every line of the start-up's files passes here.
    const size_t relleno = ancho > 1 ? size_t(std::min(ancho - 1, 80)) : 0;
    size_t largo = linea.size() + relleno;
    if (ancho >= 0 && largo > size_t(ancho))
        largo = size_t(ancho);
    std::string s(linea.substr(0, std::min(largo, linea.size())));
    s.resize(largo, ' ');
    return s;
}

int numeroObligado(std::string_view campo, const std::string &nombre, int32_t k)
{
    int v = 0;
    if (!LeeNumero(campo, v))
        throw ErrorEjecucion("'" + std::string(campo) + "' no es un número válido (" + DondeFichero(nombre, k) + ")");
    return v;
}

template <class Tbl, class F>
bool cargarLineasCon(const std::string &nombre, Tbl &tabla, int32_t &num, F &&convertir)
{
    QByteArray datos;
    if (!abrirOAvisar(nombre, datos))
        return false;
    tabla[0] = nombre;
    int32_t n = 0;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t k) { tabla[n = k] = convertir(linea); });
    num = n;
    return true;
}

// Description blocks: a header line dropped, then `lineas` kept lines.
// The lines read, or -1 when the file was refused.
template <int Bloques, int Lineas, int Buffer>
int cargarBloques(const std::string &nombre, Tabla<Tabla<TLinea50, 1, Lineas>, 1, Bloques> &destino)
{
    QByteArray datos;
    if (!abrirOAvisar(nombre, datos))
        return -1;
    auto buffer = std::make_unique<Tabla<TLinea50, 1, Buffer>>();
    const int32_t ancho = almacen().AnchoLinea;
    int n = 0;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t k) { (*buffer)[n = k] = rellenar(linea, ancho); });
    int bloque = 0;
    try {
        for (int i = 1; i <= n; i += Lineas + 1) {
            ++bloque;
            for (int l = 1; l <= Lineas && i + l <= n; ++l)
                destino[bloque][l] = (*buffer)[i + l];
        }
    } catch (const ErrorRango &e) {
        RelanzarRango(e, nombre, (bloque - 1) * (Lineas + 1) + 1);
    }
    return n;
}

} // namespace

void CargarLineas(const std::string &nombre, TTablaLineas &tabla, int32_t &num, int32_t ancho)
{
    cargarLineasCon(nombre, tabla, num, [ancho](std::string_view l) { return rellenar(l, ancho); });
}

void CargarLineas75(const std::string &nombre, TTablaLineas75 &tabla, int32_t &num, int32_t ancho)
{
    cargarLineasCon(nombre, tabla, num, [ancho](std::string_view l) { return rellenar(l, ancho); });
}

void CargarLineasSinRelleno(const std::string &nombre, TTablaLineas &tabla, int32_t &num)
{
    cargarLineasCon(nombre, tabla, num, [](std::string_view l) { return l; });
}

void CargarLineas90(const std::string &nombre, TTablaLineas90 &tabla, int32_t &num)
{
    cargarLineasCon(nombre, tabla, num, [](std::string_view l) { return l; });
}

std::string NombreEdicion(const char *nombre)
{
    const Almacen &a = almacen();
    return a.EdicionIdioma ? a.CarpetaIdioma + nombre : std::string(nombre);
}

void AsegurarFPSeInforma()
{
    Almacen &a = almacen();
    if (a.NumLineasFPS <= 0)
        CargarLineas(NombreEdicion("FPS"), a.LineasFPS, a.NumLineasFPS, 50);
    if (a.NumLineasInforma <= 0)
        CargarLineas(NombreEdicion("INFORMA"), a.LineasInforma, a.NumLineasInforma, a.AnchoLinea);
}

void CargarTextos(const std::string &nombre, TTablaLineas75 &tabla)
{
    int32_t num = 0;
    // A short file leaves the captions after its end empty.
    if (cargarLineasCon(nombre, tabla, num, [](std::string_view l) { return QuitaBlancos(l); }))
        for (int k = num + 1; k <= TTablaLineas75::ultimo; ++k)
            tabla[k] = "";
}

void CargarCabeceras(const std::string &nombre, TTablaLineas &tabla, int32_t &num,
                     Tabla<int32_t, 1, 1100> &numerosLinea, int32_t ancho)
{
    QByteArray datos;
    if (!abrirOAvisar(nombre, datos))
        return;
    int32_t i = 0;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t k) {
        if (!linea.empty() && linea[0] == '-') {
            ++i;
            tabla[i] = rellenar(linea.substr(1), ancho);
            numerosLinea[i] = k;
        }
    });
    num = i;
}

void CargarLugar(const std::string &nombre, int32_t &num)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    Almacen &a = almacen();
    a.NombresUniversidades[0] = nombre;
    int32_t n = 0;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t k) {
        exigirColumnas(linea, 38, nombre);
        const int comunidad = numeroObligado(Columnas(linea, 1, 2), nombre, k);
        exigirRango(comunidad, 1, 19, "comunidad", nombre, k);
        a.ComunidadUniversidad[n = k] = comunidad;
        a.NombresUniversidades[k] = Columnas(linea, 3, 37);
        a.WebUniversidades[k] = QuitaBlancos(Columnas(linea, 38, 137));
    });
    num = n;
}

void CargarWebComunidades(const std::string &nombre, int32_t &num)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    Almacen &a = almacen();
    int32_t n = 0;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t k) {
        exigirColumnas(linea, 15, nombre);
        a.WebComunidades[n = k] = QuitaBlancos(Columnas(linea, 15, 114));
    });
    num = n;
}

void CargarComarcas(const std::string &nombre, int32_t &num, int32_t ancho)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    Almacen &a = almacen();
    int32_t n = 0;
    bool mal = false;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t k) {
        if (mal)
            return;
        n = k;
        exigirColumnas(linea, k <= 41 ? 5 : 3, nombre);
        if (k <= 41) {
            int id = 0;
            if (!LeeNumero(Columnas(linea, 3, 4), id)) {
                MostrarMensaje(QStringLiteral("mal %1").arg(k));
                mal = true;
                return;
            }
            // Past 41 it would take the place of a Barcelona entry.
            exigirRango(id, 1, 41, "comarca", nombre, k);
            a.NombresComarcas[id] = std::string(Copia(linea, 5, ancho));
            a.CodigosComarcas[id] = Columnas(linea, 1, 2);
        } else {
            a.NombresComarcas[k] = std::string(Copia(linea, 3, ancho + 10));
            a.CodigosComarcas[k] = Columnas(linea, 1, 2);
        }
    });
    if (!mal)
        num = n;
}

void CargarComarcasMadrid(const std::string &nombre, int32_t &num, int32_t ancho)
{
    const QByteArray datos = LeerTextoOLanzar(nombre);
    Almacen &a = almacen();
    a.NombresZonasMadrid[0].clear();
    int32_t k = 0;
    bool mal = false;
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t numero) {
        if (mal)
            return;
        exigirColumnas(linea, 5, nombre);
        int id = 0;
        if (!LeeNumero(Columnas(linea, 3, 4), id)) {
            MostrarMensaje(QStringLiteral("mal %1").arg(k));
            mal = true;
            return;
        }
        // An area without a region of "mapam" would never be shown.
        exigirRango(id, 1, 28, "área", nombre, numero);
        ++k;
        a.AreaZonaMadrid[k] = id;
        a.NombresZonasMadrid[k] = std::string(Copia(linea, 5, ancho));
        a.CodigosZonasMadrid[k] = Columnas(linea, 1, 2);
    });
    if (mal)
        return;
    for (int area = 1; area <= 28; ++area) {
        int p = 0;
        for (int l = 1; l <= k; ++l)
            if (a.AreaZonaMadrid[l] == area) {
                if (p == 3)
                    throw ErrorRango(DondeFichero(nombre, l), "más de tres líneas del área " + std::to_string(area));
                a.LineasAreaMadrid[area][++p] = l;
            }
    }
    num = k;
}

int32_t IndiceGrado(int32_t codigo)
{
    const Almacen &a = almacen();
    for (int k = 1; k <= a.NumLineasCarreras; ++k)
        if (a.TablaGrados[k].Codigo == codigo)
            return k;
    return 0;
}

void CargarDobles(const std::string &nombre, int32_t &num)
{
    QByteArray datos;
    if (!abrirOAvisar(nombre, datos))
        return;
    Almacen &a = almacen();
    a.NombresDobles[0] = nombre;
    int32_t u = 0, j = 0;
    auto grado = [](std::string_view campo, int32_t &destino) {
        int codigo = 0;
        if (LeeNumero(campo, codigo))
            destino = IndiceGrado(codigo);
        else
            MostrarMensaje(QStringLiteral("ERROR en fichero de dobles"));
    };
    recorrerFichero(nombre, datos, [&](std::string_view linea, int32_t) {
        int v = 0;
        if (!LeeNumero(Columnas(linea, 1, 2), v)) {
            a.DoblesUniversidad[u][j + 1] = 0;
            grado(Columnas(linea, 5, 7), a.CarreraDobleA[u][j + 1]);
            grado(Columnas(linea, 8, 10), a.CarreraDobleB[u][j + 1]);
            a.NotaDoble[u][j + 1] = Columnas(linea, 11, 14);
            a.DoblesUniversidad[u][0] = j + 1;
            ++j;
        } else if (v > 0 && v < 100) {
            ++u;
            a.ComunidadDobles[u] = v;
            a.NombresDobles[u] = Columnas(linea, 3, 37);
            j = 0;
        }
    });
    a.NumUniversidadesDobles = u;
    num = u;
}

void CargarAsignaturasFP(const std::string &nombre, bool esGS)
{
    Almacen &a = almacen();
    const int n = esGS ? cargarBloques<170, 25, 5000>(nombre, a.AsignaturasFP)
                       : cargarBloques<1100, 25, 5000>(nombre, a.AsignaturasFP2);
    // A block of 26 lines for each line of the titles file, when it is loaded.
    const int titulos = esGS ? a.NumLineasFP : a.NumLineasFP2;
    if (n >= 0 && titulos > 0)
        ComprobarLineas(nombre, n, 26 * titulos, 26 * titulos);
}

void CargarAsignaturasOtros(const std::string &nombre)
{
    cargarBloques<50, 50, 2500>(nombre, almacen().AsignaturasOtros);
}

bool PuedeAbrir(const std::string &nombre)
{
    const QString ruta = BuscarFichero(nombre);
    if (ruta.isEmpty())
        return false;
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly);
}

// Record files ------------------------------------------------------------

namespace {

// Hands out the file's records one after the other; a record past the end of
// the file is the run-time input/output error.
class LectorRegistros {
public:
    // Records are read straight into the tables, so a file that is not a
    // whole number of them is damaged even where the reads would fit.
    LectorRegistros(const std::string &nombre, size_t tamano)
        : nombre_(nombre), tamano_(tamano), datos_(LeerFicheroOLanzar(nombre))
    {
        if (size_t(datos_.size()) % tamano_ != 0)
            throw ErrorEntradaSalida(ErrorEntradaSalida::LecturaTrasFinal, nombre_,
                                     std::to_string(datos_.size()) + " bytes no son registros enteros de " +
                                         std::to_string(tamano_));
        const manifiesto::Dano d = DanoFichero(nombre, {datos_.constData(), size_t(datos_.size())}, false);
        if (!d.que.empty())
            throw ErrorEntradaSalida(ErrorEntradaSalida::FicheroDanado, d.fichero, d.que);
    }
    bool alFinal() const { return pos_ >= size_t(datos_.size()); }
    const char *siguiente()
    {
        if (pos_ + tamano_ > size_t(datos_.size()))
            throw ErrorEntradaSalida(ErrorEntradaSalida::LecturaTrasFinal, nombre_);
        const char *p = datos_.constData() + pos_;
        pos_ += tamano_;
        return p;
    }

private:
    std::string nombre_;
    size_t tamano_;
    QByteArray datos_;
    size_t pos_ = 0;
};

template <int Lo, int Hi>
std::string fueraLista(const char *campo, const Tabla<int32_t, Lo, Hi> &t, int32_t lo, int32_t hi, int n = Hi)
{
    for (int i = Lo; i <= n; ++i)
        if (std::string f = fuera(campo, t[i], lo, hi); !f.empty())
            return f;
    return {};
}

template <class... S>
std::string primera(const S &...f)
{
    std::string r;
    ((r = r.empty() ? f : r), ...);
    return r;
}

std::string fallo(const TRegGrado &r)
{
    return primera(fuera("rama", r.Rama, 0, 5), fuera("grupo", r.GrupoParecido, 0, 1100),
                   fuera("itinerario", r.Itinerario1, 0, 12), fuera("itinerario", r.Itinerario2, 0, 12),
                   fueraLista("profesión", r.Profesion, 0, 250), fuera("familia", r.Familia, 0, 26),
                   fuera("código", r.Codigo, 0, 999));
}
std::string fallo(const TRegFPS &r)
{
    return primera(fueraLista("itinerario", r.Itinerario, 0, 13), fueraLista("requisito", r.Requisito, 0, 1100),
                   fueraLista("profesión", r.Profesion, 0, 250), fuera("familia", r.Familia, 0, 26));
}
std::string fallo(const TRegFPM &r)
{
    return primera(fueraLista("profesión", r.Profesion, 0, 250), fuera("familia", r.Familia, 0, 26));
}
std::string fallo(const TRegOtros &r) { return fueraLista("profesión", r.Profesion, 0, 250); }
std::string fallo(const TFilaLugar &r)
{
    const std::string n = fuera("número de títulos", r.Num, 0, 25);
    return n.empty() ? fueraLista("título", r.Titulos, 0, 1100, r.Num) : n;
}
std::string fallo(const TGrupoItems &r) { return fuera("número de elementos", r.Num, 0, 50); }
std::string fallo(const TListaCarrera &r) { return fuera("número de universidades", r.Num, 0, 100); }

// Decoded aside and checked before it is stored: a damaged record leaves the
// table as it was, and the error names the record and the entry.
template <class T, int Lo, int Hi>
void leerRegistro(LectorRegistros &f, const std::string &nombre, int registro, Tabla<T, Lo, Hi> &destino)
{
    auto t = std::make_unique<Tabla<T, Lo, Hi>>();
    registro::decodificarTabla(f.siguiente(), *t);
    for (int i = Lo; i <= Hi; ++i)
        if (const std::string que = fallo((*t)[i]); !que.empty())
            throw ErrorRango(NombreSimple(nombre) + ", registro " + std::to_string(registro) + ", entrada " +
                                 std::to_string(i),
                             que);
    destino = *t;
}

void cargarDatLug(const std::string &nombre, Tabla<TBloqueLugares, 1, 4> &destino)
{
    LectorRegistros f(nombre, TamanoBloqueLugares);
    for (int b = 1; b <= 4; ++b)
        leerRegistro(f, nombre, b, destino[b]);
}

template <class T, int Lo, int Hi>
void cargarUnRegistro(const std::string &nombre, Tabla<T, Lo, Hi> &destino)
{
    LectorRegistros f(nombre, size_t(Hi - Lo + 1) * T::tamano);
    leerRegistro(f, nombre, 1, destino);
}

} // namespace

void CargarDatLugGS(const std::string &nombre) { cargarDatLug(nombre, almacen().LugaresGS); }
void CargarDatLugGM(const std::string &nombre) { cargarDatLug(nombre, almacen().LugaresGM); }
void CargarDatLugIP(const std::string &nombre) { cargarDatLug(nombre, almacen().LugaresIP); }
void CargarDatFPS(const std::string &nombre) { cargarUnRegistro(nombre, almacen().TablaFPS); }
void CargarDatFPM(const std::string &nombre) { cargarUnRegistro(nombre, almacen().TablaFPM); }
void CargarDatOt(const std::string &nombre) { cargarUnRegistro(nombre, almacen().TablaOtros); }
void CargarDatGrados(const std::string &nombre) { cargarUnRegistro(nombre, almacen().TablaGrados); }

void CargarDatGruB(const std::string &nombre)
{
    Almacen &a = almacen();
    LectorRegistros f(nombre, TamanoRegGruB);
    int k = 0;
    while (!f.alFinal()) {
        leerRegistro(f, nombre, ++k, a.GruposCualidades);
        leerRegistro(f, nombre, ++k, a.GruposIntereses);
        leerRegistro(f, nombre, ++k, a.AreasCuestionario);
    }
}

void CargarDatCarn(const std::string &nombre)
{
    Almacen &a = almacen();
    LectorRegistros f(nombre, TamanoRegCarn);
    leerRegistro(f, nombre, 1, a.UniversidadesCarrera);
    leerRegistro(f, nombre, 2, a.RegistrosCarnSinUso[1]);
    leerRegistro(f, nombre, 3, a.NotasCorteCarrera);
    leerRegistro(f, nombre, 4, a.RegistrosCarnSinUso[2]);
    leerRegistro(f, nombre, 5, a.RegistrosCarnSinUso[3]);
}

void RelanzarRango(const ErrorRango &e, const std::string &nombre, long long linea)
{
    if (!e.donde().empty())
        throw;
    throw ErrorRango(DondeFichero(nombre, linea));
}

void CargarPuntos(const std::string &nombre)
{
    LectorRegistros f(nombre, TamanoRegPuntos);
    registro::decodificarPuntos(f.siguiente(), almacen().PuntosRegiones);
}

void GuardarProfesion(std::string_view linea, int32_t k)
{
    Almacen &a = almacen();
    a.NombresProfesion[k] = Columnas(linea, 11, 50);
    a.CodigoProfesion1[k] = Columnas(linea, 1, 4);
    a.CodigoProfesion2[k] = Columnas(linea, 6, 9);
}

void GuardarCodigoActividad(std::string_view linea, int32_t k) { almacen().CodigosActividad[k] = Columnas(linea, 1, 4); }

void LeerGruposFamilia(bool superior)
{
    Almacen &a = almacen();
    auto &nombres = superior ? a.NombresGrupoFamilia : a.NombresGrupoFamiliaGM;
    auto &familias = superior ? a.FamiliasGrupo : a.FamiliasGrupoGM;
    for (int i = 0; i < 9; ++i) {
        const std::string_view l = a.LineasFamilias[(superior ? 40 : 30) + i].vista();
        nombres[i] = QuitaBlancos(Copia(l, 7, superior ? 255 : a.AnchoLinea));
        for (int j = 0; j < 3; ++j) {
            int v = 0;
            LeeNumero(Columnas(l, 1 + 2 * j, 2 + 2 * j), v);
            familias[i][j] = v;
        }
    }
    a.NumGruposFamilia = 9;
}
