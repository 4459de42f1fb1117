#include "core/base/Utilidades.h"

#include "core/base/Filtros.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"

#include <QFileInfo>
#include <array>

const QString kConjuntoCarga =
    QStringLiteral("0123456789.ABCDEFGHIJKLMN\u00D1OPQRSTVWXYZabcdefghijklmn\u00F1opqrstuvwxyz\u00BA\u00AA&%$\u00B7,?"
                   "\u00BF\u00A1!*-+()][{}|'\\");
const QString kConjuntoGuardado =
    QStringLiteral("'0123456789.ABCDEFGHIJKLMN\u00D1OPQRSTVWXYZabcdefghijklmn\u00F1opqrstuvwxyz\u00BA\u00AA&%$\u00B7,?"
                   "\u00BF\u00A1!*-+()][{} ");
const QString kLetrasSerie = QStringLiteral("abcdefghijklmn\u00F1opqrstuvwxyzABCDEFGHIJKLMN\u00D1OPQRSTUVWXYZ");

namespace {

QString sustituir(const QString& texto, const QString& conjunto, QChar de, QChar a, bool letras1252 = false) {
    QString out;
    out.reserve(texto.size());
    for (const QChar c : texto) {
        if (ConjuntoAdmite(conjunto, c) || (letras1252 && EsLetra1252(c))) {
            out.append(c == de ? a : c);
        }
    }
    return out;
}

QString quitarCerosFinales(QString t) {
    const QString sep = separadorDecimal();
    if (!t.contains(sep)) {
        return t;
    }
    while (!t.isEmpty()) {
        if (t.endsWith(u'0')) {
            t.chop(1);
        } else {
            if (t.endsWith(sep)) {
                t.chop(sep.size());
            }
            break;
        }
    }
    return t;
}

} // namespace

QString CodificarEspacios(const QString& texto, const QString& conjunto) {
    return sustituir(texto, conjunto, u' ', u'|');
}

QString RestaurarEspacios(const QString& texto, const QString& conjunto) {
    return sustituir(texto, conjunto, u'|', u' ');
}

QString DecodificarLineas(const QString& texto) {
    QString out;
    out.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'|') {
            out += QStringLiteral("\r\n");
        } else if (c == u' ') {
            out += QChar(160);
        } else {
            out += c;
        }
    }
    return out;
}

bool EsLetra1252(QChar c) {
    // The accented letters of the code page (á, Ü, ç, ß, œ ...): the fixed sets hold only ñ and Ñ.
    static const QString letras = [] {
        QString t;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString ch = decodificarWindows1252(QByteArray(1, static_cast<char>(b)));
            if (ch.size() == 1 && ch.at(0).isLetter()) {
                t += ch;
            }
        }
        return t;
    }();
    return (c.unicode() < 0x80 && c.isLetter()) || (c.unicode() >= 0x80 && letras.contains(c));
}

// A project value keeps every letter the file's code page holds, so a reopened job writes the same
// texts as the first run.
namespace {

// The set of a project value (the fixed set, the decimal separator and the code page's letters) as a
// table for the first 256 characters, worked out once per decimal separator: every head's texts pass
// here when a project is read or written. Other characters ask the set itself.
class FiltroValor {
public:
    FiltroValor(const QString& fijo, QChar de, QChar a) : m_fijo(fijo), m_de(de), m_a(a) {}

    QString operator()(const QString& texto) {
        const QString sep = separadorDecimal();
        if (sep != m_separador || m_conjunto.isEmpty()) {
            m_separador = sep;
            m_conjunto = m_fijo + sep;
            for (int c = 0; c < 256; ++c) {
                m_admite[size_t(c)] = admiteLento(QChar(c));
            }
        }
        const auto admite = [this](QChar c) { return c.unicode() < 256 ? m_admite[c.unicode()] : admiteLento(c); };
        qsizetype i = 0;
        while (i < texto.size() && texto[i] != m_de && admite(texto[i])) {
            ++i;
        }
        if (i == texto.size()) {
            return texto; // nothing to drop or change, the usual case
        }
        QString out;
        out.reserve(texto.size());
        out.append(QStringView(texto).first(i));
        for (; i < texto.size(); ++i) {
            const QChar c = texto[i];
            if (admite(c)) {
                out.append(c == m_de ? m_a : c);
            }
        }
        return out;
    }

private:
    bool admiteLento(QChar c) const { return ConjuntoAdmite(m_conjunto, c) || EsLetra1252(c); }

    const QString& m_fijo;
    const QChar m_de;
    const QChar m_a;
    QString m_separador;
    QString m_conjunto;
    std::array<bool, 256> m_admite{};
};

} // namespace

QString LimpiarValor(const QString& texto, bool quitarCeros) {
    thread_local FiltroValor filtro(kConjuntoCarga, u'|', u' ');
    const QString t = filtro(texto);
    return quitarCeros ? quitarCerosFinales(t) : t;
}

QString CodificarValor(const QString& texto, bool quitarCeros) {
    thread_local FiltroValor filtro(kConjuntoGuardado, u' ', u'|');
    const QString t = filtro(texto);
    return quitarCeros ? quitarCerosFinales(t) : t;
}

QString NombreDeArchivo(const QString& ruta, bool conExtension) {
    const QFileInfo fi(ruta);
    if (ruta.isEmpty() || !fi.isFile()) {
        return QString();
    }
    const QString nombre = fi.fileName();
    if (conExtension) {
        return nombre;
    }
    const qsizetype punto = nombre.indexOf(u'.');
    return punto < 0 ? QString() : nombre.left(punto);
}

QString CarpetaDeArchivo(const QString& ruta) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        return QString();
    }
    const qsizetype barra = ruta.lastIndexOf(u'/');
    return barra < 0 ? QString() : ruta.left(barra + 1);
}

QString ExtensionDeArchivo(const QString& ruta) {
    const qsizetype punto = ruta.lastIndexOf(u'.');
    return punto < 0 ? ruta : ruta.mid(punto + 1);
}
