#pragma once

#include "pantalla/PasoRitmo.h"
#include "pantalla/PasosReales.h"
#include "pantalla/VigiaRitmo.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Seeded random rhythms of real input over the main window as the program assembles it, each step checked
// against what a user relies on (VigiaRitmo). A rhythm that breaks a rule is cut down, by leaving steps out
// while it still breaks the same rule, and printed with its seed.
class ExploradorRitmos : public PasosReales {
public:
    struct Hallazgo {
        std::uint32_t semilla = 0;
        int ritmo = 0;
        std::vector<PasoRitmo> pasos;       // the shortest sequence found
        std::vector<std::string> controles; // what each click of its last run hit
        VigiaRitmo::Falla falla;
    };
    static std::string describir(const Hallazgo& h);

protected:
    struct Fallo {
        std::size_t paso = 0; // index of the step that broke the rule
        VigiaRitmo::Falla falla;
    };
    struct Opciones {
        std::uint32_t semilla = 1;
        int ritmos = 0;   // how many rhythms; 0: as many as fit in `segundos`
        int segundos = 0; // 0: no limit but `ritmos`
        int pasosPorRitmo = 30;
        int desde = 0; // the first rhythm run (earlier ones are generated and skipped)
        QSet<QString> omitidas;
        bool encoger = true;
    };

    // Runs the rhythms; one finding per rule broken, each with its shortest sequence.
    std::vector<Hallazgo> explorar(const Opciones& opciones);
    // One run of the sequence on a fresh window: the first rule broken, if any.
    std::optional<Fallo> correr(const std::vector<PasoRitmo>& pasos, const QSet<QString>& omitidas);
    // Leaves steps out while the sequence still breaks `regla`.
    std::vector<PasoRitmo> encoger(std::vector<PasoRitmo> pasos, const std::string& regla,
                                   const QSet<QString>& omitidas);

private:
    void ventanaNueva();
    void iniciar(int inicio);
    // Runs one step; a rule broken by a typed character comes back at once.
    std::optional<VigiaRitmo::Falla> ejecutar(const PasoRitmo& paso, VigiaRitmo& vigia, QWidget*& clicado);
    std::optional<VigiaRitmo::Falla> escribirVigilado(const QString& texto, VigiaRitmo& vigia);
    void menu(int entrada);
    int respuesta(const MensajeMostrado& m) const;

    int m_respuesta = 0;
    std::vector<std::string> m_controles; // what each step of the last run clicked, by name
    int m_destinos = 0;                   // never reset: each Finish of every run writes a file of its own
};
