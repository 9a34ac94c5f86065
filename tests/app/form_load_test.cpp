// SPDX-License-Identifier: GPL-3.0-or-later
#include "../activities/form_fixture.h"
#include "figures/accessibility/figure_accessibility.h"
#include "support/paint_counter.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <vector>

namespace talvinor::testing {
namespace {

// Follows the window from its start to its end: the order of showing, layout, loading and
// painting, then which figures are read and shown, then quitting. FormLoad holds back the
// fixture's start so that a test can install its probes before calling Form_Load itself; FormQuit
// takes the form already started. The two probes are the writer's onWrite hook, which runs code in
// the middle of a loading, and a counter of paints. Together they show states that are gone once
// Form_Load returns.
class FormLoad : public FormTest {
protected:
    bool startForm() const override { return false; }
};

// The window is asked for first, so that the window system frames it while the controls are made;
// the first picture is the laid-out window with activity 1 loaded.
TEST_F(FormLoad, ShowsTheWindowThenLaysOutAndLoadsBeforeAnyPaint) {
    // The state of the window at the instant a text is written, copied because Form_Load goes on
    // changing it.
    struct Moment {
        float width, height, left, top;
        bool shown;
        std::int16_t formPrete;
        int paints;
    };
    // Set up before Form_Load so that a paint during the loading is counted.
    testing_support::PaintCounter counter(*form);
    std::vector<Moment> moments;
    writer.onWrite = [&] {
        moments.push_back({form->Fenetre->Width(), form->Fenetre->Height(), form->Fenetre->Left(),
                           form->Fenetre->Top(), form->isVisible(), form->FormPrete,
                           counter.paints});
    };
    form->Form_Load();
    ASSERT_FALSE(moments.empty());
    const Moment& premier = moments.front();
    EXPECT_TRUE(premier.shown);
    EXPECT_EQ(premier.paints, 0);
    // The last write still finds no paint, so none took place between the first and the last.
    EXPECT_EQ(moments.back().paints, 0);
    // The layout is already allowed when the first text is written; with FormPrete at 0 a change
    // of height writes nothing, as a later test checks.
    EXPECT_EQ(premier.formPrete, 1);
    EXPECT_EQ(premier.width, screenWidth);
    EXPECT_EQ(premier.height, screenHeight - 15.0f);
    EXPECT_EQ(premier.left, 0.0f);
    EXPECT_EQ(premier.top, 0.0f);

    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Fenetre->Left(), 0.0f);
    EXPECT_EQ(form->Fenetre->Top(), 0.0f);
    EXPECT_EQ(form->Fenetre->Width(), screenWidth);
    EXPECT_EQ(form->Fenetre->Height(), screenHeight - 15.0f);
    EXPECT_EQ(form->NumExo, 1);
    EXPECT_EQ(form->ExoAffiche, 1);
    EXPECT_EQ(form->DerniereMesure, -1.0);
    EXPECT_EQ(form->Timer1->Interval(), 0);
    // The last text that counts is the instruction of activity 1, so the loading ends with that
    // activity in place.
    EXPECT_EQ(writer.meaningful().back().text,
              QString::fromStdU16String(form->flow().activite(1).consigne));
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester le dessin"_qs);
    EXPECT_FALSE(form->CmdTest->isHidden());
}

// What the window system sends while activity 1 is loaded, the window manager's answers among
// it, waits until the first picture is painted; later loadings run what waits.
TEST_F(FormLoad, WhatArrivesDuringTheFirstLoadingRunsAfterTheFirstPicture) {
    testing_support::PaintCounter counter(*form);
    std::vector<int> paintsWhenRun;
    // Stands in for an event from the window system. A queued call only joins the event queue,
    // even within one thread, and runs when events are next processed; it then notes how many
    // paints had been made by that time.
    const auto arrives = [&] {
        QMetaObject::invokeMethod(
            form.get(), [&] { paintsWhenRun.push_back(counter.paints); }, Qt::QueuedConnection);
    };
    bool sent = false;
    writer.onWrite = [&] {
        // exchange returns the old value and sets the flag, so only the first write posts a call
        // and exactly one is expected below.
        if (!std::exchange(sent, true))
            arrives();
    };
    form->Form_Load();
    // Still empty when Form_Load returns: the loading itself did not run the waiting call.
    EXPECT_TRUE(paintsWhenRun.empty());
    QApplication::processEvents();
    ASSERT_EQ(paintsWhenRun.size(), 1u);
    EXPECT_GE(paintsWhenRun[0], 1);

    // Now every write posts a call. The test does not process events itself here, so the count can
    // go from 1 to 2 or more only if the loading of activity 2 runs them.
    writer.onWrite = arrives;
    form->LblNumAct_Click(1);
    EXPECT_GE(paintsWhenRun.size(), 2u);
}

TEST_F(FormLoad, TheHeightChangeAloneLaysNothingOut) {
    form->FormPrete = 0;
    form->Fenetre->setHeight(screenHeight - 15.0f);
    // Laying out writes texts, so an empty record shows that no layout took place.
    EXPECT_TRUE(writer.texts.empty());
}

TEST_F(FormLoad, FocusOnPictTabAllFiguresVisibleAndTheFirstInFront) {
    form->Form_Load();
    form->activateWindow();
    // Qt reports a focus widget only for the active window, so the form is made active before the
    // focus is read.
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(QApplication::focusWidget(), form->PictTab);
    // Qt keeps sibling widgets in stacking order among the children, the topmost last. Each figure
    // found replaces the one before, which leaves the front one here.
    int front = 0;
    for (QObject* child : form->children()) {
        for (int n = 1; n <= 15; ++n) {
            if (child == &form->Figure(n))
                front = n;
        }
    }
    EXPECT_EQ(front, 1);
    // All fifteen are Visible; the screen shows the one in front alone.
    for (int n = 1; n <= 15; ++n) {
        // Visible() is the control's own property, true for all of them; isVisible() is Qt's state
        // and true for the front figure alone.
        EXPECT_TRUE(form->Figure(n).Visible()) << n;
        EXPECT_EQ(form->Figure(n).isVisible(), n == 1) << n;
    }
    EXPECT_EQ(form->LblNumAct(0).BorderStyle(), 1);
    EXPECT_EQ(form->LblNumAct(0).ForeColor(), 0x00400000u);
}

// A figure is read when its activity is first opened, alone: those the pupil never opens take no
// memory. The figure shown before is then no longer told to assistive technology as the current.
TEST_F(FormLoad, EachFigureIsReadWhenItsActivityIsFirstOpened) {
    form->Form_Load();
    // Several rounds, because work run in one round may post more for the next; a figure read
    // late, after start-up, would then show up below.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The figures are found as child widgets and told apart by their accessible names, not through
    // form->Figure(n), so that looking at one does not depend on what that accessor does.
    const auto figures = form->findChildren<figures::FigureControl*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(figures.size(), 15);
    const auto figure = [&](int n) {
        const QString nom = QStringLiteral(u"Figure de l'activité %1").arg(n);
        return *std::find_if(figures.begin(), figures.end(),
                             [&](const auto* f) { return f->accessibleName() == nom; });
    };
    // The text of a new control that has read nothing serves as the reference: a figure whose text
    // differs from it has been read.
    const QString pasLue = figures::FigureControl().texte_actuel();
    const auto lues = [&] {
        std::vector<int> n;
        for (int i = 1; i <= 15; ++i) {
            if (figure(i)->texte_actuel() != pasLue)
                n.push_back(i);
        }
        return n;
    };
    EXPECT_EQ(lues(), std::vector<int>{1});
    // Label 2 opens activity 3. Activity 2 is passed over and must stay unread.
    form->LblNumAct_Click(2);
    EXPECT_EQ(lues(), (std::vector<int>{1, 3}));
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(figure(n)->accessibility().current(), n == 3) << n;
    form->LblNumAct_Click(0);
    // Going back reads nothing new and drops nothing: activity 3 stays read although activity 1 is
    // current again.
    EXPECT_EQ(lues(), (std::vector<int>{1, 3}));
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(figure(n)->accessibility().current(), n == 1) << n;
}

class FormQuit : public FormTest {};

TEST_F(FormQuit, NoFigureIsHiddenBeforeQuitAndQuitHidesThemAllThenEnds) {
    operations->values[u"xd"_qs] = 2.0;
    // The order goes back as well as forward, and the figures left behind must keep Visible() true
    // while only the one shown is on the screen.
    for (const int n : {4, 3, 12}) {
        selectActivity(n);
        for (int i = 1; i <= 15; ++i) {
            EXPECT_TRUE(form->Figure(i).Visible()) << n << " " << i;
            EXPECT_EQ(form->Figure(i).isVisible(), i == n) << n << " " << i;
        }
    }
    selectActivity(3);
    clickTest();
    // Makes sure the check has left the timer set at 400, so that quitting is tried in that state
    // and not at rest.
    ASSERT_EQ(form->Timer1->Interval(), 400);
    click(*form->CommandFin);
    EXPECT_FALSE(form->isVisible());
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(!form->Figure(i).Visible() && !form->Figure(i).isVisible()) << i;
}

TEST_F(FormQuit, ClosingTheWindowFromOutsideEndsTheSameWay) {
    // close() returns true only if the window accepted to close, so a refusal stops the test here.
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    for (int i = 1; i <= 15; ++i)
        EXPECT_FALSE(form->Figure(i).Visible()) << i;
}

} // namespace
} // namespace talvinor::testing
