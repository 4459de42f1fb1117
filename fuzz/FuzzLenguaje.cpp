// Language files: any file puts its captions, hints and messages on a window with every kind of control.
#include "EntornoFuzz.h"

#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

template <typename T> T* control(QWidget* padre, const char* nombre, int indice = -1) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    if (indice >= 0) {
        // Two radio buttons can then share the name Option1 as indices 0 and 1, as the window
        // built below does.
        setIndiceControl(w, indice);
    }
    return w;
}

QWidget* ventana() {
    // Built once by the static lambda and kept across inputs, without a parent.
    static QWidget* v = [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmMain"));
        control<QPushButton>(w, "Command1");
        control<QCheckBox>(w, "chEspecial");
        control<QRadioButton>(w, "Option1", 0);
        control<QRadioButton>(w, "Option1", 1);
        control<QRadioButton>(w, "Option3");
        control<QLabel>(w, "lbPic11");
        control<QGroupBox>(w, "bxFrame2");
        control<QLineEdit>(w, "txFolder");
        control<ctAsitente>(w, "ctAsitente1");
        control<bxTitulo>(w, "bxTitulo1");
        // Gives the language loader a named action beside the widgets.
        auto* a = new QAction(w);
        a->setObjectName(QStringLiteral("mnuArchivo"));
        return w;
    }();
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    MsgBoxGuion guion;
    // Written into the Language folder that LLVMFuzzerInitialize created, then made the current
    // language file before CargarIdioma reads it.
    EscribirArchivoFuzz(QStringLiteral("programa/Language/vqzFuzz.ini"), BytesFuzz(datos, tamano));
    setArchivoLenguaje(QStringLiteral("vqzFuzz.ini"));
    CargarIdioma(ventana(), QStringLiteral("vqzFuzz.ini"));
    // MensajeO is asked for three keys with "propio" as the fallback; the results are discarded.
    for (const char* clave : {"Msg001", "Msg010", "Msg999"}) {
        (void)MensajeO(QString::fromLatin1(clave), QStringLiteral("propio"));
    }
    return 0;
}
