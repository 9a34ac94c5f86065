// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/plane.h"

#include <optional>
#include <utility>

namespace talvinor::figures {

// The rectangle both rectangles cover (empty, xmin > xmax or ymin > ymax, when they do not meet).
geometry::Rect intersected(const geometry::Rect& a, const geometry::Rect& b);

// The range of t for which p1 + t (p2 - p1) stays in the rectangle, within [t0, t1]
// (Liang-Barsky); nothing when no finite part of it does.
std::optional<std::pair<double, double>> clipRange(geometry::Vec2 p1, geometry::Vec2 p2, double t0,
                                                   double t1, const geometry::Rect& r);

} // namespace talvinor::figures
