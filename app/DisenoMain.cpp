#include "app/DisenoMain.h"
#include "platform/Fuentes.h"

#include "app/ControlesMain.h"
#include "app/ControlesPropios.h"
#include "app/paso1/DisenoPaso1.h"
#include "app/paso2/TiraPestanas.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/CasillaMultilinea.h"
#include "widgets/common/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <span>

namespace {

using T = TipoControl;

// The stored design: pixels inside each container (15 twips to the pixel).
// clang-format off
const ElementoDiseno kDisenoVentana[] = {
    {"fr", 1, T::Panel, "", -1, 0, 0, 699, 458, "", true},
    {"fr", 2, T::Panel, "", -1, 0, 0, 699, 458, "", false},
    {"fr", 3, T::Panel, "", -1, 0, 0, 699, 458, "", false},
    {"fr", 4, T::Panel, "", -1, 0, 0, 699, 458, "", false},
    {"picLogo", -1, T::Panel, "", -1, 699, 0, 85, 458, ""},
    {"McImageList1", -1, T::Imagenes, "", -1, 700, 10, 32, 32, "", false},
    {"ct", -1, T::Barra, "", -1, 0, 458, 784, 39, ""},
    {"ESTADO", -1, T::Panel, "fr", 1, 2, 437, 695, 21, ""},
    {"lbEstado", -1, T::Etiqueta, "ESTADO", -1, 10, 4, 660, 14, ""},
};

const ElementoDiseno kDiseno[] = {
    // Step 2: numeric heads.
    {"Timer1", -1, T::Reloj, "fr", 2, 0, 0, 0, 0, ""},
    {"Frame7", -1, T::Panel, "fr", 2, 8, 5, 685, 420, ""},
    {"bxFrame7", -1, T::Banda, "Frame7", -1, 0, 0, 685, 22, "nada"},
    {"Frame8", -1, T::Panel, "Frame7", -1, 8, 24, 380, 393, ""},
    {"lbFrame8", -1, T::Etiqueta, "Frame8", -1, 10, 4, 240, 16, "LISTA DE CABEZALES"},
    {"lista2", -1, T::Lista, "Frame8", -1, 8, 24, 364, 290, ""},
    {"List", -1, T::ListaSimple, "Frame8", -1, 8, 24, 100, 100, "", false},
    {"btSel", -1, T::Boton, "Frame8", -1, 8, 320, 86, 24, "Todos"},
    {"btDes", -1, T::Boton, "Frame8", -1, 98, 320, 86, 24, "Ninguno"},
    {"btInv", -1, T::Boton, "Frame8", -1, 188, 320, 86, 24, "Invertir"},
    {"btLimpiar", -1, T::Boton, "Frame8", -1, 278, 320, 94, 24, "&Limpiar"},
    {"imgOk", -1, T::Imagen, "Frame8", -1, 8, 348, 16, 16, "", false},
    {"imgListo", -1, T::Imagen, "Frame8", -1, 28, 348, 16, 16, "", false},
    {"estado1", -1, T::Panel, "Frame8", -1, 0, 371, 376, 21, ""},
    {"lbEjemplo", -1, T::Etiqueta, "estado1", -1, 10, 4, 360, 14, ""},
    {"TabStrip1", -1, T::Pestanas, "Frame7", -1, 396, 36, 280, 376, ""},
    {"Frame9", -1, T::Panel, "Frame7", -1, 398, 58, 276, 358, ""},
    {"lbInicio", -1, T::Etiqueta, "Frame9", -1, 10, 12, 60, 16, "Inicio:"},
    {"upMin", -1, T::Giro, "Frame9", -1, 80, 8, 84, 22, ""},
    {"lbFin", -1, T::Etiqueta, "Frame9", -1, 10, 40, 60, 16, "Fin:"},
    {"upTope", -1, T::Giro, "Frame9", -1, 80, 36, 84, 22, ""},
    {"lbSalto", -1, T::Etiqueta, "Frame9", -1, 10, 68, 60, 16, "Salto:"},
    {"Text3", -1, T::Texto, "Frame9", -1, 80, 64, 84, 22, ""},
    {"Frame10", -1, T::Panel, "Frame9", -1, 166, 2, 106, 72, ""},
    {"lbCifras", -1, T::Etiqueta, "Frame10", -1, 6, 20, 52, 14, "Cantidad:"},
    {"upcifras", -1, T::Giro, "Frame10", -1, 58, 16, 44, 20, "", true, false},
    {"chCifras", -1, T::Casilla, "Frame10", -1, 4, 40, 100, 30, "Autocompletar cifras"},
    {"lbReem", -1, T::Etiqueta, "Frame9", -1, 10, 96, 80, 16, "Reemplazo:"},
    {"txReemplazo", -1, T::Texto, "Frame9", -1, 100, 92, 40, 22, ""},
    {"lbTexAnt", -1, T::Etiqueta, "Frame9", -1, 10, 122, 200, 16, "Texto antes del número:"},
    {"txAntes", -1, T::Texto, "Frame9", -1, 10, 140, 86, 22, ""},
    {"lbTexDes", -1, T::Etiqueta, "Frame9", -1, 10, 166, 200, 16, "Texto después del número:"},
    {"txDespues", -1, T::Texto, "Frame9", -1, 10, 184, 86, 22, ""},
    {"Frame11", -1, T::Panel, "Frame9", -1, 4, 212, 268, 108, ""},
    {"Label2", -1, T::Etiqueta, "Frame11", -1, 6, 18, 184, 16, "1º Cabeza Vertical (X)             :"},
    {"txPosX", -1, T::Texto, "Frame11", -1, 192, 16, 70, 20, ""},
    {"Label8", -1, T::Etiqueta, "Frame11", -1, 6, 40, 184, 16, "1º Cabeza Horizontal (Y)         :"},
    {"txPosY", -1, T::Texto, "Frame11", -1, 192, 38, 70, 20, ""},
    {"Label10", -1, T::Etiqueta, "Frame11", -1, 6, 62, 184, 16, "Incrementar siguientes (X)  en:"},
    {"txIncX", -1, T::Texto, "Frame11", -1, 192, 60, 70, 20, ""},
    {"Label9", -1, T::Etiqueta, "Frame11", -1, 6, 84, 184, 16, "Incrementar siguientes (Y) en :"},
    {"txIncY", -1, T::Texto, "Frame11", -1, 192, 82, 70, 20, ""},
    {"btAplicar", -1, T::Boton, "Frame9", -1, 180, 326, 90, 26, "&Aplicar"},
    {"Frame12", -1, T::Panel, "Frame7", -1, 398, 58, 276, 358, "", false},
    {"Frame18", -1, T::Panel, "Frame12", -1, 4, 142, 268, 122, ""},
    {"lbTipo", -1, T::Etiqueta, "Frame18", -1, 6, 16, 150, 16, "Tipo:"},
    {"cboTipo", -1, T::Combo, "Frame18", -1, 160, 14, 102, 20, ""},
    {"lbIniciial", -1, T::Etiqueta, "Frame18", -1, 6, 38, 150, 16, "Valor inicial:"},
    {"txInic", -1, T::Texto, "Frame18", -1, 160, 36, 102, 20, ""},
    {"lbIncremento", -1, T::Etiqueta, "Frame18", -1, 6, 60, 150, 16, "Salto o incremento"},
    {"txSalto", -1, T::Texto, "Frame18", -1, 160, 58, 102, 20, ""},
    {"lbMacroA", -1, T::Etiqueta, "Frame18", -1, 6, 82, 150, 16, "Texto fijo antes de macro"},
    {"txSerie1", -1, T::Texto, "Frame18", -1, 160, 80, 102, 20, ""},
    {"lbMacroD", -1, T::Etiqueta, "Frame18", -1, 6, 104, 150, 16, "Texto fijo despues de macro"},
    {"txSerie2", -1, T::Texto, "Frame18", -1, 160, 100, 102, 20, ""},
    {"Frame17", -1, T::Panel, "Frame12", -1, 4, 128, 263, 190, ""},
    {"Option3", 0, T::Opcion, "Frame17", -1, 10, 30, 240, 20, "Aplicar macro antes del número"},
    {"Option3", 1, T::Opcion, "Frame17", -1, 10, 60, 240, 20, "Aplicar macro después del número"},
    {"Option3", 2, T::Opcion, "Frame17", -1, 10, 90, 240, 20, "Aplicar macro antes y después"},
    {"btMas", -1, T::Boton, "Frame12", -1, 4, 324, 150, 26, "&Mostrar más Opciones"},
    {"btSeries", -1, T::Boton, "Frame12", -1, 180, 324, 90, 26, "&Aplicar"},
    {"picEspecial", -1, T::Panel, "Frame7", -1, 397, 36, 278, 380, "", false},
    {"bxFrame8", -1, T::Banda, "picEspecial", -1, 0, 0, 278, 22, "nada"},
    {"Option4", 0, T::Opcion, "picEspecial", -1, 8, 32, 118, 20, "ORIGINAL"},
    {"Option4", 1, T::Opcion, "picEspecial", -1, 8, 62, 118, 20, "DUPLICADO"},
    {"Option4", 2, T::Opcion, "picEspecial", -1, 8, 92, 118, 20, "TRIPLICADO"},
    {"Option4", 3, T::Opcion, "picEspecial", -1, 8, 122, 118, 20, "CUADRUPLICADO"},
    {"Option4", 4, T::Opcion, "picEspecial", -1, 8, 152, 118, 20, "QUINTUPLICADO"},
    {"Option4", 5, T::Opcion, "picEspecial", -1, 8, 182, 118, 20, "SEXTUPLICADO"},
    {"Option4", 6, T::Opcion, "picEspecial", -1, 8, 212, 118, 20, "SEPTUPLICADO"},
    {"Option4", 7, T::Opcion, "picEspecial", -1, 8, 242, 118, 20, "OCTUPLICADO"},
    {"Option4", 8, T::Opcion, "picEspecial", -1, 8, 272, 118, 20, "NONUPLICADO"},
    {"Option4", 9, T::Opcion, "picEspecial", -1, 8, 302, 118, 20, "DECUPLICADO"},
    {"Text1", 0, T::Texto, "picEspecial", -1, 130, 31, 140, 22, ""},
    {"Text1", 1, T::Texto, "picEspecial", -1, 130, 61, 140, 22, ""},
    {"Text1", 2, T::Texto, "picEspecial", -1, 130, 91, 140, 22, ""},
    {"Text1", 3, T::Texto, "picEspecial", -1, 130, 121, 140, 22, ""},
    {"Text1", 4, T::Texto, "picEspecial", -1, 130, 151, 140, 22, ""},
    {"Text1", 5, T::Texto, "picEspecial", -1, 130, 181, 140, 22, ""},
    {"Text1", 6, T::Texto, "picEspecial", -1, 130, 211, 140, 22, ""},
    {"Text1", 7, T::Texto, "picEspecial", -1, 130, 241, 140, 22, ""},
    {"Text1", 8, T::Texto, "picEspecial", -1, 130, 271, 140, 22, ""},
    {"Text1", 9, T::Texto, "picEspecial", -1, 130, 301, 140, 22, ""},
    {"Command1", -1, T::Boton, "picEspecial", -1, 180, 342, 90, 26, "Aplicar"},

    // Step 2: dynamic-text table.
    {"Frame19", -1, T::Panel, "fr", 2, 8, 5, 685, 420, "", false},
    {"bxTitulo1", -1, T::Banda, "Frame19", -1, 0, 0, 685, 22, "nada"},
    {"Frame20", -1, T::Panel, "Frame19", -1, 8, 28, 669, 386, ""},
    {"lbCol", -1, T::Etiqueta, "Frame20", -1, 8, 18, 60, 16, "Columnas:"},
    {"txtColumns", -1, T::Texto, "Frame20", -1, 70, 14, 50, 22, ""},
    {"lbRow", -1, T::Etiqueta, "Frame20", -1, 130, 18, 40, 16, "Filas:"},
    {"txtRows", -1, T::Texto, "Frame20", -1, 172, 14, 60, 22, ""},
    {"cmdSet", -1, T::Boton, "Frame20", -1, 240, 12, 80, 26, "&Asignar"},
    {"cmdCut", -1, T::Boton, "Frame20", -1, 340, 12, 60, 26, "Cortar"},
    {"cmdCopy", -1, T::Boton, "Frame20", -1, 404, 12, 60, 26, "Copiar"},
    {"cmdPaste", -1, T::Boton, "Frame20", -1, 468, 12, 60, 26, "Pegar"},
    {"cmdDelete", -1, T::Boton, "Frame20", -1, 532, 12, 60, 26, "Borrar"},
    {"cmdExcel", -1, T::Boton, "Frame20", -1, 596, 12, 64, 26, "Planilla"},
    {"Grid1", -1, T::Grilla, "Frame20", -1, 8, 46, 653, 332, ""},
    {"txtEdit", -1, T::Quill, "Frame20", -1, 8, 46, 100, 22, "", false},

};
// clang-format on

QWidget* crearIntrinseco(const ElementoDiseno& e, QWidget* padre) {
    const QString caption = QString::fromUtf8(e.caption);
    switch (e.tipo) {
    case T::Panel: {
        auto* p = new PictureBox(padre);
        p->setFont(FuentePrograma(QStringLiteral("Tahoma"), 9, true));
        return p;
    }
    case T::Etiqueta:
        return new QLabel(caption, padre);
    case T::Opcion:
        return new QRadioButton(caption, padre);
    case T::Boton:
        return new QPushButton(caption, padre);
    case T::Casilla:
        return new CasillaMultilinea(caption, padre);
    case T::Texto:
        return new QLineEdit(caption, padre);
    case T::Memo: {
        auto* m = new QPlainTextEdit(caption, padre);
        // Tab moves on to the next control, as in every text box of the window; it is never typed.
        m->setTabChangesFocus(true);
        return m;
    }
    case T::Combo:
        return new QComboBox(padre);
    case T::Pestanas: {
        auto* t = new TiraPestanas(padre);
        t->addTab(QStringLiteral("AUTOMATICO"));
        t->addTab(QStringLiteral("MANUAL"));
        t->setCurrentIndex(1);
        return t;
    }
    case T::ListaSimple:
        return new QListWidget(padre);
    case T::Imagen:
        return new QLabel(padre);
    case T::Linea: {
        auto* l = new QFrame(padre);
        l->setFrameShape(e.w >= e.h ? QFrame::HLine : QFrame::VLine);
        return l;
    }
    default:
        return nullptr;
    }
}

QString clave(const QString& nombre, int indice) {
    return indice < 0 ? nombre : QStringLiteral("%1(%2)").arg(nombre).arg(indice);
}

// Places the rows in order; a row whose container is not made yet is left out.
void construir(std::span<const ElementoDiseno> filas, QWidget* cliente, QHash<QString, QWidget*>& creados) {
    for (const ElementoDiseno& e : filas) {
        const QString nombre = QString::fromLatin1(e.nombre);
        const QString contenedor = QString::fromLatin1(e.contenedor);
        QWidget* padre = contenedor.isEmpty() ? cliente : creados.value(clave(contenedor, e.contenedorIndice));
        if (!padre) {
            continue;
        }
        if (e.tipo == T::Reloj) {
            auto* t = new QTimer(padre);
            t->setObjectName(nombre);
            continue;
        }
        QWidget* w = crearIntrinseco(e, padre);
        const bool propio = !w;
        if (propio) {
            w = CrearControlPropio(e, padre);
        }
        if (!w) {
            continue;
        }
        w->setObjectName(nombre);
        if (e.tipo != T::Panel) {
            // The bold font of a panel is for its frame caption, not for the controls inside it.
            w->setFont(FuentePrograma(QStringLiteral("Tahoma"), 9));
        }
        if (e.indice >= 0) {
            setIndiceControl(w, e.indice);
        }
        w->setGeometry(e.x, e.y, e.w, e.h);
        if (propio && e.tipo != T::Quill && e.caption[0] != '\0') {
            setCaptionControl(w, QString::fromUtf8(e.caption));
        }
        w->setVisible(e.visible);
        PonerHabilitado(w, e.enabled);
        creados.insert(clave(nombre, e.indice), w);
    }
}

} // namespace

void ConstruirDisenoMain(QWidget* cliente, ControlesMain& c) {
    QHash<QString, QWidget*> creados;
    // The window's own rows, then each step's slice, in the order the controls are made (it is also the
    // keyboard's order).
    const std::span<const ElementoDiseno> tramos[] = {kDisenoVentana, DisenoPaso1(), kDiseno};
    for (const std::span<const ElementoDiseno> tramo : tramos) {
        construir(tramo, cliente, creados);
    }
    EnlazarControlesMain(cliente, c);
}

void ConstruirFilasDiseno(std::span<const ElementoDiseno> filas, QWidget* panel) {
    QHash<QString, QWidget*> creados;
    creados.insert(clave(panel->objectName(), indiceControl(panel)), panel);
    construir(filas, panel, creados);
}
