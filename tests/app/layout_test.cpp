// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "platform/fonts.h"
#include "support/fixed_screen.h"
#include "support/paint_counter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace talvinor {
namespace {

using platform::WindowFrame;

// Counts the loadings: every one writes the instruction or the proof.
class CountingForm : public Form1 {
public:
    using Form1::Form1;
    // Both overrides add to this one counter, then call the base so that the panels are still
    // written. A test sets it to 0 just before the call it measures, so that earlier work is not
    // counted.
    int writings = 0;
    void EcritConsigne(const QString& hypo) override {
        ++writings;
        Form1::EcritConsigne(hypo);
    }
    void EcritRésumé(const QString& conclusion, std::int16_t Reprise) override {
        ++writings;
        Form1::EcritRésumé(conclusion, Reprise);
    }
};

struct Rect {
    float left, top, width, height;
};

// A window laid out on a screen given in twips, hidden so that its outer rectangle is its client
// area. The window is placed with FormPrete 0, then the case decides whether the layout may run.
class LayoutFixture : public testing::Test {
protected:
    // The old form is released before the screen it was built with is replaced. Only buildControls
    // runs, not Form_Load, so the window stays hidden and a test can place it freely.
    Form1& makeForm(float screenWidth, float screenHeight) {
        form.reset();
        screen = std::make_unique<testing_support::FixedScreen>(screenWidth, screenHeight);
        form = std::make_unique<CountingForm>(activities::cahierIntegre(), *screen);
        form->buildControls();
        return *form;
    }

    // Sized first: Qt takes a resized window out of its maximised state.
    void place(const Rect& r, int state) {
        // With FormPrete 0 the layout leaves the window alone, so the rectangle stays exactly as
        // given, even one the layout would correct. The caller sets FormPrete to 1 afterwards to
        // let it run.
        form->FormPrete = 0;
        form->Fenetre->Move(r.left, r.top, r.width, r.height);
        form->Fenetre->setWindowState(state);
    }

    Rect outer() const {
        const WindowFrame& f = *form->Fenetre;
        return {f.Left(), f.Top(), f.Width(), f.Height()};
    }

    // Declared before the form, so it is destroyed after it.
    std::unique_ptr<testing_support::FixedScreen> screen;
    std::unique_ptr<CountingForm> form;
};

// One run of the correction: the window starts at a rectangle, in a state and with a value of
// FormPrete, and must end at the expected rectangle. The field reloads tells whether the activity
// must be loaded again on the way.
struct WindowCase {
    const char* name;
    float screenWidth, screenHeight;
    Rect start;
    int state;
    std::int16_t formPrete;
    Rect expected;
    bool reloads;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one from LayoutFixture.
class WindowCorrectionTest : public LayoutFixture,
                             public testing::WithParamInterface<WindowCase> {};

TEST_P(WindowCorrectionTest, EndsAtTheExpectedRectangle) {
    const WindowCase& c = GetParam();
    makeForm(c.screenWidth, c.screenHeight);
    place(c.start, c.state);
    form->FormPrete = c.formPrete;
    // Cleared after the window is placed, so that only writings caused by the call below are
    // counted.
    form->writings = 0;

    form->Form_Resize();

    const Rect r = outer();
    // The comparisons are exact, so an expected value that is not a whole number has to be rounded
    // to float as the layout's own result is.
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
    // One loading of activity 1 (its proof panel cleared, its instruction written), however
    // many corrections the size needed on the way.
    EXPECT_EQ(form->writings, c.reloads ? 2 : 0);
    // Correcting the size must not change the state: a maximised or minimised window stays so.
    EXPECT_EQ(form->Fenetre->WindowState(), c.state);
}

// Screens in twips: 1024 × 768 pixels (exactly 3/4), 1280 × 800 (between 9/16 and 3/4).
constexpr float w1024 = 15360, h768 = 11520, w1280 = 19200, h800 = 12000;

// The 15 twips added to the height explain the numbers. Too high: 8000 × 3/4 = 6000, so the height
// becomes 5985. Too wide: (4000 + 15) × 16 / 9 gives a width of about 7137.8. Past the right edge:
// 7361 + 8000 = 15361 on a screen of 15360, so the left edge moves to 7360. Past the bottom: 6506
// + 5000 = 11506 against a limit of 11505, so the top becomes 6505. A maximised window keeps a
// size beyond all these limits but is still laid out and loaded.
INSTANTIATE_TEST_SUITE_P(
    Form_Resize, WindowCorrectionTest,
    testing::Values(
        WindowCase{"minimisedChangesNothing",
                   w1024,
                   h768,
                   {500, 500, 20000, 20000},
                   1,
                   1,
                   {500, 500, 20000, 20000},
                   false},
        WindowCase{"notReadyChangesNothing",
                   w1024,
                   h768,
                   {500, 500, 20000, 20000},
                   0,
                   0,
                   {500, 500, 20000, 20000},
                   false},
        WindowCase{"maximisedKeepsItsSize",
                   w1024,
                   h768,
                   {500, 500, 20000, 20000},
                   2,
                   1,
                   {500, 500, 20000, 20000},
                   true},
        WindowCase{"tooHighShrinksToThreeQuarters",
                   w1024,
                   h768,
                   {0, 0, 8000, 7000},
                   0,
                   1,
                   {0, 0, 8000, 5985},
                   true},
        WindowCase{"exactlyThreeQuartersKept",
                   w1024,
                   h768,
                   {0, 0, 8000, 5985},
                   0,
                   1,
                   {0, 0, 8000, 5985},
                   true},
        WindowCase{"oneTwipOverThreeQuarters",
                   w1024,
                   h768,
                   {0, 0, 8000, 5986},
                   0,
                   1,
                   {0, 0, 8000, 5985},
                   true},
        WindowCase{"tooWideShrinksToSixteenNinths",
                   w1024,
                   h768,
                   {0, 0, 10000, 4000},
                   0,
                   1,
                   {0, 0, static_cast<float>(4015.0 * 16.0 / 9.0), 4000},
                   true},
        WindowCase{"smallGrowsToTheMinimumInPlace",
                   w1024,
                   h768,
                   {100, 100, 1000, 1000},
                   0,
                   1,
                   {100, 100, 5600, 3785},
                   true},
        WindowCase{"largerThanScreenAtThreeQuarters",
                   w1024,
                   h768,
                   {500, 500, 20000, 20000},
                   0,
                   1,
                   {0, 0, w1024, h768 - 15},
                   true},
        WindowCase{"largerThanScreenBetweenRatios",
                   w1280,
                   h800,
                   {300, 700, 30000, 30000},
                   0,
                   1,
                   {0, 0, w1280, h800 - 15},
                   true},
        WindowCase{"rightEdgeOnTheScreenEdgeKept",
                   w1024,
                   h768,
                   {w1024 - 8000, 0, 8000, 5000},
                   0,
                   1,
                   {w1024 - 8000, 0, 8000, 5000},
                   true},
        WindowCase{"rightEdgeOneTwipBeyond",
                   w1024,
                   h768,
                   {w1024 - 7999, 0, 8000, 5000},
                   0,
                   1,
                   {w1024 - 8000, 0, 8000, 5000},
                   true},
        WindowCase{"bottomOneTwipBeyond",
                   w1024,
                   h768,
                   {0, h768 - 15 - 4999, 8000, 5000},
                   0,
                   1,
                   {0, h768 - 15 - 5000, 8000, 5000},
                   true},
        WindowCase{
            "offTheTopLeft", w1024, h768, {-300, -45, 8000, 5000}, 0, 1, {0, 0, 8000, 5000}, true}),
    [](const testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

// Height + 15 = 1.6 × 7200 on a screen as high as that: k = 1.6.
class ScaleSixteenTenths : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // A screen of 1366 × 768 pixels. The window, 20480 wide, is exactly 16/9 of 11520 and fits
        // in the 20490 available, so no correction disturbs k.
        makeForm(20490, 11520);
        place({0, 0, 20480, 11505}, WindowFrame::Normal);
        form->FormPrete = 1;
        form->Form_Resize();
    }
};

TEST_F(ScaleSixteenTenths, FontsAndPaletteFollowK) {
    // Everything below depends on k = 1.6, so the test stops here if the window was corrected to
    // another size.
    ASSERT_EQ(outer().width, 20480.0f);
    ASSERT_EQ(outer().height, 11505.0f);
    // The first size tried is one step under Int(12 × 1.6) × 0.75 = 14.25; it fits here.
    EXPECT_DOUBLE_EQ(form->PictHypo->FontSize(), 13.5);
    EXPECT_DOUBLE_EQ(form->PictDonc->FontSize(), 13.5);
    // The frame's place is scaled by k: 120 × 1.6 = 192 and 30 × 1.6 = 48.
    EXPECT_EQ(form->Frame1->Left(), 192.0f);
    EXPECT_EQ(form->Frame1->Top(), 48.0f);
    EXPECT_DOUBLE_EQ(form->Frame1->FontSize(), 8.55);
    for (int i = 0; i < 15; ++i)
        EXPECT_DOUBLE_EQ(form->LblNumAct(i).FontSize(), 10.8) << i;
    for (auto* button : {form->CommandFin, form->CommandAgrandir, form->CommandRéduire})
        EXPECT_DOUBLE_EQ(button->FontSize(), 7.2);
    // This size follows the fitted panel font and not k directly: 6 × 13.5 = 81, times 0.15 gives
    // 12.15 points.
    EXPECT_DOUBLE_EQ(form->CmdTest->FontSize(), std::floor(6 * 13.5) * 0.15);
}

TEST_F(ScaleSixteenTenths, PaletteLabelsFiveToARow) {
    const float k = 1.6f;
    for (int i = 0; i < 15; ++i) {
        const platform::VbLabel& label = form->LblNumAct(i);
        // The remainder gives the column and the quotient the row. Label 7 is in column 2 of row
        // 1: left 1.6 × (60 + 540) = 960, top 1.6 × (300 + 258) = 892.8. A step of 270 with a
        // width of 225 leaves 45 units between neighbours.
        EXPECT_FLOAT_EQ(label.Left(), k * float(60 + 270 * (i % 5))) << i;
        EXPECT_FLOAT_EQ(label.Top(), k * float(300 + 258 * (i / 5))) << i;
        EXPECT_FLOAT_EQ(label.Width(), 225 * k) << i;
        EXPECT_FLOAT_EQ(label.Height(), 207 * k) << i;
    }
}

TEST_F(ScaleSixteenTenths, TitleButtonsSpacing) {
    const float inner = form->Fenetre->ScaleWidth();
    const auto right = [](const platform::GraphicalButton* b) { return b->Left() + b->Width(); };
    // The buttons are chained from the right edge inwards: CommandFin ends 15 twips before it,
    // CommandAgrandir 15 twips before CommandFin, and CommandRéduire touches CommandAgrandir with
    // no gap.
    EXPECT_FLOAT_EQ(right(form->CommandFin), inner - 15);
    EXPECT_FLOAT_EQ(right(form->CommandAgrandir), form->CommandFin->Left() - 15);
    EXPECT_FLOAT_EQ(right(form->CommandRéduire), form->CommandAgrandir->Left());
    EXPECT_FLOAT_EQ(form->CommandFin->Width(), 144 * 1.6f);
    EXPECT_FLOAT_EQ(form->CommandFin->Height(), 135 * 1.6f);
}

TEST_F(ScaleSixteenTenths, AllFiguresShareTheFirstOnesRectangle) {
    const figures::FigureControl& first = form->Figure(1);
    // Since the rectangles are equal, the tests that look at Figure(1) alone speak for the other
    // figures too.
    for (int n = 2; n <= 15; ++n) {
        const figures::FigureControl& figure = form->Figure(n);
        EXPECT_EQ(figure.Left(), first.Left()) << n;
        EXPECT_EQ(figure.Top(), first.Top()) << n;
        EXPECT_EQ(figure.Width(), first.Width()) << n;
        EXPECT_EQ(figure.Height(), first.Height()) << n;
    }
}

// The fitted size is the largest tried that passes both tests: one step larger fails one,
// unless it was the first size tried.
struct FitCase {
    const char* name;
    Rect window;
    // A maximised window keeps its size, which lets a case use proportions that a normal window
    // would have corrected.
    int state;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FittingTest : public LayoutFixture, public testing::WithParamInterface<FitCase> {};

TEST_P(FittingTest, FittedSizeIsTheLargestThatFits) {
    // A screen of 3840 × 2160 pixels, larger than every window of the cases, so that the screen's
    // edges never change their size.
    makeForm(57600, 32400);
    place(GetParam().window, GetParam().state);
    form->FormPrete = 1;
    form->Form_Resize();
    const Rect r = outer();
    // The tighter direction sets k. For 28800 by 16185, 16200 / 7200 = 2.25 is less than 28800 /
    // 8400. Within the normal proportions the height always decides; of these cases only
    // maximisedNarrow is ruled by its width, with 12000 / 8400, about 1.43.
    const float k = std::min((r.height + 15) / 7200.0f, r.width / 8400.0f);
    notation::PictureBox& hypo = *form->PictHypo;
    const QString line(66, QLatin1Char('A'));
    const auto fits = [&] {
        // Measures with the panel's current font, so the same test can be asked again after the
        // font is changed. The line of 66 letters must leave room for margins of 1440 k on the
        // left and 210 k on the right, and 28.75 text lines plus 270 k must stay under the inner
        // height.
        return form->Fenetre->ScaleWidth() - 210 * k > 1440 * k + hypo.TextWidth(line) &&
               270 * k + 28.75f * hypo.TextHeight(QStringLiteral("A")) <
                   form->Fenetre->ScaleHeight();
    };
    const double fs = hypo.FontSize();
    EXPECT_TRUE(fits()) << fs;
    EXPECT_EQ(hypo.Width(), hypo.TextWidth(line));
    // Sizes go in steps of 0.75 point, one pixel at 96 DPI. Multiples of 0.75 are exact in binary,
    // so the remainder can be compared with 0 without a tolerance.
    EXPECT_DOUBLE_EQ(std::fmod(fs, 0.75), 0.0);
    // For k = 2.25 this is 27 × 0.75 - 0.75 = 19.5 points.
    const double firstTried = std::floor(12.0 * k) * 0.75 - 0.75;
    ASSERT_LE(fs, firstTried);
    // When the first size tried already fitted, nothing larger was refused and there is nothing to
    // check. Otherwise the font is raised one step on the live panel, which leaves the form unfit
    // for further checks of its layout.
    if (fs < firstTried) {
        hypo.setFontSize(fs + 0.75);
        EXPECT_FALSE(fits()) << fs;
    }
}

// The first two windows sit at the limits of the proportions, 16200 / 28800 = 9/16 and 9000 /
// 12000 = 3/4, and the third is the smallest allowed. The maximised ones lie outside, at 1 and
// about 0.23.
INSTANTIATE_TEST_SUITE_P(
    Windows, FittingTest,
    testing::Values(FitCase{"sixteenNinths", {0, 0, 28800, 16185}, WindowFrame::Normal},
                    FitCase{"threeQuarters", {0, 0, 12000, 8985}, WindowFrame::Normal},
                    FitCase{"minimum", {0, 0, 5600, 3785}, WindowFrame::Normal},
                    FitCase{"maximisedNarrow", {0, 0, 12000, 11985}, WindowFrame::Maximised},
                    FitCase{"maximisedSquat", {0, 0, 40000, 9000}, WindowFrame::Maximised}),
    [](const testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

// The figure goes to the instruction panel's left edge when it is the narrower of the two, and
// 90 twips before the window's right edge otherwise; the panel's font decides which.
struct FigureSideCase {
    const char* name;
    const char* family;
    // Whether this font should leave the figure narrower than the panel.
    bool narrower;
};

void PrintTo(const FigureSideCase& c, std::ostream* os) {
    *os << c.name;
}

class FigureSideTest : public LayoutFixture, public testing::WithParamInterface<FigureSideCase> {};

TEST_P(FigureSideTest, FigureFollowsThePanelOrTheRightEdge) {
    const QString family = QString::fromLatin1(GetParam().family);
    // Without the font Qt would measure with another one, and the widths would no longer say
    // anything about this case.
    ASSERT_TRUE(QFontDatabase::hasFamily(platform::substituteFamily(family)))
        << family.toStdString() << " is not installed: run the set-up";
    makeForm(28800, 16200);
    place({0, 0, 28800, 16185}, WindowFrame::Normal);
    // Set while FormPrete is still 0, so that the one layout below already measures its text in
    // this font.
    form->PictHypo->setFontName(family);
    form->FormPrete = 1;
    form->Form_Resize();
    const figures::FigureControl& figure = form->Figure(1);
    const notation::PictureBox& hypo = *form->PictHypo;
    // Checks that the font really produces the situation the case stands for before the matching
    // rule is tested.
    ASSERT_EQ(figure.Width() < hypo.Width(), GetParam().narrower);
    if (GetParam().narrower)
        EXPECT_EQ(figure.Left(), hypo.Left());
    else
        EXPECT_EQ(figure.Left(), form->Fenetre->ScaleWidth() - 90 - figure.Width());
    EXPECT_FLOAT_EQ(figure.Width(), 1.5f * figure.Height());
    // The figure is centred in the space between the bottom of PictHypo and the top of PictDonc;
    // both sides are doubled to avoid a division. With edges at 1000 and 5000 and a height of
    // 3000, the top is 1500: 2 × 1500 + 3000 = 6000.
    EXPECT_FLOAT_EQ(figure.Top() * 2 + figure.Height(),
                    hypo.Top() + hypo.Height() + form->PictDonc->Top());
}

INSTANTIATE_TEST_SUITE_P(Fonts, FigureSideTest,
                         testing::Values(FigureSideCase{"comic", "Comic Sans MS", true},
                                         FigureSideCase{"mono", "DejaVu Sans Mono", true},
                                         // Narrow letters on tall lines: the figure is the wider.
                                         FigureSideCase{"narrow", "Nimbus Sans Narrow", false}),
                         [](const testing::TestParamInfo<FigureSideCase>& param) {
                             return std::string(param.param.name);
                         });

// A maximised window on a tiny screen can never fit the panels: the fitting stops at its floor.
TEST_F(LayoutFixture, FittingStopsOnATinyWindow) {
    makeForm(15360, 11520);
    // Maximised, because a normal window would be brought back to the allowed proportions and the
    // minimum size, and the fitting would succeed. The width gives k = 3000 / 8400, about 0.36.
    place({0, 0, 3000, 60000}, WindowFrame::Maximised);
    form->FormPrete = 1;
    form->Form_Resize();
    // The size is lowered step by step, so the search has to end before it reaches zero.
    EXPECT_GT(form->PictHypo->FontSize(), 0.0);
    EXPECT_LE(form->PictHypo->FontSize(), 6.0);
}

// The layout runs again inside its own size changes; the run that ends last matches the size.
TEST_F(LayoutFixture, ReentryFromItsOwnResizeLeavesAConsistentLayout) {
    makeForm(15360, 11520);
    place({900, 900, 30000, 30000}, WindowFrame::Normal);
    form->FormPrete = 1;
    // Form_Resize is not called here: the change of width must start the layout by itself. Its
    // corrections change the size again and so start it anew while the first run is still under
    // way.
    form->Fenetre->setWidth(29000);
    const Rect r = outer();
    EXPECT_EQ(r.width, 15360.0f);
    EXPECT_EQ(r.height, 11505.0f);
    EXPECT_FLOAT_EQ(form->CommandFin->Left() + form->CommandFin->Width(),
                    form->Fenetre->ScaleWidth() - 15);
    // The corrected window gives k = 11520 / 7200 = 1.6, so the palette must stand where the final
    // size puts it and not where an intermediate size did.
    EXPECT_EQ(form->Frame1->Left(), 120 * 1.6f);
}

TEST_F(LayoutFixture, ALayoutAndItsReloadPaintTheShownWindowOnce) {
    makeForm(20490, 11520).Form_Load();
    // Handling an event can post others, so several rounds are made to let the paints of the first
    // show pass before the counting starts.
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    // Created only now, so that it sees just the paints caused by the layout below.
    const testing_support::PaintCounter count(*form);
    form->Form_Resize();
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(count.paints, 1);
}

} // namespace
} // namespace talvinor
