// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/view_mapping.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace talvinor::figures {
namespace {

using geometry::Rect;

// The room the items take on each axis at scale s, whatever the offset.
QSizeF neededRoom(const std::vector<ViewItem>& items, double s) {
    // Starting from extremes of the opposite sign lets the first item set all four bounds; an
    // empty list would give a meaningless negative size.
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const ViewItem& item : items) {
        // Only the anchors grow with the scale. The box is in pixels and keeps its size, so the
        // room needed is not proportional to s.
        left = std::min(left, s * item.anchors.xmin + item.box.left());
        right = std::max(right, s * item.anchors.xmax + item.box.right());
        // Pixel y runs downwards, so the highest anchor, ymax, gives the top once its sign is
        // turned.
        top = std::min(top, -s * item.anchors.ymax + item.box.top());
        bottom = std::max(bottom, -s * item.anchors.ymin + item.box.bottom());
    }
    return {right - left, bottom - top};
}

// When labelsFit is false the box is too large for the control at any scale, and only the anchors
// are held to the margin.
struct FitCase {
    const char* what;
    std::vector<ViewItem> items;
    QSizeF size;
    bool labelsFit;
};

class FitView : public testing::TestWithParam<FitCase> {};

TEST_P(FitView, EverythingInsideTheMarginAtTheLargestScale) {
    const FitCase& c = GetParam();
    const double margin = 6.0;
    const ViewMapping view = fitView(c.items, c.size, margin);
    ASSERT_GT(view.scale, 0.0);
    const double eps = 1e-6;
    for (const ViewItem& item : c.items) {
        // The size is empty on purpose: the rectangle serves as a point. Low is the upper left
        // corner of the anchors on the screen, high the lower right one.
        const QRectF low = QRectF(view.toPixel({item.anchors.xmin, item.anchors.ymax}), QSizeF());
        const QRectF high = QRectF(view.toPixel({item.anchors.xmax, item.anchors.ymin}), QSizeF());
        const QRectF box = c.labelsFit ? item.box : QRectF();
        EXPECT_GE(low.x() + box.left(), margin - eps) << c.what;
        EXPECT_GE(low.y() + box.top(), margin - eps) << c.what;
        EXPECT_LE(high.x() + box.right(), c.size.width() - margin + eps) << c.what;
        EXPECT_LE(high.y() + box.bottom(), c.size.height() - margin + eps) << c.what;
    }
    // For the 10 × 5 rectangle in 300 × 200, the width allows (300 - 12) / 10 = 28.8 and the
    // height 188 / 5 = 37.6, so 28.8 is the largest scale. One per cent more needs 290.88 pixels
    // where 288 are free.
    if (c.labelsFit) {
        // One per cent larger and the items no longer fit on one of the axes.
        const QSizeF room = neededRoom(c.items, view.scale * 1.01);
        EXPECT_TRUE(room.width() > c.size.width() - 2 * margin + eps ||
                    room.height() > c.size.height() - 2 * margin + eps)
            << c.what;
    }
}

const QRectF mark(-4, -4, 8, 8);

// The cases differ in what limits the scale. For the tall rectangle it is the height, (188 - 8) /
// 6 = 30; for the swept anchor it is the width less its text, (348 - 50) / 7, about 42.6. The last
// sentence is 900 pixels wide where 588 are free, so no scale can fit it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitView,
    testing::Values(
        FitCase{"a plane rectangle wider than the control",
                {{Rect{0, 0, 10, 5}, QRectF()}},
                QSizeF(300, 200),
                true},
        FitCase{"a plane rectangle higher than the control",
                {{Rect{-1, -3, 1, 3}, mark}},
                QSizeF(300, 200),
                true},
        FitCase{"a long sentence to the right of the leftmost point",
                {{Rect{0, 0, 4, 4}, QRectF()}, {Rect{0, 4, 0, 4}, QRectF(5, -10, 380, 20)}},
                QSizeF(600, 400),
                true},
        FitCase{"a long sentence to the left of the rightmost point",
                {{Rect{0, 0, 4, 4}, QRectF()}, {Rect{4, 2, 4, 2}, QRectF(-300, -10, 295, 20)}},
                QSizeF(600, 400),
                true},
        FitCase{"names above and below",
                {{Rect{0, 0, 3, 3}, mark},
                 {Rect{1, 3, 1, 3}, QRectF(-10, -30, 20, 28)},
                 {Rect{2, 0, 2, 0}, QRectF(-10, 2, 20, 28)}},
                QSizeF(240, 160),
                true},
        FitCase{"an anchor that sweeps a range",
                {{Rect{-2, 0, 5, 1}, QRectF(0, -10, 50, 20)}},
                QSizeF(360, 240),
                true},
        FitCase{"a sentence wider than the control",
                {{Rect{0, 0, 4, 4}, QRectF()}, {Rect{0, 4, 0, 4}, QRectF(5, -10, 900, 20)}},
                QSizeF(600, 400),
                false}),
    [](const testing::TestParamInfo<FitCase>& param) {
        // The descriptions contain spaces, which GoogleTest does not accept in test names, so the
        // index names the case and the description goes into the failure messages.
        return "case" + std::to_string(param.index);
    });

// The origin maps to (100, 300) and (1, 1) to (140, 260): 40 pixels on each axis, with y
// decreasing on the screen as it grows in the plane.
TEST(ViewMapping, OneScaleBothAxesAndYUpwards) {
    const ViewMapping view{40.0, 100.0, 300.0};
    const QPointF a = view.toPixel({0, 0});
    const QPointF b = view.toPixel({1, 1});
    EXPECT_DOUBLE_EQ(b.x() - a.x(), 40.0);
    EXPECT_DOUBLE_EQ(a.y() - b.y(), 40.0);
    // The points have fractional and negative coordinates, so a wrong sign or offset in either
    // direction of the mapping would show in the round trip.
    for (const geometry::Vec2 p : {geometry::Vec2{-2.5, 4.6}, geometry::Vec2{3.25, -0.6}}) {
        const geometry::Vec2 back = view.toPlane(view.toPixel(p));
        EXPECT_NEAR(back.x, p.x, 1e-12);
        EXPECT_NEAR(back.y, p.y, 1e-12);
    }
}

// An empty list and a lone point without a box have no extent to divide the room by, so the scale
// must come from elsewhere and still be positive. The lone point must land in the middle of the
// control, at (150, 100).
TEST(ViewMapping, NothingToShowStillGivesAUsableMapping) {
    const ViewMapping empty = fitView({}, QSizeF(300, 200), 6);
    EXPECT_GT(empty.scale, 0.0);
    const ViewMapping single = fitView({{Rect{1, 1, 1, 1}, QRectF()}}, QSizeF(300, 200), 6);
    EXPECT_GT(single.scale, 0.0);
    EXPECT_NEAR(single.toPixel({1, 1}).x(), 150.0, 1e-9);
    EXPECT_NEAR(single.toPixel({1, 1}).y(), 100.0, 1e-9);
}

} // namespace
} // namespace talvinor::figures
