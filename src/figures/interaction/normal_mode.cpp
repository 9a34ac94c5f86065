// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/normal_mode.h"

#include "figures/interaction/dragging_mode.h"
#include "figures/interaction/keyboard_step.h"
#include "figures/interaction/point_picker.h"
#include "figures/interaction/pointer_reach.h"
#include "figures/interaction/start_position.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace talvinor::figures {

NormalMode::NormalMode(ModeHost& host, std::optional<std::string> hovered)
    : InteractionMode(host), hovered_(std::move(hovered)) {
}

std::optional<geometry::FreePoint> NormalMode::pointAt(const QMouseEvent& event) {
    // Picks among the items the host draws, so a handle hidden there cannot be taken.
    return pickFreePoint(host().figure(), host().drawItems(), host().viewMapping(),
                         event.position(),
                         pickRadiusFor(event, host().widget(), host().sceneMetrics().pickRadius));
}

void NormalMode::setHovered(std::optional<std::string> point) {
    // The pointer shape is set on every call, but a repaint is asked for only when the hovered
    // point changes, which spares one for each mouse move.
    host().showPointer(point ? std::optional(Qt::OpenHandCursor) : std::nullopt);
    if (point != hovered_) {
        hovered_ = std::move(point);
        host().lookChanged();
    }
}

bool NormalMode::mousePress(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    const std::optional<geometry::FreePoint> point = pointAt(event);
    // A press on empty ground clears the hover but leaves the keyboard's selected point, and is
    // reported as unused.
    if (!point) {
        setHovered(std::nullopt);
        return false;
    }
    const geometry::Vec2 under = host().viewMapping().toPlane(event.position());
    const geometry::Vec2 offset{point->position.x - under.x, point->position.y - under.y};
    host().selectPoint(point->name);
    // The gesture must be opened before the first move so that undo can return to this state; the
    // dragging mode closes it when it finishes.
    host().movesBegin({PupilMove::Kind::Drag, point->name});
    host().showPointer(Qt::ClosedHandCursor);
    // The point's position goes along as the place Escape returns to. The host swaps modes after
    // this handler returns, so using the host below is still valid.
    host().enterMode(std::make_unique<DraggingMode>(host(), point->name, offset, point->position));
    host().lookChanged();
    return true;
}

bool NormalMode::mouseMove(QMouseEvent& event) {
    // With a button down the hover stays as it was and the event is left unused.
    if (event.buttons() != Qt::NoButton)
        return false;
    const std::optional<geometry::FreePoint> point = pointAt(event);
    setHovered(point ? std::optional(point->name) : std::nullopt);
    return true;
}

void NormalMode::pointerLeft() {
    setHovered(std::nullopt);
}

void NormalMode::focusEntered(bool forward) {
    // Coming in by Tab starts from the first point, by Shift+Tab from the last.
    host().selectPoint(std::nullopt);
    // Choosing a point already announces the new look; with nothing movable, the cleared selection
    // still has to be shown.
    if (!chooseNext(forward))
        host().lookChanged();
}

std::optional<std::pair<std::string, Highlight::Kind>> NormalMode::highlighted() const {
    if (!hovered_)
        return std::nullopt;
    return std::pair{*hovered_, Highlight::Kind::Hover};
}

double NormalMode::arrowStepLength(const ViewMapping& view, bool fine) {
    // The fine step also stays under the snapping distances of the figures (0.04).
    return fine ? std::min(fineArrowStep / view.scale, 0.02) : arrowStep / view.scale;
}

bool NormalMode::chooseNext(bool forward) {
    const std::vector<geometry::FreePoint> points =
        movablePoints(host().figure(), host().drawItems());
    if (points.empty())
        return false;
    const std::optional<std::string> current = host().selectedPoint();
    // Nothing selected, or a selected point that is no longer movable, both end at points.end()
    // and start over from one end of the list.
    const auto at = std::find_if(points.begin(), points.end(), [&](const geometry::FreePoint& p) {
        return current && p.name == *current;
    });
    const auto n = static_cast<std::ptrdiff_t>(points.size());
    std::ptrdiff_t index = 0;
    if (at == points.end())
        index = forward ? 0 : n - 1;
    else
        index = (at - points.begin()) + (forward ? 1 : -1);
    // No wrapping round: with three points, going forward from the last gives index 3, and the
    // false return leaves the Tab key unused so that focus can move on.
    if (index < 0 || index >= n)
        return false;
    host().selectPoint(points[static_cast<std::size_t>(index)].name);
    host().lookChanged();
    return true;
}

// Direction is a unit step along one axis of the plane. Each key press is its own gesture, opened
// and closed here, so each can be undone separately.
bool NormalMode::nudge(double dx, double dy, bool fine) {
    const std::vector<geometry::FreePoint> points =
        movablePoints(host().figure(), host().drawItems());
    const std::optional<std::string> current = host().selectedPoint();
    const auto at = std::find_if(points.begin(), points.end(), [&](const geometry::FreePoint& p) {
        return current && p.name == *current;
    });
    // This press only selects; the next one moves the point.
    if (at == points.end()) {
        // Arrows with nothing chosen yet take the first point, as Tab would.
        return chooseNext(true);
    }
    const double step = arrowStepLength(host().viewMapping(), fine);
    // The iterator points into the local list of copies, so the position read for the move is the
    // one from before the gesture.
    host().movesBegin({PupilMove::Kind::Arrow, at->name});
    host().figure().moveFreePoint(at->name, at->position.x + dx * step, at->position.y + dy * step);
    host().movesEnd();
    host().figureChanged();
    return true;
}

bool NormalMode::keyPress(QKeyEvent& event) {
    const bool fine = event.modifiers().testFlag(Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Tab:
        // Shift reverses Tab here too, for when it arrives as Tab with the modifier rather than as
        // Backtab.
        return chooseNext(!fine);
    case Qt::Key_Backtab:
        return chooseNext(false);
    case Qt::Key_Left:
        return nudge(-1, 0, fine);
    case Qt::Key_Right:
        return nudge(1, 0, fine);
    // Up adds to y, since steps are taken in the plane and not in pixels.
    case Qt::Key_Up:
        return nudge(0, 1, fine);
    case Qt::Key_Down:
        return nudge(0, -1, fine);
    case Qt::Key_R:
        // Shift+R still restores, while R with Ctrl, Alt or the like is left for others.
        if (event.modifiers() & ~Qt::ShiftModifier)
            return false;
        restoreStartPosition(host());
        return true;
    default:
        return false;
    }
}

} // namespace talvinor::figures
