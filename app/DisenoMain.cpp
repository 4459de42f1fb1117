/*
 * Builds every control of the main window from flat design rows, then hands the finished tree to
 * EnlazarControlesMain to fill the typed pointers. The rows come from three tables read in a fixed
 * order: the window's own rows, the step 2 rows from DisenoPaso2(), then the rows after step 2.
 * Each row names its container by name and index, and that container is looked up among the
 * controls already made, so a container's row must come before every row placed inside it. Kinds
 * that Qt provides are made here; every other kind goes to CrearControlPropio.
 */
#include "app/DisenoMain.h"
#include "platform/Fuentes.h"

#include "app/ControlesMain.h"
#include "app/ControlesPropios.h"
#include "app/paso2/DisenoPaso2.h"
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
#include <vector>

namespace {

using T = TipoControl;

// The stored design: pixels inside each container (15 twips to the pixel).
// clang-format off
const ElementoDiseno kDiseno[] = {
    {"fr", 1, T::Panel, "", -1, 0, 0, 699, 458, "", true},
    {"fr", 2, T::Panel, "", -1, 0, 0, 699, 458, "", false},
    {"fr", 3, T::Panel, "", -1, 0, 0, 699, 458, "", false},
    {"fr", 4, T::Panel, "", -1, 0, 0, 699, 458, "", false},
    {"picLogo", -1, T::Panel, "", -1, 699, 0, 85, 458, ""},
    {"McImageList1", -1, T::Imagenes, "", -1, 700, 10, 32, 32, "", false},
    {"ct", -1, T::Barra, "", -1, 0, 458, 784, 39, ""},
    {"ESTADO", -1, T::Panel, "fr", 1, 2, 437, 695, 21, ""},
    {"lbEstado", -1, T::Etiqueta, "ESTADO", -1, 10, 4, 660, 14, ""},

    // Step 1: source and kind.
    {"Frame2", -1, T::Panel, "fr", 1, 8, 5, 685, 140, ""},
    {"bxFrame2", -1, T::Banda, "Frame2", -1, 0, 0, 685, 22, "nada"},
    {"Frame3", -1, T::Panel, "Frame2", -1, 8, 30, 400, 104, ""},
    {"Option1", 0, T::Opcion, "Frame3", -1, 14, 22, 250, 20, "Crear uno nuevo"},
    {"Option1", 1, T::Opcion, "Frame3", -1, 14, 46, 250, 20, "Seleccionar un archivo existente"},
    {"txFolder", -1, T::Quill, "Frame3", -1, 14, 70, 340, 26, "", true, false},
    {"btFolder", -1, T::Boton, "Frame3", -1, 360, 70, 28, 26, "..."},
    {"Frame4", -1, T::Panel, "Frame2", -1, 416, 30, 261, 104, ""},
    {"Option2", 0, T::Opcion, "Frame4", -1, 14, 22, 235, 20, "Numérico incremental"},
    {"Option2", 1, T::Opcion, "Frame4", -1, 14, 46, 235, 20, "Campo de texto dinámico"},

    // Step 1: counts and field names.
    {"Frame6", -1, T::Panel, "fr", 1, 8, 150, 685, 282, "", false, false},
    {"bxFrame5", -1, T::Banda, "Frame6", -1, 0, 0, 250, 22, "nada"},
    {"lbPic11", -1, T::Etiqueta, "Frame6", -1, 10, 40, 130, 18, "Número de cabezas:", true, false},
    {"upCabezas", -1, T::Giro, "Frame6", -1, 145, 37, 90, 22, ""},
    {"lbPic12", -1, T::Etiqueta, "Frame6", -1, 10, 72, 130, 18, "Números a imprimir:", true, false},
    {"upPag", -1, T::Giro, "Frame6", -1, 145, 69, 90, 22, ""},
    {"Line1", -1, T::Linea, "Frame6", -1, 10, 104, 235, 1, ""},
    {"Line2", -1, T::Linea, "Frame6", -1, 10, 106, 235, 1, ""},
    {"Line3", -1, T::Linea, "Frame6", -1, 252, 26, 1, 248, ""},
    {"Line4", -1, T::Linea, "Frame6", -1, 254, 26, 1, 248, ""},
    {"bxFrame6", -1, T::Banda, "Frame6", -1, 258, 0, 427, 22, "nada"},
    {"lista", -1, T::Lista, "Frame6", -1, 266, 30, 220, 244, ""},
    {"txPred", -1, T::Quill, "Frame6", -1, 494, 30, 183, 44, "#", true, false},
    {"chPred", -1, T::Casilla, "Frame6", -1, 494, 78, 183, 20, "Usar este nombre de campo", true, false},
    {"chEspecial", -1, T::Casilla, "Frame6", -1, 494, 102, 183, 34, "Incluir cabezal <ESPECIAL> (Original/Duplicado)", true, false},
    {"Command2", -1, T::Boton, "Frame6", -1, 494, 140, 183, 24, "Agregar campo especial"},
    {"txEdit", -1, T::Quill, "Frame6", -1, 494, 172, 183, 44, "", true, false},
    {"btEdit", -1, T::Boton, "Frame6", -1, 494, 220, 183, 24, "Cambiar nombre"},

    // Step 2: the window's timer; the page places the rest.
    {"Timer1", -1, T::Reloj, "fr", 2, 0, 0, 0, 0, ""},
};

// After the rows of step 2's panel (app/paso2/DisenoPaso2.cpp).
const ElementoDiseno kDisenoDespuesPaso2[] = {
    // Step 3: preview.
    {"LBCOLOR", 0, T::Etiqueta, "fr", 3, 0, 0, 8, 8, "", false},
    {"LBCOLOR", 1, T::Etiqueta, "fr", 3, 0, 0, 8, 8, "", false},
    {"Frame13", -1, T::Panel, "fr", 3, 8, 5, 684, 420, ""},
    {"bxFrame13", -1, T::Banda, "Frame13", -1, 0, 0, 684, 22, "nada"},
    {"LWPrevia", -1, T::Informe, "Frame13", -1, 8, 28, 556, 384, ""},
    {"LWPrevia1", -1, T::Informe, "Frame13", -1, 8, 28, 556, 384, "", false},
    {"Frame16", -1, T::Panel, "Frame13", -1, 570, 28, 106, 384, ""},
    {"btSel1", -1, T::Boton, "Frame16", -1, 8, 12, 90, 24, "Todos"},
    {"btDes1", -1, T::Boton, "Frame16", -1, 8, 40, 90, 24, "Ninguno"},
    {"btInv1", -1, T::Boton, "Frame16", -1, 8, 68, 90, 24, "Invertir"},
    {"Line5", -1, T::Linea, "Frame16", -1, 8, 98, 90, 1, ""},
    {"btSelPar", -1, T::Boton, "Frame16", -1, 8, 104, 90, 24, "Pares"},
    {"btSelImpar", -1, T::Boton, "Frame16", -1, 8, 132, 90, 24, "Impares"},
    {"btSelCada", -1, T::Boton, "Frame16", -1, 8, 160, 90, 24, "Cada"},
    {"txCada", -1, T::Texto, "Frame16", -1, 8, 188, 42, 22, "1"},
    {"txCada1", -1, T::Texto, "Frame16", -1, 56, 188, 42, 22, "1"},
    {"Line6", -1, T::Linea, "Frame16", -1, 8, 216, 90, 1, ""},
    {"btMed", -1, T::Boton, "Frame16", -1, 8, 222, 90, 24, "Medios", false},
    {"btDel", -1, T::Boton, "Frame16", -1, 8, 250, 90, 24, "Borrar"},
    {"Line7", -1, T::Linea, "Frame16", -1, 8, 280, 90, 1, ""},
    {"btVol", -1, T::Boton, "Frame16", -1, 8, 286, 90, 24, "Sentido"},
    {"Line8", -1, T::Linea, "Frame16", -1, 8, 316, 90, 1, ""},
    {"chSeleccion", -1, T::Casilla, "Frame16", -1, 8, 322, 94, 56, "Actuar sólo sobre selección"},

    // Step 4: destination, comment and recent files.
    {"Frame14", -1, T::Panel, "fr", 4, 8, 5, 685, 420, ""},
    {"bxFrame14", -1, T::Banda, "Frame14", -1, 0, 0, 685, 22, "nada"},
    {"Frame15", -1, T::Panel, "Frame14", -1, 8, 28, 669, 112, ""},
    {"lbPic51", -1, T::Etiqueta, "Frame15", -1, 10, 20, 400, 16, "Guardar plantila de texto (*.txt) en:"},
    {"txPath", -1, T::Texto, "Frame15", -1, 10, 40, 560, 22, ""},
    {"btCarpeta", -1, T::Boton, "Frame15", -1, 576, 38, 40, 26, "..."},
    {"btExaminar", -1, T::Boton, "Frame15", -1, 620, 38, 40, 26, "Ver"},
    {"Check3", -1, T::Casilla, "Frame15", -1, 10, 68, 400, 18, "Guardar archivo de configuración"},
    {"Check1", -1, T::Casilla, "Frame15", -1, 10, 88, 400, 18, "Guardar plantilla como Unicode (para XP)"},
    {"Picture1", -1, T::Panel, "Frame14", -1, 8, 146, 669, 80, ""},
    {"Text2", -1, T::Memo, "Picture1", -1, 6, 20, 657, 54, "Text2"},
    {"Picture7", -1, T::Panel, "Frame14", -1, 8, 232, 669, 182, ""},
    {"ListView1", -1, T::Informe, "Picture7", -1, 6, 20, 546, 156, ""},
    {"Command3", -1, T::Boton, "Picture7", -1, 558, 20, 106, 26, "&Eliminar Actual"},
    {"Command4", -1, T::Boton, "Picture7", -1, 558, 50, 106, 26, "&Ver Archivo"},
    {"Command5", -1, T::Boton, "Picture7", -1, 558, 80, 106, 26, "Eliminar Todo"},
};
// clang-format on

QWidget* crearIntrinseco(const ElementoDiseno& e, QWidget* padre) {
    // Captions are decoded as UTF-8 because the tables hold accented text such as "Numérico
    // incremental"; the caller reads names and container names as Latin-1.
    const QString caption = QString::fromUtf8(e.caption);
    // Returns null for every kind without a case here, such as Quill, Giro, Lista, Banda, Barra,
    // Informe and Imagenes, which tells ConstruirDisenoMain to try CrearControlPropio instead.
    switch (e.tipo) {
    case T::Panel: {
        auto* p = new PictureBox(padre);
        // Only panels get the bold font; ConstruirDisenoMain leaves a panel's font as set here and
        // gives every other kind the plain font.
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
    // The strip always starts with two tabs, and index 1 makes MANUAL the selected one.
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
        // The orientation follows the shape: Line1 at 235 by 1 becomes a horizontal rule and Line3
        // at 1 by 248 a vertical one; a square shape counts as horizontal.
        l->setFrameShape(e.w >= e.h ? QFrame::HLine : QFrame::VLine);
        return l;
    }
    default:
        return nullptr;
    }
}

} // namespace

// A row is skipped without error when its container was not made or when neither creator makes its
// kind, and so is every row placed inside it, because a skipped control never enters the lookup
// table.
void ConstruirDisenoMain(QWidget* cliente, ControlesMain& c) {
    QHash<QString, QWidget*> creados;
    // The three tables are joined in this order; an order that put a child before its container
    // would drop that child.
    std::vector<ElementoDiseno> filas(std::begin(kDiseno), std::end(kDiseno));
    const std::span<const ElementoDiseno> paso2 = DisenoPaso2();
    filas.insert(filas.end(), paso2.begin(), paso2.end());
    filas.insert(filas.end(), std::begin(kDisenoDespuesPaso2), std::end(kDisenoDespuesPaso2));
    // Builds the lookup key: a row with index -1 is keyed by its bare name, an indexed row as
    // name(index). For example, the panel row fr with index 1 is stored as "fr(1)", and ESTADO,
    // whose container is "fr" with index 1, looks up that same key.
    auto clave = [](const QString& nombre, int indice) {
        return indice < 0 ? nombre : QStringLiteral("%1(%2)").arg(nombre).arg(indice);
    };
    for (const ElementoDiseno& e : filas) {
        const QString nombre = QString::fromLatin1(e.nombre);
        const QString contenedor = QString::fromLatin1(e.contenedor);
        // An empty container name places the control straight in the client area; otherwise
        // value() returns null when the container is not in the table yet.
        QWidget* padre = contenedor.isEmpty() ? cliente : creados.value(clave(contenedor, e.contenedorIndice));
        if (!padre) {
            continue;
        }
        // A timer is not a widget: it only gets its parent and object name, so that
        // EnlazarControlesMain can find it with findChild. It never enters the lookup table, so no
        // row can be placed inside it.
        if (e.tipo == T::Reloj) {
            auto* t = new QTimer(padre);
            t->setObjectName(nombre);
            continue;
        }
        QWidget* w = crearIntrinseco(e, padre);
        // Records whether the program's own creator made the control, because only those controls
        // get their caption set below.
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
        // Only rows with an index of 0 or more, such as Option1(0) and Option1(1), are marked as
        // members of a control array.
        if (e.indice >= 0) {
            setIndiceControl(w, e.indice);
        }
        // Coordinates are pixels relative to the parent found above, not to the client area.
        w->setGeometry(e.x, e.y, e.w, e.h);
        // Qt's own controls already took their caption in the constructor. Quill boxes are left
        // out, so txPred's "#" never goes through setCaptionControl, and an empty caption is never
        // passed on.
        if (propio && e.tipo != T::Quill && e.caption[0] != '\0') {
            setCaptionControl(w, QString::fromUtf8(e.caption));
        }
        w->setVisible(e.visible);
        PonerHabilitado(w, e.enabled);
        // Only controls that reach this line can be containers; a second row with the same key
        // would replace the first here, and later children would go to the newer control.
        creados.insert(clave(nombre, e.indice), w);
    }
    // The pointers are filled only after every row exists, by looking controls up by object name
    // under the client area.
    EnlazarControlesMain(cliente, c);
}
