// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/scripts/figure_scripts.h"

#include <cstddef>

namespace talvinor::scripts::data {
// Serves scripts by number as views straight into the embedded table, without copying; each entry
// carries its own length.
struct Entry {
    const char* bytes;
    std::size_t size;
};
extern const Entry entries[];
extern const std::size_t count;
} // namespace talvinor::scripts::data

namespace talvinor::scripts {

int figureCount() {
    return static_cast<int>(data::count);
}

std::string_view figureScript(int n) {
    if (n < 1 || n > figureCount())
        return {};
    // Figures count from 1, the table from 0.
    const auto& e = data::entries[n - 1];
    return {e.bytes, e.size};
}

} // namespace talvinor::scripts
