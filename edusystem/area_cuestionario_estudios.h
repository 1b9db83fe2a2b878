#pragma once
// The study questionnaire of the education-system window: the answer grid,
// the short questionnaire's advice, the full results with the ranked study
// groups, a group's studies, and the report printed or saved.

#include "edusystem/cuestionario_estudios.h"

#include <QObject>
#include <QStyledItemDelegate>

#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;
class VentanaEducacion;

// The results list: rows of 20 pixels, maroon rows where the text begins
// with two blanks, the rounded frame round the heading and the group icons.
class DibujoResultadosEstudios : public QStyledItemDelegate {
public:
    DibujoResultadosEstudios(QListWidget *lista, const class AreaCuestionarioEstudios *area);
    void paint(QPainter *p, const QStyleOptionViewItem &op, const QModelIndex &i) const override;
    QSize sizeHint(const QStyleOptionViewItem &op, const QModelIndex &i) const override;

private:
    QListWidget *lista_;
    const AreaCuestionarioEstudios *area_;
};

class AreaCuestionarioEstudios : public QObject {
    Q_OBJECT
public:
    AreaCuestionarioEstudios(QWidget *superficie, VentanaEducacion *ventana);

    QFrame *PanelCuestio;
    QTableWidget *Gcuestio;
    QPushButton *BotResCues, *AcabarCues, *ImpResul, *grabar, *BotContinuar;
    QListWidget *ListresCues;
    QFrame *PanelAbajoRes;
    QLabel *LabelAviso;
    QFrame *PanelCar;
    QListWidget *ListCar;
    QPushButton *BotCerrar, *BotImpTit;

    void PonerTextos();

    void BotCuestio1Click();
    void BotCuestio2Click();
    void BotCuestio3Click();
    // "¿Comenzar otro alumno?" after a finished questionnaire, asked over
    // the menu before the questionnaire takes the window; the next
    // MostrarCuestionario goes by the answer.
    void PreguntarOtroAlumno();
    void MostrarCuestionario();
    // A click (estrellas) or Enter on row k.
    void ResponderFila(int k, bool estrellas);
    void BotResCuesClick();
    void BotContinuarClick();
    void acabarCuesClick();
    void TerminarCuestionario();
    void ListresCuesMouseMove(int y);
    void ListresCuesClick(int fila);
    void CerrarListaGrupo();
    void BotImpTitClick();
    void ImpResulClick();
    void grabarClick();
    // Esc: closes the group list, else presses Acabar once it is the cancel button.
    bool Escape();

    // What the list shows and the report holds.
    bool ModoCuestionario = false, CuestionarioCorto = false, CuestionarioCargado = false,
         CuestionarioAcabado = false, AptoBachillerato = false, AvisoRevisar = true;
    // What is on screen; aplicar() shows it.
    EstadoEstudios Estado;
    bool ResultadosVisibles() const { return Estado.vista == VistaEstudios::Resultados; }
    int NumPreguntasMostradas = 0;
    // Rows of the grid that hold their question (the rest were never filled).
    int FilasCargadas = 0;
    std::vector<Pregunta> Preguntas;
    double Nota = 0;
    ResultadoCompleto Resultado;
    std::vector<std::string> LineasResultado; // from 1
    std::vector<std::string> LineasCarrerasGrupo;
    bool AcabarEsCancelar = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void aplicar();
    bool pedirNombre();
    void llenarFilas(int desde, int hasta);
    void mostrarLineas(const std::vector<std::string> &lineas, int tamano);
    VentanaEducacion *ventana_;
    std::optional<bool> otroAlumno_;
};
