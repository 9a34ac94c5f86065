// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/hint_place.h"

#include <algorithm>
#include <limits>

namespace talvinor::figures {

// Tries six places for the box in order and keeps the one that covers the least area of `keep`, a
// tie going to the place that fewer lines cross.
QRectF hintPlace(QSizeF area, QSizeF box, double margin, const std::vector<QRectF>& keep,
                 const std::vector<QPainterPath>& lines) {
    // The width shrinks to what the margins leave: an area 300 wide with a margin of 10 gives at
    // most 280, and never less than 0.
    const double w = std::min(box.width(), std::max(0.0, area.width() - 2 * margin));
    const double h = box.height();
    const double left = margin;
    const double right = area.width() - margin - w;
    const double middle = (area.width() - w) / 2;
    const double bottom = area.height() - margin - h;
    const double top = margin;
    const QPointF corners[] = {{left, bottom}, {right, bottom}, {middle, bottom},
                               {left, top},    {right, top},    {middle, top}};
    QRectF best;
    double bestCovered = std::numeric_limits<double>::infinity();
    int bestCrossed = std::numeric_limits<int>::max();
    for (const QPointF at : corners) {
        const QRectF place(at, QSizeF(w, h));
        double covered = 0;
        // Overlaps add up rectangle by rectangle, so a spot under two of them counts twice.
        for (const QRectF& k : keep) {
            const QRectF both = place.intersected(k);
            covered += both.width() * both.height();
        }
        const int crossed =
            static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QPainterPath& p) {
                return p.intersects(place);
            }));
        // Both comparisons are strict, so on a full tie the earlier place in `corners` stays.
        if (covered < bestCovered || (covered == bestCovered && crossed < bestCrossed)) {
            best = place;
            bestCovered = covered;
            bestCrossed = crossed;
        }
    }
    return best;
}

} // namespace talvinor::figures
