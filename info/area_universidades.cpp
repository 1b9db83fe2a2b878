#include "info/area_universidades.h"

#include "core/almacen.h"
#include "core/textos.h"
#include "info/area_arbol.h"
#include "info/area_detalles.h"
#include "info/estado_info.h"
#include "info/form1.h"
#include "info/rutinas_ventana.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

QPushButton *Boton(QWidget *padre, const char *nombre, QRect r)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(r);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

AreaUniversidades::AreaUniversidades(QWidget *superficie, AreaDetallesGrado *detalles)
    : QObject(superficie), detalles_(detalles)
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

    BotRetroceder = Boton(superficie, "BotRetroceder", {40, 700, 160, 34});
    BotRetroceder->hide();

    connect(menui5, &QPushButton::clicked, this, &AreaUniversidades::menui5Click);
    connect(BotRetroceder, &QPushButton::clicked, this, &AreaUniversidades::BotRetrocederClick);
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
    BotRetroceder->setText(Texto(82));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(12 + a.AjusteFuente);
    f.setBold(true);
    for (QPushButton *b : {menunuevo1, menuCarUni3, BotMaster, Menui4, menui6, menui5})
        b->setFont(f);
    PanelMenu->setStyleSheet(QStringLiteral("QFrame#PanelMenu { background: %1; }").arg(a.ColorFondoPanel.name()));
}

void AreaUniversidades::BotInformacionClick() { MostrarPanelCirculo(PanelMenu); }

void AreaUniversidades::menui5Click()
{
    PanelMenu->hide();
    if (Form1)
        Form1->VolverAlInicio();
}

void AreaUniversidades::BotRetrocederClick()
{
    Almacen &a = almacen();
    EstadoInfo &e = estadoInfo();
    AreaDetallesGrado *d = detalles_;
    a.ModoImprimir = false;
    d->ListSel->setCursor(Qt::ForbiddenCursor);
    d->PanelSel->move(d->PanelSel->x(), e.TopPanelSel);
    d->PanelSelTit->move(d->PanelSelTit->x(), e.TopPanelSelTit);
    d->PanelCarSel->move(d->PanelCarSel->x(), e.TopPanelCarSel);
    d->ListSel->move(d->ListSel->x(), e.TopListSel);
    d->RichEdit1->move(d->RichEdit1->x(), e.TopListSel);
    if (e.ModoUniversidad) {
        d->MostrarBotonesGrado(false);
        for (QWidget *w : {static_cast<QWidget *>(d->PanelSel), static_cast<QWidget *>(d->PanelSelTit),
                           static_cast<QWidget *>(d->PanelCarSel), static_cast<QWidget *>(d->ListSel),
                           static_cast<QWidget *>(d->RichEdit1), static_cast<QWidget *>(BotRetroceder)})
            w->hide();
        PanelMenu->show();
        d->ListSel->clear();
        e.ModoUniversidad = false;
    }
}
