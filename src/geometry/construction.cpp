// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/construction.h"

#include "geometry/bounds.h"
#include "geometry/free_point.h"

#include <cmath>
#include <numbers>

namespace talvinor::geometry {

namespace {

constexpr double kTiny = kNegligible;
constexpr double kTwoPi = 2 * std::numbers::pi;

Vec2 sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vec2 add(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 mul(Vec2 a, double k) {
    return {a.x * k, a.y * k};
}
double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double norm(Vec2 a) {
    return std::hypot(a.x, a.y);
}
Vec2 rotate(Vec2 v, double a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Value point(Vec2 p) {
    Value v;
    v.defined = true;
    v.p = p;
    return v;
}

Value twoPoints(Vec2 p, Vec2 q) {
    Value v;
    v.defined = true;
    v.p = p;
    v.q = q;
    return v;
}

Value number(double n) {
    Value v;
    v.defined = true;
    v.number = n;
    return v;
}

Value circle(Vec2 c, double r) {
    Value v;
    if (!(r > kTiny))
        return v;
    v.defined = true;
    v.centre = c;
    v.radius = r;
    return v;
}

struct Context {
    const Construction& cons;
    const FigureModel& model;

    const Value* obj(std::size_t i) const {
        if (i >= cons.refs.size())
            return nullptr;
        const Ref& r = cons.refs[i];
        int o = r.object >= 0 ? r.object : r.p;
        if (o < 0)
            return nullptr;
        const Value& v = model.objects[static_cast<std::size_t>(o)].value;
        return v.defined ? &v : nullptr;
    }
    std::optional<Vec2> pt(std::size_t i) const {
        const Value* v = obj(i);
        if (!v)
            return std::nullopt;
        return v->p;
    }
    std::optional<std::pair<Vec2, Vec2>> line(std::size_t i) const {
        return lineOf(cons.refs[i], model);
    }
    // The two ends of a segment argument, in the order written.
    std::optional<std::pair<Vec2, Vec2>> ends(std::size_t i) const {
        const Ref& r = cons.refs[i];
        if (r.object >= 0) {
            const Value* v = obj(i);
            if (!v)
                return std::nullopt;
            return std::pair{v->p, v->q};
        }
        const Value& p = model.objects[static_cast<std::size_t>(r.p)].value;
        const Value& q = model.objects[static_cast<std::size_t>(r.q)].value;
        if (!p.defined || !q.defined)
            return std::nullopt;
        return std::pair{p.p, q.p};
    }
    std::optional<double> scalar(std::size_t i) const {
        ExprValue v = evaluate(cons.exprs[i], model);
        if (!v.ok)
            return std::nullopt;
        return v.x;
    }
    // "Angles en degrés par défaut" holds for the whole figure, wherever the line stands.
    double angle(double a) const {
        return cons.degrees || model.dir.degreesByDefault ? a * std::numbers::pi / 180 : a;
    }
};

std::optional<Vec2> meet(std::pair<Vec2, Vec2> l1, std::pair<Vec2, Vec2> l2) {
    Vec2 d1 = sub(l1.second, l1.first);
    Vec2 d2 = sub(l2.second, l2.first);
    double den = cross(d1, d2);
    if (std::abs(den) < kTiny * norm(d1) * norm(d2) || den == 0)
        return std::nullopt;
    double t = cross(sub(l2.first, l1.first), d2) / den;
    return add(l1.first, mul(d1, t));
}

// The signed angle from u to w in degrees; none when either vector is null.
std::optional<double> degreesBetween(Vec2 u, Vec2 w) {
    if (norm(u) < kTiny || norm(w) < kTiny)
        return std::nullopt;
    return std::atan2(cross(u, w), dot(u, w)) * 180 / std::numbers::pi;
}

Vec2 reflectInLine(Vec2 p, std::pair<Vec2, Vec2> l) {
    Vec2 d = sub(l.second, l.first);
    double t = dot(sub(p, l.first), d) / dot(d, d);
    Vec2 foot = add(l.first, mul(d, t));
    return sub(mul(foot, 2), p);
}

Value evaluateImpl(const Context& c) {
    const Construction& k = c.cons;
    Value none;
    switch (k.form) {
    case Form::Predefined:
    case Form::GivenPoint:
    case Form::GivenReal:
    case Form::FreePlane:
    case Form::FreeFrame:
    case Form::FreeSegment:
    case Form::FreeCircle:
    case Form::FreeArc:
        return none; // set by the model
    case Form::FixedPoint: {
        auto x = c.scalar(0);
        auto y = c.scalar(1);
        if (!x || !y)
            return none;
        return point({*x, *y});
    }
    case Form::LineIntersection: {
        auto l1 = c.line(0);
        auto l2 = c.line(1);
        if (!l1 || !l2)
            return none;
        auto p = meet(*l1, *l2);
        return p ? point(*p) : none;
    }
    case Form::CircleIntersection: {
        const Value* c1 = c.obj(0);
        const Value* c2 = c.obj(1);
        if (!c1 || !c2)
            return none;
        Vec2 d = sub(c2->centre, c1->centre);
        double dist = norm(d);
        if (dist < kTiny)
            return none;
        double a = (c1->radius * c1->radius - c2->radius * c2->radius + dist * dist) / (2 * dist);
        double h2 = c1->radius * c1->radius - a * a;
        if (h2 < -kEqualityTolerance * kEqualityTolerance)
            return none;
        double h = h2 > 0 ? std::sqrt(h2) : 0;
        Vec2 u = mul(d, 1 / dist);
        Vec2 m = add(c1->centre, mul(u, a));
        // Point 1 lies left of the way from the first centre to the second, point 2 right, so
        // the two never swap while they stay apart.
        Vec2 left{-u.y, u.x};
        return point(add(m, mul(left, k.k == 1 ? h : -h)));
    }
    case Form::LineCircleOther: {
        auto l = c.line(0);
        const Value* ci = c.obj(1);
        auto r = c.pt(2);
        if (!l || !ci || !r)
            return none;
        Vec2 d = sub(l->second, l->first);
        double len = norm(d);
        if (len < kTiny)
            return none;
        Vec2 u = mul(d, 1 / len);
        double t0 = dot(sub(ci->centre, l->first), u);
        Vec2 foot = add(l->first, mul(u, t0));
        double dc = norm(sub(ci->centre, foot));
        double h2 = ci->radius * ci->radius - dc * dc;
        if (h2 < -kEqualityTolerance * kEqualityTolerance)
            return none;
        double h = h2 > 0 ? std::sqrt(h2) : 0;
        Vec2 a = add(foot, mul(u, h));
        Vec2 b = sub(foot, mul(u, h));
        return point(norm(sub(a, *r)) >= norm(sub(b, *r)) ? a : b);
    }
    case Form::RayPoint: {
        auto e = c.ends(0);
        auto dist = c.scalar(0);
        if (!e || !dist)
            return none;
        Vec2 d = sub(e->second, e->first);
        double len = norm(d);
        if (len < kTiny)
            return none;
        return point(add(e->first, mul(d, *dist / len)));
    }
    case Form::AxialImage: {
        auto p = c.pt(0);
        auto l = c.line(1);
        if (!p || !l)
            return none;
        return point(reflectInLine(*p, *l));
    }
    case Form::CentralImage: {
        auto p = c.pt(0);
        auto o = c.pt(1);
        if (!p || !o)
            return none;
        return point(sub(mul(*o, 2), *p));
    }
    case Form::Translation: {
        auto p = c.pt(0);
        ExprValue v = evaluate(k.exprs[0], c.model);
        if (!p || !v.ok)
            return none;
        return point({p->x + v.x, p->y + v.y});
    }
    case Form::Rotation: {
        auto p = c.pt(0);
        auto o = c.pt(1);
        auto a = c.scalar(0);
        if (!p || !o || !a)
            return none;
        return point(add(*o, rotate(sub(*p, *o), c.angle(*a))));
    }
    case Form::Homothety: {
        auto p = c.pt(0);
        auto o = c.pt(1);
        auto r = c.scalar(0);
        if (!p || !o || !r)
            return none;
        return point(add(*o, mul(sub(*p, *o), *r)));
    }
    case Form::Similitude: {
        auto p = c.pt(0);
        auto o = c.pt(1);
        auto a = c.scalar(0);
        auto r = c.scalar(1);
        if (!p || !o || !a || !r)
            return none;
        return point(add(*o, mul(rotate(sub(*p, *o), c.angle(*a)), *r)));
    }
    case Form::ProjectionAlong: {
        auto p = c.pt(0);
        auto l = c.line(1);
        auto dir = c.line(2);
        if (!p || !l || !dir)
            return none;
        auto m = meet(*l, {*p, add(*p, sub(dir->second, dir->first))});
        return m ? point(*m) : none;
    }
    case Form::OrthogonalProjection: {
        auto p = c.pt(0);
        auto l = c.line(1);
        if (!p || !l)
            return none;
        Vec2 d = sub(l->second, l->first);
        return point(add(l->first, mul(d, dot(sub(*p, l->first), d) / dot(d, d))));
    }
    case Form::LineThrough:
    case Form::SegmentThrough:
    case Form::RayThrough: {
        auto e = c.ends(0);
        if (!e)
            return none;
        // A line or a ray needs two distinct points; a segment may shrink to a point.
        if (k.form != Form::SegmentThrough && norm(sub(e->second, e->first)) < kTiny)
            return none;
        return twoPoints(e->first, e->second);
    }
    case Form::ParallelLine:
    case Form::PerpendicularLine: {
        auto l = c.line(0);
        auto p = c.pt(1);
        if (!l || !p)
            return none;
        Vec2 d = sub(l->second, l->first);
        if (k.form == Form::PerpendicularLine)
            d = {-d.y, d.x};
        return twoPoints(*p, add(*p, d));
    }
    case Form::Bisector: {
        auto e = c.ends(0);
        if (!e)
            return none;
        Vec2 d = sub(e->second, e->first);
        if (norm(d) < kTiny)
            return none;
        Vec2 m = mul(add(e->first, e->second), 0.5);
        return twoPoints(m, add(m, Vec2{-d.y, d.x}));
    }
    case Form::PointSymmetry: {
        auto o = c.pt(0);
        if (!o)
            return none;
        Value v;
        v.defined = true;
        v.affine = {-1, 0, 2 * o->x, 0, -1, 2 * o->y};
        return v;
    }
    case Form::LineImage: {
        auto l = c.line(0);
        const Value* t = c.obj(1);
        if (!l || !t)
            return none;
        auto apply = [&](Vec2 p) {
            const auto& a = t->affine;
            return Vec2{a[0] * p.x + a[1] * p.y + a[2], a[3] * p.x + a[4] * p.y + a[5]};
        };
        Vec2 p = apply(l->first);
        Vec2 q = apply(l->second);
        if (norm(sub(q, p)) < kTiny)
            return none;
        return twoPoints(p, q);
    }
    case Form::CircleCentrePoint: {
        auto o = c.pt(0);
        auto p = c.pt(1);
        if (!o || !p)
            return none;
        return circle(*o, norm(sub(*p, *o)));
    }
    case Form::CircleDiameter: {
        auto e = c.ends(0);
        if (!e)
            return none;
        return circle(mul(add(e->first, e->second), 0.5), norm(sub(e->second, e->first)) / 2);
    }
    case Form::CircleRadius: {
        auto o = c.pt(0);
        auto r = c.scalar(0);
        if (!o || !r)
            return none;
        return circle(*o, *r);
    }
    case Form::ArcCentre: {
        auto p = c.pt(0);
        auto q = c.pt(1);
        auto o = c.pt(2);
        if (!p || !q || !o)
            return none;
        Vec2 op = sub(*p, *o);
        Vec2 oq = sub(*q, *o);
        if (norm(op) < kTiny || norm(oq) < kTiny)
            return none;
        Value v = circle(*o, norm(op));
        if (!v.defined)
            return none;
        v.start = std::atan2(op.y, op.x);
        double end = std::atan2(oq.y, oq.x);
        double sweep = std::fmod(end - v.start, kTwoPi);
        if (sweep < 0)
            sweep += kTwoPi;
        v.sweep = sweep;
        return v;
    }
    case Form::FrameDiagonal: {
        auto e = c.ends(0);
        if (!e)
            return none;
        Value v;
        v.defined = true;
        v.p = {std::min(e->first.x, e->second.x), std::min(e->first.y, e->second.y)};
        v.q = {std::max(e->first.x, e->second.x), std::max(e->first.y, e->second.y)};
        return v;
    }
    case Form::Polygon: {
        Value v;
        v.defined = true;
        for (std::size_t i = 0; i < k.refs.size(); ++i) {
            auto p = c.pt(i);
            if (!p)
                return none;
            v.vertices.push_back(*p);
        }
        return v;
    }
    case Form::Number: {
        auto n = c.scalar(0);
        return n ? number(*n) : none;
    }
    case Form::GeometricAngle: {
        auto p = c.pt(0);
        auto q = c.pt(1);
        auto r = c.pt(2);
        if (!p || !q || !r)
            return none;
        auto a = degreesBetween(sub(*p, *q), sub(*r, *q));
        return a ? number(std::abs(*a)) : none;
    }
    case Form::VectorAngle: {
        ExprValue u = evaluate(k.exprs[0], c.model);
        ExprValue w = evaluate(k.exprs[1], c.model);
        if (!u.ok || !w.ok)
            return none;
        auto a = degreesBetween({u.x, u.y}, {w.x, w.y});
        return a ? number(*a) : none;
    }
    }
    return none;
}

bool finite(const Value& v) {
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
    if (!p.defined || !q.defined || norm(sub(q.p, p.p)) < kTiny)
        return std::nullopt;
    return std::pair{p.p, q.p};
}

Value evaluateConstruction(const Construction& cons, const FigureModel& model) {
    Value v = evaluateImpl(Context{cons, model});
    if (v.defined && !finite(v))
        return Value{};
    return v;
}

} // namespace talvinor::geometry
