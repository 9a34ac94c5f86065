// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/plane_clip.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>

namespace talvinor::figures {
namespace {

using geometry::Rect;
using geometry::Vec2;

// As a parameter bound, infinity on both ends makes p1 + t (p2 - p1) a whole line, and on the
// upper end alone a ray from p1; segments use 0 to 1.
constexpr double inf = std::numeric_limits<double>::infinity();
const Rect unitSquare{0, 0, 1, 1};

// The range holds parameters, not coordinates: for "line across", x = -1 + 3t enters the unit
// square at t = 1/3 and leaves at t = 2/3.
struct ClipCase {
    const char* title;
    Vec2 p1;
    Vec2 p2;
    double t0;
    double t1;
    std::optional<std::pair<double, double>> range;
};

// GoogleTest finds this by argument-dependent lookup and prints the title instead of the raw bytes
// of the case.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.title;
}

class ClipRange : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipRange, KeepsThePartInsideTheRectangle) {
    const ClipCase& c = GetParam();
    const auto range = clipRange(c.p1, c.p2, c.t0, c.t1, unitSquare);
    // Fatal on a mismatch, since the block below dereferences both optionals after testing only
    // one.
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (range) {
        EXPECT_DOUBLE_EQ(range->first, c.range->first);
        EXPECT_DOUBLE_EQ(range->second, c.range->second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipRange,
    testing::Values(
        ClipCase{"line across", {-1, 0.5}, {2, 0.5}, -inf, inf, std::pair{1.0 / 3, 2.0 / 3}},
        ClipCase{"segment inside", {0.2, 0.2}, {0.8, 0.8}, 0, 1, std::pair{0.0, 1.0}},
        ClipCase{"ray leaving", {0.5, 0.5}, {2, 0.5}, 0, inf, std::pair{0.0, 1.0 / 3}},
        ClipCase{"ray pointing away", {2, 0.5}, {3, 0.5}, 0, inf, std::nullopt},
        ClipCase{"parallel outside", {-1, 2}, {2, 2}, -inf, inf, std::nullopt},
        ClipCase{"segment short of it", {-3, 0.5}, {-2, 0.5}, 0, 1, std::nullopt},
        // A single point gives no finite bound on an unbounded line.
        ClipCase{"one point, unbounded", {0.5, 0.5}, {0.5, 0.5}, -inf, inf, std::nullopt},
        ClipCase{"one point, bounded", {0.5, 0.5}, {0.5, 0.5}, 0, 1, std::pair{0.0, 1.0}}));

TEST(Intersected, IsEmptyWhenTheRectanglesDoNotMeet) {
    const Rect both = intersected(unitSquare, Rect{0.5, -1, 3, 0.25});
    EXPECT_EQ(both.xmin, 0.5);
    EXPECT_EQ(both.ymin, 0.0);
    EXPECT_EQ(both.xmax, 1.0);
    EXPECT_EQ(both.ymax, 0.25);
    // An empty intersection is an inverted rectangle, here with xmin = 2 above xmax = 1. A line
    // through it needs t >= 0.6 and t <= 0.4 at once, so clipRange returns nothing.
    const Rect none = intersected(unitSquare, Rect{2, 2, 3, 3});
    EXPECT_GT(none.xmin, none.xmax);
    EXPECT_FALSE(clipRange({-1, 0.5}, {4, 0.5}, -inf, inf, none).has_value());
}

} // namespace
} // namespace talvinor::figures
