#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class frmMain;
class QWidget;

// One event filter gives every control of the main window its status hint when the mouse moves over
// it: the control's hint text (its Tag), a fixed text, an empty line, or a text the control's own
// procedures compute. Controls without a rule leave the line as it is.
class FiltroAyudaEstado : public QObject {
    Q_OBJECT

public:
    explicit FiltroAyudaEstado(frmMain* ventana);

    // Watches the widget and everything inside it (mouse tracking on).
    void instalar(QWidget* raiz);
    // A control whose hint is computed when the mouse moves over it.
    void setTextoCalculado(QWidget* control, std::function<QString()> texto);

    // The hint the line gets for a move over this widget, or nothing when the line stays.
    std::optional<QString> textoPara(QWidget* widget) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    frmMain* m_ventana;
    QHash<QWidget*, std::function<QString()>> m_calculados;
};
