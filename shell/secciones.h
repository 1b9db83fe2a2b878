#pragma once
// How a window reaches the others. Each section window offers its ways in
// as member functions of one of these interfaces and enters itself in the
// table when it is created; callers depend only on this layer, so a wrong
// name does not compile. A window not created yet, or gone, reads as null.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

class TImageList;

// The work a window did when it was activated: run by whoever shows it.
// A window may build its widgets the first time it is reached through the
// table rather than at start-up; Construir does that once, guarded: an
// error shows the error box once, and the window stays unbuilt and closed:
// every way in reads it as null, so nothing reaches its half-built widgets.
class EntradaVentana {
public:
    virtual ~EntradaVentana() = default;
    virtual void FormActivate() {}
    // False when the build failed.
    bool Construir();
    bool Construida() const { return estado_ == Estado::Construyendo || estado_ == Estado::Construida; }
    bool Fallida() const { return estado_ == Estado::Fallida; }

protected:
    virtual void ConstruirVentana() {}

private:
    // Construyendo counts as built: the build may reach the table itself.
    enum class Estado { SinConstruir, Construyendo, Construida, Fallida };
    Estado estado_ = Estado::SinConstruir;
};

// The start screen.
class EntradasInicio : public EntradaVentana {
public:
    // The door screen shown again: the splash goes, a raised Abortar closes
    // the program.
    virtual void MostrarInicio() = 0;
    // Ends the program without asking again.
    virtual void Terminar() = 0;
    // The help girl's frames and the 30x30 list icons.
    virtual const TImageList &ImagenesChica() const = 0;
    virtual const TImageList &ImagenesIconos() const = 0;
};

// The main information window.
class EntradasInfo : public EntradaVentana {
public:
    // The university menu.
    virtual void BotInformacionClick() = 0;
    // The qualities and interests questionnaires.
    virtual void botRumboracionClick() = 0;
    // The FP grado superior families browser.
    virtual void MostrarFPSuperior() = 0;
};

// The education-system window.
class EntradasEducacion : public EntradaVentana {
public:
    // The schema's buttons, as the "Itinerarios posibles" door opens it.
    virtual void EntrarItinerarios() = 0;
    // The study questionnaire's button, as its door opens it.
    virtual void EntrarCuestionario() = 0;
    // The schema drawn at once (the assistant).
    virtual void BotItinerariosClick() = 0;
};

// How the FP grado medio window is entered.
enum class EntradaGM {
    Menu,         // its menu; the helicopter flies in on the first visit
    Helicoptero,  // its menu with the helicopter flying in (the assistant)
    Cuestionario, // its questionnaire, after the study questionnaire
};

// desdeContextual: a link of the education-system window's schema opened
// the window, and leaving it goes back there once.
class EntradasGradoMedio : public EntradaVentana {
public:
    virtual void EntrarMenu(EntradaGM como, bool desdeContextual) = 0;
};

// The PCPI screen, opened on its titles list.
class EntradasPcpi : public EntradaVentana {
public:
    virtual void EntrarTitulos(bool desdeContextual) = 0;
};

// The certificates screen.
class EntradasCertificados : public EntradaVentana {
public:
    virtual void Entrar(bool desdeContextual) = 0;
};

// The guided assistant. While it is active (from its door until the student
// leaves it) every section it opened goes back to it.
class EntradasAsistente : public EntradaVentana {
public:
    virtual void Entrar() = 0;
    virtual bool Activo() const = 0;
};

// The professions questionnaire, reset and started.
class EntradasProfesiones : public EntradaVentana {
public:
    virtual void BotCuestioClick() = 0;
};

// The university-access window's panels; the caller shows the window.
class EntradasAccesoUniversidad : public EntradaVentana {
public:
    virtual void MostrarPasarelaFP() = 0;
    virtual void MostrarSelectividad() = 0;
    virtual void MostrarPonderacion() = 0;
};

// The statistics window's views, filled before the caller shows it; a view
// whose files cannot be read leaves the window unshown.
class EntradasEstadisticas : public EntradaVentana {
public:
    // Centres per FP grado superior title.
    virtual void labelEstad1Click() = 0;
    // Students per family, ranked.
    virtual void labelEstad3Click() = 0;
    // Students against jobs per family.
    virtual void labelEstad4Click() = 0;
};

// Windows entered only by being shown: the catalogue.
class EntradaSimple : public EntradaVentana {};

// A window and the entries it offers, held without owning it.
template <class I>
class Enlace {
public:
    void Poner(QWidget *ventana, I *entradas)
    {
        ventana_ = ventana;
        entradas_ = entradas;
        // Polished when shown, once its controls exist: controls made inside
        // a window already polished under the skin take the application's
        // font and colours rather than the window's.
        if (ventana)
            QCoreApplication::removePostedEvents(ventana, QEvent::PolishRequest);
    }
    // Both build the window's widgets first when it has not done so yet;
    // both are null for a window whose build failed.
    I *get() const
    {
        if (!ventana_ || !entradas_ || !entradas_->Construir())
            return nullptr;
        return entradas_;
    }
    QWidget *Ventana() const
    {
        if (ventana_ && entradas_ && !entradas_->Construir())
            return nullptr;
        return ventana_.data();
    }
    explicit operator bool() const { return !ventana_.isNull() && !Fallida(); }
    bool Fallida() const { return ventana_ && entradas_ && entradas_->Fallida(); }
    // The entries without building the window, for what a window not yet
    // built can answer.
    I *SinConstruir() const { return *this ? entradas_ : nullptr; }

private:
    QPointer<QWidget> ventana_;
    I *entradas_ = nullptr;
};

struct TablaSecciones {
    Enlace<EntradasInicio> Inicio;
    Enlace<EntradasInfo> Info;
    Enlace<EntradasEducacion> Educacion;
    Enlace<EntradasGradoMedio> GradoMedio;
    Enlace<EntradasPcpi> Pcpi;
    Enlace<EntradasCertificados> Certificados;
    Enlace<EntradasProfesiones> Profesiones;
    Enlace<EntradaSimple> Catalogo;
    Enlace<EntradasAsistente> Asistente;
    Enlace<EntradasAccesoUniversidad> AccesoUniversidad;
    Enlace<EntradasEstadisticas> Estadisticas;
};

TablaSecciones &secciones();

// Shows a window in front and runs its activation entry.
template <class I>
void MostrarSeccion(const Enlace<I> &e)
{
    QWidget *w = e.Ventana();
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
    if (I *i = e.get())
        i->FormActivate();
}

// The assistant is active: the sections it opened go back to it.
bool DesdeAsistente();

// Back from a section window, the one rule of every way out: to the
// assistant while it is active, to the education-system window when one of
// its schema's links opened the section (desdeContextual, cleared), else to
// the start screen (shown and brought to the front).
void VolverDeSeccion(bool &desdeContextual);
// The same from a window that no link opens.
void VolverDeSeccion();
