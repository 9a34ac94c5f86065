// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace talvinor::figures {

// Where a tool's request box of that size goes in a figure of the given area, margin pixels
// off its edges: along the bottom edge, then the top edge (left, right, middle), at the first
// place that covers none of `keep` (the figure's texts, the points that may be taken, the
// objects taken, the menu button) and as few as possible of `lines` (the lines that may be
// taken, which cross the whole figure); failing that, where it covers the least of `keep`.
QRectF hintPlace(QSizeF area, QSizeF box, double margin, const std::vector<QRectF>& keep,
                 const std::vector<QPainterPath>& lines);

} // namespace talvinor::figures
