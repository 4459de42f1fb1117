/*
 * Shared fixture for QuillEdit tests. SitioPrueba acts as both the site and the event sink of one
 * control. It logs each property notice and most events as text, so a test can compare whole
 * sequences. PruebaQuillEdit builds the control in a shown window, attaches it, initialises and
 * sizes it, then empties both logs. Each test therefore starts from a new instance with no
 * recorded history. Tests that change the number locale rely on the destructor to put it back.
 */
#pragma once

#include "core/base/Numeros.h"
#include "quillfield/QuillEdit.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// A host for one QuillEdit in a test: records change notices and events, and lets a test answer KeyPress.
struct SitioPrueba final : QuillField::ISitioQuillEdit, QuillField::IEventosQuillEdit {
    QFont fuente = QFont(QStringLiteral("Sans"), 9);
    QStringList cambios;
    QStringList eventos;
    QStringList textosEnChange;
    std::function<void(int16_t&)> alPulsar;
    // Set by the fixture so that Change can record the text as it stands when the notice arrives,
    // before any rule rewrites it.
    QuillEdit* control = nullptr;
    float ultimoX = 0;
    float ultimoY = 0;

    QFont FuenteAmbiente() override { return fuente; }
    void OnChanged(const QString& propiedad) override { cambios.append(propiedad); }
    void Change() override {
        eventos.append(QStringLiteral("Change"));
        if (control) {
            textosEnChange.append(control->Text());
        }
    }
    void Click() override { eventos.append(QStringLiteral("Click")); }
    void DblClick() override { eventos.append(QStringLiteral("DblClick")); }
    void KeyDown(int16_t& KeyCode, int16_t&) override { eventos.append(QStringLiteral("KeyDown %1").arg(KeyCode)); }
    // The key comes by reference, so a test's alPulsar can rewrite it or zero it before the
    // control acts on it.
    void KeyPress(int16_t& KeyAscii) override {
        eventos.append(QStringLiteral("KeyPress %1").arg(KeyAscii));
        if (alPulsar) {
            alPulsar(KeyAscii);
        }
    }
    void KeyUp(int16_t& KeyCode, int16_t&) override { eventos.append(QStringLiteral("KeyUp %1").arg(KeyCode)); }
    void MouseDown(int16_t& Button, int16_t&, float& X, float& Y) override {
        eventos.append(QStringLiteral("MouseDown %1").arg(Button));
        ultimoX = X;
        ultimoY = Y;
    }
    // Moves are left out of eventos so mouse tests see only button and click events.
    void MouseMove(int16_t&, int16_t&, float&, float&) override {}
    void MouseUp(int16_t& Button, int16_t&, float&, float&) override {
        eventos.append(QStringLiteral("MouseUp %1").arg(Button));
    }
};

// A control placed in a window of 3000 x 600 twips (200 x 40 pixels), as a new instance.
class PruebaQuillEdit : public ::testing::Test {
protected:
    PruebaQuillEdit() {
        ventana.resize(400, 200);
        ventana.show();
        control = new QuillEdit();
        control->AddRef();
        sitio.control = control;
        // The host is attached before InitNew and Ubicar. The logs are cleared only afterwards, so
        // notices raised during setup never reach a test.
        control->Colocar(&ventana, &sitio, &sitio);
        control->InitNew();
        control->Ubicar(QRect(0, 0, 200, 40));
        sitio.cambios.clear();
        sitio.eventos.clear();
    }
    ~PruebaQuillEdit() override {
        // Detaches from window and host before dropping the reference, because ventana and sitio
        // are destroyed only after this body. It then restores any locale set by localeComa or
        // localePunto.
        control->Colocar(nullptr, nullptr, nullptr);
        control->Release();
        restaurarLocaleNumeros();
    }
    void localeComa() { setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void localePunto() { setLocaleNumeros(QLocale(QLocale::English, QLocale::UnitedStates)); }

    QWidget ventana;
    SitioPrueba sitio;
    QuillEdit* control = nullptr;
};
