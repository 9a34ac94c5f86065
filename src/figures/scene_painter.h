#pragma once

#include "figures/scene.h"

#include <QPointF>
#include <vector>

class QPainter;

namespace talvinor::figures {

// What the interaction wants shown on top of the figure.
struct Highlight {
    enum class Kind { Hover, Drag, Selected };
    Kind kind = Kind::Hover;
    QPointF at;
};

// Paints the background, then the scene, then the highlight, antialiased.
void paintScene(QPainter& painter, QSizeF size, const Scene& scene, const SceneMetrics& metrics,
                const std::vector<Highlight>& highlights);

} // namespace talvinor::figures
