#pragma once

#include "core/trabajo/ConteoTrabajo.h"
#include "core/trabajo/EditorCabeza.h"
#include "core/trabajo/SerieTrabajo.h"

#include <QString>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QRadioButton;
class upDown;
struct EstadoTrabajo;

// A value the job keeps for step 2: a member of the head editors' values or of the series settings.
template <typename Valor> class ValorTrabajo {
public:
    constexpr ValorTrabajo(Valor EditorCabeza::*editor) : m_editor(editor) {}
    constexpr ValorTrabajo(Valor SerieTrabajo::*serie) : m_serie(serie) {}
    Valor& en(EstadoTrabajo& e) const;
    const Valor& en(const EstadoTrabajo& e) const;

private:
    Valor EditorCabeza::*m_editor = nullptr;
    Valor SerieTrabajo::*m_serie = nullptr;
};

// A kept control: its name in the step's design and the value it shows.
template <typename Valor> struct FilaEnlace {
    const char* nombre;
    ValorTrabajo<Valor> valor;
};
// An option group: its members' design name, how many there are, and the index of the one chosen.
struct FilaOpciones {
    const char* nombre;
    int cantidad;
    ValorTrabajo<int> valor;
};

// The binding tables, one per kind of control and value.
struct TablasEnlaces {
    std::span<const FilaEnlace<QString>> textos;        // line boxes
    std::span<const FilaEnlace<ConteoTrabajo>> conteos; // line boxes holding a count
    std::span<const FilaEnlace<ConteoTrabajo>> giros;   // spin boxes
    std::span<const FilaEnlace<bool>> casillas;         // check boxes
    std::span<const FilaEnlace<int>> listas;            // combo boxes: the index chosen
    std::span<const FilaOpciones> opciones;             // option groups
};

// Step 2's own tables: a control the job keeps is one line in one of them.
const TablasEnlaces& TablasPaso2();

// The kept controls of a page, each found once under its panel by its design name, and both directions
// between them and the job state driven from the same rows.
class EnlacesPaso2 {
public:
    // A name not under the panel, or not of its table's kind, throws ControlNoEncontrado.
    EnlacesPaso2(QObject* panel, const TablasEnlaces& tablas);

    // Each control writes its value into the state as it changes; the connections live as long as `contexto`.
    void seguir(EstadoTrabajo& e, QObject* contexto) const;
    // Quietly: the controls show the state's values, and their handlers (for the user's changes) stay still.
    void mostrar(const EstadoTrabajo& e) const;

private:
    template <typename Control, typename Valor> struct Enlace {
        Control* control;
        ValorTrabajo<Valor> valor;
    };
    struct Opciones {
        std::vector<QRadioButton*> botones;
        ValorTrabajo<int> valor;
    };

    std::vector<Enlace<QLineEdit, QString>> m_textos;
    std::vector<Enlace<QLineEdit, ConteoTrabajo>> m_conteos;
    std::vector<Enlace<upDown, ConteoTrabajo>> m_giros;
    std::vector<Enlace<QCheckBox, bool>> m_casillas;
    std::vector<Enlace<QComboBox, int>> m_listas;
    std::vector<Opciones> m_opciones;
};
