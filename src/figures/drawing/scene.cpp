// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/scene.h"

#include "figures/drawing/figure_palette.h"
#include "figures/drawing/label_layouts.h"
#include "figures/drawing/plane_clip.h"
#include "figures/engine_text.h"
#include "platform/fonts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;
using geometry::ObjectKind;
using geometry::Rect;
using geometry::Vec2;

// The project's font, sized in pixels so that it follows the control's height.
QFont figureFont(double pixelSize) {
    // The 12 given here does not last: setPixelSize below replaces it. The size is rounded to
    // whole pixels and kept at 1 or more, since Qt refuses a pixel size of zero or less.
    QFont font = platform::vbFont(QStringLiteral("Comic Sans MS"), 12.0);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

// The part of p1 + t (p2 - p1), t in [t0, t1], that lies in the rectangle; nothing for a
// degenerate line.
std::optional<std::pair<Vec2, Vec2>> clipped(Vec2 p1, Vec2 p2, double t0, double t1,
                                             const Rect& r) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    // Two coinciding points give no direction to follow.
    if (dx == 0.0 && dy == 0.0)
        return std::nullopt;
    const auto range = clipRange(p1, p2, t0, t1, r);
    if (!range)
        return std::nullopt;
    const auto at = [&](double t) { return Vec2{p1.x + t * dx, p1.y + t * dy}; };
    return std::pair{at(range->first), at(range->second)};
}

// Gives the outline of one item in pixels, or nothing when there is nothing to stroke. Lines, rays
// and segments share one formula and differ only in their range of t; they are cut to the area
// first because the first two have no end of their own. The other shapes are converted whole.
std::optional<QPainterPath> strokePath(const DrawItem& item, const ViewMapping& view,
                                       const Rect& visible) {
    const Rect area = item.clip ? intersected(visible, *item.clip) : visible;
    const double inf = std::numeric_limits<double>::infinity();
    QPainterPath path;
    auto straight = [&](double t0, double t1) -> std::optional<QPainterPath> {
        const auto part = clipped(item.p1, item.p2, t0, t1, area);
        if (!part)
            return std::nullopt;
        path.moveTo(view.toPixel(part->first));
        path.lineTo(view.toPixel(part->second));
        return path;
    };
    switch (item.kind) {
    case ObjectKind::Line:
        return straight(-inf, inf);
    case ObjectKind::Ray:
        return straight(0.0, inf);
    case ObjectKind::Segment:
        return straight(0.0, 1.0);
    case ObjectKind::Circle:
    case ObjectKind::Arc: {
        // Written as a negation so that a NaN radius is turned away along with zero and negative
        // ones.
        if (!(item.radius > 0.0))
            return std::nullopt;
        const double r = item.radius * view.scale;
        const QPointF c = view.toPixel(item.centre);
        const QRectF box(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
        if (item.kind == ObjectKind::Circle) {
            path.addEllipse(box);
        } else {
            // Counter-clockwise in the plane stays counter-clockwise on the screen, as Qt's
            // angles are.
            const double start = item.startAngle * 180.0 / std::numbers::pi;
            const double sweep = item.sweep * 180.0 / std::numbers::pi;
            // Moves to the arc's first point; without it arcTo would join the path's origin to the
            // arc by a straight line.
            path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
        }
        return path;
    }
    case ObjectKind::Polygon:
        // Two vertices are enough: the closed path then runs along the segment and back.
        if (item.vertices.size() < 2)
            return std::nullopt;
        path.moveTo(view.toPixel(item.vertices.front()));
        for (std::size_t i = 1; i < item.vertices.size(); ++i)
            path.lineTo(view.toPixel(item.vertices[i]));
        path.closeSubpath();
        return path;
    case ObjectKind::Frame:
        // The two corners may come in any order: (5, 1) and (2, 4) give x from 2 to 5 and y from 1
        // to 4.
        path.addRect(
            view.toPixelRect(Rect{std::min(item.p1.x, item.p2.x), std::min(item.p1.y, item.p2.y),
                                  std::max(item.p1.x, item.p2.x), std::max(item.p1.y, item.p2.y)}));
        return path;
    default:
        return std::nullopt;
    }
}

} // namespace

// Each size is a share of the height with a floor that keeps it legible on a small control. At 440
// the line is 1 wide and the label gap 4.4, while the thin radius, 1.91 by its share, is held at
// 2.
SceneMetrics SceneMetrics::forHeight(double height) {
    const double h = std::max(height, 60.0);
    SceneMetrics m;
    m.font = figureFont(std::max(9.0, h / 27.0));
    m.lineWidth = std::max(1.0, h / 440.0);
    m.thickRadius = std::max(2.5, h / 150.0);
    m.thinRadius = std::max(2.0, h / 230.0);
    m.labelGap = std::max(4.0, h / 100.0);
    m.pickRadius = std::max(8.0, h / 55.0);
    return m;
}

QRectF labelBoxAround(const LabelText& label, const geometry::Style& style,
                      const SceneMetrics& metrics) {
    // Text boxes carry leading above and below the letters, so the vertical gap only needs to
    // clear the mark.
    return placeLabel(label.bounds(), style.nameVertical, style.nameHorizontal, metrics.labelGap,
                      metrics.thickRadius + 1.0);
}

// Walks the items once, so strokes, marks and labels each keep the items' order, which is their
// painting order.
Scene buildScene(const std::vector<DrawItem>& items, const ViewMapping& view, QSizeF size,
                 const SceneMetrics& metrics, LabelLayouts* layouts,
                 const std::set<std::string>& raised) {
    Scene scene;
    LabelLayouts own;
    // Without a shared cache, a local one serves this call only.
    LabelLayouts& labels = layouts ? *layouts : own;
    // The margin puts the cut ends of lines outside the control, where they cannot be seen: with a
    // line width of 1, lines run 4 pixels past each side.
    const double slack = 4.0 * metrics.lineWidth;
    const Rect visible = view.toPlaneRect(
        QRectF(-slack, -slack, size.width() + 2.0 * slack, size.height() + 2.0 * slack));
    for (const DrawItem& item : items) {
        if (!item.defined || item.style.hidden)
            continue;
        const QColor ink = inkOf(item.style);
        if (item.kind != ObjectKind::Point) {
            if (auto path = strokePath(item, view, visible))
                scene.strokes.push_back({std::move(*path), ink});
            continue;
        }
        const QPointF at = view.toPixel(item.p1);
        // A point without a mark can still show its name, so the label below does not depend on
        // this test.
        if (item.style.mark != geometry::PointMark::None)
            scene.marks.push_back({item.name, at, item.style.mark, ink, isWhite(item.style),
                                   raised.contains(item.name)});
        if (const LabelText* label = labels.of(item, metrics.font)) {
            const QRectF box = labelBoxAround(*label, item.style, metrics).translated(at);
            // The box is placed by its corner but text is drawn from its baseline, so the corner's
            // offset is taken away: a box top at 80 with bounds starting at -16 puts the baseline
            // at 96.
            const QPointF start = box.topLeft() - label->bounds().topLeft();
            // A white name would vanish; names of white handles read in the default ink.
            const QColor textInk = isWhite(item.style) ? defaultInk() : ink;
            // The label is copied into the scene because the cache may drop its own at the next
            // call.
            scene.labels.push_back({item.name, *label, start, box, textInk});
        }
    }
    return scene;
}

} // namespace talvinor::figures
