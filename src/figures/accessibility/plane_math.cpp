// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/accessibility/plane_math.h"

#include <algorithm>
#include <limits>

namespace talvinor::figures {

using geometry::ObjectKind;

// Lines, segments and rays share one projection: t is where the foot of the perpendicular falls
// along p1 to p2, then it is clamped to the part that exists. A circle is measured to its
// circumference, so its centre stands one radius away.
std::optional<double> distanceTo(const geometry::DrawItem& item, geometry::Vec2 p) {
    if (!item.defined)
        return std::nullopt;
    switch (item.kind) {
    case ObjectKind::Point:
        return length(minus(p, item.p1));
    case ObjectKind::Circle:
        return std::abs(length(minus(p, item.centre)) - item.radius);
    case ObjectKind::Line:
    case ObjectKind::Segment:
    case ObjectKind::Ray: {
        const geometry::Vec2 ab = minus(item.p2, item.p1);
        const double l2 = dot(ab, ab);
        // Coincident points give no direction to divide by; p1 alone is measured.
        if (!(l2 > 0.0))
            return length(minus(p, item.p1));
        // From (0,0) to (4,0), the place (6,0) gives t = 1.5: a segment clamps it to 1 and answers
        // 2, a ray answers 0.
        double t = dot(minus(p, item.p1), ab) / l2;
        if (item.kind != ObjectKind::Line)
            t = std::max(t, 0.0);
        if (item.kind == ObjectKind::Segment)
            t = std::min(t, 1.0);
        return length(minus(p, {item.p1.x + t * ab.x, item.p1.y + t * ab.y}));
    }
    default:
        return std::nullopt;
    }
}

} // namespace talvinor::figures
