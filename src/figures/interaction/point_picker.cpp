// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/interaction/point_picker.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace talvinor::figures {

namespace {

// Returns the first item of that name, or null; the pointer goes into the caller's vector and
// lasts only as long as that is unchanged.
const geometry::DrawItem* itemNamed(const std::vector<geometry::DrawItem>& items,
                                    const std::string& name) {
    for (const geometry::DrawItem& item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

bool drawnPoint(const geometry::DrawItem& item) {
    return item.kind == geometry::ObjectKind::Point && item.defined && !item.style.hidden;
}

// Every pixel at which the pupil may take the free point, its own place first. Points that can
// be taken themselves never stand for another one.
std::vector<QPointF> spotsOf(const geometry::FreePoint& point,
                             const std::vector<geometry::DrawItem>& items, const ViewMapping& view,
                             const std::vector<geometry::FreePoint>& takable = {}) {
    const QPointF own = view.toPixel(point.position);
    std::vector<QPointF> spots{own};
    const double reach = standInReach(view);
    for (const geometry::DrawItem& item : items) {
        if (!drawnPoint(item) || item.name == point.name)
            continue;
        // Without this, two takable points close together would each offer the other's place, and
        // a press on one could take its neighbour.
        if (std::any_of(takable.begin(), takable.end(),
                        [&](const geometry::FreePoint& p) { return p.name == item.name; }))
            continue;
        if (item.style.mark == geometry::PointMark::None)
            continue; // a label point carries no mark to take
        const QPointF at = view.toPixel(item.p1);
        if (QLineF(at, own).length() <= reach)
            spots.push_back(at);
    }
    return spots;
}

} // namespace

double standInReach(const ViewMapping& view) {
    // At scale 100 the reach is 4.5 pixels; at scale 50 it would be 2.25, so the floor of 3
    // applies and points that look merged when zoomed out still count.
    return std::max(handOverDistance * view.scale, 3.0);
}

std::vector<geometry::FreePoint> movablePoints(const geometry::Figure& figure,
                                               const std::vector<geometry::DrawItem>& items) {
    std::vector<geometry::FreePoint> out;
    for (const geometry::FreePoint& point : figure.freePoints()) {
        if (!point.movable || !point.defined)
            continue;
        const geometry::DrawItem* item = itemNamed(items, point.name);
        // A point with no item at all is kept; only one whose item is hidden drops out.
        if (item && item->style.hidden)
            continue;
        out.push_back(point);
    }
    return out;
}

QPointF visibleSpot(const geometry::FreePoint& point, const std::vector<geometry::DrawItem>& items,
                    const ViewMapping& view) {
    const geometry::DrawItem* own = itemNamed(items, point.name);
    // A missing item counts as not showing, like a hidden, unmarked or white one.
    const bool ownShows = own && drawnPoint(*own) && own->style.mark != geometry::PointMark::None &&
                          own->style.colourWord != "blanc";
    const std::vector<QPointF> spots = spotsOf(point, items, view);
    // A white or unmarked handle is seen through the point drawn over it.
    if (!ownShows && spots.size() > 1)
        return spots[1];
    return spots.front();
}

std::set<std::string> movableMarks(const geometry::Figure& figure) {
    // Works on a copy, so going back to the memorised start does not disturb the figure on screen.
    // The items must be taken after the restore to match those positions.
    geometry::Figure start = figure;
    start.restoreMemorised();
    const std::vector<geometry::DrawItem> items = start.drawItems();
    std::set<std::string> out;
    for (const geometry::FreePoint& point : movablePoints(start, items)) {
        out.insert(point.name);
        for (const geometry::DrawItem& item : items) {
            // Compared in plane units rather than pixels, so the result does not depend on the
            // zoom.
            if (drawnPoint(item) && item.style.mark != geometry::PointMark::None &&
                std::hypot(item.p1.x - point.position.x, item.p1.y - point.position.y) <=
                    handOverDistance)
                out.insert(item.name);
        }
    }
    return out;
}

std::optional<geometry::FreePoint> pickFreePoint(const geometry::Figure& figure,
                                                 const std::vector<geometry::DrawItem>& items,
                                                 const ViewMapping& view, QPointF pixel,
                                                 double radius) {
    std::optional<geometry::FreePoint> best;
    // Starting from the radius makes it the limit as well as the first value to beat; a spot
    // exactly at the radius is still accepted.
    double bestDistance = radius;
    const std::vector<geometry::FreePoint> takable = movablePoints(figure, items);
    for (const geometry::FreePoint& point : takable) {
        const std::vector<QPointF> spots = spotsOf(point, items, view, takable);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            // A point's own place wins over a place it is only seen at, and on a tie the later
            // point wins: it is drawn over the earlier one.
            const double d = QLineF(spots[i], pixel).length() + (i == 0 ? 0.0 : 0.5);
            if (d <= bestDistance) {
                bestDistance = d;
                best = point;
            }
        }
    }
    // Empty when no spot lies within the radius. The result is a copy, independent of the figure's
    // later changes.
    return best;
}

} // namespace talvinor::figures
