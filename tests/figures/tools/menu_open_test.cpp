// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

QStringList titles(const QMenu& menu) {
    QStringList out;
    for (const QAction* a : menu.actions())
        out << a->text();
    return out;
}

// Runs `inside` on the menu once it is open, then closes it.
void whenMenuOpens(std::function<void(QMenu&)> inside) {
    QTimer::singleShot(0, [inside] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        inside(*popup);
        popup->close();
    });
}

QAction* actionNamed(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions()) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = actionNamed(*a->menu(), text))
                return inner;
    }
    return nullptr;
}

// Every figure control comes with its tools, once.
TEST(FigureMenuOpening, EveryFigureControlCarriesItsTools) {
    FigureControl control;
    auto* found = control.findChild<ConstructionTools*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&control.tools(), found);
    EXPECT_EQ(control.findChildren<ConstructionTools*>().size(), 1);
}

// A window holds many figures and shows one: a figure's corner button is made when the figure is
// first shown, in its top-right corner, and follows its size from then on.
TEST(FigureMenuOpening, TheCornerButtonComesWithTheFigureShown) {
    QWidget window;
    window.resize(640, 480);
    auto* figure = new FigureControl(&window);
    figure->setGeometry(10, 10, 480, 360);
    figure->setVisible(false);
    window.show();
    EXPECT_EQ(figure->findChild<QToolButton*>(), nullptr);

    figure->setVisible(true);
    auto* button = figure->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry(), QRect(480 - 26 - 2, 2, 26, 26));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Menu de la figure"));

    figure->resize(240, 180);
    EXPECT_EQ(button->geometry(), QRect(240 - 15 - 2, 2, 15, 15));
    EXPECT_EQ(&figure->tools().menu().cornerButton(), button);
}

// A right-click and the corner button open the same menu, and its commands start the tools.
TEST(FigureMenuOpening, RightClickAndCornerButtonOpenTheSameMenu) {
    ToolBench bench(14);
    ASSERT_TRUE(bench) << "figure 14 did not load";
    FigureControl& control = *bench.control;

    QStringList byClick;
    whenMenuOpens([&](QMenu& menu) { byClick = titles(menu); });
    const QPoint at(40, 40);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
    EXPECT_TRUE(event.isAccepted());

    QToolButton& button = bench.menu->cornerButton();
    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(control.rect().contains(button.geometry()));
    EXPECT_GT(button.x(), control.width() / 2);
    EXPECT_LT(button.y(), control.height() / 4);
    QStringList byButton;
    whenMenuOpens([&](QMenu& menu) {
        byButton = titles(menu);
        QAction* tool =
            actionNamed(menu, QStringLiteral(u"Droite perpendiculaire à une droite passant par un "
                                             u"point"));
        ASSERT_NE(tool, nullptr);
        tool->trigger();
    });
    button.click();
    EXPECT_EQ(byClick, byButton);
    EXPECT_EQ(byClick, QStringList({QStringLiteral("Figure"), QStringLiteral(u"Créer"),
                                    QStringLiteral("Modifier")}));
    ASSERT_TRUE(bench.tools->constructing());
    EXPECT_EQ(bench.runner->hint(),
              QStringLiteral(u"Clique sur la droite à laquelle elle sera perpendiculaire"));
}

// While a tool waits, the object under the pointer is offered only when the step can take
// it, and the request changes with each step.
TEST(FigureMenuOpening, HoverOffersOnlyWhatTheStepTakes) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    ASSERT_TRUE(bench.menu->trigger("2-1-9-2"));
    EXPECT_EQ(bench.runner->hint(),
              QStringLiteral(u"Clique sur le point dont tu veux le symétrique"));
    const auto move = [&](const char* name) {
        const auto spot = bench.spotOf(name);
        EXPECT_TRUE(spot) << name;
        if (spot)
            testing_support::sendMouse(*bench.control, QEvent::MouseMove, *spot, Qt::NoButton,
                                       Qt::NoButton);
        return bench.runner->hovered();
    };
    EXPECT_EQ(move("A"), std::optional<std::string>("A"));
    EXPECT_EQ(move("d"), std::nullopt);   // a line, where a point is asked
    EXPECT_EQ(move("a14"), std::nullopt); // the label point of (d), forbidden
    ASSERT_TRUE(bench.click("A"));
    EXPECT_EQ(bench.runner->hint(), QStringLiteral(u"Clique sur l'axe de symétrie"));
    EXPECT_EQ(move("d"), std::optional<std::string>("d"));
    EXPECT_EQ(move("[AB]"), std::optional<std::string>("[AB]"));
}

// The first menu's copy, and Ctrl+C on the active figure, put the figure on the clipboard at
// twice the screen's resolution, the corner button and the tool's overlay left out.
TEST(FigureMenuOpening, CopyPutsTheFigureOnTheClipboardAtTwiceTheResolution) {
    ToolBench bench(9);
    ASSERT_TRUE(bench) << "figure 9 did not load";
    FigureControl& control = *bench.control;
    const QSize expected = control.size() * control.devicePixelRatio() * 2;
    const auto copied = [&](const std::function<void()>& copy) {
        QGuiApplication::clipboard()->clear();
        copy();
        return QGuiApplication::clipboard()->image();
    };
    const QImage byMenu = copied([&] { ASSERT_TRUE(bench.menu->trigger("1-4")); });
    EXPECT_EQ(byMenu.size(), expected);
    EXPECT_TRUE(bench.menu->cornerButton().isVisible());
    // Drawn afresh at that size, not the screen's picture blown up.
    const QImage doubled =
        control.grab().toImage().scaled(expected).convertToFormat(byMenu.format());
    EXPECT_NE(byMenu, doubled);

    QApplication::setActiveWindow(&control);
    control.setFocus();
    const QImage byKeys =
        copied([&] { QTest::keyClick(&control, Qt::Key_C, Qt::ControlModifier); });
    EXPECT_EQ(byKeys.size(), expected);
    EXPECT_EQ(byKeys, byMenu);
}

} // namespace
} // namespace talvinor::figures
