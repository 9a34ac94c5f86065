// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/scene.h"
#include "figures/drawing/view_mapping.h"
#include "geometry/figure.h"

#include <QSizeF>
#include <vector>

namespace talvinor::figures {

// Everything the view must show whole, for a control of the given size: the rectangle that
// "Position de Roxy" frames, every place each free point can reach, and the marks, labels and
// bounded shapes of the figure as it stands and as it stands with each movable point pushed to
// the edges of its reach, so that the framing holds while the pupil moves things.
std::vector<ViewItem> viewContent(const geometry::Figure& figure, QSizeF size,
                                  const SceneMetrics& metrics);

// What the figure draws as it stands, and nothing more: its marks, labels and bounded shapes.
std::vector<ViewItem> drawnContent(const geometry::Figure& figure, const SceneMetrics& metrics);

// The margin kept between the content and the control's edges.
double viewMargin(QSizeF size);

} // namespace talvinor::figures
