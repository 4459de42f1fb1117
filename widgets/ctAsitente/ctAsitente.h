#pragma once

#include "core/base/Look.h"
#include "widgets/common/ControlUsuario.h"

#include <cstdint>

class QFrame;
class QPushButton;

// The button bar of a step-by-step wizard: Back, Next, Finish, Cancel and Help under a separator
// line. It keeps the current and the previous step; Next and Back change the step by one and tell
// the host through CambioPanel, whose arguments are the bar's own step fields, so the handler can
// send the wizard to any step. Which panel a step shows and when a button is enabled is the host's.
class ctAsitente : public ControlUsuario {
    Q_OBJECT
    Q_PROPERTY(bool btSiguienteEnabled READ btSiguienteEnabled WRITE setBtSiguienteEnabled)
    Q_PROPERTY(bool btCancelEnabled READ btCancelEnabled WRITE setBtCancelEnabled)
    Q_PROPERTY(bool btAnteriorEnabled READ btAnteriorEnabled WRITE setBtAnteriorEnabled)
    Q_PROPERTY(bool btFinalEnabled READ btFinalEnabled WRITE setBtFinalEnabled)
    Q_PROPERTY(int FinishMode READ FinishMode WRITE setFinishMode)
    Q_PROPERTY(QString TextSiguiente READ TextSiguiente WRITE setTextSiguiente)
    Q_PROPERTY(QString TextAnterior READ TextAnterior WRITE setTextAnterior)
    Q_PROPERTY(QString TextAyuda READ TextAyuda WRITE setTextAyuda)
    Q_PROPERTY(QString TextFinal READ TextFinal WRITE setTextFinal)
    Q_PROPERTY(QString TextCancelar READ TextCancelar WRITE setTextCancelar)
    Q_PROPERTY(int EstiloBotones READ EstiloBotones WRITE setEstiloBotones)
    Q_PROPERTY(bool btAyudaEnabled READ btAyudaEnabled WRITE setBtAyudaEnabled)
    Q_PROPERTY(bool btAyudaVisible READ btAyudaVisible WRITE setBtAyudaVisible)

public:
    explicit ctAsitente(QWidget* parent = nullptr);

    bool btSiguienteEnabled() const;
    void setBtSiguienteEnabled(bool habilitado);
    bool btCancelEnabled() const;
    void setBtCancelEnabled(bool habilitado);
    bool btAnteriorEnabled() const;
    void setBtAnteriorEnabled(bool habilitado);
    bool btFinalEnabled() const;
    void setBtFinalEnabled(bool habilitado);

    uint8_t FinishMode() const { return m_finishMode; }
    // 1 shows only Finish; 2 Next and Back; 3 Next and Cancel; any other value changes no button.
    // Kept in 8 bits: a value outside 0..255 raises Overflow and changes nothing.
    void setFinishMode(int32_t modo);

    // Records the step as the previous one.
    void verPanel(int16_t quePanel);

    QString TextSiguiente() const;
    void setTextSiguiente(const QString& texto);
    QString TextAnterior() const;
    void setTextAnterior(const QString& texto);
    QString TextAyuda() const;
    void setTextAyuda(const QString& texto);
    QString TextFinal() const;
    void setTextFinal(const QString& texto);
    QString TextCancelar() const;
    void setTextCancelar(const QString& texto);

    int32_t EstiloBotones() const { return m_estilo; }
    // Stored in 16 bits: a value outside them raises Overflow and changes nothing.
    void setEstiloBotones(int32_t estilo);

    ColorWin BackColor() const { return m_backColor; }
    void setBackColor(ColorWin color);

    bool btAyudaEnabled() const;
    void setBtAyudaEnabled(bool habilitado);
    bool btAyudaVisible() const;
    void setBtAyudaVisible(bool visible);

    // Reads 0 whatever is set; setting only marks the property.
    int16_t NUM_PASOS() const { return 0; }
    void setNUM_PASOS(int16_t pasos);

    // Sets the current step without raising an event.
    void setMPasoActual(int16_t paso) { m_pasoActual = paso; }
    int16_t pasoActual() const { return m_pasoActual; }
    int16_t pasoAnterior() const { return m_pasoAnterior; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bolsa) override;
    void WriteProperties(PropertyBag& bolsa) const override;

    // The constituents, for the host's layout checks and for tests.
    QPushButton* btSiguiente() const { return m_btSiguiente; }
    QPushButton* btCancelar() const { return m_btCancelar; }
    QPushButton* btAnterior() const { return m_btAnterior; }
    QPushButton* btFinal() const { return m_btFinal; }
    QPushButton* btAyuda() const { return m_btAyuda; }

    static constexpr double kAltoBarra = 580;

signals:
    void Ayuda();
    void CambioPanel(int16_t& PasoActual, int16_t& PasoAnterior);
    void Final();
    void Cancelar();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

private:
    void btSiguiente_Click();
    void btAnterior_Click();
    void btCancelar_Click();
    void AcomodarBotones();
    void ajustarAltura();

    QPushButton* m_btSiguiente;
    QPushButton* m_btCancelar;
    QPushButton* m_btAnterior;
    QPushButton* m_btFinal;
    QPushButton* m_btAyuda;
    QFrame* m_linea1;

    int16_t m_pasoActual = 0;
    int16_t m_pasoAnterior = 0;
    int16_t m_estilo = 1;
    uint8_t m_finishMode = 0;
    ColorWin m_backColor = 0x8000000Fu;
    bool m_ajustando = false;
};
