// The editors both assignment tabs share stand where each tab's design rows put them, whichever tab came
// before, and a click anywhere on a box reaches the box.
#include "support/Usuario.h"

#include "widgets/common/Controles.h"

#include <QRect>
#include <map>

namespace {

// The shared editors and their labels, the panels that hold them, and the boxes a user clicks into.
const char* const kMovidos[] = {
    "upMin",   "upTope",  "txReemplazo", "Text3",     "lbSalto",  "lbInicio", "lbFin",    "lbReem",
    "Frame10", "Frame11", "txPosX",      "txPosY",    "txIncX",   "txIncY",   "Label10",  "Label9",
    "Label2",  "Label8",  "txAntes",     "txDespues", "lbTexAnt", "lbTexDes", "upcifras", "chCifras",
};
const char* const kCajas[] = {"upMin",     "upTope", "Text3",  "txReemplazo", "upcifras", "txAntes",
                              "txDespues", "txPosX", "txPosY", "txIncX",      "txIncY"};

class PestanasDiseno : public Usuario {
protected:
    void SetUp() override {
        Usuario::SetUp();
        ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(2, 3));
    }

    // Each control's container, place and whether it is hidden; the tabs' panels, shown or not.
    QStringList lugares() const {
        QStringList v;
        for (const char* nombre : kMovidos) {
            const QWidget* w = c<QWidget>(QString::fromLatin1(nombre));
            const QRect g = w->geometry();
            v << QStringLiteral("%1 in %2 at %3,%4 %5x%6%7")
                     .arg(w->objectName(), w->parentWidget()->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isHidden() ? QStringLiteral(" hidden") : QString());
        }
        for (const char* panel : {"Frame9", "Frame12", "Frame17"}) {
            v << QString::fromLatin1(panel) + (c<QWidget>(QString::fromLatin1(panel))->isHidden() ? " hidden" : "");
        }
        return v;
    }
};

TEST_F(PestanasDiseno, EachTabShowsTheSameWhicheverTabCameBefore) {
    std::map<int, QStringList> vistos;
    for (const int pestana : {1, 0, 1, 0, 1}) {
        pulsarPestana(pestana);
        const QStringList ahora = lugares();
        if (vistos.count(pestana)) {
            EXPECT_EQ(ahora.join(u'\n').toStdString(), vistos[pestana].join(u'\n').toStdString())
                << "tab " << pestana << " again";
        }
        vistos[pestana] = ahora;
    }
    // The manual tab has no increments.
    EXPECT_TRUE(vistos[1].contains("txIncX in Frame11 at 172,60 70x20 hidden")) << vistos[1].join(u'\n').toStdString();
    EXPECT_TRUE(vistos[0].contains("txIncX in Frame11 at 165,60 70x20")) << vistos[0].join(u'\n').toStdString();
}

// A wide label runs under the box it names: the box is on top all along its width on either tab.
TEST_F(PestanasDiseno, EveryBoxShownIsOnTopAcrossItsWidth) {
    for (const int pestana : {1, 0, 1, 0}) {
        pulsarPestana(pestana);
        procesar();
        for (const char* nombre : kCajas) {
            QWidget* caja = c<QWidget>(QString::fromLatin1(nombre));
            if (!caja->isVisible()) {
                continue;
            }
            const int medio = caja->height() / 2;
            for (const int x : {3, caja->width() / 2, caja->width() - 4}) {
                const QWidget* arriba = ventana->childAt(caja->mapTo(ventana.get(), QPoint(x, medio)));
                EXPECT_TRUE(arriba && (arriba == caja || caja->isAncestorOf(arriba)))
                    << "tab " << pestana << ": " << nombre << " at " << x << " lies under "
                    << (arriba ? claveControl(arriba).toStdString() : std::string("nothing"));
            }
        }
    }
}

} // namespace
