// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace talvinor::platform {

// Converts between twips and pixels at the primary screen's logical DPI, looked up at each call.
// Without a screen or a positive DPI, a pixel is 15 twips.
double twipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

int twipsToPixels(double twips) {
    // Rounds to the nearest pixel: at 15 twips a pixel, 22 gives 1 and 23 gives 2.
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

double pixelsToTwips(double pixels) {
    return pixels * twipsPerPixel();
}

} // namespace talvinor::platform
