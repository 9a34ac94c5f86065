// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/style.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvinor::geometry {
class Figure;
}

namespace talvinor::figures {

struct FinishedTool;

// What a step of a tool takes from the figure.
enum class PickKind {
    Point,
    Line,           // a line, a segment or a ray: what a line can be built on
    Transformation, // chosen from a list: a transformation is not drawn
    OwnObject,      // any drawn object the pupil built
    OwnPoint,       // a point the pupil built
};

struct PickStep {
    PickKind kind;
    std::u16string_view hint; // the short French request shown while the step waits
};

// The objects taken by a tool, in the order of its steps: names or notations, as the figure
// writes them.
using Picks = std::vector<std::string>;

// Where the figure's menu offers a tool: its option number, its text and, for one tool offered
// on several rows (the colours), which of its variants the row runs.
struct ToolRow {
    std::string_view chain;
    std::u16string_view label;
    int argument = 0;
};

// An object built without a name, known by its notation as written ("[A'B']") and, when it has
// one, by the other spelling of the same object ("[B'A']").
struct Notation {
    std::string written;
    std::string reversed;
};

// One tool of the figure's menu, as data: the steps walked by the tool runner, then what the
// finished tool does. Only the facts computed from the picks are functions.
struct ToolDescriptor {
    std::vector<ToolRow> rows;
    std::vector<PickStep> steps;
    // The figure lines it writes from the picks and the checked name of its result; null for
    // the tools that change an object instead. Given only the first sketchFrom picks, the lines
    // of what is already known (the preview's).
    std::string (*lines)(const Picks& picks, const std::string& name) = nullptr;
    // The objects it builds without a name; none when its result is named.
    std::vector<Notation> (*unnamed)(const Picks& picks) = nullptr;
    // The name proposed for its result (always one the figure accepts) and the French question
    // of the name dialog; both null when its result takes no name.
    std::string (*proposal)(const Picks& picks, const geometry::Figure& figure) = nullptr;
    std::u16string (*question)(const Picks& picks) = nullptr;
    // The style it gives to the pupil's object, for the variant of its row; null for the rest.
    geometry::Style (*restyled)(geometry::Style style, int argument) = nullptr;
    // What it does once its last step is taken (see tool_effects.h).
    bool (*effect)(FinishedTool& done) = nullptr;
    // The number of picks, the object under the pointer included, from which the preview
    // shows what it builds; 0 for its last step only.
    std::size_t sketchFrom = 0;

    bool named() const { return question != nullptr; }
    std::size_t previewFrom() const { return sketchFrom == 0 ? steps.size() : sketchFrom; }
};

// Every tool that takes objects in the figure, in the order of the menu.
const std::vector<ToolDescriptor>& toolTable();

// The lines the tool writes with those picks and that name; empty when they cannot make its
// object (the same object twice, too few picks).
std::string toolLines(const ToolDescriptor& tool, const Picks& picks, const std::string& name);

} // namespace talvinor::figures
