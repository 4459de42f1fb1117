#include "app/look/frmSkin.h"

namespace {
frmSkin* g_instancia = nullptr;
int g_cargas = 0;
} // namespace

frmSkin::frmSkin() {
    setObjectName(QStringLiteral("frmSkin"));
    Form_Load();
}

void frmSkin::Form_Load() {
    ++g_cargas;
    // -50000 twips: out of sight, should anything ever show it.
    move(x(), -50000 / 15);
}

frmSkin* frmSkin::instancia() {
    if (!g_instancia) {
        g_instancia = new frmSkin();
    }
    return g_instancia;
}

Skin& frmSkin::Skin1() {
    return instancia()->m_skin;
}

int frmSkin::cargas() {
    return g_cargas;
}
