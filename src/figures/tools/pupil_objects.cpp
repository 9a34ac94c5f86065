// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/pupil_objects.h"

#include <algorithm>

namespace talvinor::figures {

// Keeps the set of names the pupil owns in step with the figure: names without an object go, and a
// renaming is carried over to the notations that contain the old name.
void PupilObjects::prune(const geometry::Figure& figure) {
    std::erase_if(names_, [&](const std::string& name) { return !figure.kindOf(name); });
}

bool PupilObjects::changeable(const std::string& object, const geometry::Figure& figure) const {
    if (!names_.contains(object))
        return false;
    const auto& a = figure.access();
    for (const auto* list : {&a.protectedObjects, &a.limitedRecall, &a.accessForbidden})
        if (std::find(list->begin(), list->end(), object) != list->end())
            return false;
    return true;
}

void PupilObjects::followRenaming(const std::string& object, const std::string& name,
                                  const std::vector<geometry::DrawItem>& before,
                                  const std::vector<geometry::DrawItem>& after) {
    std::set<std::string> renamed;
    for (const std::string& own : names_) {
        std::string now = own;
        // Old and new names are paired by position. A name not found in the old list stays as it
        // is.
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i].name == own)
                now = after[i].name;
        renamed.insert(now);
    }
    // The object itself is replaced by hand, so its new name is in the set even if the lists did
    // not pair it.
    renamed.erase(object);
    renamed.insert(name);
    names_ = std::move(renamed);
}

} // namespace talvinor::figures
