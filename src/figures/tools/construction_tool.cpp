// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_tool.h"

#include "geometry/figure.h"

#include <array>

namespace talvinor::figures {

namespace {

// Describes the construction tools as data and text: the objects to pick, the lines that the
// result adds to the figure, the notations it takes, the name to propose and the question to ask.
// The functions keep no state and share one convention: the position of a pick in the plan gives
// its meaning. For ParallelLine, pick 0 is the line and pick 1 the point, and constructionLines
// reads p[0] and p[1] accordingly. Changing the order of steps in toolPlan therefore means
// changing the functions that index the picks.
constexpr PickStep point(std::u16string_view hint) {
    return {PickKind::Point, hint};
}
constexpr PickStep line(std::u16string_view hint) {
    return {PickKind::Line, hint};
}

// Tries the bases in order, then numbers the first one. The list must not be empty, since its
// first element is read as the stem, and the search ends only when the figure accepts a name.
std::string firstFree(const geometry::Figure& figure,
                      std::initializer_list<std::string_view> bases) {
    for (const std::string_view base : bases)
        if (figure.isValidNewName(base))
            return std::string(base);
    const std::string stem(*bases.begin());
    // The numbering may repeat a base already refused, which costs one more test: with {"d", "d1"}
    // and both taken, it tries d1 again and then returns d2.
    for (int i = 1;; ++i) {
        std::string name = stem + std::to_string(i);
        if (figure.isValidNewName(name))
            return name;
    }
}

// The image of X is proposed as X', then X'', X''', then X'1, X'2 …
std::string primed(const geometry::Figure& figure, const std::string& source) {
    std::string name = source + "'";
    for (int i = 0; i < 3; ++i, name += "'")
        if (figure.isValidNewName(name))
            return name;
    // Numbering starts again from a single prime, not from the longest name tried: once A', A''
    // and A''' are refused, the next candidate is A'1.
    for (int i = 1;; ++i) {
        std::string numbered = source + "'" + std::to_string(i);
        if (figure.isValidNewName(numbered))
            return numbered;
    }
}

// Tells a name such as "A" or "d" from a notation such as "(AB)" or "[AB]" by its first character.
// Only a name can carry a prime to form the name of its image.
bool plainName(const std::string& reference) {
    return !reference.empty() && reference.front() != '(' && reference.front() != '[';
}

// Widens each char to one UTF-16 unit without decoding, so the text must be ASCII: a letter that
// takes two bytes in UTF-8 would become two units.
std::u16string fromUtf8Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new Tool that was given no plan. The hints are views on string literals, which live as long as
// the program, so a plan can be copied and kept freely.
std::optional<ToolPlan> toolPlan(Tool tool) {
    switch (tool) {
    case Tool::RestoreStart:
    case Tool::Undo:
    case Tool::Redo:
    case Tool::CopyImage:
    case Tool::Print:
    case Tool::ExportPdf:
        return std::nullopt;
    case Tool::Midpoint:
        return ToolPlan{
            {point(u"Clique sur le premier point"), point(u"Clique sur le second point")}, true};
    case Tool::Intersection:
        return ToolPlan{
            {line(u"Clique sur la première droite"), line(u"Clique sur la seconde droite")}, true};
    case Tool::OrthogonalProjection:
        return ToolPlan{{point(u"Clique sur le point à projeter"),
                         line(u"Clique sur la droite sur laquelle projeter")},
                        true};
    case Tool::TranslatedPoint:
        return ToolPlan{{point(u"Clique sur le point dont tu veux l'image"),
                         point(u"Clique sur l'origine du vecteur"),
                         point(u"Clique sur l'extrémité du vecteur")},
                        true};
    case Tool::AxialImage:
        return ToolPlan{{point(u"Clique sur le point dont tu veux le symétrique"),
                         line(u"Clique sur l'axe de symétrie")},
                        true};
    case Tool::CentralImage:
        return ToolPlan{{point(u"Clique sur le point dont tu veux le symétrique"),
                         point(u"Clique sur le centre de symétrie")},
                        true};
    case Tool::LineThroughPoints:
        return ToolPlan{{point(u"Clique sur un premier point de la droite"),
                         point(u"Clique sur un second point de la droite")},
                        true};
    case Tool::ParallelLine:
        return ToolPlan{{line(u"Clique sur la droite à laquelle elle sera parallèle"),
                         point(u"Clique sur le point par lequel elle passera")},
                        true};
    case Tool::PerpendicularLine:
        return ToolPlan{{line(u"Clique sur la droite à laquelle elle sera perpendiculaire"),
                         point(u"Clique sur le point par lequel elle passera")},
                        true};
    case Tool::PerpendicularBisector:
        return ToolPlan{{point(u"Clique sur une extrémité du segment"),
                         point(u"Clique sur l'autre extrémité du segment")},
                        true};
    case Tool::LineImage:
        return ToolPlan{{line(u"Clique sur la droite dont tu veux l'image"),
                         {PickKind::Transformation, u"Choisis la transformation"}},
                        true};
    // Rays, segments and triangle sides are unnamed because their notation, made from the picked
    // points, already identifies them; constructionNotations lists those notations.
    case Tool::Ray:
        return ToolPlan{{point(u"Clique sur l'origine de la demi-droite"),
                         point(u"Clique sur un autre point de la demi-droite")},
                        false};
    case Tool::Segment:
        return ToolPlan{{point(u"Clique sur une extrémité du segment"),
                         point(u"Clique sur l'autre extrémité du segment")},
                        false};
    case Tool::TriangleSides:
        return ToolPlan{{point(u"Clique sur le premier sommet"),
                         point(u"Clique sur le deuxième sommet"),
                         point(u"Clique sur le troisième sommet")},
                        false};
    case Tool::CircleThroughPoint:
        return ToolPlan{
            {point(u"Clique sur le centre du cercle"), point(u"Clique sur un point du cercle")},
            true};
    case Tool::CircleOnDiameter:
        return ToolPlan{{point(u"Clique sur une extrémité du diamètre"),
                         point(u"Clique sur l'autre extrémité du diamètre")},
                        true};
    // The name asked for here is the new name of an existing object. Renaming, deleting, colouring
    // and changing a mark have a plan for the pick, but constructionLines returns nothing for
    // them.
    case Tool::Rename:
        return ToolPlan{{{PickKind::OwnObject, u"Clique sur l'objet à renommer"}}, true};
    case Tool::Delete:
        return ToolPlan{{{PickKind::OwnObject, u"Clique sur l'objet à supprimer"}}, false};
    case Tool::Colour:
        return ToolPlan{{{PickKind::OwnObject, u"Clique sur l'objet à colorier"}}, false};
    case Tool::PointMark:
        return ToolPlan{{{PickKind::OwnPoint, u"Clique sur le point à modifier"}}, false};
    }
    return std::nullopt;
}

std::string constructionLines(Tool tool, const std::vector<std::string>& p, const std::string& n) {
    const auto plan = toolPlan(tool);
    // The number of picks must equal the number of steps. This is what guarantees that each p[0],
    // p[1] or p[2] read in the cases below exists.
    if (!plan || p.size() != plan->steps.size())
        return {};
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if (p[i] == p[j])
                return {};
    switch (tool) {
    case Tool::Midpoint:
        return n + " image de " + p[0] + " par la translation de vecteur vec(" + p[0] + "," + p[1] +
               ")/2";
    case Tool::Intersection:
        return n + " point d'intersection des droites " + p[0] + " et " + p[1];
    case Tool::OrthogonalProjection:
        return n + " projeté orthogonal de " + p[0] + " sur " + p[1];
    case Tool::TranslatedPoint:
        // The image of the origin or of the end of the vector itself is still a translation.
        return n + " image de " + p[0] + " par la translation de vecteur vec(" + p[1] + "," + p[2] +
               ")";
    case Tool::AxialImage:
        return n + " image de " + p[0] + " par la symétrie d'axe " + p[1];
    case Tool::CentralImage:
        return n + " image de " + p[0] + " par la symétrie de centre " + p[1];
    case Tool::LineThroughPoints:
        // Point names are joined without a separator, as in usual notation: A' and B give "(A'B)".
        return n + " droite (" + p[0] + p[1] + ")";
    case Tool::ParallelLine:
        return n + " droite parallèle à " + p[0] + " passant par " + p[1];
    case Tool::PerpendicularLine:
        return n + " droite perpendiculaire à " + p[0] + " passant par " + p[1];
    case Tool::PerpendicularBisector:
        return n + " médiatrice du segment [" + p[0] + p[1] + "]";
    case Tool::LineImage:
        return n + " image de la droite " + p[0] + " par la transformation " + p[1];
    case Tool::Ray:
        return "Demi-droite [" + p[0] + p[1] + ")";
    case Tool::Segment:
        return "Segment [" + p[0] + p[1] + "]";
    case Tool::TriangleSides:
        // Three lines in one string, separated by carriage returns. Picks A, B and C give [AB],
        // [BC] and [CA], so the last side closes the triangle on the first vertex.
        return "Segment [" + p[0] + p[1] + "]\rSegment [" + p[1] + p[2] + "]\rSegment [" + p[2] +
               p[0] + "]";
    case Tool::CircleThroughPoint:
        return n + " cercle de centre " + p[0] + " passant par " + p[1];
    case Tool::CircleOnDiameter:
        return n + " cercle de diamètre [" + p[0] + p[1] + "]";
    default:
        return {};
    }
}

// Unlike constructionLines, this does not consult the plan, so each case checks its own number of
// picks. A wrong count, or a tool whose result has a name, gives an empty list.
std::vector<std::string> constructionNotations(Tool tool, const std::vector<std::string>& p) {
    switch (tool) {
    // A ray has one notation for two given points, because [AB) and [BA) start from different
    // origins and are different objects.
    case Tool::Ray:
        if (p.size() == 2)
            return {"[" + p[0] + p[1] + ")"};
        break;
    // A segment has no direction, so both orders are listed: an existing [BA] is the same object
    // as a new [AB].
    case Tool::Segment:
        if (p.size() == 2)
            return {"[" + p[0] + p[1] + "]", "[" + p[1] + p[0] + "]"};
        break;
    // Three sides in both orders make six notations; leaving out an order would let a side already
    // drawn the other way round go unnoticed.
    case Tool::TriangleSides:
        if (p.size() == 3)
            return {"[" + p[0] + p[1] + "]", "[" + p[1] + p[0] + "]", "[" + p[1] + p[2] + "]",
                    "[" + p[2] + p[1] + "]", "[" + p[2] + p[0] + "]", "[" + p[0] + p[2] + "]"};
        break;
    default:
        break;
    }
    return {};
}

std::string proposedName(Tool tool, const std::vector<std::string>& p,
                         const geometry::Figure& figure) {
    switch (tool) {
    case Tool::TranslatedPoint:
    case Tool::AxialImage:
    case Tool::CentralImage:
    case Tool::LineImage:
        // The first pick is the object being transformed, so its name gives the name of the image:
        // A leads to A'. A line picked by its notation, such as (AB), cannot take a prime and gets
        // d', then d'1, d'2 and so on.
        if (!p.empty() && plainName(p[0]))
            return primed(figure, p[0]);
        return firstFree(figure, {"d'"});
    case Tool::Midpoint:
        return firstFree(figure, {"I", "J", "K", "L"});
    case Tool::Intersection:
        return firstFree(figure, {"I", "J", "K", "L", "E", "F", "G"});
    case Tool::OrthogonalProjection:
        return firstFree(figure, {"H", "K", "L"});
    case Tool::LineThroughPoints:
    case Tool::ParallelLine:
    case Tool::PerpendicularLine:
    case Tool::PerpendicularBisector:
        return firstFree(figure, {"d", "d1"});
    case Tool::CircleThroughPoint:
    case Tool::CircleOnDiameter:
        return firstFree(figure, {"c", "c1"});
    case Tool::Rename:
        // Renaming starts from the current name, given by the pick, rather than from a free one.
        if (!p.empty())
            return p[0];
        return {};
    default:
        return {};
    }
}

std::u16string questionFor(Tool tool, const std::vector<std::string>& p) {
    // With no picks the question is still built, with an empty name in it, instead of reading a
    // missing element.
    const std::u16string first = p.empty() ? std::u16string() : fromUtf8Ascii(p[0]);
    switch (tool) {
    case Tool::AxialImage:
    case Tool::CentralImage:
        // The no-break space keeps the colon on the same line as the word before it, as French
        // typography asks.
        return u"Nom du symétrique de " + first + u"\u00A0:";
    case Tool::TranslatedPoint:
        return u"Nom de l'image de " + first + u"\u00A0:";
    case Tool::LineImage:
        return u"Nom de l'image de la droite " + first + u"\u00A0:";
    case Tool::Midpoint:
        return u"Nom du milieu\u00A0:";
    case Tool::Intersection:
        return u"Nom du point d'intersection\u00A0:";
    case Tool::OrthogonalProjection:
        return u"Nom du projeté de " + first + u"\u00A0:";
    case Tool::CircleThroughPoint:
    case Tool::CircleOnDiameter:
        return u"Nom du cercle\u00A0:";
    case Tool::Rename:
        return u"Nouveau nom de " + first + u"\u00A0:";
    default:
        // Among the tools whose plan asks for a name, the four that land here build a line:
        // through two points, parallel, perpendicular and perpendicular bisector. A new named tool
        // of another kind needs its own case.
        return u"Nom de la droite\u00A0:";
    }
}

} // namespace talvinor::figures
