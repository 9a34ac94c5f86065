// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/accessibility/figure_objects.h"

#include <QString>
#include <vector>

namespace talvinor::figures {

// All a pupil asks of one object of the figure, in French: a point by its place, what it lies
// on and its distances to the other named points and to the lines; a line by two of its points
// or as « verticale », « horizontale »; a segment by its ends and its length; a ray by its
// origin and a point it passes through; a circle by its centre and its radius; a text by its
// words. A place stands within tolerance (the figure's units) of what it lies on.
QString describe(const FigureObject& object, const FigureObjects& objects,
                 const std::vector<geometry::DrawItem>& items, double tolerance);

// The figure as a whole: the objects it shows, in its order.
QString describeAll(const FigureObjects& objects);

} // namespace talvinor::figures
