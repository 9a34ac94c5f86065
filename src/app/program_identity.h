// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace talvinor {

// The program's version, as the build gives it.
std::string_view programVersion();

// The name, version and desktop entry id the application gives the desktop: the window
// manager and the session match the window with its desktop entry and icon by them.
void nameApplication();

} // namespace talvinor
