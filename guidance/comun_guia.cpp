#include "guidance/comun_guia.h"

#include "core/almacen.h"
#include "shell/dialogo.h"
#include "shell/impresion.h"
#include "shell/lista_imagenes.h"
#include "shell/secciones.h"

#include <QPainter>
#include <QWidget>

namespace {

DialogoImpresionGuia &dialogo()
{
    static DialogoImpresionGuia d = [](QWidget *padre) { return DialogoImprimir(padre); };
    return d;
}

EleccionDisposicion &eleccion()
{
    static EleccionDisposicion e = [] { return ElegirDisposicionImpresion(); };
    return e;
}

} // namespace

bool ConfirmarImpresionGuia(QWidget *padre) { return dialogo()(padre); }

DialogoImpresionGuia InstalarDialogoImpresionGuia(DialogoImpresionGuia d)
{
    DialogoImpresionGuia anterior = dialogo();
    dialogo() = std::move(d);
    return anterior;
}

int ElegirDisposicionGuia() { return eleccion()(); }

EleccionDisposicion InstalarEleccionDisposicion(EleccionDisposicion e)
{
    EleccionDisposicion anterior = eleccion();
    eleccion() = std::move(e);
    return anterior;
}

void SalirDeVentana(QWidget *ventana, OrdenSalida orden)
{
    Almacen &a = almacen();
    ventana->hide();
    if (orden == OrdenSalida::ContextualPrimero && a.DesdeContextual) {
        a.DesdeContextual = false;
        return;
    }
    if (orden == OrdenSalida::AsistentePrimero && a.DesdeContextual && !(a.DesdeAsistente && secciones().Asistente)) {
        a.DesdeContextual = false;
        return;
    }
    VolverDeSeccion();
}

void Pintar(QWidget *w, const QColor &fondo, const QColor &letra)
{
    QString regla;
    if (fondo.isValid())
        regla += QStringLiteral("background: %1;").arg(fondo.name());
    if (letra.isValid())
        regla += QStringLiteral(" color: %1;").arg(letra.name());
    if (!regla.isEmpty())
        w->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(w->objectName(), regla));
}

DibujoFilaIcono::DibujoFilaIcono(std::vector<int> iconos, int alto, QObject *padre)
    : QStyledItemDelegate(padre), iconos_(std::move(iconos)), alto_(alto)
{
}

void DibujoFilaIcono::paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    p->save();
    if (op.state & QStyle::State_Selected) {
        p->fillRect(op.rect, op.palette.highlight());
        p->setPen(op.palette.highlightedText().color());
    } else {
        p->setPen(op.palette.text().color());
    }
    p->setFont(op.font);
    p->drawText(op.rect.adjusted(35, 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                i.data(Qt::DisplayRole).toString());
    const size_t k = size_t(i.row());
    if (EntradasInicio *puertas = secciones().Inicio.get())
        if (k < iconos_.size() && iconos_[k] >= 0 && iconos_[k] < puertas->ImagenesIconos().Count())
            puertas->ImagenesIconos().Draw(*p, op.rect.left() + 2, op.rect.top(), iconos_[k]);
    p->restore();
}

QSize DibujoFilaIcono::sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const
{
    return {QStyledItemDelegate::sizeHint(op, i).width() + 35, alto_};
}
