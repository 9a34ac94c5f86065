// Feeds arbitrary bytes to the reader as a whole text and as added lines; whenever a text
// loads, what it writes must read back without a diagnostic to the same figure, also after drags
// (a little, and to an extreme place), a rename and a removal.
#include "figure_checks.h"
#include "geometry/figure.h"

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using talvinor::fuzzing::notFinite;
    using talvinor::fuzzing::reloadDifference;
    using talvinor::fuzzing::require;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    talvinor::geometry::Figure figure;
    figure.load(input);
    require(reloadDifference(figure));
    // The same bytes as lines added to what loaded, then drags of every free point.
    figure.add(input);
    const double extremes[] = {DBL_MAX, -DBL_MAX, std::numeric_limits<double>::denorm_min(),
                               -0.0,    1e-46,    -1.2345678901234567e-300,
                               1e9,     3e9};
    const double far = extremes[size % std::size(extremes)];
    for (const auto& p : figure.freePoints()) {
        figure.moveFreePoint(p.name, p.position.x + 0.5, p.position.y - 0.25);
        if (size % 3 == 0)
            figure.moveFreePoint(p.name, far, -far);
    }
    require(notFinite(figure));
    require(reloadDifference(figure));
    // Renaming and removing must leave a text that reads back cleanly.
    auto items = figure.drawItems();
    if (!items.empty()) {
        figure.rename(items[size % items.size()].name, "Zz9");
        figure.remove(items[(size / 2) % items.size()].name);
    }
    require(reloadDifference(figure));
    return 0;
}
