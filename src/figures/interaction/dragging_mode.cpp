// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/dragging_mode.h"

#include "figures/interaction/normal_mode.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace talvinor::figures {

DraggingMode::DraggingMode(ModeHost& host, std::string point, geometry::Vec2 grabOffset,
                           geometry::Vec2 start)
    : InteractionMode(host), point_(std::move(point)), grabOffset_(grabOffset), start_(start) {
}

bool DraggingMode::mousePress(QMouseEvent&) {
    return true; // a second button changes nothing while one holds the point
}

bool DraggingMode::mouseMove(QMouseEvent& event) {
    // The offset is point minus pointer at the press, so adding it back keeps the point from
    // jumping under the pointer: taken 0.1 to the right of the point, it stays 0.1 to the left of
    // the pointer.
    const geometry::Vec2 under = host().viewMapping().toPlane(event.position());
    host().figure().moveFreePoint(point_, under.x + grabOffset_.x, under.y + grabOffset_.y);
    host().figureChanged();
    return true;
}

bool DraggingMode::mouseRelease(QMouseEvent& event) {
    // Releasing another button is swallowed and the drag goes on.
    if (event.button() != Qt::LeftButton)
        return true;
    finish();
    return true;
}

bool DraggingMode::keyPress(QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        // Put back before the gesture is closed as given back, which leaves no undo step for it.
        host().figure().moveFreePoint(point_, start_.x, start_.y);
        host().figureChanged();
        finish(true);
    }
    // Other keys are swallowed too, so Tab, arrows and R cannot act in mid-drag.
    return true;
}

void DraggingMode::finish(bool givenBack) {
    host().movesEnd(givenBack);
    host().showPointer(Qt::OpenHandCursor);
    // Passing the point as hovered lets its ring go straight from drag to hover, without waiting
    // for a mouse move.
    host().enterMode(std::make_unique<NormalMode>(host(), point_));
    host().lookChanged();
}

std::optional<std::pair<std::string, Highlight::Kind>> DraggingMode::highlighted() const {
    return std::pair{point_, Highlight::Kind::Drag};
}

} // namespace talvinor::figures
