#include "shell/secciones.h"
#include "shell/controles.h"
#include "core/mensajes.h"
#include "shell/valores_inicio.h"
#include "info/area_detalles.h"

#include "core/almacen.h"
#include "core/informe.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "shell/impresion.h"
#include "core/textos.h"
#include "info/estado_info.h"
#include "info/form7.h"
#include "info/ventana_info.h"
#include "info/grados_detalles.h"
#include "info/marco_comun.h"
#include "info/marco_info.h"
#include "platform/ficheros.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>

namespace {

const QColor Granate(128, 0, 0);
const QColor Marino(0, 0, 128);
const QColor Verde(0, 128, 0);

} // namespace

AreaDetallesGrado::AreaDetallesGrado(MarcoComun *marco, VentanaInfo *ventana)
    : QObject(marco), ventana_(ventana), ListSel(marco->ListSel), RichEdit1(marco->RichEdit1)
{
    QFrame *PanelSel = marco->PanelSel;
    // "Salidas Perspectivas" is the longest caption of the row.
    BotUni = BotonOculto(PanelSel, "BotUni", {6, 4, 120, 30});
    BotReq = BotonOculto(PanelSel, "BotReq", {132, 4, 150, 30});
    BotSal = BotonOculto(PanelSel, "BotSal", {288, 4, 170, 30});
    BotImprimirN = BotonOculto(PanelSel, "BotImprimirN", {464, 4, 84, 30});
    BotCorte = BotonOculto(PanelSel, "BotCorte", {6, 38, 230, 30});
    BotPonde = BotonOculto(PanelSel, "BotPonde", {242, 38, 130, 30});
    BotFPGrados = BotonOculto(PanelSel, "BotFPGrados", {378, 38, 170, 30});

    connect(BotUni, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotUniClick));
    connect(BotReq, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotReqClick));
    connect(BotSal, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotSalClick));
    connect(BotCorte, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotCorteMouseUp));
    connect(BotPonde, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotPondeMouseUp));
    connect(BotFPGrados, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotFPGradosMouseUp));
    connect(BotImprimirN, &QPushButton::clicked, this, Protegido(this, &AreaDetallesGrado::BotImprimirNClick));
}

void AreaDetallesGrado::PonerTextos()
{
    BotUni->setText(Texto(276));
    BotReq->setText(Texto(277));
    BotSal->setText(Texto(311));
    BotImprimirN->setText(Texto(36));
    BotPonde->setText(Texto(719));
    BotCorte->setText(Texto(111) + QStringLiteral(" - ") + Texto(296));
    BotFPGrados->setText(Texto(673));
}

void AreaDetallesGrado::Cerrar()
{
    ListSel->clear();
    ListSel->setCursor(Qt::ForbiddenCursor);
}

bool AreaDetallesGrado::elegirCarrera()
{
    // The degree the view has chosen, in the tree or from a university's list.
    const int32_t d = ventana_->Vista().grado();
    if (d < 1)
        return false;
    estadoInfo().CarreraElegida = d;
    return true;
}

void AreaDetallesGrado::llenarListSel(const std::vector<std::string> &lineas)
{
    ListSel->clear();
    for (const std::string &l : lineas)
        ListSel->addItem(ATexto(l));
}

void AreaDetallesGrado::BotUniClick()
{
    if (!elegirCarrera())
        return;
    Almacen &a = almacen();
    const int32_t d = estadoInfo().CarreraElegida;
    ventana_->Pasar(&EstadoVistaInfo::MostrarGrado, ParteGrado::Lugares);
    const UniversidadesGrado u = ListaUniversidades(d);
    AplicarEstrellas(u);
    if (imprimiendo_) {
        UniversidadesAImpresion(u.lineas);
    } else {
        int k = 0;
        for (const std::string &l : u.lineas) {
            ++k;
            a.LineasTrabajo[k] = l;
            a.LineasTrabajo2[k] = l;
        }
    }
    ventana_->MostrarMapaEstrellas(u.estrellas);
    if (!DesdeAsistente())
        ListSel->setFocus();
    if (!imprimiendo_) {
        ListSel->setFont(Fuente("Courier New", a.AjusteFuente + 10, true));
        llenarListSel(u.lineas);
    }
}

void AreaDetallesGrado::BotReqClick()
{
    if (!elegirCarrera())
        return;
    Almacen &a = almacen();
    const int32_t d = estadoInfo().CarreraElegida;
    ventana_->Pasar(&EstadoVistaInfo::MostrarGrado, ParteGrado::Requisitos);
    const std::vector<std::string> lineas = LineasRequisitos(d);
    if (imprimiendo_) {
        RequisitosAImpresion(lineas);
    } else {
        ListSel->setFont(Fuente("Times New Roman", a.AjusteFuente + 12));
        llenarListSel(lineas);
    }
}

void MostrarPerfil(QTextEdit *texto, const std::vector<std::string> &seccion)
{
    texto->clear();
    QTextCursor c(texto->document());
    QTextCharFormat formato;
    formato.setForeground(Granate);
    formato.setFontWeight(QFont::Bold);
    c.setCharFormat(formato);
    c.insertText(seccion.empty() ? QString() : ATexto(seccion.front()));
    QTextList *lista = nullptr;
    for (size_t i = 1; i < seccion.size(); ++i) {
        const std::string &linea = seccion[i];
        c.insertBlock(QTextBlockFormat());
        if (!linea.empty() && linea[0] == '*') {
            if (lista)
                lista->add(c.block());
            else
                lista = c.createList(QTextListFormat::ListDisc);
            c.setCharFormat(formato);
            c.insertText(ATexto(Copia(linea, 3, int(linea.size()))));
            continue;
        }
        if (c.currentList())
            c.currentList()->remove(c.block());
        c.setBlockFormat(QTextBlockFormat());
        lista = nullptr;
        formato = QTextCharFormat();
        if (EsEncabezadoPerfil(linea)) {
            formato.setForeground(Verde);
            formato.setFontWeight(QFont::Bold);
        } else {
            formato.setForeground(Qt::black);
            formato.setFontWeight(QFont::Normal);
        }
        c.setCharFormat(formato);
        c.insertText(ATexto(linea));
    }
    for (const char *palabra : {"profesiones", "ocupación", "trabajar"})
        ResaltarPalabra(texto, QString::fromUtf8(palabra));
    QTextCursor inicio(texto->document());
    texto->setTextCursor(inicio);
    texto->ensureCursorVisible();
}

void ResaltarPalabra(QTextEdit *texto, const QString &palabra)
{
    QTextDocument *doc = texto->document();
    QTextCursor edicion(doc);
    edicion.beginEditBlock();
    QTextCharFormat rojo;
    rojo.setForeground(Qt::red);
    QTextCursor c = doc->find(palabra, 0, QTextDocument::FindWholeWords);
    while (!c.isNull()) {
        c.mergeCharFormat(rojo);
        c = doc->find(palabra, c, QTextDocument::FindWholeWords);
    }
    edicion.endEditBlock();
}

void AreaDetallesGrado::BotSalClick()
{
    const Almacen &a = almacen();
    const int32_t d = estadoInfo().CarreraElegida;
    if (d < 1 || d > a.NumLineasCarreras)
        return;
    ventana_->Pasar(&EstadoVistaInfo::MostrarGrado, ParteGrado::Perfil);
    const std::string enIdioma = a.CarpetaIdioma + "grados.txt";
    const std::string nombre = BuscarFichero(enIdioma).isEmpty() ? a.CarpetaAplicacion + "grados.txt" : enIdioma;
    const QByteArray datos = LeerTextoOLanzar(nombre);
    std::vector<std::string> lineas;
    RecorrerLineas({datos.constData(), size_t(datos.size())},
                   [&](std::string_view l) { lineas.emplace_back(l); });
    MostrarPerfil(RichEdit1, SeccionPerfil(lineas, a.TablaGrados[d].Codigo));
}

void AreaDetallesGrado::BotCorteMouseUp()
{
    OcultarMapaEstrellas();
    AbrirAccesoUniversidad(AccesoUniversidad::Selectividad);
}

void AreaDetallesGrado::BotPondeMouseUp()
{
    OcultarMapaEstrellas();
    AbrirAccesoUniversidad(AccesoUniversidad::Ponderacion);
}

void AreaDetallesGrado::BotFPGradosMouseUp()
{
    OcultarMapaEstrellas();
    AbrirAccesoUniversidad(AccesoUniversidad::PasarelaFP);
}

std::vector<std::string> AreaDetallesGrado::LineasRichEdit() const
{
    std::vector<std::string> lineas;
    for (QTextBlock b = RichEdit1->document()->begin(); b.isValid(); b = b.next())
        for (std::string &l : PartirLinea(AWin1252(b.text()), 65))
            lineas.push_back(std::move(l));
    return lineas;
}

void AreaDetallesGrado::BotImprimirNClick()
{
    const EstadoVistaInfo &vista = ventana_->Vista();
    if (vista.vista() != VistaInfo::Arbol)
        return;
    Almacen &a = almacen();
    int32_t d = vista.grado();
    // The tree's selection, also one kept from an earlier visit, is the
    // degree printed and then shown with its heading and buttons.
    if (!vista.gradoDeLista()) {
        if (!GradoSeleccionado || !GradoSeleccionado(d) || d < 1)
            return;
        if (d != vista.grado())
            ventana_->Pasar(&EstadoVistaInfo::ElegirGrado, d,
                            ATexto(QuitaBlancos(a.LineasCarreras[d].vista())).trimmed(), false);
    }
    if (d < 1)
        return;
    a.NumLineasImpresion = 0;
    imprimiendo_ = true;
    // Print mode ends however the report ends.
    struct FinImpresion {
        bool &b;
        ~FinImpresion() { b = false; }
    } fin{imprimiendo_};
    a.LineasTrabajo2[0] = SubtituloInforme(d);
    BotUniClick();
    BotReqClick();
    BotSalClick();
    const int n = CerrarInforme(LineasRichEdit());
    imprimiendo_ = false;
    if (ConfirmarImpresion(ListSel->window()))
        ImprimirListaTresColumnas(a.LineasImpresion, n, false);
}
