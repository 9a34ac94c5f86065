// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/scene.h"
#include "figures/drawing/scene_painter.h"
#include "figures/drawing/view_mapping.h"
#include "geometry/figure.h"

#include <Qt>
#include <memory>
#include <optional>
#include <set>
#include <string>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace talvinor::figures {

class InteractionMode;

// A gesture by which the pupil moves points, taken back as one step.
struct PupilMove {
    enum class Kind { Drag, Arrow, Restore };
    Kind kind = Kind::Drag;
    std::string point; // the point dragged or stepped; empty for the memorised position
};

// What a mode may use of the control that hosts it.
class ModeHost {
public:
    virtual ~ModeHost() = default;
    // The control itself, for what every widget has (size, pointer, children, repaint).
    virtual QWidget& widget() = 0;
    virtual geometry::Figure& figure() = 0;
    virtual const std::vector<geometry::DrawItem>& drawItems() = 0;
    virtual const ViewMapping& viewMapping() = 0;
    virtual const SceneMetrics& sceneMetrics() = 0;
    // The points whose marks are painted above everything (see movableMarks).
    virtual const std::set<std::string>& raisedMarks() = 0;
    // The mode to use from now on (null: the normal mode). Called inside a mode's handler, it
    // takes over once that handler has returned.
    virtual void enterMode(std::unique_ptr<InteractionMode> mode) = 0;
    virtual void showPointer(std::optional<Qt::CursorShape> shape) = 0;
    // The point the keyboard works on (Tab, arrows), shared by every mode.
    virtual std::optional<std::string> selectedPoint() const = 0;
    virtual void selectPoint(std::optional<std::string> point) = 0;
    // The figure was changed: evaluate and repaint at once.
    virtual void figureChanged() = 0;
    // Only the look changed (highlight, pointer).
    virtual void lookChanged() = 0;
    // Around the moves of one gesture of the pupil, so that it can be undone: before its first
    // move and once it is over; given back, it leaves nothing to undo.
    virtual void movesBegin(const PupilMove& move) = 0;
    virtual void movesEnd(bool givenBack = false) = 0;
};

// One way of answering the pupil's mouse and keys: moving points (normal, dragging), and
// later the construction tools. Each event handler returns true when it used the event.
class InteractionMode {
public:
    explicit InteractionMode(ModeHost& host) : host_(host) {}
    virtual ~InteractionMode() = default;
    InteractionMode(const InteractionMode&) = delete;
    InteractionMode& operator=(const InteractionMode&) = delete;

    virtual bool mousePress(QMouseEvent&) { return false; }
    virtual bool mouseMove(QMouseEvent&) { return false; }
    virtual bool mouseRelease(QMouseEvent&) { return false; }
    virtual bool keyPress(QKeyEvent&) { return false; }
    virtual void pointerLeft() {}
    // The keyboard focus came into the figure by Tab (forward) or by Shift+Tab.
    virtual void focusEntered(bool /*forward*/) {}
    // True while a drag holds the view still.
    virtual bool dragging() const { return false; }
    // The point to ring and how; nothing by default.
    virtual std::optional<std::pair<std::string, Highlight::Kind>> highlighted() const {
        return std::nullopt;
    }

protected:
    ModeHost& host() { return host_; }

private:
    ModeHost& host_;
};

} // namespace talvinor::figures
