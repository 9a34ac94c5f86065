// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

#include <string>

namespace talvinor::geometry {

// The whole text of the figure, CR LF line ends, in the layout groups of a figure script:
// definitions in dependency order with their parameters and attributes, then the directives.
std::string writeText(const FigureModel& model);

} // namespace talvinor::geometry
