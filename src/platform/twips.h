// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace talvinor::platform {

// Positions and sizes are held in twips (1440 an inch at the screen's logical DPI, so 15 twips a
// pixel at 96 DPI) and turned into device-independent pixels only where a widget is placed.
double twipsPerPixel();

int twipsToPixels(double twips);
double pixelsToTwips(double pixels);

} // namespace talvinor::platform
