#pragma once

#include "app/paso3/PreviaRegistros.h"
#include "core/base/Look.h"
#include "widgets/common/ElementoDiseno.h"
#include "widgets/ctAsitente/PaginaAsistente.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class AyudaControles;
class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class bxTitulo;
enum class HerramientaRegistros;

// How a preview build ended, for the window's status line.
struct ResultadoLlenado {
    bool completo = true;
    QString mensaje; // Msg090 and the error, when the build stopped
};

// Step 3 of the wizard: the preview lists (LWPrevia and its reversed view LWPrevia1), the colour samples of
// the alternating pages and the record tools beside the lists. The page builds and keeps its controls. It is
// complete while the job state's preview is full (mPreviaLlena): built to the end, not emptied by a deletion.
class Paso3 : public PaginaAsistente {
    Q_OBJECT

public:
    // What the page asks of the window.
    struct Llamadas {
        std::function<void(const QString&)> mostrarEstado; // the status line
        std::function<bool()> proyectoTexto;               // a dynamic-text job
    };

    // Places step 3's slice of the design in `panel` (fr(3)) and wires the record tools.
    Paso3(PictureBox* panel, EstadoTrabajo& estado, Llamadas llamadas, const ConstructorDiseno& construir);
    ~Paso3() override;

    bool isComplete() const override;

    // The preview as the Finish step writes it: the current list's rows and the main list's count.
    PreviaFusion previa() const;
    // How many records the main list holds, checked or not, without reading its rows.
    int registrosPrincipal() const;
    // The check marks the project file keeps, one per record of the build ("|S" or "|N").
    QString marcasProyecto() const;

    // Builds the preview of the job with the page's alternating colours and applies its saved check marks.
    // An incomplete build is reported in a message box and leaves the page incomplete.
    ResultadoLlenado LlenarPrevia(TrabajoPrevia trabajo);
    // The main list stays hidden while it is filled.
    void OcultarPrevia();
    void MostrarPrevia();

    // The record tools.
    void btSel1_Click();
    void btDes1_Click();
    void btInv1_Click();
    void btSelPar_Click();
    void btSelImpar_Click();
    void btSelCada_Click();
    // Asks, then removes the selected records; an emptied list disables Next.
    void btDel_Click();
    void btVol_Click();

    // The records column's title in the language in force.
    void AplicarTextosIdioma();

    // The look: the frame beside step 2's (returns its height), the title band and the panels.
    int ColocarMarco(int x, int y, int ancho);
    void AplicarABanda(const std::function<void(bxTitulo& banda, const char* titulo)>& regla);
    void AplicarSkin(const std::function<void(QWidget*, ColorWin)>& colorFondo);
    // The skin of the record tools: the window's rule gets each button with its element.
    void AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin);
    // The page's texts in the colour (black without one).
    void ColorearTextos(std::optional<ColorWin> color);
    // The page's hint rules: the preview's frame shows its own hint.
    void RegistrarAyudas(AyudaControles& ayuda) const;

private:
    struct Controles {
        std::array<QLabel*, 2> LBCOLOR{};
        PictureBox* Frame13 = nullptr;
        bxTitulo* bxFrame13 = nullptr;
        ListaReporte* LWPrevia = nullptr;
        ListaReporte* LWPrevia1 = nullptr;
        PictureBox* Frame16 = nullptr;
        QPushButton* btSel1 = nullptr;
        QPushButton* btDes1 = nullptr;
        QPushButton* btInv1 = nullptr;
        QPushButton* btSelPar = nullptr;
        QPushButton* btSelImpar = nullptr;
        QPushButton* btSelCada = nullptr;
        QLineEdit* txCada = nullptr;
        QLineEdit* txCada1 = nullptr;
        QPushButton* btMed = nullptr;
        QPushButton* btDel = nullptr;
        QPushButton* btVol = nullptr;
        QCheckBox* chSeleccion = nullptr;
    };

    void enlazar();
    void conectar();
    ListasPrevia listas() const;
    void herramienta(HerramientaRegistros h);

    PictureBox* m_panel;
    EstadoTrabajo& m_e;
    Llamadas m_llamadas;
    Controles m_c;
};
