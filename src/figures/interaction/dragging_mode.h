// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/interaction/interaction_mode.h"

namespace talvinor::figures {

// While the left button holds a free point: every move of the pointer moves the point along
// its constraint, keeping the offset at which it was taken; release lets it go, Escape puts
// it back where the drag began. The view does not change meanwhile.
class DraggingMode : public InteractionMode {
public:
    DraggingMode(ModeHost& host, std::string point, geometry::Vec2 grabOffset,
                 geometry::Vec2 start);

    bool mousePress(QMouseEvent& event) override;
    bool mouseMove(QMouseEvent& event) override;
    bool mouseRelease(QMouseEvent& event) override;
    bool keyPress(QKeyEvent& event) override;
    bool dragging() const override { return true; }
    std::optional<std::pair<std::string, Highlight::Kind>> highlighted() const override;

    const std::string& point() const { return point_; }

private:
    void finish(bool givenBack = false);

    std::string point_;
    geometry::Vec2 grabOffset_;
    geometry::Vec2 start_;
};

} // namespace talvinor::figures
