// The tab strip as a screen reader reads it: the tabs the toolkit's strip would give, named alike, the current
// one selected; but a tab is showing only while the strip is and focused only while the strip holds the focus.
#include "app/paso2/TiraPestanas.h"
#include "support/CasosFoco.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Tiras {
    QWidget ventana;
    TiraPestanas tira{&ventana};
    QTabBar modelo{&ventana};
    QLineEdit otro{&ventana};

    Tiras() {
        for (QTabBar* t : {static_cast<QTabBar*>(&tira), &modelo}) {
            t->addTab(QStringLiteral("A U T O M A T I C O"));
            t->addTab(QStringLiteral("&MANUAL"));
            t->setAccessibleTabName(0, QStringLiteral("AUTOMATICO"));
            t->setCurrentIndex(1);
        }
        tira.setGeometry(0, 0, 280, 30);
        modelo.setGeometry(0, 40, 280, 30);
        otro.setGeometry(0, 80, 100, 20);
        ventana.resize(300, 120);
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        ventana.activateWindow();
        QApplication::processEvents();
    }
};

TEST(TiraPestanasAccesible, ReadsAsTheToolkitsStripWithTheFocusOnlyWhereItIs) {
    Tiras t;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&t.tira);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&t.modelo);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->role(), b->role());
    EXPECT_EQ(a->text(QAccessible::Name), b->text(QAccessible::Name));
    ASSERT_EQ(a->childCount(), b->childCount());
    for (int i = 0; i < t.tira.count(); ++i) {
        QAccessibleInterface* x = a->child(i);
        QAccessibleInterface* y = b->child(i);
        ASSERT_TRUE(x && y) << i;
        EXPECT_EQ(x->role(), y->role()) << i;
        EXPECT_EQ(x->text(QAccessible::Name), y->text(QAccessible::Name)) << i;
        // Where the strip draws it (its tabs share its width, the toolkit's strip's do not).
        EXPECT_EQ(x->rect(), QRect(t.tira.mapToGlobal(t.tira.tabRect(i).topLeft()), t.tira.tabRect(i).size())) << i;
        EXPECT_EQ(x->parent(), a);
        EXPECT_EQ(a->indexOfChild(x), i);
        EXPECT_EQ(a->childAt(x->rect().center().x(), x->rect().center().y()), x) << i;
        ASSERT_TRUE(x->actionInterface()) << i;
        EXPECT_EQ(x->actionInterface()->actionNames(), y->actionInterface()->actionNames()) << i;
    }
    EXPECT_EQ(a->child(0)->text(QAccessible::Name), QStringLiteral("AUTOMATICO"));
    EXPECT_EQ(a->child(1)->text(QAccessible::Name), QStringLiteral("MANUAL"));
    // Pressing a tab makes it the current one.
    a->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(t.tira.currentIndex(), 0);

    for (const CasoFoco& k : kCasosFoco) {
        SCOPED_TRACE(k.como);
        PonerCasoFoco(k, t.tira, t.otro);
        for (int i = 0; i < t.tira.count(); ++i) {
            const QAccessible::State s = a->child(i)->state();
            EXPECT_EQ(s.focused, k.foco && i == t.tira.currentIndex()) << i;
            EXPECT_EQ(s.invisible, !k.visible) << i;
            EXPECT_EQ(s.selected, i == t.tira.currentIndex()) << i;
        }
        EXPECT_EQ(a->focusChild(), k.foco ? a->child(t.tira.currentIndex()) : nullptr);
    }
}

} // namespace
