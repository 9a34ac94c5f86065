// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor {

namespace platform {
class WindowFrame;
}

// Moves a window that reaches past the right or bottom edge of the screen back in, then one that
// starts left of or above it. The right correction runs before the left one, so a window wider
// than the screen ends at left 0; likewise for the height, held 15 twips short of the screen's.
// Each test reads the window afresh: a change may have run its resize handler in between.
void keepWindowOnScreen(platform::WindowFrame& fenetre, float ecranLargeur, float ecranHauteur);

} // namespace talvinor
