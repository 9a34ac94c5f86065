// SPDX-License-Identifier: GPL-3.0-or-later
// The framing each activity's figure takes at load, tried over random positions of its points:
// with the construction it asks for built and then its completion sent, everything the figure
// draws lies inside the view that was framed before any of it happened.
#include "activity_doings.h"
#include "figures/drawing/plane_clip.h"
#include "figures/drawing/scene.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/menu_tree.h"
#include "figures/tools/tool_table.h"
#include "form_fixture.h"
#include "geometry/figure.h"

#include <QPolygonF>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace talvinor::testing {
namespace {

constexpr int positions = 400;

// Every free point the pupil can move, taken to a random place of its reach, in the figure's
// order: a point on a circle finds the circle where the points before it left it.
void moveAtRandom(geometry::Figure& figure, std::mt19937& random) {
    for (const geometry::FreePoint& before : figure.freePoints()) {
        const auto point = figure.freePoint(before.name);
        if (!point || !point->movable || !point->defined)
            continue;
        const geometry::Rect& r = point->reach;
        std::uniform_real_distribution<double> x(r.xmin, r.xmax);
        std::uniform_real_distribution<double> y(r.ymin, r.ymax);
        figure.moveFreePoint(point->name, x(random), y(random));
    }
}

// The construction as the tool writes it from the objects clicked, a step that chooses a
// transformation taking the first the figure offers, as the pupil of the window's tests does.
void build(geometry::Figure& figure, const ToolStep& step) {
    const figures::MenuEntry* entry = figures::menuEntry(step.chain);
    ASSERT_TRUE(entry && entry->tool) << step.chain;
    figures::Picks picks = step.clicks;
    for (std::size_t i = picks.size(); i < entry->tool->steps.size(); ++i) {
        ASSERT_EQ(entry->tool->steps[i].kind, figures::PickKind::Transformation) << step.chain;
        const auto choices = figures::transformationChoices(figure);
        ASSERT_FALSE(choices.empty()) << step.chain;
        picks.push_back(choices.front().name);
    }
    const std::string lines = figures::toolLines(*entry->tool, picks, step.name);
    ASSERT_FALSE(lines.empty()) << step.chain;
    const auto refused = figure.add(lines);
    ASSERT_FALSE(refused) << lines << ": " << refused->text();
}

// The completion as the check sends it: each condition read first, on the figure as it stands.
void complete(geometry::Figure& figure, const activities::Activite& a) {
    std::map<std::string, double> values;
    for (const activities::EnvoiDeCompletion& send : a.completion)
        if (send.condition)
            values[send.condition->valeur] = figure.value(send.condition->valeur).value_or(0.0);
    for (const activities::EnvoiDeCompletion& send : a.completion) {
        if (const auto& c = send.condition; c && (values[c->valeur] == c->egaleA) != c->siEgale)
            continue;
        const auto refused = figure.add(send.lignes);
        ASSERT_FALSE(refused) << send.lignes << ": " << refused->text();
    }
}

// The pixels a bounded object covers: a segment's or a frame's corners, a polygon's vertices,
// a circle's or an arc's curve as drawn.
QRectF pixelBounds(const geometry::DrawItem& item, const figures::ViewMapping& view, QSizeF size,
                   const figures::SceneMetrics& metrics) {
    QPolygonF corners;
    switch (item.kind) {
    case geometry::ObjectKind::Segment:
    case geometry::ObjectKind::Frame:
        corners << view.toPixel(item.p1) << view.toPixel(item.p2);
        break;
    case geometry::ObjectKind::Polygon:
        for (const geometry::Vec2& v : item.vertices)
            corners << view.toPixel(v);
        break;
    default:
        for (const figures::Scene::Stroke& stroke :
             figures::buildScene({item}, view, size, metrics).strokes)
            corners << stroke.path.boundingRect().topLeft()
                    << stroke.path.boundingRect().bottomRight();
    }
    return corners.boundingRect();
}

// What of the figure, drawn in that view, lies outside the control; empty when nothing does.
// Marks and labels must lie inside whole, bounded strokes too; a line or a ray must show some
// of itself.
std::string outside(const geometry::Figure& figure, const figures::ViewMapping& view, QSizeF size,
                    const figures::SceneMetrics& metrics) {
    const QRectF control = QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5);
    const figures::Scene scene = figures::buildScene(figure.drawItems(), view, size, metrics);
    std::ostringstream out;
    for (const figures::Scene::Label& label : scene.labels)
        if (!control.contains(label.box))
            out << " label of " << label.point << " « " << label.text.plainText().toStdString()
                << " »";
    for (const figures::Scene::Mark& mark : scene.marks)
        if (!control.contains(mark.at))
            out << " mark of " << mark.point;
    const geometry::Rect pixels{control.left(), control.top(), control.right(), control.bottom()};
    for (const geometry::DrawItem& item : figure.drawItems()) {
        if (!item.defined || item.style.hidden || item.kind == geometry::ObjectKind::Point)
            continue;
        if (item.kind == geometry::ObjectKind::Line || item.kind == geometry::ObjectKind::Ray) {
            const double inf = std::numeric_limits<double>::infinity();
            geometry::Vec2 p1 = item.p1;
            geometry::Vec2 p2 = item.p2;
            double t0 = item.kind == geometry::ObjectKind::Ray ? 0.0 : -inf;
            double t1 = inf;
            if (item.clip) {
                const auto drawn = figures::clipRange(p1, p2, t0, t1, *item.clip);
                if (!drawn)
                    continue;
                t0 = drawn->first;
                t1 = drawn->second;
            }
            const QPointF a = view.toPixel(p1);
            const QPointF b = view.toPixel(p2);
            if (!figures::clipRange({a.x(), a.y()}, {b.x(), b.y()}, t0, t1, pixels))
                out << " line " << item.name;
            continue;
        }
        // Corners: QRectF::contains refuses a flat rectangle, a vertical segment's.
        const QRectF bounds = pixelBounds(item, view, size, metrics);
        if (!control.contains(bounds.topLeft()) || !control.contains(bounds.bottomRight()))
            out << " " << item.name;
    }
    return out.str();
}

struct Tally {
    int misses = 0;
    std::string first;

    void note(const std::string& what, const char* when) {
        if (what.empty())
            return;
        if (misses++ == 0)
            first = std::string(when) + ":" + what;
    }
};

class Framing : public FormTest, public ::testing::WithParamInterface<int> {};

TEST_P(Framing, EverythingTheActivityCanShowStaysInTheViewFramedAtLoad) {
    const int n = GetParam();
    selectActivity(n);
    figures::FigureControl& f = form->Figure(n);
    const figures::ViewMapping view = f.view();
    const QSizeF size(f.size());
    const figures::SceneMetrics metrics = figures::SceneMetrics::forHeight(size.height());
    const activities::Activite& a = form->flow().activite(n);
    std::mt19937 random(1900u + static_cast<unsigned>(n));
    Tally tally;
    for (int i = 0; i < positions; ++i) {
        geometry::Figure figure = f.modeHost().figure();
        moveAtRandom(figure, random);
        for (const ToolStep& step : doings[n - 1].constructions)
            ASSERT_NO_FATAL_FAILURE(build(figure, step));
        tally.note(outside(figure, view, size, metrics), "built");
        ASSERT_NO_FATAL_FAILURE(complete(figure, a));
        tally.note(outside(figure, view, size, metrics), "completed");
    }
    EXPECT_EQ(tally.misses, 0) << "activity " << n << ", " << tally.misses << " of "
                               << 2 * positions << " states; the first: " << tally.first;
    // The view stays as it was framed through all that.
    EXPECT_EQ(f.view(), view);
}

INSTANTIATE_TEST_SUITE_P(OneToFifteen, Framing, ::testing::Range(1, 16),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "activite" + std::to_string(param.param);
                         });

} // namespace
} // namespace talvinor::testing
