#include "shell/controles.h"
#include "core/mensajes.h"
#include "shell/valores_inicio.h"
#include "info/area_arbol.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/textos.h"
#include "info/marco_comun.h"
#include "info/marco_info.h"
#include "info/estado_info.h"
#include "info/ventana_info.h"
#include "shell/impresion.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QColor Marino(0, 0, 128);

QIcon Icono(int n)
{
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (n) {
    case 0: // a closed folder
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 14, 10);
        p.drawRect(1, 2, 6, 2);
        break;
    case 1: // a book
        p.setBrush(QColor(70, 110, 200));
        p.drawRect(3, 2, 10, 12);
        p.drawLine(5, 5, 11, 5);
        break;
    default: // the chosen book
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(3, 2, 10, 12);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(5, 8, 7, 11);
        p.drawLine(7, 11, 11, 5);
        break;
    }
    return QIcon(px);
}

QLabel *Rotulo(QWidget *padre, const QString &nombre, QRect r, int px = 13, bool negrita = true)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

QFrame *Caja(QWidget *padre, QRect r, const QColor &fondo)
{
    auto *c = new QFrame(padre);
    c->setGeometry(r);
    c->setFrameStyle(QFrame::Box);
    c->setStyleSheet(QStringLiteral("background: %1; border: 2px solid #404040; border-radius: 8px;").arg(fondo.name()));
    return c;
}

// A word written downwards, one letter a line: the letters shrink until
// every line fits the label's height.
void EncajarHaciaAbajo(QLabel *l)
{
    QFont f = l->font();
    for (int px = 12; px >= 7; --px) {
        f.setPixelSize(px);
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, l->width(), 10000),
                                                     Qt::AlignHCenter | Qt::TextWordWrap, l->text());
        if (r.height() <= l->height())
            break;
    }
    l->setFont(f);
}

} // namespace

void DibujoArbol::initStyleOption(QStyleOptionViewItem *op, const QModelIndex &i) const
{
    QStyledItemDelegate::initStyleOption(op, i);
    const bool cabecera = i.parent().isValid() == false && i.model()->hasChildren(i);
    QColor color = cabecera ? QColor(Qt::blue) : Marino;
    if (!cabecera && (op->state & QStyle::State_MouseOver))
        color = Qt::red;
    if (op->state & QStyle::State_HasFocus)
        color = Qt::white;
    op->palette.setColor(QPalette::Text, color);
    op->palette.setColor(QPalette::HighlightedText, op->state & QStyle::State_HasFocus ? QColor(Qt::white) : color);
}

AreaArbolGrados::AreaArbolGrados(QWidget *superficie, MarcoComun *marco, VentanaInfo *ventana)
    : QObject(superficie), marco_(marco), ventana(ventana)
{
    for (int i = 0; i < 3; ++i)
        iconos_[i] = Icono(i);

    PanelTree = new QFrame(superficie);
    PanelTree->setObjectName(QStringLiteral("PanelTree"));
    PanelTree->setGeometry(25, 64, 410, 617);
    PanelTree->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTree->setAutoFillBackground(true);
    PanelTree->hide();

    ButtonTodos = Boton(PanelTree, "ButtonTodos", {8, 8, 120, 26});
    ComboAgru = new QComboBox(PanelTree);
    ComboAgru->setObjectName(QStringLiteral("ComboAgru"));
    ComboAgru->setGeometry(136, 8, 266, 26);
    ComboAgru->setCursor(Qt::PointingHandCursor);

    Tree = new QTreeWidget(PanelTree);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setGeometry(1, 66, 405, 487);
    Tree->setHeaderHidden(true);
    Tree->setIndentation(19);
    Tree->setMouseTracking(true);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setItemDelegate(new DibujoArbol(Tree));
    Tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    Tree->setFont(f);

    menunuevo0 = Boton(PanelTree, "menunuevo0", {8, 36, 394, 26});
    ButtonRetroN = Boton(PanelTree, "ButtonRetroN", {8, 570, 190, 32});
    ButtonImpriN = Boton(PanelTree, "ButtonImpriN", {210, 570, 190, 32});

    connect(ButtonTodos, &QPushButton::clicked, this, Protegido(this, &AreaArbolGrados::ButtonTodosClick));
    connect(ComboAgru, &QComboBox::activated, this, Protegido(this, &AreaArbolGrados::ComboAgruChange));
    connect(Tree, &QTreeWidget::itemClicked, this, Protegido([this] { TreeClick(); }));
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, Protegido([this] { TreeDblClick(); }));
    connect(Tree, &QTreeWidget::currentItemChanged, this, Protegido(this, &AreaArbolGrados::elegirImagen));
    connect(ButtonRetroN, &QPushButton::clicked, this, Protegido(this, &AreaArbolGrados::ButtonRetroNClick));
    connect(ButtonImpriN, &QPushButton::clicked, this, Protegido(this, &AreaArbolGrados::ButtonImpriNClick));
    connect(menunuevo0, &QPushButton::clicked, this, Protegido(this, &AreaArbolGrados::menunuevo0Click));

    // The explanation of the new degrees, over the whole window.
    PanelGradosT = new QFrame(superficie);
    PanelGradosT->setObjectName(QStringLiteral("PanelGradosT"));
    PanelGradosT->setGeometry(0, 0, 1024, 768);
    PanelGradosT->setAutoFillBackground(true);
    PanelGradosT->setStyleSheet(QStringLiteral("QFrame#PanelGradosT { background: white; }"));
    PanelGradosT->hide();

    PanelGrado = new QFrame(PanelGradosT);
    PanelGrado->setObjectName(QStringLiteral("PanelGrado"));
    PanelGrado->setGeometry(40, 40, 944, 560);
    PanelGrado->setStyleSheet(QStringLiteral("QFrame#PanelGrado { background: white; }"));

    const QColor azul(200, 220, 255), verde(200, 240, 200), ocre(255, 230, 180);
    LabelG[0] = Rotulo(PanelGrado, QStringLiteral("LabelG0"), {200, 0, 560, 40}, 26);
    Caja(PanelGrado, {10, 210, 170, 110}, ocre);
    LabelG[4] = Rotulo(PanelGrado, QStringLiteral("LabelG4"), {15, 215, 160, 100}, 15);
    Rotulo(PanelGrado, QStringLiteral("flecha1"), {182, 235, 50, 50}, 36)->setText(QStringLiteral("\u2192"));
    Caja(PanelGrado, {235, 170, 220, 190}, azul);
    LabelG[1] = Rotulo(PanelGrado, QStringLiteral("LabelG1"), {240, 178, 210, 36}, 24);
    LabelG[2] = Rotulo(PanelGrado, QStringLiteral("LabelG2"), {240, 222, 210, 30}, 17);
    LabelG[7] = Rotulo(PanelGrado, QStringLiteral("LabelG7"), {240, 256, 210, 30}, 17);
    LabelG[3] = Rotulo(PanelGrado, QStringLiteral("LabelG3"), {240, 300, 210, 50}, 13, false);
    Rotulo(PanelGrado, QStringLiteral("flecha2"), {318, 110, 50, 60}, 36)->setText(QStringLiteral("\u2191"));
    Caja(PanelGrado, {250, 60, 190, 50}, verde);
    LabelG[5] = Rotulo(PanelGrado, QStringLiteral("LabelG5"), {255, 65, 180, 40}, 17);
    // Within the third cover, which hides it until its step.
    LabelGT = Rotulo(PanelGrado, QStringLiteral("LabelGT"), {212, 47, 12, 118}, 12);
    LabelGT->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelG[9] = Rotulo(PanelGrado, QStringLiteral("LabelG9"), {250, 380, 190, 30}, 15);
    Rotulo(PanelGrado, QStringLiteral("flecha3"), {458, 235, 50, 50}, 36)->setText(QStringLiteral("\u2192"));
    Caja(PanelGrado, {510, 170, 200, 190}, azul);
    LabelG[8] = Rotulo(PanelGrado, QStringLiteral("LabelG8"), {515, 178, 190, 36}, 24);
    LabelG[11] = Rotulo(PanelGrado, QStringLiteral("LabelG11"), {515, 222, 190, 30}, 17);
    LabelG[12] = Rotulo(PanelGrado, QStringLiteral("LabelG12"), {515, 256, 190, 30}, 17);
    Rotulo(PanelGrado, QStringLiteral("flecha4"), {585, 110, 50, 60}, 36)->setText(QStringLiteral("\u2191"));
    Caja(PanelGrado, {515, 60, 190, 50}, verde);
    LabelG[10] = Rotulo(PanelGrado, QStringLiteral("LabelG10"), {520, 65, 180, 40}, 17);
    Rotulo(PanelGrado, QStringLiteral("flecha5"), {712, 235, 50, 50}, 36)->setText(QStringLiteral("\u2192"));
    Caja(PanelGrado, {765, 170, 170, 190}, azul);
    Rotulo(PanelGrado, QStringLiteral("sigla"), {770, 230, 160, 60}, 30)->setText(QStringLiteral("ECTS"));
    LabelG[6] = Rotulo(PanelGrado, QStringLiteral("LabelG6"), {640, 470, 200, 30}, 15);
    LabelGTexto = Rotulo(PanelGrado, QStringLiteral("LabelGTexto"), {20, 520, 0, 34}, 17);
    LabelGTexto->setWordWrap(false);
    LabelGTexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelGTexto->setStyleSheet(QStringLiteral("color: #000080;"));

    // White covers over the parts that the steps uncover, in their order.
    const QRect cubiertas[8] = {{},
                                {230, 165, 232, 200},
                                {245, 375, 200, 40},
                                {205, 45, 245, 122},
                                {460, 165, 255, 200},
                                {505, 45, 210, 122},
                                {708, 230, 56, 60},
                                {0, 0, 0, 0}};
    for (int i = 1; i <= 7; ++i) {
        PanelMueve[i] = new QFrame(PanelGrado);
        PanelMueve[i]->setObjectName(i == 1 ? QStringLiteral("PanelMueve1")
                                     : i == 2 ? QStringLiteral("panelmueve2")
                                              : QStringLiteral("Panelmueve%1").arg(i));
        PanelMueve[i]->setGeometry(cubiertas[i]);
        PanelMueve[i]->setStyleSheet(QStringLiteral("background: white;"));
        PanelMueve[i]->raise();
    }
    // The seventh cover hides the European credits box.
    PanelMueve[7]->setGeometry(760, 165, 180, 200);
    PanelMueve[7]->raise();
    LabelGTexto->raise();

    BotAvanza = Boton(PanelGradosT, "BotAvanza", {700, 640, 120, 50});
    BotAvanza->setText(QStringLiteral("\u27A1"));
    QFont fa = BotAvanza->font();
    fa.setPixelSize(30);
    BotAvanza->setFont(fa);
    BotAcabarG = Boton(PanelGradosT, "BotAcabarG", {850, 650, 130, 34});

    Timergrado = new QTimer(this);
    Timergrado->setInterval(15);
    Timerfrase = new QTimer(this);
    Timerfrase->setInterval(15);
    connect(Timergrado, &QTimer::timeout, this, Protegido(this, &AreaArbolGrados::TimergradoTimer));
    connect(Timerfrase, &QTimer::timeout, this, Protegido(this, &AreaArbolGrados::TimerfraseTimer));
    connect(BotAvanza, &QPushButton::clicked, this, Protegido(this, &AreaArbolGrados::BotAvanzaClick));
    connect(BotAcabarG, &QPushButton::clicked, this, Protegido(this, &AreaArbolGrados::BotAcabarGClick));
}

void AreaArbolGrados::PonerTextos()
{
    ButtonTodos->setText(Texto(372));
    ButtonRetroN->setText(Texto(82));
    ButtonImpriN->setText(Texto(36));
    menunuevo0->setText(Texto(553));
    ComboAgru->clear();
    ComboAgru->setPlaceholderText(Texto(373));
    ComboAgru->addItems({Texto(374), Texto(375), Texto(376), Texto(377)});
    ComboAgru->setCurrentIndex(-1);
    PanelTree->setStyleSheet(QStringLiteral("QFrame#PanelTree { background: %1; }").arg(inicio().ColorFondoPanel.name()));
}

void AreaArbolGrados::menunuevo1Click() { ventana->Pasar(&EstadoVistaInfo::EntrarArbol); }

void AreaArbolGrados::LlenarArbol(const std::vector<FilaArbol> &filas)
{
    RellenarRanking(filas);
    Tree->clear();
    QTreeWidgetItem *padre = nullptr;
    QList<QTreeWidgetItem *> arriba;
    for (const FilaArbol &f : filas) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, ATexto(QuitaBlancos(f.texto)));
        item->setIcon(0, iconos_[f.imagen]);
        item->setData(0, RolGrado, f.grado);
        item->setData(0, RolImagen, f.imagen);
        if (f.nivel == 1 && padre) {
            padre->addChild(item);
        } else {
            arriba.append(item);
            padre = item;
        }
    }
    Tree->addTopLevelItems(arriba);
}

void AreaArbolGrados::ButtonTodosClick()
{
    LlenarArbol(FilasSinAgrupar());
    // The tree is flat again: the box names no grouping.
    ComboAgru->setCurrentIndex(-1);
}

void AreaArbolGrados::ComboAgruChange(int indice)
{
    switch (indice) {
    case 0: LlenarArbol(ArbolPorTituloParecido()); break;
    case 1: LlenarArbol(ArbolPorRamas()); break;
    case 2: LlenarArbol(ArbolPorItinerario()); break;
    case 3: LlenarArbol(ArbolPorActividades()); break;
    default: break;
    }
}

void AreaArbolGrados::elegirImagen(QTreeWidgetItem *actual, QTreeWidgetItem *anterior)
{
    if (anterior)
        anterior->setIcon(0, iconos_[anterior->data(0, RolImagen).toInt()]);
    if (actual) {
        const int nivel = actual->parent() ? 1 : 0;
        actual->setIcon(0, iconos_[ImagenSeleccion(estadoInfo().GrupoParecidoVisible, nivel, actual->childCount() > 0)]);
    }
}

bool AreaArbolGrados::GradoSeleccionado(int32_t &grado) const
{
    QTreeWidgetItem *item = Tree->currentItem();
    if (!item || !item->isSelected())
        return false;
    grado = item->data(0, RolGrado).toInt();
    return true;
}

void AreaArbolGrados::TreeClick()
{
    elegirImagen(Tree->currentItem(), nullptr);
    Tree->viewport()->update();
    TreeDblClick();
}

void AreaArbolGrados::TreeDblClick()
{
    int32_t d = 0;
    if (!GradoSeleccionado(d))
        return;
    if (d != 0) {
        ventana->Pasar(&EstadoVistaInfo::ElegirGrado, d,
                       ATexto(QuitaBlancos(almacen().LineasCarreras[d].vista())).trimmed(), false);
        ventana->AbrirGrado();
        // The student goes on walking the tree with the arrow keys.
        Tree->setFocus();
        return;
    }
    // A group node: no degree, so none of a degree's buttons or lists.
    marco_->ListSel->clear();
    marco_->RichEdit1->clear();
    ventana->Pasar(&EstadoVistaInfo::ElegirGrupoArbol);
}

void AreaArbolGrados::ButtonRetroNClick() { ventana->Retroceder(); }

void AreaArbolGrados::ButtonImpriNClick()
{
    int32_t d = 0;
    if (GradoSeleccionado(d))
        ventana->ImprimirGrado();
}

void AreaArbolGrados::menunuevo0Click()
{
    PanelGradosT->setGeometry(0, 0, PanelGradosT->parentWidget()->width(), PanelGradosT->parentWidget()->height());
    ventana->Pasar(&EstadoVistaInfo::AbrirExplicacion, true);
    PanelGradosT->raise();
    BotAvanza->setEnabled(true);
    BotAcabarG->setText(Texto(222));
    LabelG[6]->setText(Texto(466));
    LabelG[4]->setText(Texto(552));
    LabelG[9]->setText(Texto(485));
    LabelG[5]->setText(Texto(550));
    LabelG[10]->setText(Texto(550));
    LabelG[7]->setText(Texto(666) + QLatin1Char(' ') + Texto(665));
    LabelG[1]->setText(Texto(522));
    LabelG[2]->setText(Texto(670) + QLatin1Char(' ') + Texto(664));
    LabelG[3]->setText(Texto(667) + QLatin1Char(' ') + Texto(665));
    LabelG[8]->setText(Texto(551));
    LabelG[11]->setText(Texto(668) + QLatin1Char(' ') + Texto(664));
    LabelG[12]->setText(Texto(669) + QLatin1Char(' ') + Texto(665));
    LabelG[0]->setText(Texto(502));
    QString vertical;
    for (QChar c : Texto(671))
        vertical += c + QLatin1Char(' ');
    LabelGT->setText(vertical);
    EncajarHaciaAbajo(LabelGT);
    LabelGTexto->setText(Texto(539));
    estadoInfo().PasoGrados = 0;
    Timergrado->start();
}

void AreaArbolGrados::BotAvanzaClick()
{
    Timergrado->start();
    estadoInfo().PasoGrados += 1;
}

void AreaArbolGrados::TimergradoTimer()
{
    auto t = [](int n) { return Texto(n); };
    auto ancho0 = [](QFrame *p) { p->resize(0, p->height()); };
    switch (estadoInfo().PasoGrados) {
    case 0: PasoAnimacionGrados(false, PanelMueve[1], t(539)); break;
    case 1: PasoAnimacionGrados(false, PanelMueve[1], t(540)); break;
    case 2: PasoAnimacionGrados(false, PanelMueve[1], t(541) + QLatin1Char(' ') + t(542)); break;
    case 3: PasoAnimacionGrados(true, PanelMueve[1], t(543)); break;
    case 4:
        ancho0(PanelMueve[1]);
        ancho0(PanelMueve[2]);
        PasoAnimacionGrados(true, PanelMueve[3], t(544));
        break;
    case 5: ancho0(PanelMueve[3]); PasoAnimacionGrados(true, PanelMueve[4], t(545)); break;
    case 6: ancho0(PanelMueve[4]); PasoAnimacionGrados(true, PanelMueve[5], t(546)); break;
    case 7: ancho0(PanelMueve[5]); PasoAnimacionGrados(true, PanelMueve[6], t(547)); break;
    case 8: ancho0(PanelMueve[6]); PasoAnimacionGrados(true, PanelMueve[7], t(548) + QLatin1Char(' ') + t(549)); break;
    case 9:
        ancho0(PanelMueve[7]);
        BotAvanza->setEnabled(false);
        Timergrado->stop();
        break;
    default: break;
    }
}

void AreaArbolGrados::PasoAnimacionGrados(bool revelar, QFrame *panel, const QString &texto)
{
    if (!revelar || panel->width() == 0) {
        Timergrado->stop();
        LabelGTexto->setText(texto);
        LabelGTexto->resize(0, LabelGTexto->height());
        Timerfrase->start();
    }
    const int paso = estadoInfo().PasoGrados == 7 ? 3 : 1;
    const int ancho = std::max(0, panel->width() - paso);
    panel->setGeometry(panel->x() + paso, panel->y(), ancho, panel->height());
}

void AreaArbolGrados::TimerfraseTimer()
{
    LabelGTexto->resize(LabelGTexto->width() + 2, LabelGTexto->height());
    // Uncovered up to the whole sentence, within the panel.
    const int ancho = LabelGTexto->fontMetrics().horizontalAdvance(LabelGTexto->text()) + 4;
    const int maximo = LabelGTexto->parentWidget()->width() - 2 * LabelGTexto->x();
    if (LabelGTexto->width() > std::min(std::max(ancho, 600), maximo))
        Timerfrase->stop();
}

void AreaArbolGrados::BotAcabarGClick()
{
    ventana->Pasar(&EstadoVistaInfo::AbrirExplicacion, false);
    BotAvanza->setEnabled(true);
}

void AreaArbolGrados::Mostrar(bool arbol, bool explicacion)
{
    MostrarSi(PanelTree, arbol);
    MostrarSi(PanelGradosT, explicacion);
}
