// The browser's print paths: a place's centres, a title's report with its
// communities, and the community choice of a long report.

#include "components/lugares_navegador.h"

#include "core/cadenas.h"
#include "core/textos.h"
#include "shell/impresion.h"
#include "core/informe.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

// Print mode lasts exactly as long as one print handler: whatever way the
// handler ends (a cancelled dialog, a missing place, a range error), a later
// click lists on screen again.
class GuardaImpresion {
public:
    explicit GuardaImpresion(bool &imprimiendo) : imprimiendo_(imprimiendo)
    {
        imprimiendo_ = true;
            }
    ~GuardaImpresion() { Terminar(); }
    void Terminar()
    {
        imprimiendo_ = false;
            }
    GuardaImpresion(const GuardaImpresion &) = delete;
    GuardaImpresion &operator=(const GuardaImpresion &) = delete;

private:
    bool &imprimiendo_;
};

QString Q(std::string_view s) { return ATexto(s); }

std::string Cortar(std::string s, size_t n)
{
    if (s.size() > n)
        s.resize(n);
    return s;
}

} // namespace

std::string NavegadorLugares::nombreLugar() const
{
    const Almacen &a = almacen();
    if (parametros().conMapasZona && Sel.EsCataluna)
        return QuitaBlancos(a.NombresComarcas[Sel.ComarcaElegida]);
    if (parametros().conMapasZona && Sel.EsMadrid)
        return "Madrid";
    return QuitaBlancos(Sel.NombreLugarElegido);
}

void NavegadorLugares::ImprimirLugar()
{
    Almacen &a = almacen();
    GuardaImpresion guarda(imprimiendo_);
    Informe informe(a.LineasImpresion, ContadorImpresion(tipo_));
    informe.Empezar();
    const bool mapasZona = parametros().conMapasZona && (Sel.EsCataluna || Sel.EsMadrid);
    if (mapasZona ? (Sel.EsCataluna ? Sel.ComarcaElegida < 1 : Sel.ZonaMadridElegida < 1)
                  : !Sel.ModoPoblaciones && ListSelLugFP->currentRow() < 0 && a.NumZonasRegion != 1)
        return; // no place chosen: nothing to print
    if (parametros().conMapasZona && Sel.EsCataluna) {
        RegionBajoRaton = Sel.ComarcaElegida;
        Sel.NombreLugarElegido = QuitaBlancos(a.NombresComarcas[Sel.ComarcaElegida]);
    }
    std::string sub = AWin1252(Texto(289)) + ": ";
    switch (tipo_) {
    case TipoEstudio::GradoSuperior: sub += nombreLugar(); break;
    case TipoEstudio::GradoMedio: sub = Cortar(sub, 32) + nombreLugar() + " - " + AWin1252(Texto(113)); break;
    case TipoEstudio::PCPI: sub += nombreLugar() + " - " + AWin1252(Texto(172)); break;
    }
    informe.Subtitulo(sub);
    if (tipo_ == TipoEstudio::GradoSuperior) {
        // The place's own block: Catalonia and Madrid have theirs whatever
        // zone was chosen before.
        int bloque = Sel.BloqueZonaGuardado.empty() ? 0 : Sel.BloqueZonaGuardado[1] - '0';
        if (mapasZona)
            bloque = Sel.EsCataluna ? 4 : 2;
        if (bloque < 1 || bloque > 4)
            return;
        const char letra = Sel.LetraZonaGuardada.empty() ? ' ' : Sel.LetraZonaGuardada[1];
        CentrosProvincia(bloque, letra, true);
    } else {
        ListSelLugFPClick();
    }
    const int n = informe.Num();
    if (n <= 0)
        return;
    informe.ContarNegritas(tipo_ == TipoEstudio::GradoSuperior ? 2 : 0);
    // On paper each line carries its phone; each is read before it is replaced.
    informe.Empezar();
    for (int k = 1; k <= n; ++k) {
        // The phone stays beside its line too, for the grid's phone button.
        const std::string telefono = a.ColumnaTelefonos[k].str();
        informe.Telefono(informe.Linea(Cortar(a.LineasImpresion[k].str(), 44) + telefono), telefono);
    }
    guarda.Terminar();
    if (!anfitrion_.ConfirmarImpresion())
        return;
    if (tipo_ == TipoEstudio::PCPI)
        ImprimirLista(a.LineasImpresion, n, true, 10);
    else
        ImprimirListaTresColumnas(a.LineasImpresion, n, true);
}

void NavegadorLugares::InformeTitulo(int titulo)
{
    // The title printed is the one asked for, not the last one whose places
    // were opened.
    titulo_ = titulo;
    // A report asked for afresh covers every community until some are chosen.
    Sel.ModoRegionesImpresion = false;
    informeTitulo();
}

void NavegadorLugares::informeTitulo()
{
    if (tipo_ == TipoEstudio::PCPI)
        return; // the PCPI window prints its title with its own report
    Almacen &a = almacen();
    GuardaImpresion guarda(imprimiendo_);
    Informe informe(a.LineasImpresion, ContadorImpresion(tipo_));
    informe.Empezar();
    informe.BorrarNegritas();
    anfitrion_.SeccionesTitulo();
    const bool gs = tipo_ == TipoEstudio::GradoSuperior;
    gs ? informe.Separador(6, 24) : informe.Separador(0, 34);
    informe.Blanco();
    const int centros = informe.Linea("-" + Mayusculas(AWin1252(Texto(317))));
    if (gs)
        informe.NegritaEn(4, centros);
    informe.Blanco();

    std::vector<int> comunidades;
    if (Sel.ModoRegionesImpresion)
        for (int k = 1; k <= Sel.NumRegionesImprimir; ++k)
            comunidades.push_back(Sel.RegionesImprimir[k]);
    else
        for (int c = 1; c <= 19; ++c)
            comunidades.push_back(c);
    for (int c : comunidades) {
        ElegirComunidad(c);
        Sel.BloqueZona = std::string(1, CodigoDeZona(TipoEstudio::GradoSuperior, a.PrimeraZonaRegion).bloque);
        AnadirTituloRegionImpresion(tipo_, c, CentrosTituloRegion(tipo_, titulo_));
    }
    const int n = informe.Num();

    if (n > 150 && comunidades.size() == 19) {
        estado_.AbrirEleccion(true);
        estado_.EntrarMapa();
        aplicar();
        PanelImp->raise();
        Sel.RegionesImprimir.limpiar();
        Sel.RegionImprimirMarcada.limpiar();
        ListImp->clear();
        Sel.ModoRegionesImpresion = true;
        anfitrion_.EleccionComunidades(true);
        return;
    }
    estado_.MostrarCentros(false);
    aplicar();
    int entrada = gs ? 4 : 3;
    for (int k = 1; k <= n; ++k)
        if (informe[k].vista().substr(0, 3) == "***")
            informe.NegritaEn(++entrada, k);
    informe.ContarNegritas(entrada);
    anfitrion_.MostrarInforme(n);
    Sel.ModoRegionesImpresion = false;
    guarda.Terminar();
    if (anfitrion_.ConfirmarImpresion())
        ImprimirListaTresColumnas(a.LineasImpresion, n, true);
}

void NavegadorLugares::anadirEleccion(int r)
{
    Almacen &a = almacen();
    if (Sel.RegionImprimirMarcada[r])
        return;
    Sel.RegionImprimirMarcada[r] = true;
    const int siguiente = ListImp->count() + 1;
    ListImp->addItem(Q(QuitaBlancos(Copia(a.LineasComunidades[r], 3, 60))));
    Sel.RegionesImprimir[siguiente] = r;
}

void NavegadorLugares::ListImpClick(int fila)
{
    Almacen &a = almacen();
    if (fila < 0 || fila >= ListImp->count())
        return;
    delete ListImp->takeItem(fila);
    Sel.RegionImprimirMarcada[Sel.RegionesImprimir[fila + 1]] = false;
    for (int k = fila + 1; k < 19; ++k)
        Sel.RegionesImprimir[k] = Sel.RegionesImprimir[k + 1];
    Sel.RegionesImprimir[19] = 0;
}

void NavegadorLugares::BotAceptarClick()
{
    Almacen &a = almacen();
    estado_.AbrirEleccion(false);
    aplicar();
    anfitrion_.EleccionComunidades(false);
    if (tipo_ == TipoEstudio::GradoSuperior) {
        estado_.OcultarMapas();
        aplicar();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
    }
    Sel.NumRegionesImprimir = ListImp->count();
    ListImp->clear();
    informeTitulo();
}
