#include "construction_fixture.h"
#include "figures/tools/undo_history.h"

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
    if (!f.bench)
        GTEST_SKIP() << "figure 3 not available yet";
    ASSERT_TRUE(f.build());
    FigureControl& control = *f.bench.control;
    ASSERT_EQ(f.texts.size(), 4u);
    EXPECT_EQ(f.bench.tools->pupilObjects(), (std::set<std::string>{"A'", "B'", "[A'B']"}));

    // Back to the script by the keys and the menu in turn, then forward again.
    press(control, Qt::ControlModifier);
    EXPECT_EQ(f.bench.text(), f.texts[2]);
    EXPECT_TRUE(f.bench.tools->trigger("1-2"));
    EXPECT_EQ(f.bench.text(), f.texts[1]);
    press(control, Qt::ControlModifier);
    EXPECT_EQ(f.bench.text(), f.texts[0]);
    EXPECT_TRUE(f.bench.tools->pupilObjects().empty());
    EXPECT_FALSE(f.bench.tools->undo());
    EXPECT_EQ(f.bench.text(), f.texts[0]);

    press(control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.bench.text(), f.texts[1]);
    EXPECT_TRUE(f.bench.tools->trigger("1-3"));
    EXPECT_EQ(f.bench.text(), f.texts[2]);
    press(control, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.bench.text(), f.texts[3]);
    EXPECT_FALSE(f.bench.tools->redo());
    EXPECT_EQ(control.resultat_test(QStringLiteral("Teste existence d'un objet [A'B']")), 0);
}

TEST(ConstructionUndo, ANewConstructionForgetsWhatCouldBeRedone) {
    BuiltFigure3 f;
    if (!f.bench)
        GTEST_SKIP() << "figure 3 not available yet";
    ASSERT_TRUE(f.build());
    ASSERT_TRUE(f.bench.tools->undo());
    ASSERT_TRUE(f.bench.tools->canRedo());
    ASSERT_TRUE(f.bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("E")));
    EXPECT_FALSE(f.bench.tools->canRedo());
    ASSERT_TRUE(f.bench.tools->undo());
    EXPECT_EQ(f.bench.text(), f.texts[2]);
}

// Deleting and renaming the pupil's own objects are undone like constructions; the objects
// built on a deleted one go with it and come back with it.
TEST(ConstructionUndo, DeletionAndRenamingComeBack) {
    BuiltFigure3 f;
    if (!f.bench)
        GTEST_SKIP() << "figure 3 not available yet";
    ASSERT_TRUE(f.build());
    ASSERT_TRUE(f.bench.construct("5-5", {"B'"}));
    EXPECT_EQ(f.bench.tools->pupilObjects(), std::set<std::string>{"A'"});
    EXPECT_FALSE(f.bench.control->engineFigure().kindOf("[A'B']"));
    ASSERT_TRUE(f.bench.tools->undo());
    EXPECT_EQ(f.bench.text(), f.texts[3]);

    // Renaming A' carries the segment built on it along: [A'B'] becomes [EB'], still the
    // pupil's, and the undo brings both names back.
    ASSERT_TRUE(f.bench.construct("5-1", {"A'"}, QStringLiteral("E")));
    EXPECT_TRUE(f.bench.tools->message().isEmpty()) << f.bench.tools->message().toStdString();
    EXPECT_EQ(f.bench.tools->pupilObjects(), (std::set<std::string>{"B'", "E", "[EB']"}));
    EXPECT_EQ(f.bench.statement("Teste égalité de a'0 et E"), 0);
    EXPECT_EQ(f.bench.statement("Teste existence d'un objet [EB']"), 0);
    EXPECT_NE(f.bench.statement("Teste existence d'un objet [A'B']"), 0);
    ASSERT_TRUE(f.bench.construct("5-6-1", {"[EB']"}));
    EXPECT_EQ(f.bench.control->engineFigure().item("[EB']")->style.colourWord, "rouge");
    ASSERT_TRUE(f.bench.tools->undo());
    ASSERT_TRUE(f.bench.tools->undo());
    EXPECT_EQ(f.bench.text(), f.texts[3]);
    EXPECT_EQ(f.bench.tools->pupilObjects(), (std::set<std::string>{"A'", "B'", "[A'B']"}));
}

// Moving points is not undone: undoing a construction keeps the points where the pupil put
// them.
TEST(ConstructionUndo, MovesStayWhenAConstructionIsUndone) {
    ToolBench bench(3);
    if (!bench)
        GTEST_SKIP() << "figure 3 not available yet";
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A'")));
    geometry::Figure& figure = bench.control->modeHost().figure();
    const auto start = figure.freePoint("A");
    ASSERT_TRUE(start);
    ASSERT_TRUE(figure.moveFreePoint("A", start->position.x - 0.3, start->position.y + 0.2));
    const auto moved = figure.freePoint("A")->position;
    ASSERT_TRUE(bench.tools->undo());
    EXPECT_FALSE(figure.kindOf("A'"));
    const auto after = figure.freePoint("A")->position;
    EXPECT_NEAR(after.x, moved.x, 1e-9);
    EXPECT_NEAR(after.y, moved.y, 1e-9);
    ASSERT_TRUE(bench.tools->redo());
    EXPECT_EQ(bench.statement("Teste égalité de a'0 et A'"), 0);
}

// Once the figure is completed nothing can be undone: its constructions are closed.
TEST(ConstructionUndo, NothingIsUndoneAfterCompletion) {
    BuiltFigure3 f;
    if (!f.bench)
        GTEST_SKIP() << "figure 3 not available yet";
    ASSERT_TRUE(f.build());
    f.bench.control->ajouter_texte(QStringLiteral("Options interdites: 2,3,4,5,6"));
    const QString text = f.bench.control->texte_actuel();
    f.bench.control->recharger_texte(text);
    press(*f.bench.control, Qt::ControlModifier);
    EXPECT_FALSE(f.bench.tools->undo());
    EXPECT_EQ(f.bench.control->texte_actuel(), text);
}

// The pupil's objects are known by name through every reload, and only they can be
// deleted, renamed or restyled: the script's objects are never offered.
TEST(ConstructionProtection, OnlyThePupilsObjectsCanBeChanged) {
    ToolBench bench(3);
    if (!bench)
        GTEST_SKIP() << "figure 3 not available yet";
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A'")));
    bench.control->recharger_texte(bench.control->texte_actuel());
    const std::string before = bench.text();
    for (const char* chain : {"5-5", "5-1", "5-6-2", "5-7-2"}) {
        for (const char* given : {"A", "B", "d", "[AB]", "a14"}) {
            ASSERT_TRUE(bench.tools->trigger(chain));
            bench.names.push_back(QStringLiteral("Z"));
            ASSERT_TRUE(bench.click(given)) << given;
            EXPECT_TRUE(bench.tools->constructing()) << chain << " took " << given;
            bench.tools->cancel();
            bench.names.clear();
            EXPECT_EQ(bench.text(), before) << chain << " " << given;
        }
    }
    ASSERT_TRUE(bench.construct("5-6-2", {"A'"}));
    EXPECT_EQ(bench.control->engineFigure().item("A'")->style.colourWord, "bleu");
    ASSERT_TRUE(bench.construct("5-7-1", {"A'"}));
    EXPECT_EQ(bench.control->engineFigure().item("A'")->style.mark, geometry::PointMark::Thick);
    EXPECT_EQ(bench.control->engineFigure().item("A'")->style.colourWord, "bleu");
    ASSERT_TRUE(bench.tools->undo());
    ASSERT_TRUE(bench.tools->undo());
    EXPECT_EQ(bench.text(), before);
    ASSERT_TRUE(bench.construct("5-5", {"A'"}));
    EXPECT_FALSE(bench.control->engineFigure().kindOf("A'"));
}

// Objects the figure forbids are never taken by a tool, even when the pointer is on them.
TEST(ConstructionProtection, ForbiddenObjectsCannotBePicked) {
    ToolBench bench(14);
    if (!bench)
        GTEST_SKIP() << "figure 14 not available yet";
    ASSERT_TRUE(bench.tools->trigger("2-2-1-3"));
    // P, the radius handle, is drawn but forbidden.
    ASSERT_TRUE(bench.click("[OM]"));
    ASSERT_EQ(bench.tools->picks().size(), 1u);
    ASSERT_TRUE(bench.click("P"));
    EXPECT_EQ(bench.tools->picks().size(), 1u);
    EXPECT_TRUE(bench.tools->constructing());
    // Escape leaves the tool without building anything.
    const std::string before = bench.text();
    press(*bench.control, Qt::NoModifier, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(bench.tools->constructing());
    EXPECT_EQ(bench.text(), before);
}

TEST(UndoHistoryBounds, ForgetsTheOldestSteps) {
    UndoHistory byCount(3, 1u << 20);
    for (int i = 0; i < 5; ++i)
        byCount.record({{std::to_string(i), {}}, {std::to_string(i + 1), {}}});
    EXPECT_EQ(byCount.steps(), 3u);
    std::vector<std::string> back;
    while (const auto step = byCount.undo())
        back.push_back(step->before.text);
    EXPECT_EQ(back, (std::vector<std::string>{"4", "3", "2"}));

    UndoHistory byBytes(100, 1000);
    const std::string big(300, 'x');
    for (int i = 0; i < 4; ++i)
        byBytes.record({{big, {}}, {big, {}}});
    EXPECT_LE(byBytes.bytes(), 1000u);
    EXPECT_EQ(byBytes.steps(), 1u);
    EXPECT_TRUE(byBytes.canUndo());
}

} // namespace
} // namespace talvinor::figures
