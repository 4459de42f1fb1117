#pragma once

#include "core/base/Look.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/DestinoTrabajo.h"
#include "widgets/common/ElementoDiseno.h"
#include "widgets/ctAsitente/PaginaAsistente.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ModeloGrilla;
class ListaRecientes;
class ListaReporte;
struct PreviaFusion;
class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class bxTitulo;
struct EstadoTrabajo;

// Step 4 of the wizard: where the merge data file goes and its options, the comment saved with the
// project file, the recent-files list, and Finish. The page builds and keeps its controls. Nothing follows
// it: the page is never complete; the job can be finished while the job state's destination may be written
// (a path, not the project file, nothing written or declined there yet).
class Paso4 : public PaginaAsistente {
    Q_OBJECT

public:
    // What the page asks of the window.
    struct Llamadas {
        std::function<void(const QString&)> mostrarEstado;    // the status line
        std::function<bool()> proyectoTexto;                  // a dynamic-text job
        std::function<const ModeloGrilla*()> grilla;          // the text table a dynamic-text job writes
        std::function<DescripcionTrabajo()> describirTrabajo; // the job as the project file keeps it
        std::function<void()> cerrarVentana;                  // closes the main window (saving its position)
        std::function<PreviaFusion()> previa;                 // the preview's rows as step 3 shows them
        std::function<int()> registrosPrincipal;              // the records the preview's main list holds
    };

    // Places step 4's slice of the design in `panel` (fr(4)) and wires its controls; the writers ask the
    // window for the preview's rows.
    Paso4(PictureBox* panel, EstadoTrabajo& estado, Llamadas llamadas, const ConstructorDiseno& construir);
    ~Paso4() override;

    bool isComplete() const override { return false; }
    bool puedeTerminar() const override;

    ListaRecientes& recientes() { return *m_recientes; }
    // The comment saved with the project file.
    QString comentario() const;
    void setComentario(const QString& texto);

    // Entering the step: the destination and the options into the controls and the job state (nothing
    // written there yet), the recent list, and the comment box emptied of its design text. `proyectoNuevo`:
    // the new-project option of step 1 is selected.
    void PasoCuatroAdelante(bool proyectoNuevo);

    // Finish: remembers the destination (registry value Plantilla), writes the merge data file with the
    // writer of the job's kind, saves the project file and its recent entry when asked, and asks whether to
    // close the program. A failed write shows Msg010 and enables Finish again; a failed project file Msg009.
    // Once the job's files are written, a setting of the step that could not be kept (the recent list,
    // Plantilla, the two options) is told first, by name (Msg098 to Msg102).
    void ct_Final();

    void btExaminar_Click();
    void btCarpeta_Click();
    void Check1_Click();
    void Check3_Click();
    void txPath_Change();

    // The look: the frame placed as step 2's, the title band, the panels and the texts.
    void ColocarMarco(int x, int y, int ancho);
    void AplicarABanda(const std::function<void(bxTitulo& banda, const char* titulo)>& regla);
    void ConfigurarControles(const std::function<void(QWidget*, ColorWin)>& colorFondo);
    void AplicarSkin(const std::function<void(QWidget*, ColorWin)>& colorTexto);
    // The skin of the page's buttons: the window's rule gets each with its element.
    void AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin);
    // The page's texts in the colour (black without one).
    void ColorearTextos(std::optional<ColorWin> color);
    void AplicarTextosIdioma();

private:
    struct Controles {
        PictureBox* Frame14 = nullptr;
        bxTitulo* bxFrame14 = nullptr;
        PictureBox* Frame15 = nullptr;
        QLabel* lbPic51 = nullptr;
        QLineEdit* txPath = nullptr;
        QPushButton* btCarpeta = nullptr;
        QPushButton* btExaminar = nullptr;
        QCheckBox* Check3 = nullptr;
        QCheckBox* Check1 = nullptr;
        PictureBox* Picture1 = nullptr;
        QPlainTextEdit* Text2 = nullptr;
        PictureBox* Picture7 = nullptr;
        ListaReporte* ListView1 = nullptr;
        QPushButton* Command3 = nullptr;
        QPushButton* Command4 = nullptr;
        QPushButton* Command5 = nullptr;
    };

    void enlazar();
    void conectar();
    void finalizar();
    // How far the writing to the destination got; the wizard hears of it.
    void marcarEscritura(EscrituraDestino estado);
    bool preguntarCierre() const;
    // Tells which settings of this step were not kept, once the job's files are written.
    void avisarAjustesPerdidos();
    // Redraws the comment panel's frame: grey while the panel is disabled.
    void marcoComentario();

    PictureBox* m_panel;
    EstadoTrabajo& m_e;
    Llamadas m_llamadas;
    Controles m_c;
    std::unique_ptr<ListaRecientes> m_recientes;
    // Settings of this step that could not be written, until the user is told.
    struct AjustesPerdidos {
        bool guardar = false;   // Check3, registry value Guardar
        bool unicode = false;   // Check1, config.ini
        bool plantilla = false; // registry value Plantilla
        bool recientes = false; // the job's entry in recientes.ini
    };
    AjustesPerdidos m_perdidos;
};
