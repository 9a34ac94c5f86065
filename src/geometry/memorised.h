// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/model.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvinor::geometry {

// The memorised position Cm0 holds Roxy's three numbers and the parameters of free points, in
// the order its names are listed. These keep its values matching its names in number whatever
// happens to the points.

// The name of the memorised position, which no object may take.
inline constexpr std::string_view kMemorisedName = "Cm0";

// How many values a listed name holds: 3 for Roxy, a free point's parameter count, or -1 for a
// name that cannot be memorised.
int memorisedWidth(const FigureModel& model, std::string_view name);

// How many values the listed names hold together; each must be memorisable.
std::size_t memorisedCount(const FigureModel& model, const std::vector<std::string>& names);

// Takes a listed point and its values out of the memorised position, while its definition
// still gives their number; nothing when it is not listed. A position left listing nothing
// goes.
void forgetMemorised(FigureModel& model, std::string_view name);

// Puts every listed free point back at its memorised parameters. False when the figure has no
// memorised values.
bool restoreMemorised(FigureModel& model);

} // namespace talvinor::geometry
