// Step 1: choosing an existing project file with the folder button or by typing its path.
#include "app/EnlaceProyecto.h"

#include "app/Paso1Propios.h"
#include "app/frmMain.h"
#include "app/paso1/NombresCampo.h"
#include "app/paso2/Paso2.h"
#include "app/paso4/DialogosProyecto.h"
#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/base/Utilidades.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int16_t kEnter = 13;
constexpr ColorWin kBlanco = 0x00FFFFFF;
constexpr int kMaxCabezas = 9999;
constexpr int kMaxPaginas = 99999;

// While the folder button puts its path into the box, the box's own check waits for the button's.
bool g_eligiendo = false;

class Eligiendo {
public:
    Eligiendo() : m_antes(g_eligiendo) { g_eligiendo = true; }
    ~Eligiendo() { g_eligiendo = m_antes; }
    Eligiendo(const Eligiendo&) = delete;
    Eligiendo& operator=(const Eligiendo&) = delete;

private:
    bool m_antes;
};

void bandaActiva(bxTitulo* banda) {
    if (banda) {
        banda->setFillColor(ColorOscuro());
        banda->setBorderColor(ColorOscuro());
        banda->setForeColor(kBlanco);
    }
}

// A count from the file, brought down to what its box holds.
QString conteoLimitado(const QString& texto, int maximo) {
    return ConteoLimitado(texto, maximo).value_or(texto);
}

QString textoTipoNoValido() {
    return ArchivoLenguaje() == QStringLiteral("vqzIng.ini")
               ? QStringLiteral("The selected file is not a project file of a known kind.")
               : QStringLiteral("El archivo seleccionado no es un archivo de proyecto de un tipo conocido.");
}

// The file the path box names, read; none when it is no project file of a known kind. A file of an unknown
// kind is refused with a message and the box is emptied.
std::shared_ptr<const DescripcionTrabajo> proyectoValido(frmMain& ventana) {
    EstadoTrabajo& e = ventana.estado();
    ControlesMain& c = ventana.controles();
    e.mMensaje.clear();
    const QString ruta = TextoCarpeta(c);
    auto proyecto = std::make_shared<const DescripcionTrabajo>(LeerArchivoProyecto(ruta));
    switch (ClasificarArchivoProyecto(*proyecto)) {
    case ClaseArchivoProyecto::NoExiste:
    case ClaseArchivoProyecto::SinTipo:
        return nullptr;
    case ClaseArchivoProyecto::Numerico:
    case ClaseArchivoProyecto::Texto:
        return proyecto;
    case ClaseArchivoProyecto::Desconocido:
        break;
    }
    if (!ruta.isEmpty()) {
        e.mMensaje = textoTipoNoValido();
        MsgBox(e.mMensaje, vbCritical | vbOKOnly);
        c.txFolder->setText(QString());
    }
    c.txFolder->SetFocus();
    return nullptr;
}

// Takes the file as the job's project: its name in the title, its kind from the extension, its counts,
// and step 1 ready to go on.
void adoptarProyecto(frmMain& ventana, std::shared_ptr<const DescripcionTrabajo> proyecto) {
    EstadoTrabajo& e = ventana.estado();
    ControlesMain& c = ventana.controles();
    const QString ruta = proyecto->lectura.ruta;
    // Kept before the counts change: the field list they refill reads its names from it.
    AdoptarProyecto(e, std::move(proyecto));
    e.mNombreProyecto = NombreDeArchivo(ruta, false);
    const QString extension = ExtensionDeArchivo(ruta);
    ventana.PonerTitulo(e.mNombreProyecto + QStringLiteral(".") + extension + QStringLiteral(" - "));

    if (e.mExtensionInicial.isEmpty()) {
        e.mExtensionInicial = extension;
    }
    const QString clase = extension.toLower();
    if (clase == QStringLiteral("wqz")) {
        c.Option2[1]->setChecked(true);
        e.mExtension = clase;
    } else if (clase == QStringLiteral("vqz")) {
        c.Option2[0]->setChecked(true);
        e.mExtension = clase;
    } else {
        e.mExtension.clear();
    }

    const AjustesGenerales cantidades = e.mProyecto->general;
    const QString cabezasAntes = TextoCabezas(c);
    setTextoCabezas(c, conteoLimitado(cantidades.cabezas, kMaxCabezas));
    setTextoPaginas(c, conteoLimitado(cantidades.paginas, kMaxPaginas));
    // The field list follows the count box; with an unchanged count it must still show this file's names.
    if (TextoCabezas(c) == cabezasAntes) {
        ventana.paso2().LlenarListaCabezas();
    }

    bandaActiva(c.bxFrame5);
    bandaActiva(c.bxFrame6);
    c.Frame6->setEnabled(true);
    c.Frame6->show();
    for (QWidget* w : std::initializer_list<QWidget*>{c.chEspecial, c.chPred, c.lbPic11, c.lbPic12}) {
        w->setEnabled(true);
    }
    // The heads of an opened project are fixed; its pages may change.
    c.upPag->setEnabled(true);
    c.upCabezas->setEnabled(false);

    for (int i = 2; i <= frmMain::kPaneles; ++i) {
        c.fr[i]->hide();
    }
    c.fr[1]->show();
    c.fr[1]->raise();
    ventana.setAnteriorHabilitado(false);
}

} // namespace

void ConectarProyecto(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    QObject::connect(c.btFolder, &QPushButton::clicked, &ventana, [&ventana] { btFolder_Click(ventana); });
    QObject::connect(c.txFolder, &QuillEditHost::Change, &ventana, [&ventana] { txFolder_Change(ventana); });
    QObject::connect(
        c.txFolder, &QuillEditHost::KeyPress, &ventana,
        [&ventana](int16_t& KeyAscii) { txFolder_KeyPress(ventana, KeyAscii); }, Qt::DirectConnection);
}

void btFolder_Click(frmMain& ventana) {
    EstadoTrabajo& e = ventana.estado();
    ControlesMain& c = ventana.controles();
    QString archivo = e.mArchivo;
    if (!ABrirArchivo(&ventana, archivo, e)) {
        return;
    }
    {
        const Eligiendo eligiendo;
        c.txFolder->setText(archivo);
    }
    auto proyecto = proyectoValido(ventana);
    if (!proyecto) {
        // A file the check refuses is never loaded: the job stays as it was, and Next stays off.
        ventana.setSiguienteHabilitado(false);
        return;
    }
    if (proyecto->lectura.ruta != archivo) {
        // The box did not keep the path as chosen: the job is the chosen file, as before.
        proyecto = std::make_shared<const DescripcionTrabajo>(LeerArchivoProyecto(archivo));
    }
    adoptarProyecto(ventana, std::move(proyecto));
    ventana.setSiguienteHabilitado(true);
}

void txFolder_Change(frmMain& ventana) {
    if (g_eligiendo) {
        return;
    }
    ControlesMain& c = ventana.controles();
    const QString ruta = TextoCarpeta(c);
    if (ruta.isEmpty()) {
        ventana.setSiguienteHabilitado(false);
        return;
    }
    auto proyecto = proyectoValido(ventana);
    const bool valido = proyecto != nullptr;
    // A typed path is the file that step 2 loads, as a picked one would be.
    if (valido && ruta != ventana.estado().mArchivo) {
        adoptarProyecto(ventana, std::move(proyecto));
    }
    ventana.setSiguienteHabilitado(valido);
}

void txFolder_KeyPress(frmMain& ventana, int16_t& KeyAscii) {
    if (KeyAscii != kEnter) {
        return;
    }
    KeyAscii = 0;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(ventana.controles().txFolder, &tab);
}

void ValidarArchivoConfiguracion(frmMain& ventana, bool& resultado) {
    resultado = proyectoValido(ventana) != nullptr;
}
