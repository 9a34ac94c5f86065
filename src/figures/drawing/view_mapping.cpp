// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/view_mapping.h"

#include <algorithm>
#include <limits>

namespace talvinor::figures {

geometry::Rect ViewMapping::toPlaneRect(const QRectF& r) const {
    const geometry::Vec2 a = toPlane(r.topLeft());
    const geometry::Vec2 b = toPlane(r.bottomRight());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

namespace {

// One axis: the low and high anchor and the pixels reaching below and above them. On the
// screen's y axis the plane runs the other way, so y anchors are negated before they come here.
struct Span {
    double lowAnchor;
    double highAnchor;
    double lowPixels;  // offset of the item's low pixel edge from the anchor pixel
    double highPixels; // offset of its high pixel edge
};

struct ScaleRange {
    double lowest = 0.0;
    double highest = std::numeric_limits<double>::infinity();
    bool possible = true; // false when pixels alone need more room than there is
};

// Item i bounds the low side and j the high side: s * (high_j - low_i) + (pixels) <= room.
ScaleRange scaleRange(const std::vector<Span>& spans, double room) {
    ScaleRange range;
    for (const Span& i : spans) {
        for (const Span& j : spans) {
            const double a = j.highAnchor - i.lowAnchor;
            const double b = j.highPixels - i.lowPixels;
            if (a > 0.0)
                range.highest = std::min(range.highest, (room - b) / a);
            else if (a < 0.0)
                range.lowest = std::max(range.lowest, (room - b) / a);
            else if (b > room)
                range.possible = false;
        }
    }
    return range;
}

// The offset that centres the items in [margin, extent - margin] at scale s.
double centredOffset(const std::vector<Span>& spans, double s, double extent, double margin) {
    double lower = -std::numeric_limits<double>::infinity();
    double upper = std::numeric_limits<double>::infinity();
    for (const Span& span : spans) {
        lower = std::max(lower, margin - s * span.lowAnchor - span.lowPixels);
        upper = std::min(upper, extent - margin - s * span.highAnchor - span.highPixels);
    }
    return (lower + upper) / 2.0;
}

} // namespace

ViewMapping fitView(const std::vector<ViewItem>& items, QSizeF size, double margin) {
    ViewMapping view;
    const double width = std::max(size.width(), 1.0);
    const double height = std::max(size.height(), 1.0);
    margin = std::clamp(margin, 0.0, std::min(width, height) / 4.0);
    if (items.empty()) {
        view.scale = height / 10.0;
        view.originX = width / 2.0;
        view.originY = height / 2.0;
        return view;
    }

    std::vector<Span> xs;
    std::vector<Span> ys;
    xs.reserve(items.size());
    ys.reserve(items.size());
    for (const ViewItem& item : items) {
        xs.push_back({item.anchors.xmin, item.anchors.xmax, item.box.left(), item.box.right()});
        // Screen y = originY - s * y: the plane's top (ymax) is the screen's low edge.
        ys.push_back({-item.anchors.ymax, -item.anchors.ymin, item.box.top(), item.box.bottom()});
    }
    const ScaleRange rx = scaleRange(xs, width - 2.0 * margin);
    const ScaleRange ry = scaleRange(ys, height - 2.0 * margin);
    double s = std::min(rx.highest, ry.highest);
    if (!(s < std::numeric_limits<double>::infinity()))
        s = height / 10.0; // a single place: any scale shows it
    const double floor = std::max(rx.lowest, ry.lowest);
    if (floor > s || !rx.possible || !ry.possible) {
        // The labels need more room than there is; keep the plane parts inside at least.
        std::vector<ViewItem> bare;
        for (const ViewItem& item : items)
            bare.push_back({item.anchors, QRectF()});
        return fitView(bare, size, margin);
    }
    s = std::max(s, 1e-6);
    view.scale = s;
    view.originX = centredOffset(xs, s, width, margin);
    // centredOffset gives the offset for negated anchors: screen y = originY + s * (-y).
    view.originY = centredOffset(ys, s, height, margin);
    return view;
}

bool showsAll(const ViewMapping& view, const std::vector<ViewItem>& items, QSizeF size,
              double margin) {
    const QRectF room = QRectF(QPointF(0, 0), size)
                            .adjusted(margin - 0.5, margin - 0.5, 0.5 - margin, 0.5 - margin);
    for (const ViewItem& item : items) {
        const QRectF anchors = view.toPixelRect(item.anchors);
        const QPointF low = anchors.topLeft() + item.box.topLeft();
        const QPointF high = anchors.bottomRight() + item.box.bottomRight();
        if (!room.contains(low) || !room.contains(high))
            return false;
    }
    return true;
}

} // namespace talvinor::figures
