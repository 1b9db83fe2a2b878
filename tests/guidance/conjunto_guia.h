#pragma once
// The shipped data set, loaded from the program folder (RUMBORA_CARPETA) as
// the windows before the guidance windows leave it, and the start screen
// and assistant stood in by bare windows.

#include "tests/comun/asistente_prueba.h"
#include "core/almacen.h"
#include "core/cadenas.h"
#include "core/cargadores.h"
#include "core/mensajes.h"
#include "core/textos.h"
#include "platform/ficheros.h"
#include "shell/secciones.h"
#include "shell/valores_inicio.h"
#include "tests/comun/sustituto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace conjunto_guia {

inline QString Carpeta() { return qEnvironmentVariable("RUMBORA_CARPETA"); }
inline bool Hay() { return !Carpeta().isEmpty() && QFile::exists(Carpeta() + QStringLiteral("/fpip")); }

// A window test's start: the data set loaded, or the test skipped where
// there is none.
#define CARGAR_CONJUNTO_GUIA(estudios)                                                                                 \
    do {                                                                                                               \
        if (!conjunto_guia::Hay())                                                                                     \
            QSKIP("no data set");                                                                                      \
        conjunto_guia::Cargar(estudios);                                                                               \
    } while (false)

// Captions, places and maps; with estudios also the degree and FP grado
// superior tables that the main window reads.
inline void Cargar(bool estudios)
{
    QDir::setCurrent(Carpeta());
    ReiniciarAlmacen();
    ReiniciarValoresInicio();
    Almacen &a = almacen();
    RellenarCodigosZona();
    RellenarPuntosEstrellas();
    CargarPuntos("puntos3");
    RepartirPuntos();
    CargarTextos("textos", a.LineasTextos);
    AsignarTextos();
    CargarLineas("COMUNIDA", a.LineasComunidades, a.NumLineasComunidades, a.AnchoLinea - 7);
    const char *lus[4] = {"LU1", "LU2", "LU3", "LU4"};
    for (int b = 1; b <= 4; ++b)
        CargarLineas(lus[b - 1], a.LineasCentros[b], a.NumLineasCentros[b], a.AnchoLinea);
    inicio().BmpMapa.load(BuscarFichero("mapa"), "BMP");
    if (!estudios)
        return;
    CargarLineas("carreran", a.LineasCarreras, a.NumLineasCarreras, a.AnchoLinea);
    CargarLineas("FP", a.LineasFP, a.NumLineasFP, a.AnchoLineaFP);
    CargarLineas("REQFP", a.LineasRequisitosFP, a.NumLineasRequisitosFP, a.AnchoLinea);
    CargarAsignaturasFP("asignafp", true);
    CargarLineasSinRelleno("familias", a.LineasFamilias, a.NumLineasFamilias);
    a.NumLineasFamilias = 26;
    CargarDatGrados("datgrados");
    CargarDatFPS("datFPS");
}

// The program's own skin over the Fusion style while a test lives, as the
// start screen puts it on; the style and sheet before are put back.
class PielDelPrograma {
public:
    PielDelPrograma() : estilo_(QApplication::style()->name())
    {
        QFile piel(Carpeta() + QStringLiteral("/mdc_winter.ssk"));
        if (!piel.open(QIODevice::ReadOnly))
            return;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        qApp->setStyleSheet(QString::fromUtf8(piel.readAll()));
    }
    ~PielDelPrograma()
    {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create(estilo_));
    }
    PielDelPrograma(const PielDelPrograma &) = delete;
    PielDelPrograma &operator=(const PielDelPrograma &) = delete;

private:
    QString estilo_;
};

// What of a visible label or button does not show whole: its caption wider
// than the room inside it, or the control past the edge of `dentro` (in the
// window's coordinates). Empty when all shows.
inline QStringList NoCaben(const QList<QWidget *> &controles, const QRect &dentro = {})
{
    QStringList faltas;
    for (QWidget *w : controles) {
        if (!w->isVisible())
            continue;
        w->ensurePolished();
        QString texto;
        int cabe = 0;
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            QStyleOptionButton op;
            op.initFrom(b);
            op.text = texto = b->text();
            op.rect = b->rect();
            cabe = b->style()->subElementRect(QStyle::SE_PushButtonContents, &op, b).width();
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            texto = l->text();
            cabe = l->contentsRect().width() - 2 * l->margin();
            // A label inside a panel shows only what the panel holds.
            const QRect enPanel = l->geometry().intersected(l->parentWidget()->rect());
            cabe = std::min(cabe, enPanel.width());
        }
        const int ancho = QFontMetrics(w->font()).horizontalAdvance(texto);
        if (ancho > cabe)
            faltas << QStringLiteral("%1 \"%2\": %3 > %4").arg(w->objectName(), texto).arg(ancho).arg(cabe);
        const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        if (dentro.isValid() && !dentro.contains(r))
            faltas << QStringLiteral("%1 outside its panel").arg(w->objectName());
    }
    return faltas;
}

// Bare windows in place of the start screen and the assistant, and the
// messages that would have been shown.
struct Entorno {
    Entorno()
    {
        inicio_.setObjectName(QStringLiteral("form0"));
        secciones().Inicio.Poner(&inicio_, nullptr);
    }
    ~Entorno()
    {
        secciones().Inicio.Poner(nullptr, nullptr);
    }
    QWidget inicio_;
    AsistentePrueba asistente_;
    QStringList mensajes;
    Sustituto<PresentadorMensajes> presentador{InstalarPresentador,
                                               [this](TipoMensaje, const QString &t) { mensajes << t; }};
};

} // namespace conjunto_guia
