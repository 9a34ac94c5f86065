// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/figure_accessibility.h"
#include "form_fixture.h"
#include "platform/focus_ring.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace talvinor::testing {
namespace {

constexpr platform::VbColor survol = 0x00FFCCC8u;
constexpr platform::VbColor essaye = 0x00E0E0E0u;
constexpr platform::VbColor resolu = 0x00C0FFC0u;

class PaletteKeys : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        activate(*form);
    }

    int highlighted() {
        for (int i = 0; i < 15; ++i) {
            if (form->LblNumAct(i).hasFocus())
                return i;
        }
        return -1;
    }

    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    QAccessibleInterface& readerOf(int index) {
        return *QAccessible::queryAccessibleInterface(&form->LblNumAct(index));
    }

    // Opens activity n from the keyboard: Tab into the palette, Home, then Right.
    void openByKeys(int n, Qt::Key confirm = Qt::Key_Return) {
        form->PictTab->setFocus();
        key(Qt::Key_Tab);
        key(Qt::Key_Home);
        for (int i = 1; i < n; ++i)
            key(Qt::Key_Right);
        key(confirm);
    }
};

struct MoveCase {
    int from;
    Qt::Key key;
    int to;
};

class PaletteMoves : public PaletteKeys, public ::testing::WithParamInterface<MoveCase> {};

// The arrows move the highlight over the three rows of five, stopping at the edges; Home and
// End go to the first and last label. Nothing opens and no colour changes.
TEST_P(PaletteMoves, TheHighlightMovesAndNothingOpens) {
    const MoveCase& c = GetParam();
    form->LblNumAct(c.from).setFocus(Qt::TabFocusReason);
    key(c.key);
    EXPECT_EQ(highlighted(), c.to);
    EXPECT_EQ(form->NumExo, 1);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(form->LblNumAct(i).BackColor(), form->BackColor()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PaletteMoves,
    ::testing::Values(MoveCase{0, Qt::Key_Right, 1}, MoveCase{4, Qt::Key_Right, 5},
                      MoveCase{14, Qt::Key_Right, 14}, MoveCase{0, Qt::Key_Left, 0},
                      MoveCase{5, Qt::Key_Left, 4}, MoveCase{2, Qt::Key_Down, 7},
                      MoveCase{12, Qt::Key_Down, 12}, MoveCase{7, Qt::Key_Up, 2},
                      MoveCase{3, Qt::Key_Up, 3}, MoveCase{9, Qt::Key_Home, 0},
                      MoveCase{3, Qt::Key_End, 14}));

// Enter and Space open the activity exactly as a click: border, red while loading, the grey of
// an activity left after a failed check, the figure brought forward; the highlight stays.
TEST_F(PaletteKeys, EnterAndSpaceOpenTheActivityAsAClickDoes) {
    openByKeys(3);
    EXPECT_EQ(form->NumExo, 3);
    EXPECT_EQ(form->ExoAffiche, 3);
    EXPECT_EQ(form->LblNumAct(2).BorderStyle(), 1);
    EXPECT_EQ(form->LblNumAct(0).BorderStyle(), 0);
    EXPECT_EQ(highlighted(), 2);
    EXPECT_TRUE(form->Figure(3).accessibility().current());
    EXPECT_FALSE(form->Figure(1).accessibility().current());
    operations->defaultResult = 1;
    clickTest();
    operations->defaultResult = 0;
    openByKeys(5, Qt::Key_Space);
    EXPECT_EQ(form->NumExo, 5);
    EXPECT_EQ(form->LblNumAct(2).BackColor(), essaye);
    EXPECT_EQ(form->LblNumAct(4).ForeColor(), 0x00400000u);
}

// The keyboard highlight is a focus ring drawn over the label's state and border: the colour
// inside stays the state's, the selection border stays black.
TEST_F(PaletteKeys, TheFocusRingKeepsTheStatesColours) {
    form->show();
    for (const platform::VbColor state : {form->BackColor(), survol, essaye, resolu}) {
        for (const int border : {0, 1}) {
            platform::VbLabel& label = form->LblNumAct(7);
            label.setBackColor(state);
            label.setBorderStyle(border);
            label.setFocus(Qt::TabFocusReason);
            const QImage shown = label.grab().toImage();
            const int w = shown.width();
            const int h = shown.height();
            EXPECT_EQ(shown.pixelColor(1, h / 2), platform::focusRingColour());
            EXPECT_EQ(shown.pixelColor(2, h / 2), platform::focusRingColour());
            EXPECT_EQ(shown.pixelColor(w - 2, h / 2), platform::focusRingColour());
            EXPECT_EQ(shown.pixelColor(w / 2, h - 3), platform::focusRingColour());
            EXPECT_EQ(shown.pixelColor(4, h - 5), platform::toQColor(state)) << state;
            EXPECT_EQ(shown.pixelColor(0, h / 2),
                      border ? QColor(Qt::black) : platform::toQColor(state));
            form->PictTab->setFocus();
            EXPECT_NE(label.grab().toImage().pixelColor(1, h / 2), platform::focusRingColour());
        }
    }
}

// A screen reader reads each label as a tab « Activité N », its title and its state, the
// selected activity's tab selected; its press action opens the activity.
TEST_F(PaletteKeys, LabelsReadAsTabsWithTitleAndState) {
    QAccessibleInterface& third = readerOf(2);
    EXPECT_EQ(third.role(), QAccessible::PageTab);
    EXPECT_EQ(third.text(QAccessible::Name), QStringLiteral(u"Activité 3"));
    EXPECT_EQ(third.text(QAccessible::Description),
              QStringLiteral(u"Symétrie axiale et conservation des longueurs, à faire"));
    EXPECT_TRUE(readerOf(0).state().selected);
    EXPECT_FALSE(third.state().selected);
    EXPECT_TRUE(third.state().focusable);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Frame1)->role(),
              QAccessible::PageTabList);

    ASSERT_NE(third.actionInterface(), nullptr);
    third.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->NumExo, 3);
    EXPECT_TRUE(third.state().selected);
    EXPECT_FALSE(readerOf(0).state().selected);
    operations->defaultResult = 1;
    clickTest();
    selectActivity(1);
    EXPECT_TRUE(third.text(QAccessible::Description).endsWith(u", à revoir"));
    operations->defaultResult = 0;
    selectActivity(3);
    clickTest();
    EXPECT_TRUE(third.text(QAccessible::Description).endsWith(u", réussie"));
    // The hover colour is no state: a lit label still reads « à faire ».
    moveOver(form->LblNumAct(5));
    ASSERT_EQ(form->LblNumAct(5).BackColor(), survol);
    EXPECT_TRUE(readerOf(5).text(QAccessible::Description).endsWith(u", à faire"));
}

// The panels read their texts as words, and a check's result is readable there: after solving
// 12 the proof ends « Donc (d') parallèle à (d) ».
TEST_F(PaletteKeys, ThePanelsReadTheirTextsAsWords) {
    QAccessibleInterface& hypo = *QAccessible::queryAccessibleInterface(form->PictHypo);
    EXPECT_EQ(hypo.role(), QAccessible::StaticText);
    EXPECT_EQ(hypo.text(QAccessible::Description), QStringLiteral("Consigne"));
    ASSERT_NE(hypo.textInterface(), nullptr);
    EXPECT_EQ(hypo.textInterface()->text(0, -1),
              QStringLiteral(u"Déplace le point B pour que la droite (d) soit la médiatrice du "
                             u"segment [AB]."));
    EXPECT_EQ(hypo.text(QAccessible::Name), hypo.textInterface()->text(0, -1));
    selectActivity(12);
    clickTest();
    QAccessibleInterface& donc = *QAccessible::queryAccessibleInterface(form->PictDonc);
    EXPECT_TRUE(donc.text(QAccessible::Name).endsWith(u"Donc (d') parallèle à (d)"))
        << donc.text(QAccessible::Name).toStdString();
    EXPECT_EQ(hypo.text(QAccessible::Name),
              QStringLiteral(u"On sait que (d) et (d') sont symétriques par rapport à O."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->PictTab)->role(), QAccessible::Pane);
}

// The keyboard's place follows the activity selected, however it was selected: clicks while
// the palette has the keyboard move the ring with them, so Space opens what the ring shows.
TEST_F(PaletteKeys, TheRingFollowsTheActivitySelectedByClicks) {
    openByKeys(2);
    ASSERT_EQ(form->NumExo, 2);
    ASSERT_EQ(highlighted(), 1);
    clickLabel(4);
    clickLabel(6);
    EXPECT_EQ(form->NumExo, 7);
    EXPECT_EQ(highlighted(), 6);
    key(Qt::Key_Space);
    EXPECT_EQ(form->NumExo, 7);
    // A click while the keyboard is elsewhere leaves it there.
    form->PictTab->setFocus();
    clickLabel(2);
    EXPECT_EQ(form->NumExo, 3);
    EXPECT_TRUE(form->PictTab->hasFocus());
    EXPECT_EQ(highlighted(), -1);
}

} // namespace
} // namespace talvinor::testing
