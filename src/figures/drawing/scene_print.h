// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/scene.h"
#include "figures/drawing/scene_painter.h"
#include "figures/drawing/view_mapping.h"

#include <QRectF>
#include <QSizeF>
#include <vector>

class QPainter;

namespace talvinor::figures {

// Paints the scene laid out for a control of the given size into the area of any painter (a
// printed page, a PDF), scaled to fit whole and centred, with nothing but vectors: no highlight
// and no label drawn through an image. What runs past the control's edges is cut there.
void paintSceneInto(QPainter& painter, const QRectF& area, QSizeF size, const Scene& scene,
                    const SceneMetrics& metrics, Ground ground = Ground::Figure);

// A figure laid out for an area of a page: the size to lay it out in and its view.
struct PageFraming {
    QSizeF size;
    ViewMapping view;
};

// The layout that lets the figure take the area's room: as wide as the control and of the area's
// shape, with the drawing as it stands (drawn, measured for the control) fitted into it. The
// drawing grows from its size on the screen at most as much as the area is taller than the
// control, so that a few close points are not blown up; with nothing drawn, the screen's scale and
// centre hold.
PageFraming framePage(const std::vector<ViewItem>& drawn, const ViewMapping& screen, QSizeF control,
                      QSizeF area);

} // namespace talvinor::figures
