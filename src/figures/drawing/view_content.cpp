// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/view_content.h"

#include <algorithm>
#include <map>
#include <string>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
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
                if (auto label = pointLabel(item, metrics.font))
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
            default:
                // Lines and rays run to the edge of the view or of their frame: they never
                // ask for room.
                break;
            }
        }
    }

    std::vector<ViewItem> items() const {
        std::vector<ViewItem> out;
        out.reserve(items_.size());
        for (const auto& [key, item] : items_)
            out.push_back(item);
        return out;
    }

private:
    std::map<std::string, ViewItem> items_;
};

// The corners and the middles of the sides of the reach: on a circle or an arc the middles
// give its extremes, on a segment two corners are its ends.
std::vector<Vec2> samplesOf(const Rect& r) {
    const double mx = (r.xmin + r.xmax) / 2.0;
    const double my = (r.ymin + r.ymax) / 2.0;
    return {{r.xmin, r.ymin}, {r.xmax, r.ymin}, {r.xmin, r.ymax}, {r.xmax, r.ymax},
            {mx, r.ymin},     {mx, r.ymax},     {r.xmin, my},     {r.xmax, my}};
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

std::vector<ViewItem> viewContent(const geometry::Figure& figure, QSizeF size,
                                  const SceneMetrics& metrics) {
    Collector collector;
    const geometry::ViewSettings roxy = figure.view();
    if (roxy.xmax > roxy.xmin && size.width() > 0.0) {
        const double height = (roxy.xmax - roxy.xmin) * size.height() / size.width();
        collector.add("\x01roxy", Rect{roxy.xmin, roxy.ymax - height, roxy.xmax, roxy.ymax},
                      QRectF());
    }
    const std::vector<geometry::FreePoint> freePoints = figure.freePoints();
    for (const geometry::FreePoint& point : freePoints) {
        if (point.defined)
            collector.add(point.name + "\x01reach", point.reach, square(metrics.thickRadius));
    }
    collector.addState(figure.drawItems(), metrics);
    for (const geometry::FreePoint& point : freePoints) {
        const Rect& r = point.reach;
        if (!point.movable || !point.defined || (r.xmax <= r.xmin && r.ymax <= r.ymin))
            continue;
        geometry::Figure trial = figure;
        for (const Vec2& sample : samplesOf(r)) {
            if (trial.moveFreePoint(point.name, sample.x, sample.y))
                collector.addState(trial.drawItems(), metrics);
        }
    }
    return collector.items();
}

} // namespace talvinor::figures
