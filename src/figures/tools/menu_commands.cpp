// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/menu_commands.h"

#include "figures/tools/figure_output.h"
#include "figures/tools/pupil_history.h"

#include <algorithm>
#include <array>

namespace talvinor::figures {

namespace {

// Ties each menu command to two functions in one table: one does the work on the history or the
// output, the other tells whether it can be used now. Both public functions find the row through
// workOf() and call through its pointer, so running a command does not check first that it is
// usable.
struct CommandWork {
    FigureCommand command;
    bool (*run)(CommandTargets& targets);
    bool (*usable)(const CommandTargets& targets);
};

bool always(const CommandTargets&) {
    return true;
}

bool pageMade(const CommandTargets& t) {
    return t.output.canMakePage();
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr std::array<CommandWork, 6> commands{{
    {FigureCommand::RestoreStart,
     [](CommandTargets& t) {
         t.history.restoreStart();
         return true;
     },
     always},
    {FigureCommand::Undo, [](CommandTargets& t) { return t.history.undo(); },
     [](const CommandTargets& t) { return t.history.canUndo(); }},
    {FigureCommand::Redo, [](CommandTargets& t) { return t.history.redo(); },
     [](const CommandTargets& t) { return t.history.canRedo(); }},
    {FigureCommand::CopyImage,
     [](CommandTargets& t) {
         t.output.copyImage();
         return true;
     },
     always},
    {FigureCommand::Print, [](CommandTargets& t) { return t.output.makePage(PageOutput::Printer); },
     pageMade},
    {FigureCommand::ExportPdf,
     [](CommandTargets& t) { return t.output.makePage(PageOutput::PdfFile); }, pageMade},
}};

// The result of the search is dereferenced directly: a new FigureCommand needs its row in the
// table.
const CommandWork& workOf(FigureCommand command) {
    return *std::find_if(commands.begin(), commands.end(),
                         [&](const CommandWork& w) { return w.command == command; });
}

} // namespace

bool runCommand(FigureCommand command, CommandTargets targets) {
    return workOf(command).run(targets);
}

bool commandUsable(FigureCommand command, const CommandTargets& targets) {
    return workOf(command).usable(targets);
}

} // namespace talvinor::figures
