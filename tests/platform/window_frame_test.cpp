// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/title_bar_hints.h"
#include "platform/twips.h"
#include "platform/window_frame.h"
#include "support/settle.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::platform {
namespace {

using testing_support::settle;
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

// A maximised window covers its screen's available area and a full-screen one the whole screen:
// every run of the resize handler, from the resize that comes with the state on, measures that
// area, not the new client area plus whatever frame Qt knew before. Offscreen, Qt knows the new
// frame at once; on X with a window manager it learns it only after that resize.
struct CoveringCase {
    const char* name;
    int state;
    Qt::WindowState qtState;
};

void PrintTo(const CoveringCase& c, std::ostream* os) {
    *os << c.name;
}

class CoveringStateTest : public testing::TestWithParam<CoveringCase> {};

TEST_P(CoveringStateTest, OuterRectangleIsTheScreensArea) {
    // Dressed as the program's window: its title bar is the one a window manager drops in part.
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    new TitleBarHints(&window);
    WindowFrame frame(&window);
    frame.Move(300, 300, 4500, 3000);
    window.show();
    ASSERT_TRUE(settle([&] { return window.windowHandle()->isExposed(); }));
    settle([] { return false; }, 200);
    std::vector<QSizeF> handled;
    frame.setResizeHandler([&] { handled.emplace_back(frame.Width(), frame.Height()); });
    const QSize normalSize = window.size();
    window.setWindowState(GetParam().qtState);
    ASSERT_TRUE(settle(
        [&] { return frame.WindowState() == GetParam().state && window.size() != normalSize; }));
    // The new frame, where a window manager sends it after the new size.
    settle([] { return false; }, 300);
    const QRect area = GetParam().qtState == Qt::WindowFullScreen
                           ? window.screen()->geometry()
                           : window.screen()->availableGeometry();
    EXPECT_EQ(frame.Left(), float(pixelsToTwips(area.x())));
    EXPECT_EQ(frame.Top(), float(pixelsToTwips(area.y())));
    EXPECT_EQ(frame.Width(), float(pixelsToTwips(area.width())));
    EXPECT_EQ(frame.Height(), float(pixelsToTwips(area.height())));
    ASSERT_FALSE(handled.empty());
    for (const QSizeF& seen : handled)
        EXPECT_EQ(seen, QSizeF(frame.Width(), frame.Height()));
    EXPECT_LE(frame.ScaleWidth(), frame.Width());
    EXPECT_LE(frame.ScaleHeight(), frame.Height());
}

INSTANTIATE_TEST_SUITE_P(
    States, CoveringStateTest,
    testing::Values(CoveringCase{"maximised", WindowFrame::Maximised, Qt::WindowMaximized},
                    CoveringCase{"fullScreen", WindowFrame::Maximised, Qt::WindowFullScreen}),
    [](const testing::TestParamInfo<CoveringCase>& param) {
        return std::string(param.param.name);
    });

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
