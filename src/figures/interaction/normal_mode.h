// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/interaction/interaction_mode.h"

namespace talvinor::figures {

// At rest: the pointer shows an open hand over a point it can take, a press on one starts a
// drag, and the keyboard chooses a point (Tab, Shift+Tab), moves it (arrows, Shift for a finer
// step) or puts every point back where the figure memorised them (R). Tab past the last point,
// or Shift+Tab before the first, is left to the window: the keyboard leaves the figure.
class NormalMode : public InteractionMode {
public:
    explicit NormalMode(ModeHost& host, std::optional<std::string> hovered = std::nullopt);

    bool mousePress(QMouseEvent& event) override;
    bool mouseMove(QMouseEvent& event) override;
    bool keyPress(QKeyEvent& event) override;
    void pointerLeft() override;
    void focusEntered(bool forward) override;
    std::optional<std::pair<std::string, Highlight::Kind>> highlighted() const override;

    // Keyboard steps in pixels of the view.
    static constexpr double arrowStep = 5.0;
    static constexpr double fineArrowStep = 1.0;
    // One arrow step in the plane's units.
    static double arrowStepLength(const ViewMapping& view, bool fine);

private:
    std::optional<geometry::FreePoint> pointAt(const QMouseEvent& event);
    void setHovered(std::optional<std::string> point);
    bool chooseNext(bool forward);
    bool nudge(double dx, double dy, bool fine);

    std::optional<std::string> hovered_;
};

} // namespace talvinor::figures
