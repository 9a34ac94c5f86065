// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <set>
#include <string>
#include <vector>

namespace talvinor::figures {

// The objects the pupil built in one figure, by name or notation as the figure writes them, so
// that they survive every reload. Only they may be renamed, deleted or restyled.
class PupilObjects {
public:
    const std::set<std::string>& names() const { return names_; }
    void assign(std::set<std::string> names) { names_ = std::move(names); }

    // Forgets the objects the figure no longer holds.
    void prune(const geometry::Figure& figure);

    // Whether a tool may change the object: one of the pupil's, and on none of the figure's
    // lists of protected, limited or forbidden objects.
    bool changeable(const std::string& object, const geometry::Figure& figure) const;

    // The object took a new name: the notations built on it follow it ("[A'B']" becomes
    // "[EB']"). The figure's objects before and after keep their order, so each old name finds
    // its new one at the same place.
    void followRenaming(const std::string& object, const std::string& name,
                        const std::vector<geometry::DrawItem>& before,
                        const std::vector<geometry::DrawItem>& after);

private:
    std::set<std::string> names_;
};

} // namespace talvinor::figures
