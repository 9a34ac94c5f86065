// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"
#include "platform/window_frame.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace talvinor::platform {
namespace {

using WindowFrameTest = testing::Test;

TEST_F(WindowFrameTest, ValuesSetReadBackExactly) {
    QWidget window;
    WindowFrame frame(&window);
    frame.Move(100.0f, 200.0f, 6000.0f, 4185.5f);
    EXPECT_EQ(frame.Left(), 100.0f);
    EXPECT_EQ(frame.Top(), 200.0f);
    EXPECT_EQ(frame.Width(), 6000.0f);
    EXPECT_EQ(frame.Height(), 4185.5f);
    EXPECT_EQ(window.size(), QSize(400, 279));
}

TEST_F(WindowFrameTest, SizeChangedElsewhereIsReadFromThePixels) {
    QWidget window;
    WindowFrame frame(&window);
    frame.setWidth(6007.0f);
    window.resize(500, 300);
    EXPECT_EQ(frame.Width(), 7500.0f);
    EXPECT_EQ(frame.ScaleWidth(), 7500.0f);
    EXPECT_EQ(frame.ScaleHeight(), 4500.0f);
}

TEST_F(WindowFrameTest, HiddenWindowRunsTheResizeHandlerAtOnceOnlyWhenItsSizeChanges) {
    QWidget window;
    WindowFrame frame(&window);
    frame.Move(0, 0, 3000, 3000);
    int resizes = 0;
    frame.setResizeHandler([&] { ++resizes; });
    frame.setHeight(4500.0f);
    EXPECT_EQ(resizes, 1);
    frame.setHeight(4500.0f);
    frame.setLeft(300.0f);
    EXPECT_EQ(resizes, 1);
}

TEST_F(WindowFrameTest, SizeHandledWhileHiddenIsNotHandledAgainAtTheShow) {
    QWidget window;
    WindowFrame frame(&window);
    std::vector<QSize> handled;
    frame.setResizeHandler([&] { handled.push_back(window.size()); });
    frame.Move(0, 0, 6000, 4500);
    ASSERT_EQ(handled.size(), 1u);
    window.show();
    QCoreApplication::processEvents();
    // Afterwards only a new size (the frame's, where the platform adds one) is handled.
    EXPECT_EQ(std::adjacent_find(handled.begin(), handled.end()), handled.end());
}

TEST_F(WindowFrameTest, ShownWindowRunsTheHandlerOnItsResizeEvent) {
    QWidget window;
    WindowFrame frame(&window);
    frame.Move(0, 0, 3000, 3000);
    window.show();
    QCoreApplication::processEvents();
    int resizes = 0;
    frame.setResizeHandler([&] { ++resizes; });
    frame.setWidth(4500.0f);
    for (int round = 0; resizes == 0 && round < 1000; ++round)
        QCoreApplication::processEvents();
    EXPECT_GE(resizes, 1);
    EXPECT_EQ(frame.Width(), 4500.0f);
}

// The frame appears with the window: the client area shrinks so that the outer size stays.
TEST_F(WindowFrameTest, OuterSizeKeptWhenTheFrameAppears) {
    QWidget window;
    WindowFrame frame(&window);
    frame.Move(0, 0, 6000, 4500);
    window.show();
    for (int round = 0; window.frameGeometry().size() != QSize(400, 300) && round < 1000; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 300));
    EXPECT_EQ(frame.Width(), 6000.0f);
    EXPECT_EQ(frame.Height(), 4500.0f);
    EXPECT_LE(frame.ScaleWidth(), 6000.0f);
}

TEST_F(WindowFrameTest, StatesRoundTrip) {
    QWidget window;
    WindowFrame frame(&window);
    window.show();
    EXPECT_EQ(frame.WindowState(), WindowFrame::Normal);
    for (int state : {2, 0, 1, 0}) {
        frame.setWindowState(state);
        EXPECT_EQ(frame.WindowState(), state);
    }
    frame.setWindowState(7);
    EXPECT_EQ(frame.WindowState(), WindowFrame::Normal);
}

} // namespace
} // namespace talvinor::platform
