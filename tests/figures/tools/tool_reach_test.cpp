// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"
#include "figures/interaction/pointer_reach.h"

#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// Activity 7's centre O is a small cross that every central symmetry needs: a tool takes it
// from as far as a drag takes a point, and from 2.5 mm of the screen at the least, whichever is
// more; a little further it is not taken.
class ToolReach : public testing::TestWithParam<QSize> {};

TEST_P(ToolReach, TheCentreIsTakenFromTheGrabRadiusOrTwoAndAHalfMillimetres) {
    const QSize size = GetParam();
    const double millimetres = [&] {
        QWidget probe;
        return millimetresToPixels(minimumReachMillimetres, probe);
    }();
    for (const double beyond : {-0.5, 0.5}) {
        ToolBench bench(7, size);
        ASSERT_TRUE(bench) << "figure 7 did not load";
        const double grab = bench.control->metrics().pickRadius;
        const double reach = pointerReach(*bench.control, grab);
        EXPECT_GE(reach, grab);
        EXPECT_NEAR(reach, std::max(grab, millimetres), 1e-9);
        ASSERT_TRUE(bench.menu->trigger("2-1-9-3"));
        ASSERT_TRUE(bench.click("A"));
        ASSERT_EQ(bench.runner->picks().size(), 1u);
        const auto centre = bench.spotOf("O");
        ASSERT_TRUE(centre);
        bench.names.push_back(QStringLiteral("A'"));
        bench.clickAt(*centre + QPointF(0.0, -(reach + beyond)));
        EXPECT_EQ(bench.tools->constructing(), beyond > 0) << "at " << reach + beyond;
        EXPECT_EQ(bench.control->modeHost().figure().kindOf("A'").has_value(), beyond < 0);
    }
}

// A small figure, whose grab radius is under 2.5 mm, and a large one, whose radius is over.
INSTANTIATE_TEST_SUITE_P(Sizes, ToolReach, testing::Values(QSize(300, 200), QSize(1500, 1000)),
                         [](const testing::TestParamInfo<QSize>& param) {
                             return "height" + std::to_string(param.param.height());
                         });

} // namespace
} // namespace talvinor::figures
