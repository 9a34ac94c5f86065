// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/pupil_edits.h"

#include "figures/engine_text.h"
#include "figures/interaction/interaction_mode.h"
#include "figures/tools/pupil_history.h"
#include "figures/tools/pupil_objects.h"

namespace talvinor::figures {

// Carries out each change to the figure in the same order: snapshot, change, update of the pupil's
// objects, record, notice to the host. The snapshot has to be taken first because it is the state
// before the step, and it is recorded only on success, so a refused change leaves no step in the
// history.
PupilEdits::PupilEdits(ModeHost& host, PupilObjects& pupil, PupilHistory& history)
    : host_(host), pupil_(pupil), history_(history) {
}

const geometry::Figure& PupilEdits::figure() const {
    return host_.figure();
}

std::optional<QString> PupilEdits::add(const std::string& lines, std::set<std::string> pupilAfter) {
    FigureSnapshot before = history_.snapshot();
    if (const auto why = host_.figure().add(lines))
        return QStringLiteral(u"Construction impossible\u00A0: %1.").arg(fromEngine(why->message));
    // Replaces the whole set rather than adding to it, so `pupilAfter` must also name the earlier
    // objects that stay the pupil's.
    pupil_.assign(std::move(pupilAfter));
    history_.record(std::move(before));
    host_.figureChanged();
    return std::nullopt;
}

std::optional<QString> PupilEdits::rename(const std::string& object, const std::string& name) {
    FigureSnapshot before = history_.snapshot();
    geometry::Figure& figure = host_.figure();
    // Taken before the renaming, because followRenaming() is given the items from both sides of
    // it.
    const auto namesBefore = figure.drawItems();
    if (const auto why = figure.rename(object, name))
        return QStringLiteral(u"Impossible de renommer cet objet\u00A0: %1.")
            .arg(fromEngine(why->message));
    pupil_.followRenaming(object, name, namesBefore, figure.drawItems());
    pupil_.prune(figure);
    history_.record(std::move(before));
    host_.figureChanged();
    return std::nullopt;
}

std::optional<QString> PupilEdits::remove(const std::string& object) {
    FigureSnapshot before = history_.snapshot();
    geometry::Figure& figure = host_.figure();
    if (const auto why = figure.remove(object))
        return QStringLiteral(u"Impossible de supprimer cet objet\u00A0: %1.")
            .arg(fromEngine(why->message));
    // Pruned against the figure as it stands after the removal, and before the host is told.
    pupil_.prune(figure);
    history_.record(std::move(before));
    host_.figureChanged();
    return std::nullopt;
}

} // namespace talvinor::figures
