// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <string>
#include <string_view>

namespace talvinor::tools {

// One command of talvinor-figure and its answer, without the final line end:
// "+ LINE", "? STATEMENT", "= NAME", "@ NAME", "move NAME X Y", "reset", "reload", "text".
std::string runCommand(geometry::Figure& figure, std::string_view command);

} // namespace talvinor::tools
