// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_style.h"

#include <array>
#include <vector>

namespace talvinor::figures {

// Turns the pupil's choice of colour and the style of an object into the French words that the
// figure's text uses. pupilColourWord maps a menu argument to a fixed word, and an index below 0
// or above 4 falls back to "rouge". styleWords gathers the words of a style in a fixed order, and
// attributeLine puts them behind the object's name. No state is kept between calls.
std::string_view pupilColourWord(int index) {
    static constexpr std::array<std::string_view, 5> words = {"rouge", "bleu", "vert foncé",
                                                              "rose foncé", "gris foncé"};
    if (index < 0 || static_cast<std::size_t>(index) >= words.size())
        return words[0];
    return words[static_cast<std::size_t>(index)];
}

std::string styleWords(const geometry::Style& style) {
    std::vector<std::string> words;
    if (style.hasColour) {
        // A colour word takes precedence over the components; without one, red 10, green 20, blue
        // 30 is written "couleur RVB(10,20,30)".
        if (!style.colourWord.empty())
            words.push_back(style.colourWord);
        else
            words.push_back("couleur RVB(" + std::to_string(style.colour.r) + "," +
                            std::to_string(style.colour.g) + "," + std::to_string(style.colour.b) +
                            ")");
    }
    if (style.nameVertical == geometry::NameVertical::Above)
        words.push_back("nom au-dessus");
    else if (style.nameVertical == geometry::NameVertical::Below)
        words.push_back("nom au-dessous");
    if (style.nameHorizontal == geometry::NameHorizontal::Right)
        words.push_back("nom à droite");
    else if (style.nameHorizontal == geometry::NameHorizontal::Left)
        words.push_back("nom à gauche");
    switch (style.mark) {
    case geometry::PointMark::Thick:
        words.push_back("marque épaisse");
        break;
    case geometry::PointMark::Thin:
        words.push_back("marque fine");
        break;
    case geometry::PointMark::None:
        words.push_back("marque non dessinée");
        break;
    case geometry::PointMark::Default:
        break;
    }
    if (style.nameHidden)
        words.push_back("nom non dessiné");
    if (style.hidden)
        words.push_back("non dessiné");
    std::string out;
    for (const std::string& w : words) {
        // An empty out marks the first word, which works because no empty word is ever collected:
        // "bleu" and "nom au-dessus" give "bleu, nom au-dessus", with no comma at either end.
        if (!out.empty())
            out += ", ";
        out += w;
    }
    return out;
}

std::string attributeLine(const std::string& nameOrNotation, const geometry::Style& style) {
    const std::string words = styleWords(style);
    if (words.empty())
        return {};
    return "   Objet dessinable " + nameOrNotation + ", particularités: " + words;
}

} // namespace talvinor::figures
