// SPDX-License-Identifier: GPL-3.0-or-later
// The figure laid out for an area of a page: it takes the area's shape, shows what is drawn whole
// and as large as the area lets it, and grows from the screen's view no more than the area is
// taller than the control.
#include "figures/drawing/scene_print.h"
#include "figures/drawing/view_content.h"

#include <gtest/gtest.h>

namespace talvinor::figures {
namespace {

using geometry::Rect;

// The control on the screen: 600 × 400 pixels, 50 pixels per unit, the origin at its centre.
const QSizeF control(600.0, 400.0);
const ViewMapping screen{50.0, 300.0, 200.0};

ViewItem mark(double x, double y) {
    return {Rect{x, y, x, y}, QRectF(-4.0, -4.0, 8.0, 8.0)};
}

struct FramingCase {
    const char* what;
    std::vector<ViewItem> drawn;
    QSizeF area;
    double scale; // what the page's view must reach: the largest that fits, or the cap
};

void PrintTo(const FramingCase& c, std::ostream* os) {
    *os << c.what;
}

class PageFramingTest : public testing::TestWithParam<FramingCase> {};

TEST_P(PageFramingTest, ShowsTheDrawingWholeAsLargeAsTheAreaLets) {
    const FramingCase& c = GetParam();
    const PageFraming page = framePage(c.drawn, screen, control, c.area);
    EXPECT_DOUBLE_EQ(page.size.width(), control.width());
    EXPECT_NEAR(page.size.height() / page.size.width(), c.area.height() / c.area.width(), 1e-9);
    EXPECT_NEAR(page.view.scale, c.scale, 1e-6);
    EXPECT_TRUE(showsAll(page.view, c.drawn, page.size, viewMargin(page.size) - 1e-6));
}

// A page area of 600 × 900 is 2.25 times as tall as the control: the cap is 50 × 2.25.
INSTANTIATE_TEST_SUITE_P(
    Drawings, PageFramingTest,
    testing::Values(
        // 8 units wide, 2 tall: the width bounds it, (600 - 2 × 12 - 8) / 8.
        FramingCase{"wide", {mark(-4.0, -1.0), mark(4.0, 1.0)}, QSizeF(600.0, 900.0), 71.0},
        // 2 units wide, 10 tall: the height bounds it, (900 - 2 × 12 - 8) / 10.
        FramingCase{"tall", {mark(-1.0, -5.0), mark(1.0, 5.0)}, QSizeF(600.0, 900.0), 86.8},
        // Close points would fill the page: they grow only as much as the page is taller.
        FramingCase{"small", {mark(0.0, 0.0), mark(0.5, 0.5)}, QSizeF(600.0, 900.0), 112.5},
        // An area less tall than the control: the drawing keeps the screen's size at most.
        FramingCase{"a wide area", {mark(-4.0, -1.0), mark(4.0, 1.0)}, QSizeF(900.0, 300.0), 50.0}),
    [](const testing::TestParamInfo<FramingCase>& param) {
        std::string name = param.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(PageFraming, NothingDrawnKeepsTheScreensScaleAndCentre) {
    const PageFraming page = framePage({}, screen, control, QSizeF(600.0, 900.0));
    EXPECT_DOUBLE_EQ(page.view.scale, screen.scale);
    const QPointF middle(page.size.width() / 2.0, page.size.height() / 2.0);
    EXPECT_NEAR(page.view.toPlane(middle).x, 0.0, 1e-9);
    EXPECT_NEAR(page.view.toPlane(middle).y, 0.0, 1e-9);
}

} // namespace
} // namespace talvinor::figures
