// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace talvinor {

// The program's logo: a mirror axis with a triangle and its image, in the palette's colours.
// One drawing serves the window's icon and the icon files installed with the program.

// Paints the logo on a square of side `size` at the painter's origin.
void paintTalvinorLogo(QPainter& painter, double size);

// The logo as a size × size image with a transparent background.
QImage talvinorLogoImage(int size);

// The window's icon, painted at 16, 32, 48 and 64 pixels.
QIcon talvinorIcon();

} // namespace talvinor
