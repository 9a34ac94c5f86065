// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded scripts as text: line ends, layout, memorised positions and directive lists.
// These checks need no engine, so they hold the scripts to their layout on their own.
#include "script_lines.h"

#include <algorithm>
#include <charconv>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>

namespace talvinor::scripts::testing {
namespace {

class ScriptText : public ::testing::TestWithParam<int> {};

// Range leaves out its end, so the parameter runs over figures 1 to 15.
INSTANTIATE_TEST_SUITE_P(AllFigures, ScriptText, ::testing::Range(1, 16));

// The definition lines: from the one after Roxy's attribute line up to the first blank line.
std::vector<std::string> definitionBlock(const std::vector<std::string>& lines) {
    // The whole line has to match, not just its start. Without it the block is empty, and the
    // tests that loop over the block have nothing to check;
    // IndentsOnlyAttributeFreePointAndMemoryLines is the one that insists on this line being
    // there.
    const auto roxy = std::find(lines.begin(), lines.end(),
                                "Objet dessinable Roxy, particularités: rouge, non dessiné");
    if (roxy == lines.end())
        return {};
    const auto end = std::find(roxy + 1, lines.end(), "");
    // An iterator does not convert to a string, so the braces pick the constructor that copies a
    // range. The copies let callers pass a temporary vector.
    return {roxy + 1, end};
}

// The name an unindented definition line gives: its first word, or the notation after
// "Segment", "Droite" and "Demi-droite".
std::string definedName(const std::string& line) {
    // With no space in the line, find gives npos and the whole line is the word.
    auto word = line.substr(0, line.find(' '));
    // For these three the first word is the kind of object and the name comes second: a line
    // starting "Segment [AB] " gives "[AB]".
    if (word == "Segment" || word == "Droite" || word == "Demi-droite") {
        const auto rest = line.substr(word.size() + 1);
        return rest.substr(0, rest.find(' '));
    }
    // A name written directly against a colon loses it, so that it compares equal to the bare name
    // in attribute and access lists.
    if (!word.empty() && word.back() == ':')
        word.pop_back();
    return word;
}

std::vector<std::string> definedNames(int n) {
    std::vector<std::string> names;
    // Indented lines belong to the definition above them and give no name. The result keeps
    // definition order and any duplicates, which AccessList and AttributeLinesNameDefinedObjects
    // rely on.
    for (const auto& line : definitionBlock(scriptLines(n)))
        if (!startsWith(line, " "))
            names.push_back(definedName(line));
    return names;
}

// Items of every line that begins with prefix, in order (the lists add up).
std::vector<std::string> listItems(int n, std::string_view prefix, std::string_view sep) {
    std::vector<std::string> items;
    // No matching line gives an empty result, while a line holding the prefix alone gives one
    // empty item, so callers can tell an absent list from an empty one.
    for (const auto& line : scriptLines(n))
        if (startsWith(line, prefix))
            for (auto& item : splitList(std::string_view(line).substr(prefix.size()), sep))
                items.push_back(item);
    return items;
}

// Accepts an optional minus, at least one digit, and optionally a point with 1 to 11 digits after
// it. "-6.4282044682" passes; "5.", ".5", "+1" and "1e3" do not.
bool isDecimal(std::string_view s) {
    if (startsWith(s, "-"))
        s.remove_prefix(1);
    const auto point = s.find('.');
    const auto whole = s.substr(0, point);
    const auto decimals =
        point == std::string_view::npos ? std::string_view{} : s.substr(point + 1);
    const auto digits = [](std::string_view d) {
        return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // all_of is true for an empty range, so the missing digits of ".5" and "5." have to be caught
    // by the separate tests for emptiness.
    return !whole.empty() && digits(whole) && digits(decimals) && decimals.size() <= 11 &&
           (point == std::string_view::npos || !decimals.empty());
}

double toDouble(const std::string& s) {
    double v = 0;
    // from_chars ignores the locale, so the point is the decimal sign on every machine. Text that
    // is no number leaves v at 0; the form of the numbers is checked with isDecimal in the Cm0
    // test.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

TEST_P(ScriptText, OpensAndClosesAsEveryScriptDoes) {
    const auto text = figureScript(GetParam());
    EXPECT_TRUE(startsWith(text, "Figure Géoplan\r\nNuméro de version: 2\r\n\r\n"));
    constexpr std::string_view tail = "\r\n\r\nCommentaire\r\n\r\nFin de la figure\r\n";
    // Must stop the test here: the sizes are unsigned, so with a shorter text the subtraction
    // below would wrap round and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_P(ScriptText, EveryLineEndsWithCrLf) {
    const auto text = figureScript(GetParam());
    // Each half of the pair is checked from its own side, since splitCrLf cuts only at the full
    // pair and would leave a lone CR or LF inside a line.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at byte " << i;
        }
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "lone LF at byte " << i;
        }
    }
}

TEST_P(ScriptText, UsesOnlyTheCharactersOfTheLanguage) {
    // Beyond ASCII: é è à ê ô µ ° and the no-break space, as UTF-8.
    const std::set<std::string> allowed = {"é", "è", "à", "ê", "ô", "µ", "°", "\u00A0"};
    const auto text = figureScript(GetParam());
    for (std::size_t i = 0; i < text.size();) {
        // char may be signed, and then the bytes of "é" would be negative and pass for ASCII in
        // the comparison below.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            EXPECT_TRUE(c >= 0x20 || c == '\r' || c == '\n') << "control byte at " << i;
            ++i;
            continue;
        }
        // Each allowed character takes exactly two bytes in UTF-8, so two bytes are enough to look
        // up. A longer character fails on its first two.
        const auto ch = std::string(text.substr(i, 2));
        EXPECT_TRUE(allowed.count(ch)) << "unexpected character at byte " << i;
        i += 2;
    }
}

TEST_P(ScriptText, IndentsOnlyAttributeFreePointAndMemoryLines) {
    const auto lines = scriptLines(GetParam());
    for (const auto& line : lines) {
        if (!startsWith(line, " "))
            continue;
        // This one line is indented by two spaces where the others have three, and it ends in a
        // blank. It is matched whole, so any change to it is reported;
        // HasNoDoubleBlankLineNorTrailingBlank makes the same exception.
        if (line == "  Les côtés ne sont pas dessinés., la couleur pourra être modifiée. ")
            continue;
        EXPECT_TRUE(startsWith(line, "   Objet dessinable ") ||
                    startsWith(line, "   Objet libre ") ||
                    startsWith(line, "   Paramètres pour Cm0: "))
            << line;
    }
    const auto roxy = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return startsWith(l, "Position de Roxy: Xmin: ");
    });
    // Both checks have to stop the test, because roxy[1] below reads the line after the one found.
    // The two lines must be neighbours, and the second is the marker from which definitionBlock
    // starts.
    ASSERT_NE(roxy, lines.end());
    ASSERT_NE(roxy + 1, lines.end());
    EXPECT_EQ(roxy[1], "Objet dessinable Roxy, particularités: rouge, non dessiné");
}

TEST_P(ScriptText, HasNoDoubleBlankLineNorTrailingBlank) {
    const auto lines = scriptLines(GetParam());
    // Starts at 1 so that there is a line before it to compare; the message adds 1 to count lines
    // from one. Single blank lines carry meaning, as the first one after Roxy closes the
    // definition block.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_FALSE(lines[i].empty() && lines[i - 1].empty()) << "line " << i + 1;
    // A line made of blanks is not empty(), so it slips past the loop above but is caught here. A
    // label ending in a no-break space passes, because its last byte is not ' '.
    for (const auto& line : lines)
        if (!line.empty() && line.back() == ' ') {
            EXPECT_EQ(line, "  Les côtés ne sont pas dessinés., la couleur pourra être modifiée. ");
        }
}

TEST_P(ScriptText, FreePointLineFollowsItsDefinition) {
    const auto block = definitionBlock(scriptLines(GetParam()));
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (!startsWith(block[i], "   Objet libre "))
            continue;
        // A free point line at the head of the block would have no definition before it, and i - 1
        // would wrap round.
        ASSERT_GT(i, 0u);
        const auto& line = block[i];
        // 15 is the length of "   Objet libre ". With the comma at index 17 the name is the 2
        // characters at 15 and 16.
        const auto name = line.substr(15, line.find(',') - 15);
        // Only the start is compared, so a definition may go on after "point libre", for instance
        // with " sur le cercle ".
        EXPECT_TRUE(startsWith(block[i - 1], name + " point libre")) << line;
    }
}

TEST_P(ScriptText, AttributeLinesNameDefinedObjects) {
    const int n = GetParam();
    // Names are gathered from the whole block first, so this test does not ask that an attribute
    // line come after the definition it names.
    const auto names = definedNames(n);
    for (const auto& line : definitionBlock(scriptLines(n))) {
        if (!startsWith(line, "   Objet dessinable "))
            continue;
        // 20 is the length of "   Objet dessinable "; the name runs from there to the text that
        // introduces the attributes.
        const auto name = line.substr(20, line.find(", particularités: ") - 20);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << line;
    }
    // The search above is content with one match, so a name defined twice shows only as a set
    // smaller than the list.
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a name defined twice";
}

// Cm0 holds Roxy's three numbers, then each free point's parameters in definition order.
TEST_P(ScriptText, MemorisedPositionListsEveryFreePointInOrder) {
    const int n = GetParam();
    const auto lines = scriptLines(n);
    std::vector<std::string> freeNames;
    // Roxy's numbers are written out because her lines stand before the block that the loop reads.
    // The loop appends the other parameters behind them, in the order of the definitions.
    std::vector<std::string> params = {"35.212744561", "-6.4282044682", "74.495581453"};
    for (const auto& line : definitionBlock(lines)) {
        if (!startsWith(line, "   Objet libre "))
            continue;
        const auto colon = line.find(": ");
        freeNames.push_back(line.substr(15, line.find(',') - 15));
        for (auto& p : splitList(std::string_view(line).substr(colon + 2), ", "))
            params.push_back(p);
    }
    const auto cm0 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return startsWith(l, "Cm0 (touche R) position mémorisée de ");
    });
    ASSERT_NE(cm0, lines.end());
    ASSERT_NE(cm0 + 1, lines.end());
    // 39 counts bytes, not characters: "Cm0 (touche R) position mémorisée de " has 37 characters,
    // and each of its two "é" takes two bytes. A change to this wording must change the number
    // too.
    const auto listed = splitList(std::string_view(*cm0).substr(39), ", ");
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), "Roxy");
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 1, listed.end()), freeNames);
    ASSERT_TRUE(startsWith(cm0[1], "   Paramètres pour Cm0: "));
    // 25 is again a byte count, with "è" taking two. The numbers here are parted by single spaces,
    // where the free point lines use a comma and a space.
    auto memorised = splitList(std::string_view(cm0[1]).substr(25), " ");
    // The 9 numbers are Roxy's 3 and 6 for the free points. Index 6 is checked against its own
    // value, then overwritten with the start parameter so that the comparison of the full lists
    // below can serve all figures.
    if (n == 1) {
        // Figure 1 memorises B a little above where its start parameters put it.
        ASSERT_EQ(memorised.size(), 9u);
        EXPECT_EQ(memorised[6], "2.1032563345");
        memorised[6] = params[6];
    }
    // The numbers are compared as text, so "0.5" and "0.50" count as different.
    EXPECT_EQ(memorised, params);
    for (const auto& p : memorised)
        EXPECT_TRUE(isDecimal(p)) << p;
}

TEST_P(ScriptText, ParametersInTheUnitRangeWhereTheFormAsksIt) {
    const auto block = definitionBlock(scriptLines(GetParam()));
    // Starts at 1 because the definition is read from the line before.
    for (std::size_t i = 1; i < block.size(); ++i) {
        if (!startsWith(block[i], "   Objet libre "))
            continue;
        const auto& def = block[i - 1];
        // " point libre" is 12 characters long, and the size test keeps the subtraction from
        // wrapping round on a shorter line. Ending there means the point is bound to no other
        // object, so its parameters may take any value, as may those of a point on a circle. Every
        // other kind has to stay within 0 and 1, both included.
        const bool plane = def.size() >= 12 && def.substr(def.size() - 12) == " point libre";
        const bool circle = def.find(" sur le cercle ") != std::string::npos;
        if (plane || circle)
            continue;
        const auto colon = block[i].find(": ");
        for (const auto& p : splitList(std::string_view(block[i]).substr(colon + 2), ", ")) {
            const double v = toDouble(p);
            EXPECT_TRUE(v >= 0 && v <= 1) << block[i];
        }
    }
}

// This can share the name ScriptText with the parameterised tests, because those run as
// AllFigures/ScriptText. It loops over the figures itself, since what it expects differs from one
// to the next.
TEST(ScriptText, NoBreakSpacesOnlyInTheMacroHelpAndTheLabelsOfFigure15) {
    const std::map<int, std::vector<std::string>> expected = {
        {9, {"\u00A0Choisir un nombre comme rayon de l'arc à créer"}},
        {10, {"\u00A0Choisir un nombre comme rayon de l'arc à créer"}},
        {15,
         {"A la place de a21, afficher: \u00A0P est un point de la bissectrice de \\hat(xOy)\\",
          "A la place de a26, afficher: y\u00A0"}},
    };
    for (int n = 1; n <= 15; ++n) {
        std::vector<std::string> found;
        for (const auto& line : scriptLines(n))
            if (line.find(nbsp) != std::string::npos)
                found.push_back(line);
        // A figure without an entry must have no such line. The others must have exactly the lines
        // listed, whole and in order, so a no-break space lost or added anywhere shows up.
        const auto it = expected.find(n);
        EXPECT_EQ(found, it == expected.end() ? std::vector<std::string>{} : it->second)
            << "figure " << n;
    }
}

TEST(ScriptText, FrameLockStandsAloneOnlyInFigure6) {
    for (int n = 1; n <= 15; ++n) {
        const auto lines = scriptLines(n);
        const auto lock = std::find(lines.begin(), lines.end(), "Changement de cadrage interdit");
        // Both checks must stop the test, as lock[-1] below needs a line found and another before
        // it.
        ASSERT_NE(lock, lines.end()) << "figure " << n;
        ASSERT_NE(lock, lines.begin());
        // Comparing the two truth values checks both ways: figure 6 needs a blank line before the
        // lock, and every other figure needs a line with text there.
        EXPECT_EQ(lock[-1].empty(), n == 6) << "figure " << n;
    }
}

// Which directive groups each figure has, in the order the layout puts them.
TEST(ScriptText, DirectiveGroupsComeInLayoutOrder) {
    // No entry is the start of another, so a line falls into at most one group. The colon in
    // "Objets protégés: " keeps it apart from "Objets protégés à rappel", and "Fin de la figure"
    // does not match the end of a macro, "Fin de [Marquer un angle]".
    const std::vector<std::string_view> order = {"Cm0 (touche R)",
                                                 "Dessins limités au cadre",
                                                 "Angles en degrés par défaut",
                                                 "Objets protégés: ",
                                                 "Objets protégés à rappel",
                                                 "Objets d'accès interdit:",
                                                 "Changement de cadrage",
                                                 "Le point ",
                                                 "A la place de ",
                                                 "Options interdites:",
                                                 "Commentaire",
                                                 "Fin de la figure"};
    for (int n = 1; n <= 15; ++n) {
        std::size_t last = 0;
        for (const auto& line : scriptLines(n)) {
            for (std::size_t k = 0; k < order.size(); ++k) {
                if (!startsWith(line, order[k]))
                    continue;
                // Equal is allowed, so a group may take several lines, and a group may be missing.
                // Going back is the failure: "Le point " (7) after "A la place de " (8) gives 7 >=
                // 8. Lines that match no entry are passed over.
                EXPECT_GE(k, last) << "figure " << n << ": " << line;
                last = k;
            }
        }
        // Index 11, "Fin de la figure", has to be the last group met; this also fails a script in
        // which no group was found.
        EXPECT_EQ(last, order.size() - 1) << "figure " << n;
    }
}

// Both lists are samples around the gaps, not the full content of the directive.
struct OptionCase {
    int figure;
    std::vector<std::string> forbidden;
    std::vector<std::string> available;
};

// GoogleTest finds this by the type's namespace and uses it to name the case in its messages,
// instead of printing the bytes of the struct.
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class ForbiddenOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ForbiddenOptions, ListWrittenOutWithTheRightGaps) {
    const auto& c = GetParam();
    const auto items = listItems(c.figure, "Options interdites: ", ",");
    const std::set<std::string> set(items.begin(), items.end());
    EXPECT_EQ(set.size(), items.size()) << "an option listed twice";
    // A doubled or trailing comma would give an empty item, and a space after a comma would stay
    // in the item; both are refused here.
    for (const auto& item : items) {
        EXPECT_FALSE(item.empty());
        EXPECT_TRUE(std::all_of(item.begin(), item.end(), [](char ch) {
            return (ch >= '0' && ch <= '9') || ch == '-';
        })) << item;
    }
    // Entries are matched whole, with no regard to the menu above them. In figure 3 "2-2-3-2" is
    // forbidden while "2-2-3" is available, because only the longer entry is in the list.
    for (const auto& f : c.forbidden)
        EXPECT_TRUE(set.count(f)) << f << " should be forbidden";
    for (const auto& a : c.available)
        EXPECT_FALSE(set.count(a)) << a << " should stay available";
}

const std::vector<std::string> menusTwoToSix = {"2", "3", "4", "5", "6"};

INSTANTIATE_TEST_SUITE_P(
    Figures, ForbiddenOptions,
    ::testing::Values(
        OptionCase{3,
                   {"2-1-1", "2-1-8", "2-1-9-1", "2-1-9-3", "2-1-9-13", "2-2-3-2", "2-2-4", "2-11",
                    "5-4", "5-8", "5-13", "6"},
                   {"2-1-9-2", "2-2-3", "2-2-3-1", "2-2", "5-5", "5-7", "5-1", "2"}},
        OptionCase{7,
                   {"2-1-1", "2-1-9-1", "2-1-9-2", "2-1-9-4", "2-1-9-13", "2-2-1", "2-2-8", "5-2"},
                   {"2-1-9-3", "2-2-3", "5-5", "2"}},
        OptionCase{4,
                   {"2-1-8", "2-1-9-1", "2-1-9-3", "2-2", "2-11", "5-13"},
                   {"2-1-9-2", "2-2-1", "5-5", "2"}},
        OptionCase{8, {"2-1-8", "2-1-9-2", "2-1-9-4", "2-2", "2-11"}, {"2-1-9-3", "2-2-1", "5-5"}},
        OptionCase{12,
                   {"2-1", "2-2-1-1", "2-2-1-5", "2-2-1-7", "2-2-1-10", "2-2-2", "5-5", "6"},
                   {"2-2-1-6", "2-2-1", "5-6", "5-7", "2"}},
        OptionCase{14,
                   {"2-1", "2-2-1-1", "2-2-1-2", "2-2-1-4", "2-2-8", "5-4", "5-8"},
                   {"2-2-1-3", "5-5", "5-7", "2"}}));

// The comparison covers order and number as well, so no further entry may be listed. These nine
// figures and the six of ForbiddenOptions make up all 15; a figure that gets a finer list has to
// move from here to there.
TEST(ScriptText, OtherFiguresForbidMenusTwoToSix) {
    for (int n : {1, 2, 5, 6, 9, 10, 11, 13, 15})
        EXPECT_EQ(listItems(n, "Options interdites: ", ","), menusTwoToSix) << "figure " << n;
}

// cm0 tells whether Cm0 itself is on the forbidden list, and accessible names the defined objects
// that are left off it.
struct AccessCase {
    int figure;
    bool cm0;
    std::vector<std::string> accessible;
};

void PrintTo(const AccessCase& c, std::ostream* os) {
    *os << "figure " << c.figure;
}

class AccessList : public ::testing::TestWithParam<AccessCase> {};

TEST_P(AccessList, ForbidsEverythingButThePupilsObjects) {
    const auto& c = GetParam();
    const auto items = listItems(c.figure, "Objets d'accès interdit: ", ", ");
    // The expected list is built in the order the script must use: these eight names, then Cm0
    // where it applies, then the names from the definition block in their own order. A new
    // definition in a script therefore has to be added to its access line at the same place, or to
    // accessible here.
    std::vector<std::string> expected = {"o",      "ox",     "oy",   "Roxy",
                                         "vec(i)", "vec(j)", "Uoxy", "time"};
    if (c.cm0)
        expected.push_back("Cm0");
    for (const auto& name : definedNames(c.figure))
        if (std::find(c.accessible.begin(), c.accessible.end(), name) == c.accessible.end())
            expected.push_back(name);
    EXPECT_EQ(items, expected);
    // A misspelt name in accessible would exclude nothing, and the comparison above would not
    // notice it, so each one must also be a defined name.
    for (const auto& a : c.accessible) {
        const auto names = definedNames(c.figure);
        EXPECT_NE(std::find(names.begin(), names.end(), a), names.end()) << a;
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, AccessList,
                         ::testing::Values(AccessCase{1, false, {"d", "A", "A'", "B"}},
                                           AccessCase{3, true, {"d", "A", "B", "[AB]"}},
                                           AccessCase{7, true, {"O", "A", "B", "[AB]"}},
                                           AccessCase{4, true, {"d", "A", "B", "(AB)", "C"}},
                                           AccessCase{8, true, {"O", "A", "B", "(AB)", "C"}},
                                           AccessCase{12, true, {"d", "O", "sO"}},
                                           AccessCase{14, true, {"O", "c", "M", "[OM]"}}));

// Figure 1 is missing here though it forbids the whole menus: it has an access list of its own.
// The seven cases of AccessList and these eight make up the 15.
TEST(ScriptText, OtherFiguresForbidNoAccess) {
    for (int n : {2, 5, 6, 9, 10, 11, 13, 15})
        EXPECT_TRUE(listItems(n, "Objets d'accès interdit: ", ", ").empty()) << "figure " << n;
}

TEST(ScriptText, MacroOpensFigures9And10Only) {
    for (int n = 1; n <= 15; ++n) {
        const auto lines = scriptLines(n);
        // The size is tested first so that index 3 exists. The macro has to start right after the
        // blank line that ends the header.
        const bool hasMacro = lines.size() > 3 && lines[3] == "Début de [Marquer un angle]";
        EXPECT_EQ(hasMacro, n == 9 || n == 10) << "figure " << n;
        if (!hasMacro)
            continue;
        const auto end = std::find(lines.begin(), lines.end(), "Fin de [Marquer un angle]");
        ASSERT_NE(end, lines.end());
        ASSERT_NE(end + 1, lines.end());
        EXPECT_TRUE(end[1].empty());
        // The block runs from index 3 to index 23, which makes 21 lines with the opening and
        // closing ones counted.
        EXPECT_EQ(end - lines.begin(), 3 + 20) << "the macro block has 21 lines";
    }
}

} // namespace
} // namespace talvinor::scripts::testing
