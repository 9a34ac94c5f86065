// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished tool does to the figure: a construction, a renaming, a deletion or a new
// style, each one step of the undo history.
#include "figures/engine_text.h"
#include "figures/tools/construction_style.h"
#include "figures/tools/construction_tools.h"
#include "figures/tools/name_dialog.h"

#include <algorithm>

namespace talvinor::figures {

// Carries out the pupil's finished edits and makes each an undo step. Every edit checks first,
// then takes a snapshot, changes the figure, updates pupil_, records the two snapshots and only
// then tells the host. Constructions and styles share commit() for this, while renaming and
// deleting do it themselves because they change the set of the pupil's objects in their own way. A
// refusal returns false before anything is recorded, often with its reason in message_; a question
// left unanswered sets no message.
std::optional<std::string> ConstructionTools::askCheckedName(const QString& question,
                                                             const QString& proposal) {
    const auto typed = askName_(question, proposal);
    if (!typed)
        return std::nullopt;
    const QString name = normalisedName(*typed);
    if (const auto why = nameRefusal(figure(), name)) {
        message_ = *why;
        return std::nullopt;
    }
    return name.toStdString();
}

bool ConstructionTools::finishConstruction(Tool tool, const std::vector<std::string>& picks,
                                           bool named) {
    std::string name;
    if (named) {
        const auto typed = askCheckedName(QString::fromStdU16String(questionFor(tool, picks)),
                                          fromEngine(proposedName(tool, picks, figure())));
        if (!typed)
            return false;
        name = *typed;
    }
    // Empty lines are how unusable picks show, so this comes before anything touches the figure.
    const std::string lines = constructionLines(tool, picks, name);
    if (lines.empty()) {
        message_ = QStringLiteral(u"Il faut choisir des objets différents.");
        return false;
    }
    const auto notations = constructionNotations(tool, picks);
    // One notation already known to the figure is enough to refuse the whole construction, before
    // commit() is reached.
    for (const std::string& notation : notations) {
        if (figure().kindOf(notation)) {
            message_ = QStringLiteral(u"Cet objet existe déjà.");
            return false;
        }
    }
    std::set<std::string> after = pupil_;
    if (named)
        after.insert(name);
    // The unnamed objects are known by their notations as written, one in two for segments.
    const std::size_t stride = tool == Tool::Ray ? 1 : 2;
    // With four notations and a stride of 2, those at 0 and 2 are kept; a ray keeps each of its
    // notations.
    for (std::size_t i = 0; i < notations.size(); i += stride)
        after.insert(notations[i]);
    return commit(lines, after);
}

// Only the pupil's own objects qualify, and even those not when the figure's access rules name
// them in one of these three lists. Renaming, deleting and restyling all ask this first.
bool ConstructionTools::changeable(const std::string& object) const {
    if (!pupil_.contains(object))
        return false;
    const auto& a = figure().access();
    for (const auto* list : {&a.protectedObjects, &a.limitedRecall, &a.accessForbidden})
        if (std::find(list->begin(), list->end(), object) != list->end())
            return false;
    return true;
}

bool ConstructionTools::finishRename(const std::string& object) {
    if (!changeable(object))
        return false;
    const auto typed = askCheckedName(
        QString::fromStdU16String(questionFor(Tool::Rename, {object})), fromEngine(object));
    if (!typed)
        return false;
    // Taken before the change, with the old text and the old pupil_, since undoing restores both
    // together.
    const FigureSnapshot before = snapshot();
    geometry::Figure& figure = host_.figure();
    const auto namesBefore = figure.drawItems();
    if (const auto why = figure.rename(object, *typed)) {
        message_ = QStringLiteral(u"Impossible de renommer cet objet\u00A0: %1.")
                       .arg(fromEngine(why->message));
        return false;
    }
    // The notations built on the object follow its new name ("[A'B']" becomes "[EB']"); the
    // objects keep their order, so each old name finds its new one at the same place.
    const auto namesAfter = figure.drawItems();
    // A new set is filled rather than pupil_ altered while it is being walked. A name without a
    // counterpart in the lists is kept as it is.
    std::set<std::string> renamed;
    for (const std::string& own : pupil_) {
        std::string now = own;
        for (std::size_t i = 0; i < namesBefore.size() && i < namesAfter.size(); ++i)
            if (namesBefore[i].name == own)
                now = namesAfter[i].name;
        renamed.insert(now);
    }
    // The object itself is settled separately, so its new name is in the set even if the draw
    // items did not show it.
    renamed.erase(object);
    renamed.insert(*typed);
    pupil_ = std::move(renamed);
    prunePupilObjects();
    record({before, snapshot()});
    host_.figureChanged();
    return true;
}

bool ConstructionTools::finishDelete(const std::string& object) {
    if (!changeable(object))
        return false;
    const FigureSnapshot before = snapshot();
    geometry::Figure& figure = host_.figure();
    if (const auto why = figure.remove(object)) {
        message_ = QStringLiteral(u"Impossible de supprimer cet objet\u00A0: %1.")
                       .arg(fromEngine(why->message));
        return false;
    }
    // Drops the deleted object and any other of the pupil's names the figure no longer knows. It
    // must come before the second snapshot, which stores pupil_.
    prunePupilObjects();
    record({before, snapshot()});
    host_.figureChanged();
    return true;
}

bool ConstructionTools::finishRestyle(Tool tool, int argument, const std::string& object) {
    if (!changeable(object))
        return false;
    const auto item = figure().item(object);
    if (!item)
        return false;
    // Starting from the item's present style keeps the attributes this tool does not set.
    geometry::Style style = item->style;
    if (tool == Tool::Colour) {
        style.hasColour = true;
        style.colourWord = std::string(pupilColourWord(argument));
    } else {
        // For a tool other than Colour, 0 means a thick mark and any other argument a thin one.
        style.mark = argument == 0 ? geometry::PointMark::Thick : geometry::PointMark::Thin;
    }
    // Restyling adds no object, so the pupil's set is handed over unchanged.
    return commit(attributeLine(object, style), pupil_);
}

bool ConstructionTools::commit(const std::string& lines, const std::set<std::string>& after) {
    const FigureSnapshot before = snapshot();
    geometry::Figure& figure = host_.figure();
    if (const auto why = figure.add(lines)) {
        message_ =
            QStringLiteral(u"Construction impossible\u00A0: %1.").arg(fromEngine(why->message));
        return false;
    }
    // Set only once the figure has accepted the lines, and before the second snapshot, so that
    // redoing brings back the new objects as the pupil's own.
    pupil_ = after;
    record({before, snapshot()});
    host_.figureChanged();
    return true;
}

} // namespace talvinor::figures
