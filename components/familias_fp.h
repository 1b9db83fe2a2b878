#pragma once
// The FP families browser: nine family groups, the families of a group, the
// titles of a family with the jobs of the title under the mouse, and the
// choice of a title, which goes to the host window. One component for FP
// grado superior (main information window) and grado medio.

#include "components/familias_estado.h"
#include "components/lugares_datos.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QStyledItemDelegate>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QWidget;
class TImageList;

// Icons of the start screen's icon list for a family heading; a heading
// outside the kind's table gives the icon of the previous call (0 at first).
int IconoFamilia(TipoEstudio t, int cabecera);
// Icon of group row 0..8 (1 beyond).
int IconoGrupo(int fila);

// The families of group g (0..8): their heading numbers and texts, row 1
// first. A "00" slot gives no row, so every row keeps its own heading; the
// sixth group (g = 5) adds every "|" family without its bar.
struct FilasFamilia {
    std::vector<int> cabeceras;
    std::vector<std::string> textos;
};
FilasFamilia FamiliasDeGrupo(TipoEstudio t, int g);

// The titles of heading h: the title-file lines strictly between its line and
// the next heading's (or the end of the file).
struct TitulosFamilia {
    int primera = 0; // line of the first title
    int n = 0;
    std::vector<std::string> textos;
};
TitulosFamilia TitulosDe(TipoEstudio t, int h);

// The job preview of title line `titulo`: an empty line and lines 1-5 of its
// block; grado superior gives nothing when line 1 is blank.
std::vector<std::string> PuestosDeTitulo(TipoEstudio t, int titulo);

// Where the titles list of n rows goes for a click at y (in the family
// list) whose top is topLista: level with the clicked row in the upper half,
// ending at it in the lower half; kept inside a window `altoVentana` high
// (with room for its label above), its height cut to fit.
QRect RectTitulos(int izquierda, int ancho, int y, int topLista, int altoLista, int n, int altoVentana);

// The lines of a chosen grado superior title: tipo 2 requirements, tipo 3
// subjects (others: none).
std::vector<std::string> LineasInfoTituloFP(int tipo, int titulo);

// Captions of the title menu, top to bottom.
std::vector<QString> TextosMenuTitulo();

// What the host does for the browser.
class AnfitrionFamilias {
public:
    virtual ~AnfitrionFamilias() = default;
    // A row of the family list was pressed (the main window hides its FP door).
    virtual void FilaPulsada() {}
    // A family's titles are about to show (the main window hides ListSel).
    virtual void FamiliaPulsada() {}
    // A group was opened: its families are listed.
    virtual void FamiliasMostradas() {}
    // Back to the groups from the back row.
    virtual void GruposMostrados() {}
    // A title was chosen (line of the title file); the browser's lists are
    // hidden already.
    virtual void TituloElegido(int titulo) = 0;
};

struct DisposicionFamilias {
    QWidget *padreLista = nullptr; // ListPreFam's parent (the surface when null)
    QRect lista{450, 142, 454, 334};
    int izquierdaTitulos = 125; // kind's rule, in surface coordinates
    int anchoTitulos = 315;
    const char *nombreLabel2 = "Labeltitulo2";
};

class NavegadorFamilias : public QObject {
    Q_OBJECT
public:
    NavegadorFamilias(TipoEstudio tipo, AnfitrionFamilias &anfitrion, QWidget *superficie,
                      const DisposicionFamilias &d = {});

    QListWidget *ListPreFam, *ListTitFP, *ListFPExpli;
    QLabel *Labeltitulo, *Labeltitulo2;
    // The start screen's icons; none drawn while null.
    const TImageList *Iconos = nullptr;

    void PonerTextos();

    // The nine groups in the family list, shown.
    void EntrarGrupos();
    bool ModoGrupos() const { return estado_.grupos(); }
    VistaFamilias Vista() const { return estado_.vista(); }
    int FilaTituloBajoRaton() const { return filaTitulo_; }
    void OlvidarFilaTitulo() { filaTitulo_ = 0; }
    // Heading of family row r (1-based), 0 when there is none.
    int CabeceraDeFila(int r) const;

    // Events (y in the family list's own coordinates; fila 0-based).
    void ListPreFamMouseDown(int fila, int y);
    void BotRetroFamiClick();
    void ListTitFPMouseMove(int fila);
    // The title of the titles list's current row.
    void ListTitFPClick();
    // A title chosen elsewhere (the centres grid), as if from the list.
    void ElegirTitulo(int titulo);
    // Back from a chosen title to the titles of the family listed, or to the
    // groups when the list holds no family's titles.
    void MostrarTitulos();
    // Every list of the browser away (also where only its family list shows).
    void OcultarTodo();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    friend class DibujoFamilias;
    // Shows the lists estado_ names; the steps change estado_ and call it.
    void aplicar();
    int icono(int fila) const;
    TipoEstudio tipo_;
    AnfitrionFamilias &anfitrion_;
    QWidget *superficie_;
    DisposicionFamilias d_;
    EstadoFamilias estado_;
    std::vector<int> cabeceras_; // heading of each family row, row 1 first
    int cabeceraTitulos_ = 0;    // heading whose titles are listed
    int filaTitulo_ = 0;
    QPointF pulsacion_; // where the titles list was last pressed, on the screen
};

// Rows of 33 pixels: the icon at the left, the text 40 pixels in.
class DibujoFamilias : public QStyledItemDelegate {
public:
    DibujoFamilias(const NavegadorFamilias &n, QObject *padre) : QStyledItemDelegate(padre), n_(n) {}
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override;
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override;

private:
    const NavegadorFamilias &n_;
};
