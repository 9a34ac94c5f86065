// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_commands.h"

#include "geometry/text_util.h"

#include <vector>

namespace talvinor::tools {

using geometry::formatNumber;
using geometry::ObjectKind;

namespace {

std::string numbers(std::initializer_list<double> values) {
    std::string s;
    for (double v : values) {
        if (!s.empty())
            s += ' ';
        s += formatNumber(v);
    }
    return s;
}

// The object's kind decides which fields are read. An arc answers like a circle, with centre and
// radius only, so its ends do not appear in the answer.
std::string describe(const geometry::Figure& figure, std::string_view name) {
    auto item = figure.item(name);
    // An unknown name and an object that is undefined at present get the same answer. This must
    // come before any coordinate is read.
    if (!item || !item->defined)
        return "undefined";
    switch (item->kind) {
    case ObjectKind::Point:
        return numbers({item->p1.x, item->p1.y});
    case ObjectKind::Line:
    case ObjectKind::Segment:
    case ObjectKind::Ray:
    case ObjectKind::Frame:
        return numbers({item->p1.x, item->p1.y, item->p2.x, item->p2.y});
    case ObjectKind::Circle:
    case ObjectKind::Arc:
        return numbers({item->centre.x, item->centre.y, item->radius});
    case ObjectKind::Polygon: {
        std::string s;
        for (const auto& v : item->vertices) {
            if (!s.empty())
                s += ' ';
            s += numbers({v.x, v.y});
        }
        return s;
    }
    // Any other kind answers "undefined" even when the object itself is defined, as no coordinates
    // are listed for it here.
    default:
        return "undefined";
    }
}

// The words are views into the caller's text, so that text must outlive them.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        s = geometry::trimLeft(s);
        if (s.empty())
            return out;
        std::size_t blank = s.find(' ');
        // For the last word the blank is npos, and substr then takes all that is left.
        out.push_back(s.substr(0, blank));
        if (blank == std::string_view::npos)
            return out;
        // The rest still begins with the blank. The trim at the top of the loop removes it, so
        // repeated or trailing blanks make no empty words.
        s = s.substr(blank);
    }
}

} // namespace

std::string runCommand(geometry::Figure& figure, std::string_view command) {
    // Each prefix includes its blank, so "+" alone falls through to the unknown command answer.
    if (command.starts_with("+ ")) {
        auto d = figure.add(command.substr(2));
        return d ? d->text() : "ok";
    }
    if (command.starts_with("? "))
        return std::to_string(figure.test(command.substr(2)));
    if (command.starts_with("= ")) {
        auto v = figure.value(geometry::trim(command.substr(2)));
        return v ? formatNumber(*v) : "undefined";
    }
    if (command.starts_with("@ "))
        return describe(figure, geometry::trim(command.substr(2)));
    if (command.starts_with("move ")) {
        auto w = words(command.substr(5));
        // "move A 1 2" gives exactly A, 1 and 2; a missing or extra word is refused before the
        // figure is touched.
        if (w.size() != 3)
            return "erreur : move NOM X Y";
        auto x = geometry::parseNumber(w[1]);
        auto y = geometry::parseNumber(w[2]);
        if (!x || !y)
            return "erreur : coordonnées mal écrites";
        if (!figure.moveFreePoint(w[0], *x, *y))
            return "erreur : " + std::string(w[0]) + " n'est pas un point libre mobile";
        // The position is read back from the figure, not echoed from the input.
        return describe(figure, w[0]);
    }
    std::string_view bare = geometry::trim(command);
    if (bare == "reset")
        return figure.restoreMemorised() ? "ok" : "erreur : pas de position mémorisée";
    if (bare == "reload") {
        auto diagnostics = figure.load(figure.text());
        return diagnostics.empty() ? "ok" : diagnostics.front().text();
    }
    if (bare == "text") {
        std::string out = "---\n";
        // The text is kept in a variable so that views into it stay valid throughout the loop.
        const std::string text = figure.text();
        for (std::string_view line : geometry::splitLines(text)) {
            out += line;
            out += '\n';
        }
        // The opening and closing marks let a reader find the end of an answer that spans several
        // lines.
        return out + "...";
    }
    return "erreur : commande inconnue";
}

} // namespace talvinor::tools
