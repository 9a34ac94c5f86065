// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_fixture.h"
#include "figures/drawing/figure_palette.h"
#include "figures/drawing/label_sprites.h"
#include "figures/drawing/scene.h"
#include "figures/drawing/scene_painter.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace talvinor::figures {
namespace {

using geometry::DrawItem;
using geometry::NameHorizontal;
using geometry::NameVertical;
using geometry::ObjectKind;
using geometry::PointMark;

const QSizeF area(300, 200);
const ViewMapping view{20.0, 150.0, 100.0}; // plane x in [-7.5, 7.5], y in [-5, 5]

// Leaves the style and label at their defaults, so each test sets only the attribute it is about.
DrawItem point(const char* name, double x, double y) {
    DrawItem item;
    item.kind = ObjectKind::Point;
    item.name = name;
    item.defined = true;
    item.p1 = {x, y};
    return item;
}

// For circles and arcs the caller must add the radius and sweep, as the next test does; two points
// are enough for lines, rays and segments.
DrawItem straight(ObjectKind kind, geometry::Vec2 a, geometry::Vec2 b) {
    DrawItem item;
    item.kind = kind;
    item.name = "s";
    item.defined = true;
    item.p1 = a;
    item.p2 = b;
    return item;
}

// Builds with the shared view and with metrics taken from the area's height, so tests that need
// the mark's radius can ask forHeight for the same value.
Scene sceneOf(std::vector<DrawItem> items) {
    return buildScene(items, view, area, SceneMetrics::forHeight(area.height()));
}

TEST(Scene, HiddenAndUndefinedObjectsAreNotDrawn) {
    std::vector<DrawItem> items;
    for (ObjectKind kind : {ObjectKind::Point, ObjectKind::Line, ObjectKind::Segment,
                            ObjectKind::Ray, ObjectKind::Circle, ObjectKind::Arc}) {
        // The radius and sweep are non-zero so that a circle or arc would have something to draw:
        // the flag alone must keep it out of the scene.
        DrawItem hidden = straight(kind, {0, 0}, {1, 1});
        hidden.radius = 1;
        hidden.sweep = 1;
        hidden.style.hidden = true;
        // Copied from the hidden item and then made visible again, so that being undefined is the
        // one reason left for not drawing it.
        DrawItem undefined = hidden;
        undefined.style.hidden = false;
        undefined.defined = false;
        items.push_back(hidden);
        items.push_back(undefined);
    }
    const Scene scene = sceneOf(items);
    EXPECT_TRUE(scene.strokes.empty());
    EXPECT_TRUE(scene.marks.empty());
    EXPECT_TRUE(scene.labels.empty());
}

TEST(Scene, ALineRunsAcrossTheControlOrOnlyAcrossItsFrame) {
    DrawItem across = straight(ObjectKind::Line, {0, 0}, {1, 0});
    DrawItem framed = straight(ObjectKind::Line, {0, 1}, {1, 2});
    framed.clip = geometry::Rect{-3, -1, 2, 2.5};
    const Scene scene = sceneOf({across, framed});
    ASSERT_EQ(scene.strokes.size(), 2u);
    const QRectF a = scene.strokes[0].path.boundingRect();
    // The two defining points lie at x = 150 and x = 170 pixels, so reaching 0 and 300 shows that
    // the line is extended past them on both sides.
    EXPECT_LE(a.left(), 0.0);
    EXPECT_GE(a.right(), area.width());
    // Widened by a millionth of a pixel because the clipped ends lie on the frame itself, where
    // rounding could put them just outside.
    const QRectF frame = view.toPixelRect(*framed.clip).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    const QPainterPath& b = scene.strokes[1].path;
    for (int i = 0; i < b.elementCount(); ++i)
        EXPECT_TRUE(frame.contains(QPointF(b.elementAt(i)))) << i;
    // The line y = x + 1 crosses the frame's bottom edge at x = -2 and its top edge at x = 1.5.
    EXPECT_NEAR(b.boundingRect().width(), 3.5 * view.scale, 1e-9);
}

TEST(Scene, ARayStartsAtItsOriginAndASegmentStopsAtItsEnds) {
    const Scene scene = sceneOf({straight(ObjectKind::Ray, {1, 1}, {2, 1}),
                                 straight(ObjectKind::Segment, {-1, -1}, {1, -2})});
    ASSERT_EQ(scene.strokes.size(), 2u);
    const QRectF ray = scene.strokes[0].path.boundingRect();
    // The origin (1, 1) maps to x = 150 + 20 = 170 pixels. The path must start exactly there, yet
    // run past the second point, at 190, to the right edge.
    EXPECT_DOUBLE_EQ(ray.left(), view.toPixel({1, 1}).x());
    EXPECT_GE(ray.right(), area.width());
    const QRectF segment = scene.strokes[1].path.boundingRect();
    // The ends map to (130, 120) and (170, 140); normalized() keeps the expected rectangle valid
    // whichever way the corners are ordered.
    EXPECT_EQ(segment, QRectF(view.toPixel({-1, -1}), view.toPixel({1, -2})).normalized());
}

// The expected values are signs in pixel space, where y grows downwards, so "above" is -1.
struct Placement {
    NameVertical vertical;
    NameHorizontal horizontal;
    int expectedX; // -1 left of the point, 0 across it, 1 right of it
    int expectedY; // -1 above, 0 across, 1 below
};

class NamePlacement : public testing::TestWithParam<Placement> {};

TEST_P(NamePlacement, TheNameStandsWhereItsWordsSay) {
    const Placement& p = GetParam();
    DrawItem a = point("A", 0, 0);
    a.style.nameVertical = p.vertical;
    a.style.nameHorizontal = p.horizontal;
    const Scene scene = sceneOf({a});
    ASSERT_EQ(scene.labels.size(), 1u);
    const QRectF box = scene.labels[0].box;
    const QPointF at = view.toPixel({0, 0});
    // The box counts as right or left only when it lies wholly on that side of the point; a box
    // that spans the point's coordinate gives 0.
    const int x = box.left() > at.x() ? 1 : box.right() < at.x() ? -1 : 0;
    const int y = box.top() > at.y() ? 1 : box.bottom() < at.y() ? -1 : 0;
    EXPECT_EQ(x, p.expectedX);
    EXPECT_EQ(y, p.expectedY);
    // The mark stays clear of its name.
    const double r = SceneMetrics::forHeight(area.height()).thickRadius;
    // The square of side 2r encloses the whole disc of a thick mark, so a box that misses the
    // square misses the disc too.
    EXPECT_FALSE(box.intersects(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r))));
}

// A word on one axis alone leaves the name centred on the other axis. With no word at all the name
// goes up and to the right, which is not the same as centring both.
INSTANTIATE_TEST_SUITE_P(
    Words, NamePlacement,
    testing::Values(Placement{NameVertical::Above, NameHorizontal::Default, 0, -1},
                    Placement{NameVertical::Below, NameHorizontal::Default, 0, 1},
                    Placement{NameVertical::Default, NameHorizontal::Right, 1, 0},
                    Placement{NameVertical::Default, NameHorizontal::Left, -1, 0},
                    Placement{NameVertical::Above, NameHorizontal::Left, -1, -1},
                    Placement{NameVertical::Below, NameHorizontal::Right, 1, 1},
                    Placement{NameVertical::Default, NameHorizontal::Default, 1, -1}));

// The two points are opposites: one keeps its mark and loses its name, the other keeps its text
// and has no mark. Each list must therefore hold exactly one entry.
TEST(Scene, NameAndMarkFollowTheirAttributes) {
    DrawItem nameless = point("P0", 0, 0);
    nameless.style.nameHidden = true;
    DrawItem unmarked = point("h00", 1, 1);
    unmarked.style.mark = PointMark::None;
    // The label's runs replace the name as the text shown, while the scene's label still carries
    // "h00" in its point field to tell which object it belongs to.
    unmarked.label = std::vector<geometry::LabelRun>{{geometry::LabelRun::Kind::Text, "(d)", {}}};
    const Scene scene = sceneOf({nameless, unmarked});
    ASSERT_EQ(scene.marks.size(), 1u);
    EXPECT_EQ(scene.marks[0].point, "P0");
    ASSERT_EQ(scene.labels.size(), 1u);
    EXPECT_EQ(scene.labels[0].point, "h00");
    EXPECT_EQ(scene.labels[0].text.plainText(), QStringLiteral("(d)"));
}

TEST(LabelText, AnAngleIsWrittenWithAHatOverItsVertex) {
    const QFont font = SceneMetrics::forHeight(400).font;
    // The text starts with a no-break space written as its two UTF-8 bytes; plainText() must give
    // it back as the single character U+00A0.
    geometry::LabelRun text{
        geometry::LabelRun::Kind::Text, "\xC2\xA0P est un point de la bissectrice de ", {}};
    geometry::LabelRun hat{geometry::LabelRun::Kind::Hat, "", {"x", "O", "y"}};
    const LabelText withHat({text, hat}, font);
    EXPECT_EQ(withHat.plainText(), QStringLiteral("\u00A0P est un point de la bissectrice de xOy"));
    const LabelText plain(withHat.plainText(), font);
    // The hat may add height but no noticeable width: the same letters set plainly must take the
    // same room to within a pixel, while the top of the bounds rises.
    EXPECT_NEAR(withHat.bounds().width(), plain.bounds().width(), 1.0);
    EXPECT_LT(withHat.bounds().top(), plain.bounds().top());

    // The hat is inked above the O, and nowhere above the other letters.
    QImage image(withHat.bounds().size().toSize() + QSize(4, 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Subtracting the bounds' top left corner puts that corner at (2, 2). With the 4 extra pixels
    // of image size this leaves a border of about 2 pixels on each side.
    withHat.draw(painter, QPointF(2, 2) - withHat.bounds().topLeft());
    painter.end();
    // The row halfway down the band that the hat adds above the plain text. With tops at -20 and
    // -16, for example, the band is 4 pixels high and the row is 2 + 4 / 2 = 4, above the bounds
    // of the plain letters.
    const int hatRow = 2 + static_cast<int>(-withHat.bounds().top() + plain.bounds().top()) / 2;
    int inked = 0;
    for (int x = 0; x < image.width(); ++x)
        inked += qGray(image.pixel(x, hatRow)) < 128;
    EXPECT_GT(inked, 0);
}

TEST(Palette, NamedColoursStayApartAndOffTheBackground) {
    const char* words[] = {"rouge", "bleu",       "bleu foncé", "rose foncé", "ciel foncé",
                           "vert",  "vert foncé", "gris",       "gris foncé", "jaune foncé"};
    std::vector<QColor> inks;
    for (const char* word : words) {
        geometry::Style style;
        style.colourWord = word;
        style.hasColour = true;
        inks.push_back(inkOf(style));
    }
    // The default ink joins the list so that an object without a colour can also be told from each
    // named one.
    inks.push_back(defaultInk());
    // Sum of the absolute differences of the three channels, from 0 for equal colours to 765
    // between black and white.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    for (std::size_t i = 0; i < inks.size(); ++i) {
        EXPECT_GT(distance(inks[i], backgroundColour()), 200) << i;
        // Taking j below i compares each pair once and never a colour with itself, which would
        // give 0.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(distance(inks[i], inks[j]), 60) << i << " " << j;
    }
    // With no colour word set, the RGB triple must come through unchanged.
    geometry::Style rgb;
    rgb.hasColour = true;
    rgb.colour = {64, 128, 255};
    EXPECT_EQ(inkOf(rgb), QColor(64, 128, 255));
    EXPECT_EQ(inkOf(geometry::Style{}), defaultInk());
}

// QImage leaves its pixels uninitialised and nothing is filled here, so the colour read back
// depends on paintScene covering the area with the background first. The painter is ended before
// the pixel is read.
QColor paintedAt(const std::vector<DrawItem>& items, QPointF at) {
    QImage image(area.toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    const SceneMetrics metrics = SceneMetrics::forHeight(area.height());
    paintScene(painter, area, buildScene(items, view, area, metrics), metrics, {});
    painter.end();
    return image.pixelColor(at.toPoint());
}

TEST(ScenePainter, AThickMarkIsInkedAndAWhiteOneVanishes) {
    DrawItem red = point("A", 0, 0);
    red.style.colourWord = "rouge";
    red.style.mark = PointMark::Thick;
    const QPointF at = view.toPixel({0, 0});
    const QColor redInk = inkOf(red.style);
    const QColor drawn = paintedAt({red}, at);
    // A few levels of tolerance are left for blending at the centre of the mark.
    EXPECT_NEAR(drawn.red(), redInk.red(), 8);
    EXPECT_NEAR(drawn.green(), redInk.green(), 8);

    DrawItem white = red;
    white.style.colourWord = "blanc";
    EXPECT_EQ(paintedAt({white}, at), QColor(255, 255, 255));
    // The same red point is hidden at the same place, so finding the background there shows that
    // nothing of the mark is left.
    red.style.hidden = true;
    EXPECT_EQ(paintedAt({red}, at), backgroundColour());
}

// What comes over a red disc at the origin, painted after it in the figure's order.
struct Cover {
    const char* what;
    DrawItem over;
};

void PrintTo(const Cover& c, std::ostream* os) {
    *os << c.what;
}

// Large enough for a disc of a few pixels across.
const QSizeF wide(1200, 800);
// Four times the scale of the small view on an area four times as wide and high, so the plane
// shown is the same: x in [-7.5, 7.5], y in [-5, 5].
const ViewMapping wideView{80.0, 600.0, 400.0};

DrawItem labelOver(const char* text) {
    // Its box starts up and left of the origin: its letters and their rim run over the disc.
    DrawItem label = point("a14", -0.22, 0.22);
    // Without a mark of its own, the text and its rim are all that can cover the disc. The anchor
    // lies 0.22 × 80 = 17.6 pixels left of and above the disc's centre.
    label.style.mark = PointMark::None;
    label.style.nameHorizontal = NameHorizontal::Right;
    label.style.nameVertical = NameVertical::Below;
    label.label = std::vector<geometry::LabelRun>{{geometry::LabelRun::Kind::Text, text, {}}};
    return label;
}

// At 0.01 units, or 0.8 pixels, from the disc's centre, the mark lies almost exactly over it. Its
// blue ink makes the covered pixels differ from the red being counted.
DrawItem markOver(PointMark mark) {
    DrawItem over = point("A'", 0.01, 0.0);
    over.style.mark = mark;
    over.style.colourWord = "bleu";
    return over;
}

class CoveredDisc : public testing::TestWithParam<Cover> {};

// The disc of a point the pupil moves shows whole whatever is drawn over it; any other disc
// keeps the figure's order and lies under what comes after it.
TEST_P(CoveredDisc, APointThePupilMovesIsPaintedOverLabelsAndMarks) {
    DrawItem moved = point("B", 0, 0);
    moved.style.colourWord = "rouge";
    moved.style.mark = PointMark::Thick;
    // The moved point comes first, so in the figure's own order the cover is painted over it;
    // raising it has to overturn that order.
    const std::vector<DrawItem> items{moved, GetParam().over};
    const SceneMetrics metrics = SceneMetrics::forHeight(wide.height());
    const QPointF centre = wideView.toPixel({0, 0});
    const QColor red = inkOf(moved.style);
    // How many of the pixels well inside the disc keep its ink, and of how many.
    const auto inkedInside = [&](const std::set<std::string>& raised) {
        // Each run gets its own sprites and image, so the raised and unraised paintings share
        // nothing.
        LabelSprites sprites;
        QImage image(wide.toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        const Scene scene = buildScene(items, wideView, wide, metrics, nullptr, raised);
        paintScene(painter, wide, scene, metrics, {}, &sprites);
        painter.end();
        // Only 0.6 of the radius is looked at, which keeps the blended pixels of the disc's edge
        // out of the count.
        return testing_support::inkedAround(image, centre, metrics.thickRadius * 0.6, red);
    };
    // The minimum of 8 pixels keeps the equality from passing on an empty sample, where 0 would
    // equal 0.
    const auto [inked, all] = inkedInside({"B"});
    EXPECT_GT(all, 8);
    EXPECT_EQ(inked, all);
    // The counterpart that gives the test its meaning: with nothing raised, the cover must hide
    // some of the disc. A cover that missed the disc would pass the check above without proving
    // anything.
    EXPECT_LT(inkedInside({}).first, all);
}

INSTANTIATE_TEST_SUITE_P(ScenePainter, CoveredDisc,
                         testing::Values(Cover{"label", labelOver("WWW")},
                                         Cover{"disc", markOver(PointMark::Thick)},
                                         Cover{"cross", markOver(PointMark::Default)}),
                         [](const testing::TestParamInfo<Cover>& param) {
                             // The text becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores; a new case needs a word of
                             // that kind.
                             return std::string(param.param.what);
                         });

// A name written across a line breaks it with a rim of background, so that it stays legible.
TEST(LabelSprites, ANameAcrossALineIsRimmedWithBackground) {
    const QSize size(300, 200);
    const ViewMapping mapping{20.0, 150.0, 100.0};
    DrawItem line;
    line.kind = ObjectKind::Line;
    line.name = "d";
    line.defined = true;
    line.p1 = {0, 0};
    line.p2 = {1, 0};
    DrawItem label;
    label.kind = ObjectKind::Point;
    label.name = "a14";
    label.defined = true;
    label.style.mark = PointMark::None;
    // Right with no vertical word centres the name on the point's height, so the horizontal line
    // runs through the letters rather than under them.
    label.style.nameHorizontal = NameHorizontal::Right;
    label.label = std::vector<geometry::LabelRun>{{geometry::LabelRun::Kind::Text, "(d) WWW", {}}};
    const SceneMetrics metrics = SceneMetrics::forHeight(size.height());
    const Scene scene = buildScene({line, label}, mapping, QSizeF(size), metrics);
    ASSERT_EQ(scene.labels.size(), 1u);
    const QRectF box = scene.labels[0].box;

    LabelSprites sprites;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintScene(painter, QSizeF(size), scene, metrics, {}, &sprites);
    painter.end();
    // The pixel row of the line y = 0, here 100, along which both the gaps in the label and the
    // unbroken line are looked for.
    const int row = static_cast<int>(mapping.toPixel({0, 0}).y());
    // The limit of 24 is summed over the three channels, so a slightly blended pixel still counts
    // as background.
    const auto nearBackground = [&](int x) {
        const QColor c = image.pixelColor(x, row);
        const QColor b = backgroundColour();
        return std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) +
                   std::abs(c.blue() - b.blue()) <
               24;
    };
    // Counts background pixels on the line's own row within the label's box. An unbroken line
    // would ink that whole row, so bare pixels there come from the rim.
    int bare = 0;
    for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x)
        bare += nearBackground(x);
    EXPECT_GT(bare, 3);
    // Left of the label the line is whole.
    EXPECT_FALSE(nearBackground(static_cast<int>(box.left()) - 10));

    // The same label is drawn from the same image; another ink makes another one.
    const QColor ink = scene.labels[0].ink;
    // Addresses are compared, not contents: asking again with the same text, ink, background and
    // last argument must return the very same stored sprite, while changing the ink alone must
    // return another.
    const auto* first = &sprites.sprite(scene.labels[0].text, ink, backgroundColour(), 1.0);
    EXPECT_EQ(&sprites.sprite(scene.labels[0].text, ink, backgroundColour(), 1.0), first);
    EXPECT_NE(&sprites.sprite(scene.labels[0].text, Qt::red, backgroundColour(), 1.0), first);
}

} // namespace
} // namespace talvinor::figures
