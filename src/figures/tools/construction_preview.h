// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/construction_picker.h"
#include "figures/tools/tool_table.h"
#include "geometry/figure.h"

#include <optional>
#include <string>
#include <vector>

namespace talvinor::figures {

// What a tool is building, shown between its clicks: the objects its last step would make with
// the object the pointer rings, or, for a point, with the place under the pointer. Built in a
// copy of the figure that follows the pointer; the figure itself is never touched.
class ConstructionPreview {
public:
    // The objects the tool would build now, with the picks made so far and `hovered` or the
    // pointer (in the plane) for the next one; empty when the next step cannot be foreseen (a
    // line or a transformation not yet under the pointer, more than one step to go).
    const std::vector<geometry::DrawItem>&
    items(const geometry::Figure& figure, const ToolDescriptor& tool,
          const std::vector<std::string>& picks, std::optional<PickKind> next,
          const std::optional<std::string>& hovered, geometry::Vec2 pointer);

private:
    bool rebuild(const geometry::Figure& figure, const ToolDescriptor& tool,
                 std::vector<std::string> picks, const std::optional<std::string>& hovered);

    std::string key_;
    bool ready_ = false;
    geometry::Figure trial_;
    std::string pointerName_; // the stand-in for the pointer, empty when a ringed object is used
    std::vector<std::string> built_;
    std::vector<geometry::DrawItem> items_;
};

} // namespace talvinor::figures
