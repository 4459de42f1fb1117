// At step 1, choosing the source and the kind by clicks and keys never leaves the keyboard with no control: after
// "Seleccionar un archivo existente" the focus is on a showing, enabled control of step 1, and Tab goes on from
// there.
#include "pantalla/AlcanceReal.h"

#include <QRadioButton>

namespace {

class FocoOrigen : public AlcanceReal {
protected:
    void clicOpcion(const char* grupo, int i) {
        QRadioButton* r = c<QRadioButton>(grupo, i);
        EntradaReal::clicEn(r, QPoint(7, r->height() / 2));
        ASSERT_TRUE(EntradaReal::esperarHasta([r] { return r->isChecked(); })) << nombre(r);
    }
};

TEST_F(FocoOrigen, ChoosingAnExistingFileAfterAKindKeepsTheKeyboardOnStepOne) {
    struct Caso {
        const char* como;
        std::function<void()> antes;
    };
    const Caso casos[] = {
        {"existing, new, numeric, Down",
         [this] {
             ASSERT_NO_FATAL_FAILURE(clicOpcion("Option1", 1));
             ASSERT_NO_FATAL_FAILURE(clicOpcion("Option1", 0));
             ASSERT_NO_FATAL_FAILURE(clicOpcion("Option2", 0));
             EntradaReal::tecla(XK_Down);
             ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QRadioButton>("Option2", 1)->isChecked(); }));
         }},
        {"new, text",
         [this] {
             ASSERT_NO_FATAL_FAILURE(clicOpcion("Option1", 0));
             ASSERT_NO_FATAL_FAILURE(clicOpcion("Option2", 1));
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.como);
        ASSERT_NO_FATAL_FAILURE(reabrir());
        ASSERT_NO_FATAL_FAILURE(k.antes());
        ASSERT_NO_FATAL_FAILURE(clicOpcion("Option1", 1));
        EntradaReal::procesar(100);
        // The focus stays with the source just chosen, drawn there.
        EXPECT_EQ(foco(), c<QRadioButton>("Option1", 1)) << nombre(foco());
        ASSERT_TRUE(focoEnPaso(1));
        EXPECT_TRUE(muestraFoco(foco()));
        // And the keyboard goes on from there.
        QWidget* antes = foco();
        EntradaReal::tecla(XK_Tab);
        EXPECT_TRUE(EntradaReal::esperarHasta([antes] { return foco() != antes; })) << nombre(foco());
        EXPECT_TRUE(focoEnPaso(1));
    }
}

} // namespace
