/*
 * Prepares text for the owner-drawn list. ExpandirTabs turns TABs into spaces and raises Overflow
 * when a run between TABs is longer than kMaxColumna characters. It first makes a read-only pass
 * to check the runs and count the final size. It then either leaves the text alone, swaps TABs for
 * spaces in place, or builds a new string. CortarParaLista counts runs the same way, so its result
 * never overflows ExpandirTabs. WrapLines breaks text into lines with a caller's width measure, at
 * the characters IsSeparatorChar marks.
 */
#include "widgets/McListBox/TextoLista.h"

#include "core/base/ErrorEjecucion.h"

namespace {

constexpr int kMaxColumna = kMaxRunLista;

// The spaces a TAB at `columna` becomes.
int espaciosTab(int columna) {
    // Column 0 (at the start or right after another TAB) and columns from 7 on give one space. For
    // example, after "abc" (column 3) a TAB gives 4 spaces, so the run ends at 7 characters.
    return (columna >= 1 && columna <= 6) ? 7 - columna : 1;
}

} // namespace

void ExpandirTabs(QString& texto) {
    // First pass: the run lengths (the overflow check) and the expanded size, reading only.
    const QStringView vista(texto);
    // Most texts hold no TAB: one search, and the whole text is the run.
    if (!vista.contains(QLatin1Char('\t'))) {
        // With no TAB the whole text is a single run, so only its length can overflow; the text is
        // not touched either way.
        if (vista.size() > kMaxColumna) {
            throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
        }
        return;
    }
    qsizetype tamano = 0;
    qsizetype tabs = 0;
    int columna = 0;
    for (const QChar c : vista) {
        if (c != QLatin1Char('\t')) {
            // The check comes before the increment, so a run of exactly 32767 passes and the
            // 32768th character throws; this pass only reads, so the text is unchanged when it
            // throws.
            if (columna == kMaxColumna) {
                throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
            }
            ++columna;
            ++tamano;
            continue;
        }
        tamano += espaciosTab(columna);
        ++tabs;
        columna = 0;
    }
    if (tabs == 0) {
        return;
    }
    // Each TAB adds at least one character, so the size stays equal only when every TAB adds
    // exactly one.
    if (tamano == texto.size()) {
        // Every TAB becomes one space: replaced where it stands, no new text.
        for (QChar& c : texto) {
            if (c == QLatin1Char('\t')) {
                c = QLatin1Char(' ');
            }
        }
        return;
    }
    QString resultado;
    // The first pass gave the exact final size, so the appends below never reallocate.
    resultado.reserve(tamano);
    qsizetype desde = 0;
    columna = 0;
    // The second pass tracks the column as the first did; desde marks where the run not yet copied
    // starts.
    for (qsizetype i = 0; i < vista.size(); ++i) {
        if (vista[i] != QLatin1Char('\t')) {
            ++columna;
            continue;
        }
        resultado.append(vista.sliced(desde, i - desde));
        // The literal holds six spaces, the most espaciosTab returns (column 1 gives 6).
        resultado.append(QStringView(u"      ").first(espaciosTab(columna)));
        columna = 0;
        desde = i + 1;
    }
    // The run after the last TAB, possibly empty.
    resultado.append(vista.sliced(desde));
    // vista still views texto, so texto is replaced only after the last read through it.
    texto = std::move(resultado);
}

QString ExpandTabs(const QString& texto) {
    // The copy keeps the caller's text as it was, including when Overflow is thrown.
    QString resultado = texto;
    ExpandirTabs(resultado);
    return resultado;
}

QString CortarParaLista(const QString& texto) {
    int columna = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('\t')) {
            columna = 0;
        } else if (columna == kMaxColumna) {
            // Cutting at i keeps the first 32767 characters of the long run and drops everything
            // after it.
            return texto.left(i);
        } else {
            ++columna;
        }
    }
    return texto;
}

bool IsSeparatorChar(QChar c) {
    const ushort u = c.unicode();
    return !((u >= 'A' && u <= 'Z') || u == '_' || (u >= 'a' && u <= 'z'));
}

QStringList WrapLines(const QString& texto, int ancho, bool dropLineBreaks,
                      const std::function<int(const QString&)>& medir) {
    QString t = texto;
    if (dropLineBreaks) {
        // Only CR LF pairs are removed; a lone CR or LF stays as an ordinary character.
        t.remove(QStringLiteral("\r\n"));
    }
    QStringList lineas;
    QString linea;
    // Characters of the line before the last separator: the place to break it.
    auto ultimoCorte = [](const QString& s) {
        // Index 0 never counts, so a line that starts with a separator is not broken into an empty
        // piece; 0 means no usable break.
        for (qsizetype k = s.size() - 1; k > 0; --k) {
            if (IsSeparatorChar(s.at(k))) {
                return static_cast<int>(k);
            }
        }
        return 0;
    };
    for (const QChar c : t) {
        // One break may leave the rest still too wide, so this repeats. A character wider than the
        // width alone still enters an empty line, and is pushed out by itself on the next
        // character.
        while (!linea.isEmpty() && medir(linea + c) >= ancho) {
            int corte = ultimoCorte(linea);
            // With no separator the whole line is cut off, splitting the word.
            if (corte == 0) {
                corte = static_cast<int>(linea.size());
            }
            // The separator at corte starts the next line; the trimming drops the spaces at either
            // side.
            const QString parte = linea.left(corte).trimmed();
            if (!parte.isEmpty()) {
                lineas << parte;
            }
            linea = linea.mid(corte);
            if (linea.trimmed().isEmpty()) {
                linea.clear();
            }
        }
        // A line never starts with a space.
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
