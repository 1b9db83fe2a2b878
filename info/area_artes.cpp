#include "shell/controles.h"
#include "core/mensajes.h"
#include "shell/valores_inicio.h"
#include "info/area_artes.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "platform/web.h"
#include "core/cargadores.h"
#include "shell/impresion.h"
#include "core/informe.h"
#include "core/textos.h"
#include "info/marco_comun.h"
#include "info/marco_info.h"
#include "info/estado_info.h"
#include "info/ventana_info.h"
#include "components/lugares_datos.h"
#include "components/lugares_navegador.h"
#include "shell/rutinas_ventana.h"
#include "shell/ventana.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

int32_t &NumLineasArte(TipoArte t)
{
    EstadoInfo &e = estadoInfo();
    switch (t) {
    case TipoArte::Plastica: return e.NumLineasArtesPlasticas;
    case TipoArte::Musica: return e.NumLineasMusica;
    case TipoArte::Danza: return e.NumLineasDanza;
    case TipoArte::Dramatico: return e.NumLineasDramatico;
    }
    return e.NumLineasMusica;
}

} // namespace

AreaArtes::AreaArtes(QWidget *superficie, MarcoComun *marco, NavegadorLugares *mapa, QPoint esquinaMenu,
                     VentanaInfo *ventana)
    : QObject(superficie), marco_(marco), mapa_(mapa), ventana_(ventana)
{
    PanelMenu4 = new QFrame(superficie);
    PanelMenu4->setObjectName(QStringLiteral("PanelMenu4"));
    PanelMenu4->setGeometry(esquinaMenu.x(), esquinaMenu.y(), 300, 240);
    PanelMenu4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMenu4->setAutoFillBackground(true);
    PanelMenu4->hide();
    BotArtesPlas = BotonOculto(PanelMenu4, "BotArtesPlas", {20, 20, 260, 42});
    BotMusica = BotonOculto(PanelMenu4, "BotMusica", {20, 72, 260, 42});
    BotDanza = BotonOculto(PanelMenu4, "BotDanza", {20, 124, 260, 42});
    BotDramatico = BotonOculto(PanelMenu4, "BotDramatico", {20, 176, 260, 42});
    for (QPushButton *b : {BotArtesPlas, BotMusica, BotDanza, BotDramatico})
        b->show();

    // In the places of the degree buttons, which the art view hides.
    BotArtesTit = BotonOculto(marco->PanelSel, "BotArtesTit", {6, 4, 120, 30});
    BotArtesEsp = BotonOculto(marco->PanelSel, "BotArtesEsp", {132, 4, 150, 30});
    BotArtesLug = BotonOculto(marco->PanelSel, "BotArtesLug", {288, 4, 170, 30});
    listSel_ = marco->ListSel;
    filasSel_ = marco->ListSel->viewport();
    filasSel_->setMouseTracking(true);
    filasSel_->installEventFilter(this);

    connect(BotArtesPlas, &QPushButton::clicked, this, Protegido([this] { AbrirArte(TipoArte::Plastica); }));
    connect(BotMusica, &QPushButton::clicked, this, Protegido([this] { AbrirArte(TipoArte::Musica); }));
    connect(BotDanza, &QPushButton::clicked, this, Protegido([this] { AbrirArte(TipoArte::Danza); }));
    connect(BotDramatico, &QPushButton::clicked, this, Protegido([this] { AbrirArte(TipoArte::Dramatico); }));
    connect(BotArtesTit, &QPushButton::clicked, this, Protegido(this, &AreaArtes::BotArtesTitClick));
    connect(BotArtesEsp, &QPushButton::clicked, this, Protegido(this, &AreaArtes::BotArtesEspClick));
    connect(BotArtesLug, &QPushButton::clicked, this, Protegido(this, &AreaArtes::BotArtesLugClick));
    connect(marco->ListComunidad, &QListWidget::itemClicked, this, Protegido(this, &AreaArtes::ListComunidadClick));
    connect(marco->ListSel, &QListWidget::itemDoubleClicked, this, Protegido(this, &AreaArtes::ListSelDblClick));
}

void AreaArtes::PonerTextos()
{
    const Almacen &a = almacen();
    BotArtesPlas->setText(Texto(525));
    BotMusica->setText(Texto(526));
    BotDanza->setText(Texto(527));
    BotDramatico->setText(Texto(528));
    BotArtesTit->setText(Texto(533));
    BotArtesEsp->setText(Texto(534));
    BotArtesLug->setText(Texto(535));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(12 + a.AjusteFuente);
    f.setBold(true);
    for (QPushButton *b : {BotArtesPlas, BotMusica, BotDanza, BotDramatico})
        b->setFont(f);
    const QColor panel = inicio().ColorFondoPanel.isValid() ? inicio().ColorFondoPanel : QColor(Qt::white);
    PanelMenu4->setStyleSheet(QStringLiteral("QFrame#PanelMenu4 { background: %1; }").arg(panel.name()));
}

TipoArte AreaArtes::TipoActual() const { return ventana_->Vista().arte(); }

bool AreaArtes::enArte(TipoArte t) const
{
    const EstadoVistaInfo &v = ventana_->Vista();
    return v.vista() == VistaInfo::Arte && v.arte() == t;
}

LineasArte AreaArtes::LineasCargadas() const { return LineasCargadas(TipoActual()); }

LineasArte AreaArtes::LineasCargadas(TipoArte t)
{
    const Almacen &a = almacen();
    const int n = std::min<int>(NumLineasArte(t), TTablaLineas::ultimo);
    LineasArte l;
    for (int k = 1; k <= n; ++k)
        l.push_back(a.LineasTrabajo2[k].str());
    return l;
}

void AreaArtes::llenarListSel(const LineasArte &l)
{
    QListWidget *lista = marco_->ListSel;
    lista->clear();
    for (const std::string &s : l)
        lista->addItem(ATexto(s));
}

void AreaArtes::Menui4MouseMove()
{
    PanelMenu4->show();
    PanelMenu4->raise();
}

void AreaArtes::OcultarSubmenu()
{
    if (PanelMenu4)
        PanelMenu4->hide();
}

void AreaArtes::AbrirArte(TipoArte t)
{
    Almacen &a = almacen();
    PanelMenu4->hide();
    ventana_->Pasar(&EstadoVistaInfo::EntrarArte, t, Texto(TituloArte(t)));
    CargarLineas(a.CarpetaIdioma + FicheroArte(t), a.LineasTrabajo2, NumLineasArte(t), a.AnchoLineaLarga);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(a.AjusteFuente + 12);
    marco_->ListSel->setFont(f);
    llenarListSel(IntroduccionArte(LineasCargadas()));
}

void AreaArtes::BotArtesTitClick()
{
    ventana_->Pasar(&EstadoVistaInfo::MostrarParteArte, ParteArte::Introduccion);
    marco_->ListSel->setCursor(Qt::ForbiddenCursor);
    llenarListSel(IntroduccionArte(LineasCargadas()));
}

void AreaArtes::BotArtesEspClick()
{
    marco_->ListSel->setCursor(Qt::ForbiddenCursor);
    const LineasArte l = LineasCargadas();
    ventana_->Pasar(&EstadoVistaInfo::MostrarParteArte, ParteArte::Especialidades);
    if (TipoActual() == TipoArte::Plastica) {
        QListWidget *lista = marco_->ListComunidad;
        lista->raise();
        lista->clear();
        for (const std::string &s : EspecialidadesPlasticas(l))
            lista->addItem(ATexto(s));
        return;
    }
    llenarListSel(EspecialidadesArte(l));
}

void AreaArtes::ListComunidadClick()
{
    if (!enArte(TipoArte::Plastica) || ventana_->Vista().parteArte() != ParteArte::Especialidades)
        return;
    QListWidget *comunidad = marco_->ListComunidad;
    const int s = comunidad->currentRow();
    if (s < 0)
        return;
    estadoInfo().CarreraElegida = s;
    ventana_->Pasar(&EstadoVistaInfo::ElegirEspecialidad,
                    ATexto(QuitaBlancos(AWin1252(comunidad->currentItem()->text()))));
    const LineasArte centros = CentrosEspecialidad(LineasCargadas(), s);
    // A speciality without centres shows none, never the previous one's.
    QStringList filas;
    for (const std::string &c : centros)
        filas << ATexto(c);
    QListWidget *lista = marco_->ListSel;
    QStringList actuales;
    for (int i = 0; i < lista->count(); ++i)
        actuales << lista->item(i)->text();
    if (actuales == filas)
        return;
    MostrarPanelRollo(marco_->PanelSel, 0);
    lista->clear();
    lista->addItems(filas);
    MostrarPanelRollo(marco_->PanelSel, 1);
}

void AreaArtes::BotArtesLugClick()
{
    const TipoArte t = TipoActual();
    ventana_->Pasar(&EstadoVistaInfo::MostrarParteArte, ParteArte::Lugares);
    if (t == TipoArte::Plastica) {
        if (NavegadorLugares *m = mapa_) {
            if (mapaConectado_ != m->mapa) {
                connect(m, &NavegadorLugares::regionPulsada, this, Protegido([this](MapaRegiones cual, int r) {
                            if (cual == MapaRegiones::Comunidades)
                                mapaClick(r);
                        }));
                mapaConectado_ = m->mapa;
            }
            // Only the art centres beside this map, never another view's grid.
            m->Cerrar();
            m->MostrarMapa();
            m->PanelEstrellas->raise();
        }
        marco_->ListSel->setCursor(Qt::ForbiddenCursor);
        return;
    }
    llenarListSel(LugaresArte(t, LineasCargadas()));
    marco_->ListSel->setCursor(Qt::PointingHandCursor);
}

void AreaArtes::mapaClick(int r)
{
    if (!enArte(TipoArte::Plastica) || ventana_->Vista().parteArte() != ParteArte::Lugares || r < 1 || r > 19)
        return;
    ClicComunidad(r);
}

void AreaArtes::ClicComunidad(int r)
{
    if (r == 18 || r == 19)
        r = 1;
    ventana_->Pasar(&EstadoVistaInfo::ElegirComunidadArte, r, ATexto(NombreComunidad(r)));
    llenarListSel(CentrosComunidad(LineasCargadas(), r));
}

void AreaArtes::ListSelDblClick()
{
    if (ventana_->Vista().vista() != VistaInfo::Arte || TipoActual() == TipoArte::Plastica)
        return;
    const QListWidgetItem *i = marco_->ListSel->currentItem();
    if (!i)
        return;
    const QUrl url = DireccionWebArte(AWin1252(i->text()));
    if (url.isValid())
        AbrirDireccionWeb(url.toString());
}

void AreaArtes::BotImprimirNClick()
{
    Almacen &a = almacen();
    if (ventana_->Vista().vista() != VistaInfo::Arte)
        return;
    const TipoArte t = TipoActual();
    // The whole description, whatever the mouse last rested on.
    const InformeArte inf = ConstruirInformeArte(t, LineasCargadas());
    Informe informe;
    informe.Empezar();
    informe.Subtitulo(a.Textos[TituloArte(t)].str());
    informe.OlvidarNegritas();
    informe.Blanco();
    for (const std::string &s : inf.lineas) {
        if (informe.Lleno())
            break;
        if (!s.empty() && s[0] == '-')
            informe.Negrita(s);
        else
            informe.Linea(s);
    }
    const int n = informe.Num();
    // The description alone, without the specialities or the map beside it.
    ventana_->Pasar(&EstadoVistaInfo::MostrarParteArte, ParteArte::Introduccion);
    QListWidget *lista = marco_->ListSel;
    lista->clear();
    for (int k = 0; k <= n; ++k)
        lista->addItem(ATexto(informe[k].vista()));
    if (ConfirmarImpresion(PadreDialogos(ventana_)))
        ImprimirLista(a.LineasImpresion, n, false, 12);
}

void AreaArtes::Cerrar() { OcultarSubmenu(); }

bool AreaArtes::eventFilter(QObject *o, QEvent *e)
{
    // The list's hint is about a web address: in the art views it shows only
    // over a row that holds one; the other views keep it.
    if (o == filasSel_ && e->type() == QEvent::MouseMove) {
        if (!listSel_->toolTip().isEmpty())
            pistaSel_ = listSel_->toolTip();
        bool enlace = true;
        if (ventana_->Vista().vista() == VistaInfo::Arte) {
            const QListWidgetItem *i = marco_->ListSel->itemAt(static_cast<QMouseEvent *>(e)->position().toPoint());
            enlace = TipoActual() != TipoArte::Plastica && i && DireccionWebArte(AWin1252(i->text())).isValid();
        }
        listSel_->setToolTip(enlace ? pistaSel_ : QString());
    }
    return QObject::eventFilter(o, e);
}
