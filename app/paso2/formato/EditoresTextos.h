#pragma once

#include <QString>

#include <QObject>

class EditoresRango;
class QKeyEvent;
class QLineEdit;
struct ControlesPaso2;
struct EstadoTrabajo;

// The text, fill and series editors of step 2: the key filters and Enter moves of the head editors'
// boxes, the series type, the series text of each head and the one-line format preview.
class EditoresTextos : public QObject {
    Q_OBJECT
public:
    EditoresTextos(const ControlesPaso2& controles, EstadoTrabajo& estado, EditoresRango& rango,
                   QObject* parent = nullptr);

    void ActualizarVistaPrevia();
    // The range text of the editors for a head's line in the head list (TAB " (" first " | " last ") ").
    QString TextoEjemploCabeza() const;
    // The series text of the next head; advances the window's series counters.
    QString CalcularMacro();

    void cboTipo_Click();
    void Option3_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cambioConRango();
    bool teclaEnCaja(QLineEdit* caja, QKeyEvent* evento);
    void habilitarSerie(bool habilitar);
    QString nombreDe(const QLineEdit* caja) const;

    const ControlesPaso2& m_c;
    EstadoTrabajo& m_estado;
    EditoresRango& m_rango;
};
