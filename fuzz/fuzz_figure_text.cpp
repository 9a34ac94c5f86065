// Feeds arbitrary bytes to the reader as a whole text and as added lines; whenever a text
// loads, what it writes must read back without a diagnostic and write again unchanged.
#include "geometry/figure.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    talvinor::geometry::Figure figure;
    figure.load(input);
    std::string once = figure.text();
    talvinor::geometry::Figure again;
    if (!again.load(once).empty() || again.text() != once)
        std::abort();
    // The same bytes as lines added to what loaded, then a drag of every free point.
    figure.add(input);
    for (const auto& p : figure.freePoints())
        figure.moveFreePoint(p.name, p.position.x + 0.5, p.position.y - 0.25);
    for (const auto& item : figure.drawItems()) {
        if (!std::isfinite(item.p1.x) || !std::isfinite(item.p1.y) || !std::isfinite(item.radius) ||
            !std::isfinite(item.sweep))
            std::abort();
    }
    // Renaming and removing must leave a text that reads back cleanly.
    auto items = figure.drawItems();
    if (!items.empty()) {
        figure.rename(items[size % items.size()].name, "Zz9");
        figure.remove(items[(size / 2) % items.size()].name);
    }
    talvinor::geometry::Figure after;
    std::string last = figure.text();
    if (!after.load(last).empty() || after.text() != last)
        std::abort();
    return 0;
}
