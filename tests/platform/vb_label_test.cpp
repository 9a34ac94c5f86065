// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"
#include "platform/vb_frame.h"
#include "platform/vb_label.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace talvinor::platform {
namespace {

// The event goes straight to the given widget, whatever lies at the point, and is handled before
// the call returns. Callers can therefore read their counters at once and use points outside the
// widget.
void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Qt reports the buttons held after the event: a press includes its own button, a release no
    // longer does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

struct ClickCase {
    const char* name;
    Qt::MouseButton button;
    QPoint releaseAt;
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(LabelClickTest, ClickNeedsLeftPressAndReleaseOverTheLabel) {
    VbLabel label;
    label.resize(40, 30);
    int clicks = 0;
    QObject::connect(&label, &VbLabel::clicked, [&] { ++clicks; });
    sendMouse(label, QEvent::MouseButtonPress, {10, 10}, GetParam().button);
    // The label gets the release even when its point lies outside, as Qt sends it to the widget
    // that took the press. At {80, 12} on a label 40 pixels wide, no click is expected.
    sendMouse(label, QEvent::MouseButtonRelease, GetParam().releaseAt, GetParam().button);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LabelClickTest,
                         testing::Values(ClickCase{"left", Qt::LeftButton, {12, 12}, 1},
                                         ClickCase{"right", Qt::RightButton, {12, 12}, 0},
                                         ClickCase{"releasedOutside", Qt::LeftButton, {80, 12}, 0}),
                         [](const testing::TestParamInfo<ClickCase>& param) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

TEST(VbLabel, EveryMoveOverItIsReported) {
    VbLabel label;
    label.resize(40, 30);
    // Without tracking, Qt sends moves only while a button is held. The events sent below bypass
    // that rule, so it is checked separately.
    EXPECT_TRUE(label.hasMouseTracking());
    int moves = 0;
    QObject::connect(&label, &VbLabel::mouseMoved, [&] { ++moves; });
    sendMouse(label, QEvent::MouseMove, {5, 5}, Qt::NoButton);
    sendMouse(label, QEvent::MouseMove, {6, 5}, Qt::NoButton);
    EXPECT_EQ(moves, 2);
}

TEST(VbLabel, BorderIsDrawnOnlyForStyleOne) {
    VbLabel label;
    label.resize(20, 20);
    // With a back colour other than black, a black pixel at the edge can be told from the
    // background.
    label.setBackColor(0x00F0FBFFu);
    for (int style : {0, 1, 3}) {
        label.setBorderStyle(style);
        QImage image(label.size(), QImage::Format_RGB32);
        label.render(&image);
        // The pixel is on the left edge, halfway down. The mask drops the alpha byte, which is set
        // for this image format.
        const bool border = (image.pixel(0, 10) & 0xFFFFFFu) == 0u;
        EXPECT_EQ(border, style == 1) << style;
    }
}

TEST(VbFrame, MovesOverAChildLabelAreTheLabels) {
    VbFrame frame;
    frame.resize(200, 100);
    VbLabel label(&frame);
    label.setGeometry(20, 20, 40, 30);
    int frameMoves = 0;
    int labelMoves = 0;
    QObject::connect(&frame, &VbFrame::mouseMoved, [&] { ++frameMoves; });
    QObject::connect(&label, &VbLabel::mouseMoved, [&] { ++labelMoves; });
    // Qt offers a mouse event that a widget ignores to its parent, so the frame's count stays at 0
    // only if the label accepts the move.
    sendMouse(label, QEvent::MouseMove, {5, 5}, Qt::NoButton);
    EXPECT_EQ(labelMoves, 1);
    EXPECT_EQ(frameMoves, 0);
    sendMouse(frame, QEvent::MouseMove, {150, 80}, Qt::NoButton);
    EXPECT_EQ(frameMoves, 1);
}

TEST(VbFrame, ChildrenArePlacedInTwipsFromTheFrame) {
    VbFrame frame;
    frame.Move(1500, 150, 3000, 1500);
    VbLabel label(&frame);
    // At 15 twips to the pixel, 150, 300, 450, 300 become 10, 20, 30, 20. The frame's own offset
    // of 100, 10 is not added.
    label.Move(150, 300, 450, 300);
    EXPECT_EQ(label.geometry(), QRect(10, 20, 30, 20));
    EXPECT_EQ(frame.geometry(), QRect(100, 10, 200, 100));
}

} // namespace
} // namespace talvinor::platform
