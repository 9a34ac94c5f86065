// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>

namespace talvinor::figures {

// What the figure was before or after one of the pupil's changes: its text and the names of
// the objects the pupil built.
struct FigureSnapshot {
    std::string text;
    std::set<std::string> pupilObjects;

    std::size_t bytes() const;
};

struct UndoStep {
    FigureSnapshot before;
    FigureSnapshot after;
};

// The steps of the pupil's history that can be undone and redone, the newest last. Bounded in
// steps and in bytes: the oldest steps are forgotten first.
class UndoSteps {
public:
    explicit UndoSteps(std::size_t maxSteps = 50, std::size_t maxBytes = 8u << 20);

    // A new change: it forgets what could be redone.
    void record(UndoStep step);
    // The newest step goes on further: it now ends at `after`. False when there is none.
    bool extendNewest(FigureSnapshot after);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The step to take back (restore its `before`), or nothing.
    std::optional<UndoStep> undo();
    // The step to do again (restore its `after`), or nothing.
    std::optional<UndoStep> redo();
    void clear();

    std::size_t steps() const { return done_.size() + undone_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    void trim();

    std::deque<UndoStep> done_;
    std::deque<UndoStep> undone_;
    std::size_t maxSteps_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
};

} // namespace talvinor::figures
