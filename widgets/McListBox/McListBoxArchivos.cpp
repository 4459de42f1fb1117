// Drive, folder and file listing modes, the folder tree and file icons.
#include "platform/ColorQt.h"
#include "widgets/McListBox/McListBox.h"

#include "widgets/McListBox/ArchivosLista.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

namespace {

// Keys checked against the one GetFileIcon builds; a match is fetched from the icon provider every
// time and never stored in the cache.
const QStringList& tiposConIconoPropio() {
    static const QStringList tipos{QStringLiteral("exe"), QStringLiteral("lnk"), QStringLiteral("ico"),
                                   QStringLiteral("ani"), QStringLiteral("cur")};
    return tipos;
}

// The folder a tree item stands for, ending in "/" ("/" itself for the root folder).
QString prefijoRama(const QString& ruta) {
    // "C:/Data" gives "C:/Data/", and "/" stays "/", so startsWith on the result only matches
    // paths inside that folder.
    return ruta.endsWith(QLatin1Char('/')) ? ruta : ruta + QLatin1Char('/');
}

} // namespace

// Rebuilds the list from scratch: items, deferred sources, icon cache and selection are all
// cleared first, so mode 0 and any value outside 1 to 5 leave the list empty.
void McListBox::FillFromPath() {
    m_items.clear();
    m_fuentes.clear();
    m_iconCache.clear();
    m_selected.limpiar();
    if (m_mode < 1 || m_mode > 5) {
        return;
    }
    if (m_mode == 1 || m_mode == 4 || m_mode == 5) {
        // Modes 1, 4 and 5 start from the drive roots, each at level 0; m_raices keeps them for
        // nivelArbol and GetFileIcon.
        m_raices = ListDrives();
        for (const QString& raiz : m_raices) {
            m_items.push_back(Item{raiz, -1, false, 0});
        }
        return;
    }
    QStringList archivos;
    QStringList carpetas;
    if (m_mode == 2) {
        // Mode 2 lists the folders of m_path and ignores Filter; the other branch is mode 3, which
        // lists the files that match Filter.
        ListDirectory(m_path, archivos, carpetas, QStringLiteral("*.*"), m_showHiddenFiles, m_showSystemFiles);
        for (const QString& c : carpetas) {
            m_items.push_back(Item{c, -1, false, 0});
        }
    } else {
        ListDirectory(m_path, archivos, carpetas, m_filter, m_showHiddenFiles, m_showSystemFiles);
        for (const QString& a : archivos) {
            m_items.push_back(Item{a, -1, false, 0});
        }
    }
}

// Toggles the current tree item. If the items right after it lie inside its folder and deeper,
// they are removed and the branch is closed; otherwise its contents are read from disk and
// inserted after it, and bold marks it as open.
void McListBox::abrirCerrarRama() {
    if (m_listIndex < 0 || m_listIndex >= ListCount()) {
        return;
    }
    Item& actual = m_items[static_cast<size_t>(m_listIndex)];
    const QString prefijo = prefijoRama(actual.texto);
    const int nivel = actual.nivel;
    // Cleared first so that a close leaves it plain; it is set again only after an opening.
    actual.negrita = false;
    // Closing: the items below that lie inside this folder go.
    auto desde = m_items.begin() + m_listIndex + 1;
    auto hasta = desde;
    // The scan stops at the first item outside the folder or not deeper, so only the open subtree
    // goes, nested open subfolders included.
    while (hasta != m_items.end() && hasta->texto.startsWith(prefijo) && hasta->nivel > nivel) {
        ++hasta;
    }
    if (hasta != desde) {
        m_items.erase(desde, hasta);
        return;
    }
    // Opening: its subfolders, then (with files shown) its matching files.
    QStringList archivos;
    QStringList carpetas;
    // Subfolders are read with "*.*", so Filter never hides folders.
    ListDirectory(prefijo, archivos, carpetas, QStringLiteral("*.*"), m_showHiddenFiles, m_showSystemFiles);
    std::vector<Item> nuevos;
    for (const QString& c : carpetas) {
        nuevos.push_back(Item{prefijo + c, -1, false, nivel + 1});
    }
    // Mode 5 lists the folder again with Filter to add files after the subfolders; mode 4 shows
    // folders only.
    if (m_mode == 5) {
        archivos.clear();
        carpetas.clear();
        ListDirectory(prefijo, archivos, carpetas, m_filter, m_showHiddenFiles, m_showSystemFiles);
        for (const QString& a : archivos) {
            nuevos.push_back(Item{prefijo + a, -1, false, nivel + 1});
        }
    }
    m_items[static_cast<size_t>(m_listIndex)].negrita = true;
    // New items go directly below the opened item, one level deeper.
    m_items.insert(m_items.begin() + m_listIndex + 1, nuevos.begin(), nuevos.end());
}

int McListBox::nivelArbol(const QString& ruta) const {
    // The longest drive root the path lies in; each folder below it is one level.
    QString raiz;
    for (const QString& r : m_raices) {
        if ((ruta == r || ruta.startsWith(prefijoRama(r))) && r.size() > raiz.size()) {
            raiz = r;
        }
    }
    if (raiz.isEmpty() || ruta == raiz) {
        return raiz.isEmpty() ? static_cast<int>(ruta.count(QLatin1Char('/'))) : 0;
    }
    return 1 + static_cast<int>(ruta.mid(prefijoRama(raiz).size()).count(QLatin1Char('/')));
}

void McListBox::CheckItem(QString& sText, int& lShift, int lTop) {
    // With lTop -1 only the indent and the short text are worked out; otherwise the lines are
    // drawn onto m_imagen.
    const int nivel = nivelArbol(sText);
    if (lTop == -1) {
        sangrarArbol(nullptr, sText, nivel, lShift, lTop);
        return;
    }
    QPainter pintor(&m_imagen);
    sangrarArbol(&pintor, sText, nivel, lShift, lTop);
}

void McListBox::sangrarArbol(QPainter* pintor, QString& texto, int nivel, int& lShift, int lTop) {
    // Example with row height 22, level 2 and lShift 0: vertical lines at x 11 and 33, lShift ends
    // at 44, and a stub from 33 to 44 at lTop + 11.
    const int mitad = m_rowHeight / 2;
    const bool dibujar = pintor != nullptr && lTop != -1;
    if (dibujar) {
        pintor->setPen(aQColor(0x80000011));
    }
    for (int k = 0; k < nivel; ++k) {
        if (dibujar) {
            pintor->drawLine(lShift + mitad, lTop, lShift + mitad, lTop + m_rowHeight + 2);
        }
        lShift += m_rowHeight;
    }
    if (nivel > 0) {
        QString r = texto;
        // Trailing slashes are dropped, keeping one character so "/" survives; "C:/A/B/" shows
        // "B". Level 0 keeps its full text.
        while (r.size() > 1 && r.endsWith(QLatin1Char('/'))) {
            r.chop(1);
        }
        texto = r.mid(r.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (dibujar) {
        pintor->drawLine(lShift - mitad, lTop + mitad, lShift, lTop + mitad);
    }
}

void McListBox::setProveedorIconos(QAbstractFileIconProvider* proveedor) {
    m_proveedorIconos = proveedor;
    m_iconCache.clear();
}

QPixmap McListBox::GetShellIcon(const QString& ruta) {
    static QFileIconProvider escritorio;
    QAbstractFileIconProvider* proveedor = m_proveedorIconos != nullptr ? m_proveedorIconos : &escritorio;
    const int lado = m_iconExtractSize == 0 ? 16 : 32;
    return proveedor->icon(QFileInfo(ruta)).pixmap(lado, lado);
}

QPixmap McListBox::GetFileIcon(const QString& ruta) {
    QString clave;
    if (m_mode == 1 || m_raices.contains(ruta)) {
        clave = ruta; // each drive its own
    } else {
        clave = ClaveTipoArchivo(ruta);
    }
    if (tiposConIconoPropio().contains(clave)) {
        return GetShellIcon(ruta);
    }
    const auto it = m_iconCache.constFind(clave);
    if (it != m_iconCache.cend()) {
        return it.value();
    }
    const QPixmap icono = GetShellIcon(ruta);
    m_iconCache.insert(clave, icono);
    return icono;
}
