// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace talvinor::geometry {
class Figure;
}

namespace talvinor::figures {

struct ToolDescriptor;

// The commands of menu 1, which take nothing in the figure.
enum class FigureCommand {
    RestoreStart,
    Undo,
    Redo,
    CopyImage,
    Print,
    ExportPdf,
};

// One node of the menu tree. Its chain ("2-1-9-2") is the option number that the figure's
// "Options interdites" lists use; a branch runs nothing and holds the entries whose chains
// continue its own. The others run a command of menu 1 or start a tool of the tool table.
struct MenuEntry {
    std::string_view chain;
    std::u16string_view label;
    std::optional<FigureCommand> command;
    const ToolDescriptor* tool = nullptr;
    int argument = 0;          // the tool's variant: which colour, which mark
    std::string_view shortcut; // as QKeySequence reads it; empty when none

    bool branch() const { return !command && !tool; }
};

// The whole tree, parents before their children, siblings in menu order: the branches and
// menu 1 from here, the rows of the tools from the tool table.
const std::vector<MenuEntry>& menuTree();

// The entry of that chain, or null.
const MenuEntry* menuEntry(std::string_view chain);

// The direct children of a chain ("" gives the menus).
std::vector<const MenuEntry*> menuChildren(std::string_view chain);

// Whether the figure lets the pupil reach this entry: a command when neither its chain nor a
// shorter one above it is forbidden, a branch when one of its commands is reachable. Menu 1
// always stays, so that the start position can be restored.
bool entryAvailable(const MenuEntry& entry, const geometry::Figure& figure);

// The reachable commands, in tree order.
std::vector<const MenuEntry*> availableCommands(const geometry::Figure& figure);

// True when some command outside menu 1 is reachable.
bool constructionOpen(const geometry::Figure& figure);

} // namespace talvinor::figures
