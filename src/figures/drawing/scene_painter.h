// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/highlight.h"
#include "figures/drawing/scene.h"

#include <QPointF>
#include <vector>

class QPainter;
class QRegion;

namespace talvinor::figures {

class LabelSprites;
class StrokePieceCache;

// Paints the background, then the scene, then the highlight, antialiased. With sprites, the
// labels are copied from there with a rim of background around their letters. With exposed (a
// repaint of the screen), what cannot reach it is left out: the painter is clipped to it, and
// strokes are filled as outlines in pieces; without (a page, a copied image), they are stroked.
// With strokes, the outlines of the strokes that stay the same are kept from one repaint to the
// next.
void paintScene(QPainter& painter, QSizeF size, const Scene& scene, const SceneMetrics& metrics,
                const std::vector<Highlight>& highlights, LabelSprites* sprites = nullptr,
                const QRegion* exposed = nullptr, StrokePieceCache* strokes = nullptr);

} // namespace talvinor::figures
