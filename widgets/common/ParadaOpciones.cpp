#include "widgets/common/ParadaOpciones.h"

#include <QRadioButton>

namespace {

// The options of `opcion`'s group (its exclusive siblings): only the checked one takes Tab; with none
// checked, each does, as the toolkit leaves them.
void fijarParada(const QRadioButton* opcion) {
    QWidget* padre = opcion->parentWidget();
    if (!padre || !opcion->autoExclusive()) {
        return;
    }
    QList<QRadioButton*> grupo;
    const QRadioButton* marcada = nullptr;
    for (QRadioButton* r : padre->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (r->autoExclusive()) {
            grupo.push_back(r);
            if (r->isChecked()) {
                marcada = r;
            }
        }
    }
    for (QRadioButton* r : grupo) {
        const bool parada = !marcada || r == marcada;
        const int politica = parada ? (r->focusPolicy() | Qt::TabFocus) : (r->focusPolicy() & ~Qt::TabFocus);
        r->setFocusPolicy(Qt::FocusPolicy(politica));
    }
}

} // namespace

void ParadaOpciones::instalar(QWidget* raiz) {
    for (QRadioButton* r : raiz->findChildren<QRadioButton*>()) {
        QObject::connect(r, &QAbstractButton::toggled, r, [r](bool marcada) {
            if (marcada) {
                fijarParada(r);
            }
        });
        fijarParada(r);
    }
}
