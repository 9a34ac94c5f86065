// SPDX-License-Identifier: GPL-3.0-or-later
// A finger and a pen move the figure's points as the mouse does, through Qt's own touch and tablet
// events; the mouse events Qt would make from them never act a second time.
#include "figure_fixture.h"
#include "figures/interaction/pointer_reach.h"

#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace talvinor::figures {
namespace {

using testing_support::sendMouse;

const QString reached = QStringLiteral("Teste égalité des valeurs de tst et 1");

// Qt's test touches with the id 0 lose every event after the first; a finger is 1 here.
constexpr int finger1 = 1;

QPointingDevice* finger() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A pen of a graphics tablet or an interactive whiteboard.
const QPointingDevice* pen() {
    static const QPointingDevice device(
        QStringLiteral("stylet"), 4242, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return &device;
}

void sendPen(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
             Qt::MouseButtons buttons) {
    QTabletEvent event(type, pen(), at, widget.mapToGlobal(at), buttons ? 0.6 : 0.0, 0, 0, 0, 0, 0,
                       Qt::NoModifier, button, buttons);
    QApplication::sendEvent(&widget, &event);
}

geometry::Vec2 placeOf(FigureControl& control, const char* name) {
    const auto item = control.modeHost().figure().item(name);
    return item && item->defined ? item->p1 : geometry::Vec2{1e9, 1e9};
}

QPointF pixelOf(FigureControl& control, const char* name) {
    return control.view().toPixel(placeOf(control, name));
}

geometry::Vec2 freePlace(FigureControl& control, const char* name) {
    return control.modeHost().figure().freePoint(name)->position;
}

class TouchOnFigure : public testing::Test {
protected:
    void SetUp() override {
        control = testing_support::loadedFigure(1, QSize(900, 600));
        ASSERT_TRUE(control) << "figure 1 did not load";
        ASSERT_NE(control->resultat_test(reached), 0);
    }

    std::unique_ptr<FigureControl> control;
};

TEST_F(TouchOnFigure, AFingerDragsBOntoItsTarget) {
    const ViewMapping framing = control->view();
    const QPoint start = pixelOf(*control, "B").toPoint();
    const QPoint end = pixelOf(*control, "A'").toPoint();
    QTest::touchEvent(control.get(), finger()).press(finger1, start);
    EXPECT_TRUE(control->isDragging());
    EXPECT_EQ(control->focusWidget(), control.get());
    QTest::touchEvent(control.get(), finger()).move(finger1, (start + end) / 2);
    QTest::touchEvent(control.get(), finger()).move(finger1, end);
    EXPECT_TRUE(control->isDragging());
    QTest::touchEvent(control.get(), finger()).release(finger1, end);
    EXPECT_FALSE(control->isDragging());
    EXPECT_EQ(control->resultat_test(reached), 0);
    EXPECT_EQ(control->view(), framing);
    EXPECT_TRUE(testing_support::sceneIsFinite(*control));
    // Nothing stays ringed under a finger that has gone: the hand shown over a point is taken away.
    EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TouchOnFigure, APenDragsBOntoItsTargetAndRingsWhatItHovers) {
    const QPointF start = pixelOf(*control, "B");
    const QPointF end = pixelOf(*control, "A'");
    sendPen(*control, QEvent::TabletMove, start, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(control->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_FALSE(control->isDragging());
    sendPen(*control, QEvent::TabletPress, start, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(control->isDragging());
    sendPen(*control, QEvent::TabletMove, (start + end) / 2.0, Qt::NoButton, Qt::LeftButton);
    sendPen(*control, QEvent::TabletMove, end, Qt::NoButton, Qt::LeftButton);
    sendPen(*control, QEvent::TabletRelease, end, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(control->isDragging());
    EXPECT_EQ(control->resultat_test(reached), 0);
}

// A fingertip covers more than a pointer: what the mouse misses, a finger takes.
TEST_F(TouchOnFigure, AFingerReachesFurtherThanTheMouse) {
    const QPointF b = pixelOf(*control, "B");
    const double mouse = control->metrics().pickRadius;
    const double fingertip = millimetresToPixels(4.0, *control);
    ASSERT_GT(fingertip, mouse + 2.0);
    const QPointF beside = b + QPointF(0.0, (mouse + fingertip) / 2.0);

    sendMouse(*control, QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(control->isDragging());
    sendMouse(*control, QEvent::MouseButtonRelease, beside, Qt::LeftButton, Qt::NoButton);

    QTest::touchEvent(control.get(), finger()).press(finger1, beside.toPoint());
    EXPECT_TRUE(control->isDragging());
    QTest::touchEvent(control.get(), finger()).release(finger1, beside.toPoint());

    // Beyond the fingertip nothing is taken.
    const QPoint far = (b + QPointF(0.0, fingertip + 4.0)).toPoint();
    QTest::touchEvent(control.get(), finger()).press(finger1, far);
    EXPECT_FALSE(control->isDragging());
    QTest::touchEvent(control.get(), finger()).release(finger1, far);
}

TEST_F(TouchOnFigure, MouseEventsMadeFromATouchDoNothing) {
    const QPointF b = pixelOf(*control, "B");
    const geometry::Vec2 before = freePlace(*control, "B1");
    for (const Qt::MouseEventSource source :
         {Qt::MouseEventSynthesizedByQt, Qt::MouseEventSynthesizedBySystem}) {
        const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, at, control->mapToGlobal(at), button, buttons,
                              Qt::NoModifier, source, finger());
            QApplication::sendEvent(control.get(), &event);
        };
        send(QEvent::MouseButtonPress, b, Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(control->isDragging());
        send(QEvent::MouseMove, b + QPointF(80, 40), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, b + QPointF(80, 40), Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_EQ(freePlace(*control, "B1").x, before.x);
    EXPECT_EQ(freePlace(*control, "B1").y, before.y);

    // While a finger holds B, the mouse Qt or the system would make from it moves nothing more.
    const QPoint start = b.toPoint();
    QTest::touchEvent(control.get(), finger()).press(finger1, start);
    ASSERT_TRUE(control->isDragging());
    sendMouse(*control, QEvent::MouseMove, b + QPointF(-150, 90), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(freePlace(*control, "B1").x, before.x);
    EXPECT_EQ(freePlace(*control, "B1").y, before.y);
    QTest::touchEvent(control.get(), finger()).move(finger1, start + QPoint(30, 0));
    QTest::touchEvent(control.get(), finger()).release(finger1, start + QPoint(30, 0));
    EXPECT_FALSE(control->isDragging());
    EXPECT_NE(freePlace(*control, "B1").x, before.x);
}

// A touchpad's touches are not places on the figure: they are left to move the pointer.
TEST_F(TouchOnFigure, ATouchpadIsNotTakenForAFinger) {
    static QPointingDevice* touchpad = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    const QPoint b = pixelOf(*control, "B").toPoint();
    QTest::touchEvent(control.get(), touchpad).press(finger1, b);
    EXPECT_FALSE(control->isDragging());
    QTest::touchEvent(control.get(), touchpad).release(finger1, b);
}

} // namespace
} // namespace talvinor::figures
