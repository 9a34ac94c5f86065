#pragma once

#include "figures/interaction/interaction_mode.h"

namespace talvinor::figures {

class ConstructionTools;

// While a tool is used: the pointer rings the objects the current step can take, a click
// takes one, Escape leaves the tool. Points are not dragged meanwhile.
class ConstructionMode : public InteractionMode {
public:
    ConstructionMode(ModeHost& host, ConstructionTools& tools);

    bool mousePress(QMouseEvent& event) override;
    bool mouseMove(QMouseEvent& event) override;
    bool keyPress(QKeyEvent& event) override;
    void pointerLeft() override;

private:
    std::optional<std::string> objectAt(const QMouseEvent& event);

    ConstructionTools& tools_;
};

} // namespace talvinor::figures
