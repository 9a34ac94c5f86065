// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/interaction/interaction_mode.h"

namespace talvinor::figures {

class ToolRunner;

// While a tool is used: the pointer rings the objects the current step can take, a click
// takes one, Escape leaves the tool. From the keyboard, Tab and Shift+Tab ring those objects in
// turn in the figure's order (going round, so the keyboard stays in the figure until the tool
// ends) and Enter or Space takes the one ringed. Points are not dragged meanwhile.
class ConstructionMode : public InteractionMode {
public:
    ConstructionMode(ModeHost& host, ToolRunner& runner);

    bool mousePress(QMouseEvent& event) override;
    bool mouseMove(QMouseEvent& event) override;
    bool keyPress(QKeyEvent& event) override;
    void pointerLeft() override;
    void focusEntered(bool forward) override;

private:
    std::optional<std::string> objectAt(const QMouseEvent& event);
    void offerNext(bool forward);

    ToolRunner& runner_;
};

} // namespace talvinor::figures
