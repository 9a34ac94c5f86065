// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor {

namespace platform {
class VbFrame;
}

namespace activities {

class ActivityFlow;
class ActivityWindow;

// Makes the palette readable by assistive technology: a list of tabs named "Activité", each
// label a tab named « Activité N », described by the activity's title and its state (à faire,
// réussie, à revoir), the selected activity's label the selected tab. Every change of a label's
// state is told as it happens.
void makePaletteReadable(platform::VbFrame& palette, ActivityWindow& fenetre, ActivityFlow& flow);

} // namespace activities
} // namespace talvinor
