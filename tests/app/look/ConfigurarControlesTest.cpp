#include "support/VentanaPrueba.h"

#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QTabBar>

using ConfigurarControlesWindow = VentanaPrueba;

namespace {
void guardar(const char* seccion, const char* clave, const char* valor) {
    if (valor) {
        EscribirINI(QString::fromUtf8(seccion), QString::fromUtf8(clave), QString::fromUtf8(valor), RutaConfig());
    }
}
} // namespace

TEST_F(ConfigurarControlesWindow, StoredOptionsChooseDigitsAndAssignmentTab) {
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

TEST_F(ConfigurarControlesWindow, LimitsSpinBoxesAndLists) {
    abrir();
    EXPECT_EQ(c<upDown>("upCabezas")->max(), 9999);
    EXPECT_EQ(c<upDown>("upPag")->max(), 99999);
    for (upDown* u :
         {c<upDown>("upCabezas"), c<upDown>("upPag"), c<upDown>("upTope"), c<upDown>("upMin"), c<upDown>("upcifras")}) {
        EXPECT_EQ(u->BorderStyle(), 0) << u->objectName().toStdString();
    }
    EXPECT_EQ(c<upDown>("upCabezas")->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(c<upDown>("upMin")->BackColor(), 0xE0E0E0u);
    EXPECT_FALSE(c<upDown>("upTope")->Enabled());
    for (McListBox* l : {c<McListBox>("lista"), c<McListBox>("lista2")}) {
        EXPECT_TRUE(l->ShowIcon());
        EXPECT_TRUE(l->FullRowSelect());
        EXPECT_TRUE(l->MultiSelect());
        EXPECT_TRUE(l->AutoHideScrollBars());
    }
    EXPECT_EQ(ColorFondo(c<QCheckBox>("Check1")), ColorClaro());
    EXPECT_EQ(ColorFondo(c<QCheckBox>("Check3")), ColorClaro());
}

TEST_F(ConfigurarControlesWindow, PanelsTakeTheirFirstLayout) {
    abrir();
    // 10605 twips outer width; the offscreen platform adds its frame only once the window shows.
    EXPECT_EQ(ventana->width(), 10605 / 15);
    EXPECT_EQ(c<PictureBox>("Frame7")->geometry(), QRect(8, 5, 685, 420));
    EXPECT_EQ(c<PictureBox>("Frame19")->geometry(), QRect(8, 5, 685, 420));
    EXPECT_EQ(c<PictureBox>("Frame14")->geometry().topLeft(), QPoint(8, 5));
    EXPECT_EQ(c<PictureBox>("Frame14")->width(), 685);
    EXPECT_EQ(c<PictureBox>("Frame13")->geometry(), QRect(8, 5, 684, 420));
    EXPECT_EQ(c<QTabBar>("TabStrip1")->geometry().topLeft(), QPoint(396, 36));
    EXPECT_EQ(c<QTabBar>("TabStrip1")->height(), 376);
    // With the design's head panel 393 high and the manual panel 276 wide.
    EXPECT_EQ(c<PictureBox>("picEspecial")->geometry(), QRect(397, 36, 278, 380));
    EXPECT_EQ(c<PictureBox>("Frame9")->geometry(), QRect(398, 58, 276, 358));
    EXPECT_EQ(c<PictureBox>("Frame12")->geometry().topLeft(), QPoint(398, 58));
    EXPECT_EQ(c<PictureBox>("Frame12")->height(), 358);
    EXPECT_EQ(c<PictureBox>("picEspecial")->geometry().bottom() + 1, 416);
    EXPECT_EQ(c<PictureBox>("Frame17")->y(), 128);
    EXPECT_EQ(c<PictureBox>("Frame17")->size(), QSize(263, 190));
    // The table is centred in its panel.
    EXPECT_EQ(c<GrillaTexto>("Grid1")->x() * 2 + c<GrillaTexto>("Grid1")->width(), c<PictureBox>("Frame20")->width());
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(c<PictureBox>("fr", i)->size(), c<PictureBox>("fr", 1)->size()) << i;
    }
}

TEST_F(ConfigurarControlesWindow, TitleBandsGetTheirStyleAndDefaultTitles) {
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

TEST_F(ConfigurarControlesWindow, ABandTheLanguageFileNamesKeepsThatCaption) {
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                RutaConfig());
    abrir();
    const QString esperado =
        LeerINI(QStringLiteral("Strings"), QStringLiteral("bxFrame7"), RutaLenguaje(QStringLiteral("vqzIng.ini")));
    ASSERT_NE(esperado, kVacio);
    EXPECT_EQ(c<bxTitulo>("bxFrame7")->Caption(), esperado);
}
