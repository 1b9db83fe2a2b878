#include "setup_main.h"

#include "accesos.h"
#include "extraccion.h"
#include "instalacion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTranslator>

#include <cerrno>
#include <memory>
#include <new>

namespace {

QFont fuente(const char *familia, int pixeles)
{
    QFont f(QString::fromUtf8(familia));
    f.setPixelSize(pixeles);
    return f;
}

QLabel *dibujo(QWidget *padre, const char *nombre, const QRect &r, const QString &recurso, bool estirado)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setGeometry(r);
    l->setPixmap(QPixmap(recurso));
    l->setScaledContents(estirado);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLabel *etiqueta(QWidget *padre, const char *nombre, QPoint p, int pixeles)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->move(p);
    l->setFont(fuente("Arial", pixeles));
    return l;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QRect &r, const QString &texto, int pixeles,
                   const char *color)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setGeometry(r);
    b->setFont(fuente("Times New Roman", pixeles));
    // only while it can be pressed: switched off, it greys like the others
    if (color)
        b->setStyleSheet(QStringLiteral("QPushButton:enabled { color: %1; }").arg(QString::fromUtf8(color)));
    return b;
}

}  // namespace

TfmMain::TfmMain(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("InstalaRumbora"));
    setFont(fuente("MS Sans Serif", 14));
    setFixedSize(726, 482);

    ArchivoInstalacion = QCoreApplication::applicationFilePath();
    ElegirCarpeta = [this](const QString &actual) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccionar Carpeta ..."), actual,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    };
    Avisar = [this](const QString &texto, bool error) {
        QMessageBox caja(error ? QMessageBox::Critical : QMessageBox::Information, windowTitle(), texto,
                         QMessageBox::Ok, this);
        caja.exec();
    };

    Image2 = dibujo(this, "Image2", QRect(0, 0, 198, 482), QStringLiteral(":/instalador/tira.png"), true);
    Image3 = dibujo(this, "Image3", QRect(29, 206, 139, 237), QStringLiteral(":/instalador/dibujo.png"), false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(726 - 529, 0, 529, 482);
    Panel1->setAutoFillBackground(true);

    Label2 = etiqueta(Panel1, "Label2", QPoint(69, 59), 23);
    Label2->setText(QStringLiteral("Programa Rumbora Instalación"));
    Label2->adjustSize();
    Label1 = etiqueta(Panel1, "Label1", QPoint(138, 108), 23);
    Label3 = etiqueta(Panel1, "Label3", QPoint(20, 148), 18);
    Label3->resize(352, 63);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = dibujo(Panel1, "Image1", QRect(439, 30, 52, 120), QStringLiteral(":/instalador/chica.png"), false);

    EditFiche = new QLineEdit(Panel1);
    EditFiche->setObjectName(QStringLiteral("EditFiche"));
    // ends short of "Examinar..." so no part of the folder hides under it
    EditFiche->setGeometry(89, 256, 351 - 6 - 89, 30);
    EditFiche->setFont(fuente("Times New Roman", 20));
    EditFiche->setStyleSheet(QStringLiteral("color: black;"));

    button2 = boton(Panel1, "button2", QRect(351, 256, 90, 33), QStringLiteral("Examinar..."), 17, nullptr);
    // the skin's bold type and padding would not leave the caption room in 90 pixels
    button2->setStyleSheet(QStringLiteral("padding: 3px 2px; font-weight: normal;"));
    BotCancelar = boton(Panel1, "BotCancelar", QRect(158, 354, 92, 31), QStringLiteral("Cancelar"), 18, "#800000");
    BotSiguiente = boton(Panel1, "BotSiguiente", QRect(315, 354, 92, 31), QStringLiteral("Instalar"), 18, "#800000");

    connect(button2, &QPushButton::clicked, this, &TfmMain::button2Click);
    connect(BotCancelar, &QPushButton::clicked, this, &TfmMain::BotCancelarClick);
    connect(BotSiguiente, &QPushButton::clicked, this, &TfmMain::BotSiguienteClick);

    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    FormCreate();
}

void TfmMain::FormCreate()
{
    Label1->setText(QStringLiteral("Curso 2010/11"));
    Label1->adjustSize();
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, QColor(255, 184, 141));
    Panel1->setPalette(p);
    Label3->setText(QStringLiteral("Rumbora se instalará en esta carpeta.\nPuede escribir otro nombre.\no Pulse Examinar..."));
    EditFiche->setText(instalador::CarpetaPorDefecto());
    AplicarPiel();
}

void TfmMain::button2Click()
{
    const QString elegida = ElegirCarpeta(EditFiche->text());
    if (!elegida.isEmpty())
        EditFiche->setText(QDir::toNativeSeparators(elegida));
}

void TfmMain::BotSiguienteClick()
{
    if (Instalando)
        return;
    const QString incompleta = QStringLiteral("\n\nLa instalación no se ha completado.");
    CarpetaDestino = instalador::CarpetaAbsoluta(EditFiche->text());
    // the archive and the space first: a refused installation leaves no folder behind
    instalador::ContenidoArchivo contenido;
    try {
        contenido = instalador::ComprobarArchivo(ArchivoInstalacion);
    } catch (const instalador::FalloInstalacion &e) {
        Avisar(e.texto() + incompleta, true);
        return;
    }
    if (const auto libres = instalador::EspacioLibre(CarpetaDestino)) {
        const QString falta = instalador::MensajeEspacio(contenido.bytes, *libres);
        if (!falta.isEmpty()) {
            Avisar(falta + incompleta, true);
            return;
        }
    }
    if (!instalador::PrepararCarpeta(CarpetaDestino)) {
        Avisar(QStringLiteral("Imposible crear la carpeta."), true);
        return;
    }
    const QString error = ExtraerSinBloquear();
    if (!error.isEmpty()) {
        Avisar(error + incompleta, true);
        return;
    }
    CarpetaPrograma = CarpetaDestino;
    instalador::Accesos hechos;
    hechos.escritorio = instalador::CrearAccesoDirecto(CarpetaPrograma, instalador::CarpetaEscritorio(), true);
    hechos.menu = instalador::CrearAccesoDirecto(CarpetaPrograma, instalador::CarpetaMenu(), false);
    Avisar(instalador::MensajeFinal(CarpetaPrograma, hechos), false);
    close();
}

QString TfmMain::ExtraerSinBloquear()
{
    const QString antes = Label3->text();
    const QList<QWidget *> controles{EditFiche, button2, BotCancelar, BotSiguiente};
    Instalando = true;
    Label3->setText(QStringLiteral("Instalando Rumbora.\nEspere, por favor..."));
    for (QWidget *c : controles)
        c->setEnabled(false);

    QString error;
    std::unique_ptr<QThread> hilo(QThread::create([archivo = ArchivoInstalacion, carpeta = CarpetaDestino, &error] {
        try {
            instalador::ExtraerTodo(archivo, carpeta);
        } catch (const instalador::FalloInstalacion &e) {
            error = e.texto();
        } catch (const std::bad_alloc &) {
            error = instalador::TextoErrorSistema(ENOMEM);
        }
    }));
    QEventLoop espera;
    connect(hilo.get(), &QThread::finished, &espera, &QEventLoop::quit);
    hilo->start();
    espera.exec();
    hilo->wait();

    for (QWidget *c : controles)
        c->setEnabled(true);
    Label3->setText(antes);
    Instalando = false;
    return error;
}

void TfmMain::BotCancelarClick() { close(); }

void TfmMain::closeEvent(QCloseEvent *evento)
{
    // half-written files are all that closing now would leave
    if (Instalando)
        evento->ignore();
    else
        QWidget::closeEvent(evento);
}

void AplicarPiel()
{
    QFile piel(QStringLiteral(":/instalador/mdc_winter.ssk"));
    if (!piel.open(QIODevice::ReadOnly))
        return;
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    qApp->setStyleSheet(QString::fromUtf8(piel.readAll()));
}

bool TraducirQt()
{
    auto *qt = new QTranslator(qApp);
    if (!qt->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(qt)) {
        delete qt;
        return false;
    }
    return true;
}
