// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/scene.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace talvinor::figures {

// Paints the scene laid out for a control of the given size into the area of any painter (a
// printed page, a PDF), scaled to fit whole and centred, with nothing but vectors: no highlight
// and no label drawn through an image. What runs past the control's edges is cut there.
void paintSceneInto(QPainter& painter, const QRectF& area, QSizeF size, const Scene& scene,
                    const SceneMetrics& metrics);

} // namespace talvinor::figures
