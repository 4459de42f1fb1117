#pragma once

#include "core/base/Look.h"
#include "widgets/common/ElementoDiseno.h"
#include "widgets/ctAsitente/PaginaAsistente.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AyudaControles;
class ConteoTrabajo;
class EditorTablaTexto;
class EnlacesPaso2;
class ModeloGrilla;
class EditoresCabezas;
class EditoresRango;
class EditoresTextos;
class FocoEditores;
class LugaresDiseno;
class McImageList;
class McListBox;
class PictureBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class QuillEditHost;
class bxTitulo;
class ctAsitente;
class upDown;
struct AjustesGenerales;
struct DescripcionTrabajo;
struct ControlesPaso2;
struct OpcionesNumeracion;
struct EstadoTrabajo;

// Wizard step 2: the head list with the range, format, series and copies editors of a numeric job,
// or the text table of a dynamic-text job. The page owns its editors, made here in a fixed order; the
// window calls the procedures below when the wizard enters the step or a project is loaded. The page is
// complete as the job state says (PasoDosCompleto); its editors tell it when they change the heads.
class Paso2 : public PaginaAsistente {
public:
    // What the page uses of the window.
    struct Ventana {
        ctAsitente& ct;   // the wizard bar
        QLabel& lbEstado; // the status line
        // Gives a control a status hint computed when the mouse moves over it.
        std::function<void(QWidget*, std::function<QString()>)> AyudaCalculada;
        // What a cleared head list or a series changes at step 1: back to a new job, the copies field
        // offered again.
        std::function<void()> ElegirNuevo;
        std::function<void()> HabilitarAgregarEspecial;
    };

    // Places step 2's slice of the design in its panel (fr(2)), then makes and wires the editors. The field
    // names and the counts are the job state's.
    Paso2(PictureBox* panel, EstadoTrabajo& estado, Ventana ventana, const ConstructorDiseno& construir,
          QObject* parent = nullptr);
    ~Paso2() override;

    bool isComplete() const override;

    // Builds the head list and the heads of a new numeric job.
    void CargarListaCabezales();
    // Loads the current head of the head list into the editors.
    void lista2_Click();
    // The step entered with the head list of a new job built: the editors show the job state's values, the
    // end follows the page count as it is now, and the automatic tab works at once.
    void EntrarEditores();
    // The first head current and loaded, as a click on it does (an opened project's entry).
    void ClicPrimeraCabeza();
    // Sizes the dynamic-text table to the job state's table size and builds its heads.
    void cmdSet_Click();
    // Shows the copies panel of the special head.
    void MostrarOpcionesEspecial();
    // Handles a click on the tab already shown.
    void TabStrip1_Click();
    // The head list is built and some head spans every page.
    bool CabezasCompletas() const;
    // The head list takes one head or several at a time.
    void SeleccionMultipleCabezas(bool multiple);

    // The window's loading: the head list's pictures (the window's picture list, or none).
    void Form_Load(McImageList* imagenes);
    // The window's resizing: the head list's status strip follows the window's, of this height.
    void Form_Resize(int altoEstado);

    // The series settings and the digit step as the editors show them, for the project file.
    void LeerAjustesSerie(AjustesGenerales& g) const;
    // A project's series settings and first digit count into the job state, then shown in the editors; a
    // value the file left unset leaves the state's as it was.
    void PonerAjustesSerie(const AjustesGenerales& g);
    // The step of the ranges, as the project file holds it.
    void PonerSalto(const ConteoTrabajo& salto);
    // The tab and the series placement and texts as the editors show them, for the preview.
    void LeerOpcionesSerie(OpcionesNumeracion& o) const;

    // What the wizard does with the page as it enters the step.
    // The text table in place of the head editors, or the head editors in place of the table.
    void MostrarTabla();
    void OcultarTabla();
    // An empty table, hidden; the head editors shown.
    void VaciarTabla();
    void EnfocarListaCabezas();
    // Empties the head list; true when it took.
    bool VaciarListaCabezas();
    // The heads of an opened project are loaded: their ranges are the file's.
    void ProyectoCargado();
    // A loaded job can be cleared.
    void HabilitarLimpiar();

    // An opened project: its heads into the head list (the series settings are in the job state already).
    void CargarCabezas(const std::shared_ptr<const DescripcionTrabajo>& proyecto);
    // The table of a dynamic-text project, sized from the counts and filled from the file.
    void CargarGrilla(int32_t& cabezas, int32_t& paginas, const QString& archivo);
    // The assignment tab: 0 automatic (series), 1 manual.
    int pestana() const;
    void ElegirPestana(int pestana);
    // The numeric heads' panel or the text table's, alone.
    void MostrarSoloCabezas();
    void MostrarSoloTabla();
    // The text table's cells: the preview's records and the text written by the final step.
    const ModeloGrilla& tablaTextos() const;

    // The look. The window's rule for every title band, applied to the page's bands with their titles.
    void AplicarABanda(const std::function<void(bxTitulo& banda, const char* titulo)>& regla);
    // Set-up at load: spin boxes, head list, the macro's tab order.
    void ConfigurarControles();
    // The numeric heads' panel and the table's take their place and give it back; the window places the
    // preview's and the destination's beside them and hands back the height they all share.
    QRect ColocarMarco();
    void AjustarAlto(int alto);
    // The settings the last run left: automatic digits and the assignment tab.
    void LeerPreferencias(const QString& config);
    // The table spans its panel.
    void AjustarTabla();
    void AplicarSkin();
    // The position frame (Frame11) drawn at its size, in the look of the assignment tab shown.
    void DibujarMarcoPosicion();
    // The page's texts in the colour (black without one); the copies' options keep their grey text.
    void ColorearTextos(std::optional<ColorWin> color);
    // The skin of the page's picture buttons: the window's rule gets each with its element.
    void AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin);
    // The page's hint rules: the panels and labels whose hint clears the line.
    void RegistrarAyudas(AyudaControles& ayuda) const;
    void AplicarTextosIdioma();

private:
    void estadoInicial();
    // The buttons whose press loses work: access keys reach them last.
    void MarcarBotonesDestructivos();
    // The job state's series settings and head editors' values set to a new job's and shown.
    void serieInicial();
    void editorInicial();
    // Each kept control writes its value into the state as it changes.
    void seguirEstado();
    // The kept controls show the job state's values; `mostrarEditores` then refreshes the lines that follow.
    void cajasDelEstado();
    void mostrarEditores();
    // A digit count put into the state: kept within what the box takes and the end, then shown.
    void cifrasCargadas();
    void crearEditoresCabezas(PictureBox* panel, EstadoTrabajo& estado, const Ventana& ventana);
    void conectarPropios();

    std::unique_ptr<ControlesPaso2> m_c;
    std::unique_ptr<EnlacesPaso2> m_enlaces;
    PictureBox* m_panel;
    std::unique_ptr<FocoEditores> m_foco;
    EstadoTrabajo& m_e;
    EditoresRango* m_rango = nullptr;
    EditoresTextos* m_textos = nullptr;
    EditorTablaTexto* m_tabla = nullptr;
    EditoresCabezas* m_cabezas = nullptr;
    std::vector<LugaresDiseno> m_lugares; // each assignment tab's places, by the tab's index
};
