#pragma once

#include "platform/QuillEditInterface.h"

#include <QWidget>
#include <memory>

// A QuillEdit text box placed in a window: the host widget (name, Tag, visibility, focus, position)
// holds the control created from the control library and passes its events on as Qt signals. Signals
// with reference arguments must be connected with Qt::DirectConnection; the control acts on what the
// handler leaves (a KeyPress handler that sets KeyAscii to 0 stops the key).
//
// The typed members follow the control's interface; a value the control refuses raises ErrorEjecucion
// (380 invalid property value). Without a control (not registered, not loadable) every member reads
// as empty and writes nothing. The Q_PROPERTY accessors never raise.
class QuillEditHost : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int SelStart READ SelStart WRITE ponerSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE ponerSelLength)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    explicit QuillEditHost(QWidget* parent = nullptr);
    ~QuillEditHost() override;

    // Creates the control registered under the ProgID, with the settings of a new instance. False
    // (after the host's message) when it cannot.
    bool crear(const QString& progId = QString::fromLatin1(QuillField::kProgIdQuillEdit));
    QuillField::IQuillEdit* quill() const { return m_quill; }
    bool valido() const { return m_quill != nullptr; }

    // Saved settings of the placed control.
    void InitProperties();
    void ReadProperties(QuillField::IBolsaPropiedades& bolsa);
    void WriteProperties(QuillField::IBolsaPropiedades& bolsa) const;

    // Late binding by member name; unknown names and refused values raise ErrorEjecucion.
    QVariant leer(const QString& miembro) const;
    void escribir(const QString& miembro, const QVariant& valor);
    void llamar(const QString& metodo);

    // The control's members.
    uint32_t BackColor() const;
    void setBackColor(uint32_t valor);
    uint32_t ForeColor() const;
    void setForeColor(uint32_t valor);
    // The text box's own flag. setEnabled also enables or disables the host widget.
    bool Enabled() const;
    void setEnabled(bool valor);
    QFont Font() const;
    // The text box's font; the host's own font is the ambient font new controls start with.
    void setFont(const QFont& valor);
    int16_t Appearance() const;
    void setAppearance(int16_t valor);
    int16_t BackStyle() const;
    void setBackStyle(int16_t valor);
    int16_t BorderStyle() const;
    void setBorderStyle(int16_t valor);
    void Refresh();
    int16_t Alignment() const;
    void setAlignment(int16_t valor);
    bool Mayusculas() const;
    void setMayusculas(bool valor);
    QString Text() const;
    void setText(const QString& valor);
    bool Numerico() const;
    void setNumerico(bool valor);
    bool SeleccionarEntrar() const;
    void setSeleccionarEntrar(bool valor);
    bool Monetario() const;
    void setMonetario(bool valor);
    bool Porcentaje() const;
    void setPorcentaje(bool valor);
    QString Caption() const;
    void setCaption(const QString& valor);
    uint32_t CaptionBackColor() const;
    void setCaptionBackColor(uint32_t valor);
    QFont CaptionFont() const;
    void setCaptionFont(const QFont& valor);
    uint32_t CaptionForeColor() const;
    void setCaptionForeColor(uint32_t valor);
    int32_t MaxLength() const;
    void setMaxLength(int32_t valor);
    bool Locked() const;
    void setLocked(bool valor);
    uint32_t BorderColor() const;
    void setBorderColor(uint32_t valor);
    int16_t BorderWidth() const;
    void setBorderWidth(int16_t valor);
    int16_t Shape() const;
    void setShape(int16_t valor);
    QString SelText() const;
    void setSelText(const QString& valor);
    int32_t SelStart() const;
    void setSelStart(int32_t valor);
    int32_t SelLength() const;
    void setSelLength(int32_t valor);

    // Puts the focus into the text box.
    void SetFocus();

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    QSize sizeHint() const override;

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    // The control reports a property set through its interface, by the property's name.
    void propiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    class Sitio;
    friend class Sitio;

    void ponerSelStart(int valor);
    void ponerSelLength(int valor);

    std::unique_ptr<Sitio> m_sitio;
    QuillField::IQuillEdit* m_quill = nullptr;
    QString m_tag;
};

// A QuillEdit host named after its control, with the control created (the message when that fails
// has been shown and the host stays empty). Never null. Without saved settings the control gets the
// settings of a new instance; with them, what a window's design keeps for it (missing keys read as
// their defaults, so an instance whose settings lack "Enabled" starts disabled).
QuillEditHost* CrearQuillEdit(QWidget* parent, const QString& nombre);
QuillEditHost* CrearQuillEdit(QWidget* parent, const QString& nombre, QuillField::IBolsaPropiedades& ajustes);
