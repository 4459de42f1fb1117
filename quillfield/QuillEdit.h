#pragma once

#include "core/base/Look.h"
#include "platform/QuillEditInterface.h"
#include "quillfield/Disposicion.h"

#include <QWidget>
#include <atomic>

class CajaTexto;
class QLabel;

// A drawn frame line (the shapes Sh and sh1): where it is, whether it shows, and how it is drawn.
struct LineaMarco {
    RectTwips rect;
    bool visible = true;
    ColorWin color = 0;
    int ancho = 1;
    int forma = 0;
};

// The text box with a caption above it or a double frame line around it, and its input modes. It is
// its own COM-style object: the last Release deletes the widget.
class QuillEdit final : public QWidget, public QuillField::IQuillEdit {
public:
    explicit QuillEdit(QWidget* parent = nullptr);
    ~QuillEdit() override;

    // IUnknownQ
    QuillField::Resultado QueryInterface(const QUuid& iid, void** objeto) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    // Placement and saved settings
    QuillField::Resultado Colocar(QWidget* contenedor, QuillField::ISitioQuillEdit* sitio,
                                  QuillField::IEventosQuillEdit* eventos) override;
    QWidget* Ventana() override { return this; }
    void Ubicar(const QRect& rectangulo) override;
    void InitNew() override;
    void Load(QuillField::IBolsaPropiedades& bolsa) override;
    void Save(QuillField::IBolsaPropiedades& bolsa) override;

    // _QuillEdit
    uint32_t BackColor() const override;
    int setBackColor(uint32_t valor) override;
    uint32_t ForeColor() const override;
    int setForeColor(uint32_t valor) override;
    bool Enabled() const override;
    int setEnabled(bool valor) override;
    QFont Font() const override;
    int setFont(const QFont& valor) override;
    int16_t Appearance() const override;
    int setAppearance(int16_t valor) override;
    int16_t BackStyle() const override { return m_backStyle; }
    int setBackStyle(int16_t valor) override;
    int16_t BorderStyle() const override;
    int setBorderStyle(int16_t valor) override;
    void Refresh() override;
    int16_t Alignment() const override;
    int setAlignment(int16_t valor) override;
    bool Mayusculas() const override { return m_mayusculas; }
    int setMayusculas(bool valor) override;
    QString Text() const override;
    int setText(const QString& valor) override;
    bool Numerico() const override { return m_numerico; }
    int setNumerico(bool valor) override;
    bool SeleccionarEntrar() const override { return m_seleccionarEntrar; }
    int setSeleccionarEntrar(bool valor) override;
    bool Monetario() const override { return m_monetario; }
    int setMonetario(bool valor) override;
    bool Porcentaje() const override { return m_porcentaje; }
    int setPorcentaje(bool valor) override;
    QString Caption() const override;
    int setCaption(const QString& valor) override;
    uint32_t CaptionBackColor() const override { return m_labelBackColor; }
    int setCaptionBackColor(uint32_t valor) override;
    QFont CaptionFont() const override;
    int setCaptionFont(const QFont& valor) override;
    uint32_t CaptionForeColor() const override { return m_labelForeColor; }
    int setCaptionForeColor(uint32_t valor) override;
    int32_t MaxLength() const override;
    int setMaxLength(int32_t valor) override;
    bool Locked() const override;
    int setLocked(bool valor) override;
    uint32_t BorderColor() const override { return m_sh.color; }
    int setBorderColor(uint32_t valor) override;
    int16_t BorderWidth() const override { return static_cast<int16_t>(m_sh.ancho); }
    int setBorderWidth(int16_t valor) override;
    int16_t Shape() const override { return static_cast<int16_t>(m_sh.forma); }
    int setShape(int16_t valor) override;
    QString SelText() const override;
    int setSelText(const QString& valor) override;
    int32_t SelStart() const override;
    int setSelStart(int32_t valor) override;
    int32_t SelLength() const override;
    int setSelLength(int32_t valor) override;

    // Type information and late binding
    const QuillField::MiembroQuillEdit* Miembros(int& cuantos) const override;
    const QuillField::MiembroQuillEdit* Eventos(int& cuantos) const override;
    int32_t GetIDsOfNames(const QString& nombre) const override;
    int Invoke(int32_t dispId, QuillField::Invocacion como, const QVariantList& argumentos,
               QVariant& resultado) override;

    // The constituents, for the layout and for tests.
    CajaTexto* Text1() const { return m_text1; }
    QLabel* Label1() const { return m_label1; }
    const LineaMarco& Sh() const { return m_sh; }
    const LineaMarco& sh1() const { return m_sh1; }
    const QString& textoGuardado() const { return m_textoGuardado; }

    // A colour value a constituent takes: an RGB value or one of the system colours.
    static bool ColorValido(uint32_t color);
    // Runs the layout on the current size.
    void Disponer();

    // Handlers of Text1 (called by CajaTexto).
    void Text1_Change();
    void Text1_KeyDown(int16_t KeyCode, int16_t Shift);
    void Text1_KeyPress(int16_t& KeyAscii);
    void Text1_KeyUp(int16_t KeyCode, int16_t Shift);
    void Text1_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Text1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Text1_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Text1_Click();
    void Text1_DblClick();
    void Text1_GotFocus();
    void Text1_LostFocus();
    // A context menu takes over the mouse button: what it pastes is judged as typed text.
    void Text1_MenuContextual() { m_textoGuardado.clear(); }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void PropertyChanged(const QString& nombre);
    // The text rule of the numeric, money and percent flags: a text that is not a number is cleared.
    void vaciarSiNoEsNumero();
    void aplicarColoresEtiqueta();
    QVariant leerMiembro(int32_t dispId) const;
    int escribirMiembro(const QuillField::MiembroQuillEdit& miembro, const QVariant& valor);

    std::atomic<uint32_t> m_referencias{0};
    QuillField::ISitioQuillEdit* m_sitio = nullptr;
    QuillField::IEventosQuillEdit* m_eventos = nullptr;

    CajaTexto* m_text1;
    QLabel* m_label1;
    LineaMarco m_sh;
    LineaMarco m_sh1;
    int m_altoEtiqueta = 255; // twips; the layout never changes it
    ColorWin m_labelBackColor = 0x00C0FFFF;
    ColorWin m_labelForeColor = 0x80000012;

    int16_t m_backStyle = 0;
    bool m_mayusculas = false;
    bool m_numerico = false;
    bool m_seleccionarEntrar = true;
    bool m_monetario = false;
    bool m_porcentaje = false;
    QString m_textoGuardado;
    bool m_cargando = false;
};
