// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

namespace talvinor {

// Standard output and standard error as C++ streams, made at the first call. The window never
// writes on them, and the streams of <iostream> would be made at every start: making them reads
// the C++ locale in, half a megabyte of the library kept in memory for nothing.
std::ostream& standardOutput();
std::ostream& standardError();

} // namespace talvinor
