// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/interaction/interaction_mode.h"
#include "figures/tools/undo_steps.h"

#include <QObject>
#include <optional>
#include <string>
#include <utility>

namespace talvinor::figures {

class PupilObjects;

// The undo history of everything the pupil changes in one figure, where the moves of points
// (through ModeHost::movesBegin/movesEnd) and the tools' changes meet: each construction,
// deletion, renaming or new style, each drag (however many moves it takes), each return to the
// start position, and each run of arrow steps of one point with nothing else in between. A step
// keeps the whole figure before and after it, points' places included, so that undoing and
// redoing walk back and forth through exactly the figures the pupil saw. Once the program has
// changed the figure (its completion), nothing is undone any more.
class PupilHistory : public QObject {
    Q_OBJECT
public:
    PupilHistory(ModeHost& host, PupilObjects& pupil);

    // What the menu and the window may do, whatever has the keyboard. Nothing is taken back
    // while the pupil is still moving a point.
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    void restoreStart();

    // The moves of one gesture of the pupil's, given back or not (see ModeHost).
    void movesBegin(const PupilMove& move);
    void movesEnd(bool givenBack = false);
    // The figure and the pupil's objects as they are now; record(before) makes what changed
    // since `before` one step.
    FigureSnapshot snapshot() const;
    void record(FigureSnapshot before);
    // The program changed the figure (the completion's lines, another text): nothing done
    // before can be undone, and the history stays closed from then on.
    void changedByProgram();
    // A new figure: an empty history, open.
    void newFigure();

signals:
    // Undo or redo is about to put another figure in place.
    void restoring();

private:
    void keep(UndoStep step);
    // Undoes the newest step done, or forward redoes the newest undone.
    bool walk(bool forward);
    void restore(const FigureSnapshot& target);
    // Whether a free point stands elsewhere than in the figure of that text.
    bool pointsMoved(const std::string& beforeText) const;

    ModeHost& host_;
    PupilObjects& pupil_;
    UndoSteps steps_;
    bool closed_ = false;
    // The gesture under way and what the figure was before it.
    std::optional<std::pair<PupilMove, FigureSnapshot>> moving_;
    // The point whose arrow steps the newest step gathers, while nothing else happens in
    // between.
    std::optional<std::string> arrowBurst_;
};

} // namespace talvinor::figures
