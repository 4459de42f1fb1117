// Step 1: the two counts and the field list.
#include "app/paso1/NombresCampo.h"
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/cabezas/CajasPropias.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/base/Seguir.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "platform/Registro.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/SeleccionarTodo.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Key codes of Enter and Tab as the key handlers receive them.
constexpr int kEnter = 13;
constexpr int kTab = 9;
// Border colour of the edit box when no field is being edited.
constexpr uint32_t kGris = 0xC0C0C0;
// The settings key of the field-name prefix is named after the executable.
const QString kAplicacion = QStringLiteral("orvelle");

bool marcado(const QAbstractButton* b) {
    // A missing button counts as unchecked.
    return b && b->isChecked();
}

bool contieneEspecial(const McListBox* lista) {
    // Exact match on the copies field's name, scanning every line.
    for (int32_t i = 0; i < lista->ListCount(); ++i) {
        if (lista->List(i) == kNombreEspecial)
            return true;
    }
    return false;
}

// Adds the names in one run; a name the list refuses is left out and the run goes on after it.
void anexarNombres(McListBox& lista, QStringList nombres) {
    // Each attempt adds all remaining names. On a throw the names already added and the refused
    // one are dropped and the rest retried: with five names and two added before the third is
    // refused, min(5, 2 + 1) = 3 are dropped and the last two retried; a refusal of the first
    // drops only it.
    while (!nombres.isEmpty()) {
        const int32_t antes = lista.ListCount();
        try {
            lista.AddItems(nombres, kIconoCampo);
            return;
        } catch (...) {
            // The run stops at the refused name and keeps the ones before it.
            nombres.remove(0, std::min<qsizetype>(nombres.size(), lista.ListCount() - antes + 1));
        }
    }
}

} // namespace

// Fills the field list either with new names from the head count or, when Option1[1] is checked,
// with the names of the open project.
void EditoresCabezas::LlenarListaCabezas() {
    McListBox* lista = m_c.lista;
    if (!lista)
        return;
    // Every statement may fail (a name longer than the list takes, for one): the failing one is
    // skipped and the rest still runs.
    std::optional<QString> raiz;
    // When the root cannot be read it stays empty and the names are built without it.
    seguir([&] { raiz = RaizNombreCampo(); });
    const QString prefijo = m_c.txPred ? m_c.txPred->Text() : QString();
    const bool usarPrefijo = marcado(m_c.chPred);
    seguir([&] { lista->Clear(); });
    if (!marcado(m_c.Option1[1])) {
        // New names follow the spin box value, zero without the box.
        const int cantidad = m_c.upCabezas ? m_c.upCabezas->Value() : 0;
        std::vector<NombreCampo> nombres;
        seguir([&] { nombres = NombresCampoNuevos(cantidad, prefijo, usarPrefijo, raiz); });
        for (const NombreCampo& n : nombres)
            seguir([&] { lista->AddItem(n.nombre, -1, n.icono); });
        // The copies field is appended through Command2_Click, which also disables its button.
        if (marcado(m_c.chEspecial))
            seguir([&] { Command2_Click(); });
    } else {
        int cantidad = 0;
        // Project names follow the head count held in the job state, not the box value, though a
        // missing box still gives zero.
        seguir([&] { cantidad = m_c.upCabezas ? CInt(double(m_estado.mConteoCabezas.valor())) : 0; });
        std::optional<NombresProyecto> nombres;
        // The flag separates a read that threw, which shows nothing, from one that returned no
        // names, which ends the program.
        bool leidos = false;
        seguir([&] {
            nombres = NombresCampoProyecto(ProyectoAbierto(m_estado), cantidad, prefijo, usarPrefijo, raiz);
            leidos = true;
        });
        if (leidos && !nombres) {
            MsgBox(MensajeO(QStringLiteral("Msg074"),
                            QStringLiteral("Archivo de configuración dañado. El sistema se cerrará")),
                   vbCritical | vbOKOnly);
            FinPrograma();
            return;
        }
        if (nombres) {
            anexarNombres(*lista, std::move(nombres->nombres));
            // The copies field is added once only and its checkbox checked to match.
            if (nombres->especial) {
                seguir([&] {
                    if (!contieneEspecial(lista))
                        lista->AddItem(kNombreEspecial, -1, kIconoEspecial);
                });
                seguir([&] {
                    if (m_c.chEspecial)
                        m_c.chEspecial->setChecked(true);
                });
            }
        }
    }
    // Runs even when earlier steps failed.
    seguir([&] { lista->Refresh(); });
}

// A new head count rebuilds the field list and switches off Back and Next until the list is
// filled; Next comes back for any count above zero.
void EditoresCabezas::upCabezas_Change() {
    CRaton raton;
    raton.setDefPuntero(11);
    fijarSiguiente(false);
    fijarAnterior(false);
    if (m_c.Command2)
        m_c.Command2->setEnabled(true);
    // Editing stops: the box is disabled and emptied.
    if (m_c.txEdit) {
        m_c.txEdit->setEnabled(false);
        PonerTextoCaja(*m_c.txEdit, QString());
    }
    const int cantidad = m_c.upCabezas ? m_c.upCabezas->Value() : 0;
    if (cantidad >= 1 && m_c.Frame6)
        m_c.Frame6->setEnabled(true);
    // Once every range has been assigned and the list has lines, the heads are replaced by one
    // empty entry.
    if (RangoCompletoAsignado() && m_c.lista2 && m_c.lista2->ListCount() >= 1)
        m_estado.mCabezas.assign(1, nullptr);
    LlenarListaCabezas();
    // With zero heads both navigation buttons stay off; otherwise only Next is enabled and Back
    // stays off.
    if (cantidad == 0) {
        fijarSiguiente(false);
        fijarAnterior(false);
    } else {
        fijarSiguiente(true);
    }
}

// First clamps the typed count to the box's maximum; then, only when the job came from a project
// file, offers to restore the count that file held.
void EditoresCabezas::conteoPerdioFoco(upDown* caja, bool cabezas) {
    if (!caja)
        return;
    // A value comes back only when the text has to be replaced.
    if (const auto limitado = ConteoLimitado(caja->Text(), caja->max()))
        caja->setText(*limitado);
    // New jobs and jobs without a file name stop here, after the clamp.
    if (!marcado(m_c.Option1[1]) || m_estado.mArchivo.isEmpty())
        return;
    const QString texto =
        cabezas ? MensajeO(QStringLiteral("Msg078"),
                           QStringLiteral("IMPORTANTE!, los parametros existentes fueron cargados de un archivo, si "
                                          "modifica la cantidad de cabezas, deberá tener en cuenta los últimos valores "
                                          "impresos!. Es aconsejable si no esta seguro dejar la cantidad de cabezas "
                                          "como estaba, avanzar y tomar nota del último valor y luego vuelva atrás y "
                                          "modifíquelo. ¿Desea volver a la cantidad de páginas según indica el "
                                          "archivo cargado?"))
                : MensajeO(QStringLiteral("Msg080"),
                           QStringLiteral("IMPORTANTE!, los parametros existentes fueron cargados de un archivo, si "
                                          "modifica la cantidad de páginas, deberá tener en cuenta los últimos valores "
                                          "impresos!. Es aconsejable si no esta seguro dejar la cantidad de páginas "
                                          "como estaba, avanzar y tomar nota del último valor y luego vuelva atrás y "
                                          "modifíquelo. ¿Desea volver a la cantidad de páginas según indica el "
                                          "archivo cargado?"));
    // Only Yes restores; when no count was stored the box keeps what was typed.
    if (MsgBox(texto, vbYesNo | vbCritical) != vbYes)
        return;
    const EstadoLectura& leido = ProyectoAbierto(m_estado).lectura;
    // A copy: the box's change handler looks the project up again.
    if (const std::optional<QString> guardado = cabezas ? leido.cabezasGuardadas : leido.paginasGuardadas)
        caja->setText(*guardado);
}

void EditoresCabezas::upCabezas_LostFocus() {
    conteoPerdioFoco(m_c.upCabezas, true);
}

void EditoresCabezas::upPag_LostFocus() {
    conteoPerdioFoco(m_c.upPag, false);
}

// Enter walks the step's controls in order: head count, page count, prefix checkbox, field list,
// then ct.
void EditoresCabezas::upCabezas_KeyPress(int& tecla) {
    if (tecla == kEnter && m_c.upPag)
        m_c.upPag->setFocus();
}

void EditoresCabezas::upPag_KeyPress(int& tecla) {
    if (tecla == kEnter && m_c.chPred)
        m_c.chPred->setFocus();
}

void EditoresCabezas::chPred_KeyPress(int& tecla) {
    if (tecla == kEnter && m_c.lista)
        m_c.lista->setFocus();
}

void EditoresCabezas::lista_KeyPress(int& tecla) {
    if (tecla == kEnter && m_c.ct)
        m_c.ct->setFocus();
}

void EditoresCabezas::txPred_KeyPress(int& tecla) {
    // Enter and Tab are swallowed by zeroing the key, so the prefix box keeps them from acting.
    if (tecla == kEnter || tecla == kTab)
        tecla = 0;
}

void EditoresCabezas::txPred_GotFocus() {
    if (m_c.txPred)
        SeleccionarTodo(m_c.txPred);
}

void EditoresCabezas::txEdit_GotFocus() {
    if (m_c.txEdit)
        SeleccionarTodo(m_c.txEdit);
}

void EditoresCabezas::upPag_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
}

// Unchecked stores the prefix text with "Predeterminado" set to "1" and enables the box; checked
// clears the stored name, stores "0" and disables the box.
void EditoresCabezas::chPred_Click() {
    const QString seccion = QStringLiteral("Configuración");
    if (!marcado(m_c.chPred)) {
        if (m_c.txPred)
            m_c.txPred->setEnabled(true);
        SaveSetting(kAplicacion, seccion, QStringLiteral("Nombre Campo"), m_c.txPred ? m_c.txPred->Text() : QString());
        SaveSetting(kAplicacion, seccion, QStringLiteral("Predeterminado"), QStringLiteral("1"));
        if (m_c.txPred)
            m_c.txPred->SetFocus();
    } else {
        if (m_c.txPred)
            m_c.txPred->setEnabled(false);
        SaveSetting(kAplicacion, seccion, QStringLiteral("Nombre Campo"), QString());
        SaveSetting(kAplicacion, seccion, QStringLiteral("Predeterminado"), QStringLiteral("0"));
    }
}

void EditoresCabezas::chEspecial_Click() {
    // For new names the field list is rebuilt so the copies field is added or left out.
    if (marcado(m_c.Option1[0])) {
        upCabezas_Change();
        if (m_c.lista2)
            m_c.lista2->setMultiSelect(true);
    }
    if (m_c.lista2)
        m_c.lista2->setMultiSelect(!marcado(m_c.chEspecial));
}

void EditoresCabezas::Command2_Click() {
    if (m_c.Command2)
        m_c.Command2->setEnabled(false);
    // The copies field stands once, last.
    if (m_c.lista && !contieneEspecial(m_c.lista))
        m_c.lista->AddItem(kNombreEspecial, -1, kIconoEspecial);
}

// With a current line the box shows that name, disabled until Edit is pressed, Next is enabled and
// the border turns dark; without one, Next goes off and the border turns grey.
void EditoresCabezas::lista_Click() {
    if (!m_c.lista)
        return;
    if (m_c.lista->ListIndex() != -1) {
        if (m_c.btEdit)
            m_c.btEdit->setEnabled(true);
        if (m_c.txEdit) {
            m_c.txEdit->setEnabled(false);
            PonerTextoCaja(*m_c.txEdit, m_c.lista->Text());
        }
        fijarSiguiente(true);
        if (m_c.txEdit)
            PonerBordeCaja(*m_c.txEdit, ColorOscuro());
    } else {
        fijarSiguiente(false);
        if (m_c.txEdit)
            PonerBordeCaja(*m_c.txEdit, kGris);
    }
}

void EditoresCabezas::lista_MovidaConTeclado() {
    lista_Click();
}

void EditoresCabezas::btEdit_Click() {
    if (!m_c.lista)
        return;
    // The copies field keeps its name: it is refused before the box is enabled.
    if (m_c.lista->Text() == kNombreEspecial) {
        MsgBox(MensajeO(QStringLiteral("Msg089"), QStringLiteral("No se puede cambiar el nombre de este campo")),
               vbExclamation | vbOKOnly);
        return;
    }
    if (m_c.lista->ListIndex() != -1 && m_c.txEdit) {
        m_c.txEdit->setEnabled(true);
        m_c.txEdit->setVisible(true);
        m_c.txEdit->SetFocus();
    }
}

void EditoresCabezas::lista_DbClick() {
    btEdit_Click();
}

// Writes the box text into the current line only while the box is enabled, so text set by
// lista_Click into the disabled box is never written back; an empty text is not written either.
void EditoresCabezas::txEdit_Change() {
    if (!m_c.lista || !m_c.txEdit)
        return;
    const QString texto = m_c.txEdit->Text();
    const int32_t actual = m_c.lista->ListIndex();
    if (m_c.txEdit->Enabled() && !texto.isEmpty() && actual != -1) {
        if (texto == kNombreEspecial) {
            // A second copies field would break the one the job may have.
            MsgBox(MensajeO(QStringLiteral("Msg089"), QStringLiteral("No se puede cambiar el nombre de este campo")),
                   vbExclamation | vbOKOnly);
        } else {
            m_c.lista->setList(actual, texto);
        }
    }
    m_c.lista->Refresh();
}

// Enter ends editing: the key is swallowed, the box disabled, the focus moved on and the border
// set back to grey.
void EditoresCabezas::txEdit_KeyPress(int& tecla) {
    if (tecla != kEnter || !m_c.txEdit)
        return;
    tecla = 0;
    m_c.txEdit->setEnabled(false);
    PasarAlSiguiente(*m_c.txEdit);
    PonerBordeCaja(*m_c.txEdit, kGris);
}

void EditoresCabezas::lista_MouseUp() {
    if (m_c.txEdit)
        m_c.txEdit->Refresh();
}

void EditoresCabezas::lista_MouseMove() {
    if (m_c.lista)
        mostrarEstado(TextoCantidadCabezales(m_c.lista->ListCount()));
}
