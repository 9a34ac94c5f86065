// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor::figures {

class ModeHost;

// Puts the figure back in its memorised position (the R key, menu 1), as one gesture of the
// pupil's, so that it can be undone.
void restoreStartPosition(ModeHost& host);

} // namespace talvinor::figures
