// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/free_point.h"

#include "geometry/bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace talvinor::geometry {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double normalizeAngle(double a) {
    // fmod keeps the sign of its argument, hence the turn added below: -5pi/2 becomes -pi/2, then
    // 3pi/2.
    a = std::fmod(a, kTwoPi);
    if (a < 0)
        a += kTwoPi;
    return a;
}

// The parameters of the allowed place nearest to w, which lies within ±kNumberLimit; NaN only
// when the host's own numbers are out of range.
void nearestRaw(Form form, const Value& host, Vec2 w, double params[2]) {
    switch (form) {
    case Form::FreeFrame: {
        double dx = host.q.x - host.p.x;
        double dy = host.q.y - host.p.y;
        // Each parameter is the fraction of the way from p to q on its axis: with p.x = 2, q.x = 6
        // and w.x = 3 it is 0.25. It can fall outside 0 to 1 here; nearestParams() bounds it. On a
        // flat axis every fraction gives the same place, and 0.5 avoids dividing by zero.
        params[0] = dx == 0 ? 0.5 : (w.x - host.p.x) / dx;
        params[1] = dy == 0 ? 0.5 : (w.y - host.p.y) / dy;
        return;
    }
    case Form::FreeSegment: {
        double dx = host.q.x - host.p.x;
        double dy = host.q.y - host.p.y;
        double len2 = dx * dx + dy * dy;
        // Projects w on the line through p and q: for p (0, 0), q (4, 0) and w (3, 5) this gives
        // 12 / 16 = 0.75. A segment of no length takes the middle.
        params[0] = len2 == 0 ? 0.5 : ((w.x - host.p.x) * dx + (w.y - host.p.y) * dy) / len2;
        return;
    }
    case Form::FreeCircle: {
        double dx = w.x - host.centre.x;
        double dy = w.y - host.centre.y;
        // The centre is as near to every place: stay.
        if (dx != 0 || dy != 0)
            params[0] = std::atan2(dy, dx);
        return;
    }
    case Form::FreeArc: {
        double dx = w.x - host.centre.x;
        double dy = w.y - host.centre.y;
        // An arc without sweep has a single place, and dividing by the sweep below would fail.
        if (host.sweep <= 0) {
            params[0] = 0;
            return;
        }
        if (dx == 0 && dy == 0)
            return;
        // The angle travelled counter-clockwise from the start of the arc. With start 3pi/2, sweep
        // pi and w in direction 0, it is pi/2, so the parameter is 0.5.
        double along = normalizeAngle(std::atan2(dy, dx) - host.start);
        if (along <= host.sweep) {
            params[0] = along / host.sweep;
            return;
        }
        // Outside the arc: the nearer end, measured around the circle.
        double pastEnd = along - host.sweep;
        // With a sweep of pi/2 and w at pi from the start, the end is pi/2 away and the start pi,
        // so the end wins. A tie goes to the start.
        double beforeStart = kTwoPi - along;
        params[0] = pastEnd < beforeStart ? 1.0 : 0.0;
        return;
    }
    default:
        return;
    }
}

} // namespace

int parameterCount(Form form) {
    // Forms with one parameter leave params[1] unused, though the arrays always have room for two.
    return form == Form::FreePlane || form == Form::FreeFrame ? 2 : 1;
}

bool hasUnitParams(Form form) {
    // These forms store fractions of their host; the plane stores coordinates and the circle an
    // angle, which are not held to the unit range.
    return form == Form::FreeFrame || form == Form::FreeSegment || form == Form::FreeArc;
}

double boundedParam(Form form, double v) {
    return hasUnitParams(form) ? boundedUnit(v) : bounded(v);
}

void defaultParams(Form form, double params[2]) {
    // The origin in the plane, angle 0 on a circle, and the middle of a frame, segment or arc.
    params[0] = form == Form::FreePlane || form == Form::FreeCircle ? 0 : 0.5;
    params[1] = form == Form::FreePlane ? 0 : 0.5;
}

std::optional<Vec2> placeOf(Form form, const Value* host, const double params[2]) {
    // Tested before the host, because a point free in the plane has none.
    if (form == Form::FreePlane)
        return Vec2{params[0], params[1]};
    if (!host || !host->defined)
        return std::nullopt;
    switch (form) {
    case Form::FreeFrame:
        return Vec2{host->p.x + params[0] * (host->q.x - host->p.x),
                    host->p.y + params[1] * (host->q.y - host->p.y)};
    case Form::FreeSegment:
        // One fraction serves both axes, which keeps the point on the segment; the frame takes one
        // for each.
        return Vec2{host->p.x + params[0] * (host->q.x - host->p.x),
                    host->p.y + params[0] * (host->q.y - host->p.y)};
    case Form::FreeCircle:
        return Vec2{host->centre.x + host->radius * std::cos(params[0]),
                    host->centre.y + host->radius * std::sin(params[0])};
    case Form::FreeArc: {
        double a = host->start + params[0] * host->sweep;
        return Vec2{host->centre.x + host->radius * std::cos(a),
                    host->centre.y + host->radius * std::sin(a)};
    }
    default:
        return std::nullopt;
    }
}

bool nearestParams(Form form, const Value* host, Vec2 wanted, double params[2]) {
    // Must come before the clamp, which would turn an infinity into a bound and let a NaN through.
    if (!std::isfinite(wanted.x) || !std::isfinite(wanted.y))
        return false;
    // Farther than the bounds every place counts as at the bounds; this also keeps the products
    // below finite for the largest doubles.
    Vec2 w{std::clamp(wanted.x, -kNumberLimit, kNumberLimit),
           std::clamp(wanted.y, -kNumberLimit, kNumberLimit)};
    // Works on a copy that starts from the current parameters: a case that nearestRaw() leaves
    // alone, such as w at the centre of a circle, keeps the point where it is, and a failure
    // leaves the caller's values unchanged.
    double found[2] = {params[0], params[1]};
    if (form == Form::FreePlane) {
        found[0] = w.x;
        found[1] = w.y;
    } else if (!isFree(form) || !host || !host->defined) {
        return false;
    } else {
        nearestRaw(form, *host, w, found);
    }
    for (int k = 0; k < parameterCount(form); ++k) {
        if (std::isnan(found[k]))
            return false;
        found[k] = boundedParam(form, found[k]);
    }
    params[0] = found[0];
    params[1] = found[1];
    return true;
}

Rect reachOf(Form form, const Value* host, Vec2 current) {
    // A rectangle of no size at the current place, returned as it is when there is no defined host
    // to measure.
    Rect r{current.x, current.y, current.x, current.y};
    if (form == Form::FreePlane || !host || !host->defined)
        return r;
    switch (form) {
    case Form::FreeFrame:
    case Form::FreeSegment:
        // p and q may be any two opposite corners, so the bounds are sorted here.
        return {std::min(host->p.x, host->q.x), std::min(host->p.y, host->q.y),
                std::max(host->p.x, host->q.x), std::max(host->p.y, host->q.y)};
    case Form::FreeCircle:
        return {host->centre.x - host->radius, host->centre.y - host->radius,
                host->centre.x + host->radius, host->centre.y + host->radius};
    case Form::FreeArc: {
        auto at = [&](double a) {
            return Vec2{host->centre.x + host->radius * std::cos(a),
                        host->centre.y + host->radius * std::sin(a)};
        };
        Vec2 s = at(host->start);
        Vec2 e = at(host->start + host->sweep);
        // The box of the two ends alone, which misses any part of the arc that bulges beyond them.
        Rect box{std::min(s.x, e.x), std::min(s.y, e.y), std::max(s.x, e.x), std::max(s.y, e.y)};
        // The arc reaches an axis extreme when it passes that direction.
        for (int k = 0; k < 4; ++k) {
            double a = k * std::numbers::pi / 2;
            // For start pi/4 and sweep pi/2, direction pi/2 is pi/4 along the arc and widens the
            // box to the top of the circle; direction 0 is 7pi/4 along, beyond the sweep, and is
            // passed over.
            if (normalizeAngle(a - host->start) <= host->sweep) {
                Vec2 p = at(a);
                box.xmin = std::min(box.xmin, p.x);
                box.xmax = std::max(box.xmax, p.x);
                box.ymin = std::min(box.ymin, p.y);
                box.ymax = std::max(box.ymax, p.y);
            }
        }
        return box;
    }
    default:
        return r;
    }
}

} // namespace talvinor::geometry
