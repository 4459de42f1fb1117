#pragma once

#include "support/PasoDosPrueba.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Numeros.h"
#include "widgets/McListBox/McListBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

// The step 2 editors of the main window, with a new job of two heads over 10 pages.
class EditoresPaso2Prueba : public PasoDosPrueba {
protected:
    void SetUp() override {
        PasoDosPrueba::SetUp();
        setLocaleNumeros(QLocale::c());
        abrir();
        // The focus moves of these editors are seen in the active window.
        QApplication::setActiveWindow(ventana.get());
        nuevoTrabajo(2, 10);
        entrarPaso2();
        ASSERT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", "Campo2"}));
    }

    void TearDown() override {
        PasoDosPrueba::TearDown();
        restaurarLocaleNumeros();
    }

    void manual() { c<QTabBar>("TabStrip1")->setCurrentIndex(1); }
    // A change of a text around the number: the editors check the range again.
    void cambiarTextoAntes() {
        c<QLineEdit>("txAntes")->setText(c<QLineEdit>("txAntes")->text() + QStringLiteral("a"));
    }

    QString errorLog(const QString& clave) { return LeerINI("frmMain", clave, RutaErrorLog()); }
};
