// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace talvinor {

// The program takes no argument but --version and --help, each alone. Returns nothing when
// there is no argument and the window is to open; otherwise the exit status, after the answer
// on `out` (0) or a diagnostic on `err` (2).
std::optional<int> answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                                     std::ostream& err);

} // namespace talvinor
