#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class AdaptadorAsistente;
class AdaptadorMcListBox;
class AdaptadorQuillEdit;
class AdaptadorUpDown;
class EditoresCabezas;
class PuertoLista;
class QWidget;
struct ControlesMain;
struct EstadoTrabajo;

// Puts the head editors on the main window's controls: adapts the program's own controls, wires their
// events to the handlers and lives as long as the window.
class EnlaceCabezas : public QObject {
public:
    EnlaceCabezas(EstadoTrabajo& estado, ControlesMain& controles, QObject* ventana);
    ~EnlaceCabezas() override;

    EditoresCabezas& editores() { return *m_editores; }
    // The head list as the editors see it.
    PuertoLista* lista2();

    // The window's head editors, made and wired on first use.
    static EnlaceCabezas& de(QObject* ventana, EstadoTrabajo& estado, ControlesMain& controles);

private:
    void conectarPropios(ControlesMain& c);
    // GotFocus of a text box, handled once the event that brought the focus is through.
    void alRecibirFoco(QWidget* caja, std::function<void()> manejador);

    std::vector<std::unique_ptr<AdaptadorUpDown>> m_updowns;
    std::unique_ptr<AdaptadorMcListBox> m_lista;
    std::unique_ptr<AdaptadorMcListBox> m_lista2;
    std::unique_ptr<AdaptadorQuillEdit> m_txPred;
    std::unique_ptr<AdaptadorQuillEdit> m_txEdit;
    std::unique_ptr<AdaptadorAsistente> m_ct;
    EditoresCabezas* m_editores = nullptr;
};
