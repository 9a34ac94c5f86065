// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

namespace talvinor::testing {
namespace {

// Moves the mouse over the palette's fifteen labels, clicks them and runs checks, then reads back
// colours, borders and the loaded activity. The figure operations and the text writer of the
// fixture are recorded, so a test decides whether a check passes and can see that nothing was
// redrawn. A label's back colour is also its state: hover, attempted and solved share that one
// property, and many tests here look at how they give way to each other.
constexpr platform::VbColor survol = 0x00FFCCC8u;
constexpr platform::VbColor essaye = 0x00E0E0E0u;
constexpr platform::VbColor resolu = 0x00C0FFC0u;
constexpr platform::VbColor bleu = 0x00400000u;
// Red sits in the lowest byte and blue in the third, the reverse of the usual web order:
// 0x000000FF is red and 0x00400000 a dark blue.
constexpr platform::VbColor rouge = 0x000000FFu;

class Palette : public FormTest {
protected:
    // Activities count from 1 and labels from 0, so activity 5 is read from LblNumAct(4). Calls to
    // moveOver and clickLabel in the tests take the label's index.
    platform::VbColor colourOf(int n) { return form->LblNumAct(n - 1).BackColor(); }
    platform::VbColor repos() { return form->BackColor(); }

    // The labels that are lit, and the one that has a border, with every text dark blue.
    int litCount() {
        int lit = 0;
        for (int i = 0; i < 15; ++i)
            lit += form->LblNumAct(i).BackColor() == survol ? 1 : 0;
        return lit;
    }
    // The selection shows in four places that must agree: border, text colour, NumExo and
    // ExoAffiche. The text colour is checked on all labels, so a red left over from loading is
    // caught too.
    void expectOneBorderOn(int n) {
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(form->LblNumAct(i).BorderStyle(), i == n - 1 ? 1 : 0) << i;
            EXPECT_EQ(form->LblNumAct(i).ForeColor(), bleu) << i;
        }
        EXPECT_EQ(form->NumExo, n);
        EXPECT_EQ(form->ExoAffiche, n);
    }
    // A result of 1 makes the check fail. It is put back to 0 afterwards so that later checks in
    // the same test pass. The activity stays selected, so its label is not grey yet.
    void fail(int n) {
        selectActivity(n);
        operations->defaultResult = 1;
        clickTest();
        operations->defaultResult = 0;
    }
    void solve(int n) {
        selectActivity(n);
        operations->defaultResult = 0;
        clickTest();
    }
    // A bare spot of the window, away from every control.
    void moveOverWindow() {
        const QPoint bare(form->width() - 3, form->height() / 2);
        // Were a control to lie here, the move would go to that control and the test would prove
        // nothing about the window.
        ASSERT_EQ(form->childAt(bare), nullptr);
        moveOver(*form, bare);
    }
};

TEST_F(Palette, AtStartEveryLabelRestsAndTheFirstHasTheBorder) {
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(colourOf(n), 0x00F0FBFFu);
    expectOneBorderOn(1);
}

TEST_F(Palette, HoverLightsOneLabelAtATimeAndRestReturnsEverywhere) {
    moveOver(form->LblNumAct(4));
    EXPECT_EQ(colourOf(5), survol);
    moveOver(form->LblNumAct(6));
    EXPECT_EQ(colourOf(5), repos());
    EXPECT_EQ(colourOf(7), survol);
    EXPECT_EQ(litCount(), 1);

    const QPoint frameBare(form->Frame1->width() - 3, form->Frame1->height() - 3);
    ASSERT_EQ(form->Frame1->childAt(frameBare), nullptr);
    moveOver(*form->Frame1, frameBare);
    EXPECT_EQ(litCount(), 0);

    moveOver(form->LblNumAct(2));
    moveOverWindow();
    EXPECT_EQ(litCount(), 0);

    // A move over another control is not a move over the window.
    moveOver(form->LblNumAct(2));
    // The hover is cleared by the frame and the window only, so label 3 stays lit here.
    moveOver(*form->PictHypo);
    EXPECT_EQ(colourOf(3), survol);
}

TEST_F(Palette, SolvedAndAttemptedLabelsNeverLightNorClearAnother) {
    fail(2);
    solve(3);
    selectActivity(4);
    ASSERT_EQ(colourOf(2), essaye);
    ASSERT_EQ(colourOf(3), resolu);
    moveOver(form->LblNumAct(5));
    // Label 6 was lit just before; passing over the grey 2 and the green 3 must leave it lit.
    for (const int n : {2, 3}) {
        moveOver(form->LblNumAct(n - 1));
        EXPECT_EQ(colourOf(6), survol) << n;
    }
    EXPECT_EQ(colourOf(2), essaye);
    EXPECT_EQ(colourOf(3), resolu);
    moveOverWindow();
    EXPECT_EQ(colourOf(2), essaye);
    EXPECT_EQ(colourOf(3), resolu);
    EXPECT_EQ(colourOf(6), repos());
}

TEST_F(Palette, LeavingAFailedActivityTurnsItGreyUntilItIsSolved) {
    fail(5);
    EXPECT_EQ(colourOf(5), repos()) << "the current activity keeps its colour";
    selectActivity(6);
    EXPECT_EQ(colourOf(5), essaye);
    selectActivity(5);
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
    selectActivity(6);
    EXPECT_EQ(colourOf(5), essaye);
    solve(5);
    EXPECT_EQ(colourOf(5), resolu);
    selectActivity(7);
    moveOver(form->LblNumAct(4));
    clickLabel(4);
    clickLabel(6);
    EXPECT_EQ(colourOf(5), resolu);
}

TEST_F(Palette, LeavingUntestedOrObservationActivitiesLeavesThemAtRest) {
    for (const int n : {2, 9, 10}) {
        selectActivity(n);
        // No check is run before leaving. Activity 2 is left for 3, the others for 1.
        selectActivity(n == 2 ? 3 : 1);
        EXPECT_EQ(colourOf(n), repos()) << n;
    }
}

TEST_F(Palette, AHoveredLabelLoadsAsUnsolved) {
    selectActivity(4);
    moveOver(form->LblNumAct(3));
    // The current label now has the hover colour, neither rest nor solved. Loading must still take
    // the activity as unsolved: the check button shows and the conclusion panel stays hidden.
    ASSERT_EQ(colourOf(4), survol);
    form->ChargeExo();
    EXPECT_FALSE(form->CmdTest->isHidden());
    EXPECT_TRUE(form->PictDonc->isHidden());
}

TEST_F(Palette, ClickedLabelIsRedWhileLoadingAndKeepsTheBorderAfterwards) {
    std::vector<platform::VbColor> pendant;
    // The colour is sampled at each write made during loading, as the red is gone once loading
    // ends.
    writer.onWrite = [&] { pendant.push_back(form->LblNumAct(7).ForeColor()); };
    clickLabel(7);
    // With no sample the loop below would pass without checking anything.
    ASSERT_FALSE(pendant.empty());
    for (const platform::VbColor c : pendant)
        EXPECT_EQ(c, rouge);
    expectOneBorderOn(8);
}

TEST_F(Palette, ClickingTheSelectedLabelChangesNothing) {
    solve(3);
    ASSERT_EQ(form->Timer1->Interval(), 400);
    // Cleared after solving, so that what is recorded comes from the click and from ChangeExo
    // alone.
    clearRecords();
    clickLabel(2);
    form->ChangeExo();
    EXPECT_TRUE(operations->calls.empty());
    EXPECT_TRUE(writer.texts.empty());
    EXPECT_EQ(form->Timer1->Interval(), 400);
    expectOneBorderOn(3);
}

TEST_F(Palette, SwitchingBringsTheActivitysFigureToTheFront) {
    const auto frontFigure = [&] {
        int front = 0;
        // Qt keeps sibling widgets in stacking order, and a raised one moves to the end of the
        // list. The last figure met is therefore the one in front.
        for (QObject* child : form->children()) {
            for (int n = 1; n <= 15; ++n) {
                if (child == &form->Figure(n))
                    front = n;
            }
        }
        return front;
    };
    EXPECT_EQ(frontFigure(), 1);
    for (const int n : {6, 12, 1, 15}) {
        selectActivity(n);
        EXPECT_EQ(frontFigure(), n);
    }
}

TEST_F(Palette, SwitchingStopsTheLiveStatementsOfTheActivityLeft) {
    solve(7);
    ASSERT_EQ(form->Timer1->Interval(), 400);
    selectActivity(8);
    // An interval of 0 means the timer is off; 400 is the pace of a solved live activity.
    EXPECT_EQ(form->Timer1->Interval(), 0);
}

} // namespace
} // namespace talvinor::testing
