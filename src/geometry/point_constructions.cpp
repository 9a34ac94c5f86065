// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions of points: given coordinates, intersections, images and projections.
#include "geometry/construction_math.h"
#include "geometry/construction_types.h"

#include <optional>

namespace talvinor::geometry {

namespace {

using namespace construction;

// Computes points from arguments already sorted by kind. The table at the end pairs a form with
// its argument kinds and its function; the function reads them from one array per kind, with
// indices counted within that kind, so the first circle is value[0] even when a line precedes it.
// A default Value is undefined, and returning it is how a function says that no such point exists.
Vec2 rotate(Vec2 v, double a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

std::optional<Vec2> meet(TwoPoints l1, TwoPoints l2) {
    Vec2 d1 = sub(l1.second, l1.first);
    Vec2 d2 = sub(l2.second, l2.first);
    double den = cross(d1, d2);
    // The cross product grows with both lengths, so it is compared with their product: the test
    // then depends on the angle between the lines and not on how far apart their defining points
    // are. The den == 0 test catches a null direction, for which the first comparison is 0 < 0.
    if (std::abs(den) < kTiny * norm(d1) * norm(d2) || den == 0)
        return std::nullopt;
    // For (0, 0)-(2, 0) and (1, -1)-(1, 1), den is 4 and the numerator 2, so t is 0.5 and the
    // point is (1, 0).
    double t = cross(sub(l2.first, l1.first), d2) / den;
    return add(l1.first, mul(d1, t));
}

Value pointOrNone(std::optional<Vec2> p) {
    return p ? point(*p) : Value{};
}

Value fixedPoint(const Args& a) {
    return point({a.scalar[0], a.scalar[1]});
}

Value lineIntersection(const Args& a) {
    return pointOrNone(meet(a.line[0], a.line[1]));
}

Value circleIntersection(const Args& a) {
    const Value& c1 = *a.value[0];
    const Value& c2 = *a.value[1];
    Vec2 d = sub(c2.centre, c1.centre);
    double dist = norm(d);
    // Circles with one centre give no direction to measure along, and dist divides below.
    if (dist < kTiny)
        return {};
    // The signed distance from the first centre to the common chord. With both radii 5 and centres
    // (0, 0) and (6, 0), along is 3, h2 is 16 and h is 4, so k = 1 gives (3, 4) and any other k
    // gives (3, -4).
    double along = (c1.radius * c1.radius - c2.radius * c2.radius + dist * dist) / (2 * dist);
    double h2 = c1.radius * c1.radius - along * along;
    // Rounding can push h2 slightly below zero when the circles touch; down to -1e-12 it counts as
    // touching, and h becomes 0.
    if (h2 < -kEqualityTolerance * kEqualityTolerance)
        return {};
    double h = h2 > 0 ? std::sqrt(h2) : 0;
    Vec2 u = mul(d, 1 / dist);
    Vec2 m = add(c1.centre, mul(u, along));
    // Point 1 lies left of the way from the first centre to the second, point 2 right, so the
    // two never swap while they stay apart.
    Vec2 left{-u.y, u.x};
    return point(add(m, mul(left, a.k == 1 ? h : -h)));
}

// The meeting point of the line and the circle farther from the given point.
Value lineCircleOther(const Args& a) {
    const TwoPoints& l = a.line[0];
    const Value& ci = *a.value[0];
    Vec2 d = sub(l.second, l.first);
    double len = norm(d);
    if (len < kTiny)
        return {};
    Vec2 u = mul(d, 1 / len);
    // u has length 1, so t0 is a true distance along the line to the foot of the perpendicular
    // from the centre.
    double t0 = dot(sub(ci.centre, l.first), u);
    Vec2 foot = add(l.first, mul(u, t0));
    double dc = norm(sub(ci.centre, foot));
    double h2 = ci.radius * ci.radius - dc * dc;
    if (h2 < -kEqualityTolerance * kEqualityTolerance)
        return {};
    double h = h2 > 0 ? std::sqrt(h2) : 0;
    Vec2 p = add(foot, mul(u, h));
    Vec2 q = sub(foot, mul(u, h));
    // On a tie p wins, the one further on in the direction from the line's first point to its
    // second. When the line touches the circle, p and q coincide.
    return point(norm(sub(p, a.point[0])) >= norm(sub(q, a.point[0])) ? p : q);
}

Value rayPoint(const Args& a) {
    Vec2 d = sub(a.ends.second, a.ends.first);
    double len = norm(d);
    if (len < kTiny)
        return {};
    // Dividing by len makes the scalar a distance: from (0, 0) through (3, 4), a distance of 10
    // gives (6, 8). A negative one lands behind the first end.
    return point(add(a.ends.first, mul(d, a.scalar[0] / len)));
}

Value axialImage(const Args& a) {
    const TwoPoints& l = a.line[0];
    Vec2 d = sub(l.second, l.first);
    // d is not a unit vector, so dividing by its squared length gives t as a fraction of d, with
    // no square root.
    double t = dot(sub(a.point[0], l.first), d) / dot(d, d);
    Vec2 foot = add(l.first, mul(d, t));
    return point(sub(mul(foot, 2), a.point[0]));
}

Value centralImage(const Args& a) {
    return point(sub(mul(a.point[1], 2), a.point[0]));
}

Value translation(const Args& a) {
    return point({a.point[0].x + a.vector[0].x, a.point[0].y + a.vector[0].y});
}

Value rotation(const Args& a) {
    Vec2 o = a.point[1];
    return point(add(o, rotate(sub(a.point[0], o), a.angle(a.scalar[0]))));
}

Value homothety(const Args& a) {
    Vec2 o = a.point[1];
    return point(add(o, mul(sub(a.point[0], o), a.scalar[0])));
}

// scalar[0] is the angle and scalar[1] the ratio. Both act about the same centre, so turning
// before scaling gives the same point as the reverse.
Value similitude(const Args& a) {
    Vec2 o = a.point[1];
    return point(add(o, mul(rotate(sub(a.point[0], o), a.angle(a.scalar[0])), a.scalar[1])));
}

Value projectionAlong(const Args& a) {
    Vec2 p = a.point[0];
    const TwoPoints& dir = a.line[1];
    // The second line runs through p parallel to dir. If that is also parallel to the target line,
    // meet finds nothing and the point is undefined.
    return pointOrNone(meet(a.line[0], {p, add(p, sub(dir.second, dir.first))}));
}

Value orthogonalProjection(const Args& a) {
    const TwoPoints& l = a.line[0];
    Vec2 d = sub(l.second, l.first);
    return point(add(l.first, mul(d, dot(sub(a.point[0], l.first), d) / dot(d, d))));
}

using enum Arg;

// The order of kinds fixes the meaning of the indices: in Rotation the first Point is the one
// moved and the second the centre, so swapping two arguments of one kind would still compile.
constexpr ConstructionType kPointConstructions[] = {
    {Form::FixedPoint, {Scalar, Scalar}, fixedPoint},
    {Form::LineIntersection, {Line, Line}, lineIntersection},
    {Form::CircleIntersection, {Circle, Circle}, circleIntersection},
    {Form::LineCircleOther, {Line, Circle, Point}, lineCircleOther},
    {Form::RayPoint, {Ends, Scalar}, rayPoint},
    {Form::AxialImage, {Point, Line}, axialImage},
    {Form::CentralImage, {Point, Point}, centralImage},
    {Form::Translation, {Point, Vector}, translation},
    {Form::Rotation, {Point, Point, Scalar}, rotation},
    {Form::Homothety, {Point, Point, Scalar}, homothety},
    {Form::Similitude, {Point, Point, Scalar, Scalar}, similitude},
    {Form::ProjectionAlong, {Point, Line, Line}, projectionAlong},
    {Form::OrthogonalProjection, {Point, Line}, orthogonalProjection},
};
static_assert(allFit(kPointConstructions));

} // namespace

std::span<const ConstructionType> pointConstructions() {
    return kPointConstructions;
}

} // namespace talvinor::geometry
