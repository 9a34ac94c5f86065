#include "geometry/free_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace talvinor::geometry {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double normalizeAngle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0)
        a += kTwoPi;
    return a;
}

} // namespace

int parameterCount(Form form) {
    return form == Form::FreePlane || form == Form::FreeFrame ? 2 : 1;
}

void defaultParams(Form form, double params[2]) {
    params[0] = form == Form::FreePlane || form == Form::FreeCircle ? 0 : 0.5;
    params[1] = form == Form::FreePlane ? 0 : 0.5;
}

std::optional<Vec2> placeOf(Form form, const Value* host, const double params[2]) {
    if (form == Form::FreePlane)
        return Vec2{params[0], params[1]};
    if (!host || !host->defined)
        return std::nullopt;
    switch (form) {
    case Form::FreeFrame:
        return Vec2{host->p.x + params[0] * (host->q.x - host->p.x),
                    host->p.y + params[1] * (host->q.y - host->p.y)};
    case Form::FreeSegment:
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

bool nearestParams(Form form, const Value* host, Vec2 w, double params[2]) {
    if (!std::isfinite(w.x) || !std::isfinite(w.y))
        return false;
    if (form == Form::FreePlane) {
        params[0] = std::clamp(w.x, -1e9, 1e9);
        params[1] = std::clamp(w.y, -1e9, 1e9);
        return true;
    }
    if (!host || !host->defined)
        return false;
    switch (form) {
    case Form::FreeFrame: {
        double dx = host->q.x - host->p.x;
        double dy = host->q.y - host->p.y;
        params[0] = dx == 0 ? 0.5 : std::clamp((w.x - host->p.x) / dx, 0.0, 1.0);
        params[1] = dy == 0 ? 0.5 : std::clamp((w.y - host->p.y) / dy, 0.0, 1.0);
        return true;
    }
    case Form::FreeSegment: {
        double dx = host->q.x - host->p.x;
        double dy = host->q.y - host->p.y;
        double len2 = dx * dx + dy * dy;
        params[0] = len2 == 0 ? 0.5
                              : std::clamp(((w.x - host->p.x) * dx + (w.y - host->p.y) * dy) / len2,
                                           0.0, 1.0);
        return true;
    }
    case Form::FreeCircle: {
        double dx = w.x - host->centre.x;
        double dy = w.y - host->centre.y;
        if (dx == 0 && dy == 0)
            return true; // the centre is as near to every place: stay
        params[0] = std::atan2(dy, dx);
        return true;
    }
    case Form::FreeArc: {
        double dx = w.x - host->centre.x;
        double dy = w.y - host->centre.y;
        if (host->sweep <= 0) {
            params[0] = 0;
            return true;
        }
        if (dx == 0 && dy == 0)
            return true;
        double along = normalizeAngle(std::atan2(dy, dx) - host->start);
        if (along <= host->sweep) {
            params[0] = along / host->sweep;
            return true;
        }
        // Outside the arc: the nearer end, measured around the circle.
        double pastEnd = along - host->sweep;
        double beforeStart = kTwoPi - along;
        params[0] = pastEnd < beforeStart ? 1.0 : 0.0;
        return true;
    }
    default:
        return false;
    }
}

Rect reachOf(Form form, const Value* host, Vec2 current) {
    Rect r{current.x, current.y, current.x, current.y};
    if (form == Form::FreePlane || !host || !host->defined)
        return r;
    switch (form) {
    case Form::FreeFrame:
    case Form::FreeSegment:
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
        Rect box{std::min(s.x, e.x), std::min(s.y, e.y), std::max(s.x, e.x), std::max(s.y, e.y)};
        // The arc reaches an axis extreme when it passes that direction.
        for (int k = 0; k < 4; ++k) {
            double a = k * std::numbers::pi / 2;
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
