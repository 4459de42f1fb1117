// The saved settings of QuillEdit: the defaults of a new instance, and restoring and saving the keys in
// their fixed order. Restoring puts each value straight into its constituent, without the rules of the
// set operations; a value no constituent could take (a damaged file) leaves the key's default.
#include "quillfield/CajaTexto.h"
#include "quillfield/QuillEdit.h"

#include <QLabel>

using namespace QuillField;

namespace {

// Keeps a colour as an unsigned number, so a value with the high bit set, such as the default
// 0x80000005, is written and compared as a positive number and not as a negative int.
QVariant color(ColorWin c) {
    return QVariant(static_cast<uint>(c));
}

// Reads the colour as a 64-bit number, so that both the signed and the unsigned 32-bit forms are
// accepted. Any of these gives the key's default: a value that is not a number, one outside
// INT32_MIN..UINT32_MAX, or one that ColorValido rejects.
ColorWin leerColor(IBolsaPropiedades& bolsa, const QString& clave, ColorWin predeterminado) {
    bool ok = false;
    const qlonglong v = bolsa.ReadProperty(clave, color(predeterminado)).toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > UINT32_MAX) {
        return predeterminado;
    }
    const auto c = static_cast<ColorWin>(v);
    return QuillEdit::ColorValido(c) ? c : predeterminado;
}

// Accepts a real bool, the words true or false in any case with surrounding spaces, or an integer
// text where any nonzero value is true. For example, " 2 " gives true and "yes" gives the default.
bool leerBool(IBolsaPropiedades& bolsa, const QString& clave, bool predeterminado) {
    const QVariant v = bolsa.ReadProperty(clave, predeterminado);
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool();
    }
    const QString t = v.toString().trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n != 0 : predeterminado;
}

// A value out of range is not clamped: it falls back to the default as a whole. For example,
// Alignment 3 with bounds 0..2 reads as 0.
int leerEntero(IBolsaPropiedades& bolsa, const QString& clave, int predeterminado, int minimo, int maximo) {
    bool ok = false;
    const int v = bolsa.ReadProperty(clave, predeterminado).toInt(&ok);
    return ok && v >= minimo && v <= maximo ? v : predeterminado;
}

// Texts are not checked, so a stored empty string stays empty and does not become the default.
QString leerTexto(IBolsaPropiedades& bolsa, const QString& clave, const QString& predeterminado) {
    return bolsa.ReadProperty(clave, predeterminado).toString();
}

// Fonts are stored as QFont::toString text, but a bag may also hand back a QFont itself. Text that
// QFont::fromString refuses gives the default.
QFont leerFuente(IBolsaPropiedades& bolsa, const QString& clave, const QFont& predeterminado) {
    const QVariant v = bolsa.ReadProperty(clave, predeterminado.toString());
    if (v.typeId() == QMetaType::QFont) {
        return v.value<QFont>();
    }
    QFont f;
    return f.fromString(v.toString()) ? f : predeterminado;
}

} // namespace

// A new instance differs from a restored one with no saved keys: here the caption is made bold and
// the border is 0, while Load's default BorderStyle is 1.
void QuillEdit::InitNew() {
    m_backStyle = 0;
    m_mayusculas = false;
    m_numerico = false;
    m_monetario = false;
    m_porcentaje = false;
    m_seleccionarEntrar = true;
    QFont negrita = m_label1->font();
    negrita.setBold(true);
    m_label1->setFont(negrita);
    m_text1->setBorde(0);
}

void QuillEdit::Load(IBolsaPropiedades& bolsa) {
    // The ambient font is the default of both font keys. Save uses the same default, so the two
    // sides agree on what counts as unchanged.
    const QFont ambiente = m_sitio ? m_sitio->FuenteAmbiente() : QWidget::font();
    m_cargando = true;
    m_text1->setColorFondo(leerColor(bolsa, QStringLiteral("BackColor"), 0x80000005));
    m_text1->setColorTexto(leerColor(bolsa, QStringLiteral("ForeColor"), 0x80000008));
    // The qualified calls go straight to the Qt base classes, past CajaTexto's own versions, so no
    // set-operation rule runs while restoring.
    m_text1->QWidget::setEnabled(leerBool(bolsa, QStringLiteral("Enabled"), false));
    m_text1->QLineEdit::setFont(leerFuente(bolsa, QStringLiteral("Font"), ambiente));
    m_text1->setApariencia(leerEntero(bolsa, QStringLiteral("Appearance"), 1, 0, 1));
    m_backStyle = static_cast<int16_t>(leerEntero(bolsa, QStringLiteral("BackStyle"), 0, INT16_MIN, INT16_MAX));
    m_text1->setBorde(leerEntero(bolsa, QStringLiteral("BorderStyle"), 1, 0, 1));
    // The saved Alignment indexes this table: 0 is left, 1 is right, 2 is centre. leerEntero's
    // bounds of 0..2 keep the index inside the table; for example, 2 gives AlignHCenter |
    // AlignVCenter.
    static constexpr Qt::Alignment kAlineaciones[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    m_text1->setAlignment(kAlineaciones[leerEntero(bolsa, QStringLiteral("Alignment"), 0, 0, 2)] | Qt::AlignVCenter);
    m_mayusculas = leerBool(bolsa, QStringLiteral("Mayusculas"), false);
    // The text is put in raw. The Mayusculas and numeric flags around it do not clear or change it
    // here.
    m_text1->setText(leerTexto(bolsa, QStringLiteral("Text"), QStringLiteral("Text1")));
    m_numerico = leerBool(bolsa, QStringLiteral("Numérico"), false);
    m_seleccionarEntrar = leerBool(bolsa, QStringLiteral("SeleccionarEntrar"), true);
    m_monetario = leerBool(bolsa, QStringLiteral("Monetario"), false);
    m_porcentaje = leerBool(bolsa, QStringLiteral("Porcentaje"), false);
    m_label1->setText(leerTexto(bolsa, QStringLiteral("Caption"), QStringLiteral("Label1")));
    m_labelBackColor = leerColor(bolsa, QStringLiteral("CaptionBackColor"), 0x00C0FFFF);
    m_label1->setFont(leerFuente(bolsa, QStringLiteral("CaptionFont"), ambiente));
    m_labelForeColor = leerColor(bolsa, QStringLiteral("CaptionForeColor"), 0x80000012);
    // Both caption colours are read first and then applied together in one call.
    aplicarColoresEtiqueta();
    m_text1->setLimite(leerEntero(bolsa, QStringLiteral("MaxLength"), 0, 0, INT32_MAX));
    m_text1->setReadOnly(leerBool(bolsa, QStringLiteral("Locked"), false));
    m_sh.color = leerColor(bolsa, QStringLiteral("BorderColor"), 0x00808080);
    m_sh.ancho = leerEntero(bolsa, QStringLiteral("BorderWidth"), 1, 1, 8192);
    m_sh.forma = leerEntero(bolsa, QStringLiteral("Shape"), 0, 0, 5);
    // The inner frame line always takes the outer one's shape. Only the outer line's colour, width
    // and shape are saved.
    m_sh1.forma = m_sh.forma;
    // The selected text is a view of the text, not more text: putting it back would insert it again.
    (void)leerTexto(bolsa, QStringLiteral("SelText"), QString());
    // The selection must be restored after the text and clamped to it. With text "abc", SelStart 5
    // becomes 3 and SelLength 2 becomes min(2, 0) = 0, so there is no selection. SelStart 1 with
    // SelLength 9 selects 2 characters.
    const int longitud = static_cast<int>(m_text1->text().size());
    const int inicio = qMin(leerEntero(bolsa, QStringLiteral("SelStart"), 0, 0, INT32_MAX), longitud);
    const int largo = qMin(leerEntero(bolsa, QStringLiteral("SelLength"), 0, 0, INT32_MAX), longitud - inicio);
    m_text1->setCursorPosition(inicio);
    if (largo > 0) {
        m_text1->setSelection(inicio, largo);
    }
    m_cargando = false;
    update();
}

// Keys are written in the same order as Load reads them, each with the same default as Load, so
// saving and restoring an unchanged instance gives back the same values.
void QuillEdit::Save(IBolsaPropiedades& bolsa) {
    const QFont ambiente = m_sitio ? m_sitio->FuenteAmbiente() : QWidget::font();
    bolsa.WriteProperty(QStringLiteral("BackColor"), color(BackColor()), color(0x80000005));
    bolsa.WriteProperty(QStringLiteral("ForeColor"), color(ForeColor()), color(0x80000008));
    bolsa.WriteProperty(QStringLiteral("Enabled"), Enabled(), false);
    bolsa.WriteProperty(QStringLiteral("Font"), Font().toString(), ambiente.toString());
    bolsa.WriteProperty(QStringLiteral("Appearance"), int{Appearance()}, 1);
    bolsa.WriteProperty(QStringLiteral("BackStyle"), int{m_backStyle}, 0);
    bolsa.WriteProperty(QStringLiteral("BorderStyle"), int{BorderStyle()}, 1);
    bolsa.WriteProperty(QStringLiteral("Alignment"), int{Alignment()}, 0);
    bolsa.WriteProperty(QStringLiteral("Mayusculas"), m_mayusculas, false);
    bolsa.WriteProperty(QStringLiteral("Text"), Text(), QStringLiteral("Text1"));
    bolsa.WriteProperty(QStringLiteral("Numérico"), m_numerico, false);
    bolsa.WriteProperty(QStringLiteral("SeleccionarEntrar"), m_seleccionarEntrar, true);
    bolsa.WriteProperty(QStringLiteral("Monetario"), m_monetario, false);
    bolsa.WriteProperty(QStringLiteral("Porcentaje"), m_porcentaje, false);
    bolsa.WriteProperty(QStringLiteral("Caption"), Caption(), QStringLiteral("Label1"));
    bolsa.WriteProperty(QStringLiteral("CaptionBackColor"), color(m_labelBackColor), color(0x00C0FFFF));
    bolsa.WriteProperty(QStringLiteral("CaptionFont"), CaptionFont().toString(), ambiente.toString());
    bolsa.WriteProperty(QStringLiteral("CaptionForeColor"), color(m_labelForeColor), color(0x80000012));
    bolsa.WriteProperty(QStringLiteral("MaxLength"), MaxLength(), 0);
    bolsa.WriteProperty(QStringLiteral("Locked"), Locked(), false);
    bolsa.WriteProperty(QStringLiteral("BorderColor"), color(m_sh.color), color(0x00808080));
    bolsa.WriteProperty(QStringLiteral("BorderWidth"), m_sh.ancho, 1);
    bolsa.WriteProperty(QStringLiteral("Shape"), m_sh.forma, 0);
    bolsa.WriteProperty(QStringLiteral("SelText"), SelText(), QString());
    bolsa.WriteProperty(QStringLiteral("SelStart"), SelStart(), 0);
    bolsa.WriteProperty(QStringLiteral("SelLength"), SelLength(), 0);
}
