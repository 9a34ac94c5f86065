// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/tool_table.h"

#include "figures/tools/construction_style.h"
#include "figures/tools/tool_effects.h"
#include "geometry/figure.h"

#include <initializer_list>

namespace talvinor::figures {

namespace {

// Describes the construction and change tools as data: menu rows, the steps to take, and functions
// that turn the picks into the engine's text, a proposed name and a question. Each menu group has
// a function returning its descriptors, and toolTable() joins them once into one constant list.
// When a tool is finished its effect runs; buildObjects() gets its text through toolLines(), which
// checks the picks before calling the descriptor's own function. The picks are plain strings read
// by position, so steps and text functions must agree on their order.
constexpr PickStep point(std::u16string_view hint) {
    return {PickKind::Point, hint};
}
constexpr PickStep line(std::u16string_view hint) {
    return {PickKind::Line, hint};
}

// Tries the bases in order of preference, then numbers the first one until the figure accepts a
// name. The list must not be empty, since its first entry is read without a check.
std::string firstFree(const geometry::Figure& figure,
                      std::initializer_list<std::string_view> bases) {
    for (const std::string_view base : bases)
        if (figure.isValidNewName(base))
            return std::string(base);
    // With I, J, K and L all refused, the next tries are I1, I2, I3 and so on; the other bases are
    // not numbered.
    const std::string stem(*bases.begin());
    for (int i = 1;; ++i) {
        std::string name = stem + std::to_string(i);
        if (figure.isValidNewName(name))
            return name;
    }
}

// The image of X is proposed as X', then X'', X''', then X'1, X'2 …; the image of an object
// known by its notation as d', d'1 …
std::string imageName(const Picks& p, const geometry::Figure& figure) {
    // An object known by a notation such as (AB) or [AB] cannot simply take a prime, so it gets a
    // name from d' instead. The emptiness tests come first because front() needs a character.
    const bool plain = !p.empty() && !p[0].empty() && p[0].front() != '(' && p[0].front() != '[';
    if (!plain)
        return firstFree(figure, {"d'"});
    std::string name = p[0] + "'";
    // The prime is added after a refused try, so A gives A', A'' and A''' in turn. For a pick
    // already called A', the three tries are A'', A''' and A''''.
    for (int i = 0; i < 3; ++i, name += "'")
        if (figure.isValidNewName(name))
            return name;
    // Numbering starts again from a single added prime: A gives A'1, then A'2, and not A'''1.
    for (int i = 1;; ++i) {
        std::string numbered = p[0] + "'" + std::to_string(i);
        if (figure.isValidNewName(numbered))
            return numbered;
    }
}

std::string lineName(const Picks&, const geometry::Figure& figure) {
    // With d and d1 both refused, firstFree() numbers the stem d: it meets d1 once more, then goes
    // on to d2.
    return firstFree(figure, {"d", "d1"});
}

std::string circleName(const Picks&, const geometry::Figure& figure) {
    return firstFree(figure, {"c", "c1"});
}

// The first object taken, for a question; the names the figure accepts are ASCII.
std::u16string firstPick(const Picks& p) {
    // Copies each char into one UTF-16 unit, which is right for ASCII only; other UTF-8 text would
    // need a real conversion.
    return p.empty() ? std::u16string() : std::u16string(p[0].begin(), p[0].end());
}

std::u16string symmetricQuestion(const Picks& p) {
    // The no-break space keeps the colon on the same line as the word before it, as French spacing
    // wants.
    return u"Nom du symétrique de " + firstPick(p) + u"\u00A0:";
}

std::u16string lineQuestion(const Picks&) {
    return u"Nom de la droite\u00A0:";
}

std::u16string circleQuestion(const Picks&) {
    return u"Nom du cercle\u00A0:";
}

std::vector<Notation> segment(const std::string& a, const std::string& b) {
    // One notation with its two spellings: A and B give [AB] as written and [BA] as reversed,
    // since both name the same segment.
    return {{"[" + a + b + "]", "[" + b + a + "]"}};
}

// Menu 2-1: points.
std::vector<ToolDescriptor> pointTools() {
    // In every descriptor p[0] is what the first step took, p[1] the second. Reordering the steps
    // means changing the indices in its text functions as well.
    return {
        {.rows = {{"2-1-1", u"Milieu de deux points"}},
         .steps = {point(u"Clique sur le premier point"), point(u"Clique sur le second point")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // The midpoint is written as the first point moved by half the vector to the
                 // second. With A at (0, 0) and B at (4, 2), the half vector is (2, 1), which
                 // leads to (2, 1).
                 return n + " image de " + p[0] + " par la translation de vecteur vec(" + p[0] +
                        "," + p[1] + ")/2";
             },
         .proposal =
             [](const Picks&, const geometry::Figure& f) {
                 return firstFree(f, {"I", "J", "K", "L"});
             },
         .question = [](const Picks&) { return std::u16string(u"Nom du milieu\u00A0:"); },
         .effect = buildObjects},
        {.rows = {{"2-1-2", u"Point d'intersection de deux droites"}},
         .steps = {line(u"Clique sur la première droite"), line(u"Clique sur la seconde droite")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 return n + " point d'intersection des droites " + p[0] + " et " + p[1];
             },
         .proposal =
             [](const Picks&, const geometry::Figure& f) {
                 // Seven letters are tried before any number; if all are refused, I1 follows.
                 return firstFree(f, {"I", "J", "K", "L", "E", "F", "G"});
             },
         .question =
             [](const Picks&) { return std::u16string(u"Nom du point d'intersection\u00A0:"); },
         .effect = buildObjects},
        {.rows = {{"2-1-3", u"Projeté orthogonal d'un point sur une droite"}},
         .steps = {point(u"Clique sur le point à projeter"),
                   line(u"Clique sur la droite sur laquelle projeter")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // The point comes first and the line second, so picks M and (AB) with the name H
                 // give "H projeté orthogonal de M sur (AB)".
                 return n + " projeté orthogonal de " + p[0] + " sur " + p[1];
             },
         .proposal =
             [](const Picks&, const geometry::Figure& f) {
                 return firstFree(f, {"H", "K", "L"});
             },
         .question =
             [](const Picks& p) { return u"Nom du projeté de " + firstPick(p) + u"\u00A0:"; },
         .effect = buildObjects},
    };
}

// Menu 2-1-9: images of a point.
std::vector<ToolDescriptor> pointImageTools() {
    // The object to transform must stay the first step here: imageName() builds the proposal from
    // p[0], and the questions name p[0] through firstPick().
    return {
        {.rows = {{"2-1-9-1", u"par une translation"}},
         .steps = {point(u"Clique sur le point dont tu veux l'image"),
                   point(u"Clique sur l'origine du vecteur"),
                   point(u"Clique sur l'extrémité du vecteur")},
         // The image of the origin or of the end of the vector itself is still a translation.
         .lines =
             [](const Picks& p, const std::string& n) {
                 return n + " image de " + p[0] + " par la translation de vecteur vec(" + p[1] +
                        "," + p[2] + ")";
             },
         .proposal = imageName,
         .question =
             [](const Picks& p) { return u"Nom de l'image de " + firstPick(p) + u"\u00A0:"; },
         .effect = buildObjects},
        {.rows = {{"2-1-9-2", u"par une symétrie axiale"}},
         .steps = {point(u"Clique sur le point dont tu veux le symétrique"),
                   line(u"Clique sur l'axe de symétrie")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // The axis goes in as it was picked, by name or by notation, so a line known as
                 // (BC) reads "d'axe (BC)".
                 return n + " image de " + p[0] + " par la symétrie d'axe " + p[1];
             },
         .proposal = imageName,
         .question = symmetricQuestion,
         .effect = buildObjects},
        {.rows = {{"2-1-9-3", u"par une symétrie centrale"}},
         .steps = {point(u"Clique sur le point dont tu veux le symétrique"),
                   point(u"Clique sur le centre de symétrie")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 return n + " image de " + p[0] + " par la symétrie de centre " + p[1];
             },
         .proposal = imageName,
         .question = symmetricQuestion,
         .effect = buildObjects},
    };
}

// Menu 2-2-1: straight lines.
std::vector<ToolDescriptor> lineTools() {
    // Designated initialisers must follow the order in which ToolDescriptor declares its members,
    // and those left out keep their defaults.
    return {
        {.rows = {{"2-2-1-1", u"passant par deux points"}},
         .steps = {point(u"Clique sur un premier point de la droite"),
                   point(u"Clique sur un second point de la droite")},
         .lines = [](const Picks& p,
                     const std::string& n) { return n + " droite (" + p[0] + p[1] + ")"; },
         .proposal = lineName,
         .question = lineQuestion,
         .effect = buildObjects},
        {.rows = {{"2-2-1-2", u"parallèle à une droite passant par un point"}},
         .steps = {line(u"Clique sur la droite à laquelle elle sera parallèle"),
                   point(u"Clique sur le point par lequel elle passera")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // The given line is the first pick and the point the second: d and A with the
                 // name d1 give "d1 droite parallèle à d passant par A".
                 return n + " droite parallèle à " + p[0] + " passant par " + p[1];
             },
         .proposal = lineName,
         .question = lineQuestion,
         .effect = buildObjects},
        {.rows = {{"2-2-1-3", u"perpendiculaire à une droite passant par un point"}},
         .steps = {line(u"Clique sur la droite à laquelle elle sera perpendiculaire"),
                   point(u"Clique sur le point par lequel elle passera")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 return n + " droite perpendiculaire à " + p[0] + " passant par " + p[1];
             },
         .proposal = lineName,
         .question = lineQuestion,
         .effect = buildObjects},
        {.rows = {{"2-2-1-4", u"médiatrice d'un segment"}},
         .steps = {point(u"Clique sur une extrémité du segment"),
                   point(u"Clique sur l'autre extrémité du segment")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // The segment is spelled from its two ends; the steps take points, so no segment
                 // object has to be picked.
                 return n + " médiatrice du segment [" + p[0] + p[1] + "]";
             },
         .proposal = lineName,
         .question = lineQuestion,
         .effect = buildObjects},
        {.rows = {{"2-2-1-6", u"image d'une droite par une transformation"}},
         .steps = {line(u"Clique sur la droite dont tu veux l'image"),
                   {PickKind::Transformation, u"Choisis la transformation"}},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // p[1] is the name of a transformation. It comes from the chooser that ToolRunner
                 // opens as soon as the line is taken, not from a click on the figure.
                 return n + " image de la droite " + p[0] + " par la transformation " + p[1];
             },
         .proposal = imageName,
         .question =
             [](const Picks& p) {
                 return u"Nom de l'image de la droite " + firstPick(p) + u"\u00A0:";
             },
         .effect = buildObjects},
    };
}

// Menus 2-2-2 and 2-2-3: rays and segments, known by their notations.
std::vector<ToolDescriptor> segmentTools() {
    // These tools ignore the name passed to lines and give no question or proposal. Their unnamed
    // function lists the notations instead, which buildObjects() looks up in the figure and then
    // adds to the pupil's objects.
    return {
        {.rows = {{"2-2-2", u"Demi-droite"}},
         .steps = {point(u"Clique sur l'origine de la demi-droite"),
                   point(u"Clique sur un autre point de la demi-droite")},
         .lines = [](const Picks& p,
                     const std::string&) { return "Demi-droite [" + p[0] + p[1] + ")"; },
         .unnamed =
             [](const Picks& p) {
                 // The reversed spelling is left empty because [AB) and [BA) are different rays:
                 // having one must not prevent building the other.
                 return std::vector<Notation>{{"[" + p[0] + p[1] + ")", ""}};
             },
         .effect = buildObjects},
        {.rows = {{"2-2-3-1", u"défini par ses deux extrémités"}},
         .steps = {point(u"Clique sur une extrémité du segment"),
                   point(u"Clique sur l'autre extrémité du segment")},
         .lines = [](const Picks& p,
                     const std::string&) { return "Segment [" + p[0] + p[1] + "]"; },
         .unnamed = [](const Picks& p) { return segment(p[0], p[1]); },
         .effect = buildObjects},
        {.rows = {{"2-2-3-2", u"côtés d'un triangle"}},
         .steps = {point(u"Clique sur le premier sommet"), point(u"Clique sur le deuxième sommet"),
                   point(u"Clique sur le troisième sommet")},
         // With two vertices, the first side alone.
         .lines =
             [](const Picks& p, const std::string&) {
                 std::string sides = "Segment [" + p[0] + p[1] + "]";
                 // The sides are separated by a carriage return and go round the triangle: A, B
                 // and C give [AB], [BC] and [CA]. The size test keeps p[2] from being read when
                 // only two vertices are there.
                 if (p.size() > 2)
                     sides += "\rSegment [" + p[1] + p[2] + "]\rSegment [" + p[2] + p[0] + "]";
                 return sides;
             },
         .unnamed =
             [](const Picks& p) {
                 // Reads p[2] without a test, so it needs all three vertices. buildObjects() calls
                 // it once the steps are complete.
                 std::vector<Notation> sides = segment(p[0], p[1]);
                 // Adds the second and third sides, spelled as in the lines above. The spellings
                 // must match, because the pupil's objects are remembered by the written one.
                 for (const auto& [a, b] : {std::pair{p[1], p[2]}, std::pair{p[2], p[0]}})
                     sides.push_back(segment(a, b).front());
                 return sides;
             },
         .effect = buildObjects,
         .sketchFrom = 2},
    };
}

// Menu 2-3: circles.
std::vector<ToolDescriptor> circleTools() {
    // Both circles take two points, but their order matters only for the first tool, where p[0] is
    // the centre and p[1] lies on the circle.
    return {
        {.rows = {{"2-3-1", u"défini par son centre et un point"}},
         .steps = {point(u"Clique sur le centre du cercle"),
                   point(u"Clique sur un point du cercle")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 return n + " cercle de centre " + p[0] + " passant par " + p[1];
             },
         .proposal = circleName,
         .question = circleQuestion,
         .effect = buildObjects},
        {.rows = {{"2-3-2", u"défini par un diamètre"}},
         .steps = {point(u"Clique sur une extrémité du diamètre"),
                   point(u"Clique sur l'autre extrémité du diamètre")},
         .lines =
             [](const Picks& p, const std::string& n) {
                 // The diameter is written from its two ends, so A and B with the name c give "c
                 // cercle de diamètre [AB]".
                 return n + " cercle de diamètre [" + p[0] + p[1] + "]";
             },
         .proposal = circleName,
         .question = circleQuestion,
         .effect = buildObjects},
    };
}

// Menu 5: the pupil's own objects changed.
std::vector<ToolDescriptor> changeTools() {
    // None of these has a lines function, so toolLines() returns nothing for them and their ending
    // is not marked as a construction. Rows that share a descriptor differ by their number, which
    // reaches restyled as its second argument.
    return {
        {.rows = {{"5-1", u"Renommer un de mes objets"}},
         .steps = {{PickKind::OwnObject, u"Clique sur l'objet à renommer"}},
         .proposal = [](const Picks& p,
                        const geometry::Figure&) { return p.empty() ? std::string() : p[0]; },
         .question = [](const Picks& p) { return u"Nouveau nom de " + firstPick(p) + u"\u00A0:"; },
         .effect = renameObject},
        {.rows = {{"5-5", u"Supprimer un de mes objets"}},
         .steps = {{PickKind::OwnObject, u"Clique sur l'objet à supprimer"}},
         .effect = deleteObject},
        {.rows = {{"5-6-1", u"rouge", 0},
                  {"5-6-2", u"bleu", 1},
                  {"5-6-3", u"vert foncé", 2},
                  {"5-6-4", u"rose foncé", 3},
                  {"5-6-5", u"gris foncé", 4}},
         .steps = {{PickKind::OwnObject, u"Clique sur l'objet à colorier"}},
         .restyled =
             [](geometry::Style style, int colour) {
                 // The style is a copy of the object's own, so only the colour changes. The row
                 // "vert foncé" passes 2, and pupilColourWord(2) supplies the word. The flag and
                 // the word are set together.
                 style.hasColour = true;
                 style.colourWord = std::string(pupilColourWord(colour));
                 return style;
             },
         .effect = restyleObject},
        {.rows = {{"5-7-1", u"marque épaisse", 0}, {"5-7-2", u"marque fine", 1}},
         .steps = {{PickKind::OwnPoint, u"Clique sur le point à modifier"}},
         .restyled =
             [](geometry::Style style, int mark) {
                 // Row 5-7-1 passes 0 and gives the thick mark; any other number gives the thin
                 // one.
                 style.mark = mark == 0 ? geometry::PointMark::Thick : geometry::PointMark::Thin;
                 return style;
             },
         .effect = restyleObject},
    };
}

} // namespace

const std::vector<ToolDescriptor>& toolTable() {
    // Built on the first call and constant from then on, so references and pointers to its
    // descriptors stay valid after the call.
    static const std::vector<ToolDescriptor> table = [] {
        std::vector<ToolDescriptor> all;
        // The groups are called in this order, which is also the order of the table. Each call
        // returns a temporary vector, so its descriptors can be moved out.
        for (auto group :
             {pointTools, pointImageTools, lineTools, segmentTools, circleTools, changeTools})
            for (ToolDescriptor& tool : group())
                all.push_back(std::move(tool));
        return all;
    }();
    return table;
}

// Gives the engine's text for the picks, or an empty string when the tool has no lines function,
// when there are fewer picks than previewFrom() asks or more than there are steps, or when a pick
// is repeated. buildObjects() takes the empty string as a refusal.
std::string toolLines(const ToolDescriptor& tool, const Picks& picks, const std::string& name) {
    if (!tool.lines || picks.size() < tool.previewFrom() || picks.size() > tool.steps.size())
        return {};
    // Compares each pair of picks once, as text. For A, B, A the first and third match, so nothing
    // is returned.
    for (std::size_t i = 0; i < picks.size(); ++i)
        for (std::size_t j = i + 1; j < picks.size(); ++j)
            if (picks[i] == picks[j])
                return {};
    return tool.lines(picks, name);
}

} // namespace talvinor::figures
