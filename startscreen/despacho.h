#pragma once
// The hand-over from a door to the section window behind it. The table says
// what each section does; a destination carries it out (the real windows, or
// a recorder in tests).

class DestinoSecciones {
public:
    virtual ~DestinoSecciones() = default;
    // Runs a section window's own routine (e.g. "Form1", "BotInformacionClick").
    virtual void Llamar(const char *ventana, const char *rutina) = 0;
    virtual void Mostrar(const char *ventana) = 0;
    // Shows or hides a control of a section window.
    virtual void Visible(const char *ventana, const char *control, bool visible) = 0;
    // Aligns a control of a section window to its whole client area.
    virtual void Alinear(const char *ventana, const char *control) = 0;
    virtual void Temporizador(const char *ventana, const char *temporizador, bool activo) = 0;
    virtual void OcultarInicio() = 0;
    // The assistant: shown without a modal loop, the start screen disabled.
    virtual void MostrarAsistente() = 0;
};

// Dispatches a section (1..9, 11); the store's hand-off flags are set here.
// False for a section that has no door.
bool Despachar(int seccion, DestinoSecciones &destino);

// The destination of the running program: the windows found by their
// designed names among the top-level windows.
DestinoSecciones &DestinoPrograma();
