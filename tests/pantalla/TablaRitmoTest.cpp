#include "pantalla/TablaReal.h"

namespace {

// What is typed after "Ana" and Enter on the first cell, and the first column it leaves. Each step is
// typed text, or a key: "{F2}", "{Enter}".
struct Ritmo {
    const char* nombre;
    QStringList pasos;
    QStringList columna;
};

void PrintTo(const Ritmo& ritmo, std::ostream* os) {
    *os << ritmo.nombre;
}

class TablaRitmo : public TablaReal, public ::testing::WithParamInterface<Ritmo> {};

TEST_P(TablaRitmo, TypedTextStaysInTheCellItWasTypedInto) {
    clicCelda(1, 0);
    ASSERT_TRUE(editorEn(1, 0));
    escribir(QStringLiteral("Ana"));
    tecla(XK_Return);
    ASSERT_EQ(grid->Row(), 2);
    ASSERT_TRUE(editor->isHidden());

    for (const QString& paso : GetParam().pasos) {
        if (paso == "{F2}") {
            tecla(XK_F2);
        } else if (paso == "{Enter}") {
            tecla(XK_Return);
        } else {
            escribir(paso);
        }
    }
    EXPECT_EQ(columna(0), GetParam().columna) << columna(0).join(u'|').toStdString();
    EXPECT_EQ(columna(1), QStringList({"", "", "", ""}));
    EXPECT_EQ(paso(), 2);
}

INSTANTIATE_TEST_SUITE_P(TrasEnter, TablaRitmo,
                         ::testing::Values(
                             // Letters that start another row's text, and letters that start none.
                             Ritmo{"LetrasDeOtraFila", {"Andrés"}, {"Ana", "Andrés", "", ""}},
                             Ritmo{"LetrasDeNinguna", {"Zoe"}, {"Ana", "Zoe", "", ""}},
                             Ritmo{"Digitos", {"42"}, {"Ana", "42", "", ""}},
                             Ritmo{"F2", {"{F2}", "Beto"}, {"Ana", "Beto", "", ""}},
                             Ritmo{"Enter", {"{Enter}", "Beto"}, {"Ana", "Beto", "", ""}},
                             // Type, Enter, type fills the column row by row.
                             Ritmo{"ColumnaEntera",
                                   {"Andrés", "{Enter}", "Anabel", "{Enter}", "7 Ana"},
                                   {"Ana", "Andrés", "Anabel", "7 Ana"}}),
                         [](const ::testing::TestParamInfo<Ritmo>& info) { return std::string(info.param.nombre); });

} // namespace
