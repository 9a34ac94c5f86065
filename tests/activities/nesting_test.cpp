// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include <QMetaObject>

namespace talvinor::testing {
namespace {

// Events that arrive while a loading lets pending events run are handled inside it.
class Nesting : public FormTest {
protected:
    // A pupil's click on a palette label, queued to arrive at the next round of events.
    void postClick(int index) {
        // Labels count from 0 and activities from 1: index 7 is the label of activity 8.
        QWidget& label = form->LblNumAct(index);
        const QPointF centre(label.width() / 2.0, label.height() / 2.0);
        // postEvent takes ownership of the event, which must therefore come from new. Events of
        // equal priority are delivered in the order they were posted, so the press comes before
        // the release.
        QCoreApplication::postEvent(
            &label, new QMouseEvent(QEvent::MouseButtonPress, centre, label.mapToGlobal(centre),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            &label, new QMouseEvent(QEvent::MouseButtonRelease, centre, label.mapToGlobal(centre),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    void postTick() {
        // A queued call waits for the event loop even on the same thread. A direct call would run
        // the tick before the loading starts.
        QMetaObject::invokeMethod(
            form->Timer1, [this] { form->Timer1_Timer(); }, Qt::QueuedConnection);
    }
    void expectShown(int n) {
        EXPECT_EQ(form->NumExo, n);
        EXPECT_EQ(form->ExoAffiche, n);
        for (int i = 0; i < 15; ++i) {
            // Only the label of the activity shown has a border: for n = 8 that is i = 7. The
            // colour must be the same on all fifteen, whichever loading ended last.
            EXPECT_EQ(form->LblNumAct(i).BorderStyle(), i == n - 1 ? 1 : 0) << i;
            EXPECT_EQ(form->LblNumAct(i).ForeColor(), 0x00400000u) << i;
        }
    }
};

TEST_F(Nesting, AClickDuringALoadingRunsAWholeSwitchAndTheOuterOneAgrees) {
    postClick(7);
    // Starts loading 5. The click posted above is handled inside that loading, so 8 must win
    // although the loading of 5 finishes after it.
    clickLabel(4);
    expectShown(8);
    const std::vector<Written> textes = writer.meaningful();
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.back().text, QString::fromStdU16String(form->flow().activite(8).consigne));
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester le dessin"_qs);
    EXPECT_FALSE(form->CmdTest->isHidden());
    EXPECT_EQ(form->Figure(5).Tag, u"Tester le dessin"_qs);
}

TEST_F(Nesting, AClickOnTheLabelBeingLoadedDoesNothing) {
    postClick(4);
    clickLabel(4);
    expectShown(5);
    // A second loading of 5 would write its instruction again and make two.
    EXPECT_EQ(writer.meaningful().size(), 1u);
}

TEST_F(Nesting, ATickAndAClickDuringTheLoadingOfASolvedLiveActivity) {
    operations->values[u"xd"_qs] = 3.0;
    selectActivity(3);
    clickTest();
    // Leaving 3 makes the later click on its label a real switch, with a loading of its own.
    selectActivity(1);
    clearRecords();

    // Coming back to 3: its loading runs a tick (the measure changed) and then a click to 9.
    operations->values[u"xd"_qs] = 4.5;
    // Posted before the click, so the tick finds 3 still being loaded.
    postTick();
    postClick(8);
    clickLabel(2);
    expectShown(9);
    // 9 has not been solved, so the timer that 3 needs must not be left running by the outer
    // loading.
    EXPECT_EQ(form->Timer1->Interval(), 0);
    const std::vector<Written> textes = writer.meaningful();
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(
        textes.back(),
        (Written{Written::Hypo, QString::fromStdU16String(form->flow().activite(9).consigne), 0}));
    EXPECT_EQ(form->CmdTest->Caption(), u"Avoir le résumé"_qs);
    // The tick came after the loading's own first call, with the same measure: nothing redrawn.
    int sommesDe3 = 0;
    // Only the hypothesis holds "AB=4.5 cm", since the conclusion says A'B'. One match therefore
    // means one drawing of the proof.
    for (const Written& w : textes)
        sommesDe3 += w.text.contains(u"AB=4.5 cm"_qs) ? 1 : 0;
    EXPECT_EQ(sommesDe3, 1);
}

TEST_F(Nesting, ATickDuringACheckThatPassesLeavesTheLiveTextsOnce) {
    operations->values[u"xd"_qs] = 6.0;
    selectActivity(7);
    clearRecords();
    postTick();
    clickTest();
    expectShown(7);
    EXPECT_EQ(form->DerniereMesure, 6.0);
    // One hypothesis and three pieces of proof. A tick that redrew them would give eight.
    EXPECT_EQ(writer.meaningful().size(), 4u);
    EXPECT_TRUE(form->CmdTest->isHidden());
}

TEST_F(Nesting, AResizeDuringALoadingLoadsTheSameActivityAgain) {
    QMetaObject::invokeMethod(
        form.get(), [this] { form->Fenetre->setWidth(form->Fenetre->Width() - 600.0f); },
        Qt::QueuedConnection);
    clickLabel(10);
    expectShown(11);
    const std::vector<Written> textes = writer.meaningful();
    // One instruction from the loading inside and one from the loading around it. The loop then
    // checks that neither wrote anything else.
    ASSERT_GE(textes.size(), 2u);
    for (const Written& w : textes)
        EXPECT_EQ(w.text, QString::fromStdU16String(form->flow().activite(11).consigne));
    EXPECT_FALSE(form->CmdTest->isHidden());
}

} // namespace
} // namespace talvinor::testing
