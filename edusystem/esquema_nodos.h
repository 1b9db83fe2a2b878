#pragma once
// The fifty nodes of the schema: their buttons, cells and hints, what a click
// on each one does, and where its pop-up grows.

#include <QRect>

#include <array>
#include <string>
#include <vector>

constexpr int PrimerNodo = 2, UltimoNodo = 51;

struct NodoEsquema {
    int nodo;
    const char *boton;  // the button's name
    int fila, columna;
    // Captions of the three words; 0 an empty word, -1 the special second
    // word of node 40.
    int palabras[3];
};

// Nodes 2..51 in order.
const std::array<NodoEsquema, 50> &TablaNodos();
const NodoEsquema &Nodo(int n);
// The node of a button, 0 for a name that is not a node's.
int NodoDeBoton(const char *nombre);
// Word 1 + " " + word 2 + " " + word 3 (an empty word keeps its blank).
std::string PistaNodo(int n);

struct AccionNodo {
    enum Tipo { Informe, Tema, Materias };
    Tipo tipo = Tema;
    int valor = 0;   // report kind, INFORMA topic or subjects code
    int titulo = 0;  // subjects: caption of the title
    int titulo2 = 0; // subjects: second caption of the title, 0 for none
};
AccionNodo AccionDe(int n);

// Explanation pop-ups whose link leads to a modality pop-up, and to which.
struct EnlaceModalidad {
    int nodo, titulo, clase;
};
const std::array<EnlaceModalidad, 6> &EnlacesModalidad();
bool EnlaceAModalidad(int n);
// The link leads to another window (certificates, PCPI, FP grado medio).
bool EnlaceAVentana(int n);

// Where a node's pop-up goes in a window of the given size.
struct VentanaNodo {
    std::vector<QRect> crecimiento;  // the list's rectangle at each growth step
    QRect lista;                      // where it ends
    QRect cerrar;                     // the close button
    bool conEnlace = false;
    QRect enlace;
};
constexpr int AnchoVentanaNodo = 300;
// alto: 225 tall, else 150. enlace: an explanation pop-up that may carry
// the link (not from the assistant); only the link nodes carry it.
VentanaNodo GeometriaVentanaNodo(int n, bool alto, bool enlace, QSize ventana);
