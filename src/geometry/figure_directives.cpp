// SPDX-License-Identifier: GPL-3.0-or-later
// The directives of the figure as a whole: its head and end, its version, the start of its
// macro block, the place of Roxy and the memorised position.
#include "geometry/definition_reader.h"
#include "geometry/directives.h"
#include "geometry/memorised.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

bool figureHead(LineContext& l) {
    ++l.model.revision;
    return true;
}

bool degreesByDefault(LineContext& l) {
    l.model.dir.degreesByDefault = true;
    ++l.model.revision;
    return true;
}

bool framingLocked(LineContext& l) {
    l.model.dir.view.framingLocked = true;
    ++l.model.revision;
    return true;
}

bool comment(LineContext& l) {
    // Sets a state of the reading rather than of the figure, as figureEnd does; this handler
    // stores no comment text itself.
    l.state.inComment = true;
    ++l.model.revision;
    return true;
}

bool figureEnd(LineContext& l) {
    l.state.ended = true;
    ++l.model.revision;
    return true;
}

bool interfaceOutsideMacro(LineContext& l) {
    // Listed in the table only to be refused: a line that reaches this handler fails with a
    // message of its own.
    return l.c.fail("hors d'une macro");
}

bool version(LineContext& l) {
    std::string_view v = trim(l.c.rest());
    // Digits only, nine at most: "1234567890" is refused. The number is kept as text, so leading
    // zeros stay as written.
    if (v.empty() || !std::all_of(v.begin(), v.end(), [](char ch) { return isDigit(ch); }) ||
        v.size() > 9)
        return l.c.fail("numéro de version attendu");
    l.model.dir.version = std::string(v);
    return true;
}

bool macroStart(LineContext& l) {
    std::string_view rest = l.c.rest();
    std::size_t close = rest.find(']');
    // The first closing bracket must be the last character and the title not empty: "A]" gives the
    // title A, while "]", "A] x" and "A]B]" are refused.
    if (close == std::string_view::npos || close == 0 || close + 1 != rest.size())
        return l.c.fail("titre de macro attendu entre crochets");
    ReadState& st = l.state;
    st.inMacro = true;
    st.afterInterface = false;
    // A fresh definition drops whatever an earlier macro left in the state. Its raw lines begin
    // with this opening line itself.
    st.macro = MacroDef{};
    st.macro.title = std::string(rest.substr(0, close));
    st.macro.rawLines.emplace_back(l.line);
    return true;
}

bool roxyPosition(LineContext& l) {
    LineCursor& c = l.c;
    double xmin = 0, xmax = 0, ymax = 0;
    // The chain stops at the first piece that cannot be read, so the message left in the cursor is
    // that piece's own.
    bool ok = readNumberAt(c, xmin) && c.expect(", Xmax: ") && readNumberAt(c, xmax) &&
              c.expect(", Ymax: ") && readNumberAt(c, ymax) && atLineEnd(c);
    // Equal bounds are refused too: a view from 2 to 2 would have no width.
    if (ok && !(xmin < xmax))
        ok = c.failAt(l.lead, "Xmin doit être inférieur à Xmax");
    if (!ok)
        return false;
    // The view is written only once the whole line has been read and checked, so a bad line leaves
    // the former one in place.
    ViewSettings& view = l.model.dir.view;
    view.xmin = xmin;
    view.xmax = xmax;
    view.ymax = ymax;
    l.model.dir.hasView = true;
    ++l.model.revision;
    return true;
}

bool memorisedNames(LineContext& l) {
    LineCursor& c = l.c;
    std::vector<std::string> names;
    std::size_t listStart = c.pos;
    if (!readNameList(c, names))
        return false;
    for (const std::string& n : names) {
        // The names come in the order of the line, so each search starts after the name before. In
        // "M', M" the second search begins past M' and does not stop at the M inside it; the
        // message then points at the right name.
        std::size_t at = c.line.find(n, listStart);
        if (memorisedWidth(l.model, n) < 0)
            return c.failAt(at, "ce n'est ni Roxy ni un point libre de la figure");
        listStart = at + n.size();
    }
    // A new declaration replaces the former Cm0 whole, so values read for another list of names
    // are not carried over to this one.
    Memorised mem;
    mem.names = std::move(names);
    l.model.dir.cm0 = std::move(mem);
    return true;
}

bool memorisedValues(LineContext& l) {
    LineCursor& c = l.c;
    auto& cm0 = l.model.dir.cm0;
    // The names must be declared first: they decide how many numbers this line has to give.
    if (!cm0)
        return c.failAt(l.lead, "position mémorisée Cm0 non déclarée");
    c.skipBlanks();
    std::size_t first = c.pos;
    std::vector<double> values;
    for (;;) {
        c.skipBlanks();
        if (c.atEnd())
            break;
        double v = 0;
        if (!readNumberAt(c, v))
            return false;
        // Keeps an overlong line from filling memory; the exact count is checked after the loop.
        if (values.size() > 4 * kMaxObjects)
            return c.fail("trop de paramètres");
        values.push_back(v);
    }
    // The count comes from the names and the model as it stands at this line. The former values
    // are replaced only when it matches.
    std::size_t expected = memorisedCount(l.model, cm0->names);
    if (values.size() != expected)
        return c.failAtWithoutToken(
            first, "la position mémorisée Cm0 attend " + std::to_string(expected) +
                       " nombres (3 pour Roxy, puis les paramètres de chaque point libre), la "
                       "ligne en donne " +
                       std::to_string(values.size()));
    cm0->values = std::move(values);
    cm0->hasValues = true;
    return true;
}

// The handlers of entries marked false read what follows the words through the cursor; those
// marked true take no argument.
constexpr Directive kFigureDirectives[] = {
    {"Figure Géoplan", true, figureHead},
    {"Angles en degrés par défaut", true, degreesByDefault},
    {"Changement de cadrage interdit", true, framingLocked},
    {"Commentaire", true, comment},
    {"Fin de la figure", true, figureEnd},
    {"Description de l'interface", true, interfaceOutsideMacro},
    {"Numéro de version: ", false, version},
    {"Début de [", false, macroStart},
    {"Position de Roxy: Xmin: ", false, roxyPosition},
    {"Cm0 (touche R) position mémorisée de ", false, memorisedNames},
    {"Paramètres pour Cm0:", false, memorisedValues},
};

} // namespace

// The span views a constant table of static lifetime, so callers may keep it.
std::span<const Directive> figureDirectives() {
    return kFigureDirectives;
}

} // namespace talvinor::geometry
