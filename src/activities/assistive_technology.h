// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor {

class Form1;

namespace activities {

// Makes the palette readable by assistive technology: a list of tabs named "Activité", each
// label a tab named « Activité N », described by the activity's title and its state (à faire,
// réussie, à revoir), the selected activity's label the selected tab. Every change of a label's
// state is told as it happens.
void makePaletteReadable(Form1& form);

// Tells assistive technology that the figure of the activity shown (ExoAffiche) is the one seen,
// the fourteen others not.
void announceCurrentFigure(Form1& form);

} // namespace activities
} // namespace talvinor
