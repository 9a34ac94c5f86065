// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/buildable_objects.h"

#include "figures/tools/construction_picker.h"
#include "figures/tools/menu_tree.h"
#include "figures/tools/tool_table.h"

#include <vector>

namespace talvinor::figures {

namespace {

using geometry::DrawItem;

// Tries the available tools on a copy of the figure and keeps what they build.
// withBuildableObjects() gathers the tools that produce lines, movingObjects() finds what the
// pupil can displace, choicesOf() lists the names each step may take, and Builder runs through
// their combinations. The displaced objects are found by comparing draw items exactly, with no
// tolerance, before and after trial moves. One Builder serves all the tools, so they share a
// single count of constructions.
bool sameGeometry(const DrawItem& a, const DrawItem& b) {
    const auto same = [](geometry::Vec2 p, geometry::Vec2 q) { return p.x == q.x && p.y == q.y; };
    if (a.defined != b.defined || !same(a.p1, b.p1) || !same(a.p2, b.p2) ||
        !same(a.centre, b.centre) || a.radius != b.radius || a.startAngle != b.startAngle ||
        a.sweep != b.sweep || a.vertices.size() != b.vertices.size())
        return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i)
        if (!same(a.vertices[i], b.vertices[i]))
            return false;
    return true;
}

// The objects that some move of the pupil displaces: each movable point is pushed beyond either
// corner of its reach, and what changed with it is noted.
std::set<std::string> movingObjects(const geometry::Figure& figure,
                                    const std::vector<DrawItem>& items) {
    std::set<std::string> moving;
    for (const geometry::FreePoint& point : figure.freePoints()) {
        if (!point.movable || !point.defined)
            continue;
        const geometry::Rect& r = point.reach;
        // The targets lie one unit outside: a reach from 0 to 10 both ways is tried at (-1, -1)
        // and (11, 11).
        for (const geometry::Vec2 to : {geometry::Vec2{r.xmin - 1.0, r.ymin - 1.0},
                                        geometry::Vec2{r.xmax + 1.0, r.ymax + 1.0}}) {
            // Each trial starts from a fresh copy, so displacements do not add up and the caller's
            // figure stays as it was.
            geometry::Figure trial = figure;
            if (!trial.moveFreePoint(point.name, to.x, to.y))
                continue;
            const std::vector<DrawItem> after = trial.drawItems();
            // Items are matched by their place in the list, which relies on a move leaving their
            // order unchanged.
            for (std::size_t i = 0; i < items.size() && i < after.size(); ++i)
                if (!sameGeometry(items[i], after[i]))
                    moving.insert(items[i].name);
        }
    }
    return moving;
}

// What each step of the tool may take in the figure as it is.
std::vector<std::vector<std::string>> choicesOf(const ToolDescriptor& tool,
                                                const geometry::Figure& figure,
                                                const std::vector<DrawItem>& items,
                                                const std::set<std::string>& moving,
                                                const std::set<std::string>& pupilObjects) {
    std::vector<std::vector<std::string>> choices;
    for (const PickStep& step : tool.steps) {
        std::vector<std::string>& names = choices.emplace_back();
        if (step.kind == PickKind::Transformation) {
            for (const TransformationChoice& t : transformationChoices(figure))
                names.push_back(t.name);
            continue;
        }
        // The list for the current step has already been added, so the size is 1 during the first
        // step and larger from the second on.
        const bool fixedElement = choices.size() > 1;
        for (const DrawItem& item : items)
            if (fitsStep(item, step.kind, figure, pupilObjects) &&
                !(fixedElement && moving.contains(item.name)))
                names.push_back(item.name);
    }
    return choices;
}

class Builder {
public:
    explicit Builder(const geometry::Figure& figure) : built_(figure) {}

    // Runs the tool on every choice of picks from the step at picks.size() on.
    void build(const ToolDescriptor& tool, const std::vector<std::vector<std::string>>& choices,
               Picks& picks) {
        // Checked on every call, so the recursion winds down quickly once the limit is reached.
        // Only accepted constructions count; refused ones do not use it up.
        if (count_ >= maxBuilt)
            return;
        if (picks.size() == choices.size()) {
            // The name is proposed against built_, not the original figure, so that objects added
            // earlier are taken into account.
            const std::string name = tool.named() ? tool.proposal(picks, built_) : std::string();
            const std::string lines = toolLines(tool, picks, name);
            // A construction the figure refuses changes nothing.
            if (!lines.empty() && !built_.add(lines))
                ++count_;
            return;
        }
        // With choices {A, B} and {C}, the picks are A, C and then B, C. A step with no choice
        // ends the branch, so the tool builds nothing.
        for (const std::string& choice : choices[picks.size()]) {
            picks.push_back(choice);
            build(tool, choices, picks);
            picks.pop_back();
        }
    }

    // Moves the figure out, so the builder is not to be used afterwards.
    geometry::Figure take() { return std::move(built_); }

private:
    geometry::Figure built_;
    std::size_t count_ = 0;
};

} // namespace

geometry::Figure withBuildableObjects(const geometry::Figure& figure,
                                      const std::set<std::string>& pupilObjects) {
    std::vector<const ToolDescriptor*> tools;
    for (const MenuEntry* entry : availableCommands(figure))
        if (entry->tool && entry->tool->lines)
            tools.push_back(entry->tool);
    // Nothing to build: the trial moves, each of which copies the figure, are spared.
    if (tools.empty())
        return figure;
    const std::vector<DrawItem> items = figure.drawItems();
    const std::set<std::string> moving = movingObjects(figure, items);
    Builder builder(figure);
    for (const ToolDescriptor* tool : tools) {
        // Choices come from the original figure, never from the builder's, which keeps built
        // objects from being picked in turn.
        const auto choices = choicesOf(*tool, figure, items, moving, pupilObjects);
        Picks picks;
        builder.build(*tool, choices, picks);
    }
    return builder.take();
}

} // namespace talvinor::figures
