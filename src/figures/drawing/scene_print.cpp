// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/drawing/scene_print.h"

#include "figures/drawing/view_content.h"

#include <QPainter>
#include <algorithm>

namespace talvinor::figures {

void paintSceneInto(QPainter& painter, const QRectF& area, QSizeF size, const Scene& scene,
                    const SceneMetrics& metrics, Ground ground) {
    if (size.isEmpty() || area.isEmpty())
        return;
    // The smaller ratio lets both sides fit: a 400 x 300 scene in an 800 x 900 area gets min(2, 3)
    // = 2 and leaves room above and below.
    const double k = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.center());
    painter.scale(k, k);
    painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    // Set after the transforms, so the rectangle is in the scene's own units; intersecting keeps a
    // clip the caller has already set.
    painter.setClipRect(QRectF(QPointF(0.0, 0.0), size), Qt::IntersectClip);
    paintScene(painter, size, scene, metrics, {}, nullptr, nullptr, nullptr, ground);
    painter.restore();
}

PageFraming framePage(const std::vector<ViewItem>& drawn, const ViewMapping& screen, QSizeF control,
                      QSizeF area) {
    if (control.isEmpty() || area.isEmpty())
        return {control, screen};
    const QSizeF size(control.width(), control.width() * area.height() / area.width());
    geometry::Vec2 centre = screen.toPlane(QPointF(control.width(), control.height()) / 2.0);
    double scale = screen.scale;
    if (!drawn.empty()) {
        const ViewMapping fitted = fitView(drawn, size, viewMargin(size));
        centre = fitted.toPlane(QPointF(size.width(), size.height()) / 2.0);
        // The second bound limits growth: a 400 x 300 control and a 500 x 1000 area give a size of
        // 400 x 800, so at most 800 / 300, about 2.67 times the screen's scale.
        scale =
            std::min(fitted.scale, screen.scale * std::max(1.0, size.height() / control.height()));
    }
    // The offsets put centre at the middle of size; their signs differ because y grows upwards in
    // the plane and downwards in pixels.
    const ViewMapping view{scale, size.width() / 2.0 - scale * centre.x,
                           size.height() / 2.0 + scale * centre.y};
    return {size, view};
}

} // namespace talvinor::figures
