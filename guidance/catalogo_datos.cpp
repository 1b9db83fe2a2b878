#include "guidance/catalogo_datos.h"

#include "core/cadenas.h"
#include "core/textos.h"
#include "guidance/certificados_datos.h"
#include "guidance/pcpi_datos.h"

namespace {

std::string Cap(int n) { return AWin1252(Texto(n)); }

char Car(std::string_view s, int i) { return i >= 1 && size_t(i) <= s.size() ? s[size_t(i - 1)] : ' '; }

bool CincoBlancos(std::string_view l) { return EstaVacia(Copia(l, 1, 5)); }

// Lines of tabla whose character 1 is the family's code, headings left out.
void LineasDeFamilia(const TTablaLineas &tabla, int n, char codigo, std::vector<std::string> &textos,
                     std::vector<int> &numeros)
{
    const int ancho = almacen().AnchoLinea;
    for (int i = 1; i <= n; ++i) {
        const std::string_view l = tabla[i].vista();
        if (Car(l, 1) == codigo && Car(l, 2) != '-') {
            textos.emplace_back(Copia(l, 2, ancho));
            numeros.push_back(i);
        }
    }
}

std::vector<std::string> RequisitosFP(int t, bool conRoles)
{
    const Almacen &a = almacen();
    std::vector<std::string> r;
    for (int k = 1; k <= 13; ++k) {
        const int q = a.TablaFPS[t].Requisito[k];
        if (q == 0)
            continue;
        // The lines with roles (6, 29, 36, 37) are shown but not printed.
        if (!conRoles && (q == 6 || q == 29 || q == 36 || q == 37))
            continue;
        r.push_back(a.LineasRequisitosFP[q].str());
    }
    return r;
}

std::vector<std::string> Empleos(const TBloqueAsignaturas &bloque)
{
    std::vector<std::string> r;
    for (int k = 1; k <= 5; ++k)
        r.push_back(bloque[k].str());
    return r;
}

std::string Nombre(std::string_view s) { return QuitaBlancos(s); }

} // namespace

int CodigoFamilia(char letra) { return letra >= 'A' && letra <= 'Q' ? letra - 'A' + 10 : 0; }

int NumeroFamilia(char codigo)
{
    if (codigo >= '1' && codigo <= '9')
        return codigo - '0';
    return CodigoFamilia(codigo);
}

ListasCatalogo ListasDeFamilia(char codigo)
{
    const Almacen &a = almacen();
    ListasCatalogo l;
    const int b = NumeroFamilia(codigo);
    if (b == 0)
        return l;
    for (int d = 1; d <= a.NumLineasCarreras; ++d)
        if (a.TablaGrados[d].Familia == b) {
            l.textos[Carreras].push_back(a.LineasCarreras[d].str());
            l.numeros[Carreras].push_back(d);
        }
    for (int t = 1; t <= a.NumLineasFP; ++t)
        if (a.TablaFPS[t].Familia == b) {
            l.textos[Superior].push_back(a.LineasFP[t].str());
            l.numeros[Superior].push_back(t);
        }
    for (int t = 1; t <= a.NumLineasFP2; ++t)
        if (a.TablaFPM[t].Familia == b) {
            l.textos[Medio].push_back(a.LineasFP2[t].str());
            l.numeros[Medio].push_back(t);
        }
    if (codigo == '5') {
        // The arts-school titles: the appended entries, not the family's own first.
        l.textos[Superior].push_back(Cap(176));
        l.numeros[Superior].push_back(a.NumLineasFP);
        l.textos[Medio].push_back(Cap(177));
        l.numeros[Medio].push_back(a.NumLineasFP2);
    }
    LineasDeFamilia(a.LineasFPIP, a.NumLineasFPIP, codigo, l.textos[Pcpi], l.numeros[Pcpi]);
    LineasDeFamilia(a.LineasCertificados, a.NumLineasCertificados, codigo, l.textos[Certificados],
                    l.numeros[Certificados]);
    return l;
}

std::vector<LineaDetalle> DetalleCatalogo(ListaCatalogo lista, int n, char codigo)
{
    const Almacen &a = almacen();
    std::vector<LineaDetalle> r;
    auto linea = [&r](std::string s) { r.push_back({std::move(s), false}); };
    auto titulo = [&r](int cap) { r.push_back({Cap(cap), true}); };
    const bool artes = codigo == '5';
    switch (lista) {
    case Carreras: {
        titulo(277);
        linea("");
        linea(Cap(674));
        linea("");
        linea(Cap(385));
        const int rama = a.TablaGrados[n].Rama;
        linea(rama >= 1 && rama <= 5 ? Cap(514 + rama) : std::string());
        break;
    }
    case Superior:
        titulo(277);
        for (std::string &s : RequisitosFP(n, true))
            linea(std::move(s));
        if (!artes) {
            linea("");
            titulo(271);
            for (std::string &s : Empleos(a.AsignaturasFP[n]))
                linea(std::move(s));
        }
        break;
    case Medio:
        if (!artes) {
            titulo(271);
            for (std::string &s : Empleos(a.AsignaturasFP2[n]))
                linea(std::move(s));
        }
        titulo(277);
        for (std::string &s : SeccionInforma("17"))
            linea(std::move(s));
        break;
    case Pcpi:
        titulo(67);
        for (std::string &s : ModulosPcpi(n))
            if (!CincoBlancos(s))
                linea(std::move(s));
        linea("");
        for (std::string &s : SeccionInforma("39"))
            linea(std::move(s));
        linea("");
        titulo(29);
        for (std::string &s : SeccionInforma("38"))
            linea(std::move(s));
        break;
    case Certificados: {
        titulo(29);
        for (std::string &s : RequisitosDe(n))
            linea(std::move(s));
        titulo(582);
        linea(std::string(Copia(a.LineasCertificadosH[n].vista(), 4, 3)));
        linea("");
        linea(DescripcionDe(n, 90));
        break;
    }
    }
    return r;
}

void InformeCatalogo(Informe &inf, char codigo, const ListasCatalogo &listas,
                     const std::array<std::string, 5> &rotulos, bool detallado)
{
    const Almacen &a = almacen();
    inf.Empezar();
    inf.BorrarNegritas();
    std::string familia;
    for (int i = 1; codigo != '\0' && i <= a.NumLineasFamilias; ++i)
        if (Car(a.LineasFamilias[i].vista(), 1) == codigo) {
            familia = Nombre(Copia(a.LineasFamilias[i].vista(), 2, 255));
            break;
        }
    inf.Subtitulo(Nombre(Cap(103)) + ": " + familia);
    const bool artes = codigo == '5';
    const std::string sangria(4, ' ');
    for (int s = 0; s < 5; ++s) {
        const std::vector<std::string> &textos = listas.textos[size_t(s)];
        const std::vector<int> &numeros = listas.numeros[size_t(s)];
        if (textos.empty())
            continue;
        inf.Blanco();
        if (!detallado) {
            inf.Negrita(rotulos[size_t(s)]);
            for (const std::string &t : textos)
                inf.Linea(" -" + t);
            continue;
        }
        inf.Negrita(Mayusculas(rotulos[size_t(s)]));
        for (size_t k = 0; k < textos.size(); ++k) {
            const int n = numeros[k];
            inf.Blanco();
            inf.Negrita(" -" + textos[k]);
            auto detalle = [&](const std::string &d) { inf.Linea(sangria + d); };
            switch (s) {
            case Superior:
                if (artes)
                    break;
                detalle(Cap(277));
                for (const std::string &d : RequisitosFP(n, false))
                    detalle(d);
                detalle(Cap(271));
                for (const std::string &d : Empleos(a.AsignaturasFP[n]))
                    if (!EstaVacia(d))
                        detalle(d);
                break;
            case Medio:
                if (artes)
                    break;
                detalle(Cap(271));
                for (const std::string &d : Empleos(a.AsignaturasFP2[n]))
                    if (!EstaVacia(d))
                        detalle(d);
                break;
            case Pcpi:
                detalle(Cap(67));
                for (const std::string &d : ModulosPcpi(n))
                    if (!CincoBlancos(d))
                        detalle(d);
                break;
            case Certificados:
                detalle(Cap(277));
                for (const std::string &d : RequisitosDe(n))
                    detalle(d);
                detalle(Cap(582) + ": " + HorasDe(n));
                detalle(DescripcionDe(n, 90));
                break;
            default:
                break;
            }
        }
        if (s == Medio) {
            inf.Blanco();
            inf.Linea("  " + Cap(277) + " " + rotulos[size_t(s)]);
            for (const std::string &d : SeccionInforma("17"))
                inf.Linea("      " + d);
        } else if (s == Pcpi) {
            inf.Blanco();
            for (const std::string &d : SeccionInforma("39"))
                inf.Linea(d);
            inf.Blanco();
            inf.Linea("  " + Cap(277) + " " + rotulos[size_t(s)]);
            for (const std::string &d : SeccionInforma("38"))
                if (!EstaVacia(d))
                    inf.Linea(d);
        }
    }
}
