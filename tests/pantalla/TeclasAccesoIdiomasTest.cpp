/*
 * Checks access keys in each of four language files: SetUp writes the file's name as the language
 * into the config and reopens the window, so the menus and buttons carry that language's texts.
 * The test goes to step 2 and takes every letter carried by two or more targets from porLetra. For
 * each such letter it presses Alt+letter once per target. It checks that each press reaches a new
 * target with a visible focus, that a menu comes first when there is one, and that buttons found
 * by destruye come after the others. Nothing may be pressed.
 */
#include "pantalla/TeclasAccesoReal.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "widgets/common/Controles.h"

#include <QKeySequence>
#include <map>

namespace {

// In each language, at step 2: every letter that more than one menu or button carries.
class TeclasAccesoIdiomas : public TeclasAccesoReal, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TeclasAccesoReal::SetUp();
        // The language must be in the config before reabrir, which builds the window that reads
        // it.
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(GetParam()),
                    RutaConfig());
        ASSERT_NO_FATAL_FAILURE(reabrir());
    }

    // True for the six object names listed and for the btCancelar of the ctAsitente "ct"; menus
    // are never matched here.
    bool destruye(const QObject* o) {
        for (const char* nombre : {"btLimpiar", "btDel", "cmdCut", "cmdDelete", "Command3", "Command5"}) {
            if (o->objectName() == QString::fromLatin1(nombre)) {
                return true;
            }
        }
        return o == c<ctAsitente>("ct")->btCancelar();
    }

    // The menus and the buttons shown, by the letter of their access key.
    std::map<QChar, std::vector<QObject*>> porLetra() {
        std::map<QChar, std::vector<QObject*>> r;
        // Turns a text's mnemonic into a lowercase letter, e.g. "&Archivo" gives Key_A and so 'a'.
        // A text with no mnemonic, or one outside A–Z such as a digit, gives a null QChar, which
        // both loops skip.
        auto letra = [](const QString& texto) {
            const QKeySequence marca = QKeySequence::mnemonic(texto);
            const int k = marca.isEmpty() ? 0 : int(marca[0].key());
            return k >= Qt::Key_A && k <= Qt::Key_Z ? QChar(u'a' + (k - Qt::Key_A)) : QChar();
        };
        // Menu-bar actions are pushed before any button, so a letter's list starts with its menu
        // when it has one.
        for (QAction* a : ventana->menuBar()->actions()) {
            if (!letra(a->text()).isNull()) {
                r[letra(a->text())].push_back(a);
            }
        }
        for (QPushButton* b : ventana->findChildren<QPushButton*>()) {
            // The widget drawn at the button's centre; a button covered by another widget is left
            // out, while a label or other child inside the button still counts.
            const QWidget* arriba = ventana->childAt(b->mapTo(ventana.get(), b->rect().center()));
            if (b->isVisible() && b->isEnabled() && !letra(b->text()).isNull() && arriba &&
                (arriba == b || b->isAncestorOf(arriba))) {
                r[letra(b->text())].push_back(b);
            }
        }
        return r;
    }
};

// guion->limpiar drops earlier messages so that nadaPulsado sees only those raised by these
// presses.
TEST_P(TeclasAccesoIdiomas, SharedKeysOpenTheMenuFirstThenReachEachButtonNonePressed) {
    ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(2, 3));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    guion->limpiar();
    // std::map walks the letters in order, so failures are reported alphabetically.
    for (const auto& [letra, destinos] : porLetra()) {
        if (destinos.size() < 2) {
            continue;
        }
        const std::string donde = std::string(GetParam()) + ", Alt+" + QString(letra).toStdString() + ": ";
        std::vector<QObject*> alcanzados;
        // One press per target: a full round must reach each target exactly once before repeating.
        for (size_t i = 0; i < destinos.size(); ++i) {
            EntradaReal::tecla(simbolo(letra), Qt::AltModifier);
            EntradaReal::procesar(100);
            QObject* a = alcanzado();
            // ASSERT stops at the first press that lands outside the letter's targets, since later
            // checks would be meaningless.
            ASSERT_TRUE(std::find(destinos.begin(), destinos.end(), a) != destinos.end())
                << donde << "press " << i + 1 << " reached " << nombre(qobject_cast<QWidget*>(a));
            EXPECT_TRUE(std::find(alcanzados.begin(), alcanzados.end(), a) == alcanzados.end())
                << donde << "press " << i + 1 << " came back before reaching every one";
            alcanzados.push_back(a);
            if (auto* boton = qobject_cast<QWidget*>(a)) {
                EXPECT_TRUE(muestraFoco(boton)) << donde;
            }
        }
        // Menus first; buttons that lose work after the others.
        const bool hayMenu = qobject_cast<QAction*>(destinos.front()) != nullptr;
        EXPECT_EQ(qobject_cast<QAction*>(alcanzados.front()) != nullptr, hayMenu) << donde << "no menu first";
        // Once a destructive target has been reached, every later non-menu target must be
        // destructive too.
        bool destructivo = false;
        for (QObject* a : alcanzados) {
            EXPECT_FALSE(destructivo && !qobject_cast<QAction*>(a) && !destruye(a))
                << donde << nombre(qobject_cast<QWidget*>(a)) << " comes after a button that loses work";
            destructivo = destructivo || destruye(a);
        }
        // Menus are closed before the step check and before the next letter, so an open popup does
        // not swallow its first press.
        cerrarMenus();
        EXPECT_TRUE(nadaPulsado(2)) << donde;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TeclasAccesoIdiomas,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The test name is three characters from index 3 of the file name,
                             // e.g. "vqzEsp.ini" gives "Esp".
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
