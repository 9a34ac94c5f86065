// SPDX-License-Identifier: GPL-3.0-or-later
#include "../activities/form_fixture.h"
#include "figures/scripts/figure_scripts.h"
#include "platform/fonts.h"

namespace talvinor::testing {
namespace {

// The window with its controls as they are made, before start-up moves anything.
class FormControls : public FormTest {
protected:
    // Holds back the fixture's own start-up, which would change values checked here: Timer1 stands
    // at 250 when made and at 0 once Form_Load has run.
    bool startForm() const override { return false; }
    void SetUp() override {
        FormTest::SetUp();
        // Comes after the base set-up, which provides the form used here.
        form->buildControls();
    }
};

// One row of the table: how to reach a control from the form, and its expected place in twips,
// 1440 to the inch. At 96 dots per inch 15 twips make one pixel, so the top of -15 given for
// CommandFin is one pixel above the edge.
struct Place {
    const char* name;
    // The controls have different classes, so each is reached as the geometry base they share. The
    // lambdas spell out the reference they return, because with a deduced type they would try to
    // return a copy.
    std::function<platform::TwipGeometry&(Form1&)> control;
    float left, top, width, height;
};

// The figures are sampled at the first, a middle one and the last. Exact comparison of floats
// works because these whole numbers are all represented exactly.
TEST_F(FormControls, EveryControlStandsAtItsDesignPlace) {
    const Place places[] = {
        {"CommandRéduire", [](Form1& f) -> platform::TwipGeometry& { return *f.CommandRéduire; },
         7410, 0, 270, 285},
        {"CommandAgrandir", [](Form1& f) -> platform::TwipGeometry& { return *f.CommandAgrandir; },
         7710, 0, 270, 285},
        {"CommandFin", [](Form1& f) -> platform::TwipGeometry& { return *f.CommandFin; }, 7995, -15,
         270, 285},
        {"PictLogo", [](Form1& f) -> platform::TwipGeometry& { return *f.PictLogo; }, 0, 0, 1140,
         945},
        {"Frame1", [](Form1& f) -> platform::TwipGeometry& { return *f.Frame1; }, 90, 4140, 1530,
         1185},
        {"PictTab", [](Form1& f) -> platform::TwipGeometry& { return *f.PictTab; }, 390, 1605, 315,
         375},
        {"PictDonc", [](Form1& f) -> platform::TwipGeometry& { return *f.PictDonc; }, 1725, 4020,
         6375, 330},
        {"PictHypo", [](Form1& f) -> platform::TwipGeometry& { return *f.PictHypo; }, 1140, 360,
         6915, 495},
        {"CmdTest", [](Form1& f) -> platform::TwipGeometry& { return *f.CmdTest; }, 3480, 5100,
         2595, 375},
        {"Figure(1)", [](Form1& f) -> platform::TwipGeometry& { return f.Figure(1); }, 1680, 780,
         915, 555},
        {"Figure(8)", [](Form1& f) -> platform::TwipGeometry& { return f.Figure(8); }, 3015, 2940,
         855, 615},
        {"Figure(15)", [](Form1& f) -> platform::TwipGeometry& { return f.Figure(15); }, 5475, 2220,
         855, 615},
    };
    for (const Place& p : places) {
        const platform::TwipGeometry& g = p.control(*form);
        EXPECT_EQ(g.Left(), p.left) << p.name;
        EXPECT_EQ(g.Top(), p.top) << p.name;
        EXPECT_EQ(g.Width(), p.width) << p.name;
        EXPECT_EQ(g.Height(), p.height) << p.name;
    }
}

TEST_F(FormControls, PaletteLabelsInThreeRowsWithTheirTitlesAsTooltips) {
    // The labels stand five to a row, but not on an even grid, so each place is listed and not
    // computed. The third column is at 630, 645 and 630, and the first label of the lower two rows
    // is at 558 and 816 where its neighbours are at 555 and 810.
    const float lefts[] = {60,  345,  630, 915, 1200, 60,  345, 645,
                           915, 1200, 60,  345, 630,  915, 1200};
    const float tops[] = {300, 300, 300, 300, 300, 558, 555, 555,
                          555, 555, 816, 810, 810, 810, 810};
    // Labels count from 0 and activities from 1: label 6 shows the caption 7 and takes the title
    // of activity 7, with a space added at each end.
    for (int i = 0; i < 15; ++i) {
        const platform::VbLabel& l = form->LblNumAct(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(l.parentWidget(), form->Frame1);
        EXPECT_EQ(l.Left(), lefts[i]);
        EXPECT_EQ(l.Top(), tops[i]);
        EXPECT_EQ(l.Width(), 255);
        EXPECT_EQ(l.Height(), 225);
        EXPECT_EQ(l.Caption(), QString::number(i + 1));
        EXPECT_EQ(l.toolTip(),
                  u' ' + QString::fromStdU16String(form->flow().activite(i + 1).titre) + u' ');
        EXPECT_EQ(l.BackColor(), 0x00F0FBFFu);
        EXPECT_EQ(l.ForeColor(), 0x00400000u);
        // Only the first label has a border, the mark of the activity chosen at the start.
        EXPECT_EQ(l.BorderStyle(), i == 0 ? 1 : 0);
    }
    // The loop takes its expected titles from the form's own flow, so a wrong title there would
    // pass it. These two literals tie labels 6 and 13 to fixed words.
    EXPECT_EQ(form->LblNumAct(6).toolTip(), u" Symétrie centrale : conservation des longueurs "_qs);
    EXPECT_EQ(form->LblNumAct(13).toolTip(),
              u" Construction de la tangente à un cercle en l'un de ses points "_qs);
}

TEST_F(FormControls, CaptionsColoursTooltipsAndFonts) {
    EXPECT_EQ(form->windowTitle(), u"Talvinor"_qs);
    EXPECT_EQ(form->BackColor(), 0x00F0FBFFu);
    EXPECT_EQ(form->ForeColor(), 0x00400000u);
    // The family is compared with what vbFont gives for the same request, not with the literal
    // name, so the test holds whichever family vbFont settles on.
    EXPECT_EQ(form->font().family(), platform::vbFont(u"Comic Sans MS"_qs, 8.25).family());
    EXPECT_DOUBLE_EQ(form->font().pointSizeF(), 8.25);

    // Captions and tooltips are compared to the letter, spaces included: two tooltips have a space
    // at each end, `Agrandir` has none and the test button's is empty. The one-character captions
    // go with symbol mode, the worded one without it.
    const struct {
        platform::GraphicalButton* button;
        const char16_t* caption;
        const char16_t* tooltip;
        platform::VbColor back;
        bool symbol;
    } buttons[] = {
        {form->CommandRéduire, u"0", u" Réduire ", 0x00E0E0E0u, true},
        {form->CommandAgrandir, u"1", u"Agrandir", 0x00E0E0E0u, true},
        {form->CommandFin, u"r", u" Quitter ", 0x00E0E0E0u, true},
        {form->CmdTest, u"Tester le dessin", u"", 0x00FFCCC8u, false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(QString::fromUtf16(b.caption).toStdString());
        EXPECT_EQ(b.button->Caption(), QString::fromUtf16(b.caption));
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf16(b.tooltip));
        EXPECT_EQ(b.button->BackColor(), b.back);
        EXPECT_EQ(b.button->symbolMode(), b.symbol);
        EXPECT_DOUBLE_EQ(b.button->FontSize(), 8.25);
    }

    EXPECT_EQ(form->Frame1->Caption(), u"Activité"_qs);
    EXPECT_EQ(form->Frame1->BackColor(), 0x00F0FBFFu);
    EXPECT_EQ(form->Frame1->ForeColor(), 0x00C00000u);

    EXPECT_EQ(form->PictLogo->ForeColor(), 0x00FF9D95u);
    EXPECT_EQ(form->PictLogo->FillColor(), 0x00FFCCC8u);
    EXPECT_EQ(form->PictTab->FontName(), u"MS Sans Serif"_qs);
    EXPECT_EQ(form->PictTab->BorderStyle(), 0);
    EXPECT_EQ(form->PictTab->ForeColor(), 0x80000008u);
    for (notation::PictureBox* panneau : {form->PictHypo, form->PictDonc}) {
        // isHidden asks about the panel's own state, whereas isVisible would also depend on the
        // window being shown. It therefore tells something even when the window is not on the
        // screen.
        EXPECT_TRUE(panneau->isHidden());
        EXPECT_EQ(panneau->BorderStyle(), 0);
        EXPECT_EQ(panneau->BackColor(), 0x00F0FBFFu);
        EXPECT_EQ(panneau->ForeColor(), 0x00800000u);
        EXPECT_EQ(panneau->FontName(), u"Comic Sans MS"_qs);
    }
    EXPECT_EQ(form->Timer1->Interval(), 250);
}

TEST_F(FormControls, TheTitleBarCarriesTheCaptionOnly) {
    // CustomizeWindowHint turns off the hints Qt would otherwise add to a window by default.
    // Without it the system menu and the buttons could come back although nobody asked for them,
    // so it is checked along with the absence of each.
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(FormControls, TheIconHasAClean32PixelImageAndLargerOnes) {
    const QIcon icon = form->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Each size must be present in the icon itself: a pixmap asked for at a missing size could be
    // scaled from another and look blurred.
    for (const int s : {16, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    const QImage image = icon.pixmap(32, 32).toImage();
    // Stops the test here if the size differs, since the pixels read below must lie inside the
    // image.
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Something is drawn, and the corners stay transparent around the rounded square.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
}

TEST_F(FormControls, EachFigureHoldsItsScriptNumberAndTooltip) {
    // Figures count from 1, unlike the palette labels. Their number is written with two digits, 01
    // to 15, and figure 1 is the only one not hidden.
    for (int n = 1; n <= 15; ++n) {
        const figures::FigureControl& f = form->Figure(n);
        SCOPED_TRACE(n);
        const std::string_view script = scripts::figureScript(n);
        EXPECT_FALSE(script.empty());
        EXPECT_EQ(f.numero_provisoire_pour_imprimer(), QString::asprintf("%02d", n));
        EXPECT_FALSE(f.affecter_textedelafigure());
        EXPECT_EQ(f.version(), u"1.3.3"_qs);
        EXPECT_EQ(f.toolTip(), u" Clique sur la figure pour l'activer "_qs);
        EXPECT_EQ(f.isHidden(), n != 1);
        EXPECT_TRUE(f.Tag.isEmpty());
    }
}

} // namespace
} // namespace talvinor::testing
