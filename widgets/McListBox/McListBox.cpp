/*
 * Builds an owner-drawn list on a QAbstractScrollArea whose viewport events this object filters,
 * and holds the list's appearance and file-listing settings. The setters store their field, report
 * the property through PropertyChanged, and then repaint, refresh, or refill from the path when
 * the listing changes. InitProperties sets the defaults, and ReadProperties loads a saved design
 * and ends by refilling and refreshing. WriteProperties saves the design with the same default
 * values that ReadProperties reads with. The constructor must create the scroll area and the popup
 * before InitProperties, which uses both.
 */
#include "widgets/McListBox/McListBox.h"
#include "platform/ColorQt.h"

#include "core/base/AppFolders.h"
#include "core/base/Numeros.h"
#include "widgets/McListBox/McListBoxAccesible.h"
#include "widgets/McListBox/VentanaTextoCompleto.h"
#include "widgets/common/EstiloBarras.h"
#include "widgets/common/PropertyBag.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// toInt and toBool turn a stored value that cannot be converted into 0 or false.
int leerEntero(const PropertyBag& b, const QString& clave, int predeterminado) {
    return b.ReadProperty(clave, QVariant(predeterminado)).toInt();
}
bool leerFlag(const PropertyBag& b, const QString& clave, bool predeterminado) {
    return b.ReadProperty(clave, QVariant(predeterminado)).toBool();
}

QString carpetaInicial() {
    // The trailing slash matches the form setPath gives every non-empty path.
    return CarpetaPrograma() + QLatin1Char('/');
}

} // namespace

McListBox::McListBox(QWidget* parent) : ControlUsuario(parent) {
    // Focus stays on this widget rather than the scroll area. The viewport's events, including
    // mouse moves with no button held, go through this object's event filter.
    m_area = new QAbstractScrollArea(this);
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->viewport()->setFocusPolicy(Qt::NoFocus);
    m_area->viewport()->setMouseTracking(true);
    m_area->viewport()->installEventFilter(this);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EstiloBarras::aplicar(m_area);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_area);
    setFocusPolicy(Qt::StrongFocus);
    // Either bar moving, whether by the user or by code, calls alDesplazar.
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { alDesplazar(); });
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { alDesplazar(); });
    McListBoxAccesible::instalar();
    // Every SelChange is passed on to the accessibility layer.
    connect(this, &McListBox::SelChange, this, [this] { McListBoxAccesible::avisarSeleccion(this); });
    m_popup = new VentanaTextoCompleto(this);
    m_popup->hide();
    // The popup row is reset whenever the popup hides, whatever hid it.
    connect(m_popup, &VentanaTextoCompleto::oculta, this, [this] { m_popupRow = -100; });
    m_font = font();
    // InitProperties needs m_area and m_popup, both created above. olvidarCambios runs after the
    // PropertyChanged calls made by its setters.
    InitProperties();
    olvidarCambios();
}

McListBox::~McListBox() = default;

QScrollBar* McListBox::verticalScrollBar() const {
    return m_area->verticalScrollBar();
}
QScrollBar* McListBox::horizontalScrollBar() const {
    return m_area->horizontalScrollBar();
}
QWidget* McListBox::ventanaTextoCompleto() const {
    return m_popup;
}

int McListBox::altoDeA() const {
    // The font's line height, converted by CInt to whole pixels.
    return CInt(QFontMetricsF(m_font).height());
}

void McListBox::ajustarAltoFila() {
    const int alto = altoDeA();
    // Row height only grows to fit the text: a RowHeight of 10 with a 16-pixel font becomes 16,
    // while 30 stays 30.
    if (alto > m_rowHeight) {
        m_rowHeight = alto;
    }
}

void McListBox::aplicarBorde() {
    // A sunken edge when the style asks for one and the look is three-dimensional, else a single line.
    if ((m_borderStyle & 0x200) != 0 && m_appearance != 0) {
        // 0x200 is 512, the default BorderStyle, so the default design with Appearance 1 gets the
        // sunken edge.
        m_area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else {
        m_area->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_area->setLineWidth(1);
    }
}

// Generates the setters that only need to store the value, report it under its own name and
// repaint; values are stored without range checks.
#define ORV_SET_REPINTA(Nombre, Tipo, campo)                                                                           \
    void McListBox::set##Nombre(Tipo valor) {                                                                          \
        campo = valor;                                                                                                 \
        PropertyChanged(QStringLiteral(#Nombre));                                                                      \
        repintar();                                                                                                    \
    }

ORV_SET_REPINTA(ForeColor, ColorWin, m_foreColor)
ORV_SET_REPINTA(SelColor, ColorWin, m_selColor)
ORV_SET_REPINTA(SelForeColor, ColorWin, m_selForeColor)
ORV_SET_REPINTA(StrechIcon, bool, m_strechIcon)
ORV_SET_REPINTA(FullRowSelect, bool, m_fullRowSelect)
ORV_SET_REPINTA(FocusRectangle, bool, m_focusRectangle)
ORV_SET_REPINTA(ShowIcon, bool, m_showIcon)
ORV_SET_REPINTA(IconFocus, bool, m_iconFocus)
ORV_SET_REPINTA(TextAlignment, int, m_textAlignment)
ORV_SET_REPINTA(GridLines, bool, m_gridLines)
ORV_SET_REPINTA(GridColor, ColorWin, m_gridColor)
ORV_SET_REPINTA(BackGradient, int, m_backGradient)
ORV_SET_REPINTA(SelGradient, int, m_selGradient)
ORV_SET_REPINTA(BackGradientCol, ColorWin, m_backGradientCol)
ORV_SET_REPINTA(SelGradientCol, ColorWin, m_selGradientCol)
ORV_SET_REPINTA(SelectionStyle, int, m_selectionStyle)

#undef ORV_SET_REPINTA

void McListBox::setPicture(const QPixmap& valor) {
    m_picture = valor;
    PropertyChanged(QStringLiteral("Picture"));
    repintar();
}

void McListBox::setBackColor(ColorWin valor) {
    m_backColor = valor;
    PropertyChanged(QStringLiteral("BackColor"));
    QPalette pal = m_area->viewport()->palette();
    pal.setColor(QPalette::Window, aQColor(valor));
    pal.setColor(QPalette::Base, aQColor(valor));
    m_area->viewport()->setPalette(pal);
    repintar();
}

void McListBox::setAppearance(int valor) {
    m_appearance = static_cast<int16_t>(valor);
    // aplicarBorde reads both m_appearance and m_borderStyle, so each of their setters reapplies
    // the frame after storing its value.
    aplicarBorde();
    PropertyChanged(QStringLiteral("Appearance"));
    repintar();
}

void McListBox::setBorderStyle(int valor) {
    m_borderStyle = valor;
    aplicarBorde();
    PropertyChanged(QStringLiteral("BorderStyle"));
    repintar();
}

void McListBox::setFont(const QFont& valor) {
    // The font is kept in m_font as well as on the widget and the popup. Refresh follows rather
    // than repintar because ajustarAltoFila may change the row height.
    m_font = valor;
    QWidget::setFont(valor);
    m_popup->setFont(valor);
    ajustarAltoFila();
    PropertyChanged(QStringLiteral("Font"));
    Refresh();
}

void McListBox::setRowHeight(int valor) {
    // The value is set first and then raised to the text height: setting 5 with a 16-pixel font
    // leaves 16.
    m_rowHeight = valor;
    ajustarAltoFila();
    PropertyChanged(QStringLiteral("RowHeight"));
    Refresh();
}

void McListBox::setMultiSelect(bool valor) {
    m_multiSelect = valor;
    seleccionarSoloActual();
    PropertyChanged(QStringLiteral("MultiSelect"));
    repintar();
}

void McListBox::setSortOrder(int valor) {
    m_sortOrder = valor;
    PropertyChanged(QStringLiteral("SortOrder"));
    // SortItems runs on every call, even when the order is unchanged.
    SortItems();
    repintar();
}

void McListBox::setFlatScrollBar(bool valor) {
    // Flat bars draw as ordinary ones; the setting is kept for the saved design.
    m_flatScrollBar = valor;
    PropertyChanged(QStringLiteral("FlatScrollBar"));
    Refresh();
}

void McListBox::setAutoHideScrollBars(bool valor) {
    m_autoHideScrollBars = valor;
    PropertyChanged(QStringLiteral("AutoHideScrollBars"));
    Refresh();
}

void McListBox::setIconExtractSize(int valor) {
    m_iconExtractSize = valor;
    PropertyChanged(QStringLiteral("IconExtractSize"));
    // The cached icons were made at the old size, so the cache is emptied before Refresh.
    m_iconCache.clear();
    Refresh();
}

void McListBox::setAutoRefresh(bool valor) {
    m_autoRefresh = valor;
    PropertyChanged(QStringLiteral("AutoRefresh"));
    // Turning AutoRefresh off does not refresh.
    if (valor) {
        Refresh();
    }
}

void McListBox::setMode(int valor) {
    // Setting the current mode does nothing, not even PropertyChanged. A change to 0 empties the
    // list, and any other mode refills it from the path.
    if (valor == m_mode) {
        return;
    }
    m_mode = valor;
    PropertyChanged(QStringLiteral("Mode"));
    if (valor != 0) {
        FillFromPath();
    } else {
        Clear();
    }
    Refresh();
}

void McListBox::setPath(const QString& valor) {
    // The path cannot be changed in mode 5. The comparison is made before the slash is added, so
    // "/datos" against a stored "/datos/" still refills.
    if (valor == m_path || m_mode == 5) {
        return;
    }
    QString v = valor;
    // "/srv/fotos" becomes "/srv/fotos/"; an empty path stays empty.
    if (!v.isEmpty() && !v.endsWith(QLatin1Char('/'))) {
        v += QLatin1Char('/');
    }
    m_path = v;
    PropertyChanged(QStringLiteral("Path"));
    FillFromPath();
    Refresh();
}

void McListBox::setFilter(const QString& valor) {
    // Only a changed filter refills, but the property is reported either way.
    if (valor != m_filter) {
        m_filter = valor;
        FillFromPath();
        Refresh();
    }
    PropertyChanged(QStringLiteral("Filter"));
}

void McListBox::setShowSystemFiles(bool valor) {
    // Both file-visibility setters refill on every call, whether or not the value changed.
    m_showSystemFiles = valor;
    PropertyChanged(QStringLiteral("ShowSystemFiles"));
    FillFromPath();
    Refresh();
}

void McListBox::setShowHiddenFiles(bool valor) {
    m_showHiddenFiles = valor;
    PropertyChanged(QStringLiteral("ShowHiddenFiles"));
    FillFromPath();
    Refresh();
}

void McListBox::InitProperties() {
    // Fields are set directly, without PropertyChanged, except through the setters called below.
    m_backColor = 0xFFFFFF;
    // 0x80000012 and 0x8000000F have the top bit set, which TranslateColor treats as a system
    // colour index.
    m_foreColor = 0x80000012;
    m_selColor = 0xFF8C1A;
    m_selForeColor = 0xFFFFFF;
    m_picture = QPixmap();
    // The font starts as the parent's font, or a default QFont when there is no parent, and the
    // popup gets it too.
    m_font = parentWidget() != nullptr ? parentWidget()->font() : QFont();
    QWidget::setFont(m_font);
    m_popup->setFont(m_font);
    m_iconFocus = true;
    m_strechIcon = false;
    m_rowHeight = 22;
    m_fullRowSelect = false;
    m_sortOrder = 0;
    m_textAlignment = 0;
    m_gridLines = false;
    m_gridColor = 0x8000000F;
    m_backGradient = 0;
    m_selGradient = 0;
    m_backGradientCol = 0xC0C0C0;
    m_selGradientCol = 0xFFFFFF;
    m_multiSelect = m_focusRectangle = m_showIcon = m_flatScrollBar = m_autoHideScrollBars = false;
    m_selectionStyle = 1;
    // BorderStyle is set before Appearance; both reapply the frame, so the final frame reflects
    // the pair.
    setBorderStyle(512);
    setAppearance(1);
    setBackColor(0xFFFFFF);
    m_mode = 0;
    // A new list points at the program folder, while ReadProperties falls back to an empty path
    // when the design stores none.
    m_path = carpetaInicial();
    m_iconExtractSize = 0;
    m_filter = QStringLiteral("*.*");
    m_autoRefresh = true;
    m_showSystemFiles = m_showHiddenFiles = false;
}

void McListBox::ReadProperties(const PropertyBag& b) {
    const QFont ambiente = parentWidget() != nullptr ? parentWidget()->font() : QFont();
    // Any previous list position is dropped before the design is loaded.
    m_listIndex = -1;
    m_picture = b.leerImagen(QStringLiteral("Picture"));
    const QFont fuente = b.leerFuente(QStringLiteral("Font"), ambiente);
    m_backColor = b.leerColor(QStringLiteral("BackColor"), 0xFFFFFF);
    m_foreColor = b.leerColor(QStringLiteral("ForeColor"), 0x80000012);
    m_selColor = b.leerColor(QStringLiteral("SelColor"), 0xFF8C1A);
    m_selForeColor = b.leerColor(QStringLiteral("SelForeColor"), 0xFFFFFF);
    m_strechIcon = leerFlag(b, QStringLiteral("StrechIcon"), false);
    // Appearance and BorderStyle go through their setters so that the frame is rebuilt; the other
    // values are stored directly.
    setAppearance(leerEntero(b, QStringLiteral("Appearance"), 1));
    setBorderStyle(leerEntero(b, QStringLiteral("BorderStyle"), 512));
    m_fullRowSelect = leerFlag(b, QStringLiteral("FullRowSelect"), false);
    m_sortOrder = leerEntero(b, QStringLiteral("SortOrder"), 0);
    m_iconFocus = leerFlag(b, QStringLiteral("IconFocus"), true);
    m_textAlignment = leerEntero(b, QStringLiteral("TextAlignment"), 0);
    m_rowHeight = leerEntero(b, QStringLiteral("RowHeight"), 22);
    // The font is applied after RowHeight is read so that ajustarAltoFila can raise the stored
    // height; reading RowHeight afterwards would undo that.
    m_font = fuente;
    QWidget::setFont(fuente);
    m_popup->setFont(fuente);
    ajustarAltoFila();
    m_gridLines = leerFlag(b, QStringLiteral("GridLines"), false);
    m_gridColor = b.leerColor(QStringLiteral("GridColor"), 0x8000000F);
    m_backGradient = leerEntero(b, QStringLiteral("BackGradient"), 0);
    m_selGradient = leerEntero(b, QStringLiteral("SelGradient"), 0);
    m_backGradientCol = b.leerColor(QStringLiteral("BackGradientCol"), 0xC0C0C0);
    m_selGradientCol = b.leerColor(QStringLiteral("SelGradientCol"), 0xFFFFFF);
    m_multiSelect = leerFlag(b, QStringLiteral("MultiSelect"), false);
    QPalette pal = m_area->viewport()->palette();
    pal.setColor(QPalette::Window, aQColor(m_backColor));
    m_area->viewport()->setPalette(pal);
    m_focusRectangle = leerFlag(b, QStringLiteral("FocusRectangle"), false);
    m_showIcon = leerFlag(b, QStringLiteral("ShowIcon"), false);
    m_selectionStyle = leerEntero(b, QStringLiteral("SelectionStyle"), 1);
    m_autoHideScrollBars = leerFlag(b, QStringLiteral("AutoHideScrollBars"), false);
    m_flatScrollBar = leerFlag(b, QStringLiteral("FlatScrollBar"), false);
    m_iconExtractSize = leerEntero(b, QStringLiteral("IconExtractSize"), 0);
    // Mode and Path are stored directly, skipping the early returns in setMode and setPath, and
    // the list is filled once at the end.
    m_mode = leerEntero(b, QStringLiteral("Mode"), 0);
    m_path = b.ReadProperty(QStringLiteral("Path"), QString()).toString();
    m_filter = b.ReadProperty(QStringLiteral("Filter"), QStringLiteral("*.*")).toString();
    m_autoRefresh = leerFlag(b, QStringLiteral("AutoRefresh"), true);
    m_showSystemFiles = leerFlag(b, QStringLiteral("ShowSystemFiles"), false);
    m_showHiddenFiles = leerFlag(b, QStringLiteral("ShowHiddenFiles"), false);
    FillFromPath();
    Refresh();
}

void McListBox::WriteProperties(PropertyBag& b) const {
    // The font is written against the parent's font, the same reference ReadProperties uses.
    const QFont ambiente = parentWidget() != nullptr ? parentWidget()->font() : QFont();
    // These helpers turn Latin-1 key literals into QString. Each call passes the same default that
    // ReadProperties reads with.
    auto color = [&b](const char* clave, ColorWin v, ColorWin d) { b.escribirColor(QString::fromLatin1(clave), v, d); };
    auto entero = [&b](const char* clave, int v, int d) { b.WriteProperty(QString::fromLatin1(clave), v, d); };
    auto flag = [&b](const char* clave, bool v, bool d) { b.WriteProperty(QString::fromLatin1(clave), v, d); };
    b.escribirImagen(QStringLiteral("Picture"), m_picture);
    b.escribirFuente(QStringLiteral("Font"), m_font, ambiente);
    color("BackColor", m_backColor, 0xFFFFFF);
    color("ForeColor", m_foreColor, 0x80000012);
    color("SelColor", m_selColor, 0xFF8C1A);
    color("SelForeColor", m_selForeColor, 0xFFFFFF);
    flag("StrechIcon", m_strechIcon, false);
    entero("Appearance", m_appearance, 1);
    entero("BorderStyle", m_borderStyle, 512);
    flag("FullRowSelect", m_fullRowSelect, false);
    entero("SortOrder", m_sortOrder, 0);
    flag("IconFocus", m_iconFocus, true);
    entero("TextAlignment", m_textAlignment, 0);
    entero("RowHeight", m_rowHeight, 22);
    flag("GridLines", m_gridLines, false);
    color("GridColor", m_gridColor, 0x8000000F);
    entero("BackGradient", m_backGradient, 0);
    entero("SelGradient", m_selGradient, 0);
    color("BackGradientCol", m_backGradientCol, 0xC0C0C0);
    color("SelGradientCol", m_selGradientCol, 0xFFFFFF);
    flag("MultiSelect", m_multiSelect, false);
    flag("FocusRectangle", m_focusRectangle, false);
    flag("ShowIcon", m_showIcon, false);
    entero("SelectionStyle", m_selectionStyle, 1);
    flag("FlatScrollBar", m_flatScrollBar, false);
    flag("AutoHideScrollBars", m_autoHideScrollBars, false);
    entero("Mode", m_mode, 0);
    b.WriteProperty(QStringLiteral("Path"), m_path, QString());
    entero("IconExtractSize", m_iconExtractSize, 0);
    b.WriteProperty(QStringLiteral("Filter"), m_filter, QStringLiteral("*.*"));
    flag("AutoRefresh", m_autoRefresh, true);
    flag("ShowSystemFiles", m_showSystemFiles, false);
    flag("ShowHiddenFiles", m_showHiddenFiles, false);
}
