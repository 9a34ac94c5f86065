// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions of circles, arcs, frames and polygons.
#include "geometry/construction_math.h"
#include "geometry/construction_types.h"

#include <algorithm>
#include <numbers>

namespace talvinor::geometry {

namespace {

using namespace construction;

// Each function here turns evaluated arguments into the Value of one circle, arc, frame or polygon
// form. The table at the end pairs a form with its argument kinds and its function, and
// curveConstructions hands that table out as a span. The functions read only their Args and share
// no state.
constexpr double kTwoPi = 2 * std::numbers::pi;

Value circleCentrePoint(const Args& a) {
    return circle(a.point[0], norm(sub(a.point[1], a.point[0])));
}

Value circleDiameter(const Args& a) {
    const TwoPoints& e = a.ends;
    return circle(mul(add(e.first, e.second), 0.5), norm(sub(e.second, e.first)) / 2);
}

Value circleRadius(const Args& a) {
    return circle(a.point[0], a.scalar[0]);
}

// Counter-clockwise from the origin to the direction of the end.
Value arcCentre(const Args& a) {
    Vec2 o = a.point[2];
    Vec2 op = sub(a.point[0], o);
    Vec2 oq = sub(a.point[1], o);
    // An end lying on the centre gives no direction, so the arc stays undefined.
    if (norm(op) < kTiny || norm(oq) < kTiny)
        return {};
    Value v = circle(o, norm(op));
    if (!v.defined)
        return {};
    v.start = std::atan2(op.y, op.x);
    double end = std::atan2(oq.y, oq.x);
    // fmod keeps the sign of the difference, so a negative sweep is raised by one turn. From 3π/4
    // to -3π/4 the difference is -3π/2, which becomes π/2.
    double sweep = std::fmod(end - v.start, kTwoPi);
    if (sweep < 0)
        sweep += kTwoPi;
    v.sweep = sweep;
    return v;
}

Value frameDiagonal(const Args& a) {
    const TwoPoints& e = a.ends;
    // The ends may be any two opposite corners: (4, 1) and (0, 3) give (0, 1) and (4, 3).
    return twoPoints({std::min(e.first.x, e.second.x), std::min(e.first.y, e.second.y)},
                     {std::max(e.first.x, e.second.x), std::max(e.first.y, e.second.y)});
}

Value polygon(const Args& a) {
    return {.defined = true, .vertices = a.points};
}

using enum Arg;

constexpr ConstructionType kCurveConstructions[] = {
    {Form::CircleCentrePoint, {Point, Point}, circleCentrePoint},
    {Form::CircleDiameter, {Ends}, circleDiameter},
    {Form::CircleRadius, {Point, Scalar}, circleRadius},
    {Form::ArcCentre, {Point, Point, Point}, arcCentre},
    {Form::FrameDiagonal, {Ends}, frameDiagonal},
    {Form::Polygon, {Points}, polygon},
};
static_assert(allFit(kCurveConstructions));

} // namespace

std::span<const ConstructionType> curveConstructions() {
    return kCurveConstructions;
}

} // namespace talvinor::geometry
