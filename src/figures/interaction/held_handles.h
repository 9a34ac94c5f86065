// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/figure.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace talvinor::figures {

// A point the figure holds ("Objets libres bloqués") holds its handles with it: the free points
// that stood under it when it was blocked (B1 under B) can no longer be taken and are no longer
// drawn, so that nothing is pulled out from behind it, nor left lying about when the rest of the
// figure moves or R puts the points back.
class HeldHandles {
public:
    // After every change of the figure's text: takes in the points blocked since the last call,
    // and lets go the handles of points no longer blocked.
    void update(const geometry::Figure& figure);
    // A new figure: nothing is held.
    void clear() { handles_.clear(); }

    bool holds(std::string_view point) const;
    // Hides the held handles among the items the control draws and picks from.
    void hide(std::vector<geometry::DrawItem>& items) const;

private:
    std::map<std::string, std::vector<std::string>> handles_; // by the blocked point
};

} // namespace talvinor::figures
