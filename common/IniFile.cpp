/*
 * Reads and writes INI text while keeping every line as it was found, so a saved file differs only
 * where keys were set or removed. cargar decodes the file from Windows-1252, and cargarTexto
 * splits the text into a preamble and sections of lines. Each line keeps its original text plus a
 * trimmed key and value. Sections and keys are found through plegar-keyed indexes that hold the
 * position of the first occurrence only. Because the indexes hold positions, every change to lines
 * or sections must be followed by reindexing.
 */
#include "common/IniFile.h"

#include "common/GuardadoSeguro.h"
#include "common/Windows1252.h"

#include <QFile>

namespace {

// Only a matching pair around the whole value is stripped: "abc" gives abc, while "abc' or a lone
// quote stays as it is.
QString quitarComillas(QString v) {
    if (v.size() >= 2) {
        const QChar a = v.front();
        if ((a == u'"' || a == u'\'') && v.back() == a) {
            return v.mid(1, v.size() - 2);
        }
    }
    return v;
}

bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs go, as the platform's reader does: a no-break space at either end is part of
// a field name or a cell and must survive a reopen.
QString sinBlancos(const QString& t) {
    qsizetype inicio = 0;
    qsizetype fin = t.size();
    while (inicio < fin && esBlanco(t[inicio])) {
        ++inicio;
    }
    while (fin > inicio && esBlanco(t[fin - 1])) {
        --fin;
    }
    return inicio == 0 && fin == t.size() ? t : t.mid(inicio, fin - inicio);
}

} // namespace

IniFile::IniFile(QString ruta) : m_ruta(std::move(ruta)) {}

// All parsed state and the previous error are cleared first. A failed open therefore leaves an
// empty file with m_existia false and the reason in m_error.
bool IniFile::cargar() {
    m_preambulo.clear();
    m_secciones.clear();
    m_indiceSecciones.clear();
    m_error.clear();
    QFile f(m_ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        m_existia = false;
        m_error = f.errorString();
        return false;
    }
    m_existia = true;
    cargarTexto(decodificarWindows1252(f.readAll()));
    return true;
}

void IniFile::cargarTexto(const QString& texto) {
    m_preambulo.clear();
    m_secciones.clear();
    m_indiceSecciones.clear();
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    Seccion* actual = nullptr;
    while (inicio < n) {
        qsizetype fin = texto.indexOf(u'\n', inicio);
        if (fin < 0) {
            fin = n;
        }
        qsizetype finLinea = fin;
        // A trailing CR is dropped so CRLF and LF files parse alike. A last line without a newline
        // ends at n.
        if (finLinea > inicio && texto[finLinea - 1] == u'\r') {
            --finLinea;
        }
        const QString linea = texto.mid(inicio, finLinea - inicio);
        // For text ending in a newline, inicio reaches n and no empty last line is added.
        inicio = fin + 1;

        const QString t = sinBlancos(linea);
        if (t.startsWith(u'[')) {
            qsizetype cierre = t.indexOf(u']');
            // The name runs from [ to the first ]. Without a ], the rest of the line is taken, so
            // "[Grid" is named Grid.
            const QString nombre = sinBlancos(cierre < 0 ? t.mid(1) : t.mid(1, cierre - 1));
            m_secciones.push_back(Seccion{nombre, linea, {}, {}, -1});
            const QString p = plegar(nombre);
            // Only the first section with a folded name is indexed. Later duplicates still collect
            // their lines but cannot be reached through buscar.
            if (!m_indiceSecciones.contains(p)) {
                m_indiceSecciones.insert(p, static_cast<qsizetype>(m_secciones.size()) - 1);
            }
            // The pointer is taken after push_back, since push_back may move the earlier sections.
            actual = &m_secciones.back();
            continue;
        }
        // Lines before the first header go to the preamble and are written back unchanged.
        if (!actual) {
            m_preambulo.push_back(linea);
            continue;
        }
        Linea l;
        l.original = linea;
        const qsizetype igual = t.indexOf(u'=');
        // A line is a key only if = comes after its first character and it does not start with
        // ';'. Lines such as "=x" and "; a=b" keep an empty key and are just copied back.
        if (igual > 0 && !t.startsWith(u';')) {
            l.clave = sinBlancos(t.left(igual));
            // The value is trimmed before unquoting, so  "a b"  gives a b.
            l.valor = quitarComillas(sinBlancos(t.mid(igual + 1)));
        }
        actual->lineas.push_back(std::move(l));
    }
    // Indexes are built once all lines are in, so they hold final positions.
    for (Seccion& s : m_secciones) {
        reindexar(s);
    }
}

// ultimaClave marks the last keyed line, or -1 if there is none. Blank or comment lines after it
// count as trailing.
void IniFile::reindexar(Seccion& s) {
    s.indice.clear();
    s.ultimaClave = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(s.lineas.size()); ++i) {
        if (!s.lineas[i].clave.isEmpty()) {
            const QString p = plegar(s.lineas[i].clave);
            if (!s.indice.contains(p)) {
                s.indice.insert(p, i);
            }
            s.ultimaClave = i;
        }
    }
}

void IniFile::reindexarSecciones() {
    m_indiceSecciones.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_secciones.size()); ++i) {
        const QString p = plegar(m_secciones[i].nombre);
        if (!m_indiceSecciones.contains(p)) {
            m_indiceSecciones.insert(p, i);
        }
    }
}

QString IniFile::texto() const {
    QString out;
    const QLatin1StringView crlf("\r\n");
    for (const QString& l : m_preambulo) {
        out += l;
        out += crlf;
    }
    for (const Seccion& s : m_secciones) {
        out += s.cabecera;
        out += crlf;
        for (const Linea& l : s.lineas) {
            // Lines that setValor cleared are rebuilt as key=value. Untouched lines go back
            // verbatim, so their spacing and quotes survive.
            if (l.original.isEmpty() && !l.clave.isEmpty()) {
                out += l.clave;
                out += u'=';
                out += l.valor;
            } else {
                out += l.original;
            }
            out += crlf;
        }
    }
    return out;
}

bool IniFile::guardar() const {
    return GuardadoSeguro::guardar(m_ruta, codificarWindows1252(texto()), &m_error);
}

IniFile::Seccion* IniFile::buscar(const QString& seccion) {
    const auto it = m_indiceSecciones.constFind(plegar(seccion));
    return it == m_indiceSecciones.cend() ? nullptr : &m_secciones[it.value()];
}

const IniFile::Seccion* IniFile::buscar(const QString& seccion) const {
    const auto it = m_indiceSecciones.constFind(plegar(seccion));
    return it == m_indiceSecciones.cend() ? nullptr : &m_secciones[it.value()];
}

std::optional<QString> IniFile::valor(const QString& seccion, const QString& clave) const {
    const Seccion* s = buscar(seccion);
    if (!s) {
        return std::nullopt;
    }
    // The key is trimmed and folded just as parsed keys were, so " Tipo " finds Tipo.
    const auto it = s->indice.constFind(plegar(sinBlancos(clave)));
    if (it == s->indice.cend()) {
        return std::nullopt;
    }
    return s->lineas[it.value()].valor;
}

QString IniFile::valor(const QString& seccion, const QString& clave, const QString& predeterminado) const {
    return valor(seccion, clave).value_or(predeterminado);
}

void IniFile::setValor(const QString& seccion, const QString& clave, const QString& valor) {
    Seccion* s = buscar(seccion);
    if (!s) {
        // A missing section is appended at the end with the header [name], and the name is used
        // untrimmed.
        m_secciones.push_back(Seccion{seccion, QLatin1Char('[') + seccion + QLatin1Char(']'), {}, {}, -1});
        m_indiceSecciones.insert(plegar(seccion), static_cast<qsizetype>(m_secciones.size()) - 1);
        s = &m_secciones.back();
    }
    const QString k = sinBlancos(clave);
    const QString p = plegar(k);
    const auto it = s->indice.constFind(p);
    if (it != s->indice.cend()) {
        Linea& l = s->lineas[it.value()];
        l.valor = valor;
        // Clearing the original makes texto() rebuild this line as key=value, which drops any
        // quotes or spacing it had.
        l.original.clear();
        return;
    }
    // A new key goes after the section's last key, before any trailing blank lines.
    const qsizetype pos = s->ultimaClave + 1;
    // Example: with lines a=1, b=2 and a blank line, ultimaClave is 1, so the new key goes to
    // position 2, before the blank. Because the blank shifts, the whole section is reindexed. Only
    // with no trailing lines is the single entry added.
    s->lineas.insert(s->lineas.begin() + pos, Linea{k, valor, {}});
    if (pos == static_cast<qsizetype>(s->lineas.size()) - 1) {
        s->indice.insert(p, pos);
        s->ultimaClave = pos;
    } else {
        reindexar(*s);
    }
}

bool IniFile::borrarClave(const QString& seccion, const QString& clave) {
    Seccion* s = buscar(seccion);
    if (!s) {
        return false;
    }
    const auto it = s->indice.constFind(plegar(sinBlancos(clave)));
    if (it == s->indice.cend()) {
        return false;
    }
    // Only the first occurrence is erased. Reindexing then exposes any later duplicate of the same
    // key.
    s->lineas.erase(s->lineas.begin() + it.value());
    reindexar(*s);
    return true;
}

bool IniFile::borrarSeccion(const QString& seccion) {
    const QString p = plegar(seccion);
    const auto antes = m_secciones.size();
    // Every section with the folded name is removed, duplicates included. The section index is
    // then rebuilt because positions shift.
    std::erase_if(m_secciones, [&](const Seccion& s) { return plegar(s.nombre) == p; });
    if (m_secciones.size() == antes) {
        return false;
    }
    reindexarSecciones();
    return true;
}

bool IniFile::tieneSeccion(const QString& seccion) const {
    return buscar(seccion) != nullptr;
}

QStringList IniFile::secciones() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_secciones.size()));
    for (const Seccion& s : m_secciones) {
        out.append(s.nombre);
    }
    return out;
}

QStringList IniFile::claves(const QString& seccion) const {
    QStringList out;
    if (const Seccion* s = buscar(seccion)) {
        for (qsizetype i = 0; i < static_cast<qsizetype>(s->lineas.size()); ++i) {
            const Linea& l = s->lineas[i];
            // A key is listed only at its indexed first occurrence, so duplicates appear once, in
            // file order.
            if (!l.clave.isEmpty() && s->indice.value(plegar(l.clave), -1) == i) {
                out.append(l.clave);
            }
        }
    }
    return out;
}
