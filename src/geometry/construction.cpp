// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/construction.h"

#include "geometry/construction_math.h"
#include "geometry/construction_types.h"

namespace talvinor::geometry {

namespace {

using construction::kTiny;
using construction::norm;
using construction::sub;

// The value of the object a ref names (a notation: its first point), when defined.
const Value* refValue(const Construction& cons, const FigureModel& model, std::size_t i) {
    if (i >= cons.refs.size())
        return nullptr;
    const Ref& r = cons.refs[i];
    int o = r.object >= 0 ? r.object : r.p;
    if (o < 0)
        return nullptr;
    const Value& v = model.objects[static_cast<std::size_t>(o)].value;
    return v.defined ? &v : nullptr;
}

// The two ends of a segment or ray argument, in the order written.
std::optional<TwoPoints> endsOf(const Construction& cons, const FigureModel& model, std::size_t i) {
    if (i >= cons.refs.size())
        return std::nullopt;
    const Ref& r = cons.refs[i];
    if (r.object >= 0) {
        const Value* v = refValue(cons, model, i);
        if (!v)
            return std::nullopt;
        return TwoPoints{v->p, v->q};
    }
    const Value& p = model.objects[static_cast<std::size_t>(r.p)].value;
    const Value& q = model.objects[static_cast<std::size_t>(r.q)].value;
    if (!p.defined || !q.defined)
        return std::nullopt;
    // Coincident ends are accepted here, whereas lineOf refuses a notation whose points are nearer
    // than kTiny.
    return TwoPoints{p.p, q.p};
}

// Counts the arguments of each kind taken so far.
struct Taken {
    // ref and expr walk the construction's inputs; the other counters give the next free slot in
    // the matching array of Args. For Point, Line, Point, ref runs through 0, 1, 2 while point
    // fills slots 0 and 1 and line slot 0. Slots are written without a bounds check, so a declared
    // list must satisfy fitsArgs.
    std::size_t ref = 0;
    std::size_t expr = 0;
    std::size_t point = 0;
    std::size_t line = 0;
    std::size_t value = 0;
    std::size_t scalar = 0;
    std::size_t vector = 0;
};

// Takes the next object argument of that kind into `a`; false when it is undefined.
bool takeObject(Arg kind, const Construction& cons, const FigureModel& model, Taken& t, Args& a) {
    const std::size_t i = t.ref++;
    if (kind == Arg::Line) {
        auto l = i < cons.refs.size() ? lineOf(cons.refs[i], model) : std::nullopt;
        if (!l)
            return false;
        a.line[t.line++] = *l;
        return true;
    }
    if (kind == Arg::Ends) {
        auto e = endsOf(cons, model, i);
        if (!e)
            return false;
        a.ends = *e;
        return true;
    }
    const Value* v = refValue(cons, model, i);
    if (!v)
        return false;
    // A point is copied, but the other kinds are kept as pointers into the model, so Args must not
    // outlive this evaluation or a change to model.objects.
    if (kind == Arg::Point)
        a.point[t.point++] = v->p;
    else
        a.value[t.value++] = v;
    return true;
}

// Every remaining ref, each a defined point.
bool takePoints(const Construction& cons, const FigureModel& model, Taken& t, Args& a) {
    // With no ref left the list stays empty and this still succeeds, so the number of points
    // needed is for build to judge.
    for (; t.ref < cons.refs.size(); ++t.ref) {
        const Value* v = refValue(cons, model, t.ref);
        if (!v)
            return false;
        a.points.push_back(v->p);
    }
    return true;
}

bool takeExpr(Arg kind, const Construction& cons, const FigureModel& model, Taken& t, Args& a) {
    const std::size_t i = t.expr++;
    if (i >= cons.exprs.size())
        return false;
    ExprValue v = evaluate(cons.exprs[i], model);
    if (!v.ok)
        return false;
    if (kind == Arg::Scalar)
        a.scalar[t.scalar++] = v.x;
    else
        a.vector[t.vector++] = Vec2{v.x, v.y};
    return true;
}

bool take(Arg kind, const Construction& cons, const FigureModel& model, Taken& t, Args& a) {
    if (kind == Arg::Scalar || kind == Arg::Vector)
        return takeExpr(kind, cons, model, t, a);
    // Points uses up the refs that are left, so an object argument declared after it would find
    // none and leave the value undefined.
    if (kind == Arg::Points)
        return takePoints(cons, model, t, a);
    return takeObject(kind, cons, model, t, a);
}

bool finite(const Value& v) {
    // Magnitudes from 1e15 up fail along with NaN and infinity. The fields below are tested
    // whatever the object's kind, so build must leave those it does not use finite as well.
    auto ok = [](double d) { return std::isfinite(d) && std::abs(d) < 1e15; };
    if (!ok(v.p.x) || !ok(v.p.y) || !ok(v.q.x) || !ok(v.q.y) || !ok(v.centre.x) ||
        !ok(v.centre.y) || !ok(v.radius) || !ok(v.start) || !ok(v.sweep) || !ok(v.number))
        return false;
    for (double a : v.affine)
        if (!ok(a))
            return false;
    for (Vec2 p : v.vertices)
        if (!ok(p.x) || !ok(p.y))
            return false;
    return true;
}

} // namespace

std::optional<std::pair<Vec2, Vec2>> lineOf(const Ref& r, const FigureModel& model) {
    if (r.object >= 0) {
        const Object& o = model.objects[static_cast<std::size_t>(r.object)];
        if (!o.value.defined || !isLinear(o.kind))
            return std::nullopt;
        return std::pair{o.value.p, o.value.q};
    }
    if (r.p < 0 || r.q < 0)
        return std::nullopt;
    const Value& p = model.objects[static_cast<std::size_t>(r.p)].value;
    const Value& q = model.objects[static_cast<std::size_t>(r.q)].value;
    // Points nearer than kTiny (1e-12) give no usable direction, so the notation is no line.
    if (!p.defined || !q.defined || norm(sub(q.p, p.p)) < kTiny)
        return std::nullopt;
    return std::pair{p.p, q.p};
}

Value evaluateConstruction(const Construction& cons, const FigureModel& model) {
    const ConstructionType* type = constructionType(cons.form);
    // Forms without a build, such as free points and givens, are set by the model and come out
    // undefined here.
    if (!type || !type->build)
        return Value{};
    Args a;
    a.k = cons.k;
    // "Angles en degrés par défaut" holds for the whole figure, wherever the line stands.
    a.degrees = cons.degrees || model.dir.degreesByDefault;
    Taken taken;
    // The declared order decides which ref or expression each argument gets. The first one missing
    // or undefined ends the evaluation, so build can read its slots unchecked, and an undefined
    // object makes what is built on it undefined too.
    for (Arg kind : type->args)
        if (!take(kind, cons, model, taken, a))
            return Value{};
    Value v = type->build(a);
    if (v.defined && !finite(v))
        return Value{};
    return v;
}

} // namespace talvinor::geometry
