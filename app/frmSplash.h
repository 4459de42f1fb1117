#pragma once

#include "platform/Skin.h"

#include <QWidget>
#include <functional>

class InstanciaUnica;
class QTimer;

// The start-up window: refuses a second instance, removes a stale test.exe and what killed saves left in the
// data folder, and hands over to the main
// window 4000 ms after it was shown or became active (or at once on a key press).
class frmSplash : public QWidget {
    Q_OBJECT

public:
    using AbrirPrincipal = std::function<void()>;
    explicit frmSplash(AbrirPrincipal abrirPrincipal, QWidget* parent = nullptr);

    // False when another instance runs or the lock folder cannot be used: the message was shown and the program
    // ended.
    bool Form_Load(InstanciaUnica& instancia);
    // The refusal shown to a second instance, in the language in force.
    static QString TextoOtraInstancia();
    // Deletes "test.exe" in the data folder; every failure is ignored.
    static void BorrarArchivoPrueba();
    // Removes what killed saves left, wherever they wrote: only the files the program noted as made.
    static void BorrarRestos();

    QTimer* Timer1() const { return m_timer1; }
    void Timer1_Timer();
    bool descargado() const { return m_descargado; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The language stored in config.ini, for the program's texts and the toolkit's buttons.
    static void LeerLenguaje();
    void Form_Activate();
    void entregar();

    AbrirPrincipal m_abrirPrincipal;
    QTimer* m_timer1;
    Skin m_skn;
    bool m_descargado = false;
    bool m_mostrado = false;
};
