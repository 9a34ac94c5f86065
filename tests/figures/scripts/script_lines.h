// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/scripts/figure_scripts.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvinor::scripts::testing {

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> splitCrLf(std::string_view text) {
    // A text that ends in CR LF gives no empty last line, because start then equals the size and
    // the loop stops; an empty text gives no lines at all. A blank line inside is kept:
    // "a\r\n\r\nb" gives "a", "" and "b".
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::vector<std::string> scriptLines(int n) {
    return splitCrLf(figureScript(n));
}

inline bool startsWith(std::string_view s, std::string_view prefix) {
    // substr cuts the count down to what s holds, so an s shorter than prefix compares unequal
    // instead of reading past its end.
    return s.substr(0, prefix.size()) == prefix;
}

// Splits "a, b, c" (or "a,b,c" with sep ",") into its items.
inline std::vector<std::string> splitList(std::string_view s, std::string_view sep) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // There is always at least one item: an empty s gives one empty string, and "a," with sep ","
    // gives "a" and "". sep must not be empty, since start moves on by its size.
    for (;;) {
        const auto end = s.find(sep, start);
        items.emplace_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return items;
        start = end + sep.size();
    }
}

inline constexpr std::string_view nbsp = "\u00A0";

} // namespace talvinor::scripts::testing
