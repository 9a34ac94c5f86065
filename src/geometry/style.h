// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace talvinor::geometry {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

enum class NameVertical { Default, Above, Below };
enum class NameHorizontal { Default, Left, Right };
enum class PointMark { Default, Thick, Thin, None };

// The attributes of one "Objet dessinable" line. Unset words keep their Default value.
struct Style {
    // The colour word as written ("rouge", "bleu foncé"), empty for the default colour or RGB.
    std::string colourWord;
    bool hasColour = false; // a named colour or "couleur RVB(r,g,b)" was given
    Rgb colour;             // the named colour's shade, or the RGB parts given
    NameVertical nameVertical = NameVertical::Default;
    NameHorizontal nameHorizontal = NameHorizontal::Default;
    PointMark mark = PointMark::Default;
    bool nameHidden = false; // "nom non dessiné"
    bool hidden = false;     // "non dessiné"
};

} // namespace talvinor::geometry
