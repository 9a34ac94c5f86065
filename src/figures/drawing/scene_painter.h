#pragma once

#include "figures/drawing/scene.h"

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

class LabelSprites;

// Paints the background, then the scene, then the highlight, antialiased. With sprites, the
// labels are copied from there with a rim of background around their letters.
void paintScene(QPainter& painter, QSizeF size, const Scene& scene, const SceneMetrics& metrics,
                const std::vector<Highlight>& highlights, LabelSprites* sprites = nullptr);

} // namespace talvinor::figures
