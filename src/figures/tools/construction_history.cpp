// Undo and redo of the pupil's changes, and the return to the start position.
#include "figures/tools/construction_tools.h"

#include <cmath>
#include <map>

namespace talvinor::figures {

FigureSnapshot ConstructionTools::snapshot() const {
    return {figure().text(), pupil_};
}

void ConstructionTools::prunePupilObjects() {
    std::erase_if(pupil_, [&](const std::string& name) { return !figure().kindOf(name); });
}

void ConstructionTools::restore(const FigureSnapshot& target) {
    geometry::Figure& figure = host_.figure();
    // Moves are not undone: the free points keep the places the pupil gave them.
    std::map<std::string, geometry::Vec2> places;
    for (const geometry::FreePoint& p : figure.freePoints())
        if (p.defined)
            places[p.name] = p.position;
    figure.load(target.text);
    for (const auto& [name, place] : places) {
        const auto now = figure.freePoint(name);
        if (now && now->movable &&
            (std::abs(now->position.x - place.x) > 1e-12 ||
             std::abs(now->position.y - place.y) > 1e-12))
            figure.moveFreePoint(name, place.x, place.y);
    }
    pupil_ = target.pupilObjects;
    prunePupilObjects();
    host_.figureChanged();
}

void ConstructionTools::restoreStart() {
    if (host_.figure().restoreMemorised())
        host_.figureChanged();
}

bool ConstructionTools::canUndo() const {
    return history_.canUndo() && constructionOpen(figure());
}

bool ConstructionTools::canRedo() const {
    return history_.canRedo() && constructionOpen(figure());
}

bool ConstructionTools::undo() {
    if (!canUndo())
        return false;
    if (running_)
        cancel();
    const auto step = history_.undo();
    restore(step->before);
    return true;
}

bool ConstructionTools::redo() {
    if (!canRedo())
        return false;
    if (running_)
        cancel();
    const auto step = history_.redo();
    restore(step->after);
    return true;
}

} // namespace talvinor::figures
