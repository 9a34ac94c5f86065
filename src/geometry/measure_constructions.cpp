// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions of numbers: a value, and the measures of angles in degrees.
#include "geometry/construction_math.h"
#include "geometry/construction_types.h"

#include <numbers>
#include <optional>

namespace talvinor::geometry {

namespace {

using namespace construction;

// The signed angle from u to w in degrees; none when either vector is null.
std::optional<double> degreesBetween(Vec2 u, Vec2 w) {
    if (norm(u) < kTiny || norm(w) < kTiny)
        return std::nullopt;
    return std::atan2(cross(u, w), dot(u, w)) * 180 / std::numbers::pi;
}

Value numberValue(const Args& a) {
    return number(a.scalar[0]);
}

Value geometricAngle(const Args& a) {
    Vec2 q = a.point[1];
    auto angle = degreesBetween(sub(a.point[0], q), sub(a.point[2], q));
    return angle ? number(std::abs(*angle)) : Value{};
}

Value vectorAngle(const Args& a) {
    auto angle = degreesBetween(a.vector[0], a.vector[1]);
    return angle ? number(*angle) : Value{};
}

using enum Arg;

constexpr ConstructionType kMeasureConstructions[] = {
    {Form::Number, {Scalar}, numberValue},
    {Form::GeometricAngle, {Point, Point, Point}, geometricAngle},
    {Form::VectorAngle, {Vector, Vector}, vectorAngle},
};
static_assert(allFit(kMeasureConstructions));

} // namespace

std::span<const ConstructionType> measureConstructions() {
    return kMeasureConstructions;
}

} // namespace talvinor::geometry
