// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace talvinor::figures {

class ModeHost;

// Pixels of the copied image per pixel of the screen, at the least.
constexpr double copiedImageRatio = 2.0;

// The figure drawn afresh as the pupil sees it, without the keyboard's ring, highlights or the
// tools' marks, at copiedImageRatio times the device pixels of its screen, so that it stays
// crisp printed in a worksheet. Its resolution says so: pasted, it takes the size the figure has
// on the screen.
QImage figureImage(ModeHost& host);

} // namespace talvinor::figures
