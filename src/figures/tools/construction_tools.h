// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/figure_menu.h"
#include "figures/tools/figure_output.h"
#include "figures/tools/tool_runner.h"

#include <QObject>
#include <string_view>

class QToolButton;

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

    // What the window uses of them: whether a tool is in use, a command of the menu by its
    // chain, the corner button.
    bool constructing() const { return runner_->constructing(); }
    bool trigger(std::string_view chain) { return menu_->trigger(chain); }
    QToolButton& cornerButton() { return menu_->cornerButton(); }

    // The figure's text was changed from outside (lines sent, a reload).
    void textChanged() { runner_->textChanged(); }

private:
    FigureOutput output_;
    ToolRunner* runner_; // a child of the control
    FigureMenu* menu_;   // a child of the control
};

} // namespace talvinor::figures
