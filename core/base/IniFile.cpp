/*
 * Reads a settings file as Windows-1252 into one decoded text and keeps the preamble, the section
 * headers and the lines as views or 32-bit offsets into that text. An edit copies a section's line
 * list into the section itself and stores each new line as owned text, which leaves the loaded
 * text untouched. Section names and keys match by case folding, through an IndicePlegado for the
 * sections and for any section of more than 16 lines. Where a name or key appears more than once,
 * the first wins. Writing rebuilds the file from the preamble, the headers and the lines, each
 * ended by CRLF, and saves it through GuardadoSeguro.
 */
#include "core/base/IniFile.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/LecturaSegura.h"
#include "core/base/Windows1252.h"

#include <cstring>
#include <limits>

namespace {

// Sections with more lines than this get a hash index; shorter ones are scanned.
constexpr qsizetype kLineasSinIndice = 16;

// Blanks as QString::trimmed sees them, plain ASCII answered without the character tables.
// Only spaces and tabs go, as the platform's reader does: a no-break space at either end is part of
// a field name or a cell and must survive a reopen.
inline bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// Trims only spaces and tabs from both ends, so ' a ' gives 'a' and an all-blank line gives an
// empty view.
QStringView recortar(QStringView v) {
    qsizetype inicio = 0;
    qsizetype fin = v.size();
    while (inicio < fin && esBlanco(v[inicio])) {
        ++inicio;
    }
    while (fin > inicio && esBlanco(v[fin - 1])) {
        --fin;
    }
    return v.sliced(inicio, fin - inicio);
}

// The position of the first `c` at or after `desde`, or the end; lines are short, so a plain scan
// beats a library call per line.
inline qsizetype posicionDe(QStringView v, char16_t c, qsizetype desde) {
    const char16_t* p = v.utf16();
    const qsizetype n = v.size();
    // Long runs (the check marks are one line of two million characters) go in blocks the compiler
    // turns into vector code.
    constexpr qsizetype kBloque = 16;
    // When a block holds `c`, the loop stops at the start of that block, and the plain scan below
    // finds the exact place. That scan also covers a tail of fewer than 16 units. With 40 units
    // and `c` at 35, the blocks at 0 and 16 miss, 32 + 16 > 40 ends the loop, and the scan returns
    // 35. When `c` is absent, the result is v.size().
    while (desde + kBloque <= n) {
        char16_t b[kBloque];
        std::memcpy(b, p + desde, sizeof b);
        unsigned hay = 0;
        for (qsizetype k = 0; k < kBloque; ++k) {
            hay |= unsigned(b[k] == c);
        }
        if (hay) {
            break;
        }
        desde += kBloque;
    }
    while (desde < n && p[desde] != c) {
        ++desde;
    }
    return desde;
}

QStringView quitarComillas(QStringView v) {
    // Only a matching pair is taken off. "x" gives x, while 'x" or a lone quote stays as it is.
    if (v.size() >= 2) {
        const QChar a = v.front();
        if ((a == u'"' || a == u'\'') && v.back() == a) {
            return v.mid(1, v.size() - 2);
        }
    }
    return v;
}

// Lines before the file's text is split, guessed from its size so the list grows once at most.
qsizetype lineasEstimadas(qsizetype caracteres) {
    // Assumes about 24 characters per line, so 2400 characters reserve 116 lines.
    return caracteres / 24 + 16;
}

} // namespace

// The hash is computed once, so a name used for many lookups is not rehashed.
IniFile::Nombre::Nombre(QStringView t) : texto(t), hash(HashPlegado(t)) {}

IniFile::IniFile(QString ruta) : m_ruta(std::move(ruta)) {}

bool IniFile::cargar(qint64 maximo) {
    // Everything is cleared first, so after any failure the object holds an empty file and m_leido
    // stays false.
    m_preambulo.clear();
    m_secciones.clear();
    m_lineas.clear();
    m_propias.clear();
    m_indiceSecciones.limpiar();
    m_fuente.clear();
    m_error.clear();
    m_leido = false;
    // Lines keep 32-bit positions in the text.
    LecturaSegura f(m_ruta);
    switch (f.abrir(qMin(maximo, qint64(std::numeric_limits<uint32_t>::max())))) {
    case LecturaSegura::Estado::NoExiste:
        // m_existia separates a missing file (false) from one that is present but unreadable
        // (true, with m_error set).
        m_existia = false;
        return false;
    case LecturaSegura::Estado::Error:
        m_existia = true;
        m_error = f.error();
        return false;
    case LecturaSegura::Estado::Abierto:
        break;
    }
    m_existia = true;
    // Decoded piece by piece into the text's place: the file's bytes are never held whole beside it.
    constexpr qint64 kTrozo = 1 << 16;
    // Windows-1252 gives one UTF-16 unit per byte, so the text is sized by the file's byte count
    // and `hecho` counts bytes and units alike.
    QString texto(qsizetype(f.tamano()), Qt::Uninitialized);
    QByteArray trozo(kTrozo, Qt::Uninitialized);
    qsizetype hecho = 0;
    for (;;) {
        const qint64 leidos = f.leer(trozo.data(), kTrozo);
        if (leidos < 0) {
            // What was read before the error is not the file: nothing of it is kept.
            m_error = f.error();
            return false;
        }
        if (leidos == 0) {
            break;
        }
        if (hecho + leidos > texto.size()) {
            texto.resize(hecho + leidos); // the file grew while read
        }
        decodificarWindows1252(QByteArrayView(trozo.constData(), leidos),
                               reinterpret_cast<char16_t*>(texto.data()) + hecho);
        hecho += leidos;
    }
    // Cuts the text back if the file shrank while it was being read.
    texto.truncate(hecho);
    cargarTexto(texto);
    m_leido = true;
    return true;
}

void IniFile::cargarTexto(const QString& texto) {
    m_preambulo.clear();
    m_secciones.clear();
    m_lineas.clear();
    m_propias.clear();
    m_indiceSecciones.limpiar();
    // Every view and offset made below points into m_fuente, which must hold this text until the
    // next load.
    m_fuente = texto;
    const QStringView todo(m_fuente);
    qsizetype inicio = 0;
    const qsizetype n = todo.size();
    m_lineas.reserve(size_t(lineasEstimadas(n)));
    // A project file has a section for every dozen lines; what is reserved and not used is never touched.
    m_secciones.reserve(size_t(lineasEstimadas(n) / 8));
    Seccion* actual = nullptr;
    while (inicio < n) {
        // Lines end at LF, and a CR just before it is dropped. A last line without LF is kept, and
        // a final LF adds no empty line, so "a\r\nb\n" gives a and b.
        const qsizetype fin = posicionDe(todo, u'\n', inicio);
        qsizetype finLinea = fin;
        if (finLinea > inicio && todo[finLinea - 1] == u'\r') {
            --finLinea;
        }
        const QStringView linea = todo.sliced(inicio, finLinea - inicio);
        inicio = fin + 1;

        const QStringView t = recortar(linea);
        if (t.startsWith(u'[')) {
            const qsizetype cierre = t.indexOf(u']');
            Seccion s;
            // The name runs to the first ']', or to the line's end when there is none, and is then
            // trimmed: ' [ Datos ] x' gives 'Datos'.
            s.nombre = recortar(cierre < 0 ? t.sliced(1) : t.sliced(1, cierre - 1));
            // The header keeps the untrimmed line, so it is written back exactly as read.
            s.cabecera = linea;
            s.hash = HashPlegado(s.nombre);
            s.primera = qsizetype(m_lineas.size());
            m_secciones.push_back(std::move(s));
            // Taken again after each push_back, so a reallocation of the vector never leaves it
            // pointing at a moved section.
            actual = &m_secciones.back();
            continue;
        }
        // Lines before the first header are kept verbatim as the preamble and are never parsed for
        // keys.
        if (!actual) {
            m_preambulo.push_back(linea);
            continue;
        }
        const auto desde = [&todo](QStringView v) { return uint32_t(v.utf16() - todo.utf16()); };
        Linea l;
        l.inicio = desde(linea);
        l.largo = uint32_t(linea.size());
        const qsizetype igual = posicionDe(t, u'=', 0);
        // A key needs an '=' after at least one other character, on a line that does not start
        // with ';'. posicionDe returns t.size() when no '=' exists. Other lines (blank lines,
        // comments, '=x') keep a zero key length and are written back unchanged. Since t starts
        // with a non-blank character, the key is never empty.
        if (igual > 0 && igual < t.size() && !t.startsWith(u';')) {
            const QStringView clave = recortar(t.first(igual));
            const QStringView valor = quitarComillas(recortar(t.sliced(igual + 1)));
            l.inicioClave = desde(clave);
            l.largoClave = uint32_t(clave.size());
            l.inicioValor = desde(valor);
            l.largoValor = uint32_t(valor.size());
            l.hash = HashPlegado(clave);
        }
        m_lineas.push_back(l);
        // A section's lines sit together in m_lineas starting at `primera`, because they follow
        // its header.
        ++actual->cantidad;
    }
    // Indexes are built only after parsing, once each section's line count is final.
    for (Seccion& s : m_secciones) {
        reindexar(s);
    }
    // With duplicate section names, the index keeps the first, so lookups always reach the first
    // section of a name.
    reindexarSecciones();
}

std::span<const IniFile::Linea> IniFile::lineasDe(const Seccion& s) const {
    if (s.propia) {
        return s.lineas;
    }
    // A section not yet edited is a slice of the shared m_lineas.
    return std::span<const Linea>(m_lineas).subspan(size_t(s.primera), size_t(s.cantidad));
}

std::vector<IniFile::Linea>& IniFile::lineasEditables(Seccion& s) {
    // The first edit copies the slice into the section, so later inserts and erases never shift
    // the slices of the sections after it.
    if (!s.propia) {
        const std::span<const Linea> l = lineasDe(s);
        s.lineas.assign(l.begin(), l.end());
        s.propia = true;
    }
    return s.lineas;
}

QStringView IniFile::guardarPropia(QString texto) {
    m_propias.push_back(std::move(texto));
    return m_propias.back();
}

void IniFile::reindexar(Seccion& s) {
    s.indice.limpiar();
    // ultimaClave is the last line that has a key, or -1 when there is none. Scans and new keys
    // stop at it.
    s.ultimaClave = -1;
    const std::span<const Linea> lineas = lineasDe(s);
    for (qsizetype i = 0; i < qsizetype(lineas.size()); ++i) {
        if (lineas[size_t(i)].largoClave != 0) {
            s.ultimaClave = i;
        }
    }
    // Sections of 16 lines or fewer are scanned. Their index stays empty, which is what
    // buscarClave tests for.
    if (qsizetype(lineas.size()) <= kLineasSinIndice) {
        return;
    }
    // Sized for ultimaClave + 1, an upper bound on the number of keys. A later key that folds
    // equal to an earlier one is not added, so the first stays the one found.
    s.indice.preparar(s.ultimaClave + 1);
    const auto claveEn = [this, &lineas](int32_t i) { return claveDe(lineas[size_t(i)]); };
    for (qsizetype i = 0; i < qsizetype(lineas.size()); ++i) {
        const Linea& l = lineas[size_t(i)];
        if (l.largoClave != 0) {
            s.indice.agregar(l.hash, int32_t(i), claveEn);
        }
    }
}

void IniFile::reindexarSecciones() {
    // Rebuilt in full, since erasing a section shifts the positions of every section after it.
    m_indiceSecciones.preparar(qsizetype(m_secciones.size()));
    const auto nombreEn = [this](int32_t i) { return m_secciones[size_t(i)].nombre; };
    for (qsizetype i = 0; i < qsizetype(m_secciones.size()); ++i) {
        m_indiceSecciones.agregar(m_secciones[size_t(i)].hash, int32_t(i), nombreEn);
    }
}

template <typename Anexar> void IniFile::recorrer(Anexar&& anexar) const {
    // Every piece is followed by CRLF. A file read with LF endings, or without a final newline, is
    // therefore written with CRLF throughout.
    const QStringView crlf(u"\r\n");
    for (const QStringView l : m_preambulo) {
        anexar(l);
        anexar(crlf);
    }
    for (const Seccion& s : m_secciones) {
        anexar(s.cabecera);
        anexar(crlf);
        for (const Linea& l : lineasDe(s)) {
            anexar(textoDe(l));
            anexar(crlf);
        }
    }
}

qsizetype IniFile::largoTexto() const {
    // Only a size hint for reserve. Owned texts add their length plus CRLF, while replaced or
    // deleted lines still count inside m_fuente.
    qsizetype largo = m_fuente.size();
    for (const QString& p : m_propias) {
        largo += p.size() + 2;
    }
    return largo;
}

QString IniFile::texto() const {
    QString out;
    out.reserve(largoTexto());
    recorrer([&out](QStringView parte) { out += parte; });
    return out;
}

QByteArray IniFile::bytes() const {
    // Each piece ends or starts beside an ASCII separator, so encoding piece by piece is encoding the whole.
    QByteArray out;
    out.reserve(largoTexto());
    recorrer([&out](QStringView parte) { anexarWindows1252(out, parte); });
    return out;
}

bool IniFile::guardar() const {
    // The whole file is rebuilt and saved even when nothing changed. A failure leaves its reason
    // in m_error.
    return GuardadoSeguro::guardar(m_ruta, bytes(), &m_error);
}

IniFile::Seccion* IniFile::buscar(QStringView seccion, uint32_t hash) {
    // Shares the lookup with the const overload below.
    return const_cast<Seccion*>(std::as_const(*this).buscar(seccion, hash));
}

const IniFile::Seccion* IniFile::buscar(QStringView seccion, uint32_t hash) const {
    // `hash` must be HashPlegado of `seccion`, otherwise the matching name is never reached for
    // comparison.
    const int32_t i =
        m_indiceSecciones.buscar(hash, seccion, [this](int32_t j) { return m_secciones[size_t(j)].nombre; });
    return i < 0 ? nullptr : &m_secciones[size_t(i)];
}

qsizetype IniFile::buscarClave(const Seccion& s, QStringView clave, uint32_t hash) const {
    const std::span<const Linea> lineas = lineasDe(s);
    // A non-empty index answers directly. Otherwise lines are scanned only up to the last key, and
    // lines without a key are skipped.
    if (!s.indice.vacio()) {
        return s.indice.buscar(hash, clave, [this, &lineas](int32_t i) { return claveDe(lineas[size_t(i)]); });
    }
    for (qsizetype i = 0; i <= s.ultimaClave; ++i) {
        const Linea& l = lineas[size_t(i)];
        if (l.hash == hash && l.largoClave != 0 && IgualesPlegados(claveDe(l), clave)) {
            return i;
        }
    }
    return -1;
}

qsizetype IniFile::posicionSeccion(const Nombre& seccion) const {
    const Seccion* s = buscar(seccion.texto, seccion.hash);
    // The pointer difference gives the section's position in m_secciones.
    return s ? qsizetype(s - m_secciones.data()) : -1;
}

std::optional<QStringView> IniFile::vista(const Nombre& seccion, const Nombre& clave) const {
    return vista(posicionSeccion(seccion), clave);
}

std::optional<QStringView> IniFile::vista(qsizetype seccion, const Nombre& clave) const {
    // A position out of range, including -1 from posicionSeccion, reads as missing.
    if (seccion < 0 || seccion >= qsizetype(m_secciones.size())) {
        return std::nullopt;
    }
    const Seccion* s = &m_secciones[size_t(seccion)];
    const qsizetype i = buscarClave(*s, clave.texto, clave.hash);
    if (i < 0) {
        return std::nullopt;
    }
    // The view points into m_fuente or an owned text, so it lasts only until the next load.
    return valorDe(lineasDe(*s)[size_t(i)]);
}

std::optional<QString> IniFile::valor(const QString& seccion, const QString& clave) const {
    // Only the key is trimmed. A section asked for as ' Datos' does not match the parsed name
    // 'Datos'.
    const std::optional<QStringView> v = vista(Nombre(seccion), Nombre(recortar(clave)));
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

QString IniFile::valor(const QString& seccion, const QString& clave, const QString& predeterminado) const {
    // An empty stored value is returned as is; only a missing key gives the default.
    return valor(seccion, clave).value_or(predeterminado);
}

void IniFile::setValor(const QString& seccion, const QString& clave, const QString& valor) {
    Seccion* s = buscar(seccion, HashPlegado(seccion));
    // A missing section is appended after all others, with a '[name]' header in owned text. Its
    // name is a view inside that header, and it starts with an empty line list of its own.
    if (!s) {
        Seccion nueva;
        QString cabecera;
        cabecera.reserve(seccion.size() + 2);
        cabecera.append(u'[').append(seccion).append(u']');
        nueva.cabecera = guardarPropia(std::move(cabecera));
        nueva.nombre = nueva.cabecera.sliced(1, seccion.size());
        nueva.hash = HashPlegado(nueva.nombre);
        nueva.propia = true;
        m_secciones.push_back(std::move(nueva));
        m_indiceSecciones.agregar(m_secciones.back().hash, int32_t(m_secciones.size() - 1),
                                  [this](int32_t j) { return m_secciones[size_t(j)].nombre; });
        // The pointer is taken after push_back, because the push may have moved the sections.
        s = &m_secciones.back();
    }
    const QStringView k = recortar(clave);
    const uint32_t hash = HashPlegado(k);
    const qsizetype i = buscarClave(*s, k, hash);
    // Each set writes a new owned 'key=value' line. The old line's spacing, any quotes and its old
    // text are dropped.
    const auto fijar = [this, &valor](Linea& l, QStringView k, uint32_t hash) {
        QString propia(k.size() + 1 + valor.size(), Qt::Uninitialized);
        QChar* d = propia.data();
        std::copy(k.begin(), k.end(), d);
        d[k.size()] = u'=';
        std::copy(valor.begin(), valor.end(), d + k.size() + 1);
        const qsizetype largo = propia.size();
        guardarPropia(std::move(propia));
        l.propia = int32_t(m_propias.size() - 1);
        l.inicio = 0;
        // A new line without a key (an empty name) writes as a blank line.
        l.largo = k.isEmpty() ? 0 : uint32_t(largo);
        l.inicioClave = 0;
        l.largoClave = uint32_t(k.size());
        l.inicioValor = uint32_t(k.size() + 1);
        l.largoValor = uint32_t(valor.size());
        l.hash = hash;
    };
    std::vector<Linea>& lineas = lineasEditables(*s);
    if (i >= 0) {
        Linea& l = lineas[size_t(i)];
        // An existing key keeps its stored spelling and hash, and only its first line is
        // rewritten.
        fijar(l, claveDe(l), l.hash);
        return;
    }
    // A new key goes after the section's last key, before any trailing blank lines.
    const qsizetype pos = s->ultimaClave + 1;
    Linea l;
    fijar(l, k, hash);
    lineas.insert(lineas.begin() + pos, l);
    // Appended at the end, no position shifts, so the index is extended, or built once the section
    // passes 16 lines. Inserted earlier, every later position moves, so the whole section is
    // reindexed.
    if (pos == qsizetype(lineas.size()) - 1) {
        s->ultimaClave = pos;
        if (!s->indice.vacio() && !k.isEmpty()) {
            s->indice.agregar(hash, int32_t(pos), [this, s](int32_t j) { return claveDe(s->lineas[size_t(j)]); });
        } else if (s->indice.vacio() && qsizetype(lineas.size()) > kLineasSinIndice) {
            reindexar(*s);
            s->ultimaClave = pos;
        }
    } else {
        reindexar(*s);
    }
}

bool IniFile::borrarClave(const QString& seccion, const QString& clave) {
    Seccion* s = buscar(seccion, HashPlegado(seccion));
    if (!s) {
        return false;
    }
    const QStringView k = recortar(clave);
    const qsizetype i = buscarClave(*s, k, HashPlegado(k));
    if (i < 0) {
        return false;
    }
    std::vector<Linea>& lineas = lineasEditables(*s);
    // Only the first matching line is removed, and a later duplicate key then becomes the one
    // found.
    lineas.erase(lineas.begin() + i);
    // Positions after the erased line shift, so the index and ultimaClave are rebuilt.
    reindexar(*s);
    return true;
}

bool IniFile::borrarSeccion(const QString& seccion) {
    const auto antes = m_secciones.size();
    // A lookup finds only the first section of a name, but this removes every section with that
    // folded name, comparing names one by one.
    std::erase_if(m_secciones, [&](const Seccion& s) { return IgualesPlegados(s.nombre, seccion); });
    if (m_secciones.size() == antes) {
        return false;
    }
    reindexarSecciones();
    return true;
}

bool IniFile::tieneSeccion(const QString& seccion) const {
    return buscar(seccion, HashPlegado(seccion)) != nullptr;
}

QStringList IniFile::secciones() const {
    QStringList out;
    out.reserve(qsizetype(m_secciones.size()));
    for (const Seccion& s : m_secciones) {
        // Names as parsed and trimmed, in file order, duplicates included.
        out.append(s.nombre.toString());
    }
    return out;
}

QStringList IniFile::claves(const QString& seccion) const {
    QStringList out;
    if (const Seccion* s = buscar(seccion, HashPlegado(seccion))) {
        const std::span<const Linea> lineas = lineasDe(*s);
        for (qsizetype i = 0; i < qsizetype(lineas.size()); ++i) {
            const Linea& l = lineas[size_t(i)];
            // A key is listed only where a lookup would land, so a duplicate key appears once, at
            // its first line.
            if (l.largoClave != 0 && buscarClave(*s, claveDe(l), l.hash) == i) {
                out.append(claveDe(l).toString());
            }
        }
    }
    return out;
}
