// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <string>

namespace talvinor::geometry {

// What first tells two figures apart as they are drawn: an object's name, state, place, extent
// or label, the numbers compared bit for bit; empty when they draw alike. A figure must read back
// from its own text with no difference.
std::string drawnDifference(const Figure& a, const Figure& b);

} // namespace talvinor::geometry
