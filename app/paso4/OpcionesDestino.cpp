/*
 * Free functions behind step 4's destination box and its two options, called by the Paso4 page
 * with its controls and the job state. The Unicode option lives in config.ini under Configuración,
 * and the save-project option lives in the registry under the program's section. CargarDestino
 * sets both check boxes from those stored values. Because the boxes run their click handlers
 * whenever their value changes, loading a changed value writes it straight back. The remaining
 * functions open the destination with the desktop, pass the box's text to the job's destination,
 * and turn Enter into Tab.
 */
#include "app/paso4/OpcionesDestino.h"

#include "app/paso4/DialogosProyecto.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/Escritorio.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString kConfiguracion = QStringLiteral("Configuraci\u00F3n");
const QString kUnicode = QStringLiteral("Unicode");
const QString kGuardar = QStringLiteral("Guardar");
constexpr int kEnter = 13;
constexpr int kTab = 9;

} // namespace

QString AppFabricante() {
    return QStringLiteral("Brennix");
}

QString SeccionPrograma() {
    return QStringLiteral("orvelle");
}

// The project name is set first, and for an opened project it is then replaced by the project
// file's name with its last four characters swapped for .txt, e.g. "C:/d/plan.cfg" gives
// "C:/d/plan.txt"; names shorter than four characters keep the project name.
void CargarDestino(EstadoTrabajo& estado, QLineEdit* txPath, QCheckBox* Check3, QCheckBox* Check1, bool proyectoNuevo) {
    // An empty or default-titled project leaves the box with whatever text it already had.
    if (!estado.mNombreProyecto.isEmpty() && estado.mNombreProyecto != QStringLiteral("Sin t\u00EDtulo")) {
        txPath->setText(estado.mNombreProyecto);
    }
    // Only the exact value "si" checks the box; a missing or different value leaves it off.
    Check3->setChecked(GetSetting(AppFabricante(), SeccionPrograma(), kGuardar) == QStringLiteral("si"));
    Check1->setChecked(LeerINI(kConfiguracion, kUnicode, RutaConfig()) == QStringLiteral("1"));
    if (!proyectoNuevo && estado.mArchivo.size() >= 4) {
        txPath->setText(estado.mArchivo.chopped(4) + QStringLiteral(".txt"));
    }
    txPath->setEnabled(true);
    txPath->setFocus();
}

void btExaminar_Click(QWidget* dueno, EstadoTrabajo& estado, QLineEdit* txPath) {
    QString archivo;
    if (SaveTextControl(dueno, archivo, estado)) {
        txPath->setText(archivo);
    }
}

void btCarpeta_Click(const QLineEdit* txPath) {
    const QString ruta = txPath->text();
    // An empty box or a path that does not exist returns silently, with no message.
    if (ruta.isEmpty() || !QFileInfo::exists(ruta)) {
        return;
    }
    if (!AbrirConEscritorio(ruta)) {
        const QString clave = QFileInfo(ruta).isDir() ? QStringLiteral("Msg108") : QStringLiteral("Msg104");
        MsgBox(Mensaje(clave) + QStringLiteral("\r\n") + ruta, vbOKOnly | vbExclamation);
    }
}

bool Check1_Click(const QCheckBox* Check1) {
    // The write's result is returned so the page can remember that the setting was lost.
    return EscribirINI(kConfiguracion, kUnicode, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                       RutaConfig());
}

bool Check3_Click(const QCheckBox* Check3, QWidget* Picture1, QWidget* Text2) {
    const bool activo = Check3->isChecked();
    const bool guardado =
        SaveSetting(AppFabricante(), SeccionPrograma(), kGuardar, activo ? QStringLiteral("si") : QStringLiteral("no"));
    // Only the comment panel: the record tools of step 3 do not depend on the project file.
    Picture1->setEnabled(activo);
    Text2->setEnabled(activo);
    return guardado;
}

void txPath_Change(const QLineEdit* txPath, DestinoTrabajo& destino) {
    destino.cambiarRuta(txPath->text());
}

// Only Enter is handled; KeyAscii 0 drops the key, and a synthetic Tab press is sent to the box at
// once in its place.
void txPath_KeyPress(QWidget* txPath, int& KeyAscii) {
    if (KeyAscii != kEnter) {
        return;
    }
    KeyAscii = 0;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(txPath, &tab);
}

void Text2_KeyPress(int& KeyAscii) {
    if (KeyAscii == kEnter || KeyAscii == kTab) {
        KeyAscii = 0;
    }
}
