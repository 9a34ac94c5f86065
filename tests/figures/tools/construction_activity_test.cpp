// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// One construction through the tools: the chain of the tool, the objects clicked in turn and
// the name typed (empty for a segment, which is named by its ends).
struct Step {
    const char* chain;
    std::vector<std::string> clicks;
    const char* name;
};

struct ActivityCase {
    const char* title;
    int figure;
    std::vector<Step> steps;
    bool passes;
};

// The check of each construction activity, as the main window asks it.
std::vector<const char*> testsOf(int figure) {
    switch (figure) {
    case 3:
    case 7:
        return {"Teste égalité de a'0 et A'", "Teste égalité de b'0 et B'",
                "Teste existence d'un objet [A'B']"};
    case 4:
    case 8:
        return {"Teste égalité de a'0 et A'", "Teste égalité de b'0 et B'",
                "Teste égalité de c'0 et C'"};
    case 12:
        return {"Teste égalité de d' et a17"};
    case 14:
        return {"Teste point M sur d", "Teste orthogonalité des droites (OM) et d"};
    default:
        return {};
    }
}

void PrintTo(const ActivityCase& c, std::ostream* os) {
    *os << c.title;
}

class ActivityThroughTools : public testing::TestWithParam<ActivityCase> {};

// Builds the activity's constructions, each object taken with the mouse or from the keyboard,
// and asks the window's checks.
void buildAndCheck(const ActivityCase& c, bool byKeys) {
    ToolBench bench(c.figure);
    ASSERT_TRUE(bench) << "figure " << c.figure << " did not load";
    for (const Step& step : c.steps) {
        // "*" keeps the name the dialog proposes.
        std::optional<QString> name;
        if (std::string_view(step.name) == "*")
            name = ToolBench::acceptProposal;
        else if (*step.name)
            name = QString::fromUtf8(step.name);
        ASSERT_TRUE(bench.menu->trigger(step.chain)) << step.chain;
        if (name)
            bench.names.push_back(*name);
        for (const std::string& object : step.clicks)
            ASSERT_TRUE(byKeys ? bench.key(object) : bench.click(object))
                << step.chain << " " << object;
        EXPECT_FALSE(bench.tools->constructing()) << step.chain;
        EXPECT_TRUE(bench.runner->message().isEmpty()) << bench.runner->message().toStdString();
    }
    int sum = 0;
    for (const char* test : testsOf(c.figure)) {
        const int result = bench.statement(test);
        EXPECT_NE(result, 2) << test;
        sum += result;
    }
    EXPECT_EQ(sum == 0, c.passes);
    // What the pupil built survives the reload that follows every completion.
    const QString text = bench.control->texte_actuel();
    bench.control->recharger_texte(text);
    EXPECT_EQ(bench.control->texte_actuel(), text);
    int again = 0;
    for (const char* test : testsOf(c.figure))
        again += bench.statement(test);
    EXPECT_EQ(again == 0, c.passes);
}

TEST_P(ActivityThroughTools, ChecksFollowWhatWasBuilt) {
    buildAndCheck(GetParam(), false);
}

// Each construction activity is built the same from the keyboard alone.
TEST_P(ActivityThroughTools, TheKeyboardBuildsItToo) {
    buildAndCheck(GetParam(), true);
}

// A pupil who keeps the proposed names builds exactly what the checks expect.
const Step axialA{"2-1-9-2", {"A", "d"}, "*"};
const Step axialB{"2-1-9-2", {"B", "d"}, "B'"};
const Step axialC{"2-1-9-2", {"C", "d"}, "*"};
const Step centralA{"2-1-9-3", {"A", "O"}, "*"};
const Step centralB{"2-1-9-3", {"B", "O"}, "B'"};
const Step centralC{"2-1-9-3", {"C", "O"}, "C'"};
const Step segmentAB{"2-2-3-1", {"A'", "B'"}, ""};

INSTANTIATE_TEST_SUITE_P(
    Activities, ActivityThroughTools,
    testing::Values(
        ActivityCase{"3 right", 3, {axialA, axialB, segmentAB}, true},
        ActivityCase{"3 segment drawn from B' to A'",
                     3,
                     {axialA, axialB, {"2-2-3-1", {"B'", "A'"}, ""}},
                     true},
        ActivityCase{"3 without the segment", 3, {axialA, axialB}, false},
        ActivityCase{"3 image of the wrong point",
                     3,
                     {{"2-1-9-2", {"B", "d"}, "A'"}, axialB, segmentAB},
                     false},
        ActivityCase{
            "3 right point under another name", 3, {{"2-1-9-2", {"A", "d"}, "E"}, axialB}, false},
        ActivityCase{"4 right", 4, {axialA, axialB, axialC}, true},
        ActivityCase{"4 one image missing", 4, {axialA, axialB}, false},
        ActivityCase{"4 C' made from B", 4, {axialA, axialB, {"2-1-9-2", {"B", "d"}, "C'"}}, false},
        ActivityCase{"7 right", 7, {centralA, centralB, segmentAB}, true},
        ActivityCase{"7 without the segment", 7, {centralA, centralB}, false},
        ActivityCase{"7 images swapped",
                     7,
                     {{"2-1-9-3", {"B", "O"}, "A'"}, {"2-1-9-3", {"A", "O"}, "B'"}, segmentAB},
                     false},
        ActivityCase{"8 right", 8, {centralA, centralB, centralC}, true},
        ActivityCase{"8 C' missing", 8, {centralA, centralB}, false},
        ActivityCase{"12 right", 12, {{"2-2-1-6", {"d"}, "*"}}, true},
        ActivityCase{"12 image under another name", 12, {{"2-2-1-6", {"d"}, "e"}}, false},
        ActivityCase{"14 right", 14, {{"2-2-1-3", {"[OM]", "M"}, "*"}}, true},
        ActivityCase{"14 through the centre", 14, {{"2-2-1-3", {"[OM]", "O"}, "d"}}, false},
        ActivityCase{
            "14 right line under another name", 14, {{"2-2-1-3", {"[OM]", "M"}, "t1"}}, false}));

// The names a tool proposes are those the checks expect, so a pupil who accepts them is right.
TEST(ConstructionProposals, ImagesAreProposedWithAPrime) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A'")));
    EXPECT_EQ(bench.lastProposal, QStringLiteral("A'"));
    // A second image of A cannot take A' again.
    ASSERT_TRUE(bench.construct("2-1-9-2", {"A", "d"}, QStringLiteral("A''")));
    EXPECT_EQ(bench.lastProposal, QStringLiteral("A''"));

    ToolBench twelve(12);
    ASSERT_TRUE(twelve) << "figure 12 did not load";
    ASSERT_TRUE(twelve.construct("2-2-1-6", {"d"}, QStringLiteral("d'")));
    EXPECT_EQ(twelve.lastProposal, QStringLiteral("d'"));
    ToolBench fourteen(14);
    ASSERT_TRUE(fourteen && fourteen.construct("2-2-1-3", {"[OM]", "M"}, QStringLiteral("d")));
    EXPECT_EQ(fourteen.lastProposal, QStringLiteral("d"));
}

} // namespace
} // namespace talvinor::figures
