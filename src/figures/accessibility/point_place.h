// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/accessibility/figure_objects.h"

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace talvinor::figures {

// Where a free point stands as the pupil hears it: the object it is seen as, its drawn place,
// and the named objects of the figure it lies on.
struct PointPlace {
    QString name;          // « point B »
    geometry::Vec2 at;     // where it is drawn
    geometry::Vec2 handle; // where the free point itself is
    // Drawn away from its handle: the figure pulled it onto a place it aims at.
    bool snapped = false;
    // The keys and names of the objects it lies on, within the tolerance, in the figure's order.
    std::vector<std::pair<std::string, QString>> on;
    // The other points the figure shows, by name, where they stand: a point the figure pulls
    // this one onto may vanish as it comes.
    std::vector<std::pair<QString, geometry::Vec2>> points;
    double cmPerUnit = 1.0; // the figure's grid
};

// The place of the free point of that name, seen as the figure shows it, and the named points,
// lines, segments, rays and circles that pass within tolerance of it (the figure's units);
// nothing when the figure shows it nowhere.
std::optional<PointPlace> placeOf(const geometry::Figure& figure,
                                  const std::vector<geometry::DrawItem>& items,
                                  const FigureObjects& objects, const std::string& freePoint,
                                  double tolerance);

// What one step of a point says, short enough to follow a run of them: the point's letter and
// its place, then what it came onto or left (« B 1,5 ; 2,0, sur la droite (d) »), and what the
// figure pulled it onto (« aimanté sur le point A' »); a fine step leaves the letter out. A point
// that could not move says so. Places agree within tolerance.
QString stepWords(const PointPlace& before, const PointPlace& now, bool fine, double tolerance);

} // namespace talvinor::figures
