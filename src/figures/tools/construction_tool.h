// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/menu_tree.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvinor::geometry {
class Figure;
}

namespace talvinor::figures {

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

// How a tool goes: the objects it asks for in turn, and whether its result needs a name.
struct ToolPlan {
    std::vector<PickStep> steps;
    bool named = false;
};

// The steps of a command that picks objects; nothing for the commands of menu 1.
std::optional<ToolPlan> toolPlan(Tool tool);

// The figure lines a construction adds, from the references of the picked objects (names or
// notations, as the figure writes them) and the checked name of the result. Empty when the
// picks cannot make that object (the same point twice).
std::string constructionLines(Tool tool, const std::vector<std::string>& picks,
                              const std::string& name);

// The notations the unnamed objects of a construction take ("[A'B']"), to check that none of
// them exists yet.
std::vector<std::string> constructionNotations(Tool tool, const std::vector<std::string>& picks);

// The name proposed for the result: A' for the image of A, d' for the image of d, the first
// free one of a usual series otherwise. Always a name the figure accepts.
std::string proposedName(Tool tool, const std::vector<std::string>& picks,
                         const geometry::Figure& figure);

// The French question of the name dialog for that construction.
std::u16string questionFor(Tool tool, const std::vector<std::string>& picks);

} // namespace talvinor::figures
