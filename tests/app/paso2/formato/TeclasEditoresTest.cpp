#include "app/paso2/formato/TeclasEditores.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

namespace {

TEST(TeclasEditores, RefusedCharacters) {
    EstadoFoco letras;
    EstadoFoco digitos;
    digitos.serieDigitos = true;
    struct Caso {
        const char* caja;
        int tecla;
        const EstadoFoco* estado;
        int resultado;
    } casos[] = {
        {"txAntes", ',', &letras, 0},
        {"txAntes", '/', &letras, 0},
        {"txAntes", 'a', &letras, 'a'},
        {"txDespues", ',', &letras, 0},
        {"txSerie1", '/', &letras, 0},
        {"txSerie2", ',', &letras, 0},
        {"txReemplazo", '/', &letras, 0},
        {"txReemplazo", ',', &letras, ','},
        {"Text3", '/', &letras, 0},
        {"Text3", '5', &letras, '5'},
        {"txSalto", '/', &letras, '/'},
        {"txPosX", ',', &letras, ','},
        // Digit series: digits and Backspace only, Enter refused too.
        {"txInic", '7', &digitos, '7'},
        {"txInic", 'A', &digitos, 0},
        {"txInic", 13, &digitos, 0},
        {"txInic", 8, &digitos, 8},
        // Letter series: letters (ñ and Ñ too) and Backspace; Enter is the focus move.
        {"txInic", 'q', &letras, 'q'},
        {"txInic", 'Q', &letras, 'Q'},
        {"txInic", 0xF1, &letras, 0xF1},
        {"txInic", 0xD1, &letras, 0xD1},
        {"txInic", '7', &letras, 0},
        {"txInic", ' ', &letras, 0},
        {"txInic", 0xE9, &letras, 0},
        {"txInic", 8, &letras, 8},
        {"txInic", 13, &letras, 13},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FiltrarTeclaEditor(QString::fromLatin1(c.caja), c.tecla, *c.estado), c.resultado)
            << c.caja << " " << c.tecla;
    }
}

TEST(TeclasEditores, DecimalPointInADigitSeries) {
    EstadoFoco digitos;
    digitos.serieDigitos = true;
    setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(FiltrarTeclaEditor(QStringLiteral("txInic"), '.', digitos), 0);
    restaurarLocaleNumeros();
}

TEST(TeclasEditores, EnterChain) {
    EstadoFoco aut;
    aut.automatico = true;
    EstadoFoco autTodo = aut;
    autTodo.btSeriesHabilitado = true;
    autTodo.frame17Visible = true;
    autTodo.upcifrasHabilitado = true;
    autTodo.txIncXVisible = true;
    autTodo.btAplicarHabilitado = true;
    EstadoFoco man;
    man.automatico = false;
    EstadoFoco manAplicar = man;
    manAplicar.btAplicarHabilitado = true;
    EstadoFoco dig = aut;
    dig.serieDigitos = true;

    struct Caso {
        const char* caja;
        const EstadoFoco* estado;
        const char* destino; // nullptr: Enter moves nothing
        bool consumido;
    } casos[] = {
        {"upMin", &aut, "txReemplazo", true},
        {"txReemplazo", &aut, "Text3", true},
        {"Text3", &aut, "chCifras", true},
        {"Text3", &autTodo, "upcifras", true},
        {"upcifras", &aut, "chCifras", true},
        {"chCifras", &aut, "cboTipo", true},
        {"chCifras", &autTodo, "txPosX", true},
        {"chCifras", &man, "txAntes", true},
        {"cboTipo", &aut, "txInic", true},
        {"txInic", &aut, "txSerie1", true},
        {"txInic", &dig, nullptr, false},
        {"txSerie1", &aut, "txSerie2", true},
        {"txSerie2", &aut, "txSalto", true},
        {"txSalto", &aut, "txAntes", true},
        {"txAntes", &aut, "txDespues", false},
        {"txDespues", &aut, "btMas", true},
        {"txDespues", &autTodo, "btSeries", true},
        {"txDespues", &man, "txPosX", false},
        {"txPosX", &aut, "txPosY", true},
        {"txPosY", &autTodo, "txIncX", false},
        {"txPosY", &manAplicar, "btAplicar", false},
        {"txPosY", &man, "ct", false},
        {"txIncX", &aut, "txIncY", false},
        {"txIncY", &aut, "Option3(0)", false},
        {"Option3", &autTodo, "btSeries", true},
        {"Option3", &aut, nullptr, false},
        {"lbEstado", &aut, nullptr, false},
    };
    for (const auto& c : casos) {
        const auto mov = DestinoEnter(QString::fromLatin1(c.caja), *c.estado);
        if (c.destino == nullptr) {
            EXPECT_FALSE(mov.has_value()) << c.caja;
            continue;
        }
        ASSERT_TRUE(mov.has_value()) << c.caja;
        EXPECT_EQ(mov->destino, QString::fromLatin1(c.destino)) << c.caja;
        EXPECT_EQ(mov->consumido, c.consumido) << c.caja;
    }
}

} // namespace
