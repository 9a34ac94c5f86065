// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_preview.h"

#include <algorithm>
#include <set>

namespace talvinor::figures {

namespace {

// A name the figure does not know, for the stand-ins of the preview.
std::string freshName(const geometry::Figure& figure, const std::string& stem) {
    // The loop has no upper limit, so the stem must be one from which the figure can accept a
    // name.
    for (int i = 1;; ++i) {
        std::string name = stem + std::to_string(i);
        if (figure.isValidNewName(name))
            return name;
    }
}

std::string keyOf(const geometry::Figure& figure, const ToolDescriptor& tool,
                  const std::vector<std::string>& picks,
                  const std::optional<std::string>& hovered) {
    // Holds what rebuild depends on. The pointer's position is left out because it only moves a
    // point of the trial figure. The tool must have at least one row, as front() is read.
    std::string key = std::to_string(figure.revision()) + '\n' +
                      std::string(tool.rows.front().chain) + '\n' + hovered.value_or("");
    for (const std::string& pick : picks)
        key += '\n' + pick;
    return key;
}

} // namespace

bool ConstructionPreview::rebuild(const geometry::Figure& figure, const ToolDescriptor& tool,
                                  std::vector<std::string> picks,
                                  const std::optional<std::string>& hovered) {
    // Shown from the step the tool says on (the sides of a triangle from its first vertex), its
    // last step at the latest.
    if (picks.size() >= tool.steps.size() || picks.size() + 1 < tool.previewFrom())
        return false;
    // The test above keeps this index within the steps.
    const PickKind next = tool.steps[picks.size()].kind;
    trial_ = figure;
    pointerName_.clear();
    std::string last;
    if (hovered) {
        last = *hovered;
    } else if (next == PickKind::Point) {
        pointerName_ = freshName(figure, "zpointeur");
        if (trial_.add(pointerName_ + " point libre"))
            return false;
        last = pointerName_;
    } else {
        return false;
    }
    picks.push_back(last);
    const std::string lines =
        toolLines(tool, picks, tool.named() ? freshName(trial_, "zapercu") : std::string());
    if (lines.empty() || trial_.add(lines))
        return false;
    std::set<std::string> known;
    for (const geometry::DrawItem& item : figure.drawItems())
        known.insert(item.name);
    built_.clear();
    for (const geometry::DrawItem& item : trial_.drawItems())
        if (!known.contains(item.name) && item.name != pointerName_)
            built_.push_back(item.name);
    return true;
}

const std::vector<geometry::DrawItem>&
ConstructionPreview::items(const geometry::Figure& figure, const ToolDescriptor& tool,
                           const std::vector<std::string>& picks, std::optional<PickKind> next,
                           const std::optional<std::string>& hovered, geometry::Vec2 pointer) {
    // The caller receives a reference to this member, so its contents last only until the next
    // call.
    items_.clear();
    if (!next)
        return items_;
    const std::string key = keyOf(figure, tool, picks, hovered);
    // Copying the figure and running the construction is done only when the key changes. The key
    // is stored before the outcome is known, so a failed build is not retried at each pointer
    // move.
    if (key != key_) {
        key_ = key;
        ready_ = rebuild(figure, tool, picks, hovered);
    }
    if (!ready_)
        return items_;
    if (!pointerName_.empty())
        trial_.moveFreePoint(pointerName_, pointer.x, pointer.y);
    // Items are read again at each call because the pointer may have moved them, and one undefined
    // at this position may be defined at the next.
    for (const std::string& name : built_) {
        const auto item = trial_.item(name);
        if (item && item->defined && !item->style.hidden)
            items_.push_back(*item);
    }
    return items_;
}

} // namespace talvinor::figures
