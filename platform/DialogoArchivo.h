#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

// The open and save file dialogs. Tests install a DialogoArchivoGuion, which records every request and
// answers from a queue, so no modal loop runs in a test.

struct PeticionDialogo {
    enum Tipo { Abrir, Guardar };
    Tipo tipo = Abrir;
    QString titulo;
    // Pairs of description and patterns, all joined by "|": "Text (*.txt)|*.txt|CSV (*.csv)|*.csv".
    QString filtro;
    int indiceFiltro = 1;  // 1-based; a pair that does not exist selects the first
    QString extension;     // added to a name typed without one; empty: the chosen filter's, when it has one
    QString nombreArchivo; // the name (or path) the dialog starts with
    QString carpeta;       // the folder it opens in; empty for the current folder
    bool avisarSobrescribir = false;
    bool debeExistir = true; // an open dialog returns only an existing file unless this is false
};

// What the user chose: the path and the 1-based index of the filter it was chosen under.
struct EleccionArchivo {
    QString ruta;
    int indiceFiltro = 1;
};

// Shows the dialog; the chosen path, or nothing when the user cancels. An open dialog only returns an
// existing file.
std::optional<QString> MostrarDialogoArchivo(QWidget* dueno, const PeticionDialogo& peticion);
// The same, with the filter the user left selected.
std::optional<EleccionArchivo> ElegirArchivo(QWidget* dueno, const PeticionDialogo& peticion);

// The Qt name filters for a "description|patterns|..." filter ("Text (*.txt)" and so on).
std::vector<QString> FiltrosQt(const QString& filtro);

class DialogoArchivoGuion {
public:
    DialogoArchivoGuion();
    ~DialogoArchivoGuion();
    DialogoArchivoGuion(const DialogoArchivoGuion&) = delete;
    DialogoArchivoGuion& operator=(const DialogoArchivoGuion&) = delete;

    // The next dialog returns this path, under the given filter (0: the one it was opened with); with
    // nothing queued a dialog is cancelled.
    void elegir(const QString& ruta, int indiceFiltro = 0) {
        m_respuestas.push_back(EleccionArchivo{ruta, indiceFiltro});
    }
    void cancelar() { m_respuestas.push_back(std::nullopt); }
    const std::vector<PeticionDialogo>& mostrados() const { return m_mostrados; }

    std::optional<EleccionArchivo> mostrar(const PeticionDialogo& peticion);

private:
    std::deque<std::optional<EleccionArchivo>> m_respuestas;
    std::vector<PeticionDialogo> m_mostrados;
    DialogoArchivoGuion* m_anterior;
};
