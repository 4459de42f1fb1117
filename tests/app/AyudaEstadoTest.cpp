/*
 * Tests the status-line hints of the main window. SetUp writes a Spanish language file with a few
 * hint keys (control name plus "Tol") into a program folder of the fixture's own. Moving the mouse
 * over a control puts its hint, design tag, computed text or given text into lbEstado; some frames
 * and labels clear the line, and panels show a ready text. TearDown runs the base teardown first,
 * then clears the program folder setting.
 */
#include "support/VentanaPrueba.h"

#include "app/AyudaEstado.h"
#include "core/base/AppFolders.h"
#include "core/base/Windows1252.h"
#include "platform/QuillEditHost.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A program folder of its own whose language file names a few hints.
class AyudaEstado : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        QDir(m_programa.ruta()).mkpath(QStringLiteral("Language"));
        // The file is Windows-1252 with CRLF line ends. "chPredTol=" is an empty hint, used below
        // to show that an empty hint clears the line.
        m_programa.escribir(QStringLiteral("Language/vqzEsp.ini"),
                            codificarWindows1252(QStringLiteral("[Strings]\r\n"
                                                                "btFolderTol=Abre un proyecto guardado\r\n"
                                                                "Option1Tol(0)=Empieza un trabajo nuevo\r\n"
                                                                "Frame13Tol=Vista previa de registros\r\n"
                                                                "chPredTol=\r\n"
                                                                "[MsgBox]\r\n")));
        // Language files are then read from this temporary program folder.
        setCarpetaPrograma(m_programa.ruta());
    }
    void TearDown() override {
        VentanaPrueba::TearDown();
        setCarpetaPrograma(QString());
    }
    QString linea() { return c().lbEstado->text(); }

    CarpetaTemporal m_programa;
};
} // namespace

TEST_F(AyudaEstado, ControlsShowTheirHintFromTheLanguageFile) {
    abrir();
    moverRaton(c().btFolder);
    EXPECT_EQ(linea(), QStringLiteral("Abre un proyecto guardado"));
    moverRaton(c().Option1[0]);
    EXPECT_EQ(linea(), QStringLiteral("Empieza un trabajo nuevo"));
    moverRaton(c().Frame13);
    EXPECT_EQ(linea(), QStringLiteral("Vista previa de registros"));
}

TEST_F(AyudaEstado, ADesignTagStaysWhenTheFileHasNoHint) {
    // The window is built without abrir, so tags can be set before Form_Initialize reads the
    // language file.
    ventana = std::make_unique<frmMain>();
    setTagControl(c().btEdit, QStringLiteral("Cambia el nombre del campo"));
    setTagControl(c().chPred, QStringLiteral("texto de diseño"));
    ventana->Form_Initialize();
    ventana->show();
    moverRaton(c().btEdit);
    EXPECT_EQ(linea(), QStringLiteral("Cambia el nombre del campo"));
    // An empty hint in the file is a hint too: it empties the line.
    moverRaton(c().chPred);
    EXPECT_EQ(linea(), QString());
}

TEST_F(AyudaEstado, PanelsShowReadyAndSomeFramesAndLabelsClearTheLine) {
    abrir();
    moverRaton(c().btFolder);
    // The move over btFolder first puts a hint on the line, so "listo..." shows that the panel
    // replaced it.
    moverRaton(c().fr[1]);
    EXPECT_EQ(linea(), QStringLiteral("listo..."));
    for (QWidget* w :
         std::initializer_list<QWidget*>{c().Frame9, c().Frame10, c().Frame11, c().Frame12, c().Frame17, c().Label2,
                                         c().Label8, c().Label9, c().Label10, c().lbReem, c().lbTexAnt, c().lbTexDes}) {
        // The line is set to "algo" before each move, so an empty result proves that this move
        // cleared it.
        c().lbEstado->setText(QStringLiteral("algo"));
        moverRaton(w);
        EXPECT_EQ(linea(), QString()) << w->objectName().toStdString();
    }
}

TEST_F(AyudaEstado, AMoveOverAPlainLabelReachesNoContainer) {
    abrir();
    c().lbEstado->setText(QStringLiteral("algo"));
    moverRaton(c().lbInicio); // a label of Frame9 without a handler of its own
    // The line keeps "algo": no handler ran, and the move did not pass up to a container.
    EXPECT_EQ(linea(), QStringLiteral("algo"));
    moverRaton(c().Frame2); // a frame without a handler
    EXPECT_EQ(linea(), QStringLiteral("algo"));
}

TEST_F(AyudaEstado, ComputedTextsAndGivenTexts) {
    frmMain& f = abrir();
    int llamadas = 0;
    f.filtroAyuda().setTextoCalculado(c().btSel, [&llamadas] {
        ++llamadas;
        return QStringLiteral("3 elementos");
    });
    moverRaton(c().btSel);
    EXPECT_EQ(linea(), QStringLiteral("3 elementos"));
    // The computed text is asked for once per move.
    EXPECT_EQ(llamadas, 1);
    f.MostrarAyudaEstado(c().btFolder, QStringLiteral("dado"));
    EXPECT_EQ(linea(), QStringLiteral("dado"));
    // Without a given text, the hint comes from the language file again.
    f.MostrarAyudaEstado(c().btFolder);
    EXPECT_EQ(linea(), QStringLiteral("Abre un proyecto guardado"));
}

TEST_F(AyudaEstado, TitleIsThePrefixFollowedByTheProgramTitle) {
    frmMain& f = abrir();
    f.PonerTitulo(QString());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvelle"));
    f.PonerTitulo(QStringLiteral("lista.wqz - "));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("lista.wqz - Orvelle"));
}

TEST_F(AyudaEstado, TheTextBoxInsideAHostShowsTheHostsHint) {
    abrir();
    setTagControl(c().txPred, QStringLiteral("Nombre de campo predeterminado"));
    QWidget* interior = nullptr;
    // Takes the first child without a control name as the inner text box. If none is found, the
    // host itself is used.
    for (QWidget* w : c().txPred->findChildren<QWidget*>()) {
        if (!esControlConNombre(w)) {
            interior = w;
            break;
        }
    }
    moverRaton(interior ? interior : static_cast<QWidget*>(c().txPred));
    EXPECT_EQ(linea(), QStringLiteral("Nombre de campo predeterminado"));
}
