// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/view_mapping.h"
#include "geometry/figure.h"

#include <QPointF>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace talvinor::figures {

// How far, in units of the plane, a drawn point may stand from a free point and still be taken
// for it: snapping moves the point the pupil sees by less than 0.04 from its free point.
constexpr double handOverDistance = 0.045;

// The free points a pupil may move now, in the figure's order: movable, defined and drawn.
std::vector<geometry::FreePoint> movablePoints(const geometry::Figure& figure,
                                               const std::vector<geometry::DrawItem>& items);

// Where the pupil sees a free point: on a drawn point that stands over it (P over P0, M over
// M0, B over B1, at most a snapping distance away), else at the free point itself.
QPointF visibleSpot(const geometry::FreePoint& point, const std::vector<geometry::DrawItem>& items,
                    const ViewMapping& view);

// How near, in pixels, a drawn point must stand to a free point to be seen in its place.
double standInReach(const ViewMapping& view);

// The drawn points that show where the pupil takes a movable point: each movable point itself,
// and each that stands over one when the points are at their memorised start (B over its handle
// B1, M over M0). A point that only comes over a movable one as the pupil moves things (A' over
// A on the axis) is not among them.
std::set<std::string> movableMarks(const geometry::Figure& figure);

// The movable free point nearest to the pixel, within radius pixels of where it is seen.
std::optional<geometry::FreePoint> pickFreePoint(const geometry::Figure& figure,
                                                 const std::vector<geometry::DrawItem>& items,
                                                 const ViewMapping& view, QPointF pixel,
                                                 double radius);

} // namespace talvinor::figures
