// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor::geometry {

// A point or a vector of the plane, in units of the frame Roxy.
struct Vec2 {
    double x = 0;
    double y = 0;
};

// A rectangle with sides parallel to the axes; xmin <= xmax and ymin <= ymax.
struct Rect {
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;
};

} // namespace talvinor::geometry
