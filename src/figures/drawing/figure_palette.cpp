// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/figure_palette.h"

#include <array>
#include <string_view>

namespace talvinor::figures {

namespace {

struct NamedInk {
    std::string_view word;
    QRgb rgb;
};

// Shades chosen to stay apart from one another on the cream background and to read as the
// word says; "vert" and "vert foncé", "bleu" and "bleu foncé" differ clearly in lightness.
constexpr std::array<NamedInk, 11> namedInks{{
    {"rouge", qRgb(211, 32, 39)},
    {"bleu", qRgb(30, 100, 230)},
    {"bleu foncé", qRgb(20, 40, 140)},
    {"rose foncé", qRgb(200, 30, 125)},
    {"ciel foncé", qRgb(0, 150, 210)},
    {"vert", qRgb(40, 170, 60)},
    {"vert foncé", qRgb(0, 105, 45)},
    {"gris", qRgb(140, 140, 140)},
    {"gris foncé", qRgb(75, 75, 80)},
    {"jaune foncé", qRgb(215, 160, 0)},
    {"blanc", qRgb(255, 255, 255)},
}};

} // namespace

QColor backgroundColour() {
    return QColor(255, 254, 246);
}

QColor defaultInk() {
    return QColor(26, 30, 58);
}

QColor inkOf(const geometry::Style& style) {
    if (!style.colourWord.empty()) {
        for (const NamedInk& ink : namedInks) {
            if (ink.word == style.colourWord)
                return QColor(ink.rgb);
        }
    }
    if (style.hasColour)
        return QColor(style.colour.r, style.colour.g, style.colour.b);
    return defaultInk();
}

bool isWhite(const geometry::Style& style) {
    return style.colourWord == "blanc";
}

} // namespace talvinor::figures
