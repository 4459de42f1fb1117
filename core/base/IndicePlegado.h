#pragma once

#include <QStringView>
#include <cstdint>
#include <vector>

// Names that match without regard to case (case folding, accented letters too), compared and hashed
// letter by letter so no folded copy is ever built.
uint32_t HashPlegado(QStringView nombre);
bool IgualesPlegados(QStringView a, QStringView b);

// An open-addressing index from names to positions in a list the caller owns; the first position added
// under a name keeps it. It stores only hashes and positions: `nombreEn(pos)` gives the name at a position.
class IndicePlegado {
public:
    bool vacio() const { return m_casillas.empty(); }
    void limpiar() {
        m_casillas.clear();
        m_usadas = 0;
    }
    // Sizes the table for `cantidad` names and empties it.
    void preparar(qsizetype cantidad);

    // Adds `pos` under its name unless that name is already there; false when it was.
    template <typename Nombre> bool agregar(uint32_t hash, int32_t pos, Nombre&& nombreEn) {
        if ((m_usadas + 1) * 2 > qsizetype(m_casillas.size())) {
            crecer();
        }
        const QStringView nombre = nombreEn(pos);
        for (size_t i = hash & mascara();; i = (i + 1) & mascara()) {
            Casilla& c = m_casillas[i];
            if (c.pos < 0) {
                c = Casilla{hash, pos};
                ++m_usadas;
                return true;
            }
            if (c.hash == hash && IgualesPlegados(nombreEn(c.pos), nombre)) {
                return false;
            }
        }
    }

    // The position of the name, -1 when it is not there.
    template <typename Nombre> int32_t buscar(uint32_t hash, QStringView nombre, Nombre&& nombreEn) const {
        if (m_casillas.empty()) {
            return -1;
        }
        for (size_t i = hash & mascara();; i = (i + 1) & mascara()) {
            const Casilla& c = m_casillas[i];
            if (c.pos < 0) {
                return -1;
            }
            if (c.hash == hash && IgualesPlegados(nombreEn(c.pos), nombre)) {
                return c.pos;
            }
        }
    }

private:
    struct Casilla {
        uint32_t hash = 0;
        int32_t pos = -1; // -1: free
    };
    size_t mascara() const { return m_casillas.size() - 1; }
    void crecer();

    std::vector<Casilla> m_casillas;
    qsizetype m_usadas = 0;
};
