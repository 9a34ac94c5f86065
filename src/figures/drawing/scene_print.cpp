// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/scene_print.h"

#include "figures/drawing/scene_painter.h"

#include <QPainter>
#include <algorithm>

namespace talvinor::figures {

void paintSceneInto(QPainter& painter, const QRectF& area, QSizeF size, const Scene& scene,
                    const SceneMetrics& metrics) {
    if (size.isEmpty() || area.isEmpty())
        return;
    const double k = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.center());
    painter.scale(k, k);
    painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    painter.setClipRect(QRectF(QPointF(0.0, 0.0), size), Qt::IntersectClip);
    paintScene(painter, size, scene, metrics, {}, nullptr);
    painter.restore();
}

} // namespace talvinor::figures
