#pragma once

#include "app/paso1/Paso1.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class EditorTablaTexto;
class EditoresCabezas;
class EditoresRango;
class EditoresTextos;
class McImageList;
class McListBox;
class PictureBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class QuillEditHost;
class ctAsitente;
class upDown;
struct AjustesGenerales;
struct ControlesPaso2;
struct OpcionesNumeracion;
struct EstadoTrabajo;

// Wizard step 2: the head list with the range, format, series and copies editors of a numeric job,
// or the text table of a dynamic-text job. The page owns its editors, made here in a fixed order; the
// window calls the procedures below when the wizard enters the step or a project is loaded.
class Paso2 : public QObject {
public:
    // The step 1 controls the head editors also work on (counts and field names).
    using ControlesPaso1 = Paso1::ControlesCabezas;
    // What the page uses of the window.
    struct Ventana {
        ctAsitente* ct = nullptr;   // the wizard bar
        QLabel* lbEstado = nullptr; // the status line
        // Gives a control a status hint computed when the mouse moves over it.
        std::function<void(QWidget*, std::function<QString()>)> AyudaCalculada;
    };

    Paso2(PictureBox* panel, EstadoTrabajo& estado, const ControlesPaso1& paso1, Ventana ventana,
          QObject* parent = nullptr);
    ~Paso2() override;

    // Fills the field list from the heads count (and the project file's names).
    void LlenarListaCabezas();
    // Builds the head list and the heads of a new numeric job.
    void CargarListaCabezales();
    // Loads the current head of the head list into the editors.
    void lista2_Click();
    // Sizes the dynamic-text table from the counts and builds its heads.
    void cmdSet_Click();
    // Shows the copies panel of the special head.
    void MostrarOpcionesEspecial();
    // Handles a click on the tab already shown.
    void TabStrip1_Click();

    // The window's loading: the head list's pictures (the window's picture list, or none).
    void Form_Load(McImageList* imagenes);
    // The window's resizing: the head list's status strip follows the window's, of this height.
    void Form_Resize(int altoEstado);

    // The series settings and the digit step as the editors show them, for the project file.
    void LeerAjustesSerie(AjustesGenerales& g) const;
    // A project's series settings and first digit count into the editors; a value the file left unset,
    // or one the editor refuses, leaves the editor as it was.
    void PonerAjustesSerie(const AjustesGenerales& g);
    // The step of the ranges, as the project file holds it.
    void PonerSalto(const QString& salto);
    // The tab and the series placement and texts as the editors show them, for the preview.
    void LeerOpcionesSerie(OpcionesNumeracion& o) const;

    // What the wizard does with the page as it enters the step.
    // The text table over the head editors, or hidden.
    void MostrarTabla();
    void OcultarTabla();
    // An empty table hidden behind the head editors.
    void VaciarTabla();
    // The text table's size, set before cmdSet_Click.
    void setColumnasTabla(int32_t columnas);
    void setFilasTabla(int32_t filas);
    bool listaCabezasVisible() const;
    void EnfocarListaCabezas();
    // Empties the head list; true when it took.
    bool VaciarListaCabezas();
    // With the copies head last in the head list: whether its copies are set.
    std::optional<bool> copiasAsignadas() const;
    // A loaded job can be cleared.
    void HabilitarLimpiar();

private:
    void estadoInicial();
    void crearEditoresCabezas(EstadoTrabajo& estado, const Ventana& ventana);
    void conectarPropios();
    // GotFocus of a text box, handled once the event that brought the focus is through.
    void alRecibirFoco(QWidget* caja, std::function<void()> manejador);

    std::unique_ptr<ControlesPaso2> m_c;
    EditoresRango* m_rango = nullptr;
    EditoresTextos* m_textos = nullptr;
    EditorTablaTexto* m_tabla = nullptr;
    EditoresCabezas* m_cabezas = nullptr;
};
