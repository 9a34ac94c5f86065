// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

namespace talvinor::geometry {

// The numbers a figure's text carries for its state (the parameters of free points, the values
// of the memorised position, the place of Roxy) keep these bounds wherever they are set, by a
// move, a gluing or a line read. So each is written in at most 32 characters of fixed notation,
// which the reader takes back to the same double.
//
// Coordinates and parameters lie within ±kNumberLimit; a place farther off is taken at that
// limit.
constexpr double kNumberLimit = 1e9;
// The smallest length the engine tells apart from zero: shorter segments and lines through
// nearer points are degenerate. A number of smaller magnitude (a denormal, negative zero) is
// held as 0, which moves a point by less than that length.
constexpr double kNegligible = 1e-12;

// v within ±kNumberLimit, a negligible magnitude held as +0. v is not NaN.
inline double bounded(double v) {
    if (std::abs(v) < kNegligible)
        return 0.0;
    return std::clamp(v, -kNumberLimit, kNumberLimit);
}

// v within 0..1, the parameter of a point on a frame, a segment or an arc. v is not NaN.
inline double boundedUnit(double v) {
    return bounded(std::clamp(v, 0.0, 1.0));
}

} // namespace talvinor::geometry
