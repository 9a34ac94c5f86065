// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace talvinor::geometry {

using TwoPoints = std::pair<Vec2, Vec2>;

// What an argument of a construction stands for. Object arguments are the construction's refs,
// in order; Scalar and Vector its expressions, in order.
enum class Arg : std::uint8_t {
    Point,
    Line,   // a line, segment or ray, or a notation through two distinct points
    Ends,   // the two ends of a segment or a ray, in the order written
    Circle, // circles, arcs, frames and transformations: the object's value
    Arc,
    Frame,
    Transformation,
    Points, // every remaining ref, each a point
    Scalar,
    Vector,
};

// The arguments a construction type declares, in order.
struct ArgList {
    std::array<Arg, 4> kinds{};
    std::size_t size = 0;

    constexpr ArgList(std::initializer_list<Arg> list) {
        for (Arg a : list)
            kinds[size++] = a;
    }
    constexpr const Arg* begin() const { return kinds.data(); }
    constexpr const Arg* end() const { return kinds.data() + size; }
};

// The arguments of one construction as values, every one of them defined; each array holds
// the arguments of its kind in the order declared.
struct Args {
    std::array<Vec2, 3> point;
    std::array<TwoPoints, 2> line;
    TwoPoints ends;
    std::array<const Value*, 2> value; // circles, arcs, frames, transformations
    std::array<double, 2> scalar;
    std::array<Vec2, 2> vector;
    std::vector<Vec2> points;
    int k = 0;            // which of two intersections
    bool degrees = false; // angles are written in degrees

    // An angle argument in radians.
    double angle(double a) const;
};

// Whether the declared arguments fit the arrays of Args.
constexpr bool fitsArgs(const ArgList& list) {
    std::size_t point = 0, line = 0, ends = 0, value = 0, scalar = 0, vector = 0;
    for (Arg a : list) {
        std::size_t& n = a == Arg::Point    ? point
                         : a == Arg::Line   ? line
                         : a == Arg::Ends   ? ends
                         : a == Arg::Scalar ? scalar
                         : a == Arg::Vector ? vector
                                            : value;
        ++n;
    }
    return point <= 3 && line <= 2 && ends <= 1 && value <= 2 && scalar <= 2 && vector <= 2;
}

// One statement form as a construction type: the arguments it declares and the stateless
// algorithm that computes its value from them, undefined when it cannot be computed. Without
// an algorithm the model sets the value (free points, givens).
struct ConstructionType {
    Form form = Form::Predefined;
    ArgList args;
    Value (*build)(const Args&) = nullptr;
};

template <std::size_t N>
constexpr bool allFit(const ConstructionType (&types)[N]) {
    for (const ConstructionType& t : types)
        if (!fitsArgs(t.args))
            return false;
    return true;
}

// The construction type of a form; nullptr for a predefined object.
const ConstructionType* constructionType(Form form);

// The construction types by family, each beside its algorithms.
std::span<const ConstructionType> pointConstructions();
std::span<const ConstructionType> lineConstructions();
std::span<const ConstructionType> curveConstructions();
std::span<const ConstructionType> measureConstructions();
std::span<const ConstructionType> modelSetConstructions();

} // namespace talvinor::geometry
