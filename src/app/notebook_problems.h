// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace talvinor {

// Tells why a notebook cannot be opened: on standard error, and in a window when the program
// was not started from a terminal (from the desktop, where nobody reads standard error) and a
// display is there. Returns the exit status.
int tellNotebookProblems(const std::string& path, const std::vector<std::string>& problems);

} // namespace talvinor
