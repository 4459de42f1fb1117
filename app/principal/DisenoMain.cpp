#include "app/principal/DisenoMain.h"
#include "platform/Fuentes.h"

#include "app/paso2/TiraPestanas.h"
#include "app/principal/ControlesMain.h"
#include "app/principal/ControlesPropios.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/CasillaMultilinea.h"
#include "widgets/common/Controles.h"
#include "widgets/common/FilaDisenoInvalida.h"
#include "widgets/common/ListaComboAccesible.h"
#include "widgets/common/NombresAccesibles.h"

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

// The window's own rows of the stored design: pixels inside each container (15 twips to the pixel).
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
    {"Timer1", -1, T::Reloj, "fr", 2, 0, 0, 0, 0, ""},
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
        ListaComboAccesible::instalar();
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

// Places the rows in order. A row whose container no earlier row made, a row the window holds already
// (same name and index), or a label no row of the slice makes, is a mistake in the table: construction
// stops there, naming the row.
void construir(std::span<const ElementoDiseno> filas, QWidget* cliente, QHash<QString, QWidget*>& creados) {
    QWidget* ventana = cliente->window();
    for (const ElementoDiseno& e : filas) {
        const QString nombre = QString::fromLatin1(e.nombre);
        const QString contenedor = QString::fromLatin1(e.contenedor);
        if (buscarControl(ventana, nombre, e.indice)) {
            throw FilaDisenoInvalida::duplicada(clave(nombre, e.indice));
        }
        QWidget* padre = contenedor.isEmpty() ? cliente : creados.value(clave(contenedor, e.contenedorIndice));
        if (!padre) {
            throw FilaDisenoInvalida::sinContenedor(clave(contenedor, e.contenedorIndice), clave(nombre, e.indice));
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
    // A label may follow the control it names in the table; it must be one of the slice's rows.
    for (const ElementoDiseno& e : filas) {
        if (!e.rotulo) {
            continue;
        }
        const QString fila = clave(QString::fromLatin1(e.nombre), e.indice);
        QWidget* rotulo = creados.value(QString::fromLatin1(e.rotulo));
        if (!rotulo) {
            throw FilaDisenoInvalida::sinRotulo(QString::fromLatin1(e.rotulo), fila);
        }
        if (QWidget* control = creados.value(fila)) {
            NombrarConRotulo(control, rotulo);
        }
    }
}

} // namespace

void ConstruirDisenoMain(QWidget* cliente, ControlesMain& c) {
    QHash<QString, QWidget*> creados;
    construir(kDisenoVentana, cliente, creados);
    EnlazarControlesMain(cliente, c);
}

void ConstruirFilasDiseno(std::span<const ElementoDiseno> filas, QWidget* panel) {
    QHash<QString, QWidget*> creados;
    creados.insert(clave(panel->objectName(), indiceControl(panel)), panel);
    construir(filas, panel, creados);
}
