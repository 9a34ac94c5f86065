// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/scene.h"
#include "figures/drawing/view_mapping.h"
#include "geometry/figure.h"

#include <QSizeF>
#include <memory>
#include <span>
#include <vector>

namespace talvinor::figures {

// Everything the view must show whole, for a control of the given size, of each of the figures
// given (a figure and what it may become later: with what the pupil may build, with the lines a
// completion sends): the rectangle that the first one's "Position de Roxy" frames, every place
// each free point can reach, and the marks, labels and bounded shapes of each figure in every
// state its movable points can take together, each point pushed to the ends of its reach in turn,
// so that the framing holds while the pupil moves things. A line that passes beside all that
// asks for room up to its nearest point, so that some of it is always seen.
std::vector<ViewItem> viewContent(std::span<const geometry::Figure> figures, QSizeF size,
                                  const SceneMetrics& metrics);

// The same content gathered once: sampling the states evaluates the figures again and again, and
// none of it depends on the size or the metrics, which only measure what was gathered. A control
// resized keeps it until its figure changes.
class ViewContent {
public:
    explicit ViewContent(std::span<const geometry::Figure> figures);
    // What viewContent gives for these figures at this size with these metrics.
    std::vector<ViewItem> at(QSizeF size, const SceneMetrics& metrics) const;

private:
    struct Gathered;
    std::shared_ptr<const Gathered> gathered_;
};

// What the figure draws as it stands, and nothing more: its marks, labels and bounded shapes.
std::vector<ViewItem> drawnContent(const geometry::Figure& figure, const SceneMetrics& metrics);

// The margin kept between the content and the control's edges.
double viewMargin(QSizeF size);

} // namespace talvinor::figures
