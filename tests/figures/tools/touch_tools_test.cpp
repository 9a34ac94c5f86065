// SPDX-License-Identifier: GPL-3.0-or-later
// A finger builds with the figure's tools and opens the figure's menu: by a long press where no
// right button exists, by the corner button, or by a pen's side button.
#include "construction_fixture.h"
#include "figures/interaction/pointer_reach.h"
#include "figures/interaction/pointer_translator.h"

#include <QMenu>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// Qt's test touches with the id 0 lose every event after the first; a finger is 1 here.
constexpr int finger1 = 1;

QPointingDevice* finger() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void tap(QWidget& widget, QPoint at) {
    QTest::touchEvent(&widget, finger()).press(finger1, at);
    QTest::touchEvent(&widget, finger()).release(finger1, at);
}

// Watches for the figure's menu while the event loop runs: counts each time it is open and
// closes it, as the pupil would by tapping beside it.
class MenuWatch {
public:
    MenuWatch() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ++opened;
                menu->close();
            }
        });
        timer_.start();
    }
    int opened = 0;

private:
    QTimer timer_;
};

// Puts the finger down at `at` and moves it by `drift`; the caller lifts it.
void putDown(QWidget& widget, QPoint at, QPoint drift = {}) {
    QTest::touchEvent(&widget, finger()).press(finger1, at);
    if (!drift.isNull())
        QTest::touchEvent(&widget, finger()).move(finger1, at + drift);
}

void lift(QWidget& widget, QPoint at) {
    QTest::touchEvent(&widget, finger()).release(finger1, at);
}

// Long enough for a finger held still, with room for a loaded machine.
constexpr int menuDeadline = 10 * PointerTranslator::longPressMilliseconds;

// Activity 7: the central symmetry of A about O, O's small mark tapped a little beside it, as a
// fingertip lands.
TEST(TouchTools, AFingerBuildsTheCentralImageOfA) {
    ToolBench bench(7, QSize(900, 600));
    ASSERT_TRUE(bench) << "figure 7 did not load";
    FigureControl& control = *bench.control;
    bench.names.push_back(QStringLiteral("A'"));
    ASSERT_TRUE(bench.menu->trigger("2-1-9-3"));
    const double mouse = control.metrics().pickRadius;
    const double fingertip = millimetresToPixels(4.0, control);
    ASSERT_GT(fingertip, mouse + 2.0);

    tap(control, bench.spotOf("A")->toPoint());
    ASSERT_EQ(bench.runner->picks(), std::vector<std::string>{"A"});
    // Tapped beside O, farther than the mouse would take it: the same tap twice, as the mouse
    // events Qt could make from it, must not count.
    const QPoint besideO = (*bench.spotOf("O") + QPointF((mouse + fingertip) / 2.0, 0)).toPoint();
    QMouseEvent echo(QEvent::MouseButtonPress, besideO, besideO, control.mapToGlobal(besideO),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt,
                     finger());
    QApplication::sendEvent(&control, &echo);
    EXPECT_EQ(bench.runner->picks().size(), 1u);
    tap(control, besideO);
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_EQ(bench.statement("Teste égalité de a'0 et A'"), 0);
}

TEST(TouchTools, ALongPressWhereNothingIsTakenOpensTheMenu) {
    ToolBench bench(7, QSize(900, 600));
    ASSERT_TRUE(bench) << "figure 7 did not load";
    FigureControl& control = *bench.control;
    const auto* translator =
        control.findChild<PointerTranslator*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(translator, nullptr);
    const QPoint empty(40, control.height() - 40);
    const QPoint a = bench.spotOf("A")->toPoint();
    const int slop =
        static_cast<int>(millimetresToPixels(PointerTranslator::longPressSlopMillimetres, control));

    // Held still, or trembling within the slop, the finger opens the menu once; lifted, moved
    // away or holding a point, it leaves nothing that could open it later.
    struct Case {
        const char* what;
        QPoint at;
        QPoint drift;
        bool liftedAtOnce;
        int menus;
    };
    const Case cases[] = {
        {"held still on nothing", empty, {}, false, 1},
        {"trembling a little", empty, QPoint(slop / 2, 0), false, 1},
        {"lifted too soon", empty, {}, true, 0},
        {"moving away", empty, QPoint(3 * slop, 0), false, 0},
        {"holding a point", a, {}, false, 0},
    };
    for (const Case& c : cases) {
        MenuWatch watch;
        putDown(control, c.at, c.drift);
        if (c.liftedAtOnce)
            lift(control, c.at + c.drift);
        if (c.menus > 0)
            EXPECT_TRUE(QTest::qWaitFor([&] { return watch.opened == c.menus; }, menuDeadline))
                << c.what;
        else
            EXPECT_FALSE(translator->longPressPending()) << c.what;
        if (!c.liftedAtOnce)
            lift(control, c.at + c.drift);
        EXPECT_EQ(watch.opened, c.menus) << c.what;
        EXPECT_FALSE(control.isDragging()) << c.what;
    }

    // In a tool, a long press on nothing opens the menu too and takes nothing.
    ASSERT_TRUE(bench.menu->trigger("2-1-9-3"));
    MenuWatch watch;
    putDown(control, empty);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.opened == 1; }, menuDeadline));
    lift(control, empty);
    EXPECT_TRUE(bench.runner->picks().empty());
}

TEST(TouchTools, ATapOnTheCornerButtonAndThePensSideButtonOpenTheMenu) {
    ToolBench bench(7, QSize(900, 600));
    ASSERT_TRUE(bench) << "figure 7 did not load";
    FigureControl& control = *bench.control;
    QToolButton& corner = bench.menu->cornerButton();
    {
        MenuWatch watch;
        tap(control, corner.geometry().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.opened == 1; }, menuDeadline));
    }
    {
        static const QPointingDevice pen(
            QStringLiteral("stylet"), 4243, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 3);
        MenuWatch watch;
        const QPointF at(60, 60);
        QTimer::singleShot(0, [&] {
            QTabletEvent press(QEvent::TabletPress, &pen, at, control.mapToGlobal(at), 0.5, 0, 0, 0,
                               0, 0, Qt::NoModifier, Qt::RightButton, Qt::RightButton);
            QApplication::sendEvent(&control, &press);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.opened == 1; }, menuDeadline));
    }
}

} // namespace
} // namespace talvinor::figures
