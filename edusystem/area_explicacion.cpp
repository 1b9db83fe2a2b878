#include "edusystem/area_explicacion.h"

#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "edusystem/area_esquema.h"
#include "edusystem/ventana_educacion.h"
#include "shell/controles.h"
#include "shell/rutinas_ventana.h"
#include "shell/secciones.h"
#include "shell/valores_inicio.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The diagram's shapes, as designed.
const QRect formas[] = {
    {48, 576, 665, 33},  {48, 496, 345, 33}, {392, 496, 153, 33}, {552, 496, 161, 33}, {48, 416, 313, 33},
    {360, 416, 121, 33}, {488, 416, 225, 33}, {48, 304, 369, 65},  {448, 304, 257, 65}, {8, 129, 249, 127},
    {296, 183, 329, 71}, {40, 54, 185, 33},
};

struct Rotulo {
    const char *nombre;
    QRect r;
    int pixeles;
    bool centrado;
};

// Course names at 19 pixels, the rest at 16 or 13; placed inside their
// shapes or beside the arrows that lead from them.
const Rotulo rotulos[] = {
    {"LabelG3", {48, 580, 665, 24}, 19, true},       {"LabelEx1", {198, 548, 150, 20}, 16, false},
    {"LabelEx2", {542, 548, 150, 20}, 16, false},    {"Label3", {2, 560, 24, 22}, 16, false},
    {"LabelEx3", {48, 500, 345, 24}, 19, true},      {"LabelEx4", {392, 502, 153, 22}, 16, true},
    {"LabelEx5", {552, 502, 161, 22}, 16, true},     {"LabelEx6", {150, 468, 180, 20}, 16, false},
    {"LabelEx7", {470, 468, 92, 20}, 13, false},     {"Label1", {2, 480, 24, 22}, 16, false},
    {"LabelEx11", {48, 420, 313, 24}, 19, true},     {"LabelEx8", {360, 424, 121, 18}, 13, true},
    {"LabelEx9", {488, 422, 120, 20}, 16, true},     {"LabelEx10", {608, 424, 105, 18}, 13, true},
    {"LabelEx6r", {180, 389, 100, 20}, 16, false},   {"LabelEx7r", {447, 389, 90, 20}, 13, false},
    {"Label2", {2, 400, 24, 22}, 16, false},         {"LabelEx12", {48, 308, 210, 24}, 19, true},
    {"LabelEx13", {448, 308, 257, 24}, 19, true},    {"LabelEx14", {456, 345, 120, 18}, 13, false},
    {"LabelEx15", {188, 282, 84, 18}, 13, false},    {"LabelEx16", {274, 282, 100, 18}, 13, false},
    {"LabelEx23", {525, 280, 100, 20}, 16, false},   {"Label4", {2, 286, 46, 20}, 16, false},
    {"Label5", {2, 340, 46, 20}, 16, false},         {"Label6", {2, 440, 46, 20}, 16, false},
    {"LabelEx19", {8, 140, 249, 24}, 19, true},      {"LabelEx20", {8, 176, 249, 20}, 16, true},
    {"LabelEx21", {8, 210, 249, 20}, 16, true},      {"LabelEx17", {296, 190, 329, 24}, 19, true},
    {"LabelEx22", {296, 216, 329, 20}, 16, true},    {"LabelEx18", {296, 234, 329, 18}, 13, true},
    {"LabelEx24", {40, 58, 185, 24}, 19, true},
};

std::string T(int n) { return almacen().Textos[n].str(); }

QLabel *Picture(QWidget *padre, const char *nombre, QRect r, const QPixmap &dibujo)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(r);
    l->setPixmap(dibujo);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

AreaExplicacion::AreaExplicacion(QWidget *padre, VentanaEducacion *ventana) : QFrame(padre), f_(ventana)
{
    setObjectName(QStringLiteral("PanelExplica"));
    setGeometry(1024 - Ancho, 0, Ancho, Alto);
    setAutoFillBackground(true);

    // Labels and pictures first: the cover panels lie over them.
    for (const Rotulo &r : rotulos) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(r.nombre));
        l->setGeometry(r.r);
        QFont fuente(QStringLiteral("Arial"));
        fuente.setPixelSize(r.pixeles);
        l->setFont(fuente);
        l->setStyleSheet(QStringLiteral("color: maroon; background: transparent;"));
        if (r.centrado)
            l->setAlignment(Qt::AlignCenter);
        etiquetas_[r.nombre] = l;
    }
    const QPixmap arriba = DibujoPrograma("flecha_arriba.png"), derecha = DibujoPrograma("flecha_derecha.png");
    for (const FlechaTema &f : TablaFlechas()) {
        const QSize t = f.arriba ? QSize(18, 26) : QSize(26, 18);
        QLabel *l = Picture(this, f.nombre, QRect(f.pos, t), f.arriba ? arriba : derecha);
        if (f.tema)
            l->installEventFilter(this);
        else
            l->setCursor(Qt::ArrowCursor);
        imagenes_[f.nombre] = l;
    }
    const QPixmap info = DibujoPrograma("info.png");
    for (const Informacion &i : TablaInformacion()) {
        QLabel *l = Picture(this, i.nombre, QRect(i.pos, QSize(20, 20)), info);
        l->installEventFilter(this);
        imagenes_[i.nombre] = l;
    }
    LabelNota = new QLabel(this);
    LabelNota->setObjectName(QStringLiteral("LabelNota"));
    LabelNota->setGeometry(129, 647, 600, 24);
    QFont nota(QStringLiteral("Arial"));
    nota.setPixelSize(17);
    LabelNota->setFont(nota);
    LabelNota->setStyleSheet(QStringLiteral("color: maroon;"));

    for (int p = 0; p < NumPanelesTapa; ++p) {
        auto *t = new QFrame(this);
        t->setObjectName(QString::fromLatin1(TablaTapas()[size_t(p)].nombre));
        t->setStyleSheet(QStringLiteral("background: #c0ffc0;"));
        tapas_[size_t(p)] = t;
        Tapas[size_t(p)] = TablaTapas()[size_t(p)].rect;
    }
    ponerTapas();

    PanelEx = new QFrame(this);
    PanelEx->setObjectName(QStringLiteral("PanelEx"));
    PanelEx->setGeometry(200, 240, 321, 233);
    PanelEx->setAutoFillBackground(true);
    ListBoxEx = new QListWidget(PanelEx);
    ListBoxEx->setObjectName(QStringLiteral("ListBoxEx"));
    ListBoxEx->setGeometry(8, 16, 305, 185);
    ListBoxEx->setItemDelegate(new DibujoListaNodo(ListBoxEx));
    ListBoxEx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxEx->setFocusPolicy(Qt::NoFocus);
    QFont lista(QStringLiteral("Arial"));
    lista.setPixelSize(13);
    ListBoxEx->setFont(lista);
    QPalette pl = ListBoxEx->palette();
    pl.setColor(QPalette::Text, QColor(0, 0, 128));
    ListBoxEx->setPalette(pl);
    BotCerrarEx = Boton(PanelEx, "BotCerrarEx", {256, 204, 57, 25});
    BotCerrarEx->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; color: navy; }"));
    connect(BotCerrarEx, &QPushButton::clicked, this, Protegido(this, &AreaExplicacion::BotCerrarExClick));

    Timergrado.setInterval(15);
    TimerGradoDer.setInterval(15);
    TimerParpadeo.setInterval(200);
    connect(&Timergrado, &QTimer::timeout, this, Protegido(this, &AreaExplicacion::TimergradoTimer));
    connect(&TimerGradoDer, &QTimer::timeout, this, Protegido(this, &AreaExplicacion::TimerGradoDerTimer));
    connect(&TimerParpadeo, &QTimer::timeout, this, Protegido(this, &AreaExplicacion::TimerParpadeoTimer));
}

QLabel *AreaExplicacion::Etiqueta(const char *nombre) const
{
    const auto i = etiquetas_.find(nombre);
    return i == etiquetas_.end() ? nullptr : i->second;
}

QLabel *AreaExplicacion::Imagen(const char *nombre) const
{
    const auto i = imagenes_.find(nombre);
    return i == imagenes_.end() ? nullptr : i->second;
}

void AreaExplicacion::PonerTextos()
{
    const std::string curso = T(188), eso = T(2), pcpi = T(172);
    // "+" and the test's name, whether the caption brings its "+" or not.
    std::string prueba = T(536);
    if (!prueba.empty() && prueba[0] == '+')
        prueba.erase(0, 1);
    prueba = "+" + prueba;
    const std::pair<const char *, std::string> textos[] = {
        {"LabelG3", "2\xBA " + eso},
        {"LabelEx1", T(537)},
        {"LabelEx2", T(538)},
        {"Label3", "2\xBA"},
        {"LabelEx3", "3\xBA " + eso},
        {"LabelEx4", T(555)},
        {"LabelEx5", pcpi + " 2 " + T(308)},
        {"LabelEx6", T(537)},
        {"LabelEx7", T(538)},
        {"Label1", "3\xBA"},
        {"LabelEx11", curso + " " + eso},
        {"LabelEx8", curso + " " + T(555)},
        {"LabelEx9", pcpi + " 2\xBA " + T(175)},
        {"LabelEx10", pcpi + " 1 " + T(175)},
        {"LabelEx6r", T(537)},
        {"LabelEx7r", T(538)},
        {"Label2", "4\xBA"},
        {"LabelEx12", T(88)},
        {"LabelEx13", T(512)},
        {"LabelEx14", prueba},
        {"LabelEx15", T(111)},
        {"LabelEx16", T(111) + " " + T(140)},
        {"LabelEx23", prueba},
        {"Label4", "Bachi"},
        {"Label5", "F.P."},
        {"Label6", "ESO"},
        {"LabelEx19", T(522)},
        {"LabelEx20", "4 " + T(308)},
        {"LabelEx21", T(92)},
        {"LabelEx17", T(513)},
        {"LabelEx22", "2 " + T(308)},
        {"LabelEx18", T(92)},
        {"LabelEx24", "M\xE1ster"},
    };
    for (const auto &[nombre, texto] : textos)
        if (QLabel *l = Etiqueta(nombre))
            l->setText(ATexto(texto));
    nota_ = ATexto(std::string(Copia(T(672), 1, 26)) + " " + std::string(Copia(T(125), 1, 66)));
    LabelNota->setText(nota_);
    BotCerrarEx->setText(Texto(13));
    QPalette p = palette();
    p.setColor(QPalette::Window, inicio().ColorFondoPanel);
    setPalette(p);
    QPalette pe = PanelEx->palette();
    pe.setColor(QPalette::Window, inicio().ColorFondoTitulo.isValid() ? inicio().ColorFondoTitulo : QColor(Qt::yellow));
    PanelEx->setPalette(pe);
}

void AreaExplicacion::BotExplicaClick()
{
    ExplicacionActiva = true;
    // The narrow panel leaves the diagram its designed width.
    const QWidget *v = f_->Ventana();
    setGeometry(v->width() - Ancho, 0, Ancho, v->height());
    raise();
    parpadeo_ = Parpadeo();
    TimerParpadeo.start();
}

void AreaExplicacion::Cerrar()
{
    ExplicacionActiva = false;
    TimerParpadeo.stop();
    LabelNota->setText(nota_);
}

void AreaExplicacion::FlechaClick(int tema)
{
    TemaExplicacion = tema;
    if (TemaDesliza(tema))
        TimerGradoDer.start();
    else
        Timergrado.start();
}

void AreaExplicacion::TimergradoTimer()
{
    // A theme of the other timer stopped this one where it was.
    if (TemaDesliza(TemaExplicacion) || !PasoTapas(TemaExplicacion, Tapas))
        Timergrado.stop();
    ponerTapas();
}

void AreaExplicacion::TimerGradoDerTimer()
{
    if (!TemaDesliza(TemaExplicacion) || !PasoTapas(TemaExplicacion, Tapas))
        TimerGradoDer.stop();
    ponerTapas();
}

void AreaExplicacion::ponerTapas()
{
    for (int p = 0; p < NumPanelesTapa; ++p) {
        const QRect &r = Tapas[size_t(p)];
        tapas_[size_t(p)]->setGeometry(r);
        tapas_[size_t(p)]->setVisible(r.width() > 0 && r.height() > 0);
    }
}

void AreaExplicacion::TimerParpadeoTimer()
{
    if (!ExplicacionActiva) {
        TimerParpadeo.stop();
        return;
    }
    const bool sigue = parpadeo_.Paso(16);
    LabelNota->setText(parpadeo_.visible ? nota_ : QString());
    if (!sigue) {
        TimerParpadeo.stop();
        ExplicacionActiva = false;
    }
}

void AreaExplicacion::InformacionClick(const char *nombre)
{
    if (AbrePasarelas(nombre)) {
        const Enlace<EntradasAccesoUniversidad> &acceso = secciones().AccesoUniversidad;
        MostrarSeccion(acceso);
        if (EntradasAccesoUniversidad *e = acceso.get())
            e->MostrarPasarelaFP();
        return;
    }
    ListBoxEx->clear();
    for (const std::string &l : LineasInformacion(nombre))
        ListBoxEx->addItem(ATexto(QuitaBlancos(l)));
    f_->EstadoVentana().CajaExplicacion = true;
    f_->aplicar();
    PanelEx->raise();
}

void AreaExplicacion::BotCerrarExClick()
{
    f_->EstadoVentana().CajaExplicacion = false;
    f_->aplicar();
}

void AreaExplicacion::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QBrush(Qt::yellow, Qt::BDiagPattern));
    for (const QRect &r : formas)
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

bool AreaExplicacion::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        const QString nombre = o->objectName();
        for (const FlechaTema &f : TablaFlechas())
            if (f.tema && nombre == QLatin1String(f.nombre)) {
                const int tema = f.tema;
                EjecutarProtegido([this, tema] { FlechaClick(tema); });
                return true;
            }
        for (const Informacion &i : TablaInformacion())
            if (nombre == QLatin1String(i.nombre)) {
                const char *n = i.nombre;
                EjecutarProtegido([this, n] { InformacionClick(n); });
                return true;
            }
    }
    return QFrame::eventFilter(o, e);
}
