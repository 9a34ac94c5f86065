// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/scripts/figure_scripts.h"
#include "geometry/figure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace talvinor::scripts::testing {

using geometry::Figure;
using geometry::Vec2;

inline std::string describe(const std::vector<geometry::Diagnostic>& diagnostics) {
    std::string s;
    for (const auto& d : diagnostics)
        s += d.text() + "\n";
    return s;
}

// Figure n built from its embedded script; a missing script or a diagnostic fails the calling
// test.
inline Figure loadFigure(int n) {
    Figure f;
    EXPECT_FALSE(figureScript(n).empty()) << "figure " << n << " has no script";
    const auto diagnostics = f.load(figureScript(n));
    EXPECT_TRUE(diagnostics.empty()) << "figure " << n << ":\n" << describe(diagnostics);
    return f;
}

// texte_actuel then recharger_texte, as the program does after every completion.
inline void reload(Figure& f) {
    const auto text = f.text();
    const auto diagnostics = f.load(text);
    EXPECT_TRUE(diagnostics.empty()) << describe(diagnostics);
}

// ajouter_texte with lines the program sends; they must all be accepted.
inline void send(Figure& f, std::string_view lines) {
    const auto d = f.add(lines);
    EXPECT_FALSE(d.has_value()) << lines << "\n" << (d ? d->text() : "");
}

inline bool isDefined(const Figure& f, std::string_view name) {
    const auto item = f.item(name);
    return item && item->defined;
}

// Where a point stands; a missing or undefined point fails the calling test.
inline Vec2 at(const Figure& f, std::string_view name) {
    const auto item = f.item(name);
    EXPECT_TRUE(item && item->defined) << name << " should be a defined point";
    return item && item->defined ? item->p1 : Vec2{1e9, 1e9};
}

inline double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline double valueOf(const Figure& f, std::string_view name) {
    const auto v = f.value(name);
    EXPECT_TRUE(v.has_value()) << name << " should be a defined number";
    return v.value_or(-1e9);
}

// The text shown in place of an object's name: its "A la place de" text with \val resolved.
inline std::string labelOf(const Figure& f, std::string_view name) {
    const auto item = f.item(name);
    if (!item || !item->label)
        return {};
    std::string s;
    for (const auto& run : *item->label)
        s += run.kind == geometry::LabelRun::Kind::Text
                 ? run.text
                 : "^" + run.hatPoints[0] + run.hatPoints[1] + run.hatPoints[2];
    return s;
}

inline constexpr std::string_view tstIsOne = "Teste égalité des valeurs de tst et 1";

} // namespace talvinor::scripts::testing
