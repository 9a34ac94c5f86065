// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/held_handles.h"

#include "figures/interaction/point_picker.h"

#include <algorithm>
#include <cmath>

namespace talvinor::figures {

void HeldHandles::update(const geometry::Figure& figure) {
    const std::vector<std::string>& blocked = figure.access().blockedFreePoints;
    // Dropping unblocked points first means that one blocked again later gets its handles looked
    // up afresh, from where the points then stand.
    std::erase_if(handles_, [&](const auto& held) {
        return std::find(blocked.begin(), blocked.end(), held.first) == blocked.end();
    });
    for (const std::string& name : blocked) {
        if (handles_.contains(name))
            continue;
        // The entry is made even if nothing is found, so the lookup runs once per blocking:
        // handles stay as they were at that moment, however the points move afterwards.
        std::vector<std::string>& under = handles_[name];
        const auto holder = figure.item(name);
        if (!holder || !holder->defined || holder->kind != geometry::ObjectKind::Point)
            continue;
        for (const geometry::FreePoint& point : figure.freePoints()) {
            if (point.name == name || !point.movable || !point.defined)
                continue;
            // Measured in the plane, so zoom plays no part: a handle 0.03 away is held, one 0.05
            // away is not.
            if (std::hypot(point.position.x - holder->p1.x, point.position.y - holder->p1.y) <=
                handOverDistance)
                under.push_back(point.name);
        }
    }
}

bool HeldHandles::holds(std::string_view point) const {
    // Looks through the handles, not the blocked points that key them, so a blocked point is not
    // hidden on its own account.
    return std::any_of(handles_.begin(), handles_.end(), [&](const auto& held) {
        return std::find(held.second.begin(), held.second.end(), point) != held.second.end();
    });
}

void HeldHandles::hide(std::vector<geometry::DrawItem>& items) const {
    if (handles_.empty())
        return;
    for (geometry::DrawItem& item : items)
        if (holds(item.name))
            item.style.hidden = true;
}

} // namespace talvinor::figures
