// Loads a full-size data set, written with the program's own writers at the
// line counts of the shipped files, with every loader of the data store.

#include "core/almacen.h"
#include "core/cargadores.h"
#include "core/escritores.h"
#include "core/forma_ficheros.h"
#include "core/mensajes.h"
#include "core/textos.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::vector<std::string> lineas(int n, const std::string &prefijo, int ancho)
{
    std::vector<std::string> l;
    for (int k = 1; k <= n; ++k)
        l.push_back(Ajustar(prefijo + " " + std::to_string(k) + " Formaci\xf3n profesional de ejemplo", ancho));
    return l;
}

void escribir(const QTemporaryDir &d, const char *nombre, const std::vector<std::string> &l)
{
    EscribirFichero(d.filePath(nombre), UnirLineas(l));
}

void escribirConjunto(const QTemporaryDir &d)
{
    escribir(d, "comunida", lineas(75, " 1", 40));
    std::vector<std::string> lugar;
    for (int k = 1; k <= 133; ++k)
        lugar.push_back(NumeroDerecha(k % 19 + 1, 2) + Ajustar("Universidad " + std::to_string(k), 35) + "www.u" +
                        std::to_string(k) + ".es");
    escribir(d, "lugar", lugar);
    escribir(d, "comuint", lineas(19, "Comunidad     www.educacion", 60));
    const int lu[4] = {753, 948, 1012, 811};
    // Zone block, town, "-", centre, zone letter and a nine-digit phone.
    for (int k = 0; k < 4; ++k) {
        std::vector<std::string> centros;
        for (int c = 1; c <= lu[k]; ++c)
            centros.push_back("7" + Ajustar("Almer\xed" "a", 17) + "-" + Ajustar("IES " + std::to_string(c), 25) + "A" +
                              "950" + NumeroDerecha(100000 + c, 6));
        escribir(d, ("lu" + std::to_string(k + 1)).c_str(), centros);
    }
    std::vector<std::string> comarcas;
    for (int k = 1; k <= 56; ++k)
        comarcas.push_back((k <= 41 ? "46" + NumeroDerecha(k, 2) : std::string("45")) + "Comarca " + std::to_string(k));
    escribir(d, "comarcas", comarcas);
    std::vector<std::string> madrid;
    for (int k = 1; k <= 59; ++k)
        madrid.push_back("2H" + NumeroDerecha((k - 1) / 3 + 1, 2) + "Distrito " + std::to_string(k));
    escribir(d, "comarcasm", madrid);
    std::vector<std::string> dobles;
    // 133 headers and 176 double degrees: 309 lines.
    for (int u = 1; u <= 133; ++u) {
        dobles.push_back(NumeroDerecha(u % 19 + 1, 2) + "Universidad " + std::to_string(u));
        for (int j = 0; j < (u <= 43 ? 2 : 1); ++j)
            dobles.push_back("    " + NumeroDerecha(u, 3) + NumeroDerecha(u + 1, 3) + " 7,6");
    }
    escribir(d, "dobles", dobles);
    escribir(d, "carreran", lineas(269, "Grado en", 60));
    escribir(d, "carreranb", lineas(52, " 1", 60));
    escribir(d, "otros", lineas(34, "Otro", 40));
    auto fp = lineas(134, "T\xe9" "cnico Superior", 60);
    for (int k = 0; k < 134; k += 8)
        fp[size_t(k)] = "-Familia " + std::to_string(k);
    escribir(d, "fp", fp);
    auto fp2 = lineas(130, "T\xe9" "cnico", 60);
    for (int k = 0; k < 130; k += 8)
        fp2[size_t(k)] = "-Familia " + std::to_string(k);
    escribir(d, "fp2", fp2);
    escribir(d, "fps", lineas(136, "1234567", 60));
    escribir(d, "reqfp", lineas(37, "Requisito", 60));
    // A block of 26 lines per title: its number and line, then its modules.
    auto asignaturas = [](const std::vector<std::string> &titulos) {
        std::vector<std::string> l;
        for (size_t t = 0; t < titulos.size(); ++t) {
            l.push_back(NumeroDerecha(static_cast<long long>(t + 1), 4) + " " + titulos[t].substr(0, 55));
            for (const std::string &m : lineas(25, "M\xf3" "dulo", 55))
                l.push_back(m);
        }
        return l;
    };
    escribir(d, "asignafp", asignaturas(fp));
    escribir(d, "asignagm", asignaturas(fp2));
    escribir(d, "asignaot", lineas(1734, "Salida", 55));
    // 26 families, then the nine groups of each grade: their families in
    // columns 1-6.
    std::vector<std::string> familias;
    for (int k = 1; k <= 26; ++k)
        familias.push_back(std::string(1, "123456789ABCDEFGHIJKLMNOPQ"[k - 1]) + "Familia " + std::to_string(k));
    auto dos = [](int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); };
    for (int grado = 0; grado < 2; ++grado) {
        familias.resize(size_t(29 + 10 * grado));
        for (int g = 0; g < 9; ++g)
            familias.push_back(dos(g * 2 + 1) + dos(g * 2 + 2) + "00Grupo " + std::to_string(g + 1));
    }
    familias.resize(49);
    escribir(d, "familias", familias);
    // Nine groups naming their families, then the programmes and
    // certificates, each under its family code.
    auto grupos = [](const char *nombre, int n, int ancho) {
        std::vector<std::string> l;
        for (int g = 1; g <= 9; ++g)
            l.push_back(Ajustar(std::string(1, "123456789"[g - 1]), 8) + "Grupo " + std::to_string(g));
        for (const std::string &x : lineas(n - 9, nombre, ancho))
            l.push_back(std::string(1, "123456789ABCDEFGHIJKLMNOPQ"[l.size() % 26]) + x.substr(0, size_t(ancho - 1)));
        return l;
    };
    escribir(d, "fpip", grupos("Programa", 68, 60));
    escribir(d, "ipmodulos", lineas(10 * (68 - 9), "M\xf3" "dulo", 60));
    escribir(d, "certifica", grupos("Certificado", 165, 60));
    escribir(d, "certificah", lineas(165, "12  450 Descripci\xf3n", 90));
    escribir(d, "textos", lineas(749, "R\xf3tulo", 45));
    escribir(d, "cualidad", lineas(86, "Soy", 45));
    escribir(d, "interes", lineas(121, "Me gusta", 45));
    escribir(d, "itinerar", lineas(52, "Itinerario", 50));
    escribir(d, "cuestion", lineas(112, "34Pregunta", 50));
    escribir(d, "cuesgm", lineas(72, "1T01Frase", 75));
    escribir(d, "materias", lineas(143, "11-Materia", 50));
    escribir(d, "informa", lineas(478, "10Texto", 32));
    escribir(d, "activida", lineas(27, "NUME Actividad", 50));

    Tabla<TBloqueLugares, 1, 4> lug;
    for (int b = 1; b <= 4; ++b)
        for (int r = 1; r <= lu[b - 1]; ++r) {
            lug[b][r].Num = 3;
            for (int t = 1; t <= 3; ++t)
                lug[b][r].Titulos[t] = r % 130 + t;
        }
    const std::string datlug = CodificarDatLug(lug);
    for (const char *n : {"datluggs", "datluggm", "datlugip"})
        EscribirFichero(d.filePath(n), datlug);
    EscribirFichero(d.filePath("datgrados"), registro::codificarTabla(TTablaGrados{}));
    EscribirFichero(d.filePath("datfps"), registro::codificarTabla(TTablaFPS{}));
    EscribirFichero(d.filePath("datfpm"), registro::codificarTabla(TTablaFPM{}));
    EscribirFichero(d.filePath("datot"), registro::codificarTabla(TTablaOtros{}));
    std::string grub;
    for (int r = 0; r < 3; ++r)
        grub += registro::codificarTabla(TRegGruB{});
    EscribirFichero(d.filePath("datgrub"), grub);
    std::string carn;
    for (int r = 0; r < 5; ++r)
        carn += registro::codificarTabla(TRegCarn{});
    EscribirFichero(d.filePath("datcarn"), carn);
    EscribirFichero(d.filePath("puntos3"), registro::codificarPuntos(TRegPuntos{}));
    manifiesto::Escribir(d.path());
}

void cargarTodo()
{
    Almacen &a = almacen();
    int32_t n = 0;
    CargarTextos("textos", a.LineasTextos);
    AsignarTextos();
    CargarPuntos("puntos3");
    RepartirPuntos();
    CargarLineas("COMUNIDA", a.LineasComunidades, a.NumLineasComunidades, a.AnchoLinea - 7);
    CargarLugar("LUGAR", a.NumUniversidades);
    CargarWebComunidades("COMUINT", a.NumWebComunidades);
    for (int k = 1; k <= 4; ++k)
        CargarLineas("LU" + std::to_string(k), a.LineasCentros[k], a.NumLineasCentros[k], a.AnchoLinea);
    CargarComarcas("comarcas", a.NumLineasComarcas, 20);
    CargarComarcasMadrid("comarcasm", a.NumLineasComarcasM, 25);
    CargarLineas("carreran", a.LineasCarreras, a.NumLineasCarreras, a.AnchoLinea);
    CargarDatGrados("datgrados");
    CargarDobles("dobles", n);
    CargarLineasSinRelleno("carreranB", a.LineasTrabajo, n);
    CargarLineas("OTROS", a.LineasOtros, a.NumLineasOtros, a.AnchoLinea);
    CargarLineas("FP", a.LineasFP, a.NumLineasFP, a.AnchoLineaFP);
    CargarCabeceras("FP", a.FamiliasFP, a.NumFamiliasFP, a.LineaFamiliaFP2, a.AnchoLineaFP);
    CargarLineas("FP2", a.LineasFP2, a.NumLineasFP2, a.AnchoLineaFP);
    CargarCabeceras("FP2", a.FamiliasFP2, a.NumFamiliasFP2, a.LineaFamiliaFP2, a.AnchoLineaFP);
    CargarLineas("FPS", a.LineasTrabajo2, n, 50);
    CargarLineas("REQFP", a.LineasRequisitosFP, a.NumLineasRequisitosFP, a.AnchoLinea);
    CargarAsignaturasFP("asignafp", true);
    CargarAsignaturasFP("asignagm", false);
    CargarAsignaturasOtros("asignaot");
    CargarLineasSinRelleno("familias", a.LineasFamilias, a.NumLineasFamilias);
    CargarLineas("fpip", a.LineasFPIP, a.NumLineasFPIP, a.AnchoLineaFP);
    CargarLineas("IPmodulos", a.LineasIPModulos, a.NumLineasIPModulos, a.AnchoLineaFP);
    CargarLineas("certifica", a.LineasCertificados, a.NumLineasCertificados, a.AnchoLineaFP);
    CargarLineas90("certificaH", a.LineasCertificadosH, a.NumLineasCertificadosH);
    CargarLineas("CUALIDAD", a.LineasTrabajo, n, a.AnchoLineaFP);
    CargarLineas("INTERES", a.LineasTrabajo2, n, a.AnchoLineaFP);
    CargarLineas("itinerar", a.LineasTrabajo, n, a.AnchoLinea);
    CargarLineas("CUESTION", a.LineasTrabajo2, n, 50);
    CargarLineas75("CUESGM", a.LineasTrabajo75, n, 75);
    CargarLineas("MATERIAS", a.LineasTrabajo, n, a.AnchoLinea);
    CargarLineas("INFORMA", a.LineasInforma, a.NumLineasInforma, a.AnchoLinea);
    CargarLineasSinRelleno("ACTIVIDA", a.LineasActividades, a.NumLineasActividades);
    CargarDatFPS("datFPS");
    CargarDatFPM("datFPM");
    CargarDatOt("datOt");
    CargarDatLugGS("datluggs");
    CargarDatLugGM("datluggm");
    CargarDatLugIP("datlugip");
    CargarDatGruB("datgruB");
    CargarDatCarn("datcarn");
}

void BM_CargarTodo(benchmark::State &estado)
{
    QTemporaryDir d;
    escribirConjunto(d);
    const QString antes = QDir::currentPath();
    QDir::setCurrent(d.path());
    InstalarPresentador([](TipoMensaje, const QString &t) {
        std::fprintf(stderr, "mensaje inesperado: %s\n", qPrintable(t));
        std::abort();
    });
    for (auto _ : estado) {
        estado.PauseTiming();
        ReiniciarAlmacen();
        estado.ResumeTiming();
        cargarTodo();
        benchmark::DoNotOptimize(almacen().NumLineasFP);
    }
    QDir::setCurrent(antes);
}
BENCHMARK(BM_CargarTodo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
