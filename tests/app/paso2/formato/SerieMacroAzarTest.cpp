/*
 * Checks CalcularMacro against Modelo, a second computation of the series rules, over 3000 random
 * jobs. Each job picks a type, a start text, a step and a placement, then calls CalcularMacro once
 * per head with one ContadoresSerie shared across the calls. The model keeps two counters, as the
 * code does. For each head it resets, then renders, then advances, so a counter that has just
 * reached its limit renders the start character again. A job passes only if the whole list of head
 * texts matches.
 */
#include "app/paso2/formato/SerieMacro.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>

// The series of random jobs against a second computation of the rules written from their wording:
// a plain letter or digit start wraps inside its own range, any other start walks the code page, resets
// at exactly 26 or 10 (negative for the descending types), gets no text outside 0..255 and keeps its
// counter when a step would leave 16 bits or cannot be read.

namespace {

// Holds the same settings a job gives AjustesSerie, except that paso holds the step already read.
// It is nullopt where the step text cannot be read, so that counter never moves.
struct Modelo {
    int tipo;
    QString inicio;
    std::optional<double> paso;
    int colocacion;

    // Types 0 and 2 count up and 1 and 3 count down; types 0 and 1 reset at 26, and 2 and 3 reset
    // at 10.
    bool sube() const { return tipo == 0 || tipo == 2; }
    int limite() const { return tipo <= 1 ? 26 : 10; }

    // First code and size of the range of a plain start, size 0 otherwise.
    std::pair<int, int> rango() const {
        const int b = inicio.at(0).unicode();
        if (b >= 'A' && b <= 'Z') {
            return {'A', 26};
        }
        if (b >= 'a' && b <= 'z') {
            return {'a', 26};
        }
        if (b >= '0' && b <= '9') {
            return {'0', 10};
        }
        return {0, 0};
    }

    QString texto(int contador) const {
        const int base = CodigoAnsi(inicio.at(0));
        const auto [primero, tamano] = rango();
        int codigo = base + contador;
        if (tamano > 0) {
            // The double modulo keeps negative counters inside the range. With start "X" (23 past
            // 'A') and counter 3, (23 + 3) % 26 = 0 gives 'A'. With start "A" and counter -1, (-1
            // % 26 + 26) % 26 = 25 gives 'Z'.
            codigo = primero + (((base - primero + contador) % tamano) + tamano) % tamano;
        } else if (codigo < 0 || codigo > 255) {
            return QString();
        }
        // Only the first character of the start is used, repeated to the start's length: "AB" with
        // counter 2 gives "CC".
        return decodificarWindows1252(QByteArray(1, static_cast<char>(codigo))).repeated(inicio.size());
    }

    void reiniciar(int& contador) const {
        // The reset applies only to a start outside the plain ranges. It fires on exactly +limit
        // or -limit, so a step that jumps past that value never resets.
        if (rango().second == 0 && contador == (sube() ? limite() : -limite())) {
            contador = 0;
        }
    }

    void avanzar(int& contador) const {
        if (!paso) {
            return;
        }
        // nearbyint under the default rounding mode rounds halves to even. A step of 1.5 takes the
        // counter from 0 to 2 (1.5) and then to 4 (3.5), which matches the "A", "C", "E" series.
        const double nuevo = std::nearbyint(sube() ? contador + *paso : contador - *paso);
        const int tamano = rango().second;
        if (tamano > 0) {
            // fmod first keeps a large step from mattering. From 0 with step 30000 and size 26,
            // fmod gives 22, so the counter stays below 26.
            contador = ((static_cast<int>(std::fmod(nuevo, tamano)) % tamano) + tamano) % tamano;
        } else if (nuevo >= -32768 && nuevo <= 32767) {
            contador = static_cast<int>(nuevo);
        }
    }

    QStringList serie(int cabezas) const {
        QStringList out;
        int antes = 0;
        int despues = 0;
        for (int i = 0; i < cabezas; ++i) {
            if (colocacion == 0) {
                reiniciar(antes);
                out << texto(antes);
                avanzar(antes);
            } else if (colocacion == 1) {
                reiniciar(despues);
                out << texto(despues);
                avanzar(despues);
            } else {
                reiniciar(despues);
                reiniciar(antes);
                out << texto(despues);
                avanzar(despues);
                avanzar(antes);
            }
        }
        return out;
    }
};

TEST(SerieMacroAzar, MatchesTheRulesOnRandomJobs) {
    setLocaleNumeros(QLocale::c());
    const QStringList inicios = {"A",
                                 "M",
                                 "Z",
                                 "a",
                                 "q",
                                 "z",
                                 "0",
                                 "5",
                                 "9",
                                 "AB",
                                 "z9",
                                 "#",
                                 "~",
                                 "@",
                                 "[",
                                 QStringLiteral("\u00D1"),
                                 QStringLiteral("\u00C0"),
                                 QStringLiteral("\u00FF")};
    const std::vector<std::pair<QString, std::optional<double>>> pasos = {
        {"1", 1},     {"2", 2},     {"3", 3},   {"7", 7},   {"0", 0},         {"-1", -1},
        {"1.5", 1.5}, {"2.5", 2.5}, {"13", 13}, {"26", 26}, {"30000", 30000}, {"abc", std::nullopt}};
    // A fixed seed replays the same 3000 jobs on every run, so a failure reported by job number
    // can be reproduced.
    std::mt19937 azar(20261214);
    for (int trabajo = 0; trabajo < 3000; ++trabajo) {
        Modelo m;
        m.tipo = static_cast<int>(azar() % 4);
        m.inicio = inicios[static_cast<qsizetype>(azar() % inicios.size())];
        // Each pair joins the step text given to the code with the value the model expects to read
        // from it.
        const auto& paso = pasos[azar() % pasos.size()];
        m.paso = paso.second;
        m.colocacion = static_cast<int>(azar() % 3);
        const int cabezas = 1 + static_cast<int>(azar() % 80);

        AjustesSerie a;
        a.tipo = m.tipo;
        a.inicio = m.inicio;
        a.salto = paso.first;
        a.colocacion = m.colocacion;
        ContadoresSerie c;
        QStringList obtenido;
        // A fresh ContadoresSerie per job, so each job's counters start at 0 on both sides.
        for (int i = 0; i < cabezas; ++i) {
            obtenido << CalcularMacro(a, c);
        }
        ASSERT_EQ(obtenido, m.serie(cabezas))
            << "job " << trabajo << ": type " << m.tipo << ", start " << m.inicio.toStdString() << ", step "
            << paso.first.toStdString() << ", placement " << m.colocacion;
    }
    restaurarLocaleNumeros();
}

} // namespace
