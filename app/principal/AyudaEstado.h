#pragma once

#include "widgets/common/AyudaControles.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class frmMain;
class QWidget;

// One event filter gives every control of the main window its status hint when the mouse moves over
// it: the control's hint text (its Tag), a fixed text, an empty line, or a text the control's own
// procedures compute. Buttons, boxes and lists show their Tag by their kind; the pages and the window tell
// which of their other controls clear the line, show their Tag or compute a text. Controls without a rule
// leave the line as it is.
class FiltroAyudaEstado : public QObject, public AyudaControles {
    Q_OBJECT

public:
    explicit FiltroAyudaEstado(frmMain* ventana);

    // Watches the widget and everything inside it (mouse tracking on).
    void instalar(QWidget* raiz);

    void setLimpiaLinea(QWidget* control) override;
    void setMuestraTag(QWidget* control) override;
    // A control whose hint is computed when the mouse moves over it.
    void setTextoCalculado(QWidget* control, std::function<QString()> texto) override;

    // The hint the line gets for a move over this widget, or nothing when the line stays.
    std::optional<QString> textoPara(QWidget* widget) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    enum class Regla { LimpiaLinea, MuestraTag };

    frmMain* m_ventana;
    QWidget* m_raiz = nullptr;
    QHash<QWidget*, Regla> m_reglas;
    QHash<QWidget*, std::function<QString()>> m_calculados;
};
