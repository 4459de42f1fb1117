/*
 * Text helpers for a list control: tab expansion, word wrapping by a width measure the caller
 * supplies, and translation of Qt keys and modifiers into classic numeric codes. The functions
 * share no state; WrapLines relies on IsSeparatorChar to pick its break points.
 */
#include "controls/McListBox/TextoLista.h"

#include "common/ErrorEjecucion.h"

// columna counts the characters since the last tab, not since the start of the line, because line
// breaks do not reset it.
QString ExpandTabs(const QString& texto) {
    QString resultado;
    resultado.reserve(texto.size());
    int columna = 0;
    for (const QChar c : texto) {
        if (c != QLatin1Char('\t')) {
            resultado += c;
            if (columna == 32767) {
                // The 32768th character in a row without a tab throws, before columna could pass
                // the int16 range.
                throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
            }
            ++columna;
            continue;
        }
        // After "ab" columna is 2, so the tab adds 5 spaces and the next character lands at column
        // 7; at column 0, or 7 and beyond, a tab adds a single space.
        const int espacios = (columna >= 1 && columna <= 6) ? 7 - columna : 1;
        resultado += QString(espacios, QLatin1Char(' '));
        columna = 0;
    }
    return resultado;
}

// Only ASCII letters and "_" join a word; digits, blanks, punctuation and every non-ASCII
// character count as separators.
bool IsSeparatorChar(QChar c) {
    const ushort u = c.unicode();
    return !((u >= 'A' && u <= 'Z') || u == '_' || (u >= 'a' && u <= 'z'));
}

// Breaks before the last separator of a line once adding the next character would make its
// measured width reach ancho; a line with no separator is cut where it stands.
QStringList WrapLines(const QString& texto, int ancho, bool dropLineBreaks,
                      const std::function<int(const QString&)>& medir) {
    QString t = texto;
    if (dropLineBreaks) {
        t.remove(QStringLiteral("\r\n"));
    }
    QStringList lineas;
    QString linea;
    // Characters of the line before the last separator: the place to break it.
    auto ultimoCorte = [](const QString& s) {
        // The loop stops at k > 0, so a separator in the first position is not a break point; 0
        // then means "no separator" and the caller cuts the whole line.
        for (qsizetype k = s.size() - 1; k > 0; --k) {
            if (IsSeparatorChar(s.at(k))) {
                return static_cast<int>(k);
            }
        }
        return 0;
    };
    for (const QChar c : t) {
        // This is a loop because the kept remainder plus c may still be too wide. It always ends:
        // each pass shortens linea or empties it.
        while (!linea.isEmpty() && medir(linea + c) >= ancho) {
            int corte = ultimoCorte(linea);
            if (corte == 0) {
                corte = static_cast<int>(linea.size());
            }
            const QString parte = linea.left(corte).trimmed();
            if (!parte.isEmpty()) {
                lineas << parte;
            }
            // The separator starts the remainder. For "hello wor", the space at 5 gives "hello",
            // and " wor" stays until trimmed when it is emitted.
            linea = linea.mid(corte);
            if (linea.trimmed().isEmpty()) {
                linea.clear();
            }
        }
        // Blanks at the start of a new line are dropped.
        if (linea.isEmpty() && c == QLatin1Char(' ')) {
            continue;
        }
        linea += c;
    }
    if (!linea.trimmed().isEmpty()) {
        lineas << linea.trimmed();
    }
    return lineas;
}

int CodigoTeclaVB(int teclaQt) {
    if ((teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) || (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9)) {
        return teclaQt; // the same codes
    }
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F24) {
        // F1 gives 112 and F12 gives 123.
        return 112 + (teclaQt - Qt::Key_F1);
    }
    switch (teclaQt) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

int EstadoShiftVB(Qt::KeyboardModifiers teclas) {
    int s = 0;
    // Shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Alt gives 6; other modifiers are ignored.
    if (teclas & Qt::ShiftModifier) {
        s |= 1;
    }
    if (teclas & Qt::ControlModifier) {
        s |= 2;
    }
    if (teclas & Qt::AltModifier) {
        s |= 4;
    }
    return s;
}
