#include "info/vista_info.h"

#include "core/textos.h"

namespace {

// The heading over a chosen FP title's side; the report and the choice of
// communities have none of their own.
QString RotuloListaTitulo(ListaTituloFP l)
{
    switch (l) {
    case ListaTituloFP::Requisitos: return Texto(277);
    case ListaTituloFP::Asignaturas: return Texto(312);
    case ListaTituloFP::Nada:
    case ListaTituloFP::Informe:
    case ListaTituloFP::Eleccion: break;
    }
    return {};
}

// The result column with its heading and list, and the generic back button.
void Columna(MarcoInfo &m)
{
    m.seleccion = m.titulo = m.lista = m.retroceder = true;
}

} // namespace

VistaInfo VistaAnterior(VistaInfo v)
{
    switch (v) {
    case VistaInfo::Fuera:
    case VistaInfo::MenuCarreras:
    case VistaInfo::MenuFP:
    case VistaInfo::Cuestionario: return VistaInfo::Fuera;
    case VistaInfo::MapaUniversidades:
    case VistaInfo::Arbol:
    case VistaInfo::OtrosEstudios:
    case VistaInfo::Master:
    case VistaInfo::Arte: return VistaInfo::MenuCarreras;
    case VistaInfo::Universidades: return VistaInfo::MapaUniversidades;
    case VistaInfo::FamiliasFP:
    case VistaInfo::TituloFP:
    case VistaInfo::LugaresFP: return VistaInfo::MenuFP;
    case VistaInfo::LugaresTituloFP: return VistaInfo::TituloFP;
    }
    return VistaInfo::Fuera;
}

VistaInfo EstadoVistaInfo::atras() const
{
    // The choice of communities closes back to the title's menu.
    if (vista_ == VistaInfo::TituloFP && listaTitulo_ == ListaTituloFP::Eleccion)
        return VistaInfo::TituloFP;
    return VistaAnterior(vista_);
}

VisiblesInfo EstadoVistaInfo::visibles() const
{
    VisiblesInfo v;
    MarcoInfo &m = v.marco;
    m.ayuda = ayuda_ && vista_ != VistaInfo::Fuera;
    switch (vista_) {
    case VistaInfo::Fuera: break;
    case VistaInfo::MenuCarreras: m.menu = true; break;
    case VistaInfo::MapaUniversidades:
        Columna(m);
        v.lugares = true;
        break;
    case VistaInfo::Universidades:
        Columna(m);
        v.lugares = true;
        m.comunidades = true;
        if (universidad_ > 0) {
            m.botones = BotonesMarco::Universidad;
            m.imprimir = true;
            m.textoTitulo = nombre_;
        }
        break;
    case VistaInfo::Arbol:
        // Under the tree's buttons; the tree has its own way back.
        Columna(m);
        m.retroceder = false;
        m.bajado = true;
        v.arbol = true;
        v.explicacion = explicacion_;
        if (grado_ > 0) {
            m.botones = BotonesMarco::Grado;
            m.textoTitulo = nombre_;
            m.texto = parteGrado_ == ParteGrado::Perfil;
        }
        break;
    case VistaInfo::OtrosEstudios:
        m.titulo = m.lista = m.comunidades = m.retroceder = true;
        if (estudio_ > 0) {
            m.imprimir = true;
            m.textoTitulo = Texto(312);
        }
        break;
    case VistaInfo::Master:
        m.seleccion = m.titulo = m.texto = m.retroceder = true;
        m.imprimir = masterLeido_;
        m.botones = BotonesMarco::Master;
        m.textoTitulo = Texto(551);
        break;
    case VistaInfo::Arte: {
        Columna(m);
        m.botones = BotonesMarco::Arte;
        m.cabecera = CabeceraMarco::Arte;
        m.textoCabecera = nombre_;
        const bool plastica = arte_ == TipoArte::Plastica;
        if (plastica && parteArte_ == ParteArte::Especialidades) {
            m.comunidades = m.especialidades = true;
            m.textoTitulo = rotulo_;
        } else if (plastica && parteArte_ == ParteArte::Lugares) {
            v.lugares = true;
            m.textoTitulo = rotulo_;
        }
        break;
    }
    case VistaInfo::MenuFP: m.rotuloFP = m.menuFP = true; break;
    case VistaInfo::FamiliasFP:
        m.rotuloFP = m.titulo = true;
        m.textoTitulo = Texto(grupos_ ? 595 : 578);
        v.fp.retroceder = true;
        v.familias = true;
        break;
    case VistaInfo::TituloFP:
        m.rotuloFP = m.titulo = true;
        m.textoTitulo = RotuloListaTitulo(listaTitulo_);
        m.cabecera = CabeceraMarco::TituloFP;
        m.textoCabecera = apagado_ ? QString() : nombre_;
        v.fp.retroceder = true;
        v.fp.menuTitulo = listaTitulo_ != ListaTituloFP::Eleccion;
        v.fp.lista = listaTitulo_ != ListaTituloFP::Eleccion;
        v.fp.estadistica = estadistica_ && v.fp.menuTitulo;
        // The choice of communities stands on the place browser's panel.
        v.lugares = listaTitulo_ == ListaTituloFP::Eleccion;
        break;
    case VistaInfo::LugaresTituloFP:
        m.rotuloFP = m.titulo = true;
        m.textoTitulo = rotulo_;
        m.cabecera = CabeceraMarco::TituloFP;
        m.textoCabecera = apagado_ ? QString() : nombre_;
        v.fp.retroceder = true;
        v.lugares = true;
        break;
    case VistaInfo::LugaresFP:
        m.rotuloFP = m.titulo = true;
        m.textoTitulo = rotulo_;
        m.imprimir = lugarElegido_;
        v.fp.retroceder = true;
        v.lugares = true;
        break;
    case VistaInfo::Cuestionario: v.cuestionario = true; break;
    }
    return v;
}

void EstadoVistaInfo::entrar(VistaInfo v)
{
    *this = {};
    vista_ = v;
}

void EstadoVistaInfo::Retroceder()
{
    if (atras() == VistaInfo::TituloFP) {
        // Back to the title's menu: the title stays chosen.
        const int t = tituloFP_;
        const QString nombre = nombre_;
        ElegirTituloFP(t, nombre);
        return;
    }
    entrar(atras());
}

void EstadoVistaInfo::EntrarArte(TipoArte a, const QString &nombre)
{
    entrar(VistaInfo::Arte);
    arte_ = a;
    nombre_ = nombre;
}

void EstadoVistaInfo::EntrarFamiliasFP()
{
    entrar(VistaInfo::FamiliasFP);
    grupos_ = true;
}

void EstadoVistaInfo::ElegirComunidad(int c)
{
    if (vista_ != VistaInfo::MapaUniversidades && vista_ != VistaInfo::Universidades)
        return;
    vista_ = VistaInfo::Universidades;
    comunidad_ = c;
    universidad_ = 0;
    nombre_.clear();
}

void EstadoVistaInfo::ElegirUniversidad(int u, const QString &nombre)
{
    if (vista_ != VistaInfo::Universidades)
        return;
    universidad_ = u;
    nombre_ = nombre;
}

void EstadoVistaInfo::ElegirGrado(int g, const QString &nombre, bool deLista)
{
    if (vista_ != VistaInfo::Arbol)
        entrar(VistaInfo::Arbol);
    grado_ = g;
    gradoDeLista_ = deLista;
    nombre_ = nombre;
    parteGrado_ = ParteGrado::Nada;
}

void EstadoVistaInfo::ElegirGrupoArbol()
{
    grado_ = 0;
    gradoDeLista_ = false;
    nombre_.clear();
    parteGrado_ = ParteGrado::Nada;
}

void EstadoVistaInfo::MostrarGrado(ParteGrado p)
{
    if (grado_ > 0)
        parteGrado_ = p;
}

void EstadoVistaInfo::ElegirEstudio(int k)
{
    if (vista_ == VistaInfo::OtrosEstudios)
        estudio_ = k;
}

void EstadoVistaInfo::MostrarParteArte(ParteArte p)
{
    parteArte_ = p;
    rotulo_.clear();
    comunidad_ = 0;
}

void EstadoVistaInfo::ElegirEspecialidad(const QString &nombre)
{
    if (vista_ == VistaInfo::Arte && parteArte_ == ParteArte::Especialidades)
        rotulo_ = nombre;
}

void EstadoVistaInfo::ElegirComunidadArte(int c, const QString &nombre)
{
    if (vista_ != VistaInfo::Arte || parteArte_ != ParteArte::Lugares)
        return;
    comunidad_ = c;
    rotulo_ = nombre;
}

void EstadoVistaInfo::ElegirTituloFP(int t, const QString &nombre)
{
    entrar(VistaInfo::TituloFP);
    tituloFP_ = t;
    nombre_ = nombre;
}

void EstadoVistaInfo::MostrarListaTitulo(ListaTituloFP l)
{
    if (vista_ != VistaInfo::TituloFP)
        return;
    listaTitulo_ = l;
    estadistica_ = false;
}

void EstadoVistaInfo::EntrarLugaresTitulo()
{
    if (!conTituloFP())
        return;
    const int t = tituloFP_;
    const QString nombre = nombre_;
    entrar(VistaInfo::LugaresTituloFP);
    tituloFP_ = t;
    nombre_ = nombre;
}

void EstadoVistaInfo::Encabezado(const QString &texto) { rotulo_ = texto; }

void EstadoVistaInfo::VolverEnLugares()
{
    lugarElegido_ = false;
    rotulo_.clear();
}
