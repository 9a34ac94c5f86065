// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+C act on the figure shown wherever the keyboard is in the window,
// and keep editing the text of a name being typed in the name dialog.
#include "../activities/form_fixture.h"
#include "figures/tools/name_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace talvinor::testing {
namespace {

class FigureShortcuts : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        operations->realFigures = true;
        activate(*form);
    }

    figures::FigureControl& figure() { return form->Figure(form->ExoAffiche); }
    // The point the pupil moves to bring B in activity 1 (B follows it).
    geometry::Vec2 placeOfB() { return figure().modeHost().figure().freePoint("B1")->position; }

    // The pupil moves B a step with the arrows.
    void stepB() {
        figure().setFocus(Qt::TabFocusReason);
        figure().modeHost().selectPoint("B1");
        QTest::keyClick(&figure(), Qt::Key_Right);
    }
};

TEST_F(FigureShortcuts, UndoAndRedoFromAnyControlOfTheWindow) {
    const geometry::Vec2 start = placeOfB();
    stepB();
    const geometry::Vec2 moved = placeOfB();
    ASSERT_NE(moved.x, start.x);
    // A check hands the keyboard to the focus holder; the palette and the button are other
    // places the keyboard may be.
    clickTest();
    ASSERT_TRUE(form->PictTab->hasFocus());
    for (QWidget* at : {static_cast<QWidget*>(form->PictTab), static_cast<QWidget*>(form->CmdTest),
                        static_cast<QWidget*>(&form->LblNumAct(0))}) {
        at->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(placeOfB().x, start.x) << at->metaObject()->className();
        QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(placeOfB().x, moved.x) << at->metaObject()->className();
    }
}

TEST_F(FigureShortcuts, CopyFromAnyControlCopiesTheFigureShown) {
    selectActivity(4);
    QGuiApplication::clipboard()->clear();
    form->PictTab->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->PictTab, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_NEAR(double(copied.width()) / copied.height(),
                double(figure().width()) / figure().height(), 0.01);
}

// The dialog is a window of its own: the keys undo the typing, not the figure.
TEST_F(FigureShortcuts, InTheNameDialogTheKeysEditTheName) {
    stepB();
    const geometry::Vec2 moved = placeOfB();
    figures::NameDialog dialog(figure().modeHost().figure(), u"Nom\u00A0:"_qs, u"A'"_qs,
                               form.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.field().setFocus();
    dialog.field().clear();
    QTest::keyClicks(&dialog.field(), u"E"_qs);
    ASSERT_EQ(dialog.field().text(), u"E"_qs);
    QTest::keyClick(&dialog.field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dialog.field().text(), QString());
    EXPECT_EQ(placeOfB().x, moved.x);
}

} // namespace
} // namespace talvinor::testing
