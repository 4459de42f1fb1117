#pragma once

#include "app/principal/ControlesMain.h"
#include "core/base/Look.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>

class FiltroAyudaEstado;
class ListaRecientes;
class Paso1;
class Paso2;
class Paso3;
class Paso4;
class PaginaAsistente;
class PictureBox;
struct TrabajoPrevia;

// The program's one working window: a four-step wizard of stacked panels with the wizard bar along
// the bottom, the menus and the status strip. It owns the job state and keeps its controls to itself: the
// procedures of the other subsystems reach the state through estado() and the window through its queries.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kPaneles = 4;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    EstadoTrabajo& estado() { return m_e; }

    // Creation: reads the language, loads the window, checks the language item, disables Back.
    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int16_t& Cancel);
    void ct_Cancelar();

    // Wizard.
    void ct_CambioPanel(int16_t& PasoActual, int16_t& PasoAnterior);
    void Timer1_Timer();

    // The wizard's pages.
    Paso1& paso1() { return *m_paso1; }

    // The File menu.
    void mnuArchivo_Click();
    void mnuAbrir_Click();
    void mnuNum_Click();
    void mnuTexto_Click();

    // Status line and title.
    void MostrarAyudaEstado(QObject* Objeto, const std::optional<QString>& Texto = std::nullopt);
    void PonerTitulo(const QString& Prefijo);
    FiltroAyudaEstado& filtroAyuda() { return *m_filtroAyuda; }
    // The recent-files list of step 4.
    ListaRecientes& recientes();
    // The pages of steps 2, 3 and 4.
    Paso2& paso2() { return *m_paso2; }
    Paso3& paso3() { return *m_paso3; }
    Paso4& paso4() { return *m_paso4; }

    // Sets the three look colours, then colours the texts.
    void EstablecerColores();
    // The skin of the panels, the status strip and the wizard bar, and of each page.
    void AplicarSkin();
    // The texts that depend on the language: the wizard bar's and the pages'.
    void AplicarTextosIdioma();
    // Checks the Language menu's entry of that language file and clears the others.
    void MarcarLenguaje(const QString& archivo);

    // The wizard bar's buttons (Next, Back, Finish) and the current step. Next follows the current page.
    void setAnteriorHabilitado(bool habilitado);
    bool siguienteHabilitado() const;
    bool anteriorHabilitado() const;
    bool finalHabilitado() const;

    // Shows the panel of a step (1..4), brings it to the front and moves the status strip into it.
    void MostrarPanel(int paso);
    // Puts the keyboard on a control of the panel shown when it is not on one already: after a step change
    // or a menu action the toolkit may have handed it to a wizard button (Cancel) or a hidden panel.
    void FocoEnPanel();
    // The frame caption of a step-1 option frame: " SOURCE" in English, " ORIGEN" otherwise.
    static QString TituloOrigen();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    // Archivo ▸ Nuevo, either kind: step 1 of an empty job.
    void NuevoTrabajo(bool texto);
    void crearMenus();
    void conectarIdiomas();
    // The look at load: the pages' controls, the window's width and the panels' sizes, the colours.
    void ConfigurarControles();
    void dimensionarPaneles();
    void crearPaso1();
    // The hint rules of the window's own controls and of the pages'.
    void registrarAyudas();
    // The page whose panel is shown; none beyond the last step.
    PaginaAsistente* paginaActual() const;
    // The one place that sets Next and Finish: it asks the current page, whenever the job state changed.
    void refrescarBotones();
    void leerDiseno();
    void conectarManejadores();
    void PasoUno();
    void PasoDosAdelante();
    void PasoTresAdelante();
    void PasoCuatroAdelante();
    void TituloPorTipo();
    bool proyectoTexto() const;
    bool proyectoExistente() const;
    void siguientePorConteo();
    void crearPaso2();
    void crearPasos3y4();
    TrabajoPrevia trabajoPrevia() const;
    DescripcionTrabajo describirTrabajo();

    ControlesMain m_c;
    EstadoTrabajo m_e;
    QWidget* m_cliente = nullptr;
    FiltroAyudaEstado* m_filtroAyuda = nullptr;
    std::unique_ptr<Paso1> m_paso1;
    std::unique_ptr<Paso2> m_paso2;
    std::unique_ptr<Paso3> m_paso3;
    std::unique_ptr<Paso4> m_paso4;
    int m_pasoMostrado = 1;
    bool m_descargada = false;
};
