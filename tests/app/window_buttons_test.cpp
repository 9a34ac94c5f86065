// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "support/fixed_screen.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace talvinor {
namespace {

using platform::WindowFrame;

// The screen's width and height in twips, from which the cases derive their edges.
constexpr float W = 15360;
constexpr float H = 11520;

// A 1024 × 768 screen (15360 × 11520 twips). The layout is kept out of the way (FormPrete 0) so
// that only the window half of the mouse move acts on the window.
class WindowButtonsTest : public testing::Test {
protected:
    // Form_Load is not called, so the window stays hidden until a test shows it.
    void SetUp() override {
        form = std::make_unique<Form1>(activities::cahierIntegre(), screen);
        form->buildControls();
        form->FormPrete = 0;
    }

    // Declared before the form, so it outlives it.
    testing_support::FixedScreen screen{W, H};
    std::unique_ptr<Form1> form;
};

struct ClampCase {
    const char* name;
    float left, top, width, height;
    // Only a position is expected: the correction moves the window and must leave its size alone,
    // even when it is larger than the screen.
    float expectedLeft, expectedTop;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class ClampTest : public WindowButtonsTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, MouseMovePullsTheWindowBackOntoTheScreen) {
    const ClampCase& c = GetParam();
    form->Fenetre->Move(c.left, c.top, c.width, c.height);
    // Called directly, so no mouse event and no visible window are needed.
    form->Form_MouseMoveFenetre();
    EXPECT_EQ(form->Fenetre->Left(), c.expectedLeft);
    EXPECT_EQ(form->Fenetre->Top(), c.expectedTop);
    EXPECT_EQ(form->Fenetre->Width(), c.width);
    EXPECT_EQ(form->Fenetre->Height(), c.height);
}

// The lowest bottom edge allowed is 11520 - 15 = 11505: a top of 6506 with a height of 5000
// reaches 11506 and is brought to 6505. A window too large for the screen cannot satisfy both
// edges, and the left or top one wins: W - (W + 900) = -900 ends at 0. In the last case the sum is
// about 15360.0005, half a float step above 15360, and rounds to 15360.
INSTANTIATE_TEST_SUITE_P(
    Corrections, ClampTest,
    testing::Values(
        ClampCase{"inside", 300, 200, 8000, 5000, 300, 200},
        ClampCase{"rightEdgeExactlyOnTheScreenEdge", W - 8000, 0, 8000, 5000, W - 8000, 0},
        ClampCase{"rightEdgeOneTwipBeyond", W - 7999, 0, 8000, 5000, W - 8000, 0},
        ClampCase{"bottomExactly15Above", 0, H - 15 - 5000, 8000, 5000, 0, H - 15 - 5000},
        ClampCase{"bottomOneTwipBeyond", 0, H - 14 - 5000, 8000, 5000, 0, H - 15 - 5000},
        ClampCase{"offTheTopLeft", -450, -30, 8000, 5000, 0, 0},
        ClampCase{"widerThanTheScreen", 600, 0, W + 900, 5000, 0, 0},
        ClampCase{"tallerThanTheScreen", 0, 600, 8000, H, 0, 0},
        // One float step right of the edge: the sum, rounded to single precision,
        // lands on the edge itself and the window stays.
        ClampCase{"sumRoundedBeforeComparing", std::nextafter(W - 8000, W), 0, 8000, 5000,
                  std::nextafter(W - 8000, W), 0}),
    [](const testing::TestParamInfo<ClampCase>& param) { return std::string(param.param.name); });

TEST_F(WindowButtonsTest, NothingMovesWhileMaximised) {
    // A normal window here would be pulled back to 0, 0.
    form->Fenetre->Move(-900, -900, 8000, 5000);
    form->Fenetre->setWindowState(WindowFrame::Maximised);
    form->Form_MouseMoveFenetre();
    EXPECT_EQ(form->Fenetre->Left(), -900.0f);
    EXPECT_EQ(form->Fenetre->Top(), -900.0f);
}

TEST_F(WindowButtonsTest, CaptionAndTooltipSequence) {
    platform::GraphicalButton& agrandir = *form->CommandAgrandir;
    // The text set when the button is built has no spaces around it; the first mouse move replaces
    // it with the spaced one.
    EXPECT_EQ(agrandir.toolTip(), QStringLiteral("Agrandir"));
    EXPECT_EQ(agrandir.Caption(), QStringLiteral("1"));

    form->Form_MouseMoveFenetre();
    EXPECT_EQ(agrandir.toolTip(), QStringLiteral(" Agrandir "));

    // The click changes the state and the caption at once, but the tooltip stays until the next
    // mouse move. Right after the click it therefore still names the action just done.
    form->CommandAgrandir_Click();
    EXPECT_EQ(form->Fenetre->WindowState(), WindowFrame::Maximised);
    EXPECT_EQ(agrandir.Caption(), QStringLiteral("2"));
    EXPECT_EQ(agrandir.toolTip(), QStringLiteral(" Agrandir "));

    form->Form_MouseMoveFenetre();
    EXPECT_EQ(agrandir.toolTip(), QStringLiteral(" Restaurer "));
    EXPECT_EQ(agrandir.Caption(), QStringLiteral("2"));

    // The same delay on the way back: " Restaurer " remains until the move below.
    form->CommandAgrandir_Click();
    EXPECT_EQ(form->Fenetre->WindowState(), WindowFrame::Normal);
    EXPECT_EQ(agrandir.Caption(), QStringLiteral("1"));
    EXPECT_EQ(agrandir.toolTip(), QStringLiteral(" Restaurer "));

    form->Form_MouseMoveFenetre();
    EXPECT_EQ(agrandir.toolTip(), QStringLiteral(" Agrandir "));
}

TEST_F(WindowButtonsTest, MinimiseThenRestore) {
    form->CommandRéduire_Click();
    EXPECT_EQ(form->Fenetre->WindowState(), WindowFrame::Minimised);
    EXPECT_EQ(form->CommandRéduire->toolTip(), QStringLiteral(" Réduire "));
    // The caption follows any state other than normal, so a minimised window also gets "2", and
    // the next click restores it instead of maximising it.
    form->Form_MouseMoveFenetre();
    EXPECT_EQ(form->CommandAgrandir->Caption(), QStringLiteral("2"));
    form->CommandAgrandir_Click();
    EXPECT_EQ(form->Fenetre->WindowState(), WindowFrame::Normal);
}

// Only a move over a bare part of the client area pulls the window back; over a control the
// control has the move.
TEST_F(WindowButtonsTest, MovesOverControlsDoNotCorrectThePosition) {
    // The right edge lies 1000 twips beyond the screen, so a correction would show as a move to W
    // - 8000.
    form->Fenetre->Move(W - 7000, 0, 8000, 5000);
    form->show();
    QApplication::processEvents();
    // Showing the window must not have moved it, or the checks below would prove nothing.
    ASSERT_EQ(form->Fenetre->Left(), W - 7000);
    // sendEvent delivers at once and does not take ownership, so a local event is enough and its
    // effect can be checked on the next line.
    const auto moveAt = [&](QWidget& target, QPoint at) {
        QMouseEvent event(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    };
    platform::VbLabel& label = form->LblNumAct(3);
    moveAt(label, label.rect().center());
    // These two are sent to the form itself at points covered by a child, so the form has to look
    // at what lies under the pointer, not just at who received the event.
    moveAt(*form, form->Figure(1).geometry().center());
    moveAt(*form, form->PictTab->geometry().center());
    EXPECT_EQ(form->Fenetre->Left(), W - 7000);

    // Searches from the bottom row upwards for a point with no child. The break leaves only the
    // inner loop; the test on bare.x() ends the outer one. If nothing is found, -1 remains and the
    // ASSERT stops the test.
    QPoint bare(-1, -1);
    for (int y = form->height() - 1; y >= 0 && bare.x() < 0; --y)
        for (int x = 0; x < form->width(); ++x)
            if (form->childAt(x, y) == nullptr) {
                bare = {x, y};
                break;
            }
    ASSERT_GE(bare.x(), 0);
    moveAt(*form, bare);
    EXPECT_EQ(form->Fenetre->Left(), W - 8000);
    EXPECT_EQ(form->CommandAgrandir->toolTip(), QStringLiteral(" Agrandir "));
}

// A real click on either button ends with the focus on PictTab, not on the button.
TEST_F(WindowButtonsTest, ClicksHandTheFocusToPictTab) {
    // Whole pixels: 8280 / 15 = 552 and 5895 / 15 = 393.
    form->Fenetre->Move(0, 0, 8280, 5895);
    form->show();
    form->activateWindow();
    // The window system may activate the window later, so events are processed until it does. The
    // limit keeps the test from hanging where activation never comes.
    for (int round = 0; !form->isActiveWindow() && round < 10000; ++round)
        QApplication::processEvents();
    // CommandAgrandir comes twice, to maximise and then restore, so both of its actions are tried;
    // minimising comes last.
    for (platform::GraphicalButton* button :
         {form->CommandAgrandir, form->CommandAgrandir, form->CommandRéduire}) {
        // click() does not give the button the focus as a mouse press can, so it is set first;
        // otherwise PictTab might simply have kept it.
        button->setFocus();
        button->click();
        EXPECT_EQ(form->focusWidget(), form->PictTab) << button->Caption().toStdString();
    }
}

} // namespace
} // namespace talvinor
