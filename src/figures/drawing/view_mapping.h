// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/plane.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace talvinor::figures {

// The plane of the figure onto the control's pixels: one scale for both axes, y upwards in the
// plane and downwards on the screen.
struct ViewMapping {
    double scale = 1.0; // pixels per unit of the frame Roxy
    double originX = 0.0;
    double originY = 0.0; // pixel of the plane's origin

    QPointF toPixel(geometry::Vec2 p) const {
        return {originX + scale * p.x, originY - scale * p.y};
    }
    geometry::Vec2 toPlane(QPointF p) const {
        return {(p.x() - originX) / scale, (originY - p.y()) / scale};
    }
    QRectF toPixelRect(const geometry::Rect& r) const {
        return QRectF(toPixel({r.xmin, r.ymax}), toPixel({r.xmax, r.ymin}));
    }
    geometry::Rect toPlaneRect(const QRectF& r) const;

    bool operator==(const ViewMapping&) const = default;
};

// Something the view must show whole: every place its anchor can take in the plane, and the
// pixels it covers around the anchor (a label's box, a point's mark), relative to the anchor.
struct ViewItem {
    geometry::Rect anchors;
    QRectF box; // offsets in pixels: left, top, right, bottom around the anchor pixel
};

// The largest scale at which every item fits inside size less the margin on each side, centred
// in the room left. When the items cannot all fit (labels wider than the control), the scale
// that keeps the plane parts inside wins and the labels may overflow.
ViewMapping fitView(const std::vector<ViewItem>& items, QSizeF size, double margin);

// Whether every item lies inside size less the margin under this mapping.
bool showsAll(const ViewMapping& view, const std::vector<ViewItem>& items, QSizeF size,
              double margin);

} // namespace talvinor::figures
