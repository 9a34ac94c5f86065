// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"
#include "figures/tools/undo_steps.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

void press(FigureControl& control, Qt::KeyboardModifiers modifiers, int key = Qt::Key_Z) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&control, &event);
}

// Figure 3 with A', B' and [A'B'] built, and the text after each step (the first is the
// script's own).
struct BuiltFigure3 {
    ToolBench bench{3};
    std::vector<std::string> texts;

    bool build() {
        if (!bench)
            return false;
        texts.push_back(bench.text());
        if (!bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A'")))
            return false;
        texts.push_back(bench.text());
        if (!bench.construct("2-1-9-2", {"B", "d"}, QStringLiteral("B'")))
            return false;
        texts.push_back(bench.text());
        if (!bench.construct("2-2-3-1", {"A'", "B'"}))
            return false;
        texts.push_back(bench.text());
        return true;
    }
};

TEST(ConstructionUndo, RoundTripsGiveBackEachText) {
    BuiltFigure3 f;
    ASSERT_TRUE(f.bench) << "figure 3 did not load";
    ASSERT_TRUE(f.build());
    FigureControl& control = *f.bench.control;
    ASSERT_EQ(f.texts.size(), 4u);
    EXPECT_EQ(f.bench.runner->pupilObjects(), (std::set<std::string>{"A'", "B'", "[A'B']"}));

    // Back to the script by the keys and the menu in turn, then forward again.
    press(control, Qt::ControlModifier);
    EXPECT_EQ(f.bench.text(), f.texts[2]);
    EXPECT_TRUE(f.bench.menu->trigger("1-2"));
    EXPECT_EQ(f.bench.text(), f.texts[1]);
    press(control, Qt::ControlModifier);
    EXPECT_EQ(f.bench.text(), f.texts[0]);
    EXPECT_TRUE(f.bench.runner->pupilObjects().empty());
    EXPECT_FALSE(f.bench.history->undo());
    EXPECT_EQ(f.bench.text(), f.texts[0]);

    press(control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.bench.text(), f.texts[1]);
    EXPECT_TRUE(f.bench.menu->trigger("1-3"));
    EXPECT_EQ(f.bench.text(), f.texts[2]);
    press(control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.bench.text(), f.texts[3]);
    EXPECT_FALSE(f.bench.history->redo());
    EXPECT_EQ(control.resultat_test(QStringLiteral("Teste existence d'un objet [A'B']")), 0);
}

TEST(ConstructionUndo, ANewConstructionForgetsWhatCouldBeRedone) {
    BuiltFigure3 f;
    ASSERT_TRUE(f.bench) << "figure 3 did not load";
    ASSERT_TRUE(f.build());
    ASSERT_TRUE(f.bench.history->undo());
    ASSERT_TRUE(f.bench.history->canRedo());
    ASSERT_TRUE(f.bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("E")));
    EXPECT_FALSE(f.bench.history->canRedo());
    ASSERT_TRUE(f.bench.history->undo());
    EXPECT_EQ(f.bench.text(), f.texts[2]);
}

// The window's Ctrl+Z reaches the figure wherever the keyboard is: the history leaves a tool in
// use, its picks dropped, and takes back the last change.
TEST(ConstructionUndo, UndoFromOutsideLeavesTheToolInUse) {
    BuiltFigure3 f;
    ASSERT_TRUE(f.bench) << "figure 3 did not load";
    ASSERT_TRUE(f.build());
    ASSERT_TRUE(f.bench.menu->trigger("2-1-9-2"));
    ASSERT_TRUE(f.bench.click("A"));
    PupilHistory& history = f.bench.control->history();
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(f.bench.tools->constructing());
    EXPECT_TRUE(f.bench.runner->picks().empty());
    EXPECT_EQ(f.bench.text(), f.texts[2]);
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(f.bench.text(), f.texts[3]);
    EXPECT_EQ(f.bench.runner->pupilObjects(), (std::set<std::string>{"A'", "B'", "[A'B']"}));
}

// Deleting and renaming the pupil's own objects are undone like constructions; the objects
// built on a deleted one go with it and come back with it.
TEST(ConstructionUndo, DeletionAndRenamingComeBack) {
    BuiltFigure3 f;
    ASSERT_TRUE(f.bench) << "figure 3 did not load";
    ASSERT_TRUE(f.build());
    ASSERT_TRUE(f.bench.construct("5-5", {"B'"}));
    EXPECT_EQ(f.bench.runner->pupilObjects(), std::set<std::string>{"A'"});
    EXPECT_FALSE(f.bench.control->modeHost().figure().kindOf("[A'B']"));
    ASSERT_TRUE(f.bench.history->undo());
    EXPECT_EQ(f.bench.text(), f.texts[3]);

    // Renaming A' carries the segment built on it along: [A'B'] becomes [EB'], still the
    // pupil's, and the undo brings both names back.
    ASSERT_TRUE(f.bench.construct("5-1", {"A'"}, QStringLiteral("E")));
    EXPECT_TRUE(f.bench.runner->message().isEmpty()) << f.bench.runner->message().toStdString();
    EXPECT_EQ(f.bench.runner->pupilObjects(), (std::set<std::string>{"B'", "E", "[EB']"}));
    EXPECT_EQ(f.bench.statement("Teste égalité de a'0 et E"), 0);
    EXPECT_EQ(f.bench.statement("Teste existence d'un objet [EB']"), 0);
    EXPECT_NE(f.bench.statement("Teste existence d'un objet [A'B']"), 0);
    ASSERT_TRUE(f.bench.construct("5-6-1", {"[EB']"}));
    EXPECT_EQ(f.bench.control->modeHost().figure().item("[EB']")->style.colourWord, "rouge");
    ASSERT_TRUE(f.bench.history->undo());
    ASSERT_TRUE(f.bench.history->undo());
    EXPECT_EQ(f.bench.text(), f.texts[3]);
    EXPECT_EQ(f.bench.runner->pupilObjects(), (std::set<std::string>{"A'", "B'", "[A'B']"}));
}

// Drags the point seen at `from` by the given pixels, in several moves.
void dragBy(FigureControl& control, QPointF from, QPointF by) {
    using testing_support::sendMouse;
    sendMouse(control, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(control, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 6; ++i)
        sendMouse(control, QEvent::MouseMove, from + by * (i / 6.0), Qt::NoButton, Qt::LeftButton);
    sendMouse(control, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

QPointF seen(ToolBench& bench, const char* name) {
    return bench.control->view().toPixel(bench.control->modeHost().figure().item(name)->p1);
}

// One history for all the pupil does: a construction, a drag (one step however many moves), a
// run of arrow steps of one point (one step until another point is stepped), the return to the
// start position. Undoing walks back through exactly the figures the pupil saw, points' places
// included, and redoing walks forward again.
TEST(ConstructionUndo, DragsArrowRunsAndTheStartPositionAreStepsToo) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    FigureControl& control = *bench.control;
    QApplication::setActiveWindow(&control);
    control.setFocus();
    std::vector<std::string> texts{bench.text()};
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A'")));
    texts.push_back(bench.text());
    dragBy(control, seen(bench, "A"), QPointF(-25, 18));
    ASSERT_NE(bench.text(), texts[1]);
    // Escape gives the point back: that drag is no step.
    testing_support::sendMouse(control, QEvent::MouseButtonPress, seen(bench, "B"), Qt::LeftButton,
                               Qt::LeftButton);
    testing_support::sendMouse(control, QEvent::MouseMove, seen(bench, "B") + QPointF(9, 9),
                               Qt::NoButton, Qt::LeftButton);
    press(control, Qt::NoModifier, Qt::Key_Escape);
    texts.push_back(bench.text());
    dragBy(control, seen(bench, "B"), QPointF(0, 0));
    EXPECT_EQ(bench.text(), texts.back());
    ASSERT_EQ(control.modeHost().selectedPoint(), std::optional<std::string>("B"));
    for (int i = 0; i < 4; ++i)
        press(control, Qt::NoModifier, Qt::Key_Left);
    texts.push_back(bench.text());
    // B is the last point: the one before it ends the run of B's steps.
    press(control, Qt::ShiftModifier, Qt::Key_Backtab);
    ASSERT_NE(control.modeHost().selectedPoint(), std::optional<std::string>("B"));
    press(control, Qt::NoModifier, Qt::Key_Up);
    press(control, Qt::NoModifier, Qt::Key_Up);
    texts.push_back(bench.text());
    press(control, Qt::NoModifier, Qt::Key_R);
    texts.push_back(bench.text());
    for (std::size_t i = 1; i < texts.size(); ++i)
        ASSERT_NE(texts[i], texts[i - 1]) << i;

    for (std::size_t i = texts.size() - 1; i > 0; --i) {
        press(control, Qt::ControlModifier);
        EXPECT_EQ(bench.text(), texts[i - 1]) << i;
    }
    EXPECT_FALSE(bench.history->canUndo());
    for (std::size_t i = 1; i < texts.size(); ++i) {
        press(control, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(bench.text(), texts[i]) << i;
    }
    EXPECT_FALSE(bench.history->canRedo());
    EXPECT_EQ(bench.statement("Teste égalité de a'0 et A'"), 0);
}

// In a figure without tools, a drag is undone and redone all the same.
TEST(ConstructionUndo, ADragIsTakenBackWhereThereIsNothingToBuild) {
    ToolBench bench(1);
    ASSERT_TRUE(bench) << "figure 1 did not load";
    const std::string start = bench.text();
    const auto target = bench.control->modeHost().figure().item("A'")->p1;
    const QPointF b = seen(bench, "B");
    dragBy(*bench.control, b, bench.control->view().toPixel(target) - b);
    ASSERT_EQ(bench.statement("Teste égalité des valeurs de tst et 1"), 0);
    const std::string moved = bench.text();
    press(*bench.control, Qt::ControlModifier);
    EXPECT_EQ(bench.text(), start);
    EXPECT_NE(bench.statement("Teste égalité des valeurs de tst et 1"), 0);
    press(*bench.control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(bench.text(), moved);
}

// Once the program has completed the figure nothing can be undone.
TEST(ConstructionUndo, NothingIsUndoneAfterCompletion) {
    BuiltFigure3 f;
    ASSERT_TRUE(f.bench) << "figure 3 did not load";
    ASSERT_TRUE(f.build());
    f.bench.control->ajouter_texte(QStringLiteral("Options interdites: 2,3,4,5,6"));
    const QString text = f.bench.control->texte_actuel();
    f.bench.control->recharger_texte(text);
    press(*f.bench.control, Qt::ControlModifier);
    EXPECT_FALSE(f.bench.history->undo());
    EXPECT_EQ(f.bench.control->texte_actuel(), text);
    // The points still move, but those moves are not taken back either.
    dragBy(*f.bench.control, seen(f.bench, "A"), QPointF(-20, 10));
    const QString moved = f.bench.control->texte_actuel();
    EXPECT_NE(moved, text);
    EXPECT_FALSE(f.bench.history->canUndo());
    press(*f.bench.control, Qt::ControlModifier);
    EXPECT_EQ(f.bench.control->texte_actuel(), moved);
}

// The pupil's objects are known by name through every reload, and only they can be
// deleted, renamed or restyled: the script's objects are never offered.
TEST(ConstructionProtection, OnlyThePupilsObjectsCanBeChanged) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A'")));
    bench.control->recharger_texte(bench.control->texte_actuel());
    const std::string before = bench.text();
    for (const char* chain : {"5-5", "5-1", "5-6-2", "5-7-2"}) {
        for (const char* given : {"A", "B", "d", "[AB]", "a14"}) {
            ASSERT_TRUE(bench.menu->trigger(chain));
            bench.names.push_back(QStringLiteral("Z"));
            ASSERT_TRUE(bench.click(given)) << given;
            EXPECT_TRUE(bench.tools->constructing()) << chain << " took " << given;
            bench.runner->cancel();
            bench.names.clear();
            EXPECT_EQ(bench.text(), before) << chain << " " << given;
        }
    }
    ASSERT_TRUE(bench.construct("5-6-2", {"A'"}));
    EXPECT_EQ(bench.control->modeHost().figure().item("A'")->style.colourWord, "bleu");
    ASSERT_TRUE(bench.construct("5-7-1", {"A'"}));
    EXPECT_EQ(bench.control->modeHost().figure().item("A'")->style.mark,
              geometry::PointMark::Thick);
    EXPECT_EQ(bench.control->modeHost().figure().item("A'")->style.colourWord, "bleu");
    ASSERT_TRUE(bench.history->undo());
    ASSERT_TRUE(bench.history->undo());
    EXPECT_EQ(bench.text(), before);
    ASSERT_TRUE(bench.construct("5-5", {"A'"}));
    EXPECT_FALSE(bench.control->modeHost().figure().kindOf("A'"));
}

// Objects the figure forbids are never taken by a tool, even when the pointer is on them.
TEST(ConstructionProtection, ForbiddenObjectsCannotBePicked) {
    ToolBench bench(14);
    ASSERT_TRUE(bench) << "figure 14 did not load";
    ASSERT_TRUE(bench.menu->trigger("2-2-1-3"));
    // P, the radius handle, is drawn but forbidden.
    ASSERT_TRUE(bench.click("[OM]"));
    ASSERT_EQ(bench.runner->picks().size(), 1u);
    ASSERT_TRUE(bench.click("P"));
    EXPECT_EQ(bench.runner->picks().size(), 1u);
    EXPECT_TRUE(bench.tools->constructing());
    // Escape leaves the tool without building anything.
    const std::string before = bench.text();
    press(*bench.control, Qt::NoModifier, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_EQ(bench.text(), before);
}

TEST(UndoStepsBounds, ForgetsTheOldestSteps) {
    UndoSteps byCount(3, 1u << 20);
    for (int i = 0; i < 5; ++i)
        byCount.record({{std::to_string(i), {}}, {std::to_string(i + 1), {}}});
    EXPECT_EQ(byCount.steps(), 3u);
    std::vector<std::string> back;
    while (const auto step = byCount.undo())
        back.push_back(step->before.text);
    EXPECT_EQ(back, (std::vector<std::string>{"4", "3", "2"}));

    UndoSteps byBytes(100, 1000);
    const std::string big(300, 'x');
    for (int i = 0; i < 4; ++i)
        byBytes.record({{big, {}}, {big, {}}});
    EXPECT_LE(byBytes.bytes(), 1000u);
    EXPECT_EQ(byBytes.steps(), 1u);
    EXPECT_TRUE(byBytes.canUndo());
}

} // namespace
} // namespace talvinor::figures
