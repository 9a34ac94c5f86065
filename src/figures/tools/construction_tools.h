// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/figure_menu.h"
#include "figures/tools/figure_output.h"
#include "figures/tools/tool_runner.h"

#include <QObject>

namespace talvinor::figures {

class ModeHost;
class PupilHistory;
class PupilObjects;

// The tools of one figure control, gathered where the control builds them: the figure's menu
// and its corner button, the tool runner, and the figure's output (its copied image, its page).
// They work on the pupil's objects and history, which the control holds. It lives as a child of
// the control.
class ConstructionTools : public QObject {
    Q_OBJECT
public:
    ConstructionTools(ModeHost& host, PupilObjects& pupil, PupilHistory& history);
    ~ConstructionTools() override;

    FigureMenu& menu() { return *menu_; }
    ToolRunner& runner() { return *runner_; }
    FigureOutput& output() { return output_; }

    // Whether a tool is in use; meanwhile the window lets no key reach its buttons.
    bool constructing() const { return runner_->constructing(); }

    // The figure's text was changed from outside (lines sent, a reload).
    void textChanged() { runner_->textChanged(); }

private:
    FigureOutput output_;
    ToolRunner* runner_; // a child of the control
    FigureMenu* menu_;   // a child of the control
};

} // namespace talvinor::figures
