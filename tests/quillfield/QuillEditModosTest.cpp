/*
 * Tests the typing modes of QuillEdit by driving its inner line edit, Text1, with synthetic key,
 * mouse and focus events. It covers upper case, numeric, money and percent input, reformatting on
 * leaving and entering, the host's power to change or cancel a key, and the order in which events
 * reach the host. The fixture starts each test with empty text and empty logs. Focus changes are
 * sent directly with a non-Tab reason, so the line edit's own select-all does not blur the
 * control's behaviour.
 */
#include "PruebaQuillEdit.h"
#include "quillfield/CajaTexto.h"
#include "quillfield/Module9.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

namespace {

// Focus moves other than Tab, which a line edit answers by selecting everything on its own.
void entrar(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &e);
}

void salir(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &e);
}

} // namespace

class QuillEditModos : public PruebaQuillEdit {
protected:
    QuillEditModos() {
        // setText itself raises a notice and Change, so the logs are cleared again after it.
        control->setText(QString());
        sitio.cambios.clear();
        sitio.eventos.clear();
        sitio.textosEnChange.clear();
    }
    // Typing, also of characters beyond ASCII.
    void teclear(const QString& texto) {
        for (const QChar c : texto) {
            // The key code is the upper-case code point and the event text is the character
            // itself. For example, typing ñ sends key 0xD1 with text ñ.
            const auto tecla = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, control->Text1(), tecla, QString(c), Qt::NoModifier);
        }
    }
    QString texto() const { return control->Text(); }
};

TEST_F(QuillEditModos, UpperCaseKeysAndTheChangeRuleForAccentedLetters) {
    control->setMayusculas(true);
    teclear(QStringLiteral("a"));
    EXPECT_EQ(texto(), QStringLiteral("A"));
    control->setText(QString());
    sitio.textosEnChange.clear();
    teclear(QStringLiteral("ñ"));
    EXPECT_EQ(texto(), QStringLiteral("Ñ"));
    // The host hears Change before the rule, and again for the rule's own change.
    EXPECT_EQ(sitio.textosEnChange, (QStringList{QStringLiteral("ñ"), QStringLiteral("Ñ")}));
}

TEST_F(QuillEditModos, NumericKeysAndPastedText) {
    control->setNumerico(true);
    teclear(QStringLiteral("5"));
    EXPECT_EQ(texto(), QStringLiteral("5"));
    teclear(QStringLiteral("x"));
    EXPECT_EQ(texto(), QStringLiteral("5"));
    QTest::keyClick(control->Text1(), Qt::Key_Backspace);
    EXPECT_EQ(texto(), QString());
    // Pasting through the context menu: the menu took the mouse button, so a non-number is emptied.
    control->setText(QStringLiteral("7"));
    QTest::mousePress(control->Text1(), Qt::RightButton, {}, QPoint(10, 5));
    control->Text1_MenuContextual();
    QGuiApplication::clipboard()->setText(QStringLiteral("12a"));
    control->Text1()->paste();
    EXPECT_EQ(texto(), QString());
}

TEST_F(QuillEditModos, NumericTextGoesBackToWhatItWasWhileTheButtonIsDown) {
    control->setNumerico(true);
    control->setText(QStringLiteral("7"));
    // Pressing the button saves the current text, and an edit made while the button is down is
    // undone back to that text. Releasing the button empties the saved copy.
    QTest::mousePress(control->Text1(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(control->textoGuardado(), QStringLiteral("7"));
    control->Text1()->insert(QStringLiteral("x"));
    EXPECT_EQ(texto(), QStringLiteral("7"));
    QTest::mouseRelease(control->Text1(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(control->textoGuardado(), QString());
}

TEST_F(QuillEditModos, UpperCaseAndNumericTogetherDropLetters) {
    control->setMayusculas(true);
    control->setNumerico(true);
    teclear(QStringLiteral("a1"));
    EXPECT_EQ(texto(), QStringLiteral("1"));
}

TEST_F(QuillEditModos, MoneyRoundTripPerLocale) {
    struct Caso {
        QLocale locale;
        const char* tecleado;
        const char* esperado;
        double valor;
    };
    // In the Spain locale, both . and , come out as the decimal comma. In the United States
    // locale, . is kept and a comma is dropped, so 1,500 types as 1500 with value 1500.
    const Caso casos[] = {
        {QLocale(QLocale::Spanish, QLocale::Spain), "12.5", "12,5", 12.5},
        {QLocale(QLocale::Spanish, QLocale::Spain), "12,5", "12,5", 12.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12.5", "12.5", 12.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,500", "1500", 1500},
    };
    for (const Caso& c : casos) {
        setLocaleNumeros(c.locale);
        // Turning the flag off and on again between cases empties the text, because setting
        // Monetario clears it.
        control->setMonetario(false);
        control->setMonetario(true);
        teclear(QString::fromLatin1(c.tecleado));
        EXPECT_EQ(texto(), QString::fromLatin1(c.esperado)) << c.tecleado;
        salir(control->Text1());
        // Leaving replaces the text with the amount formatted by Module9::TextoMonetario; entering
        // brings back the typed form.
        EXPECT_EQ(texto(), Module9::TextoMonetario(c.valor)) << c.tecleado;
        entrar(control->Text1());
        EXPECT_EQ(texto(), QString::fromLatin1(c.esperado)) << c.tecleado;
    }
}

TEST_F(QuillEditModos, MoneyLeavingWithANegativeAmountTurnsRed) {
    localeComa();
    control->setMonetario(true);
    control->setText(QString());
    // An empty amount stays empty on leaving and leaves the fore colour at its default.
    salir(control->Text1());
    EXPECT_EQ(texto(), QString());
    EXPECT_EQ(control->ForeColor(), 0x80000008u);
    control->setText(QStringLiteral("-3"));
    salir(control->Text1());
    // A negative amount sets the fore colour to 0x000000FF and keeps a leading minus rather than
    // parentheses.
    EXPECT_EQ(control->ForeColor(), 0x000000FFu);
    EXPECT_TRUE(texto().startsWith(u'-'));
    EXPECT_FALSE(texto().contains(u'('));
    // A later positive amount keeps the red: nothing puts the old colour back.
    entrar(control->Text1());
    control->setText(QStringLiteral("5"));
    salir(control->Text1());
    EXPECT_EQ(control->ForeColor(), 0x000000FFu);
}

TEST_F(QuillEditModos, PercentKeysAndFormatPerLocale) {
    localeComa();
    control->setPorcentaje(true);
    teclear(QStringLiteral("7"));
    salir(control->Text1());
    // Leaving writes a percent sign, a space and two decimals with the locale's separator. So 7
    // becomes % 7,00 and 12.5 becomes % 12,50.
    EXPECT_EQ(texto(), QStringLiteral("% 7,00"));
    entrar(control->Text1());
    EXPECT_EQ(texto(), QStringLiteral("7"));
    control->setText(QString());
    teclear(QStringLiteral("12.5"));
    EXPECT_EQ(texto(), QStringLiteral("12,5"));
    salir(control->Text1());
    EXPECT_EQ(texto(), QStringLiteral("% 12,50"));
    // Leaving and entering again and again keeps the value.
    for (int i = 0; i < 3; ++i) {
        entrar(control->Text1());
        salir(control->Text1());
    }
    // Each entry restores the plain number, so repeated cycles never reformat text that is already
    // formatted.
    EXPECT_EQ(texto(), QStringLiteral("% 12,50"));
    localePunto();
    control->setText(QStringLiteral("7"));
    salir(control->Text1());
    EXPECT_EQ(texto(), QStringLiteral("% 7.00"));
}

TEST_F(QuillEditModos, AHostThatSetsTheKeyToZeroStopsItWhateverTheModes) {
    sitio.alPulsar = [](int16_t& k) {
        if (k == 'x' || k == '5') {
            k = 0;
        }
    };
    // Mode 0 sets no flag, and modes 1 to 4 each turn on exactly one of Mayusculas, Numerico,
    // Monetario and Porcentaje. Zeroing x and 5 covers one letter and one digit in every mode.
    for (int modo = 0; modo < 5; ++modo) {
        control->setMayusculas(modo == 1);
        control->setNumerico(modo == 2);
        control->setMonetario(modo == 3);
        control->setPorcentaje(modo == 4);
        control->setText(QString());
        teclear(QStringLiteral("x5"));
        EXPECT_EQ(texto(), QString()) << modo;
    }
}

TEST_F(QuillEditModos, AKeyTheHostChangesIsTypedAsChanged) {
    sitio.alPulsar = [](int16_t& k) {
        if (k == 'a') {
            k = 'b';
        }
    };
    teclear(QStringLiteral("xa"));
    // The host's rewrite happens before the key is typed, so b lands in the text, not a.
    EXPECT_EQ(texto(), QStringLiteral("xb"));
}

TEST_F(QuillEditModos, ClipboardShortcutsDoNothingInNumberModes) {
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    // With no number mode set, Ctrl+V pastes and the empty text becomes 5. Each of the three
    // number modes then leaves 1 untouched.
    QTest::keyClick(control->Text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texto(), QStringLiteral("5"));
    for (int modo = 0; modo < 3; ++modo) {
        control->setNumerico(modo == 0);
        control->setMonetario(modo == 1);
        control->setPorcentaje(modo == 2);
        control->setText(QStringLiteral("1"));
        QTest::keyClick(control->Text1(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(texto(), QStringLiteral("1")) << modo;
    }
}

TEST_F(QuillEditModos, SelectOnEntry) {
    control->setText(QStringLiteral("hola"));
    control->Text1()->setCursorPosition(2);
    // With the flag on, entering selects the whole text wherever the caret was. With it off, the
    // caret stays and nothing is selected.
    entrar(control->Text1());
    EXPECT_EQ(control->SelText(), QStringLiteral("hola"));
    control->setSeleccionarEntrar(false);
    control->Text1()->setCursorPosition(2);
    entrar(control->Text1());
    EXPECT_EQ(control->SelText(), QString());
}

TEST_F(QuillEditModos, EventsReachTheHostInOrder) {
    QTest::keyClick(control->Text1(), Qt::Key_A);
    // KeyDown and KeyUp carry the key code 65, KeyPress carries the character code 97, and Change
    // falls between KeyPress and KeyUp.
    EXPECT_EQ(sitio.eventos, (QStringList{QStringLiteral("KeyDown 65"), QStringLiteral("KeyPress 97"),
                                          QStringLiteral("Change"), QStringLiteral("KeyUp 65")}));
    sitio.eventos.clear();
    // The left button is reported as 1, and Click follows MouseUp. At the fixture's 15 twips a
    // pixel (3000 / 200), the point (10, 4) arrives as 150 and 60.
    QTest::mouseClick(control->Text1(), Qt::LeftButton, {}, QPoint(10, 4));
    EXPECT_EQ(sitio.eventos,
              (QStringList{QStringLiteral("MouseDown 1"), QStringLiteral("MouseUp 1"), QStringLiteral("Click")}));
    // Mouse positions are twips of the text box.
    EXPECT_FLOAT_EQ(sitio.ultimoX, 150.0f);
    EXPECT_FLOAT_EQ(sitio.ultimoY, 60.0f);
    sitio.eventos.clear();
    QTest::mouseDClick(control->Text1(), Qt::LeftButton, {}, QPoint(10, 4));
    EXPECT_TRUE(sitio.eventos.contains(QStringLiteral("DblClick")));
    // Enter and Escape are characters too; Tab only moves the focus.
    sitio.eventos.clear();
    QTest::keyClick(control->Text1(), Qt::Key_Return);
    EXPECT_TRUE(sitio.eventos.contains(QStringLiteral("KeyPress 13")));
}
