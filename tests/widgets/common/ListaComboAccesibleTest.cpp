// A combo box's entries as a screen reader reads them: the entries a list of the toolkit would give, named
// alike, but showing only while the combo's list is open and focused only while the open list holds the focus.
#include "widgets/common/ListaComboAccesible.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ListaComboAccesible, EntriesShowOnlyWhileTheListIsOpen) {
    ListaComboAccesible::instalar();
    QWidget ventana;
    QComboBox combo(&ventana);
    QListView modelo(&ventana);
    combo.addItems({QStringLiteral("ninguno"), QStringLiteral("0-9"), QStringLiteral("A_Z")});
    combo.setCurrentIndex(1);
    modelo.setModel(combo.model());
    combo.setGeometry(0, 0, 150, 22);
    modelo.setGeometry(0, 40, 150, 80);
    ventana.resize(200, 140);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    combo.setFocus();
    QApplication::processEvents();

    QAccessibleInterface* caja = QAccessible::queryAccessibleInterface(&combo);
    ASSERT_TRUE(caja);
    QAccessibleInterface* lista = caja->child(0);
    QAccessibleInterface* otra = QAccessible::queryAccessibleInterface(&modelo);
    ASSERT_TRUE(lista && otra);
    EXPECT_EQ(lista->object(), combo.view());
    EXPECT_TRUE(dynamic_cast<ListaComboAccesible*>(lista));
    EXPECT_EQ(lista->role(), otra->role());
    ASSERT_EQ(lista->childCount(), otra->childCount());
    for (int i = 0; i < lista->childCount(); ++i) {
        QAccessibleInterface* x = lista->child(i);
        ASSERT_TRUE(x) << i;
        EXPECT_EQ(x->role(), otra->child(i)->role()) << i;
        EXPECT_EQ(x->text(QAccessible::Name), otra->child(i)->text(QAccessible::Name)) << i;
        EXPECT_EQ(x->parent(), lista);
        EXPECT_EQ(lista->indexOfChild(x), i);
        // The combo is closed: its list is not there for the reader.
        EXPECT_TRUE(x->state().invisible) << i;
        EXPECT_FALSE(x->state().focused) << i;
    }
    EXPECT_EQ(lista->focusChild(), nullptr);

    combo.showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo.view()->isVisible(); }));
    combo.view()->setFocus();
    QApplication::processEvents();
    QAccessibleInterface* actual = lista->child(combo.view()->currentIndex().row());
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->text(QAccessible::Name), QStringLiteral("0-9"));
    EXPECT_FALSE(actual->state().invisible);
    EXPECT_EQ(actual->state().focused, combo.view()->hasFocus());
    EXPECT_EQ(lista->focusChild(), combo.view()->hasFocus() ? actual : nullptr);
    const QRect r = actual->rect();
    EXPECT_EQ(lista->childAt(r.center().x(), r.center().y()), actual);
    combo.hidePopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !combo.view()->isVisible(); }));
    EXPECT_TRUE(actual->state().invisible);
    EXPECT_FALSE(actual->state().focused);
}

} // namespace
