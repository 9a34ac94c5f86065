// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/directives.h"

#include "geometry/bounds.h"
#include "geometry/text_util.h"

#include <array>
#include <cmath>

namespace talvinor::geometry {

namespace {

using Families = std::array<std::span<const Directive>, 3>;

// Recognises a line of the figure's text as a directive and runs its action, and provides shared
// readers for lists of names and for numbers. readDirective rejects most lines by their first
// byte, then tries the three families in order. The readers work on the line cursor and report
// their failures through it.
Families families() {
    return {figureDirectives(), objectDirectives(), listDirectives()};
}

// The first bytes of every directive's words: most definition lines start otherwise and skip
// the comparisons.
std::array<bool, 256> firstBytes() {
    std::array<bool, 256> first{};
    for (auto family : families())
        for (const Directive& d : family)
            first[static_cast<unsigned char>(d.words.front())] = true;
    return first;
}

} // namespace

// The rest of the line must not be empty, since its first character is read at once. Both tables
// are built on the first call and kept.
Reading readDirective(LineContext& l) {
    static const std::array<bool, 256> opening = firstBytes();
    static const Families all = families();
    std::string_view text = l.c.rest();
    if (!opening[static_cast<unsigned char>(text.front())])
        return Reading::NoForm;
    for (auto family : all) {
        for (const Directive& d : family) {
            // A whole-line match does not move the cursor. The first match ends the search even
            // when its action fails, so words that extend another directive's words must be tried
            // before them.
            if (d.words.front() != text.front() ||
                (d.wholeLine ? text != d.words : !l.c.eat(d.words)))
                continue;
            return d.apply(l) ? Reading::Read : Reading::Failed;
        }
    }
    return Reading::NoForm;
}

std::vector<std::string> splitList(std::string_view s) {
    std::vector<std::string> out;
    s = trim(s);
    if (s.empty())
        return out;
    // Empty items are kept once the text is not blank: "a,,b" gives "a", "" and "b".
    while (true) {
        std::size_t comma = s.find(',');
        out.emplace_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos)
            return out;
        s = s.substr(comma + 1);
    }
}

bool readNameList(LineCursor& c, std::vector<std::string>& out) {
    out = splitList(c.rest());
    if (out.empty())
        return c.fail("liste de noms attendue");
    for (const std::string& n : out) {
        if (!isNameOrNotationSyntax(n)) {
            c.pos += c.rest().find(n);
            return c.fail(n.find('"') != std::string::npos ? std::string(kQuoteInName)
                                                           : "nom mal écrit dans la liste");
        }
    }
    c.pos = c.line.size();
    return true;
}

bool readNumberAt(LineCursor& c, double& out) {
    std::size_t start = c.pos;
    if (c.peek() == '-')
        ++c.pos;
    // Only the characters are gathered here; parseNumber decides whether they form a number. An
    // exponent or a plus sign is not taken in.
    while (isDigit(c.peek()) || c.peek() == '.')
        ++c.pos;
    auto v = parseNumber(c.line.substr(start, c.pos - start));
    if (!v)
        return c.failAt(start, "nombre attendu");
    if (std::abs(*v) > kNumberLimit)
        return c.failAt(start, "nombre hors des bornes de -" + formatNumber(kNumberLimit) + " à " +
                                   formatNumber(kNumberLimit));
    out = bounded(*v);
    return true;
}

} // namespace talvinor::geometry
