// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace talvinor::geometry::testing {

// Lines joined by CR LF, as the scripts are written.
inline std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

// Loads the text and fails the test on any diagnostic.
inline void loadClean(Figure& f, const std::string& text) {
    auto diagnostics = f.load(text);
    for (const auto& d : diagnostics)
        ADD_FAILURE() << d.text();
}

inline Vec2 pointOf(const Figure& f, std::string_view name) {
    auto item = f.item(name);
    EXPECT_TRUE(item && item->defined) << name;
    return item ? item->p1 : Vec2{};
}

} // namespace talvinor::geometry::testing
