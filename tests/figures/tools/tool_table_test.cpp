// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/menu_tree.h"
#include "figures/tools/tool_effects.h"
#include "figures/tools/tool_table.h"

#include <gtest/gtest.h>
#include <string>

namespace talvinor::figures {
namespace {

// Every tool of the table is whole: the menu offers it at each of its rows, each step has its
// request, a name is asked exactly when the result has one, and its effect finds what it needs.
TEST(ToolTable, EveryToolIsWhole) {
    for (const ToolDescriptor& tool : toolTable()) {
        ASSERT_FALSE(tool.rows.empty());
        const std::string where(tool.rows.front().chain);
        for (const ToolRow& row : tool.rows) {
            const MenuEntry* entry = menuEntry(row.chain);
            ASSERT_NE(entry, nullptr) << row.chain;
            EXPECT_EQ(entry->tool, &tool) << row.chain;
            EXPECT_EQ(entry->argument, row.argument) << row.chain;
            EXPECT_EQ(entry->label, row.label) << row.chain;
        }
        ASSERT_FALSE(tool.steps.empty()) << where;
        for (const PickStep& step : tool.steps) {
            EXPECT_FALSE(step.hint.empty()) << where;
        }
        EXPECT_EQ(tool.proposal != nullptr, tool.question != nullptr) << where;
        ASSERT_NE(tool.effect, nullptr) << where;
        if (tool.effect == buildObjects) {
            EXPECT_NE(tool.lines, nullptr) << where;
            // A result is named or known by its notations, never both, never neither.
            EXPECT_NE(tool.named(), tool.unnamed != nullptr) << where;
        }
        if (tool.effect == restyleObject) {
            EXPECT_NE(tool.restyled, nullptr) << where;
        }
        EXPECT_GE(tool.previewFrom(), 1u) << where;
        EXPECT_LE(tool.previewFrom(), tool.steps.size()) << where;
    }
}

struct LinesCase {
    const char* chain;
    Picks picks;
    const char* name;
    const char* lines; // empty: nothing can be built
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.chain << " with " << c.picks.size() << " picks";
}

class ToolLines : public testing::TestWithParam<LinesCase> {};

// The lines are written only from enough objects, all different: never from the same point
// twice, nor from fewer picks than the tool or its preview reads.
TEST_P(ToolLines, AreWrittenFromEnoughDifferentObjects) {
    const LinesCase& c = GetParam();
    const MenuEntry* entry = menuEntry(c.chain);
    ASSERT_TRUE(entry && entry->tool) << c.chain;
    EXPECT_EQ(toolLines(*entry->tool, c.picks, c.name), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolLines,
    testing::Values(LinesCase{"2-2-3-1", {"A", "B"}, "", "Segment [AB]"},
                    LinesCase{"2-2-3-1", {"A", "A"}, "", ""}, LinesCase{"2-2-3-1", {"A"}, "", ""},
                    LinesCase{"2-1-1", {"A", "B", "C"}, "I", ""},
                    LinesCase{"2-1-9-1", {"C", "A", "A"}, "C'", ""},
                    LinesCase{"2-1-9-1", {"A", "A", "B"}, "A'", ""},
                    LinesCase{"2-1-9-1",
                              {"A", "B", "C"},
                              "A'",
                              "A' image de A par la translation de vecteur vec(B,C)"},
                    // The triangle shows its first side from its second vertex on.
                    LinesCase{"2-2-3-2", {"A", "B"}, "", "Segment [AB]"},
                    LinesCase{
                        "2-2-3-2", {"A", "B", "C"}, "", "Segment [AB]\rSegment [BC]\rSegment [CA]"},
                    LinesCase{"2-2-3-2", {"A", "B", "A"}, "", ""},
                    LinesCase{"2-2-3-2", {"A"}, "", ""}, LinesCase{"5-5", {"A"}, "", ""}),
    [](const testing::TestParamInfo<LinesCase>& param) { return std::to_string(param.index); });

} // namespace
} // namespace talvinor::figures
