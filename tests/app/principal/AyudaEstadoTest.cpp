/*
 * Checks the status-line hints the main window shows as the mouse moves over its controls, read
 * from a language file written into the test's own program folder. A hint is looked up by the
 * control's name plus Tol, with the index in parentheses for indexed controls. It falls back to
 * the design tag when the file has no entry, and some panels, frames and labels set or clear the
 * line instead. Computed hints, directly given hints and the title format are covered too.
 */
#include "support/VentanaPrueba.h"

#include "app/principal/AyudaEstado.h"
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
        // The file is written in Windows-1252. The folder is set after the base SetUp and before
        // any test opens the window that reads it.
        QDir(m_programa.ruta()).mkpath(QStringLiteral("Language"));
        m_programa.escribir(QStringLiteral("Language/vqzEsp.ini"),
                            codificarWindows1252(QStringLiteral("[Strings]\r\n"
                                                                "btFolderTol=Abre un proyecto guardado\r\n"
                                                                "Option1Tol(0)=Empieza un trabajo nuevo\r\n"
                                                                "Frame13Tol=Vista previa de registros\r\n"
                                                                "chPredTol=\r\n"
                                                                "[MsgBox]\r\n")));
        setCarpetaPrograma(m_programa.ruta());
    }
    void TearDown() override {
        VentanaPrueba::TearDown();
        // Resets the program folder only after the base teardown has closed the window.
        setCarpetaPrograma(QString());
    }
    QString linea() { return c<QLabel>("lbEstado")->text(); }

    CarpetaTemporal m_programa;
};
} // namespace

TEST_F(AyudaEstado, ControlsShowTheirHintFromTheLanguageFile) {
    abrir();
    moverRaton(c<QPushButton>("btFolder"));
    EXPECT_EQ(linea(), QStringLiteral("Abre un proyecto guardado"));
    moverRaton(c<QRadioButton>("Option1", 0));
    EXPECT_EQ(linea(), QStringLiteral("Empieza un trabajo nuevo"));
    moverRaton(c<PictureBox>("Frame13"));
    EXPECT_EQ(linea(), QStringLiteral("Vista previa de registros"));
}

// The window is built by hand so the tags are set before Form_Initialize loads the hints. btEdit
// has no entry and keeps its tag, while chPred's empty entry replaces its tag.
TEST_F(AyudaEstado, ADesignTagStaysWhenTheFileHasNoHint) {
    ventana = std::make_unique<frmMain>();
    setTagControl(c<QPushButton>("btEdit"), QStringLiteral("Cambia el nombre del campo"));
    setTagControl(c<QCheckBox>("chPred"), QStringLiteral("texto de diseño"));
    ventana->Form_Initialize();
    ventana->show();
    moverRaton(c<QPushButton>("btEdit"));
    EXPECT_EQ(linea(), QStringLiteral("Cambia el nombre del campo"));
    // An empty hint in the file is a hint too: it empties the line.
    moverRaton(c<QCheckBox>("chPred"));
    EXPECT_EQ(linea(), QString());
}

// Moving onto fr(1) shows "listo...". Before each listed frame or label the line is set to "algo",
// so clearing it is visible.
TEST_F(AyudaEstado, PanelsShowReadyAndSomeFramesAndLabelsClearTheLine) {
    abrir();
    moverRaton(c<QPushButton>("btFolder"));
    moverRaton(c<PictureBox>("fr", 1));
    EXPECT_EQ(linea(), QStringLiteral("listo..."));
    for (QWidget* w : std::initializer_list<QWidget*>{
             c<PictureBox>("Frame9"), c<PictureBox>("Frame10"), c<PictureBox>("Frame11"), c<PictureBox>("Frame12"),
             c<PictureBox>("Frame17"), c<QLabel>("Label2"), c<QLabel>("Label8"), c<QLabel>("Label9"),
             c<QLabel>("Label10"), c<QLabel>("lbReem"), c<QLabel>("lbTexAnt"), c<QLabel>("lbTexDes")}) {
        c<QLabel>("lbEstado")->setText(QStringLiteral("algo"));
        moverRaton(w);
        EXPECT_EQ(linea(), QString()) << w->objectName().toStdString();
    }
}

// Neither control has a handler, so the line keeps "algo".
TEST_F(AyudaEstado, AMoveOverAPlainLabelReachesNoContainer) {
    abrir();
    c<QLabel>("lbEstado")->setText(QStringLiteral("algo"));
    moverRaton(c<QLabel>("lbInicio")); // a label of Frame9 without a handler of its own
    EXPECT_EQ(linea(), QStringLiteral("algo"));
    moverRaton(c<PictureBox>("Frame2")); // a frame without a handler
    EXPECT_EQ(linea(), QStringLiteral("algo"));
}

// The computed text is asked for on each move, here once. MostrarAyudaEstado shows a given text,
// and with none it shows the file's hint.
TEST_F(AyudaEstado, ComputedTextsAndGivenTexts) {
    frmMain& f = abrir();
    int llamadas = 0;
    f.filtroAyuda().setTextoCalculado(c<QPushButton>("btSel"), [&llamadas] {
        ++llamadas;
        return QStringLiteral("3 elementos");
    });
    moverRaton(c<QPushButton>("btSel"));
    EXPECT_EQ(linea(), QStringLiteral("3 elementos"));
    EXPECT_EQ(llamadas, 1);
    f.MostrarAyudaEstado(c<QPushButton>("btFolder"), QStringLiteral("dado"));
    EXPECT_EQ(linea(), QStringLiteral("dado"));
    f.MostrarAyudaEstado(c<QPushButton>("btFolder"));
    EXPECT_EQ(linea(), QStringLiteral("Abre un proyecto guardado"));
}

// The title is the prefix followed by the program title; an empty prefix leaves the program title
// alone.
TEST_F(AyudaEstado, TitleIsThePrefixFollowedByTheProgramTitle) {
    frmMain& f = abrir();
    f.PonerTitulo(QString());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvelle"));
    f.PonerTitulo(QStringLiteral("lista.wqz - "));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("lista.wqz - Orvelle"));
}

// The inner editor is the first child without a name of its own. Moving over it shows the host's
// tagged hint, and the host itself is used when no such child exists.
TEST_F(AyudaEstado, TheTextBoxInsideAHostShowsTheHostsHint) {
    abrir();
    setTagControl(c<QuillEditHost>("txPred"), QStringLiteral("Nombre de campo predeterminado"));
    QWidget* interior = nullptr;
    for (QWidget* w : c<QuillEditHost>("txPred")->findChildren<QWidget*>()) {
        if (!esControlConNombre(w)) {
            interior = w;
            break;
        }
    }
    moverRaton(interior ? interior : static_cast<QWidget*>(c<QuillEditHost>("txPred")));
    EXPECT_EQ(linea(), QStringLiteral("Nombre de campo predeterminado"));
}
