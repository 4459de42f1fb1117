#pragma once

#include <QString>
#include <random>
#include <string>
#include <vector>

// One step of a rhythm: what a user does next, written as an intent that is resolved against the window as it
// then is (the n-th control showing, the cell at this row and column of the table shown), so that a sequence
// replays the same with any of its steps left out.
struct PasoRitmo {
    enum class Tipo {
        Inicio,    // n: how far a job is taken first (see kInicios)
        Texto,     // texto: typed key by key
        Tecla,     // n: a key of kTeclas
        Clic,      // n: the n-th control showing; x, y: per mille of its size; doble: a double click
        ClicCelda, // x, y: column and row of the table shown, row 0 being the field names
        Arrastre,  // x, y to x2, y2 in the table shown
        Rueda,     // n: notches over the n-th list or table showing (negative: up)
        Reposo,    // n: the pointer rests on the n-th control showing, at x, y per mille
        Menu,      // n: an entry of kMenus
        Cierre,    // the window's close box
        Finalizar, // at step 4: a new destination file, then a click on Final
    };

    Tipo tipo = Tipo::Tecla;
    int n = 0;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    bool doble = false;
    QString texto;
    // The button a question asked during the step gets: its index among the box's buttons (modulo their count).
    int respuesta = 0;

    std::string describir() const;
};

struct TeclaRitmo {
    unsigned long keysym;
    int modificadores; // Qt::KeyboardModifiers
    const char* nombre;
};
extern const std::vector<TeclaRitmo> kTeclas;
extern const std::vector<const char*> kInicios;
extern const std::vector<const char*> kMenus;

// The next step of a seeded rhythm.
PasoRitmo GenerarPaso(std::mt19937& azar);
// A sequence: a start, then `pasos` steps.
std::vector<PasoRitmo> GenerarRitmo(std::mt19937& azar, int pasos);
