// What QuillEdit does with the events of its text box: raising them to the host, then the key, change
// and focus rules of the input modes.
#include "quillfield/CajaTexto.h"
#include "quillfield/Module9.h"
#include "quillfield/QuillEdit.h"

#include "core/base/Numeros.h"

#include <QPointer>

namespace {

constexpr ColorWin kRojo = 0x000000FF;

} // namespace

void QuillEdit::Text1_Change() {
    if (m_cargando) {
        return;
    }
    QPointer<QuillEdit> vivo(this);
    if (m_eventos) {
        m_eventos->Change();
        if (!vivo) {
            return;
        }
    }
    if (m_monetario) {
        return;
    }
    // Setting the text here raises Change again and these rules run on the new text; an unchanged
    // text raises nothing, so they come to rest.
    if (m_mayusculas) {
        const QString mayusculas = m_text1->text().toUpper();
        if (mayusculas != m_text1->text()) {
            m_text1->reemplazarTexto(mayusculas);
            if (!vivo) {
                return;
            }
        }
    }
    if (m_numerico && !EsNumerico(m_text1->text())) {
        m_text1->reemplazarTexto(m_textoGuardado);
    }
}

void QuillEdit::Text1_KeyDown(int16_t KeyCode, int16_t Shift) {
    if (m_eventos) {
        m_eventos->KeyDown(KeyCode, Shift);
    }
}

void QuillEdit::Text1_KeyPress(int16_t& KeyAscii) {
    QPointer<QuillEdit> vivo(this);
    if (m_eventos) {
        m_eventos->KeyPress(KeyAscii);
        if (!vivo) {
            return;
        }
    }
    if (m_mayusculas) {
        Module9::TeclaMayuscula(KeyAscii);
    }
    if (m_numerico) {
        Module9::SoloDigitos(KeyAscii);
    }
    if (m_monetario) {
        Module9::TeclaMonetaria(KeyAscii);
    }
    if (m_porcentaje) {
        Module9::TeclaPorcentaje(KeyAscii);
    }
}

void QuillEdit::Text1_KeyUp(int16_t KeyCode, int16_t Shift) {
    if (m_eventos) {
        m_eventos->KeyUp(KeyCode, Shift);
    }
}

void QuillEdit::Text1_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
    QPointer<QuillEdit> vivo(this);
    if (m_eventos) {
        m_eventos->MouseDown(Button, Shift, X, Y);
    }
    if (vivo) {
        m_textoGuardado = m_text1->text();
    }
}

void QuillEdit::Text1_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    if (m_eventos) {
        m_eventos->MouseMove(Button, Shift, X, Y);
    }
}

void QuillEdit::Text1_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    QPointer<QuillEdit> vivo(this);
    if (m_eventos) {
        m_eventos->MouseUp(Button, Shift, X, Y);
    }
    if (vivo) {
        m_textoGuardado.clear();
    }
}

void QuillEdit::Text1_Click() {
    if (m_eventos) {
        m_eventos->Click();
    }
}

void QuillEdit::Text1_DblClick() {
    if (m_eventos) {
        m_eventos->DblClick();
    }
}

void QuillEdit::Text1_GotFocus() {
    QPointer<QuillEdit> vivo(this);
    // Money and percent texts are edited as bare numbers.
    if (m_monetario) {
        m_text1->setText(Module9::LimpiarNumero(m_text1->text(), true));
    }
    if (vivo && m_porcentaje) {
        m_text1->setText(Module9::LimpiarNumero(m_text1->text(), true));
    }
    if (vivo && m_seleccionarEntrar) {
        Module9::SeleccionarTodo(m_text1);
    }
}

void QuillEdit::Text1_LostFocus() {
    QPointer<QuillEdit> vivo(this);
    if (m_monetario) {
        const QString texto = m_text1->text();
        if (!texto.isEmpty()) {
            const bool esNumero = EsNumerico(texto);
            // A negative or unreadable amount shows in red; nothing puts the old colour back.
            if (!esNumero || CDbl(texto) < 0) {
                m_text1->setColorTexto(kRojo);
            }
            if (esNumero) {
                m_text1->setText(Module9::TextoMonetario(CDbl(texto)));
            }
        }
    }
    if (!vivo || !m_porcentaje) {
        return;
    }
    const QString texto = m_text1->text();
    if (!texto.isEmpty() && EsNumerico(texto)) {
        m_text1->setText(Module9::TextoPorcentaje(CDbl(texto)));
    }
}
