#include "core/base/IniFile.h"

#include "core/base/GuardadoSeguro.h"
#include "core/base/Windows1252.h"

#include <QFile>
#include <cstring>

namespace {

// Sections with more lines than this get a hash index; shorter ones are scanned.
constexpr qsizetype kLineasSinIndice = 16;

// Blanks as QString::trimmed sees them, plain ASCII answered without the character tables.
// Only spaces and tabs go, as the platform's reader does: a no-break space at either end is part of
// a field name or a cell and must survive a reopen.
inline bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t';
}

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
    if (v.size() >= 2) {
        const QChar a = v.front();
        if ((a == u'"' || a == u'\'') && v.back() == a) {
            return v.mid(1, v.size() - 2);
        }
    }
    return v;
}

} // namespace

IniFile::IniFile(QString ruta) : m_ruta(std::move(ruta)) {}

bool IniFile::cargar() {
    m_preambulo.clear();
    m_secciones.clear();
    m_indiceSecciones.limpiar();
    m_fuente.clear();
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
    m_indiceSecciones.limpiar();
    m_fuente = texto;
    const QStringView todo(m_fuente);
    qsizetype inicio = 0;
    const qsizetype n = todo.size();
    Seccion* actual = nullptr;
    while (inicio < n) {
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
            s.nombre = recortar(cierre < 0 ? t.sliced(1) : t.sliced(1, cierre - 1));
            s.cabecera = linea;
            s.hash = HashPlegado(s.nombre);
            m_secciones.push_back(std::move(s));
            actual = &m_secciones.back();
            continue;
        }
        if (!actual) {
            m_preambulo.push_back(linea);
            continue;
        }
        Linea l;
        l.original = linea;
        const qsizetype igual = posicionDe(t, u'=', 0);
        if (igual > 0 && igual < t.size() && !t.startsWith(u';')) {
            l.clave = recortar(t.first(igual));
            l.valor = quitarComillas(recortar(t.sliced(igual + 1)));
        }
        actual->lineas.push_back(std::move(l));
    }
    for (Seccion& s : m_secciones) {
        reindexar(s);
    }
    reindexarSecciones();
}

void IniFile::reindexar(Seccion& s) {
    s.indice.limpiar();
    s.ultimaClave = -1;
    for (qsizetype i = 0; i < qsizetype(s.lineas.size()); ++i) {
        if (!s.lineas[i].clave.isEmpty()) {
            s.ultimaClave = i;
        }
    }
    if (qsizetype(s.lineas.size()) <= kLineasSinIndice) {
        return;
    }
    s.indice.preparar(s.ultimaClave + 1);
    const auto claveEn = [&s](int32_t i) { return s.lineas[size_t(i)].clave; };
    for (qsizetype i = 0; i < qsizetype(s.lineas.size()); ++i) {
        if (!s.lineas[i].clave.isEmpty()) {
            s.indice.agregar(HashPlegado(s.lineas[i].clave), int32_t(i), claveEn);
        }
    }
}

void IniFile::reindexarSecciones() {
    m_indiceSecciones.preparar(qsizetype(m_secciones.size()));
    const auto nombreEn = [this](int32_t i) { return m_secciones[size_t(i)].nombre; };
    for (qsizetype i = 0; i < qsizetype(m_secciones.size()); ++i) {
        m_indiceSecciones.agregar(m_secciones[i].hash, int32_t(i), nombreEn);
    }
}

template <typename Anexar> void IniFile::recorrer(Anexar&& anexar) const {
    const QStringView crlf(u"\r\n");
    for (const QStringView l : m_preambulo) {
        anexar(l);
        anexar(crlf);
    }
    for (const Seccion& s : m_secciones) {
        anexar(s.cabecera);
        anexar(crlf);
        for (const Linea& l : s.lineas) {
            // A new line without a key (an empty name) writes as a blank line.
            anexar(l.cambiada ? (l.clave.isEmpty() ? QStringView() : QStringView(l.propia)) : l.original);
            anexar(crlf);
        }
    }
}

qsizetype IniFile::largoTexto() const {
    qsizetype largo = m_fuente.size();
    for (const Seccion& s : m_secciones) {
        largo += s.propia.size() + 2;
        for (const Linea& l : s.lineas) {
            largo += l.propia.size() + 2;
        }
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
    return GuardadoSeguro::guardar(m_ruta, bytes(), &m_error);
}

IniFile::Seccion* IniFile::buscar(QStringView seccion) {
    return const_cast<Seccion*>(std::as_const(*this).buscar(seccion));
}

const IniFile::Seccion* IniFile::buscar(QStringView seccion) const {
    const int32_t i = m_indiceSecciones.buscar(HashPlegado(seccion), seccion,
                                               [this](int32_t j) { return m_secciones[size_t(j)].nombre; });
    return i < 0 ? nullptr : &m_secciones[size_t(i)];
}

qsizetype IniFile::buscarClave(const Seccion& s, QStringView clave) {
    if (!s.indice.vacio()) {
        return s.indice.buscar(HashPlegado(clave), clave, [&s](int32_t i) { return s.lineas[size_t(i)].clave; });
    }
    // Folding keeps every letter in its plane, so names that match have the same length.
    for (qsizetype i = 0; i <= s.ultimaClave; ++i) {
        const Linea& l = s.lineas[size_t(i)];
        if (l.clave.size() == clave.size() && !l.clave.isEmpty() && IgualesPlegados(l.clave, clave)) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> IniFile::valor(const QString& seccion, const QString& clave) const {
    const Seccion* s = buscar(seccion);
    if (!s) {
        return std::nullopt;
    }
    const QStringView k = recortar(clave);
    const qsizetype i = buscarClave(*s, k);
    if (i < 0) {
        return std::nullopt;
    }
    return s->lineas[size_t(i)].valor.toString();
}

QString IniFile::valor(const QString& seccion, const QString& clave, const QString& predeterminado) const {
    return valor(seccion, clave).value_or(predeterminado);
}

void IniFile::setValor(const QString& seccion, const QString& clave, const QString& valor) {
    Seccion* s = buscar(seccion);
    if (!s) {
        Seccion nueva;
        nueva.propia.reserve(seccion.size() + 2);
        nueva.propia.append(u'[').append(seccion).append(u']');
        nueva.cabecera = nueva.propia;
        nueva.nombre = nueva.cabecera.sliced(1, seccion.size());
        nueva.hash = HashPlegado(nueva.nombre);
        m_secciones.push_back(std::move(nueva));
        m_indiceSecciones.agregar(m_secciones.back().hash, int32_t(m_secciones.size() - 1),
                                  [this](int32_t j) { return m_secciones[size_t(j)].nombre; });
        s = &m_secciones.back();
    }
    const QStringView k = recortar(clave);
    const qsizetype i = buscarClave(*s, k);
    const auto fijar = [&valor](Linea& l, QStringView k) {
        QString propia(k.size() + 1 + valor.size(), Qt::Uninitialized);
        QChar* d = propia.data();
        std::copy(k.begin(), k.end(), d);
        d[k.size()] = u'=';
        std::copy(valor.begin(), valor.end(), d + k.size() + 1);
        l.propia = std::move(propia);
        l.clave = QStringView(l.propia).first(k.size());
        l.valor = QStringView(l.propia).sliced(k.size() + 1);
        l.cambiada = true;
    };
    if (i >= 0) {
        Linea& l = s->lineas[size_t(i)];
        fijar(l, l.clave);
        return;
    }
    // A new key goes after the section's last key, before any trailing blank lines.
    const qsizetype pos = s->ultimaClave + 1;
    Linea l;
    fijar(l, k);
    s->lineas.insert(s->lineas.begin() + pos, std::move(l));
    if (pos == qsizetype(s->lineas.size()) - 1) {
        s->ultimaClave = pos;
        if (!s->indice.vacio() && !k.isEmpty()) {
            s->indice.agregar(HashPlegado(k), int32_t(pos), [s](int32_t j) { return s->lineas[size_t(j)].clave; });
        } else if (s->indice.vacio() && qsizetype(s->lineas.size()) > kLineasSinIndice) {
            reindexar(*s);
            s->ultimaClave = pos;
        }
    } else {
        reindexar(*s);
    }
}

bool IniFile::borrarClave(const QString& seccion, const QString& clave) {
    Seccion* s = buscar(seccion);
    if (!s) {
        return false;
    }
    const QStringView k = recortar(clave);
    const qsizetype i = buscarClave(*s, k);
    if (i < 0) {
        return false;
    }
    s->lineas.erase(s->lineas.begin() + i);
    reindexar(*s);
    return true;
}

bool IniFile::borrarSeccion(const QString& seccion) {
    const auto antes = m_secciones.size();
    std::erase_if(m_secciones, [&](const Seccion& s) { return IgualesPlegados(s.nombre, seccion); });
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
    out.reserve(qsizetype(m_secciones.size()));
    for (const Seccion& s : m_secciones) {
        out.append(s.nombre.toString());
    }
    return out;
}

QStringList IniFile::claves(const QString& seccion) const {
    QStringList out;
    if (const Seccion* s = buscar(seccion)) {
        for (qsizetype i = 0; i < qsizetype(s->lineas.size()); ++i) {
            const Linea& l = s->lineas[size_t(i)];
            if (!l.clave.isEmpty() && buscarClave(*s, l.clave) == i) {
                out.append(l.clave.toString());
            }
        }
    }
    return out;
}
