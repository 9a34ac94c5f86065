// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <string_view>

namespace talvinor::figures {

// Moves a free point by one arrow-key step of the given length in the plane, in the direction
// (dx, dy). A point held on a segment, a circle or an arc goes the whole step along it rather
// than the short way that pushing across it would give. False when the point cannot move.
bool stepFreePoint(geometry::Figure& figure, std::string_view name, double dx, double dy,
                   double length);

} // namespace talvinor::figures
