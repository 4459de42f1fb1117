#pragma once

#include "app/frmMain.h"
#include "core/base/AppFolders.h"
#include "platform/DialogoArchivo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"
#include "support/ControlesVentana.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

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
    // The window's controls by name, looked up once per window.
    ControlesVentana& c() {
        // A guarded pointer: a new window may take the address of one destroyed before.
        if (!m_controlesDe || m_controlesDe.data() != ventana.get()) {
            m_controles = ControlesDe(ventana.get());
            m_controlesDe = ventana.get();
        }
        return m_controles;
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

private:
    ControlesVentana m_controles;
    QPointer<frmMain> m_controlesDe;
};
