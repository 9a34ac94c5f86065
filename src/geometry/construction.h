// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

namespace talvinor::geometry {

// The value of a construction from the current values of its arguments; undefined when it
// cannot be computed. Never NaN nor infinite.
Value evaluateConstruction(const Construction& cons, const FigureModel& model);

} // namespace talvinor::geometry
