// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/construction_mode.h"

#include "figures/interaction/pointer_reach.h"
#include "figures/interaction/start_position.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/tool_runner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace talvinor::figures {

// Turns the mouse and key events of the figure's widget into calls on the ToolRunner, which
// supplies the current step, the picks already made and the candidates. The mouse path asks
// objectAt for the object in reach, then hovers or picks it. The keyboard path moves the ring in
// offerNext and picks whatever keyboardCandidate returns. Nothing is stored here except the
// reference to the runner, so the runner must outlive this mode.
ConstructionMode::ConstructionMode(ModeHost& host, ToolRunner& runner)
    : InteractionMode(host), runner_(runner) {
}

// A press and a move go through the same lookup, so a click is judged by the same rules as the
// ring under the pointer.
std::optional<std::string> ConstructionMode::objectAt(const QMouseEvent& event) {
    const auto kind = runner_.currentKind();
    if (!kind)
        return std::nullopt;
    return pickObject(
        host().drawItems(), host().figure(), runner_.pupilObjects(), *kind, runner_.picks(),
        host().viewMapping(), host().widget().size(), event.position(),
        pickRadiusFor(event, host().widget(),
                      pointerReach(host().widget(), host().sceneMetrics().pickRadius)));
}

bool ConstructionMode::mousePress(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    const auto object = objectAt(event);
    if (!object)
        return false;      // a long press of a finger here opens the menu
    runner_.pick(*object); // may end the tool: nothing of this mode is used afterwards
    return true;
}

bool ConstructionMode::mouseMove(QMouseEvent& event) {
    const auto object = objectAt(event);
    host().showPointer(object ? Qt::PointingHandCursor : Qt::CrossCursor);
    runner_.follow(event.position());
    runner_.hover(object);
    return true;
}

void ConstructionMode::offerNext(bool forward) {
    const std::vector<std::string> offered = runner_.candidates();
    if (offered.empty())
        return;
    const auto current = runner_.keyboardCandidate();
    // Both an absent ring and a ringed name that is no longer offered leave this at end(), and the
    // walk then starts from the first or the last candidate.
    const auto at = current ? std::find(offered.begin(), offered.end(), *current) : offered.end();
    const auto n = static_cast<std::ptrdiff_t>(offered.size());
    std::ptrdiff_t index = forward ? 0 : n - 1;
    // Going back adds n - 1 rather than subtracting 1, so the remainder is never negative: with n
    // = 3, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives (2 + 1) % 3 = 0.
    if (at != offered.end())
        index = ((at - offered.begin()) + (forward ? 1 : n - 1)) % n;
    runner_.hover(offered[static_cast<std::size_t>(index)], true);
}

void ConstructionMode::focusEntered(bool forward) {
    offerNext(forward);
}

bool ConstructionMode::keyPress(QKeyEvent& event) {
    const auto mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Escape:
        runner_.quit();
        return true;
    case Qt::Key_Tab:
        offerNext(!event.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        offerNext(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key repeats, and without this test it could take one object after another.
        if (mods != Qt::NoModifier || event.isAutoRepeat())
            return true;
        // With nothing ringed, the key only rings the first candidate, so no object is taken
        // before it has been shown.
        if (const auto chosen = runner_.keyboardCandidate())
            runner_.pick(*chosen); // may end the tool: nothing of this mode is used afterwards
        else
            offerNext(true);
        return true;
    default:
        break;
    }
    // Shift is the one modifier let through, so Ctrl+R and the like are left unhandled.
    if (event.key() == Qt::Key_R && !(event.modifiers() & ~Qt::ShiftModifier)) {
        restoreStartPosition(host());
        return true;
    }
    return false;
}

void ConstructionMode::pointerLeft() {
    runner_.follow(std::nullopt);
    runner_.hover(std::nullopt);
}

} // namespace talvinor::figures
