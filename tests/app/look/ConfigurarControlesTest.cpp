#include "support/VentanaPrueba.h"

#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

using ConfigurarControles = VentanaPrueba;

namespace {
void guardar(const char* seccion, const char* clave, const char* valor) {
    if (valor) {
        EscribirINI(QString::fromUtf8(seccion), QString::fromUtf8(clave), QString::fromUtf8(valor), RutaConfig());
    }
}
// Where a control shows in its parent: a label, only where its text is drawn (its box may run under the next
// control or past its frame, as the design's labels do, without hiding anything); an empty label, nowhere.
QRect areaVisible(const QWidget* w) {
    const auto* etiqueta = qobject_cast<const QLabel*>(w);
    if (!etiqueta) {
        return w->geometry();
    }
    if (etiqueta->text().isEmpty()) {
        return {};
    }
    const QSize texto = etiqueta->fontMetrics().size(0, etiqueta->text());
    const QRect area = QStyle::alignedRect(etiqueta->layoutDirection(), etiqueta->alignment(),
                                           texto.boundedTo(etiqueta->contentsRect().size()), etiqueta->contentsRect());
    return area.translated(etiqueta->pos());
}

std::string texto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The colour a widget shows at a point of its own.
QRgb colorEn(QWidget* w, QPoint punto) {
    return w->grab(QRect(punto, QSize(1, 1))).toImage().pixel(0, 0);
}

} // namespace

TEST_F(ConfigurarControles, StoredOptionsChooseDigitsAndAssignmentTab) {
    struct Caso {
        const char* automatico; // nullptr: no key
        const char* tipo;
        bool autocompletar;
        int pestana; // 0 AUTOMATICO, 1 MANUAL
        const char* guardado;
    };
    const Caso casos[] = {
        {nullptr, nullptr, true, 1, "Vacio"}, {"0", nullptr, false, 1, "0"},       {"1", "Serie", true, 0, "1"},
        {"01", "serie", true, 1, "01"},       {"si", "Secuencial", true, 1, "si"}, {"0", "Serie", false, 0, "0"},
        {"", "Serie ", true, 0, ""},
    };
    for (const Caso& caso : casos) {
        CarpetaTemporal::limpiarDatos();
        guardar("AutocompletarCifras", "Automatico", caso.automatico);
        guardar("Asignar", "Tipo", caso.tipo);
        abrir();
        const std::string d =
            std::string(caso.automatico ? caso.automatico : "-") + "/" + (caso.tipo ? caso.tipo : "-");
        EXPECT_EQ(c<QCheckBox>("chCifras")->isChecked(), caso.autocompletar) << d;
        EXPECT_EQ(c<upDown>("upcifras")->Enabled(), !caso.autocompletar) << d;
        EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), caso.pestana) << d;
        // The mode's editors moved into their panel.
        EXPECT_EQ(c<PictureBox>("Frame12")->isHidden(), caso.pestana != 0) << d;
        EXPECT_EQ(c<PictureBox>("Frame9")->isHidden(), caso.pestana != 1) << d;
        EXPECT_EQ(LeerINI(QStringLiteral("AutocompletarCifras"), QStringLiteral("Automatico"), RutaConfig()),
                  QString::fromUtf8(caso.guardado))
            << d;
        ventana.reset();
    }
}

// The counts take the largest job the program makes and no more: a step past the largest count, typed or by the
// arrow keys, lands back inside the range instead of beyond it.
TEST_F(ConfigurarControles, TheCountsStopAtTheLargestJob) {
    abrir();
    const std::pair<const char*, int> conteos[] = {{"upCabezas", 9999}, {"upPag", 99999}};
    for (const auto& [nombre, mayor] : conteos) {
        upDown* conteo = c<upDown>(nombre);
        conteo->setText(QString::number(mayor));
        EXPECT_EQ(conteo->Value(), mayor) << nombre;
        QTest::keyClick(conteo->tx(), Qt::Key_Up);
        EXPECT_LT(conteo->Value(), mayor) << nombre << " went past the largest job";
        conteo->setText(QString::number(mayor + 1));
        EXPECT_LE(conteo->Value(), mayor) << nombre;
    }
}

// The option boxes sit on their panel without a box of another colour around their text: past the end of its
// text a check box shows what the panel beside it shows.
TEST_F(ConfigurarControles, CheckBoxesTakeTheirPanelsColour) {
    abrir();
    for (const char* nombre : {"Check1", "Check3"}) {
        QCheckBox* casilla = c<QCheckBox>(nombre);
        QWidget* panel = casilla->parentWidget();
        const QPoint dentro(casilla->width() - 2, casilla->height() / 2);
        const QPoint fuera = casilla->geometry().topRight() + QPoint(3, casilla->height() / 2);
        ASSERT_TRUE(panel->rect().contains(fuera)) << nombre;
        EXPECT_EQ(colorEn(casilla, dentro), colorEn(panel, fuera)) << nombre;
    }
}

// What the user sees of each step: its panel fills the window's width, every control shown lies whole inside
// the frame that holds it, and no two controls shown side by side overlap (the panels the design lays over
// others on purpose, the placement, table and copies panels, are frames, not controls). The text table is
// centred in its panel.
TEST_F(ConfigurarControles, ControlsLieWholeInsideTheirFramesWithoutOverlapping) {
    abrir();
    const int ancho = ventana->centralWidget()->width();
    for (int i = 1; i <= 4; ++i) {
        PictureBox* panel = c<PictureBox>("fr", i);
        EXPECT_EQ(panel->size(), c<PictureBox>("fr", 1)->size()) << i;
        EXPECT_LE(panel->geometry().right(), ancho) << i;
        std::vector<QWidget*> mostrados;
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            if (esControlConNombre(w) && w->isVisibleTo(panel) && !areaVisible(w).isEmpty()) {
                mostrados.push_back(w);
            }
        }
        for (QWidget* w : mostrados) {
            const QWidget* marco = w->parentWidget();
            EXPECT_TRUE(marco->rect().contains(areaVisible(w)))
                << claveControl(w).toStdString() << " sticks out of " << claveControl(marco).toStdString() << ": "
                << texto(areaVisible(w)) << " in " << texto(marco->rect());
        }
        for (size_t a = 0; a < mostrados.size(); ++a) {
            for (size_t b = a + 1; b < mostrados.size(); ++b) {
                QWidget* x = mostrados[a];
                QWidget* y = mostrados[b];
                if (x->parentWidget() != y->parentWidget() || qobject_cast<PictureBox*>(x) ||
                    qobject_cast<PictureBox*>(y)) {
                    continue;
                }
                EXPECT_FALSE(areaVisible(x).intersects(areaVisible(y)))
                    << claveControl(x).toStdString() << " overlaps " << claveControl(y).toStdString();
            }
        }
    }
    GrillaTexto* tabla = c<GrillaTexto>("Grid1");
    EXPECT_LE(std::abs(tabla->x() * 2 + tabla->width() - tabla->parentWidget()->width()), 1);
}

TEST_F(ConfigurarControles, TitleBandsGetTheirStyleAndDefaultTitles) {
    // A language file that names no band leaves them their Spanish titles.
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("falta.ini"), RutaConfig());
    abrir();
    const std::pair<bxTitulo*, const char*> bandas[] = {
        {c<bxTitulo>("bxFrame7"), "ASIGNAR VALORES A LOS CAMPOS"},
        {c<bxTitulo>("bxFrame8"), "OPCIONES DE CAMPO ESPECIAL"},
        {c<bxTitulo>("bxFrame6"), "EDITAR NOMBRE DE CAMPOS"},
        {c<bxTitulo>("bxFrame5"), "NUMERO DE CABEZAS Y PÁGINAS"},
        {c<bxTitulo>("bxFrame2"), "OPCIONES DE ORVELLE"},
        {c<bxTitulo>("bxFrame14"), "DESTINO, COMENTARIO E HISTORIAL DE PLANTILLA DE TEXTO"},
        {c<bxTitulo>("bxFrame13"), "VISTA PREVIA DE DATOS"},
        {c<bxTitulo>("bxTitulo1"), "ASIGNAR VALORES A LOS CAMPOS"},
    };
    for (const auto& [banda, titulo] : bandas) {
        EXPECT_EQ(banda->Caption(), QString::fromUtf8(titulo));
        EXPECT_EQ(banda->Estilos(), 2);
        EXPECT_EQ(banda->AlignementVertical(), 1);
        // A band sizes itself to its shape, unless its caption is longer: then it is as wide as the caption.
        const ModeloTitulo& m = banda->modelo();
        EXPECT_EQ(banda->AutoSize(), banda != c<bxTitulo>("bxFrame14")) << titulo;
        EXPECT_GE(banda->Width(), m.etiqueta.natural.width() + m.etiqueta.caja.left() +
                                      m.figuras[ModeloTitulo::kCirculoIzquierdo].caja.width() / 2)
            << titulo;
        EXPECT_TRUE(banda->Font().Bold());
    }
}

TEST_F(ConfigurarControles, ABandTheLanguageFileNamesKeepsThatCaption) {
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                RutaConfig());
    abrir();
    const QString esperado =
        LeerINI(QStringLiteral("Strings"), QStringLiteral("bxFrame7"), RutaLenguaje(QStringLiteral("vqzIng.ini")));
    ASSERT_NE(esperado, kVacio);
    EXPECT_EQ(c<bxTitulo>("bxFrame7")->Caption(), esperado);
}
