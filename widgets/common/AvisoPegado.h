#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

// Tells the user when a paste (keys, the box's menu, the mouse's selection paste, a drop) was longer than
// the text box holds: the box keeps what fits, as it always did, and the user hears that the rest is gone.
class AvisoPegado : public QObject {
public:
    explicit AvisoPegado(QObject* parent = nullptr);

    // Watches every text box under `raiz`.
    void instalar(QWidget* raiz);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Checks, once the event has done its work, whether the box took less than was pasted.
    void vigilar(QLineEdit& caja, const QString& pegado);
};
