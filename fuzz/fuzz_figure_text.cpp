// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader as a whole text and as added lines (see figure_checks.h);
// the first broken promise aborts.
#include "figure_checks.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talvinor::fuzzing::require(
        talvinor::fuzzing::replayText({reinterpret_cast<const char*>(data), size}));
    return 0;
}
