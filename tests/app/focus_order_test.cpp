// SPDX-License-Identifier: GPL-3.0-or-later
#include "../activities/form_fixture.h"
#include "figures/tools/construction_tools.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace talvinor::testing {
namespace {

class FocusOrder : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        activate(*form);
    }

    static QWidget* press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return QApplication::focusWidget();
    }

    QWidget* menuButton(int n) { return &form->Figure(n).tools().menu().cornerButton(); }

    std::vector<QWidget*> windowButtons() {
        return {form->CommandRéduire, form->CommandAgrandir, form->CommandFin};
    }
};

// From the focus holder, Tab goes palette, figure (its two points A and B), its menu button,
// test button, the three window buttons and back to the palette; Shift+Tab the same round
// backwards.
TEST_F(FocusOrder, TabAndShiftTabGoRoundTheWindow) {
    ASSERT_EQ(QApplication::focusWidget(), form->PictTab);
    const std::vector<QWidget*> round{&form->LblNumAct(0),   &form->Figure(1), &form->Figure(1),
                                      menuButton(1),         form->CmdTest,    form->CommandRéduire,
                                      form->CommandAgrandir, form->CommandFin, &form->LblNumAct(0)};
    for (QWidget* expected : round)
        EXPECT_EQ(press(Qt::Key_Tab), expected) << expected->metaObject()->className();
    form->PictTab->setFocus();
    for (auto it = round.rbegin() + 1; it != round.rend(); ++it)
        EXPECT_EQ(press(Qt::Key_Backtab), *it) << (*it)->metaObject()->className();
    EXPECT_EQ(press(Qt::Key_Backtab), form->CommandFin);
}

// Tab into the figure takes its first movable point, Shift+Tab into it its last; the keyboard
// leaves the figure after them.
TEST_F(FocusOrder, TheFigureIsEnteredAtItsFirstOrLastPoint) {
    figures::FigureControl& figure = form->Figure(1);
    press(Qt::Key_Tab);
    EXPECT_EQ(press(Qt::Key_Tab), &figure);
    EXPECT_EQ(figure.modeHost().selectedPoint(), std::optional<std::string>("A"));
    EXPECT_EQ(press(Qt::Key_Tab), &figure);
    EXPECT_EQ(figure.modeHost().selectedPoint(), std::optional<std::string>("B1"));
    EXPECT_EQ(press(Qt::Key_Tab), menuButton(1));
    EXPECT_EQ(press(Qt::Key_Backtab), &figure);
    EXPECT_EQ(figure.modeHost().selectedPoint(), std::optional<std::string>("B1"));
    press(Qt::Key_Backtab);
    EXPECT_EQ(press(Qt::Key_Backtab), &form->LblNumAct(0));
}

// A solved activity has no test button: the round skips it. The palette is entered at the
// activity shown.
TEST_F(FocusOrder, AHiddenTestButtonIsNoStop) {
    selectActivity(5);
    clickTest();
    ASSERT_TRUE(form->CmdTest->isHidden());
    form->PictTab->setFocus();
    EXPECT_EQ(press(Qt::Key_Tab), &form->LblNumAct(4));
    EXPECT_EQ(press(Qt::Key_Tab), &form->Figure(5));
    while (QApplication::focusWidget() == &form->Figure(5))
        press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), menuButton(5));
    EXPECT_EQ(press(Qt::Key_Tab), form->CommandRéduire);
}

// While a tool waits for its objects no key reaches a window button, wherever the keyboard is.
TEST_F(FocusOrder, NoWindowButtonWhileAToolWaits) {
    selectActivity(3);
    figures::FigureControl& figure = form->Figure(3);
    ASSERT_TRUE(figure.tools().menu().trigger("2-1-9-2"));
    EXPECT_EQ(QApplication::focusWidget(), &figure);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(press(Qt::Key_Tab), &figure) << "Tab rings the tool's objects";
    form->PictTab->setFocus();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        form->PictTab->setFocus();
        for (int i = 0; i < 8; ++i) {
            QWidget* now = press(key);
            for (QWidget* button : windowButtons())
                EXPECT_NE(now, button) << i;
            if (now == &figure)
                break;
        }
    }
}

// Enter and Space press the test button as a click does; the window buttons take the focus
// from Tab only.
TEST_F(FocusOrder, TheTestButtonAnswersEnterAndSpace) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        clearRecords();
        form->CmdTest->setFocus(Qt::TabFocusReason);
        operations->defaultResult = 1;
        QTest::keyClick(form->CmdTest, key);
        EXPECT_EQ(operations->callsOf(QStringLiteral("resultat_test")).size(), 1u) << key;
        EXPECT_EQ(form->CmdTest->Caption(), QStringLiteral("Tester à nouveau le dessin"));
        EXPECT_EQ(QApplication::focusWidget(), form->PictTab);
    }
    for (QWidget* button : windowButtons())
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
}

} // namespace
} // namespace talvinor::testing
