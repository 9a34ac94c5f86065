// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace talvinor::figures {

// Where a dialog of that outer size (its frame included) opens, all rectangles in screen
// pixels: beside the figure, so that it hides nothing of it (right of it, then left, below,
// above); when the screen has no room beside it, over the figure in the first of its corners
// that hides none of keepClear (the objects just picked); failing that, in the corner that hides
// the least of them. The dialog always lies inside the screen's available area, its top-left
// corner first when it is larger than that area.
QPoint dialogPlace(QSize dialog, QRect screen, QRect figure, const std::vector<QRect>& keepClear);

// The rectangle moved, as little as it takes, inside the screen's area (its top-left corner
// first when it is larger).
QRect keptOnScreen(QRect rect, QRect screen);

} // namespace talvinor::figures
