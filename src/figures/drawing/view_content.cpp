// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/view_content.h"

#include "figures/drawing/label_layouts.h"
#include "figures/drawing/plane_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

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

// Tells apart the labels whose boxes may differ: their text and where they sit by their point.
std::string labelKey(const DrawItem& item) {
    const std::string key{'\x05',
                          static_cast<char>('0' + static_cast<int>(item.style.nameVertical)),
                          static_cast<char>('0' + static_cast<int>(item.style.nameHorizontal))};
    return key + labelTextKey(item);
}

// The box one item asks for around its anchors: a thick mark's, a stroke's, or a label's.
enum Box : std::uint32_t { Nothing, Thick, Stroke, FirstLabel };

// Items merged by what they show, so that many sampled states stay a short list. What is
// gathered holds no size: the boxes are measured later, and united in the order they came, as
// QRectF::united rounds.
class Collector {
public:
    struct Entry {
        Rect anchors;
        std::vector<std::uint32_t> boxes;
    };

    void add(const std::string& key, const Rect& anchors, std::uint32_t box) {
        auto [it, fresh] = items_.try_emplace(key, Entry{anchors, {}});
        if (!fresh)
            it->second.anchors = united(it->second.anchors, anchors);
        it->second.boxes.push_back(box);
    }

    void addState(const std::vector<DrawItem>& items) {
        for (const DrawItem& item : items) {
            if (!item.defined || item.style.hidden)
                continue;
            switch (item.kind) {
            case ObjectKind::Point: {
                if (item.style.mark != geometry::PointMark::None)
                    add(item.name + "\x01mark", around(item.p1), Thick);
                if (showsLabel(item))
                    add(item.name + "\x01label", around(item.p1), labelOf(item));
                break;
            }
            case ObjectKind::Segment:
                add(item.name, united(around(item.p1), around(item.p2)), Stroke);
                break;
            case ObjectKind::Circle:
            case ObjectKind::Arc:
                add(item.name,
                    Rect{item.centre.x - item.radius, item.centre.y - item.radius,
                         item.centre.x + item.radius, item.centre.y + item.radius},
                    Stroke);
                break;
            case ObjectKind::Polygon:
                for (const Vec2& v : item.vertices)
                    add(item.name, around(v), Stroke);
                break;
            case ObjectKind::Frame:
                add(item.name, united(around(item.p1), around(item.p2)), Stroke);
                break;
            case ObjectKind::Line:
            case ObjectKind::Ray:
                // Lines and rays run to the edge of the view or of their frame: they ask for
                // room only when they would pass beside everything else (see reachingLines).
                // A part met again in another state asks for nothing more.
                if (auto part = straightPart(item)) {
                    if (straightSeen_
                            .emplace(part->key, part->p1.x, part->p1.y, part->p2.x, part->p2.y,
                                     part->t0, part->t1)
                            .second)
                        straight_.push_back(std::move(*part));
                }
                break;
            default:
                break;
            }
        }
    }

    std::map<std::string, Entry> items_;
    std::vector<StraightPart> straight_;
    // One item of each label that may differ, measured with the metrics.
    std::vector<DrawItem> labels_;

private:
    std::uint32_t labelOf(const DrawItem& item) {
        auto [it, fresh] =
            labelIndex_.try_emplace(labelKey(item), static_cast<std::uint32_t>(labels_.size()));
        if (fresh)
            labels_.push_back(item);
        return FirstLabel + it->second;
    }

    std::map<std::string, std::uint32_t> labelIndex_;
    std::set<std::tuple<std::string, double, double, double, double, double, double>> straightSeen_;
};

// For each line or ray that misses the rectangle holding all the rest, its place nearest to
// that rectangle, to be shown with reach pixels around it.
std::vector<ViewItem> reachingLines(const std::vector<StraightPart>& straight,
                                    const std::optional<Rect>& rest, double reach) {
    if (!rest)
        return {};
    std::map<std::string, Rect> nearest;
    for (const StraightPart& part : straight) {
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
               const std::vector<std::string>& points, std::size_t index) {
    if (index == points.size()) {
        collector.addState(figure.drawItems());
        return;
    }
    const auto point = figure.freePoint(points[index]);
    if (!point || !point->movable || !point->defined) {
        addStates(collector, figure, points, index + 1);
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
        addStates(collector, trial, points, index + 1);
    }
    if (landed.empty())
        addStates(collector, figure, points, index + 1);
}

const std::string roxyKey = "\x01roxy";

// The gathered items measured: their boxes at these metrics, the rectangle of "Position de
// Roxy" at this size. The rectangle holding them all comes out in rest.
std::vector<ViewItem> measured(const Collector& collector, const geometry::ViewSettings& roxy,
                               QSizeF size, const SceneMetrics& metrics,
                               std::optional<Rect>& rest) {
    LabelLayouts layouts;
    std::vector<QRectF> labels;
    labels.reserve(collector.labels_.size());
    for (const DrawItem& item : collector.labels_)
        labels.push_back(labelBoxAround(*layouts.of(item, metrics.font), item.style, metrics));
    const auto boxOf = [&](std::uint32_t box) {
        switch (box) {
        case Nothing:
            return QRectF();
        case Thick:
            return square(metrics.thickRadius);
        case Stroke:
            return square(metrics.lineWidth);
        default:
            return labels[box - FirstLabel];
        }
    };
    std::vector<ViewItem> out;
    out.reserve(collector.items_.size());
    for (const auto& [key, entry] : collector.items_) {
        ViewItem item{entry.anchors, QRectF()};
        if (key == roxyKey) {
            if (!(size.width() > 0.0))
                continue;
            const double height = (roxy.xmax - roxy.xmin) * size.height() / size.width();
            item.anchors = Rect{roxy.xmin, roxy.ymax - height, roxy.xmax, roxy.ymax};
        }
        item.box = boxOf(entry.boxes.front());
        for (auto box = entry.boxes.begin() + 1; box != entry.boxes.end(); ++box)
            item.box = item.box.united(boxOf(*box));
        rest = rest ? united(*rest, item.anchors) : item.anchors;
        out.push_back(item);
    }
    return out;
}

} // namespace

struct ViewContent::Gathered {
    Collector collector;
    geometry::ViewSettings roxy;
};

std::vector<ViewItem> drawnContent(const geometry::Figure& figure, const SceneMetrics& metrics) {
    Collector collector;
    collector.addState(figure.drawItems());
    std::optional<Rect> rest;
    return measured(collector, {}, {}, metrics, rest);
}

double viewMargin(QSizeF size) {
    return std::max(4.0, 0.02 * std::min(size.width(), size.height()));
}

ViewContent::ViewContent(std::span<const geometry::Figure> figures) {
    if (figures.empty())
        return;
    auto gathered = std::make_shared<Gathered>();
    Collector& collector = gathered->collector;
    gathered->roxy = figures.front().view();
    const geometry::ViewSettings& roxy = gathered->roxy;
    // Its rectangle follows the size: it is placed when measured.
    if (roxy.xmax > roxy.xmin)
        collector.add(roxyKey, Rect{}, Nothing);
    for (const geometry::Figure& figure : figures) {
        std::vector<std::string> movable;
        for (const FreePoint& point : figure.freePoints()) {
            if (!point.defined)
                continue;
            collector.add(point.name + "\x01reach", point.reach, Thick);
            if (point.movable)
                movable.push_back(point.name);
        }
        collector.addState(figure.drawItems());
        addStates(collector, figure, movable, 0);
    }
    gathered_ = std::move(gathered);
}

std::vector<ViewItem> ViewContent::at(QSizeF size, const SceneMetrics& metrics) const {
    if (!gathered_)
        return {};
    std::optional<Rect> rest;
    std::vector<ViewItem> content =
        measured(gathered_->collector, gathered_->roxy, size, metrics, rest);
    for (ViewItem& line : reachingLines(gathered_->collector.straight_, rest, metrics.pickRadius))
        content.push_back(line);
    return content;
}

std::vector<ViewItem> viewContent(std::span<const geometry::Figure> figures, QSizeF size,
                                  const SceneMetrics& metrics) {
    return ViewContent(figures).at(size, metrics);
}

} // namespace talvinor::figures
