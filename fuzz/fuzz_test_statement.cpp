// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes as test statements (and names) to a figure of the shipped scripts.
#include "figures/scripts/figure_scripts.h"
#include "geometry/figure.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for the whole run. Being const, it limits the target to
    // const queries, so each input is put to the same figure.
    static const talvinor::geometry::Figure base = [] {
        talvinor::geometry::Figure f;
        f.load(talvinor::scripts::figureScript(4));
        f.add("A' image de A par la symétrie d'axe d\rSegment [A'B]");
        return f;
    }();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    talvinor::geometry::Diagnostic why;
    int result = base.test(input, &why);
    // The result must be 0, 1 or 2, and 2 must come with a message in why.
    if (result < 0 || result > 2 || (result == 2 && why.message.empty()))
        std::abort();
    // The results are dropped: here only a crash or a sanitizer report counts.
    base.value(input);
    base.item(input);
    base.kindOf(input);
    base.isValidNewName(input);
    base.optionForbidden(input);
    return 0;
}
