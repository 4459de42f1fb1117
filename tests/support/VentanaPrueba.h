#pragma once

#include "app/principal/frmMain.h"
#include "core/base/AppFolders.h"
#include "platform/DialogoArchivo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "support/CarpetaTemporal.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A main window opened as the splash opens it, with message boxes, file dialogs and the end of the
// program recorded instead of run (a dialog with no answer queued is cancelled).
class VentanaPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        CarpetaTemporal::limpiarDatos();
        registrarQuillField();
        guion = std::make_unique<MsgBoxGuion>();
        fin = std::make_unique<FinProgramaGrabado>();
        dialogos = std::make_unique<DialogoArchivoGuion>();
    }
    void TearDown() override {
        ventana.reset();
        dialogos.reset();
        fin.reset();
        guion.reset();
    }

    // The text-box library registered into this test's registry store, as the installer does.
    static void registrarQuillField() {
        QProcess p;
        p.start(RutaPrograma(QStringLiteral("quillreg")), {RutaPrograma(QStringLiteral("libQuillField.so"))});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0);
    }

    frmMain& abrir() {
        ventana = std::make_unique<frmMain>();
        ventana->Form_Initialize();
        ventana->show();
        return *ventana;
    }
    // A control of the window by its name (and index, for a member of a control array). A name that is
    // missing or of another kind throws, naming it, so a misspelled name fails the test at once.
    template <typename T> T* c(const QString& nombre, int indice = -1) const {
        return controlRequerido<T>(ventana.get(), nombre, indice);
    }
    // Every member of a control array, in index order.
    template <typename T> std::vector<T*> arreglo(const QString& nombre, int cantidad) const {
        std::vector<T*> r;
        for (int i = 0; i < cantidad; ++i) {
            r.push_back(c<T>(nombre, i));
        }
        return r;
    }
    EstadoTrabajo& e() { return ventana->estado(); }

    // A mouse move over a widget, delivered as the window system would.
    static void moverRaton(QWidget* w) {
        const QPointF dentro(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent ev(QEvent::MouseMove, dentro, w->mapToGlobal(dentro), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }

    std::unique_ptr<MsgBoxGuion> guion;
    std::unique_ptr<FinProgramaGrabado> fin;
    std::unique_ptr<DialogoArchivoGuion> dialogos;
    std::unique_ptr<frmMain> ventana;
};
