#include "shell/bienvenida.h"

#include "core/mensajes.h"
#include "platform/ficheros.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

QPointer<TBienvenida> Bienvenida;

QPixmap MapaTransparente(const QImage &img)
{
    if (img.isNull())
        return {};
    QPixmap p = QPixmap::fromImage(img);
    const QColor clave = img.pixelColor(0, img.height() - 1);
    p.setMask(QBitmap::fromImage(img.createMaskFromColor(clave.rgb(), Qt::MaskInColor)));
    return p;
}

TBienvenida::TBienvenida(QWidget *padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Bienvenida"));
    setWindowTitle(QStringLiteral("Rumbora"));
    setFixedSize(334, 147);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 16, 56, 134);
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TranslucentBackground);

    Label1 = new QLabel(QStringLiteral("Rumbora 2.010/11"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(80, -10, 233, 122);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(48);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: #800000; background: transparent"));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(96, 120, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(5);
    ProgressBar1->setTextVisible(false);

    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void TBienvenida::FormCreate()
{
    const QString ruta = BuscarFichero("chica.bmp");
    QImage chica;
    if (ruta.isEmpty() || !chica.load(ruta, "BMP")) {
        MostrarMensaje(QStringLiteral("Faltan ficheros. Vuelva a instalar Rumbora"));
        return;
    }
    // The control takes the picture's own size.
    Image1->resize(chica.size());
    Image1->setPixmap(MapaTransparente(chica));
}
