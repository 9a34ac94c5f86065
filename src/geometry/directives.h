// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/form_reader.h"
#include "geometry/line_cursor.h"
#include "geometry/model.h"
#include "geometry/statement_reader.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvinor::geometry {

// One line read at the top level of a figure's text.
struct LineContext {
    FigureModel& model;
    LineCursor& c; // on the line without its trailing blanks, after its leading ones
    ReadState& state;
    std::string_view line; // the line as given
    std::size_t lead;      // where its text starts
};

// A directive: the words that open it (with wholeLine, the words that are the whole line) and
// what it does; apply fails, the model unchanged, with the cursor's diagnostic.
struct Directive {
    std::string_view words;
    bool wholeLine;
    bool (*apply)(LineContext&);
};

// The directives by subject, each beside what it does.
std::span<const Directive> figureDirectives();
std::span<const Directive> objectDirectives();
std::span<const Directive> listDirectives();

// Reads the line as a directive; NoForm when no directive's words open it.
Reading readDirective(LineContext& l);

// The items of "a, b, c", blanks trimmed; none for a blank text.
std::vector<std::string> splitList(std::string_view s);
// L: names or notations separated by a comma and a blank, to the end of the line.
bool readNameList(LineCursor& c, std::vector<std::string>& out);
// A number of the figure's state, within its bounds; a negligible magnitude reads as 0.
bool readNumberAt(LineCursor& c, double& out);

// An entry keyed by name keeps the place of its first statement; a later one replaces its value.
template <class T>
void setEntry(std::vector<std::pair<std::string, T>>& entries, std::string_view key, T value) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries.end())
        entries.emplace_back(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

} // namespace talvinor::geometry
