/*
 * Saving a window's position writes its left, top, width and height in twips, at 15 per pixel,
 * under keys named after the form's object name. Restoring reads only left and top back into
 * pixels, uses 1000 twips when a value is missing or unreadable, and uses zero when a value lies
 * far off.
 */
#include "app/principal/PosicionVentana.h"
#include "core/base/AppFolders.h"
#include "platform/Registro.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
const QString kApp = QStringLiteral("Orvelle");
const QString kSec = QStringLiteral("Settings");
} // namespace

TEST(PosicionVentana, SavesFourValuesInTwipsAndRestoresLeftAndTop) {
    QWidget w;
    w.setObjectName(QStringLiteral("frmPrueba"));
    w.setGeometry(20, 30, 200, 100);
    GuardarPosicion(&w);
    const int left = GetSetting(kApp, kSec, QStringLiteral("frmPrueba-MainLeft")).toInt();
    // Only divisibility is checked because the window system may place the frame anywhere, but any
    // stored pixel value times 15 is a multiple of 15.
    EXPECT_EQ(left % 15, 0);
    EXPECT_EQ(GetSetting(kApp, kSec, QStringLiteral("frmPrueba-MainWidth")).toInt(), w.frameGeometry().width() * 15);
    EXPECT_EQ(GetSetting(kApp, kSec, QStringLiteral("frmPrueba-MainHeight")).toInt(), w.frameGeometry().height() * 15);

    SaveSetting(kApp, kSec, QStringLiteral("frmPrueba-MainLeft"), QStringLiteral("1500"));
    SaveSetting(kApp, kSec, QStringLiteral("frmPrueba-MainTop"), QStringLiteral("3000"));
    RestaurarPosicion(&w);
    // 1500 / 15 = 100 and 3000 / 15 = 200.
    EXPECT_EQ(w.pos(), QPoint(100, 200));
}

TEST(PosicionVentana, MissingOrDamagedValuesUse1000AndFarValuesZero) {
    QWidget w;
    w.setObjectName(QStringLiteral("frmOtra"));
    RestaurarPosicion(&w);
    // 1000 twips / 15 = 66.67, truncated to 66 on both axes.
    EXPECT_EQ(w.pos(), QPoint(66, 66)); // 1000 twips

    SaveSetting(kApp, kSec, QStringLiteral("frmOtra-MainLeft"), QStringLiteral("abc"));
    SaveSetting(kApp, kSec, QStringLiteral("frmOtra-MainTop"), QStringLiteral("99999999"));
    RestaurarPosicion(&w);
    // "abc" cannot be read, so left falls back to 66; 99999999 is far out of range, so top becomes
    // 0.
    EXPECT_EQ(w.pos(), QPoint(66, 0));
}
