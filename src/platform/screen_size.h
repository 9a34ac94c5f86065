// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor::platform {

// The whole primary screen in twips, as the window's start-up, layout and clamping read it.
float screenWidthTwips();
float screenHeightTwips();

// Lets tests lay the window out for a given screen without one; widths of 0 or less return to
// the real screen.
void setScreenSizeForTests(float widthTwips, float heightTwips);

} // namespace talvinor::platform
