// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/view_content.h"

#include "figures/drawing/label_layouts.h"
#include "figures/drawing/plane_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::FreePoint;
using geometry::ObjectKind;
using geometry::Rect;
using geometry::Vec2;

Rect around(Vec2 p) {
    return {p.x, p.y, p.x, p.y};
}

Rect united(const Rect& a, const Rect& b) {
    return {std::min(a.xmin, b.xmin), std::min(a.ymin, b.ymin), std::max(a.xmax, b.xmax),
            std::max(a.ymax, b.ymax)};
}

QRectF square(double r) {
    return QRectF(-r, -r, 2.0 * r, 2.0 * r);
}

double distanceTo(const Rect& r, Vec2 p) {
    const double dx = std::max({r.xmin - p.x, 0.0, p.x - r.xmax});
    const double dy = std::max({r.ymin - p.y, 0.0, p.y - r.ymax});
    return std::hypot(dx, dy);
}

// The drawn part of a straight line: p1 + t (p2 - p1) for t in [t0, t1].
struct StraightPart {
    std::string key;
    Vec2 p1;
    Vec2 p2;
    double t0;
    double t1;

    Vec2 at(double t) const { return {p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)}; }

    // The place of the part nearest to the rectangle; nothing when the part crosses it.
    std::optional<Vec2> nearestOutside(const Rect& r) const {
        if (clipRange(p1, p2, t0, t1, r))
            return std::nullopt;
        const double dx = p2.x - p1.x;
        const double dy = p2.y - p1.y;
        const double length2 = dx * dx + dy * dy;
        std::vector<double> ts;
        for (const Vec2 corner : {Vec2{r.xmin, r.ymin}, Vec2{r.xmax, r.ymin}, Vec2{r.xmin, r.ymax},
                                  Vec2{r.xmax, r.ymax}})
            ts.push_back(
                std::clamp(((corner.x - p1.x) * dx + (corner.y - p1.y) * dy) / length2, t0, t1));
        for (const double end : {t0, t1})
            if (std::isfinite(end))
                ts.push_back(end);
        std::optional<Vec2> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (const double t : ts) {
            const Vec2 p = at(t);
            const double d = distanceTo(r, p);
            if (std::isfinite(p.x) && std::isfinite(p.y) && d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        return best;
    }
};

// The part of a line or a ray that is drawn, within its clip frame; nothing for any other item,
// a degenerate line or a line whose frame it misses.
std::optional<StraightPart> straightPart(const DrawItem& item) {
    const double inf = std::numeric_limits<double>::infinity();
    if ((item.kind != ObjectKind::Line && item.kind != ObjectKind::Ray) ||
        (item.p1.x == item.p2.x && item.p1.y == item.p2.y))
        return std::nullopt;
    StraightPart part{item.name, item.p1, item.p2, item.kind == ObjectKind::Ray ? 0.0 : -inf, inf};
    if (item.clip) {
        const auto range = clipRange(item.p1, item.p2, part.t0, part.t1, *item.clip);
        if (!range)
            return std::nullopt;
        part.t0 = range->first;
        part.t1 = range->second;
    }
    return part;
}

// Items merged by what they show, so that many sampled states stay a short list.
class Collector {
public:
    void add(const std::string& key, const Rect& anchors, const QRectF& box) {
        auto [it, fresh] = items_.try_emplace(key, ViewItem{anchors, box});
        if (!fresh) {
            it->second.anchors = united(it->second.anchors, anchors);
            it->second.box = it->second.box.united(box);
        }
    }

    void addState(const std::vector<DrawItem>& items, const SceneMetrics& metrics) {
        for (const DrawItem& item : items) {
            if (!item.defined || item.style.hidden)
                continue;
            const QRectF stroke = square(metrics.lineWidth);
            switch (item.kind) {
            case ObjectKind::Point: {
                if (item.style.mark != geometry::PointMark::None)
                    add(item.name + "\x01mark", around(item.p1), square(metrics.thickRadius));
                if (const LabelText* label = labels_.of(item, metrics.font))
                    add(item.name + "\x01label", around(item.p1),
                        labelBoxAround(*label, item.style, metrics));
                break;
            }
            case ObjectKind::Segment:
                add(item.name, united(around(item.p1), around(item.p2)), stroke);
                break;
            case ObjectKind::Circle:
            case ObjectKind::Arc:
                add(item.name,
                    Rect{item.centre.x - item.radius, item.centre.y - item.radius,
                         item.centre.x + item.radius, item.centre.y + item.radius},
                    stroke);
                break;
            case ObjectKind::Polygon:
                for (const Vec2& v : item.vertices)
                    add(item.name, around(v), stroke);
                break;
            case ObjectKind::Frame:
                add(item.name, united(around(item.p1), around(item.p2)), stroke);
                break;
            case ObjectKind::Line:
            case ObjectKind::Ray:
                // Lines and rays run to the edge of the view or of their frame: they ask for
                // room only when they would pass beside everything else (see reachingLines).
                if (auto part = straightPart(item))
                    straight_.push_back(std::move(*part));
                break;
            default:
                break;
            }
        }
    }

    // The marks, labels and bounded shapes gathered.
    std::vector<ViewItem> items() const {
        std::vector<ViewItem> out;
        out.reserve(items_.size());
        for (const auto& [key, item] : items_)
            out.push_back(item);
        return out;
    }

    // For each line or ray of the states gathered that misses the rectangle holding all the
    // rest, its place nearest to that rectangle, to be shown with reach pixels around it.
    std::vector<ViewItem> reachingLines(double reach) const {
        std::optional<Rect> rest;
        for (const auto& [key, item] : items_)
            rest = rest ? united(*rest, item.anchors) : item.anchors;
        if (!rest)
            return {};
        std::map<std::string, Rect> nearest;
        for (const StraightPart& part : straight_) {
            if (const auto at = part.nearestOutside(*rest)) {
                auto [it, fresh] = nearest.try_emplace(part.key, around(*at));
                if (!fresh)
                    it->second = united(it->second, around(*at));
            }
        }
        std::vector<ViewItem> out;
        for (const auto& [key, anchors] : nearest)
            out.push_back({anchors, square(reach)});
        return out;
    }

private:
    LabelLayouts labels_;
    std::map<std::string, ViewItem> items_;
    std::vector<StraightPart> straight_;
};

// Where a free point is pushed to: the corners of its frame, the ends of its segment, the
// extremes of its circle, the ends and extremes of its arc (its place nearest to each corner
// and to each middle of a side of its reach). A point free in the plane may go anywhere, and
// stays where it is.
std::vector<Vec2> samplesOf(const FreePoint& point) {
    const Rect& r = point.reach;
    const double mx = (r.xmin + r.xmax) / 2.0;
    const double my = (r.ymin + r.ymax) / 2.0;
    const std::vector<Vec2> corners{
        {r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmin, r.ymax}, {r.xmax, r.ymax}};
    const std::vector<Vec2> middles{{mx, r.ymin}, {mx, r.ymax}, {r.xmin, my}, {r.xmax, my}};
    switch (point.constraint) {
    case geometry::FreeConstraint::Frame:
    case geometry::FreeConstraint::Segment:
        return corners;
    case geometry::FreeConstraint::Circle:
    case geometry::FreeConstraint::Arc: {
        std::vector<Vec2> both = corners;
        both.insert(both.end(), middles.begin(), middles.end());
        return both;
    }
    case geometry::FreeConstraint::Plane:
        break;
    }
    return {point.position};
}

bool samePlace(Vec2 a, Vec2 b, const Rect& reach) {
    const double extent = 1.0 + std::max(reach.xmax - reach.xmin, reach.ymax - reach.ymin);
    return std::hypot(a.x - b.x, a.y - b.y) <= 1e-9 * extent;
}

// Every state the movable points from `index` on can take together: each in turn pushed to each
// of its samples, in the state the points before it left (the reach of a point on a circle
// follows the circle's centre).
void addStates(Collector& collector, const geometry::Figure& figure,
               const std::vector<std::string>& points, std::size_t index,
               const SceneMetrics& metrics) {
    if (index == points.size()) {
        collector.addState(figure.drawItems(), metrics);
        return;
    }
    const auto point = figure.freePoint(points[index]);
    if (!point || !point->movable || !point->defined) {
        addStates(collector, figure, points, index + 1, metrics);
        return;
    }
    const bool onSegment = point->constraint == geometry::FreeConstraint::Segment;
    geometry::Figure trial = figure;
    std::vector<Vec2> landed;
    for (const Vec2 sample : samplesOf(*point)) {
        if (!trial.moveFreePoint(point->name, sample.x, sample.y))
            continue;
        const Vec2 at = trial.freePoint(point->name)->position;
        // A segment's ends are the corners it reaches; the others land inside it.
        if (onSegment && !samePlace(at, sample, point->reach))
            continue;
        if (std::any_of(landed.begin(), landed.end(),
                        [&](Vec2 other) { return samePlace(at, other, point->reach); }))
            continue;
        landed.push_back(at);
        addStates(collector, trial, points, index + 1, metrics);
    }
    if (landed.empty())
        addStates(collector, figure, points, index + 1, metrics);
}

} // namespace

std::vector<ViewItem> drawnContent(const geometry::Figure& figure, const SceneMetrics& metrics) {
    Collector collector;
    collector.addState(figure.drawItems(), metrics);
    return collector.items();
}

double viewMargin(QSizeF size) {
    return std::max(4.0, 0.02 * std::min(size.width(), size.height()));
}

std::vector<ViewItem> viewContent(std::span<const geometry::Figure> figures, QSizeF size,
                                  const SceneMetrics& metrics) {
    Collector collector;
    if (figures.empty())
        return {};
    const geometry::ViewSettings roxy = figures.front().view();
    if (roxy.xmax > roxy.xmin && size.width() > 0.0) {
        const double height = (roxy.xmax - roxy.xmin) * size.height() / size.width();
        collector.add("\x01roxy", Rect{roxy.xmin, roxy.ymax - height, roxy.xmax, roxy.ymax},
                      QRectF());
    }
    for (const geometry::Figure& figure : figures) {
        std::vector<std::string> movable;
        for (const FreePoint& point : figure.freePoints()) {
            if (!point.defined)
                continue;
            collector.add(point.name + "\x01reach", point.reach, square(metrics.thickRadius));
            if (point.movable)
                movable.push_back(point.name);
        }
        collector.addState(figure.drawItems(), metrics);
        addStates(collector, figure, movable, 0, metrics);
    }
    std::vector<ViewItem> content = collector.items();
    for (ViewItem& line : collector.reachingLines(metrics.pickRadius))
        content.push_back(line);
    return content;
}

} // namespace talvinor::figures
