#include "shell/controles.h"
#include "core/mensajes.h"
#include "info/area_universidades.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "shell/impresion.h"
#include "core/informe.h"
#include "shell/impresion_texto.h"
#include "core/textos.h"
#include "info/estado_info.h"
#include "info/marco_comun.h"
#include "info/marco_info.h"
#include "info/ventana_info.h"
#include "components/lugares_navegador.h"
#include "shell/rutinas_ventana.h"
#include "info/universidades_datos.h"
#include "platform/ficheros.h"
#include "shell/valores_inicio.h"
#include "shell/ventana.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

AreaUniversidades::AreaUniversidades(QWidget *superficie, MarcoComun *marco, VentanaInfo *ventana)
    : QObject(superficie), marco_(marco), ventana(ventana), ListComunidad(marco->ListComunidad), ListSel(marco->ListSel)
{
    PanelMenu = new QFrame(superficie);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    PanelMenu->setGeometry(362, 190, 300, 344);
    PanelMenu->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMenu->setAutoFillBackground(true);
    PanelMenu->hide();
    const char *nombres[6] = {"menunuevo1", "menuCarUni3", "BotMaster", "Menui4", "menui6", "menui5"};
    QPushButton **botones[6] = {&menunuevo1, &menuCarUni3, &BotMaster, &Menui4, &menui6, &menui5};
    for (int i = 0; i < 6; ++i)
        *botones[i] = Boton(PanelMenu, nombres[i], {20, 20 + 52 * i, 260, 42});

    BotIntUni = Boton(marco->PanelSel, "BotIntUni", {6, 4, 260, 30});
    BotIntUni->hide();
    LabelMaster = new QLabel(marco->PanelSel);
    LabelMaster->setObjectName(QStringLiteral("LabelMaster"));
    LabelMaster->setGeometry(10, 6, 535, 28);
    LabelMaster->hide();
    LabelMaster2 = new QLabel(marco->PanelSel);
    LabelMaster2->setObjectName(QStringLiteral("LabelMaster2"));
    LabelMaster2->setGeometry(10, 38, 535, 28);
    LabelMaster2->setCursor(Qt::PointingHandCursor);
    LabelMaster2->installEventFilter(this);
    LabelMaster2->hide();

    connect(menuCarUni3, &QPushButton::clicked, this, Protegido(this, &AreaUniversidades::MenuCarUni3Click));
    connect(BotMaster, &QPushButton::clicked, this, Protegido(this, &AreaUniversidades::BotMasterClick));
    connect(menui6, &QPushButton::clicked, this, Protegido(this, &AreaUniversidades::menui6Click));
    connect(menui5, &QPushButton::clicked, this, Protegido(this, &AreaUniversidades::menui5Click));
    connect(marco->BotImprimir, &QPushButton::clicked, this, Protegido(this, &AreaUniversidades::BotImprimirClick));
    connect(BotIntUni, &QPushButton::clicked, this, Protegido(this, &AreaUniversidades::BotIntUniMouseUp));
    connect(ListComunidad, &QListWidget::itemClicked, this, Protegido([this] { ListComunidadClick(); }));
    // The first press of a double-click on the map puts this list under the pointer.
    SinDobleClic(ListComunidad);
    connect(ListSel, &QListWidget::itemDoubleClicked, this, Protegido([this] { ListSelDblClick(); }));
}

void AreaUniversidades::PonerTextos()
{
    const Almacen &a = almacen();
    menunuevo1->setText(Texto(523));
    menuCarUni3->setText(Texto(503));
    BotMaster->setText(Texto(551));
    Menui4->setText(Texto(524));
    menui6->setText(Texto(300));
    menui5->setText(Texto(82));
    BotIntUni->setText(Texto(173));
    BotIntUni->setToolTip(Texto(174));
    LabelMaster->setText(Texto(535) + QStringLiteral(" ?"));
    LabelMaster2->setText(inicio().WebMaster);
    LabelMaster2->setToolTip(Texto(174));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(12 + a.AjusteFuente);
    f.setBold(true);
    for (QPushButton *b : {menunuevo1, menuCarUni3, BotMaster, Menui4, menui6, menui5})
        b->setFont(f);
    PanelMenu->setStyleSheet(QStringLiteral("QFrame#PanelMenu { background: %1; }").arg(inicio().ColorFondoPanel.name()));
    QFont enlace = Fuente("Times New Roman", 12 + a.AjusteFuente, true);
    enlace.setUnderline(true);
    LabelMaster2->setFont(enlace);
    LabelMaster2->setStyleSheet(QStringLiteral("color: blue;"));
    LabelMaster->setFont(Fuente("Times New Roman", 12 + a.AjusteFuente, true));
}

bool AreaUniversidades::eventFilter(QObject *o, QEvent *e)
{
    if (o == LabelMaster2 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
        LabelMaster2MouseUp();
    return QObject::eventFilter(o, e);
}

void AreaUniversidades::MenuCarUni3Click()
{
    ventana->Pasar(&EstadoVistaInfo::EntrarMapaUniversidades);
    if (Mapa) {
        // Nothing another view left on the browser (a centres grid, stars).
        Mapa->Cerrar();
        Mapa->MostrarMapa();
    }
    ListSel->clear();
    ListSel->setCursor(Qt::PointingHandCursor);
}

void AreaUniversidades::ClicComunidad(int r)
{
    Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    // Ceuta and Melilla have their universities with Andalusia.
    if (r == 18 || r == 19)
        r = 1;
    const VistaInfo v = ventana->Vista().vista();
    if (v != VistaInfo::MapaUniversidades && v != VistaInfo::Universidades)
        return; // the art views list their centres themselves
    const std::vector<int> unis = UniversidadesDeComunidad(r);
    a.LineasTrabajo[0] = QuitaBlancos(Copia(a.LineasComunidades[r].vista(), 3, 60));
    if (Mapa) {
        Mapa->PanelMapa->hide();
        Mapa->OcultarMapas();
    }
    ventana->Pasar(&EstadoVistaInfo::ElegirComunidad, r);
    ListComunidad->clear();
    ListComunidad->raise();
    e.FilasUniversidades = 0;
    for (int u : unis) {
        e.UniversidadDeFila[++e.FilasUniversidades] = u;
        ListComunidad->addItem(ATexto(QuitaBlancos(a.NombresUniversidades[u].vista())));
    }
    if (unis.empty())
        ListComunidad->addItem(Texto(292));
}

void AreaUniversidades::rellenarListSel(const QStringList &filas, int puntos)
{
    QListWidget *l = ListSel;
    if (puntos > 0)
        l->setFont(Fuente("Courier New", puntos, true));
    MostrarPanelRollo(l, 0);
    l->clear();
    l->addItems(filas);
    MostrarPanelRollo(l, 1);
}

void AreaUniversidades::ListComunidadClick()
{
    const Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    const int fila = ListComunidad->currentRow();
    if (fila < 0)
        return;
    const VistaInfo v = ventana->Vista().vista();
    if (v == VistaInfo::Universidades) {
        // "No se estudia..." is no university.
        if (fila + 1 > e.FilasUniversidades)
            return;
        const int u = e.UniversidadDeFila[fila + 1];
        for (int k = 1; k <= 300; ++k)
            e.EstudioPorFila[k] = 0;
        const std::vector<FilaEstudio> filas = FilasUniversidad(u);
        QStringList textos;
        int k = 0;
        for (const FilaEstudio &f : filas) {
            e.EstudioPorFila[++k] = f.estudio;
            textos << ATexto(f.texto);
        }
        e.UniversidadElegida = u;
        ventana->Pasar(&EstadoVistaInfo::ElegirUniversidad, u, ListComunidad->currentItem()->text());
        rellenarListSel(textos, 10 + a.AjusteFuente);
        return;
    }
    // The art views' list clicks are the art area's.
    if (v != VistaInfo::OtrosEstudios)
        return;
    e.CarreraElegida = fila + 1;
    ventana->Pasar(&EstadoVistaInfo::ElegirEstudio, fila + 1);
    MostrarAsignaturasOtros(false);
}

void AreaUniversidades::ListSelDblClick()
{
    const Almacen &a = almacen();
    const EstadoInfo &e = estadoInfo();
    const EstadoVistaInfo &vista = ventana->Vista();
    if (vista.vista() != VistaInfo::Universidades || vista.universidad() < 1)
        return;
    const int fila = ListSel->currentRow() + 1;
    if (fila < 1 || fila > 1300)
        return;
    const int k = e.EstudioPorFila[fila];
    if (k < 1 || k > a.NumLineasCarreras)
        return;
    // The degree shown in the tree, as if chosen there.
    ventana->Pasar(&EstadoVistaInfo::ElegirGrado, k, ATexto(QuitaBlancos(a.LineasCarreras[k].vista())).trimmed(), true);
    ventana->AbrirTodosLosGrados();
    ventana->AbrirGrado();
}

void AreaUniversidades::BotIntUniMouseUp()
{
    const Almacen &a = almacen();
    const int u = estadoInfo().UniversidadElegida;
    if (u < 1 || u > a.NumUniversidades)
        return;
    AbrirDireccionWeb(ATexto(DireccionUniversidad(u)));
}

void AreaUniversidades::menui6Click()
{
    const Almacen &a = almacen();
    // No study chosen yet: no heading, not even the last degree's.
    ventana->Pasar(&EstadoVistaInfo::EntrarOtrosEstudios);
    ListComunidad->clear();
    for (int k = 1; k <= a.NumLineasOtros; ++k)
        ListComunidad->addItem(ATexto(QuitaBlancos(a.LineasOtros[k].vista())));
}

void AreaUniversidades::MostrarAsignaturasOtros(bool imprimir)
{
    Almacen &a = almacen();
    const int k = estadoInfo().CarreraElegida;
    if (k < 1 || k > a.NumLineasOtros)
        return;
    if (!imprimir) {
        QStringList textos;
        for (const std::string &l : PlanOtros(k))
            textos << ATexto(l);
        rellenarListSel(textos, 0);
        return;
    }
    const std::vector<std::string> lineas = LineasImpresionPlan(k);
    for (size_t i = 0; i < lineas.size(); ++i)
        a.LineasTrabajo[long(i + 1)] = lineas[i];
    ImprimirListaTexto(a.LineasTrabajo, int(lineas.size()), 5, [this] { return ConfirmarImpresion(PadreDialogos(ventana)); });
}

void AreaUniversidades::BotMasterClick()
{
    const Almacen &a = almacen();
    LabelMaster2->setText(inicio().WebMaster);
    LabelMaster2->setToolTip(QStringLiteral("Clic~Clic - ") + Texto(174));
    // The way back is there even when the text cannot be read.
    ventana->Pasar(&EstadoVistaInfo::EntrarMaster);
    QTextEdit *t = marco_->RichEdit1;
    t->clear();
    t->setFocus();
    const std::string nombre = a.CarpetaIdioma + "master.txt";
    const QByteArray datos = LeerTextoOLanzar(nombre);
    std::vector<std::string> lineas;
    RecorrerLineas({datos.constData(), size_t(datos.size())}, [&](std::string_view l) { lineas.emplace_back(l); });
    LlenarTextoMaster(t->document(), lineas, 9);
    QTextCursor inicio(t->document());
    t->setTextCursor(inicio);
    t->ensureCursorVisible();
    t->viewport()->setCursor(Qt::ForbiddenCursor);
    ventana->Pasar(&EstadoVistaInfo::MasterLeido);
}

void AreaUniversidades::LabelMaster2MouseUp() { AbrirDireccionAjustes(inicio().WebMaster, "WebMaster"); }

void AreaUniversidades::menui5Click() { ventana->VolverAlInicio(); }

void AreaUniversidades::Cerrar() { ListComunidad->clear(); }

void AreaUniversidades::BotImprimirClick()
{
    EstadoInfo &e = estadoInfo();
    const VistaInfo vista = ventana->Vista().vista();
    if (vista == VistaInfo::Master) {
        if (!ConfirmarImpresion(PadreDialogos(ventana)))
            return;
        QTextDocument *doc = marco_->RichEdit1->document();
        doc->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Master"));
        ImpresoraActual().setDocName(QStringLiteral("Master"));
        doc->print(&ImpresoraActual());
        return;
    }
    // What is printed is what shows, whichever row the keys have
    // highlighted since.
    if (vista == VistaInfo::OtrosEstudios) {
        if (ventana->Vista().estudio() < 1)
            return;
        e.CarreraElegida = ventana->Vista().estudio();
        MostrarAsignaturasOtros(true);
        return;
    }
    if (vista == VistaInfo::LugaresFP) {
        if (Mapa)
            Mapa->ImprimirLugar();
        return;
    }
    // Only a university chosen in this view has a list to print.
    const int u = ventana->Vista().universidad();
    if (vista != VistaInfo::Universidades || u < 1)
        return;
    std::vector<std::string> filas;
    for (int i = 0; i < ListSel->count(); ++i)
        filas.push_back(AWin1252(ListSel->item(i)->text()));
    const std::vector<std::string> lineas = LineasImpresionUniversidad(u, filas);
    Informe informe;
    informe.Empezar();
    for (const std::string &l : lineas)
        informe.Linea(l);
    ImprimirListaInforme(int(lineas.size()), 6, [this] { return ConfirmarImpresion(PadreDialogos(ventana)); });
}
