// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace talvinor::scripts {

// How many scripts are embedded: figure1.txt to figureN.txt.
int figureCount();

// The embedded script of figure n (1 to figureCount()) as UTF-8 with CR LF line ends; empty for
// any other n.
std::string_view figureScript(int n);

} // namespace talvinor::scripts
