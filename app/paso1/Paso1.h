#pragma once

#include "core/base/Look.h"
#include "widgets/common/ElementoDiseno.h"
#include "widgets/ctAsitente/PaginaAsistente.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class McImageList;
class McListBox;
class QEvent;
class PictureBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QuillEditHost;
class ConteoTrabajo;
class bxTitulo;
class upDown;
struct DescripcionTrabajo;
struct EstadoTrabajo;

// Step 1 of the wizard: a new job or an existing project file, its kind, the counts of heads and pages
// and the field names. The page keeps its controls to itself; the window asks it and tells it. The page is
// complete as the job state says (PasoUnoCompleto): the source chosen, the project file taken, the heads count.
class Paso1 : public PaginaAsistente {
    Q_OBJECT

public:
    // What the page needs from the window.
    struct Enlaces {
        std::function<void(bool)> setAnteriorHabilitado;
        std::function<void(const QString&)> PonerTitulo;
        // The window draws again after the source changed.
        std::function<void()> Repintar;
        // The open dialog for project files: true with the chosen file.
        std::function<bool(QString&)> ElegirArchivo;
        // The keyboard leaves the field list for the wizard bar.
        std::function<void()> EnfocarAsistente;
        // A text in the status line.
        std::function<void(const QString&)> MostrarEstado;
        // Step 2's head list is built and some head spans every page.
        std::function<bool()> CabezasCompletas;
        // Step 2's head list takes one head or several at a time.
        std::function<void(bool)> SeleccionMultipleCabezas;
        // Step 1's panel alone in front, the other steps hidden.
        std::function<void()> MostrarSoloPaso1;
        // The text table of the previous job is dropped.
        std::function<void()> VaciarTabla;
    };

    // Places step 1's slice of the design in its panel (fr(1)), gives the kind its design state and connects
    // its handlers.
    Paso1(PictureBox& panel, EstadoTrabajo& estado, Enlaces enlaces, const ConstructorDiseno& construir);
    ~Paso1() override;

    bool isComplete() const override;

    // The handlers.
    void Option1_Click(int Index);
    void Option2_Click(int Index);
    // The open-project button (also the File menu's Open); false when the dialog was cancelled, which
    // changes nothing.
    bool btFolder_Click();
    // The File menu's Open: the folder button's dialog. False when the dialog was cancelled.
    bool AbrirProyecto();
    // The File menu's new jobs: a new job of that kind.
    void NuevoTrabajo(bool texto);
    // Back on step 1 with an opened project: its saved counts and field names again, the heads fixed.
    void VolverAlProyecto();
    // The path box: a path that names a project file of a known kind allows Next.
    void txFolder_Change();
    // Enter moves on to the next control, as Tab does.
    void txFolder_KeyPress(int16_t& KeyAscii);
    // True when the path box names an existing project file of a known kind; a file of another kind
    // is refused with a message and the box is emptied.
    void ValidarArchivoConfiguracion(bool& resultado);

    // The choices. The source is the job state's; Option1(0) and Option1(1) show it.
    bool nuevo() const;     // create a new job
    bool existente() const; // an existing project file
    bool numerico() const;  // the job is numeric
    bool texto() const;     // the job is dynamic text
    void ElegirNuevo();
    void ElegirExistente();
    void ElegirTipo(bool texto);

    // The counts as numbers (a box holding no number throws ErrorEjecucion, as CLng does).
    int32_t cabezas() const;
    int32_t paginas() const;
    bool paginasNumericas() const;
    // The counts into the job state, each as it was read; the boxes then show them.
    void setConteos(const ConteoTrabajo& cabezas, const ConteoTrabajo& paginas);
    // The count boxes show the job state's counts; a box whose text changes runs its change handler.
    void MostrarConteos();
    // One head or more.
    bool hayCabezas() const;
    // Enables the count boxes and their labels.
    void HabilitarConteos(bool habilitados);
    // The heads count box gets the focus when it is enabled.
    void EnfocarCabezas();

    int32_t conteoCabezas() const;
    int32_t conteoPaginas() const;

    // The path box's text.
    QString carpeta() const;
    // No field names, in the job and its list.
    void LimpiarLista();
    void HabilitarEspecial(bool habilitado);
    // Enables the project-kind frame (Frame4). No menu or button reaches it; kept working for whoever wires
    // it up.
    void HabilitarMarcoTipos();
    // The keyboard starts on the first choice.
    void EnfocarInicio();

    // The look: each takes the window's rule for what it does to many controls alike.
    void PonerImagenes(McImageList* imagenes);
    void ConfigurarControles(const std::function<void(bxTitulo*, const char*)>& bandaDeTitulo);
    void AjustarBandasATitulos(const std::function<void(bxTitulo*)>& ajustar);
    void AplicarSkin();
    // The skin of the page's picture buttons: the window's rule gets each with its element.
    void AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin);
    // The page's texts in the colour (black without one), the path box too when a colour is given.
    void ColorearTextos(std::optional<ColorWin> color);
    // The frame caption of the kind frame: " SOURCE" in English, " ORIGEN" otherwise.
    static QString TituloOrigen();
    // The kind frame with its caption in the language in force, grey while the frame is disabled.
    void DibujarMarcoOrigen();

    // Counts and field names.
    // Fills the field list from the heads count (and the project file's names).
    void LlenarListaCabezas();
    void upCabezas_Change();
    void upCabezas_LostFocus();
    void upPag_LostFocus();
    void upCabezas_KeyPress(int& tecla);
    void upPag_KeyPress(int& tecla);
    void chPred_KeyPress(int& tecla);
    void lista_KeyPress(int& tecla);
    void txPred_KeyPress(int& tecla);
    void txPred_GotFocus();
    void txEdit_GotFocus();
    void upPag_Click();
    void chPred_Click();
    void chEspecial_Click();
    void Command2_Click();
    void lista_Click();
    // A move with the arrow keys: the list reports it as a press, not as a click.
    void lista_MovidaConTeclado();
    void btEdit_Click();
    void lista_DbClick();
    void txEdit_Change();
    void txEdit_KeyPress(int& tecla);
    void lista_MouseUp();
    void lista_MouseMove();
    void HabilitarAgregarEspecial();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Controles {
        PictureBox* Frame2 = nullptr;
        PictureBox* Frame3 = nullptr;
        PictureBox* Frame4 = nullptr;
        PictureBox* Frame6 = nullptr;
        bxTitulo* bxFrame2 = nullptr;
        bxTitulo* bxFrame5 = nullptr;
        bxTitulo* bxFrame6 = nullptr;
        std::array<QRadioButton*, 2> Option1{};
        std::array<QRadioButton*, 2> Option2{};
        QPushButton* btFolder = nullptr;
        QuillEditHost* txFolder = nullptr;
        QLabel* lbPic11 = nullptr;
        QLabel* lbPic12 = nullptr;
        upDown* upCabezas = nullptr;
        upDown* upPag = nullptr;
        McListBox* lista = nullptr;
        QuillEditHost* txPred = nullptr;
        QCheckBox* chPred = nullptr;
        QCheckBox* chEspecial = nullptr;
        QPushButton* Command2 = nullptr;
        QPushButton* btEdit = nullptr;
        QuillEditHost* txEdit = nullptr;
    };

    void enlazar(PictureBox& panel);
    void conectar();
    void conectarCampos();
    void conteoPerdioFoco(upDown* caja, bool cabezas);
    // The field list shows the job's field names: all of them again, or the one at `indice` (a new last one
    // is added).
    void MostrarCampos();
    void MostrarCampo(int indice);
    // The job's name of the list's current field; none without one.
    const QString* campoActual() const;
    void AjustarPropios(bool existente);
    // The existing-file source chosen: the file the path box names is taken, or Next stays off.
    void ComprobarCarpeta();
    std::shared_ptr<const DescripcionTrabajo> proyectoValido();
    bool adoptarProyecto(std::shared_ptr<const DescripcionTrabajo> proyecto);
    // Whether the file the existing source names is the job's project now; the wizard hears of it.
    void tomarProyecto(bool tomado);

    PictureBox* m_panel;
    Controles m_c;
    EstadoTrabajo& m_e;
    Enlaces m_enlaces;
    // While the folder button puts its path into the box, the box's own check waits for the button's.
    bool m_eligiendo = false;
};
