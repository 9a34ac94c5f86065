// SPDX-License-Identifier: GPL-3.0-or-later
#include "../tools/construction_fixture.h"
#include "figures/accessibility/figure_accessibility.h"

#include <QAccessible>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

QStringList childNames(QAccessibleInterface& figure) {
    QStringList names;
    for (int i = 0; i < figure.childCount(); ++i)
        names << figure.child(i)->text(QAccessible::Name);
    return names;
}

QString focusedChild(QAccessibleInterface& figure) {
    QAccessibleInterface* child = figure.focusChild();
    if (!child || child == &figure || !child->state().focused)
        return {};
    return child->text(QAccessible::Name);
}

struct Bench : ToolBench {
    explicit Bench(int n) : ToolBench(n) {
        if (!control)
            return;
        control->setAccessibleName(QStringLiteral(u"Figure de l'activité %1").arg(n));
        control->accessibility().setCurrent(true);
        QApplication::setActiveWindow(control.get());
        face = QAccessible::queryAccessibleInterface(control.get());
    }
    QAccessibleInterface* face = nullptr;
};

// A canvas named by the window, its objects then its menu button as children; it shows only
// while it is the window's current figure.
TEST(AccessibleFigure, IsACanvasOfItsObjectsAndMenuButton) {
    Bench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    QAccessibleInterface& face = *bench.face;
    EXPECT_EQ(face.role(), QAccessible::Canvas);
    EXPECT_EQ(face.text(QAccessible::Name), QStringLiteral(u"Figure de l'activité 3"));
    EXPECT_TRUE(face.text(QAccessible::Description).contains(u"Maj+F10"));
    const QStringList names = childNames(face);
    EXPECT_TRUE(names.contains(QStringLiteral("point A")));
    EXPECT_TRUE(names.contains(QStringLiteral("droite (d)")));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), QStringLiteral("Menu de la figure"));
    QAccessibleInterface* button = face.child(face.childCount() - 1);
    EXPECT_TRUE(button->state().focusable);
    EXPECT_EQ(face.indexOfChild(button), face.childCount() - 1);
    QAccessibleInterface* pointA = face.child(static_cast<int>(names.indexOf(u"point A")));
    EXPECT_EQ(pointA->text(QAccessible::Description),
              QStringLiteral(u"déplaçable avec les flèches"));
    EXPECT_EQ(pointA->parent(), &face);
    EXPECT_TRUE(face.rect().contains(pointA->rect().center()));
    EXPECT_EQ(face.childAt(pointA->rect().center().x(), pointA->rect().center().y()), pointA);

    EXPECT_FALSE(face.state().invisible);
    EXPECT_FALSE(pointA->state().invisible);
    bench.control->accessibility().setCurrent(false);
    EXPECT_TRUE(face.state().invisible);
    EXPECT_TRUE(pointA->state().invisible);
    // The figure itself is still there, visible to the window.
    EXPECT_TRUE(bench.control->isVisible());
}

// The point the keyboard is on, and then the object a tool step rings, is the focused child.
TEST(AccessibleFigure, TheKeyboardsObjectIsTheFocusedChild) {
    Bench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    QAccessibleInterface& face = *bench.face;
    bench.control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedChild(face), QStringLiteral("point A"));
    QTest::keyClick(bench.control.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedChild(face), QStringLiteral("point B"));

    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    EXPECT_TRUE(face.text(QAccessible::Description)
                    .startsWith(u"Clique sur le point dont tu veux le symétrique"));
    EXPECT_EQ(focusedChild(face), QString());
    QTest::keyClick(bench.control.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedChild(face), QStringLiteral("point A"));
    QTest::keyClick(bench.control.get(), Qt::Key_Return);
    QTest::keyClick(bench.control.get(), Qt::Key_Tab);
    EXPECT_EQ(focusedChild(face), QStringLiteral("droite (d)"));

    // What the pupil builds is read too.
    bench.names.push_back(ToolBench::acceptProposal);
    QTest::keyClick(bench.control.get(), Qt::Key_Return);
    EXPECT_TRUE(childNames(face).contains(QStringLiteral("point A'")));
}

} // namespace
} // namespace talvinor::figures
