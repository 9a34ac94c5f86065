// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/plane_clip.h"

#include <algorithm>
#include <cmath>

namespace talvinor::figures {

// Cuts rectangles and lines down to the area to draw. clipRange narrows [t0, t1] edge by edge: for
// p1 (0, 0), p2 (2, 0) and x from -4 to 6, the left edge gives -2 and the right edge 3.
geometry::Rect intersected(const geometry::Rect& a, const geometry::Rect& b) {
    return {std::max(a.xmin, b.xmin), std::max(a.ymin, b.ymin), std::min(a.xmax, b.xmax),
            std::min(a.ymax, b.ymax)};
}

std::optional<std::pair<double, double>> clipRange(geometry::Vec2 p1, geometry::Vec2 p2, double t0,
                                                   double t1, const geometry::Rect& r) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {p1.x - r.xmin, r.xmax - p1.x, p1.y - r.ymin, r.ymax - p1.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the line is wholly inside it or wholly outside, and dividing
        // would fail.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // Coinciding points with infinite limits leave the range infinite, so nothing is returned.
    if (!(t0 <= t1) || !std::isfinite(t0) || !std::isfinite(t1))
        return std::nullopt;
    return std::pair{t0, t1};
}

} // namespace talvinor::figures
