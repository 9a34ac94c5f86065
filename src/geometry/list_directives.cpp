// SPDX-License-Identifier: GPL-3.0-or-later
// The directives that list objects or options: clipping to a frame, the access lists and the
// forbidden options.
#include "geometry/directives.h"
#include "geometry/text_util.h"

#include <algorithm>

namespace talvinor::geometry {

namespace {

// Reads the directives that add names or option chains to the model's lists. Each handler parses
// and checks its whole line before changing the model, so a refused line leaves the lists as they
// were. addToList keeps two views in step: all, the names without duplicates, and lines, what each
// directive line newly brought. After "A, B" then "B, C", all holds A, B, C and lines holds [A, B]
// and [C]. Handlers that succeed raise the model's revision.
void addToList(ListDirective& d, const std::vector<std::string>& names) {
    std::vector<std::string> fresh;
    for (const std::string& n : names) {
        if (std::find(d.all.begin(), d.all.end(), n) == d.all.end() &&
            std::find(fresh.begin(), fresh.end(), n) == fresh.end())
            fresh.push_back(n);
    }
    if (fresh.empty())
        return;
    d.all.insert(d.all.end(), fresh.begin(), fresh.end());
    d.lines.push_back(std::move(fresh));
}

bool clip(LineContext& l) {
    LineCursor& c = l.c;
    FigureModel& m = l.model;
    std::size_t start = c.pos;
    std::string_view frame = c.word();
    int f = m.find(frame);
    // The frame must already be defined above this line. The error points at the start of its
    // name, since the cursor has moved past it.
    if (f < 0 || m.objects[static_cast<std::size_t>(f)].kind != ObjectKind::Frame)
        return c.failAt(start, "cadre inconnu");
    std::vector<std::string> names;
    if (!c.expect(": ") || !readNameList(c, names))
        return false;
    setEntry(m.dir.clips, frame, std::move(names));
    ++m.revision;
    return true;
}

// A list of objects; the lists add up over repeated lines.
template <ListDirective Directives::*list>
bool objectList(LineContext& l) {
    std::vector<std::string> names;
    if (!readNameList(l.c, names))
        return false;
    // Access is refreshed after the list has grown, so that it takes the new names into account.
    addToList(l.model.dir.*list, names);
    l.model.refreshAccess();
    ++l.model.revision;
    return true;
}

// Digits joined by single dashes, at most 40 characters: "3-12-1" passes, while "-3", "3-" and
// "3--1" do not. The empty test comes first because front and back need a character.
bool isOptionChain(const std::string& chain) {
    return !chain.empty() && chain.size() <= 40 && isDigit(chain.front()) &&
           isDigit(chain.back()) && chain.find("--") == std::string::npos &&
           std::all_of(chain.begin(), chain.end(),
                       [](char ch) { return isDigit(ch) || ch == '-'; });
}

bool forbiddenOptions(LineContext& l) {
    LineCursor& c = l.c;
    FigureModel& m = l.model;
    // This directive's prefix in the table ends at the colon, without the blank the others
    // include, so blanks are skipped here.
    c.skipBlanks();
    std::vector<std::string> chains = splitList(c.rest());
    if (chains.empty())
        return c.fail("liste d'options attendue");
    for (const std::string& chain : chains) {
        if (!isOptionChain(chain)) {
            c.pos += c.rest().find(chain);
            return c.fail("option mal écrite");
        }
    }
    // Chains are compared whole with those of every earlier line and of this one, so "3" and "3-1"
    // are separate entries.
    std::vector<std::string> fresh;
    for (const std::string& chain : chains) {
        bool known = false;
        for (const auto& line : m.dir.optionLines)
            known = known || std::find(line.begin(), line.end(), chain) != line.end();
        if (!known && std::find(fresh.begin(), fresh.end(), chain) == fresh.end())
            fresh.push_back(chain);
    }
    // A line that only repeats known chains adds no empty entry, though the revision still moves
    // on.
    if (!fresh.empty())
        m.dir.optionLines.push_back(std::move(fresh));
    m.refreshAccess();
    ++m.revision;
    return true;
}

constexpr Directive kListDirectives[] = {
    {"Dessins limités au cadre ", false, clip},
    {"Objets protégés à rappel limité: ", false, objectList<&Directives::limitedRecall>},
    {"Objets protégés: ", false, objectList<&Directives::protectedObjects>},
    {"Objets d'accès interdit: ", false, objectList<&Directives::accessForbidden>},
    {"Objets libres bloqués: ", false, objectList<&Directives::blocked>},
    {"Options interdites:", false, forbiddenOptions},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Directive> listDirectives() {
    return kListDirectives;
}

} // namespace talvinor::geometry
