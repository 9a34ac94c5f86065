// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <cmath>
#include <optional>

namespace talvinor::figures {

// Vectors of the figure's plane, in its own units.
inline geometry::Vec2 minus(geometry::Vec2 a, geometry::Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline double cross(geometry::Vec2 a, geometry::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline double dot(geometry::Vec2 a, geometry::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline double length(geometry::Vec2 a) {
    return std::hypot(a.x, a.y);
}

// How far a place stands from a defined point, line, segment, ray or circle, in the figure's
// units; nothing for the other kinds.
std::optional<double> distanceTo(const geometry::DrawItem& item, geometry::Vec2 p);

} // namespace talvinor::figures
