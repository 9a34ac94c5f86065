// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/bounds.h"
#include "geometry/model.h"

#include <cmath>

// The plane's arithmetic and the values the construction algorithms give.
namespace talvinor::geometry::construction {

constexpr double kTiny = kNegligible;

inline Vec2 sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 add(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 mul(Vec2 a, double k) {
    return {a.x * k, a.y * k};
}
inline double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// With y upwards, positive when b turns counter-clockwise from a, 0 when they are parallel: (1, 0)
// with (0, 1) gives 1, swapped it gives -1.
inline double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline double norm(Vec2 a) {
    // hypot avoids the overflow or underflow that squaring the coordinates could cause.
    return std::hypot(a.x, a.y);
}

inline Value point(Vec2 p) {
    return {.defined = true, .p = p};
}

inline Value twoPoints(Vec2 p, Vec2 q) {
    return {.defined = true, .p = p, .q = q};
}

inline Value number(double n) {
    return {.defined = true, .number = n};
}

inline Value circle(Vec2 c, double r) {
    // Written as a negation so that a NaN radius is refused too, along with zero, negative and
    // negligible ones.
    if (!(r > kTiny))
        return {};
    return {.defined = true, .centre = c, .radius = r};
}

} // namespace talvinor::geometry::construction
