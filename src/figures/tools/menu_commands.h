// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/menu_tree.h"

namespace talvinor::figures {

class FigureOutput;
class PupilHistory;

// What the commands of menu 1 work on.
struct CommandTargets {
    PupilHistory& history;
    FigureOutput& output;
};

// Runs the command; false when it could do nothing (nothing to undo, nobody to print).
bool runCommand(FigureCommand command, CommandTargets targets);
// Whether the menu offers it enabled now.
bool commandUsable(FigureCommand command, const CommandTargets& targets);

} // namespace talvinor::figures
