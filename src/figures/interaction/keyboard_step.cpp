// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/keyboard_step.h"

#include <cmath>

namespace talvinor::figures {

bool stepFreePoint(geometry::Figure& figure, std::string_view name, double dx, double dy,
                   double length) {
    const auto point = figure.freePoint(name);
    if (!point || !point->movable || !(length > 0.0))
        return false;
    const double norm = std::hypot(dx, dy);
    if (!(norm > 0.0))
        return false;
    const geometry::Vec2 p = point->position;
    if (!figure.moveFreePoint(name, p.x + dx / norm * length, p.y + dy / norm * length))
        return false;
    const auto moved = figure.freePoint(name);
    const double mx = moved->position.x - p.x;
    const double my = moved->position.y - p.y;
    const double went = std::hypot(mx, my);
    // Pushed at a slant against its curve, the point went only part of the way: go again the
    // full length in the direction it took.
    if (went > 1e-12 && went < 0.9 * length)
        figure.moveFreePoint(name, p.x + mx / went * length, p.y + my / went * length);
    return true;
}

} // namespace talvinor::figures
