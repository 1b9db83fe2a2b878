#pragma once
// The program-wide data store: the tables the loaders fill and every window
// reads, the print lists, the constant map tables, the start-up flags, the
// settings and theme, and the few selections one window hands to another
// (the chosen FP title and family, a community's zones, the student's name).
// A window's own views, modes and browsing selections are its own, not
// here. One instance, zeroed at creation; tests reset it so that no state
// leaks between them.

#include "core/registros.h"
#include "core/tipos.h"


#include <functional>
#include <string>

struct TRectangulo {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct TPunto {
    int32_t x = 0, y = 0;
};

using TTexto = TCadena<75>;
constexpr int NumTextos = 749;

// The store's big tables, in static storage: zero before the program
// starts, so that a page of them is set up only when first written (most
// stay untouched until a window needs them). The store names each of them.
struct TablasAlmacen {
    TTablaLineas LineasComunidades;
    TTablaLineas NombresUniversidades, WebUniversidades;
    TTablaLineas WebComunidades;
    Tabla<TTablaLineas, 1, 4> LineasCentros;
    TTablaLineas LineasCarreras;
    TTablaLineas LineasOtros;
    TTablaLineas LineasFP, FamiliasFP;
    TTablaLineas LineasFP2, FamiliasFP2;
    TTablaLineas LineasRequisitosFP;
    TTablaLineas LineasFamilias;
    TTablaLineas LineasActividades;
    TTablaLineas LineasInforma;
    TTablaLineas LineasFPS;
    TTablaLineas LineasFPIP;
    TTablaLineas LineasIPModulos;
    TTablaLineas LineasCertificados;
    TTablaLineas90 LineasCertificadosH;
    TTablaLineas LineasTrabajo, LineasTrabajo2;
    TTablaLineas75 LineasTrabajo75;
    Tabla<TBloqueAsignaturas, 1, 170> AsignaturasFP;
    Tabla<TBloqueAsignaturas, 1, 1100> AsignaturasFP2;
    Tabla<TBloqueAsignaturasOtros, 1, 50> AsignaturasOtros;
    Tabla<TBloqueLugares, 1, 4> LugaresGS, LugaresGM, LugaresIP;
    Tabla<TRegCarn, 1, 3> RegistrosCarnSinUso;
    TRegPuntos PuntosRegiones;
    TListaImpresion LineasImpresion;
    TListaImpresion ColumnaTelefonos;
    TListaImpresion LineasImpresionGM;
    TTablaLineas75 LineasTextos;
};
TablasAlmacen &tablasAlmacen();

struct Almacen {
    // Line tables of the text files.
    TTablaLineas &LineasComunidades = tablasAlmacen().LineasComunidades;
    int32_t NumLineasComunidades = 0;
    TTablaLineas &NombresUniversidades = tablasAlmacen().NombresUniversidades;
    TTablaLineas &WebUniversidades = tablasAlmacen().WebUniversidades;
    int32_t NumUniversidades = 0;
    TTablaLineas &WebComunidades = tablasAlmacen().WebComunidades;
    int32_t NumWebComunidades = 0;
    Tabla<TTablaLineas, 1, 4> &LineasCentros = tablasAlmacen().LineasCentros;
    Tabla<int32_t, 1, 4> NumLineasCentros;
    TTablaLineas &LineasCarreras = tablasAlmacen().LineasCarreras;
    int32_t NumLineasCarreras = 0;
    TTablaLineas &LineasOtros = tablasAlmacen().LineasOtros;
    int32_t NumLineasOtros = 0;
    TTablaLineas &LineasFP = tablasAlmacen().LineasFP;
    TTablaLineas &FamiliasFP = tablasAlmacen().FamiliasFP;
    int32_t NumLineasFP = 0, NumFamiliasFP = 0;
    TTablaLineas &LineasFP2 = tablasAlmacen().LineasFP2;
    TTablaLineas &FamiliasFP2 = tablasAlmacen().FamiliasFP2;
    int32_t NumLineasFP2 = 0, NumFamiliasFP2 = 0;
    Tabla<int32_t, 1, 1100> LineaFamiliaFP, LineaFamiliaFP2;
    // Grado superior and grado medio headings before the applied-arts families.
    int32_t NumFamiliasComunes = 0, NumFamiliasComunesGM = 0;
    // The icon of the last family heading drawn: rows between headings take it.
    int32_t IconoFamiliaAnterior = 0;
    TTablaLineas &LineasRequisitosFP = tablasAlmacen().LineasRequisitosFP;
    int32_t NumLineasRequisitosFP = 0;
    TTablaLineas &LineasFamilias = tablasAlmacen().LineasFamilias;
    int32_t NumLineasFamilias = 0;
    TTablaLineas &LineasActividades = tablasAlmacen().LineasActividades;
    int32_t NumLineasActividades = 0;
    TTablaLineas &LineasInforma = tablasAlmacen().LineasInforma;
    int32_t NumLineasInforma = 0;
    // FPS: per FP grado superior title, the degrees it leads to.
    TTablaLineas &LineasFPS = tablasAlmacen().LineasFPS;
    int32_t NumLineasFPS = 0;
    TTablaLineas &LineasFPIP = tablasAlmacen().LineasFPIP;
    int32_t NumLineasFPIP = 0;
    TTablaLineas &LineasIPModulos = tablasAlmacen().LineasIPModulos;
    int32_t NumLineasIPModulos = 0;
    TTablaLineas &LineasCertificados = tablasAlmacen().LineasCertificados;
    int32_t NumLineasCertificados = 0;
    TTablaLineas90 &LineasCertificadosH = tablasAlmacen().LineasCertificadosH;
    int32_t NumLineasCertificadosH = 0;
    Tabla<TLinea70, 1, 100> LineasMateriasP;
    int32_t NumLineasMateriasP = 0;
    TTablaLineas &LineasTrabajo = tablasAlmacen().LineasTrabajo;
    TTablaLineas &LineasTrabajo2 = tablasAlmacen().LineasTrabajo2;
    TTablaLineas75 &LineasTrabajo75 = tablasAlmacen().LineasTrabajo75;
    Tabla<TBloqueAsignaturas, 1, 170> &AsignaturasFP = tablasAlmacen().AsignaturasFP;
    Tabla<TBloqueAsignaturas, 1, 1100> &AsignaturasFP2 = tablasAlmacen().AsignaturasFP2;
    Tabla<TBloqueAsignaturasOtros, 1, 50> &AsignaturasOtros = tablasAlmacen().AsignaturasOtros;

    // Tables of the special loaders.
    Tabla<int32_t, 1, 1100> ComunidadUniversidad;
    Tabla<TCadena<40>, 0, 200> NombresDobles;
    Tabla<int32_t, 1, 1100> ComunidadDobles;
    Tabla<Tabla<int32_t, 0, 25>, 1, 300> DoblesUniversidad;
    Tabla<Tabla<int32_t, 1, 25>, 1, 300> CarreraDobleA, CarreraDobleB;
    Tabla<Tabla<TCadena<4>, 1, 25>, 1, 300> NotaDoble;
    int32_t NumUniversidadesDobles = 0;
    Tabla<std::string, 1, 60> NombresComarcas;
    Tabla<TCodigoZona, 1, 60> CodigosComarcas;
    int32_t NumLineasComarcas = 0;
    Tabla<std::string, 0, 100> NombresZonasMadrid;
    Tabla<TCodigoZona, 1, 100> CodigosZonasMadrid;
    Tabla<int32_t, 1, 100> AreaZonaMadrid;
    Tabla<Tabla<int32_t, 1, 3>, 1, 28> LineasAreaMadrid;
    int32_t NumLineasComarcasM = 0;
    Tabla<TCodigo, 1, 30> CodigosActividad;
    Tabla<TCodigo, 1, 250> CodigoProfesion1, CodigoProfesion2;
    Tabla<TLinea50, 1, 250> NombresProfesion;
    int32_t NumProfesiones = 0;

    // Record tables.
    TTablaGrados TablaGrados;
    TTablaFPS TablaFPS;
    TTablaFPM TablaFPM;
    TTablaOtros TablaOtros;
    Tabla<TBloqueLugares, 1, 4> &LugaresGS = tablasAlmacen().LugaresGS;
    Tabla<TBloqueLugares, 1, 4> &LugaresGM = tablasAlmacen().LugaresGM;
    Tabla<TBloqueLugares, 1, 4> &LugaresIP = tablasAlmacen().LugaresIP;
    TRegGruB GruposCualidades, GruposIntereses, AreasCuestionario;
    TRegCarn UniversidadesCarrera, NotasCorteCarrera;
    Tabla<TRegCarn, 1, 3> &RegistrosCarnSinUso = tablasAlmacen().RegistrosCarnSinUso;
    TRegPuntos &PuntosRegiones = tablasAlmacen().PuntosRegiones;
    TMapaComunidades MapaComunidades;
    TMapaZonas MapaComarcas, MapaMadrid;

    // Print lists.
    TListaImpresion &LineasImpresion = tablasAlmacen().LineasImpresion;
    int32_t NumLineasImpresion = 0;
    TListaImpresion &ColumnaTelefonos = tablasAlmacen().ColumnaTelefonos;
    TListaImpresion &LineasImpresionGM = tablasAlmacen().LineasImpresionGM;
    int32_t NumLineasInforme = 0;
    Tabla<int32_t, 0, 90> LineasNegrita;

    // Caption table.
    TTablaLineas75 &LineasTextos = tablasAlmacen().LineasTextos;
    Tabla<TTexto, 1, NumTextos> Textos;

    // Constant map tables.
    Tabla<TRectangulo, 1, 19> RectangulosComunidades;
    Tabla<TPunto, 1, 19> PuntosEstrellas;
    Tabla<TCodigoZona, 1, 64> TablaCodigosZona;

    // Line widths.
    int32_t AnchoLinea = 0, AnchoCorto = 0, AnchoLineaFP = 0, AnchoLineaLarga = 0, AnchoPanelMapa = 0;

    // Flags and counters.
    bool Abortar = false;
    bool FalloCargaInicial = false;
    bool SinAnimacion = true;

    // Shared selections: a community's zones (listed by the place browsers
    // and the PCPI window), the comarca and Madrid zone of each centre line.
    int32_t PrimeraZonaRegion = 0, NumZonasRegion = 0;
    Tabla<TCadena<35>, 1, 64> NombresZonaRegion;
    Tabla<TCadena<2>, 1, 1100> ComarcaDeLinea, ZonaMadridDeLinea;
    int32_t RadioEstrellaX = 0, RadioEstrellaY = 0;
    Tabla<std::string, 0, 9> NombresGrupoFamilia, NombresGrupoFamiliaGM;
    Tabla<Tabla<int32_t, 0, 2>, 0, 8> FamiliasGrupo, FamiliasGrupoGM;
    int32_t NumGruposFamilia = 0;
    Tabla<TLinea60, 1, 5> NombresRama;
    int32_t RegionElegida = 0;
    std::string NombreAlumnoCuestionario;
    TCadena<45> NombreAlumno;
    int32_t TituloFPElegido = 0, FamiliaFPElegida = 0;

    // Settings and theme, written by the start screen.
    std::string NombreCentro, CarpetaIdioma, CarpetaAplicacion;
    bool EdicionIdioma = false;
    int32_t AjusteFuente = 0;
    bool PantallaCambiada = false;
    int32_t AnchoOriginal = 0, AltoOriginal = 0, BitsOriginal = 0;
};

// The one store of the process.
Almacen &almacen();

// Throws the store away and makes a new, zeroed one (for tests).
void ReiniciarAlmacen();

// Start-up initialisation: widths, constant tables, the report-header picture
// (read by cargarCabecera, which throws when it cannot) and the pixel maps of
// "puntos3". Runs once; later calls do nothing until the store is reset.
void IniciarDatosComunes(const std::function<void()> &cargarCabecera = {});

void RellenarPuntosEstrellas();
void RellenarCodigosZona();

// Splits "puntos3" into the three pixel maps; a value above 255 is an error.
void RepartirPuntos();
