#pragma once

#include "platform/Skin.h"

#include <QWidget>

// A window that is never shown: it holds the program's one skin, through which the other windows
// skin themselves. Loaded on first use and kept for the rest of the run.
class frmSkin : public QWidget {
    Q_OBJECT

public:
    // frmSkin.Skin1: the first call loads the window.
    static Skin& Skin1();
    static frmSkin* instancia();
    // How many times the holder was loaded in this process.
    static int cargas();

private:
    frmSkin();
    void Form_Load();

    Skin m_skin;
};
