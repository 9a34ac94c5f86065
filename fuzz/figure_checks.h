// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets require of a figure: nothing drawn at a place that is not finite, and a
// text that reads back to the same figure; and how two targets read their inputs, as texts or
// as move sequences on the fifteen scripts. Shared with the test that replays the corpora.
#include "figures/scripts/figure_scripts.h"
#include "geometry/figure.h"
#include "geometry/figure_difference.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace talvinor::fuzzing {

// Aborts, for the fuzzer, with what failed.
inline void require(const std::string& why) {
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
}

inline bool finitePlace(geometry::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// What is wrong with the drawn objects: a defined one with a coordinate that is not finite.
inline std::string notFinite(const geometry::Figure& f) {
    for (const auto& item : f.drawItems()) {
        bool finite = finitePlace(item.p1) && finitePlace(item.p2) && finitePlace(item.centre) &&
                      std::isfinite(item.radius) && std::isfinite(item.startAngle) &&
                      std::isfinite(item.sweep);
        for (const auto& v : item.vertices)
            finite = finite && finitePlace(v);
        if (item.defined && !finite)
            return "« " + item.name + " » défini hors des nombres finis";
    }
    return {};
}

// Why the figure's text does not read back to the same figure; empty when it does.
inline std::string reloadDifference(const geometry::Figure& f) {
    const std::string text = f.text();
    geometry::Figure again;
    if (!again.load(text).empty() || again.text() != text)
        return "le texte écrit ne se relit pas à l'identique";
    if (auto why = geometry::drawnDifference(f, again); !why.empty())
        return "relue, la figure diffère : " + why;
    return {};
}

// Arbitrary bytes read as a whole text and as added lines: whenever a text loads, what it writes
// must read back without a diagnostic to the same figure, also after drags of every free point
// (a little, and for one input in three to an extreme place picked by its length), a rename and
// a removal. Empty when every check holds, else what failed.
inline std::string replayText(std::string_view input) {
    geometry::Figure figure;
    figure.load(input);
    if (auto why = reloadDifference(figure); !why.empty())
        return why;
    figure.add(input);
    const double extremes[] = {DBL_MAX, -DBL_MAX, std::numeric_limits<double>::denorm_min(),
                               -0.0,    1e-46,    -1.2345678901234567e-300,
                               1e9,     3e9};
    const double far = extremes[input.size() % std::size(extremes)];
    for (const auto& p : figure.freePoints()) {
        figure.moveFreePoint(p.name, p.position.x + 0.5, p.position.y - 0.25);
        if (input.size() % 3 == 0)
            figure.moveFreePoint(p.name, far, -far);
    }
    if (auto why = notFinite(figure); !why.empty())
        return why;
    if (auto why = reloadDifference(figure); !why.empty())
        return why;
    auto items = figure.drawItems();
    if (!items.empty()) {
        figure.rename(items[input.size() % items.size()].name, "Zz9");
        figure.remove(items[(input.size() / 2) % items.size()].name);
    }
    return reloadDifference(figure);
}

// Moves read from bytes and applied to one of the fifteen figure scripts: an accepted move
// lands on a finite place within the bounds, a refused one changes nothing, nothing drawn is
// ever NaN, and the text written at the end reads back to the same figure (checked once, for
// speed: the shorter sequences the fuzzer also tries check the states on the way).
// Byte 0 picks the figure; then up to 64 records of 17 bytes: an action byte and two doubles as
// raw bits (NaN, infinities and denormals included). The action's low bits pick a free point,
// movable or not; its two top bits move it (0 and 1), put the memorised position back (2) or
// reload the figure from its own text (3). Empty when every check holds, else what failed.
inline std::string replayMoves(std::string_view bytes) {
    using geometry::Figure;
    if (bytes.empty())
        return {};
    Figure f;
    f.load(scripts::figureScript(static_cast<unsigned char>(bytes[0]) % 15 + 1));
    const auto points = f.freePoints();
    constexpr std::size_t record = 17;
    const std::size_t end = std::min(bytes.size(), 1 + 64 * record);
    for (std::size_t at = 1; !points.empty() && at + record <= end; at += record) {
        auto action = static_cast<unsigned char>(bytes[at]);
        double x = 0;
        double y = 0;
        std::memcpy(&x, bytes.data() + at + 1, sizeof x);
        std::memcpy(&y, bytes.data() + at + 1 + sizeof x, sizeof y);
        const std::string& name = points[action % points.size()].name;
        const auto revision = f.revision();
        if (action >> 6 == 2) {
            f.restoreMemorised();
        } else if (action >> 6 == 3) {
            if (!f.load(f.text()).empty())
                return "le texte de la figure ne se relit pas";
        } else if (f.moveFreePoint(name, x, y)) {
            auto p = f.freePoint(name);
            if (!p || !p->defined || !finitePlace(p->position) || std::abs(p->position.x) > 1e9 ||
                std::abs(p->position.y) > 1e9)
                return "« " + name + " » déplacé hors des bornes";
        } else if (f.revision() != revision) {
            return "un déplacement refusé a changé la figure";
        }
        if (auto why = notFinite(f); !why.empty())
            return why;
    }
    return reloadDifference(f);
}

} // namespace talvinor::fuzzing
