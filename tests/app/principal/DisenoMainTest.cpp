/*
 * Checks ConstruirFilasDiseno, which turns design rows into controls inside a step panel. It
 * throws FilaDisenoInvalida, with a message naming the row, when a row repeats a name and index
 * already placed in the same window, names a container not yet built in that panel, or names a
 * label no row of the slice makes. Panels are PictureBox widgets named fr whose control index
 * tells the steps apart. The last test builds the main window's design and then all four step
 * tables into its panels, and counts every row's control by name and index.
 */
#include "app/principal/DisenoMain.h"
#include "app/paso1/DisenoPaso1.h"
#include "app/paso2/DisenoPaso2.h"
#include "app/paso3/DisenoPaso3.h"
#include "app/paso4/DisenoPaso4.h"
#include "app/principal/ControlesMain.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/common/FilaDisenoInvalida.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using T = TipoControl;

// A window holding two empty step panels, fr(1) and fr(2), as the main window gives them to its pages.
struct DosPaneles {
    // The window is declared before the panels so that it exists when their initializers call
    // panel, which parents each panel to it; the window then owns them.
    QWidget ventana;
    PictureBox* fr1 = panel(1);
    PictureBox* fr2 = panel(2);

    // Each panel is named fr with the given control index, which is how rows address fr(1) or
    // fr(2) as a container.
    PictureBox* panel(int indice) {
        auto* p = new PictureBox(&ventana);
        p->setObjectName(QStringLiteral("fr"));
        setIndiceControl(p, indice);
        return p;
    }
};

// The message a slice placed in fr(2) fails with, or empty when it builds.
std::string fallo(const std::vector<ElementoDiseno>& filas) {
    DosPaneles d;
    try {
        // Rows are built into fr(2) only, so a row naming fr(1) or fr(3) has no container.
        ConstruirFilasDiseno(filas, d.fr2);
    } catch (const FilaDisenoInvalida& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(DisenoMain, AMistakenRowFailsTheConstructionNamingIt) {
    struct Caso {
        const char* que;
        std::vector<ElementoDiseno> filas;
        std::string mensaje;
    };
    // Each row gives name, control index (-1 for a plain control, 3 or 4 for array members), type,
    // container name and index, position and size, and caption; in the label cases the last field
    // names the row's label.
    const Caso casos[] = {
        {"a member of a control array placed twice",
         {{"Frame8", -1, T::Panel, "fr", 2, 0, 0, 100, 100, ""},
          {"lista2", 3, T::Etiqueta, "Frame8", -1, 0, 0, 10, 10, ""},
          {"lista2", 3, T::Etiqueta, "Frame8", -1, 0, 20, 10, 10, ""}},
         "duplicate design row lista2(3)"},
        {"a plain control placed twice, in two containers",
         {{"Frame8", -1, T::Panel, "fr", 2, 0, 0, 100, 100, ""},
          {"btSel", -1, T::Boton, "fr", 2, 0, 0, 10, 10, ""},
          {"btSel", -1, T::Boton, "Frame8", -1, 0, 0, 10, 10, ""}},
         "duplicate design row btSel"},
        {"a timer placed twice",
         {{"Timer1", -1, T::Reloj, "fr", 2, 0, 0, 0, 0, ""}, {"Timer1", -1, T::Reloj, "fr", 2, 0, 0, 0, 0, ""}},
         "duplicate design row Timer1"},
        {"a row that places the panel again",
         {{"fr", 2, T::Panel, "", -1, 0, 0, 10, 10, ""}},
         "duplicate design row fr(2)"},
        {"a misspelled container",
         {{"Frame8", -1, T::Panel, "fr", 2, 0, 0, 100, 100, ""},
          {"btSel", -1, T::Boton, "FrameX", -1, 0, 0, 10, 10, ""}},
         "unknown container FrameX for row btSel"},
        {"a container's index that is not the panel's",
         {{"Option4", 0, T::Opcion, "fr", 3, 0, 0, 10, 10, ""}},
         "unknown container fr(3) for row Option4(0)"},
        {"another step's panel, which belongs to another slice",
         {{"lbA", -1, T::Etiqueta, "fr", 1, 0, 0, 10, 10, ""}},
         "unknown container fr(1) for row lbA"},
        {"a label no row of the slice makes",
         {{"Frame8", -1, T::Panel, "fr", 2, 0, 0, 100, 100, ""},
          {"txA", -1, T::Texto, "Frame8", -1, 0, 0, 10, 10, "", true, true, "lbA"}},
         "unknown label lbA for row txA"},
        {"a label another step's slice makes",
         {{"txA", -1, T::Texto, "fr", 2, 0, 0, 10, 10, "", true, true, "lbPic11"}},
         "unknown label lbPic11 for row txA"},
        {"a container placed after the row it holds",
         {{"btSel", -1, T::Boton, "Frame8", -1, 0, 0, 10, 10, ""},
          {"Frame8", -1, T::Panel, "fr", 2, 0, 0, 100, 100, ""}},
         "unknown container Frame8 for row btSel"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(fallo(caso.filas), caso.mensaje) << caso.que;
    }
    // The same rows, each once and in order, build.
    EXPECT_EQ(fallo({{"Frame8", -1, T::Panel, "fr", 2, 0, 0, 100, 100, ""},
                     {"lista2", 3, T::Etiqueta, "Frame8", -1, 0, 0, 10, 10, ""},
                     {"lista2", 4, T::Etiqueta, "Frame8", -1, 0, 20, 10, 10, ""}}),
              "");
}

TEST(DisenoMain, ARowAnotherPageHoldsAlreadyIsADuplicate) {
    // Both panels sit in one window, so the check for repeats spans the steps: btSel placed in
    // step 1 cannot be placed again in step 2.
    DosPaneles d;
    const ElementoDiseno paso1[] = {{"btSel", -1, T::Boton, "fr", 1, 0, 0, 10, 10, ""}};
    const ElementoDiseno paso2[] = {{"btSel", -1, T::Boton, "fr", 2, 0, 0, 10, 10, ""}};
    ConstruirFilasDiseno(paso1, d.fr1);
    try {
        ConstruirFilasDiseno(paso2, d.fr2);
        ADD_FAILURE() << "the second btSel was placed";
    } catch (const FilaDisenoInvalida& e) {
        EXPECT_STREQ(e.what(), "duplicate design row btSel");
    }
}

// After ConstruirDisenoMain, ControlesMain holds fr panels indexed 1 to 4, and each step's table
// is built into the panel of the same number.
TEST(DisenoMain, TheWindowsTablesBuildEveryRowOnce) {
    QWidget ventana;
    auto* cliente = new QWidget(&ventana);
    ControlesMain c;
    ASSERT_NO_THROW(ConstruirDisenoMain(cliente, c));
    const std::span<const ElementoDiseno> pasos[] = {DisenoPaso1(), DisenoPaso2(), DisenoPaso3(), DisenoPaso4()};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NO_THROW(ConstruirFilasDiseno(pasos[i], c.fr[size_t(i) + 1])) << "step " << i + 1;
    }
    for (const auto& filas : pasos) {
        for (const ElementoDiseno& e : filas) {
            // The whole window is searched by object name, and only controls whose index matches
            // the row are kept, so array members sharing a name are counted apart; plain rows
            // compare with -1.
            const auto hallados = ventana.findChildren<QObject*>(QString::fromLatin1(e.nombre));
            const auto mismos = std::count_if(hallados.begin(), hallados.end(),
                                              [&e](const QObject* o) { return indiceControl(o) == e.indice; });
            EXPECT_EQ(mismos, 1) << e.nombre << "(" << e.indice << ")";
        }
    }
}
