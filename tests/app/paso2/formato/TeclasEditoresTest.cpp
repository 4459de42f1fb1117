/*
 * Checks two rules for the focus chain of the step 2 editors, both driven by an EstadoFoco.
 * FiltrarTeclaEditor returns the typed key when a box accepts it and 0 when the box refuses it.
 * DestinoEnter says where Enter moves the focus from a control, and whether the key is consumed
 * there. For some controls it returns no move at all.
 */
#include "app/paso2/formato/TeclasEditores.h"
#include "core/base/Numeros.h"

#include <gtest/gtest.h>

namespace {

using C = ControlFoco;

// letras is left in its default state, which these cases treat as a letter series; digitos only
// turns on serieDigitos.
TEST(TeclasEditores, RefusedCharacters) {
    EstadoFoco letras;
    EstadoFoco digitos;
    digitos.serieDigitos = true;
    struct Caso {
        ControlFoco caja;
        int tecla;
        const EstadoFoco* estado;
        int resultado;
    } casos[] = {
        {C::txAntes, ',', &letras, 0},
        {C::txAntes, '/', &letras, 0},
        {C::txAntes, 'a', &letras, 'a'},
        {C::txDespues, ',', &letras, 0},
        {C::txSerie1, '/', &letras, 0},
        {C::txSerie2, ',', &letras, 0},
        {C::txReemplazo, '/', &letras, 0},
        {C::txReemplazo, ',', &letras, ','},
        {C::Text3, '/', &letras, 0},
        {C::Text3, '5', &letras, '5'},
        {C::txSalto, '/', &letras, '/'},
        {C::txPosX, ',', &letras, ','},
        // Digit series: digits and Backspace only, Enter refused too.
        {C::txInic, '7', &digitos, '7'},
        {C::txInic, 'A', &digitos, 0},
        {C::txInic, 13, &digitos, 0},
        {C::txInic, 8, &digitos, 8},
        // Letter series: letters (ñ and Ñ too) and Backspace; Enter is the focus move.
        {C::txInic, 'q', &letras, 'q'},
        {C::txInic, 'Q', &letras, 'Q'},
        {C::txInic, 0xF1, &letras, 0xF1},
        {C::txInic, 0xD1, &letras, 0xD1},
        {C::txInic, '7', &letras, 0},
        {C::txInic, ' ', &letras, 0},
        {C::txInic, 0xE9, &letras, 0},
        {C::txInic, 8, &letras, 8},
        {C::txInic, 13, &letras, 13},
    };
    // The box and key printed with each failure name the case.
    for (const auto& c : casos) {
        EXPECT_EQ(FiltrarTeclaEditor(c.caja, c.tecla, *c.estado), c.resultado) << int(c.caja) << " " << c.tecla;
    }
}

TEST(TeclasEditores, DecimalPointInADigitSeries) {
    EstadoFoco digitos;
    digitos.serieDigitos = true;
    // Under the Spanish (Spain) number locale the decimal separator is a comma. These cases show
    // that '.' is still refused in a digit series.
    setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(FiltrarTeclaEditor(ControlFoco::txInic, '.', digitos), 0);
    // The locale is put back so that later tests are not affected by the Spanish one.
    restaurarLocaleNumeros();
}

// The states differ in single flags, so each case shows which flag changes the target. Text3 goes
// to upcifras only in autTodo, which enables it. chCifras goes to txAntes in manual mode, to
// txPosX in autTodo and to cboTipo otherwise.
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
        ControlFoco caja;
        const EstadoFoco* estado;
        std::optional<ControlFoco> destino; // none: Enter moves nothing
        bool consumido;
    } casos[] = {
        {C::upMin, &aut, C::txReemplazo, true},
        {C::txReemplazo, &aut, C::Text3, true},
        {C::Text3, &aut, C::chCifras, true},
        {C::Text3, &autTodo, C::upcifras, true},
        {C::upcifras, &aut, C::chCifras, true},
        {C::chCifras, &aut, C::cboTipo, true},
        {C::chCifras, &autTodo, C::txPosX, true},
        {C::chCifras, &man, C::txAntes, true},
        {C::cboTipo, &aut, C::txInic, true},
        {C::txInic, &aut, C::txSerie1, true},
        {C::txInic, &dig, std::nullopt, false},
        {C::txSerie1, &aut, C::txSerie2, true},
        {C::txSerie2, &aut, C::txSalto, true},
        {C::txSalto, &aut, C::txAntes, true},
        {C::txAntes, &aut, C::txDespues, false},
        {C::txDespues, &aut, C::btMas, true},
        {C::txDespues, &autTodo, C::btSeries, true},
        {C::txDespues, &man, C::txPosX, false},
        {C::txPosX, &aut, C::txPosY, true},
        {C::txPosY, &autTodo, C::txIncX, false},
        {C::txPosY, &manAplicar, C::btAplicar, false},
        {C::txPosY, &man, C::ct, false},
        {C::txIncX, &aut, C::txIncY, false},
        {C::txIncY, &aut, C::Option3, false},
        {C::Option3, &autTodo, C::btSeries, true},
        {C::Option3, &aut, std::nullopt, false},
        // Buttons take Enter themselves.
        {C::btMas, &aut, std::nullopt, false},
        {C::btAplicar, &manAplicar, std::nullopt, false},
    };
    // A case with no destination only checks that no move is returned.
    for (const auto& c : casos) {
        const auto mov = DestinoEnter(c.caja, *c.estado);
        if (!c.destino) {
            EXPECT_FALSE(mov.has_value()) << int(c.caja);
            continue;
        }
        // ASSERT stops this test before mov is dereferenced when it holds no move.
        ASSERT_TRUE(mov.has_value()) << int(c.caja);
        EXPECT_EQ(mov->destino, *c.destino) << int(c.caja);
        EXPECT_EQ(mov->consumido, c.consumido) << int(c.caja);
    }
}

} // namespace
