// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/undo_steps.h"

#include <utility>

namespace talvinor::figures {

namespace {

std::size_t stepBytes(const UndoStep& step) {
    return step.before.bytes() + step.after.bytes();
}

// Undo and redo both carry the newest step of one list over to the other.
std::optional<UndoStep> moveNewest(std::deque<UndoStep>& from, std::deque<UndoStep>& to) {
    if (from.empty())
        return std::nullopt;
    UndoStep step = std::move(from.back());
    from.pop_back();
    to.push_back(step);
    return step;
}

} // namespace

std::size_t FigureSnapshot::bytes() const {
    std::size_t total = text.size();
    for (const std::string& name : pupilObjects)
        total += name.size() + sizeof(std::string);
    return total;
}

UndoSteps::UndoSteps(std::size_t maxSteps, std::size_t maxBytes)
    : maxSteps_(maxSteps == 0 ? 1 : maxSteps), maxBytes_(maxBytes) {
}

void UndoSteps::record(UndoStep step) {
    for (const UndoStep& gone : undone_)
        bytes_ -= stepBytes(gone);
    undone_.clear();
    bytes_ += stepBytes(step);
    done_.push_back(std::move(step));
    trim();
}

bool UndoSteps::extendNewest(FigureSnapshot after) {
    if (done_.empty())
        return false;
    UndoStep& newest = done_.back();
    bytes_ -= newest.after.bytes();
    newest.after = std::move(after);
    bytes_ += newest.after.bytes();
    trim();
    return true;
}

std::optional<UndoStep> UndoSteps::undo() {
    return moveNewest(done_, undone_);
}

std::optional<UndoStep> UndoSteps::redo() {
    return moveNewest(undone_, done_);
}

void UndoSteps::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
}

void UndoSteps::trim() {
    // The newest step always stays, even alone over the byte bound, so it can be undone.
    while (done_.size() > 1 && (done_.size() > maxSteps_ || bytes_ > maxBytes_)) {
        bytes_ -= stepBytes(done_.front());
        done_.pop_front();
    }
}

} // namespace talvinor::figures
