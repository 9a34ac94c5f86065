// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/highlight.h"
#include "figures/drawing/scene.h"

#include <QRectF>
#include <QRegion>
#include <vector>

namespace talvinor::figures {

// The pixels each piece of a scene may ink when painted, antialiasing, rims and line joins
// included, in the control's pixels: what must be painted again when the piece moves.
QRectF footprintOf(const Scene::Stroke& stroke, const SceneMetrics& metrics);
QRectF footprintOf(const Scene::Mark& mark, const SceneMetrics& metrics);
QRectF footprintOf(const Scene::Label& label);
QRectF footprintOf(const Highlight& highlight, const SceneMetrics& metrics);
// Tighter than the stroke's box: a line across the control covers a band along itself only.
QRegion strokeRegion(const Scene::Stroke& stroke, const SceneMetrics& metrics);

// Every pixel that can differ between painting the first scene with its highlights and
// painting the second with theirs, both with the same metrics. Empty when they look the same.
QRegion changedRegion(const Scene& before, const std::vector<Highlight>& highlightsBefore,
                      const Scene& after, const std::vector<Highlight>& highlightsAfter,
                      const SceneMetrics& metrics);

} // namespace talvinor::figures
