// SPDX-License-Identifier: GPL-3.0-or-later
// Every script loads on the engine, and its text written back reads as the same figure.
#include "loaded_figure.h"

namespace talvinor::scripts::testing {
namespace {

class ScriptLoad : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(AllFigures, ScriptLoad, ::testing::Range(1, 16));

TEST_P(ScriptLoad, LoadsWithoutDiagnostic) {
    Figure f;
    const auto diagnostics = f.load(figureScript(GetParam()));
    EXPECT_TRUE(diagnostics.empty()) << describe(diagnostics);
    EXPECT_FALSE(f.freePoints().empty());
    EXPECT_TRUE(f.view().framingLocked);
}

void expectSameFreePoints(const Figure& a, const Figure& b) {
    const auto pa = a.freePoints();
    const auto pb = b.freePoints();
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].name, pb[i].name);
        EXPECT_EQ(pa[i].movable, pb[i].movable) << pa[i].name;
        EXPECT_LT(distance(pa[i].position, pb[i].position), 1e-9) << pa[i].name;
    }
}

void expectFixedPoint(const Figure& f) {
    const auto first = f.text();
    Figure again;
    const auto diagnostics = again.load(first);
    ASSERT_TRUE(diagnostics.empty()) << describe(diagnostics);
    EXPECT_EQ(again.text(), first);
    expectSameFreePoints(f, again);
    EXPECT_EQ(again.drawItems().size(), f.drawItems().size());
}

TEST_P(ScriptLoad, WrittenTextReadsBackToItself) {
    expectFixedPoint(loadFigure(GetParam()));
}

TEST_P(ScriptLoad, WrittenTextReadsBackToItselfAfterMoves) {
    auto f = loadFigure(GetParam());
    // Each movable point goes a little right and down, as a drag would take it.
    for (const auto& p : f.freePoints()) {
        if (p.movable) {
            EXPECT_TRUE(f.moveFreePoint(p.name, p.position.x + 0.13, p.position.y - 0.07))
                << p.name;
        }
    }
    expectFixedPoint(f);
}

TEST_P(ScriptLoad, MemorisedPositionPutsTheStartBack) {
    auto f = loadFigure(GetParam());
    const auto start = f.freePoints();
    for (const auto& p : start)
        if (p.movable)
            f.moveFreePoint(p.name, p.position.x - 0.11, p.position.y + 0.09);
    ASSERT_TRUE(f.restoreMemorised());
    const auto back = f.freePoints();
    ASSERT_EQ(back.size(), start.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
        // Figure 1 memorises B above its start place, but B stays glued to B1.
        EXPECT_LT(distance(back[i].position, start[i].position), 1e-9) << back[i].name;
    }
}

// No activity starts solved: no drag target reached, no sentence of success shown.
TEST(ScriptStart, NoActivityStartsSolved) {
    for (int n : {1, 2, 5, 6, 11, 13, 15}) {
        const auto f = loadFigure(n);
        EXPECT_NE(f.test(tstIsOne), 0) << "figure " << n;
        EXPECT_EQ(valueOf(f, "tst"), 0) << "figure " << n;
    }
    const std::vector<std::pair<int, std::string_view>> images = {
        {3, "Teste égalité de a'0 et A"}, {3, "Teste égalité de b'0 et B"},
        {4, "Teste égalité de c'0 et C"}, {7, "Teste égalité de a'0 et A"},
        {8, "Teste égalité de c'0 et C"}, {12, "Teste égalité de d et a17"}};
    for (const auto& [n, statement] : images)
        EXPECT_NE(loadFigure(n).test(statement), 0) << "figure " << n << ": " << statement;
}

} // namespace
} // namespace talvinor::scripts::testing
