// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/pupil_history.h"

#include "figures/interaction/start_position.h"
#include "figures/tools/pupil_objects.h"

#include <cmath>

namespace talvinor::figures {

// Turns the pupil's changes into undo steps, each holding a snapshot of the figure before and
// after. A change arrives through record(), or as a gesture that movesBegin() opens and movesEnd()
// closes; both end in keep(), unless the gesture is dropped, put back or joined to the newest
// step. undo() and redo() share walk(), which hands a stored snapshot to restore(). An open
// gesture blocks both, and so does closed_ until newFigure().
PupilHistory::PupilHistory(ModeHost& host, PupilObjects& pupil) : host_(host), pupil_(pupil) {
}

FigureSnapshot PupilHistory::snapshot() const {
    return {host_.figure().text(), pupil_.names()};
}

// Compares free points by name. A point absent from the old text, or whose defined state differs,
// counts as moved; a shift of up to 1e-9 does not.
bool PupilHistory::pointsMoved(const std::string& beforeText) const {
    geometry::Figure before;
    before.load(beforeText);
    for (const geometry::FreePoint& now : host_.figure().freePoints()) {
        const auto then = before.freePoint(now.name);
        if (!then || then->defined != now.defined ||
            std::hypot(then->position.x - now.position.x, then->position.y - now.position.y) > 1e-9)
            return true;
    }
    return false;
}

void PupilHistory::record(FigureSnapshot before) {
    keep({std::move(before), snapshot()});
}

void PupilHistory::keep(UndoStep step) {
    // Any new step ends the run of arrow steps; movesEnd() sets the point again after keep() when
    // the step is itself an arrow's.
    arrowBurst_.reset();
    if (!closed_)
        steps_.record(std::move(step));
}

void PupilHistory::movesBegin(const PupilMove& move) {
    // A gesture still open is closed first, so its moves become a step of their own.
    if (moving_)
        movesEnd();
    moving_.emplace(move, snapshot());
}

void PupilHistory::movesEnd(bool givenBack) {
    if (!moving_)
        return;
    auto [move, before] = std::move(*moving_);
    moving_.reset();
    FigureSnapshot after = snapshot();
    if (after.text == before.text)
        return;
    if (givenBack || !pointsMoved(before.text)) {
        // Exactly the figure of before, not one a rounding away that the next step would start
        // from.
        restore(before);
        return;
    }
    const bool arrow = move.kind == PupilMove::Kind::Arrow;
    if (arrow && arrowBurst_ == move.point && !closed_ && steps_.extendNewest(std::move(after)))
        return;
    keep({std::move(before), std::move(after)});
    if (arrow)
        arrowBurst_ = move.point;
}

void PupilHistory::changedByProgram() {
    steps_.clear();
    closed_ = true;
    moving_.reset();
    arrowBurst_.reset();
}

void PupilHistory::newFigure() {
    steps_.clear();
    closed_ = false;
    moving_.reset();
    arrowBurst_.reset();
}

void PupilHistory::restore(const FigureSnapshot& target) {
    host_.figure().load(target.text);
    pupil_.assign(target.pupilObjects);
    // Needs the figure already loaded: names are checked against the restored objects.
    pupil_.prune(host_.figure());
    host_.figureChanged();
}

void PupilHistory::restoreStart() {
    restoreStartPosition(host_);
}

bool PupilHistory::canUndo() const {
    return !closed_ && !moving_ && steps_.canUndo();
}

bool PupilHistory::canRedo() const {
    return !closed_ && !moving_ && steps_.canRedo();
}

bool PupilHistory::undo() {
    return walk(false);
}

bool PupilHistory::redo() {
    return walk(true);
}

bool PupilHistory::walk(bool forward) {
    if (!(forward ? canRedo() : canUndo()))
        return false;
    // Sent while the old figure is still in place, so that a tool in use is left before the
    // reload.
    emit restoring();
    arrowBurst_.reset();
    const auto step = forward ? steps_.redo() : steps_.undo();
    restore(forward ? step->after : step->before);
    return true;
}

} // namespace talvinor::figures
