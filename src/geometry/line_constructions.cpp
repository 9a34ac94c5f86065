// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions of lines, segments and rays, and of the transformation that images a line.
#include "geometry/construction_math.h"
#include "geometry/construction_types.h"

namespace talvinor::geometry {

namespace {

using namespace construction;

// A line or a ray needs two distinct points.
Value throughDistinct(const Args& a) {
    // Coincident points give no direction, so the result is left undefined.
    if (norm(sub(a.ends.second, a.ends.first)) < kTiny)
        return {};
    return twoPoints(a.ends.first, a.ends.second);
}

// A segment may shrink to a point.
Value segmentThrough(const Args& a) {
    return twoPoints(a.ends.first, a.ends.second);
}

// The second point is the given point moved by the line's own direction, so the image keeps both
// the direction and the spacing of the line's two points.
Value parallelLine(const Args& a) {
    Vec2 d = sub(a.line[0].second, a.line[0].first);
    return twoPoints(a.point[0], add(a.point[0], d));
}

Value perpendicularLine(const Args& a) {
    Vec2 d = sub(a.line[0].second, a.line[0].first);
    // {-d.y, d.x} is d turned a quarter turn counter-clockwise: (3, 1) becomes (-1, 3), whose dot
    // product with d is 0.
    return twoPoints(a.point[0], add(a.point[0], Vec2{-d.y, d.x}));
}

// Passes through the midpoint, at right angles to the ends: (0, 0) and (4, 0) give the points (2,
// 0) and (2, 4). Coincident ends have no bisector.
Value bisector(const Args& a) {
    Vec2 d = sub(a.ends.second, a.ends.first);
    if (norm(d) < kTiny)
        return {};
    Vec2 m = mul(add(a.ends.first, a.ends.second), 0.5);
    return twoPoints(m, add(m, Vec2{-d.y, d.x}));
}

Value pointSymmetry(const Args& a) {
    Vec2 o = a.point[0];
    // Two rows of three, in the layout lineImage reads: x' = 2*o.x - x and y' = 2*o.y - y. About
    // (3, 1), the point (5, 1) goes to (1, 1).
    return {.defined = true, .affine = {-1, 0, 2 * o.x, 0, -1, 2 * o.y}};
}

Value lineImage(const Args& a) {
    const auto& t = a.value[0]->affine;
    auto apply = [&](Vec2 p) {
        return Vec2{t[0] * p.x + t[1] * p.y + t[2], t[3] * p.x + t[4] * p.y + t[5]};
    };
    Vec2 p = apply(a.line[0].first);
    Vec2 q = apply(a.line[0].second);
    // A transformation may send both points to the same place, which leaves no line to draw.
    if (norm(sub(q, p)) < kTiny)
        return {};
    return twoPoints(p, q);
}

using enum Arg;

// Each function may read only the argument slots that its row lists.
constexpr ConstructionType kLineConstructions[] = {
    {Form::LineThrough, {Ends}, throughDistinct},
    {Form::SegmentThrough, {Ends}, segmentThrough},
    {Form::RayThrough, {Ends}, throughDistinct},
    {Form::ParallelLine, {Line, Point}, parallelLine},
    {Form::PerpendicularLine, {Line, Point}, perpendicularLine},
    {Form::Bisector, {Ends}, bisector},
    {Form::PointSymmetry, {Point}, pointSymmetry},
    {Form::LineImage, {Line, Transformation}, lineImage},
};
static_assert(allFit(kLineConstructions));

} // namespace

std::span<const ConstructionType> lineConstructions() {
    return kLineConstructions;
}

} // namespace talvinor::geometry
