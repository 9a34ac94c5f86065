// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/start_position.h"

#include "figures/interaction/interaction_mode.h"

namespace talvinor::figures {

// Brackets the restoring between movesBegin() and movesEnd(), and reports figureChanged() only
// when restoreMemorised() returns true.
void restoreStartPosition(ModeHost& host) {
    host.movesBegin({PupilMove::Kind::Restore, {}});
    if (host.figure().restoreMemorised())
        host.figureChanged();
    host.movesEnd();
}

} // namespace talvinor::figures
