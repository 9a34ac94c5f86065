// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace talvinor {

// The program takes no argument but --version and --help, each alone. Returns nothing when
// there is no argument and the window is to open; otherwise the exit status: 0 after the answer
// on `out`, 1 when the answer could not be written to `out`, 2 for a refused argument (both with
// a diagnostic on `err`).
std::optional<int> answerCommandLine(std::span<char* const> arguments, std::ostream& out,
                                     std::ostream& err);

} // namespace talvinor
