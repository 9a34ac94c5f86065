// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/accessibility/figure_objects.h"

#include <vector>

namespace talvinor::figures {

// How many of the centimetres its texts quote make one unit of the figure's plane. A figure
// whose text quotes a length between two of its points (« AB = 3,25 cm ») sets it; the others
// count their units as centimetres.
double centimetresPerUnit(const FigureObjects& objects,
                          const std::vector<geometry::DrawItem>& items);

} // namespace talvinor::figures
