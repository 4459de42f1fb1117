// Step 2's look: set-up at load, placing, skin, text colours and the texts of the language.
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/formato/EditoresTextos.h"

#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Seguir.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/PictureBox/PincelPanel.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/common/Controles.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <initializer_list>
#include <utility>

namespace {

// Used by AplicarSkin as the outline colour of the outer frames and as the last fill colour of
// Frame8, Frame20 and picEspecial.
constexpr ColorWin kBlanco = 0x00FFFFFF;

// Runs SinMarcoAnterior on each panel in turn, so that the frames AplicarSkin then draws on
// Frame10, Frame18 and Frame11 start without edges left from an earlier size.
void sinMarcoAnterior(std::initializer_list<QWidget*> paneles) {
    for (QWidget* panel : paneles) {
        SinMarcoAnterior(panel);
    }
}

// Every title band takes the dark colour for both its border and its fill, so the band reads as
// one solid strip.
void bandas(std::initializer_list<bxTitulo*> lista) {
    for (bxTitulo* b : lista) {
        b->setBorderColor(ColorOscuro());
        b->setFillColor(ColorOscuro());
    }
}

// Gives each listed control the same text colour.
void textos(std::initializer_list<QWidget*> lista, ColorWin color) {
    for (QWidget* w : lista) {
        setColorTexto(w, color);
    }
}

// The first of an array takes the colour, the others take the first one's colour.
template <typename Arreglo> void fondoArreglo(const Arreglo& opciones, ColorWin color) {
    // Needs a non-empty array, since the first element is used unchecked. Reading the colour back
    // from the first element means the others copy whatever it really took. For example, Option3's
    // first button gets ColorMedio and the next two get that same stored colour.
    setColorFondo(opciones[0], color);
    const ColorWin primero = ColorFondo(opciones[0]);
    for (size_t i = 1; i < opciones.size(); ++i) {
        setColorFondo(opciones[i], primero);
    }
}

// The built-in Spanish and English texts of one control, passed to TextoIdioma as its fallbacks
// when the language file lacks the key.
struct ParTextos {
    const char* espanol;
    const char* ingles;
};

} // namespace

// The rule runs once per band. bxFrame7 and bxTitulo1 get the same title.
void Paso2::AplicarABanda(const std::function<void(bxTitulo& banda, const char* titulo)>& regla) {
    const std::pair<bxTitulo*, const char*> bandas[] = {
        {m_c->bxFrame7, "ASIGNAR VALORES A LOS CAMPOS"},
        {m_c->bxFrame8, "OPCIONES DE CAMPO ESPECIAL"},
        {m_c->bxTitulo1, "ASIGNAR VALORES A LOS CAMPOS"},
    };
    for (const auto& [banda, titulo] : bandas) {
        regla(*banda, titulo);
    }
}

void Paso2::ConfigurarControles() {
    ControlesPaso2& c = *m_c;
    const std::pair<upDown*, ColorWin> cajas[] = {
        {c.upTope, 0xFFFFFF},
        {c.upMin, 0xE0E0E0},
        {c.upcifras, 0xE0E0E0},
    };
    // Each spin box gets a flat border and its own background. Only the end box is turned off.
    for (const auto& [caja, fondo] : cajas) {
        caja->setBorderStyle(0);
        caja->setBackColor(fondo);
        if (caja == c.upTope) {
            // The end value is always computed, never typed.
            caja->setEnabled(false);
        }
    }

    // The head list shows icons, selects whole rows, takes several selections and hides its scroll
    // bars when they are not needed.
    for (McListBox* l : {c.lista2}) {
        l->setShowIcon(true);
        l->setFullRowSelect(true);
        l->setMultiSelect(true);
        l->setAutoHideScrollBars(true);
    }

    // Only on the automatic tab does the start value come right after the macro type when tabbing,
    // both in the stored TabIndex property and in Qt's focus chain.
    if (m_e.mSerie.pestana == 0) {
        // Tab index 18 and 19: the macro type, then its start value.
        c.cboTipo->setProperty("TabIndex", 18);
        c.txInic->setProperty("TabIndex", 19);
        QWidget::setTabOrder(c.cboTipo, c.txInic);
    }
}

// Frame7 takes a fixed position and width and keeps its height. Frame19 lies exactly over it,
// which is why one rectangle is returned for both.
QRect Paso2::ColocarMarco() {
    ControlesPaso2& c = *m_c;
    c.Frame7->setGeometry(8, 5, 685, c.Frame7->height());
    for (QWidget* p : {c.Frame19}) {
        p->setGeometry(c.Frame7->x(), c.Frame7->y(), c.Frame7->width(), p->height());
    }
    return c.Frame7->geometry();
}

// Frame19 copies Frame7's height only after Frame7 has been resized, so both panels end at the
// height the window hands back.
void Paso2::AjustarAlto(int alto) {
    ControlesPaso2& c = *m_c;
    c.Frame7->resize(c.Frame7->width(), alto);
    c.Frame19->resize(c.Frame19->width(), c.Frame7->height());

    QTabBar* tab = c.TabStrip1;
    tab->setGeometry(396, 36, tab->width(), 376);
    c.Frame9->move(tab->x() + 2, c.Frame9->y());
    c.Frame12->move(c.Frame9->x(), c.Frame12->y());
    // This must come after Frame9 is moved beside the tab strip. With the strip at x 396, Frame9
    // sits at 398, and picEspecial starts at 397, one pixel wider on each side, from the strip's
    // top at 36.
    c.picEspecial->setGeometry(c.Frame9->x() - 1, tab->y(), c.Frame9->width() + 2, c.Frame8->height() - 13);
    // Frame12 shares Frame9's place, so each size and position set on Frame9 is copied to it right
    // after.
    c.Frame9->resize(c.Frame9->width(), 358);
    c.Frame12->resize(c.Frame12->width(), c.Frame9->height());
    c.Frame9->move(c.Frame9->x(), 58);
    c.Frame12->move(c.Frame12->x(), c.Frame9->y());
    c.Frame17->setGeometry(c.Frame17->x(), 128, 263, 190);
}

// Only a stored "0" unchecks the automatic digits. Any other or missing value leaves the box as it
// is.
void Paso2::LeerPreferencias(const QString& config) {
    ControlesPaso2& c = *m_c;
    // Unchecking runs the check box's own handling, which stores "0" again and enables the digits.
    if (LeerINI(QStringLiteral("AutocompletarCifras"), QStringLiteral("Automatico"), config) == QStringLiteral("0")) {
        c.chCifras->setChecked(false);
    }

    // "Serie" picks the automatic tab (0). Any other value, a missing one included, picks manual
    // (1).
    const int pestana =
        LeerINI(QStringLiteral("Asignar"), QStringLiteral("Tipo"), config) == QStringLiteral("Serie") ? 0 : 1;
    // Changing the index emits currentChanged, which updates the state through seguirEstado. The
    // same index emits nothing, so the click handling is called directly instead.
    if (m_e.mSerie.pestana != pestana) {
        c.TabStrip1->setCurrentIndex(pestana);
    } else {
        // Selecting the tab already shown is still handled as a click on it.
        TabStrip1_Click();
    }
}

// The grid keeps its x as an equal margin on both sides. For example, a Frame20 600 wide with the
// grid at x 4 gives a grid 592 wide.
void Paso2::AjustarTabla() {
    ControlesPaso2& c = *m_c;
    c.Grid1->resize(c.Frame20->width() - 2 * c.Grid1->x(), c.Grid1->height());
}

// Frame8 and Frame20 share one background and outline. The position frame is drawn through
// DibujarMarcoPosicion, so it follows the tab shown.
void Paso2::AplicarSkin() {
    ControlesPaso2& c = *m_c;
    bandas({c.bxFrame7, c.bxTitulo1, c.bxFrame8});
    c.bxFrame8->setBackColor(ColorMedio());
    textos({c.lista2, c.upMin, c.upTope, c.txReemplazo, c.upcifras, c.chCifras, c.txAntes, c.txDespues}, ColorOscuro());

    ContornoPanel(c.Frame7, 0, kBlanco);
    ContornoPanel(c.Frame19, 0, kBlanco);
    for (QWidget* p : {c.Frame8, c.Frame20}) {
        FondoPanel(p, 2, 7, ColorClaro(), ColorClaro(), kBlanco);
        ContornoPanel(p, 10, ColorClaro());
    }
    setColorFondo(c.Frame9, ColorClaro());
    ContornoPanel(c.Frame9, 0, ColorClaro());
    sinMarcoAnterior({c.Frame10, c.Frame18, c.Frame11});
    FondoPanel(c.Frame10, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
    MarcoPanel(c.Frame10, " CIFRAS", " NUMBERS");
    setColorFondo(c.Frame10, ColorClaro());
    setColorFondo(c.chCifras, ColorClaro());
    FondoPanel(c.Frame18, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
    MarcoPanel(c.Frame18, " MACRO", " MACRO");
    setColorFondo(c.Frame18, ColorClaro());
    DibujarMarcoPosicion();
    setColorFondo(c.Frame12, ColorClaro());
    ContornoPanel(c.Frame12, 0, ColorClaro());
    fondoArreglo(c.Option3, ColorMedio());

    for (McListBox* l : {c.lista2}) {
        l->setSelForeColor(ColorOscuro() + 150);
        l->setForeColor(ColorOscuro());
    }
    FondoPanel(c.Frame17, 0, -1, ColorMedio(), ColorMedio(), ColorMedio());
    setColorFondo(c.Frame17, ColorMedio());
    FondoPanel(c.estado1, 0, 0, ColorClaro(), ColorMedio(), ColorMedio());
    ContornoPanel(c.estado1, 0, kBlanco);
    FondoPanel(c.picEspecial, 2, 2, ColorClaro(), ColorClaro(), kBlanco);
    ContornoPanel(c.picEspecial, 0, kBlanco);
    setColorFondo(c.picEspecial, ColorClaro());
    fondoArreglo(c.Option4, ColorClaro());
    for (McListBox* l : {c.lista2}) {
        l->setSelColor(ColorMedio());
    }
}

// The automatic tab draws its title from the language key Frame11Serie in the medium colour. The
// manual tab uses MarcoPanel with a fixed title.
void Paso2::DibujarMarcoPosicion() {
    ControlesPaso2& c = *m_c;
    // A frame drawn at an earlier size would keep that size's edges.
    SinMarcoAnterior(c.Frame11);
    if (m_e.mSerie.pestana == 0) {
        FondoPanel(c.Frame11, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
        DibujarMarco(*c.Frame11,
                     TextoIdioma(QStringLiteral("Frame11Serie"), QStringLiteral(" POSICION (milimetros)"),
                                 QStringLiteral(" POSICION (milimetros)")),
                     ColorMedio());
    } else {
        FondoPanel(c.Frame11, 0, -1, ColorClaro(), ColorClaro(), ColorClaro());
        MarcoPanel(c.Frame11, " POSICIÓN (mm)", " POSICIÓN (mm)");
    }
    setColorFondo(c.Frame11, ColorClaro());
}

// With no colour the texts turn black (0). The copies' options are set to grey afterwards, so the
// panel-wide colouring does not leave them in the new colour.
void Paso2::ColorearTextos(std::optional<ColorWin> color) {
    ColorearTextosBajo(m_panel, color.value_or(0));
    for (QRadioButton* opcion : m_c->Option4) {
        seguir([&] { setColorTexto(opcion, 0x808080); });
    }
}

void Paso2::AplicarTextosIdioma() {
    // The language file names each text after its control; a file without the key leaves the built-in text of
    // the Spanish or English column (for the other languages that is the Spanish one).
    auto texto = [](const QString& clave, const ParTextos& t) {
        return TextoIdioma(clave, QString::fromUtf8(t.espanol), QString::fromUtf8(t.ingles));
    };
    auto textoDe = [&texto](const QObject* control, const ParTextos& t) { return texto(claveControl(control), t); };
    ControlesPaso2& c = *m_c;
    const ParTextos aplicar{"&Aplicar", "&Apply"};
    const std::pair<QPushButton*, ParTextos> botones[] = {
        {c.btAplicar, aplicar},
        {c.Command1, aplicar},
        {c.btLimpiar, {"&Limpiar", "&Clean"}},
        {c.btSeries, aplicar},
        {c.btMas, {"&Mostrar más Opciones", "&Show more Options"}},
    };
    // Each button's key in the language file comes from the button itself through claveControl.
    // Three buttons share the Apply texts.
    for (const auto& [boton, t] : botones) {
        boton->setText(textoDe(boton, t));
    }
    c.lbFrame8->setText(textoDe(c.lbFrame8, {"LISTA DE CABEZALES", "LIST OF HEADS"}));
    // The example line still showing its ready text takes it in the new language; an example stays.
    if (c.lbEjemplo->text() == c.lbEjemplo->property("TextoListo").toString()) {
        const QString listo = texto("lbEjemploListo", {"listo", "listo"});
        c.lbEjemplo->setText(listo);
        c.lbEjemplo->setProperty("TextoListo", listo);
    } else if (c.lbEjemplo->text() == c.lbEjemplo->property("TextoVista").toString()) {
        m_textos->ActualizarVistaPrevia();
    }
    // A tab's key is its strip's name with the tab's number, from 1.
    const ParTextos pestanas[] = {
        {"    A U T O M A T I C O   ", "    A U T O M A T I C     "},
        {"     M A N U A L    ", "     M A N U A L    "},
    };
    for (int i = 0; i < 2; ++i) {
        // The keys come out as the strip's object name followed by "(1)" and "(2)".
        const QString clave = QStringLiteral("%1(%2)").arg(c.TabStrip1->objectName()).arg(i + 1);
        c.TabStrip1->setTabText(i, texto(clave, pestanas[i]));
    }
    const ParTextos copias[] = {
        {"ORIGINAL", "ORIGINAL"},           {"DUPLICADO", "DUPLIC0ATE"},
        {"TRIPLICADO", "TRIPLICATE"},       {"CUADRUPLICADO", "QUADRUPLICATED"},
        {"QUINTUPLICADO", "QUINTUPLICADO"}, {"SECTUPLICADO", "SECTUPLICADO"},
        {"SEPTUPLICADO", "SEPTUPLICADO"},   {"OCTUPLICADO", "OCTUPLICADO"},
        {"NANOPLICADO", "NANOPLICADO"},     {"DECUPLICADO", "DECUPLICADO"},
    };
    // The i-th copy option takes the i-th pair of copias, which holds ten pairs.
    for (size_t i = 0; i < c.Option4.size(); ++i) {
        c.Option4[i]->setText(textoDe(c.Option4[i], copias[i]));
    }
    const ParTextos macros[] = {
        {"Aplicar macro antes del número", "Apply macro before the number"},
        {"Aplicar macro después del número", "Apply macro after the number"},
        {"Aplicar macro antes y después", "Apply macro before and after"},
    };
    // The three macro placement options take the three macros pairs, in order.
    for (size_t i = 0; i < c.Option3.size(); ++i) {
        c.Option3[i]->setText(textoDe(c.Option3[i], macros[i]));
    }
}
