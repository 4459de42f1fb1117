// Window design files and the property bags they fill: any file gives every control of ours, and the
// text box, settings it can hold.
#include "EntornoFuzz.h"

#include "core/base/IniFile.h"
#include "core/base/Windows1252.h"
#include "platform/BolsaAjustes.h"
#include "platform/MsgBox.h"
#include "quillfield/QuillEdit.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/DisenoVentana.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QWidget>

namespace {

template <typename T> T* control(QWidget* padre, const char* nombre) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

QWidget* ventana() {
    static QWidget* v = [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmMain"));
        control<McImageList>(w, "McImageList1");
        control<upDown>(w, "upCabezas");
        control<upDown>(w, "upPag");
        control<McListBox>(w, "lista");
        control<bxTitulo>(w, "bxTitulo1");
        control<ctAsitente>(w, "ctAsitente1");
        return w;
    }();
    return v;
}

QuillEdit& cajaTexto() {
    static auto* q = new QuillEdit;
    return *q;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    MsgBoxGuion guion;
    DisenoVentana diseno;
    diseno.archivo().cargarTexto(decodificarWindows1252(BytesFuzz(datos, tamano)));
    diseno.archivo().setRuta(CarpetaFuzz() + QStringLiteral("/programa/Diseno/frmFuzz.ini"));
    diseno.leerTodos(ventana());

    // Each section as the bag of the text box, and read with the bag's typed readers.
    const IniFile& ini = diseno.archivo();
    for (const QString& seccion : ini.secciones()) {
        PropertyBag bolsa;
        bolsa.setCarpeta(CarpetaFuzz() + QStringLiteral("/programa/Diseno"));
        bolsa.cargar(ini, seccion);
        BolsaAjustes ajustes;
        for (const QString& clave : bolsa.claves()) {
            ajustes.poner(clave, bolsa.texto(clave));
            (void)bolsa.leerColor(clave, 0);
            (void)bolsa.leerFuente(clave, QFont());
        }
        cajaTexto().Load(ajustes);
    }
    return 0;
}
