// The names a screen reader gets for the controls of the design tables come from the labels their rows name,
// not from where the controls stand: moving a row or adding a control beside a label renames nothing else.
#include "app/paso1/DisenoPaso1.h"
#include "app/paso2/DisenoPaso2.h"
#include "app/paso3/DisenoPaso3.h"
#include "app/paso4/DisenoPaso4.h"
#include "app/principal/DisenoMain.h"
#include "support/LectorPantalla.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/common/NombresAccesibles.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using T = TipoControl;
using Nombres = std::map<QString, QString>;

const char* const kNueva = "chNueva";

// One step's rows built into its panel, as the window builds them, and named: each named control's name
// and those of its parts that take the keyboard, by control and class.
Nombres nombrar(int paso, const std::vector<ElementoDiseno>& filas) {
    LectorPantalla lector;
    QWidget ventana;
    auto* panel = new PictureBox(&ventana);
    panel->setObjectName(QStringLiteral("fr"));
    setIndiceControl(panel, paso);
    ConstruirFilasDiseno(filas, panel);
    PonerNombresAccesibles(&ventana);
    Nombres nombres;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        QWidget* control = w;
        while (control && !esControlConNombre(control)) {
            control = control->parentWidget();
        }
        if (!control || control->objectName() == QLatin1String(kNueva) ||
            (w != control && !(w->focusPolicy() & Qt::TabFocus))) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        nombres[claveControl(control) + u'/' + QString::fromLatin1(w->metaObject()->className())] =
            iface ? iface->text(QAccessible::Name) : QString();
    }
    return nombres;
}

std::vector<ElementoDiseno> filasDe(int paso) {
    const std::span<const ElementoDiseno> pasos[] = {DisenoPaso1(), DisenoPaso2(), DisenoPaso3(), DisenoPaso4()};
    const auto filas = pasos[paso - 1];
    return {filas.begin(), filas.end()};
}

// What changed between two namings, for the failure report.
std::string cambios(const Nombres& antes, const Nombres& ahora) {
    std::string r;
    for (const auto& [clave, nombre] : antes) {
        const auto it = ahora.find(clave);
        const QString nuevo = it == ahora.end() ? QStringLiteral("(gone)") : it->second;
        if (nuevo != nombre) {
            r += (clave + QStringLiteral(": \"%1\" became \"%2\"; ").arg(nombre, nuevo)).toStdString();
        }
    }
    return r;
}

} // namespace

TEST(NombresDiseno, ALabelledRowsBoxIsNamedByItsLabel) {
    const Nombres nombres = nombrar(2, filasDe(2));
    EXPECT_EQ(nombres.at("upMin/upDown"), "Inicio");
    EXPECT_EQ(nombres.at("upMin/QLineEdit"), "Inicio");
    EXPECT_EQ(nombres.at("txAntes/QLineEdit"), "Texto antes del número");
    EXPECT_EQ(nombres.at("Text1(3)/QLineEdit"), "CUADRUPLICADO");
    EXPECT_EQ(nombres.at("txPosX/QLineEdit"), "1º Cabeza Vertical (X)");
}

TEST(NombresDiseno, ACheckBoxBesideALabelRenamesNoOtherControl) {
    for (int paso = 1; paso <= 4; ++paso) {
        const std::vector<ElementoDiseno> filas = filasDe(paso);
        const Nombres antes = nombrar(paso, filas);
        for (size_t i = 0; i < filas.size(); ++i) {
            const ElementoDiseno& rotulo = filas[i];
            if (rotulo.tipo != T::Etiqueta) {
                continue;
            }
            // On the label's row, just right of it.
            std::vector<ElementoDiseno> otras = filas;
            otras.insert(otras.begin() + std::ptrdiff_t(i) + 1,
                         ElementoDiseno{kNueva, -1, T::Casilla, rotulo.contenedor, rotulo.contenedorIndice,
                                        rotulo.x + rotulo.w + 4, rotulo.y, 40, rotulo.h, "Nueva"});
            EXPECT_EQ(cambios(antes, nombrar(paso, otras)), "") << "a check box beside " << rotulo.nombre;
        }
    }
}

TEST(NombresDiseno, MovingARowRenamesNoControl) {
    for (int paso = 1; paso <= 4; ++paso) {
        const std::vector<ElementoDiseno> filas = filasDe(paso);
        const Nombres antes = nombrar(paso, filas);
        for (size_t i = 0; i < filas.size(); ++i) {
            if (filas[i].tipo == T::Panel) {
                continue;
            }
            // Down a row, onto the next control's row.
            std::vector<ElementoDiseno> otras = filas;
            otras[i].y += 28;
            EXPECT_EQ(cambios(antes, nombrar(paso, otras)), "") << "row " << filas[i].nombre << " moved";
        }
    }
}
