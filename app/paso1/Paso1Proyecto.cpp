// Step 1: choosing an existing project file with the folder button or by typing its path.
#include "app/paso1/Paso1.h"

#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int16_t kEnter = 13;
constexpr ColorWin kBlanco = 0x00FFFFFF;

class Eligiendo {
public:
    explicit Eligiendo(bool& eligiendo) : m_eligiendo(eligiendo), m_antes(eligiendo) { m_eligiendo = true; }
    ~Eligiendo() { m_eligiendo = m_antes; }
    Eligiendo(const Eligiendo&) = delete;
    Eligiendo& operator=(const Eligiendo&) = delete;

private:
    bool& m_eligiendo;
    bool m_antes;
};

void bandaActiva(bxTitulo* banda) {
    banda->setFillColor(ColorOscuro());
    banda->setBorderColor(ColorOscuro());
    banda->setForeColor(kBlanco);
}

// A count from the file fits its box: a number within the box's range. Anything else would sit in the
// box as no count at all (or wrap to the other end of the range) and the steps after would work from it.
bool conteoEnRango(const ConteoTrabajo& conteo, const upDown* caja) {
    return conteo.numerico() && conteo.numero() >= caja->min() && conteo.numero() <= caja->max();
}

QString textoTipoNoValido() {
    return ArchivoLenguaje() == QStringLiteral("vqzIng.ini")
               ? QStringLiteral("The selected file is not a project file of a known kind.")
               : QStringLiteral("El archivo seleccionado no es un archivo de proyecto de un tipo conocido.");
}

} // namespace

// The file the path box names, read; none when it is no project file of a known kind. A file of an unknown
// kind is refused with a message and the box is emptied.
std::shared_ptr<const DescripcionTrabajo> Paso1::proyectoValido() {
    m_e.mMensaje.clear();
    const QString ruta = carpeta();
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
        m_e.mMensaje = textoTipoNoValido();
        MsgBox(m_e.mMensaje, vbCritical | vbOKOnly);
        m_c.txFolder->setText(QString());
    }
    m_c.txFolder->SetFocus();
    return nullptr;
}

// Takes the file as the job's project: its name in the title, its kind from the extension, its counts,
// and step 1 ready to go on. A file whose counts do not fit their boxes is damaged: its message, and the
// program ends (false).
bool Paso1::adoptarProyecto(std::shared_ptr<const DescripcionTrabajo> proyecto) {
    EstadoTrabajo& e = m_e;
    Controles& c = m_c;
    if (!conteoEnRango(proyecto->general.cabezas, c.upCabezas) || !conteoEnRango(proyecto->general.paginas, c.upPag)) {
        e.mMensaje = MensajeO(QStringLiteral("Msg069"),
                              QStringLiteral("Archivo de configuraci\u00F3n da\u00F1ado. El sistema se cerrar\u00E1"));
        MsgBox(e.mMensaje, vbCritical | vbOKOnly);
        FinPrograma();
        tomarProyecto(false);
        return false;
    }
    const QString ruta = proyecto->lectura.ruta;
    // Kept before the counts change: the field list they refill reads its names from it.
    AdoptarProyecto(e, std::move(proyecto));
    // Nothing of the previous job's table may come back, whatever kind this file is or becomes.
    m_enlaces.VaciarTabla();
    e.mNombreProyecto = NombreDeArchivo(ruta, false);
    const QString extension = ExtensionDeArchivo(ruta);
    m_enlaces.PonerTitulo(e.mNombreProyecto + QStringLiteral(".") + extension + QStringLiteral(" - "));

    if (e.mExtensionInicial.isEmpty()) {
        e.mExtensionInicial = extension;
    }
    const QString clase = extension.toLower();
    if (clase == QStringLiteral("wqz") || clase == QStringLiteral("vqz")) {
        ElegirTipo(clase == QStringLiteral("wqz"));
    } else {
        e.mExtension.clear();
    }

    // The file's counts are the job's; the boxes then show them.
    const AjustesGenerales cantidades = e.mProyecto->general;
    const QString cabezasAntes = c.upCabezas->Text();
    setConteos(cantidades.cabezas, cantidades.paginas);
    // The field list follows the count box; with an unchanged count it must still show this file's names.
    if (c.upCabezas->Text() == cabezasAntes) {
        LlenarListaCabezas();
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

    m_enlaces.MostrarSoloPaso1();
    m_enlaces.setAnteriorHabilitado(false);
    tomarProyecto(true);
    return true;
}

void Paso1::tomarProyecto(bool tomado) {
    m_e.mProyectoAdoptado = tomado;
    EstadoCambiado();
}

bool Paso1::btFolder_Click() {
    QString archivo = m_e.mArchivo;
    if (!m_enlaces.ElegirArchivo(archivo)) {
        return false;
    }
    {
        // A file is a project to open whatever source was chosen before; the box's old path is not checked.
        const Eligiendo eligiendo(m_eligiendo);
        ElegirExistente();
        m_c.txFolder->setText(archivo);
    }
    auto proyecto = proyectoValido();
    if (!proyecto) {
        // A file the check refuses is never loaded: the job stays as it was, and Next stays off.
        tomarProyecto(false);
        return true;
    }
    if (proyecto->lectura.ruta != archivo) {
        // The box did not keep the path as chosen: the job is the chosen file, as before.
        proyecto = std::make_shared<const DescripcionTrabajo>(LeerArchivoProyecto(archivo));
    }
    return adoptarProyecto(std::move(proyecto));
}

bool Paso1::AbrirProyecto() {
    return btFolder_Click();
}

void Paso1::NuevoTrabajo(bool texto) {
    ElegirNuevo();
    ElegirTipo(texto);
    EstadoCambiado();
}

void Paso1::VolverAlProyecto() {
    // Copies: setting a count refills the field list, which looks the project up again.
    const AjustesGenerales cantidades = ProyectoAbierto(m_e).general;
    setConteos(cantidades.cabezas, cantidades.paginas);
    LlenarListaCabezas();
    HabilitarConteos(false);
    EstadoCambiado();
}

void Paso1::ComprobarCarpeta() {
    if (m_eligiendo) {
        return;
    }
    auto proyecto = proyectoValido();
    if (!proyecto) {
        tomarProyecto(false);
        return;
    }
    // The counts and kind may have been reset by a new project meanwhile: the file sets them again.
    adoptarProyecto(std::move(proyecto));
}

void Paso1::txFolder_Change() {
    if (m_eligiendo) {
        return;
    }
    const QString ruta = carpeta();
    if (ruta.isEmpty()) {
        tomarProyecto(false);
        return;
    }
    auto proyecto = proyectoValido();
    if (!proyecto) {
        tomarProyecto(false);
        return;
    }
    // A typed path is the file that step 2 loads, as a picked one would be; the file taken already stays.
    if (ruta != m_e.mArchivo) {
        adoptarProyecto(std::move(proyecto));
    } else {
        tomarProyecto(true);
    }
}

void Paso1::txFolder_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != kEnter) {
        return;
    }
    KeyAscii = 0;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(m_c.txFolder, &tab);
}

void Paso1::ValidarArchivoConfiguracion(bool& resultado) {
    resultado = proyectoValido() != nullptr;
}
