// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "support/fixed_screen.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor {
namespace {

struct Screen {
    int widthPixels, heightPixels;
};

// GoogleTest finds this through the namespace of Screen, so it must stay beside the struct. A
// failing case then prints as "1366x768" and not as raw bytes.
void PrintTo(const Screen& c, std::ostream* os) {
    *os << c.widthPixels << "x" << c.heightPixels;
}

// A copy of a control's rectangle in twips, taken at one moment; the name is there only to label
// failures.
struct Box {
    std::string name;
    float left, top, width, height;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
};

// Works for a type that offers Left, Top, Width and Height. The numbers are copied, so a later
// layout does not change a box already taken.
template <typename Control>
Box boxOf(const char* name, const Control& c) {
    return {name, c.Left(), c.Top(), c.Width(), c.Height()};
}

// The program started on screens of common sizes at 96 DPI (15 twips a pixel), as start-up lays
// it out, then checked as a whole: every part inside the window and none over another.
// Keeps the size, in twips, that a window has when it is shown: before any frame is known, its
// outer size is its client area.
class ShownSize : public QObject {
public:
    // The filter hears only events sent after this point, so the object has to exist before
    // Form_Load runs.
    explicit ShownSize(QWidget& window) : window_(window) { window.installEventFilter(this); }
    float width = 0, height = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Width 0 means nothing has been kept yet: the first show is recorded and later ones leave
        // it alone. At 15 twips a pixel, a client area 1024 pixels wide is kept as 15360.
        if (event->type() == QEvent::Show && width == 0) {
            width = float(window_.width() * 15);
            height = float(window_.height() * 15);
        }
        // False lets the event travel on to the window; true would swallow its own show event.
        return false;
    }

private:
    QWidget& window_;
};

class ScreenLayoutTest : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        form = std::make_unique<Form1>(activities::cahierIntegre(), screen);
        // The watcher goes in between building the form and loading it, so the first show cannot
        // be missed. The events are then processed so that each test sees the settled layout.
        shown = std::make_unique<ShownSize>(*form);
        form->Form_Load();
        QApplication::processEvents();
    }

    // PictDonc and CmdTest are listed only when not hidden: a hidden control still has a
    // rectangle, which could count as an overlap nobody sees.
    std::vector<Box> shownParts() const {
        std::vector<Box> parts{boxOf("Frame1", *form->Frame1), boxOf("PictHypo", *form->PictHypo),
                               boxOf("Figure(1)", form->Figure(1)),
                               boxOf("PictLogo", *form->PictLogo)};
        if (!form->PictDonc->isHidden())
            parts.push_back(boxOf("PictDonc", *form->PictDonc));
        if (!form->CmdTest->isHidden())
            parts.push_back(boxOf("CmdTest", *form->CmdTest));
        return parts;
    }

    // Declared before the form because members are destroyed in reverse order: the watcher goes
    // first, then the window it refers to, then the screen the form was built with.
    testing_support::FixedScreen screen{float(GetParam().widthPixels * 15),
                                        float(GetParam().heightPixels * 15)};
    std::unique_ptr<Form1> form;
    std::unique_ptr<ShownSize> shown;
};

// The window is asked of the window system already in the proportions the layout keeps, so that
// no correction of its size follows the show.
TEST_P(ScreenLayoutTest, ShownInItsProportions) {
    // The layout counts the height with 15 twips added: 11505 by 15360 gives 11520 / 15360 = 0.75,
    // the upper limit. Had no show been seen, 15 / 0 would be infinite and the upper check would
    // fail.
    const float ratio = (shown->height + 15) / shown->width;
    EXPECT_GE(ratio, 9.0f / 16.0f - 1e-6f);
    EXPECT_LE(ratio, 0.75f + 1e-6f);
}

TEST_P(ScreenLayoutTest, WindowFillsTheScreenLess15Twips) {
    const platform::WindowFrame& f = *form->Fenetre;
    EXPECT_EQ(f.Left(), 0.0f);
    EXPECT_EQ(f.Top(), 0.0f);
    // The width is only bounded, since the proportions can stop it short of the screen. At 1366 ×
    // 768 the screen is 20490 by 11520 twips, and 11520 × 16 / 9 = 20480, so a window of full
    // height must stay 10 twips narrower.
    EXPECT_LE(f.Width(), screen.widthTwips());
    EXPECT_LE(f.Height() + 15, screen.heightTwips());
    const float ratio = (f.Height() + 15) / f.Width();
    EXPECT_GE(ratio, 9.0f / 16.0f - 1e-6f);
    EXPECT_LE(ratio, 0.75f + 1e-6f);
}

TEST_P(ScreenLayoutTest, EveryPartInsideTheWindow) {
    const float width = form->Fenetre->ScaleWidth();
    const float height = form->Fenetre->ScaleHeight();
    for (const Box& b : shownParts()) {
        EXPECT_GE(b.left, 0.0f) << b.name;
        EXPECT_GE(b.top, 0.0f) << b.name;
        EXPECT_LE(b.right(), width) << b.name;
        EXPECT_LE(b.bottom(), height) << b.name;
    }
    for (const auto* button : {form->CommandRéduire, form->CommandAgrandir, form->CommandFin}) {
        EXPECT_GE(button->Left(), 0.0f);
        EXPECT_LE(button->Left() + button->Width(), width);
    }
}

TEST_P(ScreenLayoutTest, NoPartOverlapsAnother) {
    std::vector<Box> parts = shownParts();
    for (const auto* button : {form->CommandRéduire, form->CommandAgrandir, form->CommandFin})
        parts.push_back(boxOf("title button", *button));
    // Starting j after i compares each pair once and no box with itself.
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Box& a = parts[i];
            const Box& b = parts[j];
            // Strict comparisons let parts touch: a box from 0 to 100 and one from 100 to 200
            // share an edge without overlapping.
            const bool overlap = a.left < b.right() && b.left < a.right() && a.top < b.bottom() &&
                                 b.top < a.bottom();
            EXPECT_FALSE(overlap) << a.name << " and " << b.name;
        }
}

TEST_P(ScreenLayoutTest, PaletteLabelsInsideTheFrameAndApart) {
    const platform::VbFrame& frame = *form->Frame1;
    // Labels stand five to a row. Label 7 is compared with label 6 on its left and label 2 above
    // it; the first column has no left neighbour and the first row none above. The strict
    // comparisons ask for a real gap, not just a shared edge.
    for (int i = 0; i < 15; ++i) {
        const platform::VbLabel& label = form->LblNumAct(i);
        EXPECT_GE(label.Left(), 0.0f) << i;
        EXPECT_LE(label.Left() + label.Width(), frame.Width()) << i;
        EXPECT_LE(label.Top() + label.Height(), frame.Height()) << i;
        if (i % 5 != 0) {
            const platform::VbLabel& before = form->LblNumAct(i - 1);
            EXPECT_LT(before.Left() + before.Width(), label.Left()) << i;
        }
        if (i >= 5) {
            const platform::VbLabel& above = form->LblNumAct(i - 5);
            EXPECT_LT(above.Top() + above.Height(), label.Top()) << i;
        }
    }
}

TEST_P(ScreenLayoutTest, InstructionPanelHolds66Letters) {
    const notation::PictureBox& hypo = *form->PictHypo;
    const QString line(66, QLatin1Char('A'));
    EXPECT_LE(hypo.TextWidth(line), hypo.Width());
    // The box lies on whole pixels: its drawing area may fall short of the line by less than one.
    EXPECT_LT(hypo.TextWidth(line), hypo.ScaleWidth() + 15.0f);
    // The letters may shrink to fit the line, but on these screens not below 6 points, and both
    // panels must end with the same size.
    EXPECT_GE(hypo.FontSize(), 6.0);
    EXPECT_DOUBLE_EQ(form->PictDonc->FontSize(), hypo.FontSize());
}

// The screens sit at the limits of the proportions: 1024 × 768 is exactly 3/4, 1920 × 1080 and
// 3840 × 2160 are exactly 9/16, and 1366 × 768 is slightly flatter than 9/16. The generated names
// hold only letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         testing::Values(Screen{1024, 768}, Screen{1366, 768}, Screen{1920, 1080},
                                         Screen{3840, 2160}),
                         [](const testing::TestParamInfo<Screen>& param) {
                             return std::to_string(param.param.widthPixels) + "x" +
                                    std::to_string(param.param.heightPixels);
                         });

} // namespace
} // namespace talvinor
