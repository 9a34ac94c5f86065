#include "figures/tools/construction_mode.h"

#include "figures/interaction/pointer_reach.h"
#include "figures/tools/construction_picker.h"
#include "figures/tools/construction_tools.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace talvinor::figures {

ConstructionMode::ConstructionMode(ModeHost& host, ConstructionTools& tools)
    : InteractionMode(host), tools_(tools) {
}

std::optional<std::string> ConstructionMode::objectAt(const QMouseEvent& event) {
    const auto kind = tools_.currentKind();
    if (!kind)
        return std::nullopt;
    return pickObject(
        host().drawItems(), host().figure(), tools_.pupilObjects(), *kind, tools_.picks(),
        host().viewMapping(), host().widget().size(), event.position(),
        pickRadiusFor(event, host().widget(),
                      pointerReach(host().widget(), host().sceneMetrics().pickRadius)));
}

bool ConstructionMode::mousePress(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    const auto object = objectAt(event);
    if (!object)
        return false;     // a long press of a finger here opens the menu
    tools_.pick(*object); // may end the tool: nothing of this mode is used afterwards
    return true;
}

bool ConstructionMode::mouseMove(QMouseEvent& event) {
    const auto object = objectAt(event);
    host().showPointer(object ? Qt::PointingHandCursor : Qt::CrossCursor);
    tools_.follow(event.position());
    tools_.hover(object);
    return true;
}

bool ConstructionMode::keyPress(QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        tools_.cancel();
        return true;
    }
    if (event.key() == Qt::Key_R && !(event.modifiers() & ~Qt::ShiftModifier)) {
        tools_.restoreStart();
        return true;
    }
    return false;
}

void ConstructionMode::pointerLeft() {
    tools_.follow(std::nullopt);
    tools_.hover(std::nullopt);
}

} // namespace talvinor::figures
