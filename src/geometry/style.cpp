// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/statement_reader.h"
#include "geometry/text_util.h"

#include <array>

namespace talvinor::geometry {

namespace {

// Turns the attribute words of a drawable object into a Style. parseStyle cuts the text at each
// comma followed by a space and tries every piece against the fixed phrases, then parseRgb, then
// the colour table. The first piece that matches nothing stops the reading and is handed back as
// the bad word. No state is kept between calls.
struct NamedColour {
    std::string_view word;
    Rgb shade;
};

constexpr std::array<NamedColour, 11> kColours = {{
    {"rouge", {255, 0, 0}},
    {"bleu", {0, 0, 255}},
    {"bleu foncé", {0, 0, 128}},
    {"rose foncé", {192, 0, 96}},
    {"ciel foncé", {0, 128, 192}},
    {"vert", {0, 192, 0}},
    {"vert foncé", {0, 128, 0}},
    {"gris", {128, 128, 128}},
    {"gris foncé", {64, 64, 64}},
    {"jaune foncé", {192, 160, 0}},
    {"blanc", {255, 255, 255}},
}};

// Three digits at most keep v under 1000, so the sum can't overflow before the range test. "192"
// goes 1, 19, 192; "007" gives 7; "256" is refused.
std::optional<std::uint8_t> colourPart(std::string_view s) {
    if (s.empty() || s.size() > 3)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (!isDigit(c))
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

bool parseRgb(std::string_view w, Rgb& out) {
    constexpr std::string_view head = "couleur RVB(";
    if (!w.starts_with(head) || !w.ends_with(")"))
        return false;
    // The head ends with "(", so a word that also ends with ")" is at least one byte longer and
    // this length can't go below zero.
    std::string_view inner = w.substr(head.size(), w.size() - head.size() - 1);
    std::array<std::uint8_t, 3> parts{};
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = inner.find(',');
        // The first two parts need a comma after them and the last must have none: "1,2" fails on
        // the second part, "1,2,3,4" on the third.
        if ((i < 2) != (comma != std::string_view::npos))
            return false;
        auto p = colourPart(trim(inner.substr(0, comma)));
        if (!p)
            return false;
        parts[static_cast<std::size_t>(i)] = *p;
        inner = i < 2 ? inner.substr(comma + 1) : std::string_view{};
    }
    // Written only once all three parts are valid, so a failure leaves out as it was.
    out = {parts[0], parts[1], parts[2]};
    return true;
}

} // namespace

bool parseStyle(std::string_view words, Style& style, std::string& badWord) {
    // Starting from a fresh Style means nothing is left over from the caller's value. On failure
    // it still holds the words read before the bad one.
    style = Style{};
    words = trim(words);
    if (words.empty())
        return true;
    while (true) {
        // The separator is a comma with a space, so the parts of an RGB colour must be joined by
        // bare commas to stay in one piece.
        std::size_t sep = words.find(", ");
        std::string_view w = trim(words.substr(0, sep));
        bool known = true;
        Rgb rgb;
        if (w == "nom au-dessus")
            style.nameVertical = NameVertical::Above;
        else if (w == "nom au-dessous")
            style.nameVertical = NameVertical::Below;
        else if (w == "nom à droite")
            style.nameHorizontal = NameHorizontal::Right;
        else if (w == "nom à gauche")
            style.nameHorizontal = NameHorizontal::Left;
        else if (w == "marque épaisse")
            style.mark = PointMark::Thick;
        else if (w == "marque fine")
            style.mark = PointMark::Thin;
        else if (w == "marque non dessinée")
            style.mark = PointMark::None;
        else if (w == "nom non dessiné")
            style.nameHidden = true;
        else if (w == "non dessiné")
            style.hidden = true;
        else if (parseRgb(w, rgb)) {
            style.hasColour = true;
            // In "rouge, couleur RVB(1,2,3)" the later colour wins, and the word "rouge" must not
            // stay beside the new shade.
            style.colourWord.clear();
            style.colour = rgb;
        } else {
            known = false;
            for (const NamedColour& c : kColours) {
                if (c.word == w) {
                    style.hasColour = true;
                    style.colourWord = std::string(c.word);
                    style.colour = c.shade;
                    known = true;
                }
            }
        }
        if (!known) {
            badWord = std::string(w);
            return false;
        }
        if (sep == std::string_view::npos)
            return true;
        words = words.substr(sep + 2);
    }
}

} // namespace talvinor::geometry
