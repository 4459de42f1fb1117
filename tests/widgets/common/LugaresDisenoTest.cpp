#include "widgets/common/LugaresDiseno.h"

#include "widgets/common/Controles.h"
#include "widgets/common/FilaDisenoInvalida.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A page's panel with two panels of its own, a box and its label in the first.
struct Pagina {
    QWidget panel;
    QWidget* a = hijo<QWidget>(&panel, "FrameA");
    QWidget* b = hijo<QWidget>(&panel, "FrameB");
    QLabel* rotulo = hijo<QLabel>(a, "lbCaja");
    QLineEdit* caja = hijo<QLineEdit>(a, "txCaja");

    template <typename T> static T* hijo(QWidget* padre, const char* nombre) {
        auto* w = new T(padre);
        w->setObjectName(QString::fromLatin1(nombre));
        return w;
    }
};

std::string fallo(const std::vector<LugarDiseno>& filas) {
    Pagina p;
    try {
        LugaresDiseno lugares(filas, &p.panel);
    } catch (const FilaDisenoInvalida& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(LugaresDiseno, ARowForNoControlOrContainerFailsTheConstruction) {
    EXPECT_EQ(fallo({{"txCajaX", -1, "FrameB", -1, 0, 0, 10, 10}}), "unknown control txCajaX for a view's row");
    EXPECT_EQ(fallo({{"txCaja", 2, "FrameB", -1, 0, 0, 10, 10}}), "unknown control txCaja(2) for a view's row");
    EXPECT_EQ(fallo({{"txCaja", -1, "FrameX", -1, 0, 0, 10, 10}}), "unknown container FrameX for row txCaja");
    // A panel cannot go inside itself.
    EXPECT_EQ(fallo({{"FrameA", -1, "lbCaja", -1, 0, 0, 10, 10}}), "unknown container lbCaja for row FrameA");
    EXPECT_EQ(fallo({{"txCaja", -1, "FrameB", -1, 0, 0, 10, 10}, {"lbCaja", -1, "FrameB", -1, 0, 0, 10, 10}}), "");
}

// A view's rows put each control in its container and place, shown or not, with the later rows on top.
TEST(LugaresDiseno, AViewPutsEachControlWhereItsRowsSay) {
    Pagina p;
    p.panel.show();
    const std::vector<LugarDiseno> vistaB = {
        {"lbCaja", -1, "FrameB", -1, 4, 6, 100, 16},
        {"txCaja", -1, "FrameB", -1, 50, 4, 60, 22},
    };
    const std::vector<LugarDiseno> vistaA = {
        {"lbCaja", -1, "FrameA", -1, 2, 2, 80, 16, false},
        {"txCaja", -1, "FrameA", -1, 8, 30, 70, 20},
    };
    const LugaresDiseno b(vistaB, &p.panel);
    const LugaresDiseno a(vistaA, &p.panel);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        b.aplicar();
        EXPECT_EQ(p.caja->parentWidget(), p.b);
        EXPECT_EQ(p.caja->geometry(), QRect(50, 4, 60, 22));
        EXPECT_EQ(p.rotulo->geometry(), QRect(4, 6, 100, 16));
        EXPECT_TRUE(p.caja->isVisible());
        EXPECT_TRUE(p.rotulo->isVisible());
        // The box runs over the wide label and lies above it.
        EXPECT_EQ(p.b->childAt(55, 10), p.caja);
        a.aplicar();
        EXPECT_EQ(p.caja->parentWidget(), p.a);
        EXPECT_EQ(p.caja->geometry(), QRect(8, 30, 70, 20));
        EXPECT_TRUE(p.caja->isVisible());
        EXPECT_TRUE(p.rotulo->isHidden());
        EXPECT_EQ(p.rotulo->parentWidget(), p.a);
    }
}
