// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the pupil's changes, and the return to the start position.
//
// One history holds everything the pupil does to the figure: each construction, deletion,
// renaming or new style, each drag (however many moves it takes), each return to the start
// position, and each run of arrow steps of one point with nothing else in between. A step keeps
// the whole figure before and after it, points' places included, so that undoing and redoing
// walk back and forth through exactly the figures the pupil saw. Once the program has changed
// the figure (its completion), nothing is undone any more.
#include "figures/tools/construction_tools.h"

#include <cmath>

namespace talvinor::figures {

FigureSnapshot ConstructionTools::snapshot() const {
    return {figure().text(), pupil_};
}

void ConstructionTools::prunePupilObjects() {
    std::erase_if(pupil_, [&](const std::string& name) { return !figure().kindOf(name); });
}

bool ConstructionTools::pointsMoved(const std::string& beforeText) const {
    geometry::Figure before;
    before.load(beforeText);
    for (const geometry::FreePoint& now : figure().freePoints()) {
        const auto then = before.freePoint(now.name);
        if (!then || then->defined != now.defined ||
            std::hypot(then->position.x - now.position.x, then->position.y - now.position.y) > 1e-9)
            return true;
    }
    return false;
}

void ConstructionTools::record(UndoStep step) {
    arrowBurst_.reset();
    if (!historyClosed_)
        history_.record(std::move(step));
}

void ConstructionTools::movesBegin(const PupilMove& move) {
    if (moving_)
        movesEnd();
    moving_.emplace(move, snapshot());
}

void ConstructionTools::movesEnd(bool givenBack) {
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
    if (arrow && arrowBurst_ == move.point && !historyClosed_ &&
        history_.extendNewest(std::move(after)))
        return;
    record({std::move(before), std::move(after)});
    if (arrow)
        arrowBurst_ = move.point;
}

void ConstructionTools::changedByProgram() {
    history_.clear();
    historyClosed_ = true;
    moving_.reset();
    arrowBurst_.reset();
}

void ConstructionTools::newFigure() {
    history_.clear();
    historyClosed_ = false;
    moving_.reset();
    arrowBurst_.reset();
}

void ConstructionTools::restore(const FigureSnapshot& target) {
    host_.figure().load(target.text);
    pupil_ = target.pupilObjects;
    prunePupilObjects();
    host_.figureChanged();
}

void ConstructionTools::restoreStart() {
    movesBegin({PupilMove::Kind::Restore, {}});
    if (host_.figure().restoreMemorised())
        host_.figureChanged();
    movesEnd();
}

// Nothing is taken back while the pupil is still moving a point.
bool ConstructionTools::canUndo() const {
    return !historyClosed_ && !moving_ && history_.canUndo();
}

bool ConstructionTools::canRedo() const {
    return !historyClosed_ && !moving_ && history_.canRedo();
}

bool ConstructionTools::undo() {
    if (!canUndo())
        return false;
    if (running_)
        cancel();
    arrowBurst_.reset();
    const auto step = history_.undo();
    restore(step->before);
    return true;
}

bool ConstructionTools::redo() {
    if (!canRedo())
        return false;
    if (running_)
        cancel();
    arrowBurst_.reset();
    const auto step = history_.redo();
    restore(step->after);
    return true;
}

} // namespace talvinor::figures
