// The copies panel of the special head.
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/cabezas/ListaCabezas.h"
#include "core/proyecto/CadenaCopias.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/McListBox/McListBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr uint32_t kColorOpcion = 0x808080;
constexpr uint32_t kColorEtiquetaPredeterminada = 0x8000000B;
constexpr uint32_t kNegro = 0;

void ponerNegrita(QWidget* w, bool si) {
    QFont f = w->font();
    f.setBold(si);
    w->setFont(f);
}

} // namespace

// The choice waits in the options until it is applied.
void EditoresCabezas::Option4_Click(int indice) {
    for (int i = 0; i < kMaxCopias; ++i) {
        QLineEdit* t = m_c.Text1[size_t(i)];
        t->setVisible(false);
        if (t->text().isEmpty())
            ponerEtiquetaPredeterminada(i);
        QRadioButton* o = m_c.Option4[size_t(i)];
        colorTexto(o, kColorOpcion);
        ponerNegrita(o, false);
    }
    for (int i = 0; i <= indice && i < kMaxCopias; ++i) {
        QLineEdit* t = m_c.Text1[size_t(i)];
        t->setVisible(true);
        t->setEnabled(true);
        ponerNegrita(m_c.Option4[size_t(i)], true);
    }
    m_c.Command1.setEnabled(true);
    if (!m_c.picEspecial.isHidden())
        m_c.Text1[0]->setFocus();
}

void EditoresCabezas::Text1_Change(int /*indice*/) {
    m_c.Command1.setEnabled(true);
}

void EditoresCabezas::Text1_GotFocus(int indice) {
    QLineEdit* t = indice >= 0 && indice < kMaxCopias ? m_c.Text1[size_t(indice)] : nullptr;
    if (t && t->text() == EtiquetaCopiaPredeterminada(indice)) {
        colorTexto(t, kNegro);
        t->selectAll();
    }
}

void EditoresCabezas::Text1_LostFocus(int indice) {
    QLineEdit* t = indice >= 0 && indice < kMaxCopias ? m_c.Text1[size_t(indice)] : nullptr;
    if (!t)
        return;
    if (!t->text().isEmpty()) {
        colorTexto(t, kNegro);
    } else {
        ponerEtiquetaPredeterminada(indice);
    }
}

void EditoresCabezas::ponerEtiquetaPredeterminada(int indice) {
    if (QLineEdit* t = indice >= 0 && indice < kMaxCopias ? m_c.Text1[size_t(indice)] : nullptr) {
        t->setText(EtiquetaCopiaPredeterminada(indice));
        colorTexto(t, kColorEtiquetaPredeterminada);
    }
}

void EditoresCabezas::Command1_Click() {
    // No option is chosen until one is clicked: one copy.
    int elegida = 0;
    for (int i = 0; i < kMaxCopias; ++i) {
        if (m_c.Option4[size_t(i)]->isChecked())
            elegida = i;
    }
    QStringList etiquetas;
    for (QLineEdit* t : m_c.Text1)
        etiquetas << (!t->isHidden() ? EtiquetaCopiaValida(t->text()) : QString());
    const QString cadena = CadenaCopias(etiquetas);
    McListBox* l2 = &m_c.lista2;
    const int32_t actual = this->actual();
    if (actual >= 0 && size_t(actual) < m_estado.mCabezas.size() && m_estado.mCabezas[size_t(actual)]) {
        m_estado.mCopias = CopiasTrabajo{elegida + 1, DividirCopias(cadena)};
        // The head keeps the copies as the project file stores them.
        ClsCabezas& h = *m_estado.mCabezas[size_t(actual)];
        h.setMin(1);
        h.setMax(m_estado.mCopias.cantidad - 1);
        h.setEspecial(cadena);
        l2->setListIcon(actual, kIconoAsignado);
        m_estado.mCopiasAsignadas = true;
    }
    // One copy (end 0) is as complete a copies head as any other count.
    if (!ControlPaginas())
        fijarAnterior(false);
    avisarCambio();
    m_c.Command1.setEnabled(false);
}

void EditoresCabezas::MostrarOpcionesEspecial() {
    McListBox* l2 = &m_c.lista2;
    const int32_t ultimo = l2->ListCount() - 1;
    if (ultimo < 0 || size_t(ultimo) >= m_estado.mCabezas.size() || !m_estado.mCabezas[size_t(ultimo)])
        return;
    // The copies row shows what its head stores, a damaged count included.
    const ClsCabezas& h = *m_estado.mCabezas[size_t(ultimo)];
    const int32_t copias = h.max();
    const QString cadena = h.Especial();
    if (!m_estado.mCargando && copias >= 0 && copias < kMaxCopias)
        m_c.Option4[size_t(copias)]->setChecked(true);
    const QStringList etiquetas = DividirCopias(cadena);
    // A shorter string (copies never stored) fills only the boxes it has labels for.
    for (int i = 0; i < kMaxCopias && i + 1 < etiquetas.size(); ++i) {
        // A copy beyond the stored count was hidden and so stored blank: it starts from its default
        // label, as it did before it was stored, in case the count grows.
        if (i > copias && etiquetas.at(i + 1).trimmed().isEmpty())
            ponerEtiquetaPredeterminada(i);
        else
            m_c.Text1[size_t(i)]->setText(etiquetas.at(i + 1));
    }
}
