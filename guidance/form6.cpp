#include "guidance/form6.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/forma_ficheros.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "platform/ficheros.h"
#include "shell/controles.h"
#include "shell/rutinas_ventana.h"
#include "shell/valores_inicio.h"
#include "shell/ventana.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStringDecoder>
#include <QStyledItemDelegate>
#include <QTextEdit>

QPointer<TForm6> Form6;

namespace {

const QColor Granate(128, 0, 0);
const QColor Marino(0, 0, 128);

// A panel with the theme's floor picture tiled over it.
class PanelSuelo : public QWidget {
public:
    PanelSuelo(QWidget *padre, const char *nombre) : QWidget(padre)
    {
        setObjectName(QString::fromLatin1(nombre));
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QImage &suelo = inicio().BmpSuelo;
        if (suelo.isNull())
            p.fillRect(rect(), inicio().ColorFondoPanel);
        else
            p.drawTiledPixmap(rect(), QPixmap::fromImage(suelo));
    }
};

// Owner-drawn rows of a fixed height: headings in maroon, the others in the
// list's own colour. Which rows are headings depends on the list.
class FilasPropias : public QStyledItemDelegate {
public:
    enum Resalte { Guion, Blanco };
    FilasPropias(QObject *padre, int alto, Resalte r) : QStyledItemDelegate(padre), alto_(alto), resalte_(r) {}

    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        const QString texto = i.data(Qt::DisplayRole).toString();
        const bool elegida = op.state & QStyle::State_Selected;
        p->save();
        p->fillRect(op.rect, elegida ? op.palette.highlight() : op.palette.base());
        QFont f = op.font;
        QColor color = elegida ? op.palette.highlightedText().color() : op.palette.text().color();
        const bool titular = resalte_ == Guion ? texto.startsWith(QLatin1Char('-')) : texto.startsWith(QLatin1Char(' '));
        if (titular) {
            if (!elegida)
                color = Granate;
            if (resalte_ == Guion)
                f.setBold(true);
        }
        p->setFont(f);
        p->setPen(color);
        p->drawText(op.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(op, i).width(), alto_};
    }

private:
    int alto_;
    Resalte resalte_;
};

QLabel *Rotulo(QWidget *padre, const char *nombre, QRect r, int px, bool negrita = true)
{
    auto *l = Colocar<QLabel>(padre, nombre, r);
    l->setFont(Pixeles("Arial", px, negrita));
    // Dark captions read on the light floor picture.
    l->setStyleSheet(QStringLiteral("color: navy;"));
    return l;
}

QListWidget *Lista(QWidget *padre, const char *nombre, QRect r, const QFont &f, QColor color)
{
    auto *l = Colocar<QListWidget>(padre, nombre, r);
    l->setFont(f);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::Base, inicio().ColorFondoLista);
    l->setPalette(pal);
    return l;
}

QPushButton *BotonDe(QWidget *padre, const char *nombre, QRect r)
{
    QPushButton *b = Boton(padre, nombre, r);
    b->setFont(Pixeles("Arial", 14, true));
    return b;
}

// A list filled anew opens at its top, whatever was scrolled before.
void Llenar(QListWidget *l, const std::vector<std::string> &lineas)
{
    l->clear();
    for (const std::string &s : lineas)
        l->addItem(ATexto(s));
    l->scrollToTop();
}

} // namespace

TForm6::TForm6(QWidget *padre) : QWidget(padre)
{
    DisenarVentana(this, "Form6", QSize(1004, 673), Borde::SoloMenu);
    secciones().AccesoUniversidad.Poner(this, this);
}

void TForm6::ConstruirVentana()
{
    setFont(Pixeles("Arial", 14));

    // Bridges.
    PanelFP = new PanelSuelo(this, "PanelFP");
    LabelFP = Rotulo(PanelFP, "LabelFP", {59, 40, 906, 64}, 24);
    LabelFP->setAlignment(Qt::AlignCenter);
    LabelMal1 = Rotulo(PanelFP, "LabelMal1", {59, 130, 440, 26}, 17);
    LabelMal2 = Rotulo(PanelFP, "LabelMal2", {524, 130, 440, 26}, 17);
    // Wider than designed, so that whole titles and degree names fit.
    ListCar = Lista(PanelFP, "ListCar", {59, 159, 440, 393}, Pixeles("Times New Roman", 15), Marino);
    ListCar->setItemDelegate(new FilasPropias(ListCar, 17, FilasPropias::Guion));
    ListFP = Lista(PanelFP, "ListFP", {524, 158, 440, 393}, Pixeles("Times New Roman", 15), Marino);
    ListFP->setItemDelegate(new FilasPropias(ListFP, 17, FilasPropias::Guion));
    ListFP->setCursor(Qt::ForbiddenCursor);
    ListFP->setSelectionMode(QAbstractItemView::NoSelection);
    BotFP_Gra = BotonDe(PanelFP, "BotFP_Gra", {59, 575, 165, 34});
    BotGra_FP = BotonDe(PanelFP, "BotGra_FP", {243, 575, 165, 34});
    BotEjemplo = BotonDe(PanelFP, "BotEjemplo", {524, 575, 130, 34});
    BotCerrar1 = BotonDe(PanelFP, "BotCerrar1", {834, 575, 130, 34});
    PanelEjemplo = new QWidget(PanelFP);
    PanelEjemplo->setObjectName(QStringLiteral("PanelEjemplo"));
    PanelEjemplo->setGeometry(274, 160, 476, 413);
    PanelEjemplo->setAutoFillBackground(true);
    PanelEjemplo->hide();
    listEjemploFP = new QTextEdit(PanelEjemplo);
    listEjemploFP->setObjectName(QStringLiteral("listEjemploFP"));
    listEjemploFP->setGeometry(8, 8, 460, 355);
    listEjemploFP->setReadOnly(true);
    listEjemploFP->setFont(Pixeles("Times New Roman", 17));
    listEjemploFP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BotCerrar2 = BotonDe(PanelEjemplo, "BotCerrar2", {338, 372, 130, 32});

    // Cut-off grades.
    PanelCorte = new PanelSuelo(this, "PanelCorte");
    LabelCorteSelecti = Rotulo(PanelCorte, "LabelCorteSelecti", {65, 20, 700, 40}, 28);
    LabelSelano = Rotulo(PanelCorte, "LabelSelano", {780, 20, 180, 40}, 28);
    LabelCorte1 = Rotulo(PanelCorte, "LabelCorte1", {65, 66, 900, 26}, 18);
    LabelMasde = Rotulo(PanelCorte, "LabelMasde", {65, 104, 200, 24}, 18);
    LabelTotal = Rotulo(PanelCorte, "LabelTotal", {390, 108, 140, 22}, 14);
    LabelCorte2 = Rotulo(PanelCorte, "LabelCorte2", {568, 160, 401, 24}, 18);
    Buttoncorte6 = BotonDe(PanelCorte, "Buttoncorte6", {568, 110, 125, 34});
    Buttoncorte7 = BotonDe(PanelCorte, "Buttoncorte7", {706, 110, 125, 34});
    ButtonCorte8 = BotonDe(PanelCorte, "ButtonCorte8", {844, 110, 125, 34});
    BotCerrar3 = BotonDe(PanelCorte, "BotCerrar3", {839, 610, 130, 34});
    L = Lista(PanelCorte, "L", {65, 133, 464, 467}, Pixeles("Courier New", 13, true), Marino);
    L->setItemDelegate(new FilasPropias(L, 16, FilasPropias::Guion));
    listcalc = Lista(PanelCorte, "listcalc", {568, 187, 401, 312}, Pixeles("Courier New", 13), Qt::black);
    listcalc->setSelectionMode(QAbstractItemView::NoSelection);
    listcalc->hide();

    // Weighting documents.
    // The floor round the documents' panel too, not the bare grey of a panel.
    PanelPonderacion = new PanelSuelo(this, "PanelPonderacion");
    PanelPonderacion2 = new PanelSuelo(PanelPonderacion, "PanelPonderacion2");
    PanelPonderacion2->setGeometry(128, 137, 777, 504);
    LabelPondera1 = Rotulo(PanelPonderacion2, "LabelPondera1", {20, 20, 737, 30}, 22);
    LabelPondera1->setAlignment(Qt::AlignCenter);
    LabelUni2 = Rotulo(PanelPonderacion2, "LabelUni2", {60, 168, 160, 40}, 30);
    LabelUni2->setText(QStringLiteral("PDFs"));
    LabelUnis = Rotulo(PanelPonderacion2, "LabelUnis", {232, 134, 400, 26}, 17);
    // Wide enough for the longest university name.
    ListUnis = Lista(PanelPonderacion2, "ListUnis", {232, 168, 370, 321}, Pixeles("Arial", 15), Qt::black);
    ListUnis->setSortingEnabled(false);
    Botcerrar4 = BotonDe(PanelPonderacion2, "Botcerrar4", {627, 455, 130, 34});

    // Entrance examination.
    PanelSelectividad = new PanelSuelo(this, "PanelSelectividad");
    ListSelec = Lista(PanelSelectividad, "ListSelec", {250, 99, 440, 422}, Pixeles("Arial", 14), Qt::black);
    ListSelec->setItemDelegate(new FilasPropias(ListSelec, 16, FilasPropias::Blanco));
    ListSelec->setSelectionMode(QAbstractItemView::NoSelection);
    BotEjemplo2 = BotonDe(PanelSelectividad, "BotEjemplo2", {250, 540, 140, 34});
    BotCorte2 = BotonDe(PanelSelectividad, "BotCorte2", {400, 540, 140, 34});
    Botcerrar5 = BotonDe(PanelSelectividad, "Botcerrar5", {550, 540, 140, 34});

    connect(BotFP_Gra, &QPushButton::clicked, this, Protegido(this, &TForm6::MostrarPasarelaFP));
    connect(BotGra_FP, &QPushButton::clicked, this, Protegido(this, &TForm6::BotGra_FPClick));
    // A row chosen with the mouse or the arrow keys.
    connect(ListCar, &QListWidget::currentRowChanged, this, Protegido(this, &TForm6::ListCarClick));
    connect(BotEjemplo, &QPushButton::clicked, this, Protegido(this, &TForm6::BotEjemploClick));
    for (QPushButton *b : {BotCerrar1, BotCerrar3, Botcerrar4})
        connect(b, &QPushButton::clicked, this, Protegido(this, &TForm6::BotCerrar1Click));
    connect(BotCerrar2, &QPushButton::clicked, this, Protegido(this, &TForm6::BotCerrar2Click));
    connect(Botcerrar5, &QPushButton::clicked, this, Protegido(this, &TForm6::Botcerrar5Click));
    connect(BotEjemplo2, &QPushButton::clicked, this, Protegido(this, &TForm6::BotEjemplo2Click));
    connect(BotCorte2, &QPushButton::clicked, this, Protegido(this, &TForm6::BotCorte2Click));
    connect(Buttoncorte6, &QPushButton::clicked, this, Protegido([this] { ListarNotasCorte(60); }));
    connect(Buttoncorte7, &QPushButton::clicked, this, Protegido([this] { ListarNotasCorte(80); }));
    connect(ButtonCorte8, &QPushButton::clicked, this, Protegido([this] { ListarNotasCorte(100); }));
    connect(L, &QListWidget::currentRowChanged, this, Protegido(this, &TForm6::LClick));
    connect(ListUnis, &QListWidget::itemDoubleClicked, this, Protegido(this, &TForm6::ListUnisDblClick));
    PonerTextos();
}

void TForm6::FormCreate()
{
    CargarDatos();
    Construir();
}

void TForm6::CargarDatos()
{
    setFixedSize(1024, 768);
    move(0, 0);
    AjustarAPantalla(this);
    setWindowTitle(QStringLiteral("Rumbora"));
}

void TForm6::PonerTextos()
{
    for (QWidget *p : {PanelFP, PanelCorte, PanelPonderacion, PanelSelectividad})
        p->setGeometry(rect());
    LabelFP->setText(Texto(342) + QLatin1Char('\n') + Texto(343));
    BotEjemplo->setText(Texto(238));
    BotCorte2->setText(Texto(296));
    LabelUnis->setText(Texto(678) + QLatin1Char(' ') + Texto(239));
    LabelPondera1->setText(Texto(689));
    Buttoncorte6->setText(Texto(690));
    Buttoncorte7->setText(Texto(691));
    ButtonCorte8->setText(Texto(692));
    LabelTotal->setText(Texto(693));
    LabelCorte2->setText(Texto(694));
    LabelCorte1->setText(Texto(695));
    LabelSelano->setText(QStringLiteral("2010-2011"));
    LabelCorteSelecti->setText(Texto(696));
    LabelMasde->setText(QStringLiteral("----"));
    for (QPushButton *b : {BotCerrar1, BotCerrar2, BotCerrar3, Botcerrar4, Botcerrar5})
        b->setText(Texto(13));
    BotFP_Gra->setText(Texto(256));
    BotGra_FP->setText(Texto(257));
    BotEjemplo2->setText(Texto(677));
}

void TForm6::aplicar()
{
    const VistaAcceso &v = vista_;
    PanelFP->setVisible(v.Panel == VistaAcceso::Pasarelas);
    PanelSelectividad->setVisible(v.Panel == VistaAcceso::Selectividad);
    PanelCorte->setVisible(v.Panel == VistaAcceso::Corte);
    PanelPonderacion->setVisible(v.Panel == VistaAcceso::Ponderacion);
    PanelEjemplo->setVisible(v.Ejemplo);
    ListCar->setVisible(!v.Ejemplo);
    ListFP->setVisible(!v.Ejemplo);
    listcalc->setVisible(v.Universidades);
    for (QWidget *p : {PanelCorte, PanelPonderacion, PanelEjemplo})
        if (p->isVisible())
            p->raise();
}

void TForm6::MostrarPasarelaFP()
{
    AsegurarFPSeInforma();
    const Almacen &a = almacen();
    // A student who left through the close box comes back to the lists.
    vista_.Panel = VistaAcceso::Pasarelas;
    vista_.Ejemplo = false;
    aplicar();
    SentidoFPGrados = true;
    MostrarPanelRollo(PanelFP, 0);
    LabelMal1->setText(Texto(344));
    LabelMal2->setText(Texto(345));
    ListFP->clear();
    std::vector<std::string> filas;
    for (int k = 1; k <= a.NumLineasFPS; ++k)
        filas.push_back(TextoFilaFPS(k));
    Llenar(ListCar, filas);
    MostrarPanelRollo(PanelFP, 1);
}

void TForm6::BotGra_FPClick()
{
    const Almacen &a = almacen();
    SentidoFPGrados = false;
    LabelMal1->setText(Texto(490));
    LabelMal2->setText(Texto(491));
    ListFP->clear();
    std::vector<std::string> filas;
    for (int d = 1; d <= a.NumLineasCarreras; ++d)
        filas.emplace_back(a.LineasCarreras[d].vista());
    Llenar(ListCar, filas);
}

void TForm6::ListCarClick()
{
    ListFP->clear();
    const int n = ListCar->currentRow() + 1;
    if (n < 1)
        return;
    Llenar(ListFP, SentidoFPGrados ? GradosDeFilaFP(n) : TitulosFPDeGrado(n));
}

void TForm6::BotEjemploClick()
{
    // Read first: a damaged file shows its error over the lists as they were.
    const QByteArray datos = LeerTextoOLanzar(almacen().CarpetaIdioma + "fp_grados.txt");
    vista_.Ejemplo = true;
    aplicar();
    listEjemploFP->clear();
    listEjemploFP->setPlainText(QStringDecoder("windows-1252").decode(datos));
}

void TForm6::BotCerrar2Click()
{
    vista_.Ejemplo = false;
    aplicar();
}

void TForm6::BotCerrar1Click()
{
    BotCerrar2Click();
    hide();
}

void TForm6::Botcerrar5Click()
{
    vista_.Panel = VistaAcceso::Corte;
    BotCerrar1Click();
}

void TForm6::closeEvent(QCloseEvent *e)
{
    // Closed by the window manager: as the shown panel's "Cerrar".
    e->accept();
    if (!isVisible() || !PanelFP)
        return;
    if (vista_.Panel == VistaAcceso::Selectividad)
        Botcerrar5Click();
    else
        BotCerrar1Click();
}

void TForm6::MostrarSelectividad()
{
    AsegurarFPSeInforma();
    PanelCorte->hide();
    MostrarPanelRollo(PanelSelectividad, 0);
    Llenar(ListSelec, LineasSelectividad());
    MostrarPanelRollo(PanelSelectividad, 1);
    vista_.Panel = VistaAcceso::Selectividad;
    aplicar();
}

void TForm6::BotEjemplo2Click() { Llenar(ListSelec, LineasEjemploSelectividad()); }

void TForm6::BotCorte2Click()
{
    MostrarPanelRollo(PanelCorte, 0);
    vista_.Panel = VistaAcceso::Corte;
    aplicar();
    MostrarPanelRollo(PanelCorte, 1);
}

void TForm6::ListarNotasCorte(int umbral)
{
    const std::pair<int, QPushButton *> botones[] = {{60, Buttoncorte6}, {80, Buttoncorte7}, {100, ButtonCorte8}};
    for (auto [u, b] : botones)
        if (u == umbral)
            LabelMasde->setText(b->text());
    L->clear();
    // The universities shown belonged to a row of the former list.
    listcalc->clear();
    vista_.Universidades = false;
    aplicar();
    filasCorte_ = NotasCorteSobre(umbral);
    for (const FilaCorte &f : filasCorte_)
        L->addItem(ATexto(f.texto));
}

void TForm6::LClick()
{
    vista_.Universidades = true;
    aplicar();
    listcalc->clear();
    const int r = L->currentRow();
    if (r < 0 || size_t(r) >= filasCorte_.size())
        return;
    Llenar(listcalc, LineasUniversidadesCorte(filasCorte_[size_t(r)]));
}

void TForm6::MostrarPonderacion()
{
    vista_.Panel = VistaAcceso::Ponderacion;
    aplicar();
    MostrarPanelRollo(PanelPonderacion2, 0);
    CarpetaPDF = QCoreApplication::applicationDirPath() + QStringLiteral("/pdf/");
    ListarPDFs(CarpetaPDF);
    if (ListUnis->count() > 0)
        ListUnis->setCurrentRow(0);
    MostrarPanelRollo(PanelPonderacion2, 1);
}

void TForm6::ListarPDFs(const QString &carpeta)
{
    ListUnis->clear();
    for (const QString &nombre : DocumentosPDF(carpeta)) {
        auto *fila = new QListWidgetItem(nombre, ListUnis);
        // The file is opened by its own name, blanks and all.
        fila->setData(Qt::UserRole, nombre);
    }
}

void TForm6::ListUnisDblClick()
{
    const QListWidgetItem *fila = ListUnis->currentItem();
    if (!fila || !fila->isSelected())
        return;
    QString carpeta = CarpetaPDF;
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    AbrirDocumento(carpeta + fila->data(Qt::UserRole).toString());
}
