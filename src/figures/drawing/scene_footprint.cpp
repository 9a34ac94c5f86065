// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/scene_footprint.h"

#include "figures/drawing/label_sprites.h"
#include "figures/drawing/stroke_pieces.h"

#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace talvinor::figures {

namespace {

// Beyond a piece's outline: one pixel of antialiasing and one of rounding to whole pixels.
constexpr double fringe = 2.0;

// A band along a stroke is cut into boxes about this many pixels long.
constexpr double bandStep = 32.0;

QRectF square(QPointF centre, double half) {
    return QRectF(centre.x() - half, centre.y() - half, 2.0 * half, 2.0 * half);
}

// Exact comparisons: QPointF's own is fuzzy, and a change too small for it can still move an
// antialiased pixel.
bool samePlace(QPointF a, QPointF b) {
    return a.x() == b.x() && a.y() == b.y();
}

bool same(const Scene::Stroke& a, const Scene::Stroke& b) {
    return a.ink == b.ink && samePath(a.path, b.path);
}

bool same(const Scene::Mark& a, const Scene::Mark& b) {
    return a.mark == b.mark && a.ink == b.ink && a.white == b.white && a.raised == b.raised &&
           samePlace(a.at, b.at);
}

bool same(const Scene::Label& a, const Scene::Label& b) {
    return a.ink == b.ink && samePlace(a.baselineStart, b.baselineStart) && a.text == b.text;
}

bool same(const Highlight& a, const Highlight& b) {
    return a == b;
}

// The boxes along a stroke: its outline walked in steps of at most bandStep, a box closed
// whenever it grows longer than that; consecutive boxes share their end points.
void addBand(std::vector<QRect>& boxes, const Scene::Stroke& stroke, const SceneMetrics& metrics) {
    const double pad = metrics.lineWidth + fringe;
    for (const QPolygonF& polygon : stroke.path.toSubpathPolygons()) {
        if (polygon.isEmpty())
            continue;
        QPointF low = polygon.first();
        QPointF high = low;
        const auto close = [&] {
            boxes.push_back(QRectF(low, high).adjusted(-pad, -pad, pad, pad).toAlignedRect());
        };
        for (qsizetype i = 1; i < polygon.size(); ++i) {
            const QPointF from = polygon[i - 1];
            const QPointF to = polygon[i];
            const int steps =
                std::max(1, static_cast<int>(std::ceil(QLineF(from, to).length() / bandStep)));
            for (int k = 1; k <= steps; ++k) {
                const QPointF at = from + (to - from) * (static_cast<double>(k) / steps);
                low = QPointF(std::min(low.x(), at.x()), std::min(low.y(), at.y()));
                high = QPointF(std::max(high.x(), at.x()), std::max(high.y(), at.y()));
                if (high.x() - low.x() >= bandStep || high.y() - low.y() >= bandStep) {
                    close();
                    low = high = at;
                }
            }
        }
        close();
    }
}

// Pieces are compared place by place in painting order: a pixel that no changed piece covers
// is covered by the same pieces, in the same order, before and after.
template <typename Piece, typename AddFootprint>
void addChanges(const std::vector<Piece>& before, const std::vector<Piece>& after,
                AddFootprint addFootprint) {
    const std::size_t n = std::max(before.size(), after.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool wasThere = i < before.size();
        const bool isThere = i < after.size();
        if (wasThere && isThere && same(before[i], after[i]))
            continue;
        if (wasThere)
            addFootprint(before[i]);
        if (isThere)
            addFootprint(after[i]);
    }
}

// The union of many boxes, taken in halves: adding them one by one to a region would cost the
// square of their number.
QRegion united(const QRect* boxes, std::size_t count) {
    if (count == 0)
        return QRegion();
    if (count == 1)
        return QRegion(*boxes);
    const std::size_t half = count / 2;
    return united(boxes, half).united(united(boxes + half, count - half));
}

} // namespace

QRectF footprintOf(const Scene::Stroke& stroke, const SceneMetrics& metrics) {
    // Miter joins reach out at most one line width (the default miter limit).
    const double pad = metrics.lineWidth + fringe;
    return stroke.path.controlPointRect().adjusted(-pad, -pad, pad, pad);
}

QRectF footprintOf(const Scene::Mark& mark, const SceneMetrics& metrics) {
    const double r =
        mark.mark == geometry::PointMark::Thick ? metrics.thickRadius : metrics.thinRadius;
    return square(mark.at, r + metrics.lineWidth + fringe);
}

QRectF footprintOf(const Scene::Label& label) {
    // The label's sprite: its bounds with the rim around them.
    const double pad = LabelSprites::rimWidth(label.text) + fringe;
    return label.text.bounds().translated(label.baselineStart).adjusted(-pad, -pad, pad, pad);
}

QRectF footprintOf(const Highlight& highlight, const SceneMetrics& metrics) {
    return square(highlight.at, metrics.thickRadius * 2.4 + metrics.lineWidth + fringe);
}

QRegion strokeRegion(const Scene::Stroke& stroke, const SceneMetrics& metrics) {
    std::vector<QRect> boxes;
    addBand(boxes, stroke, metrics);
    return united(boxes.data(), boxes.size());
}

QRegion changedRegion(const Scene& before, const std::vector<Highlight>& highlightsBefore,
                      const Scene& after, const std::vector<Highlight>& highlightsAfter,
                      const SceneMetrics& metrics) {
    std::vector<QRect> boxes;
    const auto box = [&](const QRectF& r) { boxes.push_back(r.toAlignedRect()); };
    addChanges(before.strokes, after.strokes,
               [&](const Scene::Stroke& s) { addBand(boxes, s, metrics); });
    addChanges(highlightsBefore, highlightsAfter,
               [&](const Highlight& h) { box(footprintOf(h, metrics)); });
    addChanges(before.marks, after.marks,
               [&](const Scene::Mark& m) { box(footprintOf(m, metrics)); });
    addChanges(before.labels, after.labels, [&](const Scene::Label& l) { box(footprintOf(l)); });
    return united(boxes.data(), boxes.size());
}

} // namespace talvinor::figures
