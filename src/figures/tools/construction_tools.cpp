// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_tools.h"

#include "figures/interaction/interaction_mode.h"

#include <QWidget>

namespace talvinor::figures {

// Builds the tools in the order of the member declarations: the menu receives references to the
// output and the runner, so both must be declared before it.
ConstructionTools::ConstructionTools(ModeHost& host, PupilObjects& pupil, PupilHistory& history)
    : QObject(&host.widget()), output_(host), runner_(new ToolRunner(host, pupil, history)),
      menu_(new FigureMenu(host, *runner_, history, output_)) {
}

ConstructionTools::~ConstructionTools() = default;

} // namespace talvinor::figures
