/*
 * Keeps two stacks of figure changes, done and undone, and carries the newest step from one to the
 * other on undo and redo. Recording a change empties the undone stack, then drops the oldest done
 * steps until the bounds on count and bytes hold or a single step is left. One running byte total
 * covers both stacks, so undo and redo leave it as it is.
 */
#include "figures/undo_history.h"

namespace talvinor::figures {

namespace {

std::size_t stepBytes(const UndoStep& step) {
    return step.before.bytes() + step.after.bytes();
}

} // namespace

std::size_t FigureSnapshot::bytes() const {
    std::size_t total = text.size();
    for (const std::string& name : pupilObjects)
        total += name.size() + sizeof(std::string);
    return total;
}

UndoHistory::UndoHistory(std::size_t maxSteps, std::size_t maxBytes)
    : maxSteps_(maxSteps == 0 ? 1 : maxSteps), maxBytes_(maxBytes) {
}

void UndoHistory::record(UndoStep step) {
    // The forgotten steps leave the byte total first, while they can still be measured.
    for (const UndoStep& gone : undone_)
        bytes_ -= stepBytes(gone);
    undone_.clear();
    bytes_ += stepBytes(step);
    done_.push_back(std::move(step));
    trim();
}

std::optional<UndoStep> UndoHistory::undo() {
    if (done_.empty())
        return std::nullopt;
    UndoStep step = std::move(done_.back());
    done_.pop_back();
    undone_.push_back(step);
    return step;
}

std::optional<UndoStep> UndoHistory::redo() {
    if (undone_.empty())
        return std::nullopt;
    UndoStep step = std::move(undone_.back());
    undone_.pop_back();
    done_.push_back(step);
    return step;
}

void UndoHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
}

void UndoHistory::trim() {
    // The newest step always stays, even alone over the byte bound, so it can be undone.
    while (done_.size() > 1 && (done_.size() > maxSteps_ || bytes_ > maxBytes_)) {
        bytes_ -= stepBytes(done_.front());
        done_.pop_front();
    }
}

} // namespace talvinor::figures
