// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the notebook reader (see notebook_checks.h); the first broken promise
// aborts.
#include "figure_checks.h"
#include "notebook_checks.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    talvinor::fuzzing::require(
        talvinor::fuzzing::replayNotebook({reinterpret_cast<const char*>(data), size}));
    return 0;
}
